#pragma once
// The guild spoils page ("0516", from the guild home; back to "0506"). Once its atlas
// "ui2_family_zhanlipin" is in it lays out the background, title, description, ornaments, the
// framed row column, the log button and the back button, then asks for the spoils (34/41, only
// here). Data keys:
// - "familyZhanLiPinOpen": with `warPrizeCount` above 0 all rows are replaced by the one chest
//   row (item 23010001, title "celltitle_1", "数量：" + count); otherwise the rows stay.
// - "familyZhanLiPinFenPeiJiLu": the distribution log FamilyZhanLiPinJILuPopWindow.
// - "familyMember": the member picker FamilySelectMemberPopWindow.
// The log button asks for the log (34/42) for every member.
//
// FamilyZhanLiPinCell: the title image, the ornament, the row background with the item's icon,
// name, description (empty for an item without a record) and count, and for the leader
// (FamilyDataManager::myRank 1) only the distribute button: it keeps the count as baoxiangNum and
// opens the picker at once on the member list the data centre holds, or asks for it (34/4) and
// opens it on the reply.
//
// Ownership: the page owns its rows and parts; the icons load through the page's texture pool,
// taken when the page is made and released on dispose; the pop-ups are the pop-up manager's.
#include "engine/display/Sprite.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
namespace kit::controls {
class ScrollContainer;
}
namespace qz::ui::components {
class ItemIcon;
class QZButton;
} // namespace qz::ui::components

namespace qz::ui::displays::family::chuangguan {

class FamilyZhanLiPinCell : public engine::display::Sprite {
public:
    FamilyZhanLiPinCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::string title, std::int32_t itemId,
                        std::int32_t count, std::int32_t poolId);

    void ininView();
    void onlistener(engine::events::Event* event);
    void dispose() override;

    std::int32_t itemid() const { return _itemid; }
    std::int32_t count() const { return _count; }
    const std::string& titleName() const { return titleName_; }
    const std::shared_ptr<components::ItemIcon>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<engine::text::TextField>& itemName() const { return _itemName; }
    const std::shared_ptr<engine::text::TextField>& itemDesc() const { return _itemDesc; }
    const std::shared_ptr<engine::text::TextField>& itemCount() const { return _itemCount; }
    const std::shared_ptr<components::QZButton>& fenpeiBtn() const { return _fenpeiBtn; }

private:
    std::string _title;
    std::int32_t _itemid = 0;
    std::int32_t _count = 0;
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::string titleName_;
    std::shared_ptr<engine::display::Image> _titleImg;
    std::shared_ptr<engine::display::Image> _hengxian;
    std::shared_ptr<engine::display::Image> _cellBg;
    std::shared_ptr<components::ItemIcon> _itemIcon;
    std::shared_ptr<engine::text::TextField> _itemName;
    std::shared_ptr<engine::text::TextField> _itemDesc;
    std::shared_ptr<engine::text::TextField> _itemCount;
    std::shared_ptr<components::QZButton> _fenpeiBtn;
};

class FamilyZhanLiPinPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_zhanlipin";
    static constexpr const char* BACK_PAGE = "0506";
    static constexpr const char* DESC = "家族四处征战所获战利品，由族长分配";
    static constexpr std::int32_t CHEST_ITEM = 23010001;

    struct Row {
        std::string title;
        std::int32_t itemid = 0;
        std::int32_t count = 0;
    };

    FamilyZhanLiPinPage();
    ~FamilyZhanLiPinPage() override;

    void addMemberCell(const std::vector<Row>& list);
    void onTriggeredListener(engine::events::Event* event);
    void onclick(engine::events::Event* event);
    void imgListFlatten();
    void dispose() override;

    std::int32_t poolid() const { return _poolid; }
    // Null before the first list.
    const std::optional<std::vector<std::shared_ptr<FamilyZhanLiPinCell>>>& cells() const { return _cells; }
    const std::shared_ptr<components::QZButton>& fenPeiBtn() const { return _fenPeiBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<engine::text::TextField>& pageDesc() const { return _pageDesc; }
    const std::shared_ptr<kit::controls::ScrollContainer>& cellList() const { return _cellList; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onPrizes(const base::Value& value);
    void onLog(const base::Value& value);
    void onMembers(const base::Value& value);
    void removeRows();

    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Image> _pagebg;
    std::shared_ptr<engine::display::Image> _pageTitle;
    std::shared_ptr<engine::text::TextField> _pageDesc;
    std::shared_ptr<engine::display::Image> _leftHua;
    std::shared_ptr<engine::display::Image> _rightHua;
    std::shared_ptr<engine::display::Image> _hengxian;
    std::shared_ptr<engine::display::Image> _cellbg;
    std::shared_ptr<kit::controls::ScrollContainer> _cellList;
    std::shared_ptr<components::QZButton> _fenPeiBtn;
    std::optional<std::vector<std::shared_ptr<FamilyZhanLiPinCell>>> _cells;
    std::shared_ptr<components::QZButton> _backBtn;
};

} // namespace qz::ui::displays::family::chuangguan
