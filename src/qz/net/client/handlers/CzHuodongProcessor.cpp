/*
 * Carries the requests of several paid events over one module and routes their replies to one
 * listener. The action numbers fall into blocks, such as 11 to 14 for consumption and 41 to 46 for
 * recruiting. Several events share record types, so the listener method, not the record, tells
 * which event a reply belongs to. Nothing is kept between calls: event ids, tiers and amounts come
 * from the caller each time.
 */
#include "qz/net/client/handlers/CzHuodongProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ICzHuodongListener.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"

#include <string>

namespace qz::net::client::handlers {

using listeners::ICzHuodongListener;
using namespace data::huodong;
using namespace data::huodong::cz;

CzHuodongProcessor::CzHuodongProcessor() : AbstractProcessor(ModuleCodes::MOD_CZHUODONG) {}

void CzHuodongProcessor::onInit()
{
    using P = CzHuodongProcessor;
    using L = ICzHuodongListener;
    registerRecord<CzHuodongQueryRes>(ACT_QUERY, &P::listener, &L::onQueryResult);
    registerRecord<CzHuodongGainRes>(ACT_GAIN, &P::listener, &L::onGainResult);
    registerRecord<CzAllPrizeData>(ACT_GAIN_ALL, &P::listener, &L::onGainAllResult);
    // The recruit event's query below fills the same record, so a change to ConsumeHuodongQueryRes
    // affects both events.
    registerRecord<ConsumeHuodongQueryRes>(ACT_QUERY_CONSUME_HUODONG, &P::listener, &L::onQueryConsumeHuodongRes);
    // ConsumeHuodongGainRes serves four actions: this one, the consumption rank prize, the
    // invitation prize and the recruit prize. A field added for one of them is seen by all four.
    registerRecord<ConsumeHuodongGainRes>(ACT_GAIN_CONSUME_AMOUNT_PRIZE, &P::listener,
                                          &L::onGainGainConsumeAmountPrizeRes);
    registerRecord<ConsumeRankList>(ACT_QUERY_CONSUME_RANK_LIST, &P::listener, &L::onQueryConsumeRankListRes);
    registerRecord<ConsumeHuodongGainRes>(ACT_GAIN_CONSUME_RANK_PRIZE, &P::listener, &L::onGainConsumeRankPrizeRes);
    registerRecord<MonthCardHuodongQueryRes>(ACT_QUERY_MONTH_CARD_HUODONG, &P::listener,
                                             &L::onQueryMonthCardHuodongRes);
    // Bound to the same method as the query above, so a screen refreshes after a purchase with no
    // code of its own, but cannot tell the two apart by the method called.
    registerRecord<MonthCardHuodongQueryRes>(ACT_QUERY_MONTH_CARD_BUY, &P::listener, &L::onQueryMonthCardHuodongRes);
    registerRecord<MonthCardHuodongGainRes>(ACT_GAIN_MONTH_CARD_PRIZE, &P::listener, &L::onGainGainMonthCardPrizeRes);
    registerRecord<InvPrizeQueryRes>(ACT_INV_PRIZE_QUERY, &P::listener, &L::onQueryInvPrize);
    registerRecord<ConsumeHuodongGainRes>(ACT_INV_PRIZE_GAIN, &P::listener, &L::onGainInvPrize);
    registerRecord<ConsumeHuodongQueryRes>(ACT_QUERY_RECRUIT, &P::listener, &L::onQueryRecruitHuodongRes);
    registerRecord<ConsumeHuodongGainRes>(ACT_GAIN_RECRUIT, &P::listener, &L::onGainGainRecruitAmountPrizeRes);
    // The preview fills the continuous-login record rather than a ConsumeRankList; the ranking
    // itself comes under the next action.
    registerRecord<ContinuousLoginQueryResult>(ACT_QUERY_RECRUIT_RANK_PREVIEW, &P::listener,
                                               &L::onGainRecruitRankPrizeRes);
    registerRecord<ConsumeRankList>(ACT_QUERY_RECRUIT_RANK, &P::listener, &L::onQueryRecruitRankListRes);
}

void CzHuodongProcessor::requestOpenCZHDWindow(bool isQueryResource)
{
    sendWithKeys(ACT_QUERY, {{"isQueryResource", isQueryResource}});
}

void CzHuodongProcessor::requestOpenCZHDGain(std::int32_t index, const std::optional<std::string>& type,
                                             std::int32_t huoDongId)
{
    // The id must go out as text here, unlike in doActionGainAll. For index 0, type "total" and
    // event 12, the message holds index 0, type "total" and huoDongId "12".
    sendWithKeys(ACT_GAIN, {{"index", index}, {"type", text(type)}, {"huoDongId", std::to_string(huoDongId)}});
}

void CzHuodongProcessor::doActionGainAll(std::int32_t huoDongId)
{
    // The id stays a number: event 12 is sent as 12, not as "12". Sharing one helper with
    // requestOpenCZHDGain would change the type of one of the two messages.
    sendWithKeys(ACT_GAIN_ALL, {{"huoDongId", huoDongId}});
}

void CzHuodongProcessor::requestOpenConsumeHuodong()
{
    sendWithKeys(ACT_QUERY_CONSUME_HUODONG, {});
}

void CzHuodongProcessor::requestGainConsumeAmountPrize(std::int32_t amount)
{
    // The tier is named by its threshold and not by its position, whereas requestGainInvPrize
    // names its prize by index.
    sendWithKeys(ACT_GAIN_CONSUME_AMOUNT_PRIZE, {{"amount", amount}});
}

void CzHuodongProcessor::requestOpenMonthCardHuodong()
{
    sendWithKeys(ACT_QUERY_MONTH_CARD_HUODONG, {});
}

void CzHuodongProcessor::requestBuyMonthCardHuodong(std::int32_t amount)
{
    // Sends the purchase under an action whose reply arrives at onQueryMonthCardHuodongRes, so a
    // caller should expect the month card's state there rather than a separate purchase result.
    sendWithKeys(ACT_QUERY_MONTH_CARD_BUY, {{"amount", amount}});
}

void CzHuodongProcessor::requestGainMonthCardPrize(std::int32_t amount)
{
    sendWithKeys(ACT_GAIN_MONTH_CARD_PRIZE, {{"amount", amount}});
}

void CzHuodongProcessor::requestOpenInvPrize()
{
    sendWithKeys(ACT_INV_PRIZE_QUERY, {});
}

void CzHuodongProcessor::requestGainInvPrize(std::int32_t index)
{
    sendWithKeys(ACT_INV_PRIZE_GAIN, {{"index", index}});
}

void CzHuodongProcessor::requestSetInvId(const std::optional<std::string>& invid)
{
    // A caller that must show the effect has to ask again, for example with requestOpenInvPrize,
    // since no listener method is called for this action.
    sendWithKeys(ACT_INV_SET_INVID, {{"invid", text(invid)}});
}

void CzHuodongProcessor::requestOpenRecruitHuodong()
{
    sendWithKeys(ACT_QUERY_RECRUIT, {});
}

void CzHuodongProcessor::requestGainRecruitAmountPrize(std::int32_t amount)
{
    sendWithKeys(ACT_GAIN_RECRUIT, {{"amount", amount}});
}

void CzHuodongProcessor::requestOneRecruit()
{
    // One and ten recruits differ only by action number; neither message carries a count.
    sendWithKeys(ACT_ONE_RECRUIT, {});
}

void CzHuodongProcessor::requestTenRecruit()
{
    sendWithKeys(ACT_TEN_RECRUIT, {});
}

void CzHuodongProcessor::requestOpenRecruitRankPreview()
{
    sendWithKeys(ACT_QUERY_RECRUIT_RANK_PREVIEW, {});
}

void CzHuodongProcessor::requestOpenRecruitRankList()
{
    sendWithKeys(ACT_QUERY_RECRUIT_RANK, {});
}

} // namespace qz::net::client::handlers
