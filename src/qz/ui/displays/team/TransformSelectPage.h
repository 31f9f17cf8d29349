#pragma once
// The donor picker "01010104" of the experience transfer: the members that may give their
// experience (SelectRoleListRender rows of RoleDataManger::getRoleNotInTeamData, atlas
// "ui_selectlist"), one selectable at a time, under the title plate "txt_selecttrans" with OK at
// the right and sort and filter side by side at the centre.
//
// - A member is listed when it is above level 1, outside the fighting and the substitute line-up,
//   not the transfer's target (selectRole) and of a grade the members' filter keeps. No row shows
//   "等级大于1级未出战的队\n员，才能散功".
// - The bag is the stored "RoleBagData" at the build; the constructor asks for it (8/1), and every
//   delivery on the stage rebuilds the list (a delivery off the stage or before the build is kept).
// - OK: the selected row becomes roleTransFrom (none selected: no donor), "01010103" shows, and
//   with a donor the preview is asked for (8/9 {from_id, item}).
// - Sort flips _isOrder and rebuilds: descending while it differs from the filter's up_down.
// - Filter opens the members' filter (RankPopWindow of kind 0), whose confirm delivers the bag
//   again.
//
// Touches count only as the one active touch ending on the stage. Made anew at each switch.
//
// Ownership: holds its controls, the bag last received and a texture pool for the row pictures,
// given back at dispose.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class TransformSelectPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* PROMPT = "等级大于1级未出战的队\n员，才能散功";

    TransformSelectPage();
    ~TransformSelectPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void touchEventHandle(engine::events::Event* event);
    void faceLoadComplete();
    void dispose() override;

    bool isOrder() const { return _isOrder; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& rankBtn() const { return _rankBtn; }
    const std::shared_ptr<components::QZButton>& selectBtn() const { return _selectBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& promptText() const { return _promptText; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void showRows();

    std::int32_t _poolid = -1;
    bool _isOrder = false;
    std::shared_ptr<components::QZButton> _okBtn, _rankBtn, _selectBtn;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::text::TextField> _promptText;
    std::shared_ptr<net::data::player::RoleBagData> _data;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
};

} // namespace qz::ui::displays::team
