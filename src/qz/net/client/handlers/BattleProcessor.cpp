/*
 * Sends the gate war's requests and routes its replies and pushes to the battle listener. onInit
 * ties each incoming action to a record type and one listener method. The request methods send an
 * action with its keys and return nothing, so a caller learns the outcome through the listener.
 * requestFight alone also changes state outside the processor, the skip delay held by WarDataLink.
 */
#include "qz/net/client/handlers/BattleProcessor.h"

#include "qz/common/WarDataLink.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IBattleListener.h"
#include "qz/net/data/battle/BattleRecords.h"

namespace qz::net::client::handlers {

using listeners::IBattleListener;
using namespace data::battle;

BattleProcessor::BattleProcessor() : AbstractProcessor(ModuleCodes::MOD_BATTLE) {}

void BattleProcessor::onInit()
{
    registerRecord<BattleOpenInfo>(ACT_OPEN_BATTLE, &BattleProcessor::listener, &IBattleListener::onOpenResult);
    registerRecord<BattleGateInfo>(ACT_SHOW_GATE, &BattleProcessor::listener, &IBattleListener::onShowGate);
    registerRecord<BattleYestodayBuff>(ACT_SELECT_YESTADAY_BUFF, &BattleProcessor::listener,
                                       &IBattleListener::onShowYestodayBuff);
    registerRecord<BattleNodeBuff>(ACT_SELECT_NODE_BUFF, &BattleProcessor::listener, &IBattleListener::onShowNodeBuff);
    // The fight action has this one route, with no branch on what the BattleResult holds, so the
    // listener method must read the outcome from the record.
    registerRecord<BattleResult>(ACT_FIGHT, &BattleProcessor::listener, &IBattleListener::onBattleFail);
    registerRecord<BattlePaiHang>(ACT_SHOW_PAIHANG, &BattleProcessor::listener, &IBattleListener::onPaiHang);
    // Received but not requested here: the claim goes out under ACT_GAIN_NODE_PRIZE, a different
    // action.
    registerRecord<BattleNodePrize>(ACT_SHOW_NODE_PRIZE, &BattleProcessor::listener, &IBattleListener::onShowNodePrize);
    registerRecord<BattlePaihangPrize>(ACT_PAIHANG_PRIZE, &BattleProcessor::listener,
                                       &IBattleListener::onShowPaihangPrize);
}

void BattleProcessor::requestOpen()
{
    sendWithKeys(ACT_OPEN_BATTLE, {});
}

void BattleProcessor::requestShowGate()
{
    sendWithKeys(ACT_SHOW_GATE, {});
}

void BattleProcessor::requestSelectYestodayBuff(const std::optional<std::string>& type)
{
    sendWithKeys(ACT_SELECT_YESTADAY_BUFF, {{"type", text(type)}});
}

void BattleProcessor::requestSeleteNodeBuff(std::int32_t select)
{
    sendWithKeys(ACT_SELECT_NODE_BUFF, {{"select", select}});
}

void BattleProcessor::requestFight(std::int32_t mobIndex, bool isSkip)
{
    // Stays ahead of the send so the delay is already set when anything comes back.
    // requestFight(2, true) sets 0 and requestFight(2, false) sets 1; both then send the same
    // message, mobIndex 2.
    qz::common::WarDataLink::current().setJumpRound(isSkip ? 0 : 1);
    sendWithKeys(ACT_FIGHT, {{"mobIndex", mobIndex}});
}

void BattleProcessor::requestShowPaihang(std::int32_t players)
{
    sendWithKeys(ACT_SHOW_PAIHANG, {{"players", players}});
}

void BattleProcessor::requestGainNodePrize()
{
    sendWithKeys(ACT_GAIN_NODE_PRIZE, {});
}

void BattleProcessor::requestGainPaihangPrize()
{
    sendWithKeys(ACT_PAIHANG_PRIZE, {});
}

} // namespace qz::net::client::handlers
