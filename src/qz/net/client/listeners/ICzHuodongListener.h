#pragma once
// What the recharge events' replies and pushes are handed to (the game client's recharge events
// listener).
#include <memory>

namespace qz::net::data::huodong {
class ConsumeHuodongGainRes;
class ConsumeHuodongQueryRes;
class ConsumeRankList;
class ContinuousLoginQueryResult;
class InvPrizeQueryRes;
class MonthCardHuodongGainRes;
class MonthCardHuodongQueryRes;
} // namespace qz::net::data::huodong

namespace qz::net::data::huodong::cz {
class CzAllPrizeData;
class CzHuodongGainRes;
class CzHuodongQueryRes;
} // namespace qz::net::data::huodong::cz

namespace qz::net::client::listeners {

class ICzHuodongListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;

    virtual ~ICzHuodongListener() = default;

    virtual void onQueryResult(const Ptr<data::huodong::cz::CzHuodongQueryRes>& res) = 0;
    virtual void onGainResult(const Ptr<data::huodong::cz::CzHuodongGainRes>& res) = 0;
    virtual void onQueryConsumeHuodongRes(const Ptr<data::huodong::ConsumeHuodongQueryRes>& res) = 0;
    virtual void onGainGainConsumeAmountPrizeRes(const Ptr<data::huodong::ConsumeHuodongGainRes>& res) = 0;
    virtual void onQueryInvPrize(const Ptr<data::huodong::InvPrizeQueryRes>& res) = 0;
    virtual void onGainInvPrize(const Ptr<data::huodong::ConsumeHuodongGainRes>& res) = 0;
    // The consumption ranking (a push).
    virtual void onQueryConsumeRankListRes(const Ptr<data::huodong::ConsumeRankList>& res) = 0;
    // The consumption ranking's prize handed out (a push).
    virtual void onGainConsumeRankPrizeRes(const Ptr<data::huodong::ConsumeHuodongGainRes>& res) = 0;
    virtual void onGainAllResult(const Ptr<data::huodong::cz::CzAllPrizeData>& res) = 0;
    // The month card's state, asked for or after a purchase.
    virtual void onQueryMonthCardHuodongRes(const Ptr<data::huodong::MonthCardHuodongQueryRes>& res) = 0;
    virtual void onGainGainMonthCardPrizeRes(const Ptr<data::huodong::MonthCardHuodongGainRes>& res) = 0;
    virtual void onQueryRecruitHuodongRes(const Ptr<data::huodong::ConsumeHuodongQueryRes>& res) = 0;
    virtual void onGainGainRecruitAmountPrizeRes(const Ptr<data::huodong::ConsumeHuodongGainRes>& res) = 0;
    // The recruit ranking's preview.
    virtual void onGainRecruitRankPrizeRes(const Ptr<data::huodong::ContinuousLoginQueryResult>& res) = 0;
    virtual void onQueryRecruitRankListRes(const Ptr<data::huodong::ConsumeRankList>& res) = 0;
};

} // namespace qz::net::client::listeners
