/*
 * Turns each record the arena handlers pass to their listener into JSON and aborts the process
 * when a record is null or gives no JSON. The callbacks run while a reply is being dispatched;
 * panels and scores share private helpers, and the manager then builds display lists from the same
 * records. A failure aborts rather than throws, because the dispatch keeps exceptions to itself.
 * In each callback checkRecord has to come first, since its null test guards the member reads and
 * builder calls after it.
 */
#pragma once
// The arena's listener in the reply-dispatch target: every record it is handed is read back as
// JSON, with each listed player and report; a cross-server replay is walked like the fight module's
// report. Panels, scores and report lists also go through the arena manager's list builders, whose
// rows must read back too.
#include "reply_dispatch_checks.h"
#include "reply_dispatch_fight.h"

#include "qz/net/client/listeners/IArenaListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/data/PkDataManager.h"

#include "base/Object.h"
#include "kit/data/ListCollection.h"

#include <memory>

namespace reply_dispatch {

// The processor's listener field is a weak pointer, so the listeners vector in Road keeps this
// object alive. One instance serves every input of the run.
class ArenaChecker final : public qz::net::client::listeners::IArenaListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using ArenaPanel = qz::net::data::arena::ArenaPanel;
    using ArenaScore = qz::net::data::arena::ArenaScore;
    using ArenaFightResult = qz::net::data::arena::ArenaFightResult;
    using ArenaPrize = qz::net::data::arena::ArenaPrize;
    using ArenaChallenge = qz::net::data::arena::ArenaChallenge;
    using BuyYiZhiRes = qz::net::data::arena::BuyYiZhiRes;
    using ReportList = qz::net::data::arena::ReportList;
    using Attributes = qz::net::data::arena::Attributes;
    using WorldPrizeRes = qz::net::data::arena::WorldPrizeRes;
    using FightReport = qz::net::data::fight::FightReport;

    void onArenaPanel(const Ptr<ArenaPanel>& r) override
    {
        checkPanel(r);
        // checkValue discards its outcome, so an absent value passes here; building the list and
        // serialising it are what get exercised.
        checkValue(pk_->getArenaListData(r, nullptr, 0)->data());
    }
    void onArenaScore(const Ptr<ArenaScore>& r) override { checkScore(r); }
    void onArenaFightResult(const Ptr<ArenaFightResult>& r) override { checkRecord(r); }
    void onArenaPrizePanel(const Ptr<ArenaScore>& r) override { checkScore(r); }
    void onArenaGainPrizeResult(const Ptr<ArenaPrize>& r) override { checkRecord(r); }
    void onArenaGainTzfResult(const Ptr<ArenaChallenge>& r) override { checkRecord(r); }
    void onArenaQueryBuyYiZhiResult(const Ptr<BuyYiZhiRes>& r) override { checkRecord(r); }
    void onOpenWorldPlayers(const Ptr<ArenaPanel>& r) override
    {
        checkPanel(r);
        checkValue(pk_->getArenaKuaFuListData(r, nullptr, 0)->data());
    }
    void onOpenWorldReports(const Ptr<ReportList>& r) override
    {
        checkRecord(r);
        checkValue(pk_->getZhanBaoListData(r, nullptr, 0)->data());
        // Two reports make seven checks in all: one for the list above, then three for each
        // report. An empty list makes only the first.
        for (const auto& report : r->reports) {
            checkRecord(report);
            checkRecord(report->challenger);
            checkRecord(report->defender);
        }
    }
    void onOpenWorldReport(const Ptr<FightReport>& r) override { fight_.onFight(r); }
    void onOpenWorldStatus(const Ptr<Attributes>& r) override { checkRecord(r); }
    void onGainWorldPrizeRes(const Ptr<WorldPrizeRes>& r) override { checkRecord(r); }

private:
    static void checkPanel(const Ptr<ArenaPanel>& r)
    {
        checkRecord(r);
        // Taking addresses avoids copying the lists, and works in one loop only while all four
        // members have the same type.
        for (const auto* list : {&r->showPlayers, &r->enemyPlayers, &r->challengePlayers, &r->weakPlayers})
            for (const auto& player : *list) checkRecord(player);
    }
    void checkScore(const Ptr<ArenaScore>& r)
    {
        checkRecord(r);
        checkValue(pk_->getPrizeListData(r));
    }

    FightChecker fight_;
    // Road writes the arena tables before it creates any checker, so they are already on disk when
    // this manager is made.
    std::shared_ptr<qz::ui::data::PkDataManager> pk_ = base::make<qz::ui::data::PkDataManager>();
};

} // namespace reply_dispatch
