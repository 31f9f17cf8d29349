// The timed reward cells opened alone with the stand-in's records: the month card's buy and claim
// pages, the spending rebate running and past its end, the invitation prizes with their tips;
// through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/ui/data/QiYuDataManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/";

class TimedRewardPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void cell(const char* screen, const char* key, const char* json, const char* name)
    {
        // Opened alone, the cell takes its own frame: no hub's page height from an earlier test.
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        qz::ui::ScreenData data;
        data.keys = {{key, base::Json::parse(json)}};
        expectScreen(screen, data, std::string(GOLDEN) + name);
    }
};

constexpr const char* kRebate =
    R"({"nodes": [{"amount": 100, "fetched": 1, "prizes": [{"itemid": 20001, "quantity": 2}]},
                  {"amount": 500, "fetched": 0, "prizes": [{"itemid": 30002, "quantity": 1}]},
                  {"amount": 1000, "fetched": 0, "prizes": [{"itemid": 20003, "quantity": 3}]}],
        "consume": 520, "latestRole": 0, "remain": )";

TEST_F(TimedRewardPicturesTest, TheMonthCardsBuyPage)
{
    cell("MonthCardCell", "monthCardQuery", R"({"remain": 2592000, "consume": 320, "amount": 0, "value": false})",
         "month_card_buy");
}

TEST_F(TimedRewardPicturesTest, TheMonthCardsClaimPage)
{
    cell("MonthCardCell", "monthCardQuery", R"({"remain": 86400, "consume": 600, "amount": 50, "value": false})",
         "month_card_claim");
}

TEST_F(TimedRewardPicturesTest, TheSpendingRebateRunning)
{
    cell("ConsumeRebateCell", "consumeRebateQuery", (std::string(kRebate) + "90061}").c_str(), "rebate_running");
}

TEST_F(TimedRewardPicturesTest, TheSpendingRebatePastItsEnd)
{
    cell("ConsumeRebateCell", "consumeRebateQuery", (std::string(kRebate) + "-3600}").c_str(), "rebate_claim_period");
}

TEST_F(TimedRewardPicturesTest, TheInvitationPrizesWithTheirTips)
{
    cell("InvPrizeCell", "InvitationCodeQuery",
         R"({"invid": "QZ7K2M", "nodes": [
              {"tasknum": 5, "tasklevel": 30, "complete": 2, "fetched": 0, "prizes": [{"itemid": 20001, "quantity": 5}]},
              {"tasknum": 1, "tasklevel": 20, "complete": 1, "fetched": 1, "prizes": [{"itemid": 30002, "quantity": 1}]},
              {"tasknum": 3, "tasklevel": 20, "complete": 3, "fetched": 0, "prizes": [{"itemid": 30002, "quantity": 1}]},
              {"tasknum": 10, "tasklevel": 40, "complete": 6, "fetched": 0, "prizes": [{"itemid": 30002, "quantity": 1}]}]})",
         "invitation_tips");
}

} // namespace
