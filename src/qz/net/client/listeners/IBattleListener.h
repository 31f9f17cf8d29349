#pragma once
// What the gate war's replies and push are handed to (the game client's gate war listener).
#include <memory>

namespace qz::net::data::battle {
class BattleOpenInfo;
class BattleGateInfo;
class BattleResult;
class BattleYestodayBuff;
class BattleNodeBuff;
class BattlePaiHang;
class BattleNodePrize;
class BattlePaihangPrize;
} // namespace qz::net::data::battle

namespace qz::net::client::listeners {

class IBattleListener {
public:
    virtual ~IBattleListener() = default;

    virtual void onOpenResult(const std::shared_ptr<data::battle::BattleOpenInfo>& info) = 0;
    virtual void onShowGate(const std::shared_ptr<data::battle::BattleGateInfo>& gate) = 0;
    // The reply to a fight: the run has ended. The battle comes as the fight module's push.
    virtual void onBattleFail(const std::shared_ptr<data::battle::BattleResult>& result) = 0;
    virtual void onShowYestodayBuff(const std::shared_ptr<data::battle::BattleYestodayBuff>& buff) = 0;
    virtual void onShowNodeBuff(const std::shared_ptr<data::battle::BattleNodeBuff>& buff) = 0;
    virtual void onPaiHang(const std::shared_ptr<data::battle::BattlePaiHang>& ranking) = 0;
    // Pushed: the prize of a fifth gate.
    virtual void onShowNodePrize(const std::shared_ptr<data::battle::BattleNodePrize>& prize) = 0;
    virtual void onShowPaihangPrize(const std::shared_ptr<data::battle::BattlePaihangPrize>& prize) = 0;
};

} // namespace qz::net::client::listeners
