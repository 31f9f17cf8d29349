#pragma once
// What the world boss's replies and pushes are handed to (the game client's world boss listener).
#include <memory>

namespace qz::net::data::worldboss {
class WorldBossOpenInfo;
class WorldBossPlayerInfo;
class WorldBossAttackInfo;
class WorldBossActivePaiHang;
class WorldBossPaiHang;
class WorldBossFightPrize;
class WorldBossPaihangPrize;
class WorldBossSummary;
} // namespace qz::net::data::worldboss

namespace qz::net::client::listeners {

class IWorldBossListener {
public:
    virtual ~IWorldBossListener() = default;

    virtual void onOpenResult(const std::shared_ptr<data::worldboss::WorldBossOpenInfo>& info) = 0;
    virtual void onEnterFight(const std::shared_ptr<data::worldboss::WorldBossPlayerInfo>& info) = 0;
    // Pushed: a team's attack.
    virtual void onPlayerFight(const std::shared_ptr<data::worldboss::WorldBossAttackInfo>& info) = 0;
    // Pushed: the running damage ranking.
    virtual void onActivePaiHang(const std::shared_ptr<data::worldboss::WorldBossActivePaiHang>& ranking) = 0;
    virtual void onPaiHang(const std::shared_ptr<data::worldboss::WorldBossPaiHang>& ranking) = 0;
    // Pushed: the prize of one attack.
    virtual void onShowFightPrize(const std::shared_ptr<data::worldboss::WorldBossFightPrize>& prize) = 0;
    virtual void onShowPaihangPrize(const std::shared_ptr<data::worldboss::WorldBossPaihangPrize>& prize) = 0;
    // Pushed: the summary at the fight's end.
    virtual void onShowSummary(const std::shared_ptr<data::worldboss::WorldBossSummary>& summary) = 0;
};

} // namespace qz::net::client::listeners
