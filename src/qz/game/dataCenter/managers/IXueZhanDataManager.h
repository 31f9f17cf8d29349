#pragma once
// The gate-war data manager.
// Reached as DataCenter::xueZhanData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IXueZhanDataManager {
public:
    virtual ~IXueZhanDataManager() = default;

    // Delivers under "xueZhanIndex".
    virtual void onOpenResult(const Rec<battle::BattleOpenInfo>& info) = 0;

    // Delivers under "xueZhanGateInfo".
    virtual void onShowGate(const Rec<battle::BattleGateInfo>& info) = 0;

    // Delivers under "xueZhanYesterdayBuffer".
    virtual void onShowYestodayBuff(const Rec<battle::BattleYestodayBuff>& buff) = 0;

    // Delivers under "xueZhanNodeBuffer".
    virtual void onShowNodeBuff(const Rec<battle::BattleNodeBuff>& buff) = 0;

    // Delivers under "xueZhanNodePrize".
    virtual void onShowNodePrize(const Rec<battle::BattleNodePrize>& prize) = 0;

    // Shows the ranking.
    virtual void onPaiHang(const Rec<battle::BattlePaiHang>& ranking) = 0;

    // Shows the failure pop-up.
    virtual void onBattleFail(const Rec<battle::BattleResult>& result) = 0;

    // Shows the ranking-prize window.
    virtual void onShowPaihangPrize(const Rec<battle::BattlePaihangPrize>& prize) = 0;
};

} // namespace qz::game::dataCenter::managers
