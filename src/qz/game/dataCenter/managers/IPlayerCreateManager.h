#pragma once
// The player-creation flow.
// Reached as DataCenter::playerCreateData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IPlayerCreateManager {
public:
    virtual ~IPlayerCreateManager() = default;

    // Takes a random leader name.
    virtual void onRandomName(const std::string& name) = 0;

    // The leader was created.
    virtual void onCreatePlayerSuccess() = 0;

    // Shows the leader creation.
    virtual void showCreatePlayerView() = 0;

    // Takes the rename reply.
    virtual void onPlayerRename(const Rec<account::ErrorCode>& result) = 0;

    // The prologue's story fight 1 has ended: the intro between the fights.
    virtual void showEffect2() = 0;
    // Story fight 2 has ended: the intro before the leader selection.
    virtual void showEffect3() = 0;
};

} // namespace qz::game::dataCenter::managers
