#pragma once
// The world boss's listener: the boss's page, the fight entry, the attacks and the live ranking are
// delivered under their keys; the ranking and the three kinds of prize go to the world-boss
// manager, which keeps a fight prize (kind 1) for later and shows a ranking prize (2) and the
// summary (3) at once.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IKouYeManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IWorldBossListener.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

namespace qz::game::mod {

class ModWorldBoss final : public ModBase, public net::client::listeners::IWorldBossListener {
public:
    // The prize kinds of the world-boss manager's showPrize.
    static constexpr std::int32_t FIGHT_PRIZE = 1;
    static constexpr std::int32_t PAIHANG_PRIZE = 2;
    static constexpr std::int32_t SUMMARY = 3;

    void onOpenResult(const std::shared_ptr<net::data::worldboss::WorldBossOpenInfo>& info) override
    {
        deliver(Key::KOUYELAIXI_OPEN, traced("ModWorldBoss.onOpenResult ", info));
    }
    void onEnterFight(const std::shared_ptr<net::data::worldboss::WorldBossPlayerInfo>& info) override
    {
        deliver(Key::KOUYELAIXI_ENTERFIGHT, traced("ModWorldBoss.onEnterFight ", info));
    }
    void onPlayerFight(const std::shared_ptr<net::data::worldboss::WorldBossAttackInfo>& info) override
    {
        deliver(Key::KOUYELAIXI_PLAYERINFO, traced("ModWorldBoss.onPlayerFight ", info));
    }
    void onPaiHang(const std::shared_ptr<net::data::worldboss::WorldBossPaiHang>& ranking) override
    {
        data().kouyeData->onPaiHang(traced("ModWorldBoss.onPaiHang ", ranking));
    }
    void onShowFightPrize(const std::shared_ptr<net::data::worldboss::WorldBossFightPrize>& prize) override
    {
        data().kouyeData->showPrize(FIGHT_PRIZE, base::Value(traced("ModWorldBoss.onShowFightPrize ", prize)), false);
    }
    void onShowPaihangPrize(const std::shared_ptr<net::data::worldboss::WorldBossPaihangPrize>& prize) override
    {
        data().kouyeData->showPrize(PAIHANG_PRIZE, base::Value(traced("ModWorldBoss.onShowPaihangPrize ", prize)),
                                    true);
    }
    void onActivePaiHang(const std::shared_ptr<net::data::worldboss::WorldBossActivePaiHang>& ranking) override
    {
        deliver(Key::KOUYELAIXI_ACTIVEPAIHANG, traced("ModWorldBoss.onActivePaiHang ", ranking));
    }
    void onShowSummary(const std::shared_ptr<net::data::worldboss::WorldBossSummary>& summary) override
    {
        data().kouyeData->showPrize(SUMMARY, base::Value(traced("ModWorldBoss.onShowSummary ", summary)), true);
    }
};

} // namespace qz::game::mod
