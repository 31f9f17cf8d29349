#pragma once
// What the arena's and the cross-server arena's replies are handed to (the game client's arena
// listener).
#include <memory>

namespace qz::net::data::arena {
class ArenaPanel;
class ArenaScore;
class ArenaFightResult;
class ArenaPrize;
class ArenaChallenge;
class BuyYiZhiRes;
class ReportList;
class Attributes;
class WorldPrizeRes;
} // namespace qz::net::data::arena

namespace qz::net::data::fight {
class FightReport;
}

namespace qz::net::client::listeners {

class IArenaListener {
public:
    virtual ~IArenaListener() = default;

    virtual void onArenaPanel(const std::shared_ptr<data::arena::ArenaPanel>& panel) = 0;
    // The points' update (action 2).
    virtual void onArenaScore(const std::shared_ptr<data::arena::ArenaScore>& score) = 0;
    // A challenge's outcome; the battle itself comes as the fight module's push.
    virtual void onArenaFightResult(const std::shared_ptr<data::arena::ArenaFightResult>& result) = 0;
    // The prize page (action 4): the same record as the points' update.
    virtual void onArenaPrizePanel(const std::shared_ptr<data::arena::ArenaScore>& score) = 0;
    virtual void onArenaGainPrizeResult(const std::shared_ptr<data::arena::ArenaPrize>& prize) = 0;
    // A challenge token used.
    virtual void onArenaGainTzfResult(const std::shared_ptr<data::arena::ArenaChallenge>& res) = 0;
    virtual void onArenaQueryBuyYiZhiResult(const std::shared_ptr<data::arena::BuyYiZhiRes>& res) = 0;
    // The cross-server player list: the arena page's record.
    virtual void onOpenWorldPlayers(const std::shared_ptr<data::arena::ArenaPanel>& panel) = 0;
    virtual void onOpenWorldReports(const std::shared_ptr<data::arena::ReportList>& reports) = 0;
    // A cross-server replay.
    virtual void onOpenWorldReport(const std::shared_ptr<data::fight::FightReport>& report) = 0;
    // The inspiration state.
    virtual void onOpenWorldStatus(const std::shared_ptr<data::arena::Attributes>& attrs) = 0;
    virtual void onGainWorldPrizeRes(const std::shared_ptr<data::arena::WorldPrizeRes>& res) = 0;
};

} // namespace qz::net::client::listeners
