#pragma once
// The leave-a-message pop-up addressed to another player, opened modal by the interface root
// (GameUI::showLeaveMSGWindow). Until it is built: the standard pop-up frame naming the player it
// is addressed to, with one OK button that closes it.
//
// The package is "friend"; its namespace is friend_, since friend is a keyword.
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <string>

namespace qz::ui::displays::friend_ {

class LeaveMessegeWindow : public pop::LeastPopWindow {
public:
    explicit LeaveMessegeWindow(std::int32_t serverId = 0, std::int32_t playerId = 0, std::string playName = {})
        : LeastPopWindow("LeaveMessegeWindow", "",
                         {"server " + std::to_string(serverId), "player " + std::to_string(playerId), playName})
    {
    }
};

} // namespace qz::ui::displays::friend_
