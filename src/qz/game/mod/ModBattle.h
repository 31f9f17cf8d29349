/*
 * Each handler is a single expression: traced() writes the record's JSON line and returns the same
 * shared pointer, which is at once the argument of the call on data().xueZhanData. The manager
 * thus gets the very record that was traced, and the line shows it before the manager can touch
 * it. The class keeps nothing between replies, so no handler here depends on another having run.
 */
#pragma once
// The gate-climbing war's listener: every reply, the failure result included, is traced and goes
// unchanged to the gate-war manager's operation of the same name.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IXueZhanDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IBattleListener.h"
#include "qz/net/data/battle/BattleRecords.h"

namespace qz::game::mod {

class ModBattle final : public ModBase, public net::client::listeners::IBattleListener {
public:
    void onOpenResult(const std::shared_ptr<net::data::battle::BattleOpenInfo>& info) override
    {
        // data() is evaluated before the argument, so when it throws because the game handle is
        // not made yet, no trace line is written for the reply.
        data().xueZhanData->onOpenResult(traced("ModBattle.onOpenResult ", info));
    }
    void onShowGate(const std::shared_ptr<net::data::battle::BattleGateInfo>& gate) override
    {
        data().xueZhanData->onShowGate(traced("ModBattle.onShowGate ", gate));
    }
    void onShowYestodayBuff(const std::shared_ptr<net::data::battle::BattleYestodayBuff>& buff) override
    {
        data().xueZhanData->onShowYestodayBuff(traced("ModBattle.onShowYestodayBuff ", buff));
    }
    void onShowNodeBuff(const std::shared_ptr<net::data::battle::BattleNodeBuff>& buff) override
    {
        data().xueZhanData->onShowNodeBuff(traced("ModBattle.onShowNodeBuff ", buff));
    }
    void onPaiHang(const std::shared_ptr<net::data::battle::BattlePaiHang>& ranking) override
    {
        data().xueZhanData->onPaiHang(traced("ModBattle.onPaiHang ", ranking));
    }
    void onShowNodePrize(const std::shared_ptr<net::data::battle::BattleNodePrize>& prize) override
    {
        data().xueZhanData->onShowNodePrize(traced("ModBattle.onShowNodePrize ", prize));
    }
    void onBattleFail(const std::shared_ptr<net::data::battle::BattleResult>& result) override
    {
        // A failure is not reported to the player here; its record takes the same road as the
        // others.
        data().xueZhanData->onBattleFail(traced("ModBattle.onBattleFail ", result));
    }
    void onShowPaihangPrize(const std::shared_ptr<net::data::battle::BattlePaihangPrize>& prize) override
    {
        data().xueZhanData->onShowPaihangPrize(traced("ModBattle.onShowPaihangPrize ", prize));
    }
};

} // namespace qz::game::mod
