#pragma once
// The player creation manager (DataCenter::playerCreateData): from the login reply of an account
// without a player to the leader selection page, the team-naming window over the home page and the
// create request; the same window in rename mode for the rename card; and the prologue, three
// full-screen effects around the two story fights of "0702" (showEffect1 starts it, the story
// fight page calls showEffect2 and showEffect3 as its fights end, onTrigger skips it).
//
// At most one naming window is open: every opening first closes the one held.
#include "qz/game/dataCenter/managers/IPlayerCreateManager.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Object.h"
#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class PlayerCreateManager final : public base::Object, public managers::IPlayerCreateManager {
public:
    // The leader chosen on the selection page; the create request's role.
    std::int32_t selectedPlayer = 0;

    void showCreatePlayerView() override;
    void showSelectPlayerPage();
    void onSelectedPlayer(std::int32_t roleId);
    void openRandNameWindow(bool isRename);
    void onCreatePlayer(const std::string& name, const std::string& invitationCode);
    void onRandomName(const std::string& name) override;
    void onCreatePlayerSuccess() override;
    void onPlayerRename(const managers::Rec<managers::account::ErrorCode>& reply) override;

    // The prologue: step 1 plays before story fight 1, 2 between the fights, 3 after fight 2.
    void showEffect1();
    void showEffect2() override;
    void showEffect3() override;
    // The skip: ends every step still playing and goes to the selection page.
    void onTrigger();
    // A touch ended on the skip image shows or hides the skip button.
    void onTouch(const std::shared_ptr<engine::display::DisplayObject>& target, bool ended);
    // The skip control, when the prologue draws one; removed on the way to the selection page.
    void setSkipControl(std::shared_ptr<engine::display::DisplayObject> button,
                        std::shared_ptr<engine::display::DisplayObject> image);

private:
    void closeNameWindow();
    void oneEffect1StopHandler(std::int32_t index);
    void oneEffect2StopHandler(std::int32_t index);
    void oneEffect3StopHandler(std::int32_t index);

    EffectSlot effctSet1_;
    EffectSlot effctSet2_;
    EffectSlot effctSet3_;
    KeptPopUp<TeamCreateWindowCalls> nameWindow_;
    std::shared_ptr<engine::display::DisplayObject> jumpBtn_;
    std::shared_ptr<engine::display::DisplayObject> jumpImg_;
};

} // namespace qz::ui::data
