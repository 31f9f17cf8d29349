/*
 * Carries the cash shop's purchases, recruits and secret-shop requests, and hands the replies to
 * one listener. Most incoming actions are turned into a record first; opening the store is bound
 * to a member function that ignores its data. The secret shop uses one record type for both its
 * opening reply and its later updates, so a screen can draw either from the same data.
 */
#include "qz/net/client/handlers/CashshopProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ICashShopListener.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/mystery/MysteryRecords.h"

namespace qz::net::client::handlers {

using listeners::ICashShopListener;
using namespace data::cashshop;
using data::mystery::MysteryData;

CashshopProcessor::CashshopProcessor() : AbstractProcessor(ModuleCodes::MOD_CASHSHOP) {}

void CashshopProcessor::onInit()
{
    registerRecord<RecruitRes>(ACT_ROLE_RECRUIT, &CashshopProcessor::listener, &ICashShopListener::onRoleRecruit);
    registerAction(ACT_CASHSHOP_OPEN, &CashshopProcessor::onCashshopOpen);
    registerRecord<BuyItemRes>(ACT_BUY_ITEM, &CashshopProcessor::listener, &ICashShopListener::onBuyItem);
    registerRecord<RecruitInfoRes>(ACT_RECRUIT_COOLDOWN, &CashshopProcessor::listener,
                                   &ICashShopListener::onRecruitCooldown);
    registerRecord<MysteryData>(ACT_OPEN_MYSTERY, &CashshopProcessor::listener, &ICashShopListener::onOpenMystery);
    // Has its own listener method although the record matches ACT_OPEN_MYSTERY, which lets the
    // listener tell a first opening from a change to a shop already shown.
    registerRecord<MysteryData>(UPDATE_MYSTERY, &CashshopProcessor::listener, &ICashShopListener::updateMystery);
}

void CashshopProcessor::requestRoleRecruit(std::int32_t type)
{
    sendWithKeys(ACT_ROLE_RECRUIT, {{"type", type}});
}

void CashshopProcessor::requestBuyItem(std::int32_t sn, std::int32_t count)
{
    sendWithKeys(ACT_BUY_ITEM, {{"sn", sn}, {"count", count}});
}

void CashshopProcessor::requestRecruitCooldown()
{
    sendWithKeys(ACT_RECRUIT_COOLDOWN, {});
}

void CashshopProcessor::requestOpenMystery()
{
    sendWithKeys(ACT_OPEN_MYSTERY, {});
}

void CashshopProcessor::requestRefreshMystery()
{
    // The new page does not come back under this action; it reaches the listener through
    // updateMystery.
    sendWithKeys(ACT_REFRESH_MYSTERY, {});
}

void CashshopProcessor::requestGainMystery(std::int32_t id)
{
    sendWithKeys(ACT_GAIN_MYSTERY, {{"id", id}});
}

// Both parameters are unnamed because the body reads neither.
void CashshopProcessor::onCashshopOpen(std::int32_t, const base::Value&) {}

} // namespace qz::net::client::handlers
