#include "qz/net/client/handlers/ArenaProcessor.h"

#include "qz/common/WarDataLink.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IArenaListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"

namespace qz::net::client::handlers {

using listeners::IArenaListener;
using namespace data::arena;
using data::fight::FightReport;

ArenaProcessor::ArenaProcessor() : AbstractProcessor(ModuleCodes::MOD_ARENA) {}

void ArenaProcessor::onInit()
{
    registerRecord<ArenaPanel>(ACT_OPEN_ARENA, &ArenaProcessor::listener, &IArenaListener::onArenaPanel);
    registerRecord<ArenaScore>(ACT_UPDATE_SCORE, &ArenaProcessor::listener, &IArenaListener::onArenaScore);
    registerRecord<ArenaFightResult>(ACT_FIGHT, &ArenaProcessor::listener, &IArenaListener::onArenaFightResult);
    registerRecord<ArenaScore>(ACT_OPEN_PRIZE, &ArenaProcessor::listener, &IArenaListener::onArenaPrizePanel);
    registerRecord<ArenaPrize>(ACT_GAIN_PRIZE, &ArenaProcessor::listener, &IArenaListener::onArenaGainPrizeResult);
    registerRecord<ArenaChallenge>(ACT_GAIN_TZF, &ArenaProcessor::listener, &IArenaListener::onArenaGainTzfResult);
    registerRecord<BuyYiZhiRes>(ACT_QUERY_BUY_YIZHI, &ArenaProcessor::listener,
                                &IArenaListener::onArenaQueryBuyYiZhiResult);
    registerRecord<ArenaPanel>(ACT_OPEN_WORLD_PLAYERS, &ArenaProcessor::listener, &IArenaListener::onOpenWorldPlayers);
    registerRecord<ReportList>(ACT_OPEN_WORLD_REPORTS, &ArenaProcessor::listener, &IArenaListener::onOpenWorldReports);
    registerRecord<FightReport>(ACT_OPEN_WORLD_REPORT, &ArenaProcessor::listener, &IArenaListener::onOpenWorldReport);
    registerRecord<Attributes>(ACT_OPEN_WORLD_STATUS, &ArenaProcessor::listener, &IArenaListener::onOpenWorldStatus);
    registerRecord<WorldPrizeRes>(ACT_WORLD_GAIN_PRIZE, &ArenaProcessor::listener,
                                  &IArenaListener::onGainWorldPrizeRes);
}

void ArenaProcessor::requestOpen()
{
    sendWithKeys(ACT_OPEN_ARENA, {});
}

void ArenaProcessor::requestUpdateScore()
{
    sendWithKeys(ACT_UPDATE_SCORE, {});
}

void ArenaProcessor::requestFight(std::int32_t serverid, std::int32_t playerid)
{
    qz::common::WarDataLink::current().setJumpRound(1);
    sendWithKeys(ACT_FIGHT, {{"serverid", serverid}, {"playerid", playerid}});
}

void ArenaProcessor::requestOpenPrize()
{
    sendWithKeys(ACT_OPEN_PRIZE, {});
}

void ArenaProcessor::requestGainPrize(std::int32_t prizeId)
{
    sendWithKeys(ACT_GAIN_PRIZE, {{"prizeId", prizeId}});
}

void ArenaProcessor::requestUseItem(std::int32_t itemid, const base::Value& data)
{
    sendWithKeys(ACT_GAIN_TZF, {{"itemid", itemid}, {"data", data}});
}

void ArenaProcessor::requestBuyYiZhi()
{
    sendWithKeys(ACT_BUY_YIZHI, {});
}

void ArenaProcessor::requestQueryBuyYiZhi()
{
    sendWithKeys(ACT_QUERY_BUY_YIZHI, {});
}

void ArenaProcessor::requestQueryWorldPlayers()
{
    sendWithKeys(ACT_OPEN_WORLD_PLAYERS, {});
}

void ArenaProcessor::requestQueryWorldReports()
{
    sendWithKeys(ACT_OPEN_WORLD_REPORTS, {});
}

void ArenaProcessor::requestQueryWorldReport(std::int32_t reportId)
{
    sendWithKeys(ACT_OPEN_WORLD_REPORT, {{"reportId", reportId}});
}

void ArenaProcessor::requestQueryWorldStatus()
{
    sendWithKeys(ACT_OPEN_WORLD_STATUS, {});
}

void ArenaProcessor::requestWorldFight(std::int32_t rank)
{
    qz::common::WarDataLink::current().setJumpRound(1);
    sendWithKeys(ACT_WORLD_FIGHT, {{"rank", rank}});
}

void ArenaProcessor::requestViewTeam(std::int32_t serverId, std::int32_t playerId)
{
    sendWithKeys(ACT_VIEW_TEAM, {{"serverId", serverId}, {"playerId", playerId}});
}

void ArenaProcessor::requestEncourage(std::int32_t attr, std::int32_t type)
{
    sendWithKeys(ACT_WORLD_ENCOURAGE, {{"attr", attr}, {"type", type}});
}

void ArenaProcessor::requestWorldGainPrize(std::int32_t prizeId)
{
    sendWithKeys(ACT_WORLD_GAIN_PRIZE, {{"prizeId", prizeId}});
}

} // namespace qz::net::client::handlers
