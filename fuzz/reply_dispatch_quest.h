/*
 * Each campaign callback gives its record to checkRecord and returns, with no state carried from
 * one reply to the next. No two callbacks share a record type, so a change to one record affects a
 * single callback here.
 */
#pragma once
// The campaign module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IQuestListener.h"
#include "qz/net/data/player/QuestRecords.h"

#include <memory>

namespace reply_dispatch {

class QuestChecker final : public qz::net::client::listeners::IQuestListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using QuestData = qz::net::data::player::QuestData;
    using QuestChapter = qz::net::data::player::QuestChapter;
    using QuestMission = qz::net::data::player::QuestMission;
    using QuestChapterEat = qz::net::data::player::QuestChapterEat;
    using RandEventRes = qz::net::data::player::RandEventRes;
    using QuestRefreshRes = qz::net::data::player::QuestRefreshRes;
    using BuyTiliRes = qz::net::data::player::BuyTiliRes;
    using SweepMissionRes = qz::net::data::player::SweepMissionRes;
    using KillSweepCdRes = qz::net::data::player::KillSweepCdRes;

    void onUpdateAll(const Ptr<QuestData>& r) override { checkRecord(r); }
    // A chapter or mission update is checked on its own and not compared with the QuestData
    // delivered before it, so an update may come first, or name a chapter that no full update
    // held.
    void onUpdateChapter(const Ptr<QuestChapter>& r) override { checkRecord(r); }
    void onUpdateMission(const Ptr<QuestMission>& r) override { checkRecord(r); }
    void onUpdateChapterEat(const Ptr<QuestChapterEat>& r) override { checkRecord(r); }
    // Random events are expected here and so are checked, whereas the dungeon listener's callback
    // of the same name aborts.
    void onRandomEvent(const Ptr<RandEventRes>& r) override { checkRecord(r); }
    void onRefreshMission(const Ptr<QuestRefreshRes>& r) override { checkRecord(r); }
    void onBuyTiliResult(const Ptr<BuyTiliRes>& r) override { checkRecord(r); }
    void onSweepMissionRes(const Ptr<SweepMissionRes>& r) override { checkRecord(r); }
    void onKillSweepCdRes(const Ptr<KillSweepCdRes>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
