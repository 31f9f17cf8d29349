// The road of one gate-climbing run over the interface root, the real data managers and the
// stand-in's answers: the contest hub "09" with the war's page asking for its front page (24/1),
// the fight button's gate (24/2: skippable, so each card fights with jumpRound 0), a card's fight
// (24/5: the run's result pop-up and the type-3 report played on the fight page "07", its skip
// button enabled at once), the result's OK back to the hub, a node prize pushed (24/7), its collect
// (24/8, answered with nothing) and the list's OK asking for the front page again.
#include "qz/ui/TouchFixture.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fire/FirePage.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanIndexCell.h"
#include "qz/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanResultCell.h"
#include "qz/ui/displays/qiyu/XueZhanTeamCell_IOS.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using namespace qz::ui::displays::qiyu;
using engine::events::Event;
using ::testing::Contains;
using ::testing::ElementsAre;

class XueZhanRoadTest : public TouchTest {
protected:
    // A player's tap on the middle of `target`, a frame after what it shows was laid out, the busy
    // indicator of the last request hidden as its reply would.
    void tapOn(const engine::display::DisplayObject& target)
    {
        qz::ui::common::Loading::hideLoading();
        frame();
        tap(target);
    }
    void SetUp() override
    {
        TouchTest::SetUp();
        qz::ui::data::DataManagers::install();
    }
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        TouchTest::TearDown();
    }

    // The stand-in's answer to (module, action), handed to the client as it would arrive; the
    // number of messages.
    std::size_t answer(int module, int action)
    {
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1);
        EXPECT_TRUE(reply.error.empty()) << reply.error;
        const base::Value messages = base::Json::parse(reply.body);
        messages.forEachElement(
            [](const base::Value& message) { qz::game::GameClient::inst().client()->dispatchMessage(message); });
        run(10);
        return messages.length();
    }
    template <class Page>
    std::shared_ptr<Page> onBoard() const
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i)
            if (auto page = std::dynamic_pointer_cast<Page>(pages.pageAt(i))) return page;
        return nullptr;
    }
    // The war's view shown on the hub's page.
    template <class View>
    std::shared_ptr<View> warView() const
    {
        const auto hub = onBoard<qz::ui::displays::fire::FirePage>();
        const auto cell = hub ? std::dynamic_pointer_cast<XueZhanCell>(hub->curentPageView()) : nullptr;
        return cell ? std::dynamic_pointer_cast<View>(cell->currentPage()) : nullptr;
    }
    template <class Window>
    static std::shared_ptr<Window> popUp()
    {
        for (const auto& shown : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<Window>(shown)) return window;
        return nullptr;
    }
};

TEST_F(XueZhanRoadTest, ARunGoesFromTheFrontPageThroughAFightAndANodePrizeToTheFrontPageAgain)
{
    start();
    makeTouches();
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    playerAt(10); // the gate war's page and no other contest's
    finishGuide();
    qz::common::SwitchConfig::values().openQiYuFenli = true;

    std::size_t from = traces.size();
    root().swapPage("09");
    run(10);
    EXPECT_THAT(sent(from), Contains("24/1")) << "the war's page asks for its front page";
    EXPECT_EQ(answer(24, 1), 1U);
    const auto index = warView<XueZhanIndexCell>();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->titleField()->text(), "已闯关 1 场  剩 2 场机会");

    from = traces.size();
    tapOn(*index->pkBtn());
    EXPECT_THAT(sent(from), ElementsAre("24/2"));
    EXPECT_EQ(answer(24, 2), 1U);
    const auto gate = warView<XueZhanTeamCell_IOS>();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->skipHint()->visible()) << "26 stars of record, one gate passed";
    ASSERT_EQ(gate->cells().size(), 3U);

    from = traces.size();
    tapOn(*gate->cells()[1]->btn());
    EXPECT_THAT(sent(from), ElementsAre("24/5"));
    EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 0);
    EXPECT_EQ(answer(24, 5), 2U) << "the result, then the fight report";
    run(20);
    EXPECT_EQ(root().nowPageIndex(), "07");
    const auto fight = onBoard<qz::ui::displays::fight::FightPage>();
    ASSERT_TRUE(fight && fight->fightReport());
    EXPECT_EQ(fight->fightReport()->toValue()["type"].toInt(), 3) << "a gate war fight";
    EXPECT_EQ(fight->jumpSecond(), qz::ui::displays::fight::FightPage::JUMP_ENABLED) << "skippable at once";

    const auto result = popUp<XueZhanResultCell>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->resultLine()->text(), "本次战斗结束，您的队员们闯过了6关");
    from = traces.size();
    tapOn(*result->okBtn());
    run(20);
    EXPECT_EQ(root().nowPageIndex(), "09");
    const auto back = sent(from);
    EXPECT_EQ(std::count(back.begin(), back.end(), "24/1"), 1) << "beside the hub's own queries";

    // The fifth gate's prize, pushed before the front page's answer.
    EXPECT_EQ(answer(24, 7), 1U);
    const auto prize = warView<XueZhanPrizeCell_IOS>();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->message()->text(), "超出今天最佳成绩1颗玉，获得");
    from = traces.size();
    tapOn(*prize->prizeBtn());
    EXPECT_THAT(sent(from), ElementsAre("24/8"));
    EXPECT_EQ(answer(24, 8), 0U) << "the collect has no answer";
    const auto list = popUp<qz::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items().length(), 4U) << "gold, silver and the two items";

    from = traces.size();
    tapOn(*list->okButton());
    EXPECT_THAT(sent(from), ElementsAre("24/1"));
    EXPECT_EQ(answer(24, 1), 1U);
    EXPECT_TRUE(warView<XueZhanIndexCell>()) << "the front page again";
}

} // namespace
} // namespace ui_test
