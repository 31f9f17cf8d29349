#pragma once
// The actions on another player, opened modally by a touch on the background of a player's row in
// the arena lists, titled with the player's name (the row's `name`), its buttons stacked in one
// centred column:
// - for a ranking row (showInvite true): leave a message (closes, then the leave-a-message window
//   for the row's serverid, playerid and name), add as a friend (closes, then 21/5 {"sid", "pid"}),
//   close;
// - for a cross-server row (showInvite false): the player's formation (closes, then 13/26
//   {"serverId", "playerId"}), close.
// The close button acts on a touch of any phase; the others when the touch ends on them.
//
// Made by name with [row, showInvite].
//
// Ownership: owns its buttons.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <memory>

namespace engine::events {
class Event;
}

namespace qz::ui::displays::pk {

class FriendInviteView : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    // The space between the buttons, times s.
    static constexpr double BUTTON_GAP = 39;

    FriendInviteView();
    FriendInviteView(base::Value data, bool showInvite);
    ~FriendInviteView() override;

    // Made by name: [row, showInvite]; written in the ordered log as "FriendInviteView.new ARGS".
    void construct(const base::Value& args) override;

    void updateDisplayList() override;
    void touchMSGBtnHandler(engine::events::Event* event);
    void touchInviteBtnHandler(engine::events::Event* event);
    void touchCloseBtnHandler(engine::events::Event* event);

    const base::Value& data() const { return _data; }
    bool showInvite() const { return _showInvite; }
    const std::shared_ptr<components::QZButton>& msgBtn() const { return _msgBtn; }
    const std::shared_ptr<components::QZButton>& inviteBtn() const { return _inviteBtn; }
    const std::shared_ptr<components::QZButton>& guanbiBtn() const { return _guanbiBtn; }

    void dispose() override;

protected:
    void configUI() override;

private:
    // Whether the touch event ended on `button`.
    static bool endedOn(engine::events::Event* event, const std::shared_ptr<components::QZButton>& button);

    base::Value _data = nullptr;
    std::shared_ptr<components::QZButton> _msgBtn;
    std::shared_ptr<components::QZButton> _inviteBtn;
    std::shared_ptr<components::QZButton> _guanbiBtn;
    bool _showInvite = true;
};

} // namespace qz::ui::displays::pk
