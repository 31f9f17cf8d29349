/*
 * Reads the records of the recharge, consumption, month card and recruit callbacks back as JSON,
 * aborting the process when one is null or gives no JSON. Query and gain callbacks do not depend
 * on each other, so a gain result may arrive with no query before it. Several callbacks share a
 * record type, so one changed record can affect more than one of them.
 */
#pragma once
// The recharge events' listener in the reply-dispatch target: every record it is handed is read
// back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ICzHuodongListener.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"

#include <memory>

namespace reply_dispatch {

// Only the outer record is passed to checkRecord; records nested in it are covered as far as its
// toValue includes them.
class CzHuodongChecker final : public qz::net::client::listeners::ICzHuodongListener {
public:
    using ConsumeHuodongGainRes = qz::net::data::huodong::ConsumeHuodongGainRes;
    using ConsumeHuodongQueryRes = qz::net::data::huodong::ConsumeHuodongQueryRes;
    using ConsumeRankList = qz::net::data::huodong::ConsumeRankList;
    using ContinuousLoginQueryResult = qz::net::data::huodong::ContinuousLoginQueryResult;
    using InvPrizeQueryRes = qz::net::data::huodong::InvPrizeQueryRes;
    using MonthCardHuodongGainRes = qz::net::data::huodong::MonthCardHuodongGainRes;
    using MonthCardHuodongQueryRes = qz::net::data::huodong::MonthCardHuodongQueryRes;
    using CzAllPrizeData = qz::net::data::huodong::cz::CzAllPrizeData;
    using CzHuodongGainRes = qz::net::data::huodong::cz::CzHuodongGainRes;
    using CzHuodongQueryRes = qz::net::data::huodong::cz::CzHuodongQueryRes;

    void onQueryResult(const Ptr<CzHuodongQueryRes>& r) override { checkRecord(r); }
    void onGainResult(const Ptr<CzHuodongGainRes>& r) override { checkRecord(r); }
    void onQueryConsumeHuodongRes(const Ptr<ConsumeHuodongQueryRes>& r) override { checkRecord(r); }
    // ConsumeHuodongGainRes also serves the invitation, consumption rank and recruit amount prizes
    // below.
    void onGainGainConsumeAmountPrizeRes(const Ptr<ConsumeHuodongGainRes>& r) override { checkRecord(r); }
    void onQueryInvPrize(const Ptr<InvPrizeQueryRes>& r) override { checkRecord(r); }
    void onGainInvPrize(const Ptr<ConsumeHuodongGainRes>& r) override { checkRecord(r); }
    void onQueryConsumeRankListRes(const Ptr<ConsumeRankList>& r) override { checkRecord(r); }
    void onGainConsumeRankPrizeRes(const Ptr<ConsumeHuodongGainRes>& r) override { checkRecord(r); }
    void onGainAllResult(const Ptr<CzAllPrizeData>& r) override { checkRecord(r); }
    void onQueryMonthCardHuodongRes(const Ptr<MonthCardHuodongQueryRes>& r) override { checkRecord(r); }
    void onGainGainMonthCardPrizeRes(const Ptr<MonthCardHuodongGainRes>& r) override { checkRecord(r); }
    void onQueryRecruitHuodongRes(const Ptr<ConsumeHuodongQueryRes>& r) override { checkRecord(r); }
    void onGainGainRecruitAmountPrizeRes(const Ptr<ConsumeHuodongGainRes>& r) override { checkRecord(r); }
    // Unlike the other rank prize callback, this one receives the query result type of the
    // continuous login, so the two are not interchangeable.
    void onGainRecruitRankPrizeRes(const Ptr<ContinuousLoginQueryResult>& r) override { checkRecord(r); }
    void onQueryRecruitRankListRes(const Ptr<ConsumeRankList>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
