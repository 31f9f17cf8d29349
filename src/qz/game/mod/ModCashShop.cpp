/*
 * Splits the shop's replies between two managers of the data centre and passes the records on
 * unchanged. Only the recruit cooldown leaves a trace line; the other replies reach their manager
 * without one.
 */
#include "qz/game/mod/ModCashShop.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICashShopDataManager.h"
#include "qz/game/dataCenter/managers/IDartorqdaoDataManager.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/net/data/mystery/MysteryRecords.h"

namespace qz::game::mod {

void ModCashShop::onRecruitCooldown(const std::shared_ptr<net::data::cashshop::RecruitInfoRes>& res)
{
    // INDENTED spreads the JSON over several lines with two spaces a level, so a log search by
    // line finds only its beginning next to this text.
    trace("ModCashShop.onRecruitCooldown res = ", res, INDENTED);
    data().cashShopData->onRecruitCooldown(res);
}

void ModCashShop::onRoleRecruit(const std::shared_ptr<net::data::cashshop::RecruitRes>& res)
{
    data().cashShopData->onRoleRecruit(res);
}

void ModCashShop::onBuyItem(const std::shared_ptr<net::data::cashshop::BuyItemRes>& res)
{
    data().cashShopData->onBuyItem(res);
}

void ModCashShop::onOpenMystery(const std::shared_ptr<net::data::mystery::MysteryData>& mystery)
{
    data().dartorqdaoData->onOpenMystery(mystery);
}

void ModCashShop::updateMystery(const std::shared_ptr<net::data::mystery::MysteryData>& mystery)
{
    data().dartorqdaoData->onOpenMystery(mystery);
}

} // namespace qz::game::mod
