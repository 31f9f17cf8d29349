#pragma once
// The wish tree's page in the events hub "04" (atlas "ui_xuyuan"; "ui_xuyuan_count" is loaded for
// the wish animation into QiYuDataManager::xuyuan_count_atals): the tree, the member under it (its
// body, clipped on the panel) with its benefactor's name picture and head, the change button (page
// "0402"), the wish button ("mianFeiXuYuan" before the day's free wish, then "xuyuanxin"), the
// day's count (wishes used "/" allowed: 1, and from VIP 3 one more per XuYuan "vip" entry), the
// help text and the wish-star cell with the stars held.
//
// - It holds the stored "xuYuan" record itself (the data store's object): the picker and the
//   events manager change it in place and redeliver it; a redraw shows it without a query. The
//   first draw without a record asks for it (25/1, busy indicator).
// - A wish while wishes are left: a member without benefactor gives "不能对该队员许愿哦~", else 25/3 is
//   sent and the button stays disabled until the next view of a record; none left:
//   "队长，你的许愿次数已经用完，请明天继续吧".
// - A touch on the wish-star cell that ends less than 10 px sideways from its start opens its
//   ItemInfoWindow ("物品信息", no action).
//
// Ownership: owns its display (dropped with removeDisExceptData) and a texture pool for the member
// pictures, given back at dispose.
#include "base/Point.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::common::image {
class ResPicture;
}
namespace qz::net::data::huodong {
class XuyuanData;
}
namespace qz::ui::components {
class ItemCell;
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class XuYuanCell : public HubCell, public data::CellItemCountCalls {
public:
    static constexpr const char* ATLAS = "ui_xuyuan";
    static constexpr const char* COUNT_ATLAS = "ui_xuyuan_count";
    static constexpr const char* KEY = "xuYuan";

    XuYuanCell();
    ~XuYuanCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;
    void updateItemCount() override;

    void onXuYuanHandler(engine::events::Event* event);
    void onChangeMemberHandler(engine::events::Event* event);
    void touchItemHandler(engine::events::Event* event);

    std::int32_t vipCount() const { return _vipCount; }
    const std::shared_ptr<net::data::huodong::XuyuanData>& record() const { return _data; }
    const std::shared_ptr<components::QZButton>& button() const { return _btn; }
    const std::shared_ptr<components::QZButton>& changeButton() const { return _changeBtn; }
    const std::shared_ptr<engine::text::TextField>& countField() const { return _countField; }
    const std::shared_ptr<engine::text::TextField>& itemCountField() const { return _itemCountField; }
    const std::shared_ptr<engine::display::Image>& itemCountIcon() const { return _itemCountIcon; }
    const std::shared_ptr<components::ItemCell>& itemCell() const { return _itemCell; }
    const std::shared_ptr<components::RoleHeadCell>& targetHeader() const { return _targetHeader; }
    const std::shared_ptr<qz::common::image::ResPicture>& targetName() const { return _targetName; }
    const std::shared_ptr<qz::common::image::ResPicture>& roleBody() const { return _roleBody; }
    // The name of the wish button's icon shown ("" before a view).
    std::string_view buttonIcon() const { return _iconName; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void drawUI();
    void updateView();
    void clearImages();
    void imgLoadComplete();
    std::int32_t wishStarId() const;

    std::int32_t _poolid = -1;
    std::int32_t _vipCount = 1;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<components::QZButton> _changeBtn;
    std::shared_ptr<engine::text::TextField> _countField;
    std::shared_ptr<engine::text::TextField> _itemCountField;
    std::shared_ptr<engine::display::Image> _itemCountIcon;
    std::shared_ptr<components::RoleHeadCell> _targetHeader;
    std::shared_ptr<qz::common::image::ResPicture> _targetName;
    std::shared_ptr<qz::common::image::ResPicture> _roleBody;
    std::shared_ptr<engine::display::Image> _descSkin;
    std::shared_ptr<components::ItemCell> _itemCell;
    std::shared_ptr<components::QZKitControl> _rolePane;
    std::shared_ptr<net::data::huodong::XuyuanData> _data;
    std::optional<base::Point> _touchBeginPoint;
    const char* _iconName = "";
    bool _built = false;
};

} // namespace qz::ui::displays::qiyu
