/*
 * Sends the leitai requests and delivers five kinds of reply to a weakly held listener. The
 * records are borrowed from the arena, fight and world boss data, so a change to one of those
 * classes reaches this module too. Opening, shop, replay and both rankings have a reply bound in
 * onInit; joining, buying and viewing a team only send, with no action bound here.
 */
#include "qz/net/client/handlers/LeiTaiProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ILeiTaiListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

namespace qz::net::client::handlers {

using listeners::ILeiTaiListener;

LeiTaiProcessor::LeiTaiProcessor() : AbstractProcessor(ModuleCodes::MOD_LEITAI) {}

void LeiTaiProcessor::onInit()
{
    // Shared by the registrations below; it names the listener field, not whichever listener is
    // set at this moment.
    constexpr auto L = &LeiTaiProcessor::listener;
    registerRecord<data::worldboss::WorldLeitaiOpenInfo>(ACT_LEITAI_OPEN, L, &ILeiTaiListener::onOpenLeitaiResult);
    registerRecord<data::arena::leitaiShopData>(ACT_LEITAI_SHOP, L, &ILeiTaiListener::onOpenShop);
    // A replay uses the same FightReport as a live fight but arrives under this module's action,
    // so it goes to the leitai listener and not to the fight listener.
    registerRecord<data::fight::FightReport>(ACT_LEITAI_WAR_REPLAY, L, &ILeiTaiListener::onLeitaiWarReplay);
    registerRecord<data::arena::ReportList>(ACT_LEITAI_RANK, L, &ILeiTaiListener::onLeitaiWarRankList);
    registerRecord<data::worldboss::RankList>(ACT_LEITAI_TOPRANK, L, &ILeiTaiListener::onLeitaiWarTopRankList);
}

void LeiTaiProcessor::requestLeitaiOpen()
{
    sendWithKeys(ACT_LEITAI_OPEN, {});
}

void LeiTaiProcessor::requestJoinWar(std::int32_t serverId, const std::optional<std::string>& playerId,
                                     std::int32_t role_id)
{
    // The player id is text here but an integer in requestViewTeam, so callers can't pass the same
    // value to both.
    sendWithKeys(ACT_LEITAI_JOIN, {{"serverId", serverId}, {"playerId", text(playerId)}, {"role_id", role_id}});
}

void LeiTaiProcessor::requestWarShop()
{
    sendWithKeys(ACT_LEITAI_SHOP, {});
}

void LeiTaiProcessor::requestWatchWarReplay(const std::optional<std::string>& reportId)
{
    sendWithKeys(ACT_LEITAI_WAR_REPLAY, {{"reportId", text(reportId)}});
}

void LeiTaiProcessor::requestViewWarRank()
{
    sendWithKeys(ACT_LEITAI_RANK, {});
}

void LeiTaiProcessor::requestViewWarTopRank()
{
    sendWithKeys(ACT_LEITAI_TOPRANK, {});
}

void LeiTaiProcessor::requestDistributeWarPrize(double id, std::int32_t num)
{
    // As a double, id holds whole numbers exactly up to 2^53, well past the int32 range of num.
    sendWithKeys(ACT_LEITAI_BUY, {{"id", id}, {"num", num}});
}

void LeiTaiProcessor::requestViewTeam(std::int32_t serverId, std::int32_t playerId)
{
    sendWithKeys(ACT_LEITAI_VIEW_TEAM, {{"serverId", serverId}, {"playerId", playerId}});
}

} // namespace qz::net::client::handlers
