// The prize result pop-ups' golden pictures through the shared fixture, made by name with the
// arguments their managers give: the arena exchange of three training scrolls, the war ranking
// prize of the fifth place, no yuanbao, and the robbery that took a fragment.
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/golden/prize_result_";

using PrizeResultPicturesTest = screen_test::ScreenPictureTest;

TEST_F(PrizeResultPicturesTest, TheArenaExchangeAndTheWarRankingPrize)
{
    qz::ui::ScreenData exchange;
    exchange.args = base::Value::array({base::Value::object({{"prizeId", 2}, {"itemId", 25070001}, {"itemCount", 3}})});
    expectScreen("PkPrizeGetResultPop", exchange, std::string(GOLDEN) + "arena");
    qz::ui::ScreenData rank;
    rank.args = base::Value::array({base::Value::object({{"yinbi", 30000}, {"yuanbao", 0}, {"rank", 5}})});
    expectScreen("XueZhanRankPrizeWindow", rank, std::string(GOLDEN) + "war");
}

TEST_F(PrizeResultPicturesTest, TheFragmentRobberySuccess)
{
    // The stand-in's robbery reply: fragment 61002 of skill 21061002.
    qz::ui::ScreenData robbery;
    robbery.args = base::Value::array({base::Value::object({{"win", 1}, {"canjuan_id", 61002}, {"need_merge", 1}})});
    expectScreen("CanJuanSuccessPopWindow", robbery, std::string(GOLDEN) + "fragment_success");
}

} // namespace
