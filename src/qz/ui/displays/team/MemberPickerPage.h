#pragma once
// The frame of the member pickers that fill one slot from the hero bag (the line-up picker "0203"
// and the arena ring's sign-up page "0903"): the player's free members as SelectRoleListRender
// rows (atlas "ui_selectlist"), one selectable at a time, under a title panel with OK, an order
// button and a filter button.
//
// - The bag comes from the data store ("RoleBagData"), or is asked for (8/1) when none is kept; a
//   bag delivered while the page is off the stage, or before its atlas, is kept and not shown. No
//   row shows "没有多余空闲队员".
// - Order flips _isOrder and rebuilds with it as the direction flag; a bag delivery builds with
//   the flag off whatever _isOrder holds.
// - Filter opens the members' filter (RankPopWindow of kind 0), whose confirm delivers the bag
//   again.
// - OK hands the selected row (null without one) to the picker's confirm.
// - New-player guide: step 8 rings OK while step 7 is done (also when the first row's step 7
//   ends); its finish puts the selected member into line-up slot 1 (9/2), goes to "02" and hands
//   step 9 to the bottom bar (BottomView) 200 ms later, a hand-over that outlives the page.
//
// A picker gives its rows (memberRows), its confirm and the place of its buttons (placeButtons).
// Touches count only as the one active touch ending on the stage.
//
// Ownership: holds its controls, the bag last received and a texture pool for the row pictures,
// given back at dispose.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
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
namespace kit::data {
class ListCollection;
}
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class MemberPickerPage : public UIWindow, public data::GuideViewCalls {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* PROMPT = "没有多余空闲队员";
    static constexpr const char* BAG_KEY = "RoleBagData";

    ~MemberPickerPage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void touchEventHandle(engine::events::Event* event);
    void faceLoadComplete();

    void showGuideView() override;
    void onFinishGuide();
    void nextGuide();

    void dispose() override;

    bool isOrder() const { return _isOrder; }
    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QZButton>& rankBtn() const { return _rankBtn; }
    const std::shared_ptr<components::QZButton>& selectBtn() const { return _selectBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& promptText() const { return _promptText; }

protected:
    MemberPickerPage();

    void initialize() override;
    void initUI() override;

    // The rows of `bag` with `descending` as the direction flag.
    virtual std::shared_ptr<kit::data::ListCollection> memberRows(
        const std::shared_ptr<net::data::player::RoleBagData>& bag, const base::Value& atlas, bool descending) = 0;
    // OK pressed with the selected row (null when none is selected). The page may be disposed.
    virtual void confirm(const base::Value& row) = 0;
    // Places OK, order and filter (made, with their skins).
    virtual void placeButtons() = 0;

private:
    // The rows of the bag kept, with `descending` as the direction flag.
    void showRows(bool descending);
    // The selected row's role_id; 0 when none is selected.
    std::int32_t selectedRoleId() const;

    std::int32_t _poolid = -1;
    bool _isOrder = false;

protected:
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<components::QZButton> _rankBtn;
    std::shared_ptr<components::QZButton> _selectBtn;
    std::shared_ptr<engine::text::TextField> _promptText;

private:
    std::shared_ptr<net::data::player::RoleBagData> _data;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
    std::shared_ptr<components::QZKitControl> _titlePanel;
};

} // namespace qz::ui::displays::team
