#pragma once
// The player pop-ups of the friends and foes page's rows: titled with the other team's name, a
// centred column of buttons of the pop-up atlas, one table per pop-up (buttonsOf):
//
//   FriendInfoWindow     message, line-up (9/5), remove friend (21/10), close
//   EnemyInfoWindow      message, counter-attack (page "05", every kind of foe), follow (21/6), close
//   AttentionInfoWindow  message, stop following (21/12), close
//
// The message button opens the leave-message window addressed to the team. An action button acts
// on a touch that ends on it: it closes the pop-up first (which disposes it, so the team's ids and
// name are read before) and then acts; a touch that began on it and ended elsewhere does nothing.
// The close button closes at the first phase of any touch. The replies are shown elsewhere: the
// friends data manager delivers the changed lists again, the line-up manager shows the line-up.
//
// Made by name (Screens), the first argument is the FriendInfo record (or its JSON object).
//
// Layout: the column centred across the window; its first button at
// 59 + (H - 91 - (n - 1) x 39u - n x h) / 2, each further one h + 39u below, with n the number
// of buttons and h the first button's height.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine::events {
class Event;
}
namespace qz::net::data::player {
class FriendInfo;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::friend_ {

class FriendInfoPopup : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    // What a button does after closing the pop-up.
    enum class Action { Message, LineUp, RemoveFriend, Unfollow, CounterAttack, Follow, Close };
    struct ButtonRow {
        const char* textImage;
        bool primary; // "btn_upSkin2" (else "btn_upSkin1"), each with its "_down" skin
        Action action;
    };
    // The button gap of the column, in design units.
    static constexpr double BUTTON_GAP = 39;

    void construct(const base::Value& args) override;

    const std::shared_ptr<net::data::player::FriendInfo>& friendData() const { return _data; }
    // The buttons in table order, and the action of each.
    const std::vector<std::shared_ptr<components::QZButton>>& buttons() const { return _buttons; }
    std::shared_ptr<components::QZButton> buttonFor(Action action) const;

    void updateDisplayList() override;
    void dispose() override;

protected:
    FriendInfoPopup(std::span<const ButtonRow> rows, std::shared_ptr<net::data::player::FriendInfo> data);
    ~FriendInfoPopup() override;

    void configUI() override;

private:
    void touchButtonHandler(engine::events::Event* event);

    std::span<const ButtonRow> rows_;
    std::vector<std::shared_ptr<components::QZButton>> _buttons;
    std::shared_ptr<net::data::player::FriendInfo> _data;
};

class FriendInfoWindow : public FriendInfoPopup {
public:
    static std::span<const ButtonRow> buttonsOf();
    explicit FriendInfoWindow(std::shared_ptr<net::data::player::FriendInfo> data = nullptr);
};

class EnemyInfoWindow : public FriendInfoPopup {
public:
    static std::span<const ButtonRow> buttonsOf();
    explicit EnemyInfoWindow(std::shared_ptr<net::data::player::FriendInfo> data = nullptr);
};

class AttentionInfoWindow : public FriendInfoPopup {
public:
    static std::span<const ButtonRow> buttonsOf();
    explicit AttentionInfoWindow(std::shared_ptr<net::data::player::FriendInfo> data = nullptr);
};

} // namespace qz::ui::displays::friend_
