/*
 * Turns the screen's calls into requests of one module and routes five kinds of reply to the
 * listener. A request returns nothing and keeps nothing here, so its outcome can reach the caller
 * only through the listener. That is held weakly: whoever sets it must also keep it alive.
 */
#include "qz/net/client/handlers/LevelPrizeProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IlevelPrizeListener.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"

namespace qz::net::client::handlers {

using listeners::IlevelPrizeListener;
using namespace data::huodong;

LevelPrizeProcessor::LevelPrizeProcessor() : AbstractProcessor(ModuleCodes::MOD_LEVELPRIZE) {}

void LevelPrizeProcessor::onInit()
{
    using P = LevelPrizeProcessor;
    using L = IlevelPrizeListener;
    registerRecord<LevelPrizeQueryRes>(ACT_QUERY, &P::listener, &L::onQueryResult);
    registerRecord<LevelPrizeGainRes>(ACT_GAIN_PRIZE, &P::listener, &L::onGainResult);
    // The reply type equals that of ACT_QUERY, so exchanging the two callbacks would go unnoticed
    // by the type system.
    registerRecord<LevelPrizeQueryRes>(ACT_VIP_LIBAO_QUERY, &P::listener, &L::onQueryVipLibaoResult);
    registerRecord<LevelPrizeGainRes>(ACT_BUY_VIP_LIBAO, &P::listener, &L::onBuyVipLibaoResult);
    registerRecord<GrowHuodongQueryRes>(ACT_QUERY_GROW_PRIZE, &P::listener, &L::onQueryGrowPrizeResult);
}

void LevelPrizeProcessor::requestQuery()
{
    sendWithKeys(ACT_QUERY, {});
}

void LevelPrizeProcessor::requestGainPrize(std::int32_t level)
{
    sendWithKeys(ACT_GAIN_PRIZE, {{"level", level}});
}

void LevelPrizeProcessor::requestVipLibaoQuery()
{
    sendWithKeys(ACT_VIP_LIBAO_QUERY, {});
}

void LevelPrizeProcessor::requestBuyVipLibao(std::int32_t level)
{
    sendWithKeys(ACT_BUY_VIP_LIBAO, {{"level", level}});
}

void LevelPrizeProcessor::requestQueryGrowPrize(std::int32_t)
{
    sendWithKeys(ACT_QUERY_GROW_PRIZE, {});
}

void LevelPrizeProcessor::requestBuyGrowPrize()
{
    sendWithKeys(ACT_BUY_GROW_PRIZE, {});
}

void LevelPrizeProcessor::requestFetchGrowPrize(std::int32_t level)
{
    // The payload has the same shape as a level prize or VIP pack request; only the action, 7 here
    // against 2 and 4, tells the three apart.
    sendWithKeys(ACT_GAIN_GROW_PRIZE, {{"level", level}});
}

} // namespace qz::net::client::handlers
