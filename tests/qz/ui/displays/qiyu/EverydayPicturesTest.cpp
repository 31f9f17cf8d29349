// The everyday pages of the events hub "04" through the shared picture fixture: a tutoring counting
// and one to thank (the stand-in's two tutors), the noodle meals at 10:00 and at 12:30, the
// exploration 3 days into a run of 7, and the tutoring result of five members.
#include "qz/ui/displays/qiyu/HubPicturesFixture.h"

#include "base/Json.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/huodong/CanBaiRecords.h"
#include "qz/net/data/huodong/ChiJiRecords.h"
#include "qz/net/data/huodong/ZhidianRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace huodong = qz::net::data::huodong;

// It ends in a slash because the tests append a bare picture name to it, so "lamian_1000" lies
// directly in the golden directory.
constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/";
// 2023-11-15 00:00 UTC, 08:00 at UTC+8.
constexpr std::int32_t kDay = 1700006400;

class EverydayPicturesTest : public screen_test::HubPictureTest {
protected:
    // The stand-in's tutors: the first done, the second with half an hour left.
    static qz::ui::ScreenData tutors()
    {
        auto query = base::make<huodong::ZhidianQueryResult>();
        // The order matters to the callers: choose counts the hub's ZhiDianCell pages from 0, so
        // the tutor with no time left is page 0 and the one with 1800 seconds left is page 1.
        for (const auto& [id, exp, time] : {std::tuple{1, 500, 0}, {2, 800, 1800}}) {
            auto tutor = base::make<huodong::Zhidian>();
            tutor->id = id;
            tutor->exp = exp;
            tutor->time = time;
            query->zhidians.array.push_back(tutor);
        }
        qz::ui::ScreenData data;
        data.keys = {{"ZhiDianData", base::Value(query)}};
        return data;
    }
    void meals(std::int32_t utcSeconds, bool noonEaten)
    {
        auto reply = base::make<huodong::ChiJiRes>();
        // The offset counts from 08:00 at UTC+8, so 2 * 3600 gives 10:00 there. The reply carries
        // the hour, which keeps the picture independent of the machine's clock.
        reply->nowTime = kDay + utcSeconds;
        // The flags go by position: the noon meal first, the evening meal second. The evening is
        // left uneaten in both noodle pictures.
        reply->eatUp.array.emplace_back(noonEaten);
        reply->eatUp.array.emplace_back(false);
        // The hub is looked up again here, so a test calls choose first, which checks that the hub
        // is on the board.
        hub()->setData("laMian", base::Value(reply));
        run(20);
    }
};

TEST_F(EverydayPicturesTest, ATutoringCounting)
{
    // The 1 skips the finished tutor's page and lands on the one still counting down.
    expectScreen("04", tutors(), std::string(GOLDEN) + "zhidian_counting", {}, [this] { choose("ZhiDianCell", 1); });
}

TEST_F(EverydayPicturesTest, ATutoringToThank)
{
    expectScreen("04", tutors(), std::string(GOLDEN) + "zhidian_thanks", {}, [this] { choose("ZhiDianCell", 0); });
}

TEST_F(EverydayPicturesTest, TheNoodlesAtTenNothingEaten)
{
    expectScreen("04", {}, std::string(GOLDEN) + "lamian_1000", {}, [this] {
        choose("LaMianCell");
        meals(2 * 3600, false);
    });
}

TEST_F(EverydayPicturesTest, TheNoodlesAtHalfPastTwelveNoonOpen)
{
    expectScreen("04", {}, std::string(GOLDEN) + "lamian_1230", {}, [this] {
        choose("LaMianCell");
        // 4 * 3600 + 1800 is 04:30 UTC, thus 12:30 at UTC+8, inside the noon meal's hours of 12 to
        // 14.
        meals(4 * 3600 + 1800, false);
    });
}

TEST_F(EverydayPicturesTest, TheExplorationThreeDaysIntoARunOfSeven)
{
    auto progress = base::make<huodong::CanBaiQueryResult>();
    // The id selects the run and with it the total of 7, while days counts the explorations
    // already made.
    progress->id = 3;
    progress->days = 3;
    progress->can = true;
    qz::ui::ScreenData data;
    data.keys = {{"CanBaiQueryResult", base::Value(progress)}};
    expectScreen("04", data, std::string(GOLDEN) + "canbai_3_of_7", {}, [this] { choose("CanBaiCell"); });
}

TEST_F(EverydayPicturesTest, TheTutoringResultOfFiveMembers)
{
    qz::ui::ScreenData data;
    // The outer array is the window's argument list, with the result record as its one argument.
    // The members mix both outcomes: three rise a level (9 to 10, 35 to 36, 20 to 21) and two keep
    // theirs (30 and 12).
    data.args = base::Value::array({base::Json::parse(R"({"index": 0, "npc": 1, "succ": true, "expGains": [
        {"role": 1001, "exp": 500, "level_before": 9, "level_after": 10},
        {"role": 1002, "exp": 500, "level_before": 30, "level_after": 30},
        {"role": 1003, "exp": 500, "level_before": 35, "level_after": 36},
        {"role": 10000001, "exp": 500, "level_before": 12, "level_after": 12},
        {"role": 10000002, "exp": 500, "level_before": 20, "level_after": 21}]})")});
    expectScreen("ZhiDianResultWindow", data, std::string(GOLDEN) + "zhidian_result_five");
}

} // namespace
