/*
 * Replies leave by one of three roads: a call on a data manager, a delivery under a key, or the
 * trace line alone. Whichever it is, the record is passed on unchanged and nothing is kept here.
 * Several events share one record type, so the handler a reply arrives at, and the key or
 * operation chosen there, is what tells the events apart.
 */
#pragma once
// The recharge-event module's listener: recharge and spending events, the month card, invitation
// prizes and the recruit event with its ranking. The recharge event goes to its data manager, the
// recruit ranking to the events manager, the rest is delivered under its key or only traced.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ICzHuodongListener.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"

namespace qz::game::mod {

class ModCzHuodong final : public ModBase, public net::client::listeners::ICzHuodongListener {
public:
    void onQueryResult(const Ptr<net::data::huodong::cz::CzHuodongQueryRes>& res) override
    {
        // The manager is looked up before traced() runs, so a throw from data() leaves no trace
        // line. In the handlers that deliver, the line is written first, as traced() is an
        // argument of deliver().
        data().czylData->receiveCZYLResult(traced("ModCzHuodong.onQueryResult ", res));
    }
    void onGainResult(const Ptr<net::data::huodong::cz::CzHuodongGainRes>& res) override
    {
        data().czylData->receiveCZYLGainResult(traced("ModCzHuodong.onGainResult ", res));
    }
    void onQueryConsumeHuodongRes(const Ptr<net::data::huodong::ConsumeHuodongQueryRes>& res) override
    {
        deliver(Key::CONSUME_REBATE_QUERY, traced("ModCzHuodong.onQueryConsumeHuodongRes ", res));
    }
    void onGainGainConsumeAmountPrizeRes(const Ptr<net::data::huodong::ConsumeHuodongGainRes>& res) override
    {
        // The doubled "GainGain" is part of the interface's method name; with override, correcting
        // it here alone would not compile.
        deliver(Key::CONSUME_REBATE_GAIN, traced("ModCzHuodong.onGainGainConsumeAmountPrizeRes ", res));
    }
    void onQueryInvPrize(const Ptr<net::data::huodong::InvPrizeQueryRes>& res) override
    {
        deliver(Key::INVITATION_CODE_QUERY, traced("ModCzHuodong.onQueryInvPrize ", res));
    }
    void onGainInvPrize(const Ptr<net::data::huodong::ConsumeHuodongGainRes>& res) override
    {
        // The invitation prize arrives in the same record type as a spending prize. Only
        // INVITATION_CODE_GAIN, against CONSUME_REBATE_GAIN, tells the receiver which one it is,
        // so swapped keys would compile unnoticed.
        deliver(Key::INVITATION_CODE_GAIN, traced("ModCzHuodong.onGainInvPrize ", res));
    }
    void onQueryConsumeRankListRes(const Ptr<net::data::huodong::ConsumeRankList>& res) override
    {
        // The spending ranking stops at the trace, although the recruit ranking below, of the same
        // record type, goes on to the events manager.
        trace("ModCzHuodong.onQueryConsumeRankListRes ", res);
    }
    void onGainConsumeRankPrizeRes(const Ptr<net::data::huodong::ConsumeHuodongGainRes>& res) override
    {
        trace("ModCzHuodong.onGainConsumeRankPrizeRes ", res);
    }
    void onGainAllResult(const Ptr<net::data::huodong::cz::CzAllPrizeData>& res) override
    {
        trace("ModCzHuodong.onGainAllResult ", res);
    }
    void onQueryMonthCardHuodongRes(const Ptr<net::data::huodong::MonthCardHuodongQueryRes>& res) override
    {
        deliver(Key::MONTH_CARD_QUERY, traced("ModCzHuodong.onQueryMonthCardHuodongRes ", res));
    }
    // Traced as "ModCzHuodong.onGainMonthCardPrizeRes ".
    void onGainGainMonthCardPrizeRes(const Ptr<net::data::huodong::MonthCardHuodongGainRes>& res) override
    {
        deliver(Key::MONTH_CARD_GAIN, traced("ModCzHuodong.onGainMonthCardPrizeRes ", res));
    }
    void onQueryRecruitHuodongRes(const Ptr<net::data::huodong::ConsumeHuodongQueryRes>& res) override
    {
        // Recruiting reuses the spending event's query record; RECRUIT_QUERY separates it from
        // CONSUME_REBATE_QUERY.
        deliver(Key::RECRUIT_QUERY, traced("ModCzHuodong.onQueryRecruitHuodongRes ", res));
    }
    void onGainGainRecruitAmountPrizeRes(const Ptr<net::data::huodong::ConsumeHuodongGainRes>& res) override
    {
        deliver(Key::RECRUIT_GAIN, traced("ModCzHuodong.onGainGainRecruitAmountPrizeRes ", res));
    }
    void onGainRecruitRankPrizeRes(const Ptr<net::data::huodong::ContinuousLoginQueryResult>& res) override
    {
        // The prize comes as a login streak record, which is why ContinuousLoginQueryResult.h is
        // included: traced() needs the full type to convert the pointer to its ProtoObj base.
        data().qiyuData->onRecruitRankPrizeRes(traced("ModCzHuodong.onGainRecruitRankPrizeRes ", res));
    }
    void onQueryRecruitRankListRes(const Ptr<net::data::huodong::ConsumeRankList>& res) override
    {
        data().qiyuData->onRecruitRankListRes(traced("ModCzHuodong.onQueryRecruitRankListRes ", res));
    }
};

} // namespace qz::game::mod
