/*
 * Passes each world boss reply straight to the shared record check, keeping no state between
 * callbacks, so they can arrive in any order. The ranking and summary replies carry a nested
 * lastHit record, which gets a check of its own after the outer one.
 */
#pragma once
// The world boss's listener in the reply-dispatch target: every record it is handed is read back as
// JSON; the killing blow's line, made by the records' constructors, is always there.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IWorldBossListener.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"

#include <memory>

namespace reply_dispatch {

class WorldBossChecker final : public qz::net::client::listeners::IWorldBossListener {
public:
    // An alias for std::shared_ptr, so the parameter types below still have to match the
    // interface's exactly or override fails to compile.
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using WorldBossOpenInfo = qz::net::data::worldboss::WorldBossOpenInfo;
    using WorldBossPlayerInfo = qz::net::data::worldboss::WorldBossPlayerInfo;
    using WorldBossAttackInfo = qz::net::data::worldboss::WorldBossAttackInfo;
    using WorldBossActivePaiHang = qz::net::data::worldboss::WorldBossActivePaiHang;
    using WorldBossPaiHang = qz::net::data::worldboss::WorldBossPaiHang;
    using WorldBossFightPrize = qz::net::data::worldboss::WorldBossFightPrize;
    using WorldBossPaihangPrize = qz::net::data::worldboss::WorldBossPaihangPrize;
    using WorldBossSummary = qz::net::data::worldboss::WorldBossSummary;

    // Uses checkRecord, not the checkRecordOrNull that the team listener uses for replies that may
    // be null.
    void onOpenResult(const Ptr<WorldBossOpenInfo>& r) override { checkRecord(r); }
    void onEnterFight(const Ptr<WorldBossPlayerInfo>& r) override { checkRecord(r); }
    void onPlayerFight(const Ptr<WorldBossAttackInfo>& r) override { checkRecord(r); }
    void onActivePaiHang(const Ptr<WorldBossActivePaiHang>& r) override { checkRecord(r); }
    void onPaiHang(const Ptr<WorldBossPaiHang>& r) override
    {
        checkRecord(r);
        // Dereferences r, so this handler needs a non-null ranking; lastHit goes through the same
        // non-optional check.
        checkRecord(r->lastHit);
    }
    void onShowFightPrize(const Ptr<WorldBossFightPrize>& r) override { checkRecord(r); }
    void onShowPaihangPrize(const Ptr<WorldBossPaihangPrize>& r) override { checkRecord(r); }
    void onShowSummary(const Ptr<WorldBossSummary>& r) override
    {
        checkRecord(r);
        // As in onPaiHang, lastHit is checked as a record in its own right, after the summary that
        // holds it.
        checkRecord(r->lastHit);
    }
};

} // namespace reply_dispatch
