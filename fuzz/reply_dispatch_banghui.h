/*
 * Reads back as JSON whatever the guild module's handlers deliver, and aborts the process on a
 * null record or one that gives no JSON. Each callback handles one delivery on its own and keeps
 * nothing for the next, so replies may arrive in any order. Where a record carries others inside,
 * the outer one is checked first, because its null test must pass before its members are read.
 */
#pragma once
// The guild's listener in the reply-dispatch target: every record it is handed is read back as
// JSON, with the records the constructors make inside (the inspected guild, the contest's parties,
// the player's guild in the challenge ranking, the replay's outcome and reward).
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IBanghuiListener.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

namespace reply_dispatch {

// Holds no data members, so an earlier reply cannot affect the check of a later one even though
// the same instance is reused. Ptr is not declared in this class and is found through the included
// headers, unlike in the arena's checker.
class BanghuiChecker final : public qz::net::client::listeners::IBanghuiListener {
public:
    using BanghuiOpenInfo = qz::net::data::banghui::BanghuiOpenInfo;
    using BanghuiList = qz::net::data::banghui::BanghuiList;
    using BanghuiMemberList = qz::net::data::banghui::BanghuiMemberList;
    using BanghuiDetail = qz::net::data::banghui::BanghuiDetail;
    using BangContribStatus = qz::net::data::banghui::BangContribStatus;
    using BangContribRes = qz::net::data::banghui::BangContribRes;
    using BangCaiquanStatus = qz::net::data::banghui::BangCaiquanStatus;
    using BangCaiquanResult = qz::net::data::banghui::BangCaiquanResult;
    using BangRes = qz::net::data::banghui::BangRes;
    using BangEvents = qz::net::data::banghui::BangEvents;
    using BangApplyRes = qz::net::data::banghui::BangApplyRes;
    using ChangeRankRes = qz::net::data::banghui::ChangeRankRes;
    using BangWarPrize = qz::net::data::banghui::BangWarPrize;
    using BangWarPrizeStatus = qz::net::data::banghui::BangWarPrizeStatus;
    using BangWarJoinStatus = qz::net::data::banghui::BangWarJoinStatus;
    using BangWarLingStatus = qz::net::data::banghui::BangWarLingStatus;
    using BangWarRankList = qz::net::data::banghui::BangWarRankList;
    using BangWarMemberList = qz::net::data::banghui::BangWarMemberList;
    using BangPrizes = qz::net::data::banghui::BangPrizes;
    using FFFightReport = qz::ui::displays::family::familyFight::FFFightReport;

    void onOpenBanghui(const Ptr<BanghuiOpenInfo>& r) override { checkRecord(r); }
    void onBanghuiList(const Ptr<BanghuiList>& r) override { checkRecord(r); }
    void onBanghuiSearchRes(const Ptr<BanghuiList>& r) override { checkRecord(r); }
    void onMemberList(const Ptr<BanghuiMemberList>& r) override { checkRecord(r); }
    // The guild inside is checked by name, so a null one aborts whatever the outer record's own
    // JSON shows in its place.
    void onBanghuiDetail(const Ptr<BanghuiDetail>& r) override
    {
        checkRecord(r);
        checkRecord(r->banghui);
    }
    void onApplyList(const Ptr<BanghuiMemberList>& r) override { checkRecord(r); }
    void onContribStatus(const Ptr<BangContribStatus>& r) override { checkRecord(r); }
    void onContribRes(const Ptr<BangContribRes>& r) override { checkRecord(r); }
    // One status means three checks: the record, then both parties. checkRecord is used rather
    // than checkRecordOrNull, so a contest that lacks either party aborts even when the other is
    // present.
    void onCaiquanStatus(const Ptr<BangCaiquanStatus>& r) override
    {
        checkRecord(r);
        checkRecord(r->defender);
        checkRecord(r->attacker);
    }
    void onCaiquanResult(const Ptr<BangCaiquanResult>& r) override { checkRecord(r); }
    // BangRes is also what the guild id and notice callbacks receive, so the record type alone
    // does not tell which operation was answered.
    void onStartCaiquanRes(const Ptr<BangRes>& r) override { checkRecord(r); }
    void onBanghuiIdRes(const Ptr<BangRes>& r) override { checkRecord(r); }
    void onBanghuiEvents(const Ptr<BangEvents>& r) override { checkRecord(r); }
    void onChangeNoticeRes(const Ptr<BangRes>& r) override { checkRecord(r); }
    void onBanghuiApplyRes(const Ptr<BangApplyRes>& r) override { checkRecord(r); }
    void onChangeRankRes(const Ptr<ChangeRankRes>& r) override { checkRecord(r); }
    void onBanghuiWarPrize(const Ptr<BangWarPrize>& r) override { checkRecord(r); }
    // This type lives among the display classes, yet checkRecord compiles for it only while it can
    // be passed as a ProtoObj. The outcome and the reward are both required, even for a replay
    // filled in part.
    void onBanghuiWarReplay(const Ptr<FFFightReport>& r) override
    {
        checkRecord(r);
        checkRecord(r->result);
        checkRecord(r->reward);
    }
    void onBanghuiWarPrizeStatus(const Ptr<BangWarPrizeStatus>& r) override { checkRecord(r); }
    void onBanghuiWarJoinStatus(const Ptr<BangWarJoinStatus>& r) override { checkRecord(r); }
    void onBanghuiWarLingStatus(const Ptr<BangWarLingStatus>& r) override { checkRecord(r); }
    // The player's own guild is required here whatever the ranking itself holds, so the handler
    // must deliver that record even with an empty list.
    void onBanghuiWarRankList(const Ptr<BangWarRankList>& r) override
    {
        checkRecord(r);
        checkRecord(r->mybang);
    }
    void onBanghuiWarJoinerList(const Ptr<BangWarMemberList>& r) override { checkRecord(r); }
    void onBanghuiPrizeList(const Ptr<BangPrizes>& r) override { checkRecord(r); }
    // Takes the same record type as the guild events callback, so a change to BangEvents affects
    // both.
    void onBanghuiPrizeDistributeList(const Ptr<BangEvents>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
