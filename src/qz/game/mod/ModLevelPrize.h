/*
 * Sorts five replies between two managers, tracing each one on the way. The record type does not
 * decide the target: the query and gain records each serve both managers, so the method called is
 * what picks it.
 */
#pragma once
// The level-prize module's listener: level prizes and the growth fund go to the events manager,
// the VIP gift packs to the shop manager.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICashShopDataManager.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IlevelPrizeListener.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"

namespace qz::game::mod {

class ModLevelPrize final : public ModBase, public net::client::listeners::IlevelPrizeListener {
public:
    void onQueryResult(const Ptr<net::data::huodong::LevelPrizeQueryRes>& res) override
    {
        // traced() logs under the given label and yields the record for the manager call, so trace
        // and hand-over stay one expression.
        data().qiyuData->onLevelPrizeQueryResult(traced("ModLevelPrize.onQueryResult ", res));
    }
    void onGainResult(const Ptr<net::data::huodong::LevelPrizeGainRes>& res) override
    {
        data().qiyuData->onLevelPrizeGainResult(traced("ModLevelPrize.onGainResult ", res));
    }
    // Same record type as onQueryResult, but this one belongs to data().cashShopData.
    void onQueryVipLibaoResult(const Ptr<net::data::huodong::LevelPrizeQueryRes>& res) override
    {
        data().cashShopData->onQueryVipLibaoResult(traced("ModLevelPrize.onQueryVipLibaoResult ", res));
    }
    void onBuyVipLibaoResult(const Ptr<net::data::huodong::LevelPrizeGainRes>& res) override
    {
        data().cashShopData->onBuyVipLibaoResult(traced("ModLevelPrize.onBuyVipLibaoResult ", res));
    }
    void onQueryGrowPrizeResult(const Ptr<net::data::huodong::GrowHuodongQueryRes>& res) override
    {
        data().qiyuData->onQueryGrowPrizeResult(traced("ModLevelPrize.onQueryGrowPrizeResult ", res));
    }
};

} // namespace qz::game::mod
