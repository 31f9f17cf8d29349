#pragma once
// The arena ring's sign-up page "0903": the player's free members (SelectRoleListRender rows of
// RoleDataManger::getRoleInLeitaiData, atlas "ui_selectlist"), one selectable at a time, under a
// title panel with OK at the right and sort and filter side by side at the centre.
//
// - The bag comes from the data store ("RoleBagData"), or is asked for (8/1) when none is kept; a
//   bag delivered while the page is cached (off the stage) changes nothing shown. No row shows
//   "没有多余空闲队员".
// - OK signs the selected member up (40/2 {serverId, playerId, role_id}); with or without a row it
//   marks the ring for the contest hub (showFirePageType "leitaiZhanIndex") and goes to "09".
// - Sort flips _isOrder and rebuilds with it as the direction flag (the configured direction,
//   reversed while the two differ); a refill from the store builds with the direction unreversed.
// - Filter opens the members' filter (RankPopWindow of kind 0), whose confirm delivers the bag
//   again.
// - New-player guide: step 8 rings OK while step 7 is done; its finish puts the selected member
//   into line-up slot 1 (9/2), goes to "02" and hands step 9 to the bottom bar (BottomView) 200 ms
//   later, a hand-over that outlives the page.
//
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
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::leitai {

class LeitaiRoleSelectPage : public UIWindow, public data::GuideViewCalls {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* PROMPT = "没有多余空闲队员";

    LeitaiRoleSelectPage();
    ~LeitaiRoleSelectPage() override;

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
    void initialize() override;
    void initUI() override;

private:
    // The rows of the bag kept, with `descending` as the direction flag.
    void showRows(bool descending);
    // The selected row's role_id; 0 when none is selected.
    std::int32_t selectedRoleId() const;

    std::int32_t _poolid = -1;
    bool _isOrder = false;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<components::QZButton> _rankBtn;
    std::shared_ptr<components::QZButton> _selectBtn;
    std::shared_ptr<engine::text::TextField> _promptText;
    std::shared_ptr<net::data::player::RoleBagData> _data;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
    std::shared_ptr<components::QZKitControl> _titlePanel;
};

} // namespace qz::ui::displays::qiyu::leitai
