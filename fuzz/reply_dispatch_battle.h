/*
 * Reads every gate war record back as JSON as soon as a handler delivers it, aborting the process
 * if the record is null or gives no JSON. The callbacks are independent of each other and share no
 * state, so no order of calls is needed.
 */
#pragma once
// The gate war's listener in the reply-dispatch target: every record it is handed is read back as
// JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IBattleListener.h"
#include "qz/net/data/battle/BattleRecords.h"

#include <memory>

namespace reply_dispatch {

// Each callback takes a record type of its own, so a wrong pairing of callback and record fails to
// compile instead of going unnoticed.
class BattleChecker final : public qz::net::client::listeners::IBattleListener {
public:
    // An alias only, so these signatures still match base methods written with std::shared_ptr.
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using BattleOpenInfo = qz::net::data::battle::BattleOpenInfo;
    using BattleGateInfo = qz::net::data::battle::BattleGateInfo;
    using BattleResult = qz::net::data::battle::BattleResult;
    using BattleYestodayBuff = qz::net::data::battle::BattleYestodayBuff;
    using BattleNodeBuff = qz::net::data::battle::BattleNodeBuff;
    using BattlePaiHang = qz::net::data::battle::BattlePaiHang;
    using BattleNodePrize = qz::net::data::battle::BattleNodePrize;
    using BattlePaihangPrize = qz::net::data::battle::BattlePaihangPrize;

    void onOpenResult(const Ptr<BattleOpenInfo>& r) override { checkRecord(r); }
    void onShowGate(const Ptr<BattleGateInfo>& r) override { checkRecord(r); }
    // A lost battle must still deliver a record, since null aborts here too.
    void onBattleFail(const Ptr<BattleResult>& r) override { checkRecord(r); }
    void onShowYestodayBuff(const Ptr<BattleYestodayBuff>& r) override { checkRecord(r); }
    void onShowNodeBuff(const Ptr<BattleNodeBuff>& r) override { checkRecord(r); }
    void onPaiHang(const Ptr<BattlePaiHang>& r) override { checkRecord(r); }
    void onShowNodePrize(const Ptr<BattleNodePrize>& r) override { checkRecord(r); }
    void onShowPaihangPrize(const Ptr<BattlePaihangPrize>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
