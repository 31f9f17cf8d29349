#pragma once
// Module 28, the paid-activity events of the events hub: the recharge rebate, the consumption rebate
// and ranking, the month card, the invitation-code prizes and the recruit event. Every amount, tier
// and prize is the server's; each handler fills its record and hands it over.
//
// A month-card purchase (22) is answered like the month card's query (21). Setting the inviter's
// code (33) and the one and ten recruits (43, 44) have no reply handler: their outcome arrives
// through other modules or a later query. 13 and 14 are pushes.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class ICzHuodongListener;
}

namespace qz::net::client::handlers {

class CzHuodongProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_GAIN = 2;
    static constexpr std::int32_t ACT_GAIN_ALL = 3;
    static constexpr std::int32_t ACT_QUERY_CONSUME_HUODONG = 11;
    static constexpr std::int32_t ACT_GAIN_CONSUME_AMOUNT_PRIZE = 12;
    static constexpr std::int32_t ACT_QUERY_CONSUME_RANK_LIST = 13;
    static constexpr std::int32_t ACT_GAIN_CONSUME_RANK_PRIZE = 14;
    static constexpr std::int32_t ACT_QUERY_MONTH_CARD_HUODONG = 21;
    static constexpr std::int32_t ACT_QUERY_MONTH_CARD_BUY = 22;
    static constexpr std::int32_t ACT_GAIN_MONTH_CARD_PRIZE = 23;
    static constexpr std::int32_t ACT_INV_PRIZE_QUERY = 31;
    static constexpr std::int32_t ACT_INV_PRIZE_GAIN = 32;
    static constexpr std::int32_t ACT_INV_SET_INVID = 33;
    static constexpr std::int32_t ACT_QUERY_RECRUIT = 41;
    static constexpr std::int32_t ACT_GAIN_RECRUIT = 42;
    static constexpr std::int32_t ACT_ONE_RECRUIT = 43;
    static constexpr std::int32_t ACT_TEN_RECRUIT = 44;
    static constexpr std::int32_t ACT_QUERY_RECRUIT_RANK_PREVIEW = 45;
    static constexpr std::int32_t ACT_QUERY_RECRUIT_RANK = 46;

    CzHuodongProcessor();

    std::weak_ptr<listeners::ICzHuodongListener> listener;

    // {isQueryResource}: the running recharge event, with its definition when asked for.
    void requestOpenCZHDWindow(bool isQueryResource);
    // {index, type, huoDongId}: the tier, "total" or "every", and the event, sent as its decimal text.
    void requestOpenCZHDGain(std::int32_t index, const std::optional<std::string>& type, std::int32_t huoDongId);
    // {huoDongId}: every tier of the event at once, the id a number.
    void doActionGainAll(std::int32_t huoDongId);
    // {}.
    void requestOpenConsumeHuodong();
    // {amount}: the tier's threshold.
    void requestGainConsumeAmountPrize(std::int32_t amount);
    // {}.
    void requestOpenMonthCardHuodong();
    // {amount}.
    void requestBuyMonthCardHuodong(std::int32_t amount);
    // {amount}.
    void requestGainMonthCardPrize(std::int32_t amount);
    // {}.
    void requestOpenInvPrize();
    // {index}.
    void requestGainInvPrize(std::int32_t index);
    // {invid}: the code of the player who invited this one. No reply handler.
    void requestSetInvId(const std::optional<std::string>& invid);
    // {}.
    void requestOpenRecruitHuodong();
    // {amount}.
    void requestGainRecruitAmountPrize(std::int32_t amount);
    // {}. No reply handler.
    void requestOneRecruit();
    // {}. No reply handler.
    void requestTenRecruit();
    // {}.
    void requestOpenRecruitRankPreview();
    // {}.
    void requestOpenRecruitRankList();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
