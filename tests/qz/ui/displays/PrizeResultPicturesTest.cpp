// The prize result pop-ups' golden pictures through the shared fixture, made by name with the
// arguments their managers give: the arena exchange of three training scrolls, the war ranking
// prize of the fifth place, no yuanbao, the robbery that took a fragment and the one that did not,
// and the card deal of a won robbery face down and dealt.
#include "support/ScreenPictures.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Stage.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"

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

TEST_F(PrizeResultPicturesTest, TheFragmentRobberyFailure)
{
    qz::ui::ScreenData robbery;
    robbery.args = base::Value::array({base::Value::object({{"win", 1}, {"canjuan_id", 0}})});
    expectScreen("CanJuanFailPopWindow", robbery, std::string(GOLDEN) + "fragment_failure");
}

TEST_F(PrizeResultPicturesTest, TheFightResultCardsFaceDownAndDealt)
{
    // A robbery that took fragment 3 of skill 21061002, with one unchosen prize in the report.
    qz::ui::ScreenData robbery;
    robbery.args = base::Value::array(
        {base::Value::object({{"win", 1}, {"canjuan_id", 12361002}, {"need_merge", 1}}),
         base::Value::object(
             {{"type", 1},
              {"rounds",
               base::Value::array({base::Value::object({{"team1", base::Value::object({{"name", "鸣人"}})}})})},
              {"extra", base::Value::object({{"items", base::Value::array({base::Value::object(
                                                           {{"itemid", 25070001}, {"quantity", 3}})})}})}}),
         true, true, true});
    // Opened as the robbery's reply opens it, against the opponent chosen on the fragment page.
    const auto opened = [this, &robbery] {
        handle().data()->curSelectPlayerNameCanquan = "佐助";
        open("CanJuanSuccessPopWindow2", robbery);
    };
    expectScreen("", {}, std::string(GOLDEN) + "cards", {}, opened);
    // The middle card tapped, the turns played out.
    expectScreen("", {}, std::string(GOLDEN) + "cards_dealt", {}, [this, &opened] {
        opened();
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            const auto cards = std::dynamic_pointer_cast<qz::ui::displays::pop::CanJuanSuccessPopWindow2>(popUp);
            if (!cards) continue;
            const auto b = cards->cells()[1]->getBounds(stage.get());
            auto touches = base::make<engine::core::TouchProcessor>(stage);
            for (const char* phase : {"began", "ended"}) {
                touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 3);
                touches->advanceTime(1.0 / 60);
                run(1);
            }
            touches->dispose();
        }
        run(60);
    });
}

} // namespace
