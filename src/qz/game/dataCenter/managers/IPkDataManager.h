#pragma once
// The arena data manager.
// Reached as DataCenter::pkData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IPkDataManager {
public:
    virtual ~IPkDataManager() = default;

    // Takes the player-state update object as received.
    virtual void updatePlayerData(const base::Value& update) = 0;

    // Updates the score panel and delivers the record under "ArenaScore" a second later.
    virtual void onArenaScore(const Rec<arena::ArenaScore>& score) = 0;

    // The same with the prize panel's reply.
    virtual void onArenaPrizePanel(const Rec<arena::ArenaScore>& score) = 0;

    // Traces the record.
    virtual void onArenaFightResult(const Rec<arena::ArenaFightResult>& result) = 0;

    // Opens the arena prize window.
    virtual void onArenaGainPrizeResult(const Rec<arena::ArenaPrize>& prize) = 0;

    // Sets the stored panel's challenge count and delivers "ArenaJinJiCount".
    virtual void onArenaGainTzfResult(const Rec<arena::ArenaChallenge>& challenge) = 0;

    // Opens the challenge purchase pop-up.
    virtual void onArenaQueryBuyYiZhiResult(const Rec<arena::BuyYiZhiRes>& res) = 0;

    // Opens or refreshes the cross-server encouragement pop-up.
    virtual void showJiLiPopWindow(const Rec<arena::Attributes>& attributes) = 0;

    // Shows the won item and delivers the updated "ArenaScore" a second later; null is ignored.
    virtual void onKuaFuPrizeResult(const Rec<arena::WorldPrizeRes>& res) = 0;
};

} // namespace qz::game::dataCenter::managers
