/*
 * Sends the world boss requests and routes the module's messages to a weakly held listener.
 * Requests and registrations do not pair up one to one: some codes are only sent here, such as
 * those for fighting and leaving, and others are only received, such as the damage and the
 * summary.
 */
#include "qz/net/client/handlers/WorldBossProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IWorldBossListener.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

namespace qz::net::client::handlers {

using listeners::IWorldBossListener;
using namespace data::worldboss;

WorldBossProcessor::WorldBossProcessor() : AbstractProcessor(ModuleCodes::MOD_WORLDBOSS) {}

void WorldBossProcessor::onInit()
{
    registerRecord<WorldBossOpenInfo>(ACT_OPEN_PANEL, &WorldBossProcessor::listener, &IWorldBossListener::onOpenResult);
    registerRecord<WorldBossPlayerInfo>(ACT_ENTER_FIGHT, &WorldBossProcessor::listener,
                                        &IWorldBossListener::onEnterFight);
    // requestFight sends under ACT_FIGHT, which has no entry in this table; onPlayerFight is
    // called for ACT_SHOW_DAMAGE messages instead.
    registerRecord<WorldBossAttackInfo>(ACT_SHOW_DAMAGE, &WorldBossProcessor::listener,
                                        &IWorldBossListener::onPlayerFight);
    registerRecord<WorldBossPaiHang>(ACT_SHOW_PAIHANG, &WorldBossProcessor::listener, &IWorldBossListener::onPaiHang);
    registerRecord<WorldBossFightPrize>(ACT_FIGHT_PRIZE, &WorldBossProcessor::listener,
                                        &IWorldBossListener::onShowFightPrize);
    registerRecord<WorldBossPaihangPrize>(ACT_PAIHANG_PRIZE, &WorldBossProcessor::listener,
                                          &IWorldBossListener::onShowPaihangPrize);
    registerRecord<WorldBossActivePaiHang>(ACT_ACTIVE_PAIHANG, &WorldBossProcessor::listener,
                                           &IWorldBossListener::onActivePaiHang);
    registerRecord<WorldBossSummary>(ACT_SHOW_SUMMARY, &WorldBossProcessor::listener,
                                     &IWorldBossListener::onShowSummary);
}

void WorldBossProcessor::requestOpen()
{
    sendWithKeys(ACT_OPEN_PANEL, {});
}

void WorldBossProcessor::requestEnterFight()
{
    sendWithKeys(ACT_ENTER_FIGHT, {});
}

// The type is optional text here, not an int as in the tea and training modules. The key is listed
// even when the caller gives no value.
void WorldBossProcessor::requestFight(const std::optional<std::string>& type)
{
    sendWithKeys(ACT_FIGHT, {{"type", text(type)}});
}

void WorldBossProcessor::requestShowPaihang()
{
    sendWithKeys(ACT_SHOW_PAIHANG, {});
}

// The reply comes back under the same code and reaches onShowPaihangPrize; the fight prize has a
// separate code and no request here.
void WorldBossProcessor::requestGainPaihangPrize()
{
    sendWithKeys(ACT_PAIHANG_PRIZE, {});
}

void WorldBossProcessor::requestLeave()
{
    sendWithKeys(ACT_LEAVE, {});
}

// Same object as requestFight, so only the action code tells the two apart.
void WorldBossProcessor::requestTuoguan(const std::optional<std::string>& type)
{
    sendWithKeys(ACT_TUOGUAN, {{"type", text(type)}});
}

} // namespace qz::net::client::handlers
