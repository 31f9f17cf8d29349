// The fragment robbery's and the prizes' pop-ups on the interface root over the real data managers
// and the stand-in's answers: the robbery failure retried without will (13/8, whose answer opens
// the will window over it) and with will (6/6 of the remembered target, whose answer queues the
// success), the arena exchange asked again (13/5, whose answer queues a new result), the war
// ranking prize of the stand-in's notice collected (24/9), and a card deal's replay handing its
// report to the fight page "07"; and the card-flip-off world's robbery, lost and then won.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "qz/ui/displays/pop/CanJuanFailPopWindow.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "qz/ui/displays/pop/PkPrizeGetResultPop.h"
#include "qz/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"
#include "tools/standin/Server.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::displays::pk::HuiFuYiZhiWindow;
using namespace qz::ui::displays::pop;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FragmentPrizeRoadTest : public PkFixture {
protected:
    void TearDown() override
    {
        closeAll();
        qz::common::SwitchConfig::values().openFanPai = false;
        PkFixture::TearDown();
    }

    static qz::ui::data::CanJuanDataManager& canJuan()
    {
        return *qz::ui::data::manager<qz::ui::data::CanJuanDataManager>();
    }
    // The next queued pop-up shown, as the battle screens release the queue.
    void released()
    {
        // Results are only queued when they arrive, so a test that looks for one without this call
        // finds nothing open.
        QZPopUpManager::popDelay();
        run();
    }
};

TEST_F(FragmentPrizeRoadTest, TheRobberyFailureIsRetriedOverTheStandIn)
{
    // With the card flip on, a robbery's result wouldn't come as its own failure or success
    // pop-up, which is what this test looks for.
    qz::common::SwitchConfig::values().openFanPai = false;
    // Written by hand because no robbery was requested here. The retry reads it, and its three ids
    // come back as sid, pid and cid in the 6/6 request.
    canJuan().canjuanRobberyTempObject =
        base::Value::object({{"serverId", 101}, {"playerId", 202}, {"canjuanId", 61002}});
    // A new record with its win field left alone counts as a loss.
    auto lost = base::make<qz::net::data::canjuan::CanjuanRobRes>();
    canJuan().onCanjuanRobberyRes(lost, 0);
    released();
    ASSERT_EQ(open<CanJuanFailPopWindow>().size(), 1u);
    const auto failure = open<CanJuanFailPopWindow>()[0];
    EXPECT_EQ(failure->desc()->text(), "败给对手，未能获取残卷");

    // Without will: the will's price, whose answer opens the will window over the failure.
    data().player->yuanqi = 0;
    std::size_t from = traces.size();
    tap(*failure->reFightButton());
    EXPECT_THAT(bodies(from), ElementsAre("13/8 {}"));
    answer(13, 8);
    run();
    ASSERT_EQ(open<HuiFuYiZhiWindow>().size(), 1u);
    // Comparing the whole list shows that it is the same window object and that no second failure
    // has been opened.
    EXPECT_EQ(open<CanJuanFailPopWindow>(), std::vector{failure}) << "still open beneath";
    // The will window and the indicator are both cleared away, so that the next tap meets the
    // failure's button beneath them.
    kit::core::PopUpManager::removePopUp(open<HuiFuYiZhiWindow>()[0], true);
    qz::ui::common::Loading::hideLoading();
    run();

    // With will: closed, then the remembered target robbed again; the answer, a fragment taken,
    // queues the success.
    data().player->yuanqi = 3;
    from = traces.size();
    tap(*failure->reFightButton());
    // Checked before any frame runs: the tap itself closes the failure, without waiting for the
    // robbery's answer.
    EXPECT_THAT(open<CanJuanFailPopWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), ElementsAre(R"(6/6 {"sid":101,"pid":202,"cid":61002})"));
    answer(6, 6);
    run();
    released();
    ASSERT_EQ(open<CanJuanSuccessPopWindow>().size(), 1u);
    const auto success = open<CanJuanSuccessPopWindow>()[0];
    EXPECT_EQ(success->canjuanName()->text(), "风遁·烈风掌残卷之0");
    EXPECT_EQ(success->canjuanCount()->text(), "获得数量:1");
    tap(*success->exitButton());
    EXPECT_THAT(open<CanJuanSuccessPopWindow>(), IsEmpty());
    // The target is forgotten once the robbery has been won, so a later retry can't repeat it by
    // accident.
    EXPECT_TRUE(canJuan().canjuanRobberyTempObject.isNull());
}

TEST_F(FragmentPrizeRoadTest, TheArenaExchangeIsAskedAgainOverTheStandIn)
{
    auto prize = base::make<qz::net::data::arena::ArenaPrize>();
    // This id is what the button for another exchange sends back, as the 13/5 body shows; the item
    // and its count only fill the text.
    prize->prizeId = 7;
    prize->itemId = 25070001;
    prize->itemCount = 1;
    pk().onArenaGainPrizeResult(prize);
    released();
    ASSERT_EQ(open<PkPrizeGetResultPop>().size(), 1u);
    const auto first = open<PkPrizeGetResultPop>()[0];
    EXPECT_EQ(first->titleDesc()->text(), "恭喜队长！此次兑换获得1个修炼卷轴！");

    const std::size_t from = traces.size();
    tap(*first->goonButton());
    run();
    EXPECT_THAT(open<PkPrizeGetResultPop>(), IsEmpty());
    EXPECT_THAT(bodies(from), ElementsAre(R"(13/5 {"prizeId":7})"));
    // The answer brings 3 scrolls where the first prize had 1, so the new text can only come from
    // the answer and not from the earlier prize.
    answer(13, 5);
    run();
    released();
    ASSERT_EQ(open<PkPrizeGetResultPop>().size(), 1u);
    const auto next = open<PkPrizeGetResultPop>()[0];
    EXPECT_NE(next, first) << "the answer is a new pop-up";
    EXPECT_EQ(next->titleDesc()->text(), "恭喜队长！此次兑换获得3个修炼卷轴！");
    EXPECT_EQ(next->nameTxt()->text(), "修炼卷轴");
}

TEST_F(FragmentPrizeRoadTest, TheWarRankingPrizeOfTheStandInsNoticeIsCollected)
{
    auto& xueZhan = *qz::ui::data::manager<qz::ui::data::XueZhanDataManager>();
    // The notice alone opens nothing: the manager keeps the prize until it is asked to show it,
    // and gives it up once the window is open.
    answer(24, 9);
    run();
    ASSERT_TRUE(xueZhan.prizeData()) << "kept until the war's cell shows it";
    xueZhan.showPaiHangRizeWindow();
    run();
    ASSERT_EQ(open<XueZhanRankPrizeWindow>().size(), 1u);
    const auto window = open<XueZhanRankPrizeWindow>()[0];
    // Gathered in the window's own order, so the comparison also fixes that each prize's name
    // stands before its amount.
    std::vector<std::string> shown;
    for (const auto& text : window->texts()) shown.push_back(text->text());
    EXPECT_THAT(shown,
                ElementsAre("恭喜队长，您在上一次的忍界大战中排行第7名，获得如下奖励", "元宝", "100", "银币", "30000"));
    EXPECT_FALSE(xueZhan.prizeData()) << "shown once";

    const std::size_t from = traces.size();
    tap(*window->lingQuButton());
    run();
    EXPECT_THAT(open<XueZhanRankPrizeWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), ElementsAre("24/9 {}"));
}

TEST_F(FragmentPrizeRoadTest, AReplayOfTheCardDealHandsItsReportToTheFightPage)
{
    // The replay has to switch pages, so the guide is finished and a page opened first.
    finishGuide();
    go("01");
    run();
    auto report = base::make<qz::net::data::fight::FightReport>();
    report->type = qz::net::data::fight::FightReport::TYPE_SKILL_ROBBERY;
    auto robbed = base::make<qz::net::data::canjuan::CanjuanRobRes>();
    robbed->win = 1;
    // The arguments are given by position: the robbery's result, the report to replay, then three
    // flags. A wrong name or type gives null, hence the assertion.
    const auto window = std::dynamic_pointer_cast<CanJuanSuccessPopWindow2>(qz::ui::data::Screens::make(
        "CanJuanSuccessPopWindow2", base::Value::array({robbed, report, true, true, false})));
    ASSERT_TRUE(window);
    QZPopUpManager::addPopUp(window, true);
    run();
    ASSERT_EQ(window->cells().size(), 3u);
    // One card is tapped before the replay button is examined, since the window offers three and
    // the deal has to be done first.
    tap(*window->cells()[0]);
    ASSERT_TRUE(window->replayButton()->isEnabled()) << "dealt";

    tap(*window->replayButton());
    run();
    EXPECT_THAT(open<CanJuanSuccessPopWindow2>(), IsEmpty());
    EXPECT_TRUE(data().fightData->replay());
    EXPECT_EQ(data().warData->jumpRound(), 0);
    std::shared_ptr<qz::ui::displays::fight::FightPage> fight;
    // Pages of other types cast to null and are passed over; the loop ends at the first fight page
    // or when the pages run out.
    const auto& pages = *root().pageBoard();
    for (int i = 0; i < pages.numChildren() && !fight; ++i)
        fight = std::dynamic_pointer_cast<qz::ui::displays::fight::FightPage>(pages.pageAt(i));
    ASSERT_TRUE(fight) << "the fight page \"07\"";
    EXPECT_EQ(fight->pageType, "07");
    // Compares pointers: the page must hold the very report given to the window, not an equal one.
    EXPECT_EQ(fight->fightReport(), report);
}

// The card-flip-off world: its login turns every switch on but the card flip, so that a robbery's
// result comes as its own pop-up; its robbery answers a loss and then, for the retry, a win.
TEST_F(FragmentPrizeRoadTest, TheCardFlipOffWorldShowsTheRobberysFailureThenItsSuccess)
{
    namespace fs = std::filesystem;
    const tools::standin::Fixtures fixtures(
        {tools::standin::Options::worldFixtures("card-flip-off"), fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
    // One object serves the whole test because it remembers what it has answered: the first 6/6 is
    // a loss and the second a win. A new one for each call would start over.
    tools::standin::GameModules world(fixtures);
    const auto answered = [&](int module, int action) {
        const auto reply = world.answerHttp(module, action, "127.0.0.1", 1, base::Value::object());
        EXPECT_EQ(reply.error, "");
        return base::Json::parse(reply.body);
    };
    const auto deliver = [&](int module, int action) {
        // A reply is an array of messages, and each goes through the client's normal dispatch, so
        // the managers take it in as they would from the server.
        answered(module, action).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
        run();
    };
    qz::common::SwitchConfig::values().openFanPai = false;
    // The cast marks the 0 as an index; a plain 0 is also a null pointer constant and could be
    // taken for a text key.
    qz::common::SwitchConfig::checkSwitch(answered(2, 2)[std::size_t(0)]["data"]["setting"]);
    EXPECT_FALSE(qz::common::SwitchConfig::values().openFanPai);
    EXPECT_TRUE(qz::common::SwitchConfig::values().openFamily) << "the other switches as the fixture world's";

    data().player->yuanqi = 3;
    std::size_t from = traces.size();
    // Sends the request and also leaves the target remembered, which is why the retry below
    // carries the same three ids without their being set again.
    canJuan().requestCanjuanRobbery(101, 202, 61002);
    EXPECT_THAT(bodies(from), ElementsAre(R"(6/6 {"sid":101,"pid":202,"cid":61002})"));
    deliver(6, 6);
    released();
    ASSERT_EQ(open<CanJuanFailPopWindow>().size(), 1u) << "the loss";
    EXPECT_THAT(open<CanJuanSuccessPopWindow2>(), IsEmpty());

    from = traces.size();
    tap(*open<CanJuanFailPopWindow>()[0]->reFightButton());
    EXPECT_THAT(bodies(from), ElementsAre(R"(6/6 {"sid":101,"pid":202,"cid":61002})"));
    deliver(6, 6);
    released();
    ASSERT_EQ(open<CanJuanSuccessPopWindow>().size(), 1u) << "the win with a fragment";
    EXPECT_EQ(open<CanJuanSuccessPopWindow>()[0]->canjuanCount()->text(), "获得数量:1");
}

} // namespace
} // namespace ui_test
