// The road of one world boss attack on the interface root, over the real data managers and the
// stand-in's answers: the events hub "04" shows the world boss's page, which asks for the event's
// state half a second later (27/1, running); its enter button switches to "0502", which asks for the
// player's state (27/2); the attack (27/3) is answered with an attack of the player's team, the live
// ranking, a fight prize and a fight report of the world boss's kind, which the battle page "07"
// plays to its end, unskipped; its end goes back to "0502" (a new page, asking again, with the log
// and the ranking kept) under the fight prize.
#include "qz/skills/SkillFixture.h"
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeCell.h"
#include "qz/ui/displays/qiyu/kouye/KouYeFightPage.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using qz::ui::displays::qiyu::kouye::KouYeCell;
using qz::ui::displays::qiyu::kouye::KouYeFightPage;
using ::testing::ElementsAre;

class KouYeRoadTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        putBattleContent(tmp / "storage");
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(40);
        finishGuide();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        GameUITest::TearDown();
    }

    // The stand-in's answer to (module, action), handed to the client as it would arrive.
    static void answer(int module, int action)
    {
        const tools::standin::Fixtures fixtures(
            {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
        tools::standin::GameModules modules(fixtures);
        const auto reply = modules.answerHttp(module, action, "127.0.0.1", 1);
        ASSERT_TRUE(reply.error.empty()) << reply.error;
        base::Json::parse(reply.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
    }
    template <class Page>
    static std::shared_ptr<Page> shown()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i)
            if (auto page = std::dynamic_pointer_cast<Page>(pages.pageAt(i))) return page;
        return nullptr;
    }
    // Milliseconds on the loop clock, a frame each 16 ms.
    void pass(double ms)
    {
        for (double t = 0; t < ms; t += 16) {
            clock->advance(16);
            loop->runOnce(0);
            frame();
        }
    }
    void touch(const engine::display::DisplayObject& target, const char* phase)
    {
        const auto b = target.getBounds(stage.get());
        processor->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    void tap(const engine::display::DisplayObject& target)
    {
        touch(target, "began");
        touch(target, "ended");
        run();
    }
    std::vector<std::string> requests(std::size_t from) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < traces.size(); ++i)
            if (traces[i].rfind("sendRequest_27_", 0) == 0)
                out.push_back(traces[i].substr(12, traces[i].find(':') - 12));
        return out;
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(KouYeRoadTest, AnAttackFromTheHubIsPlayedOnTheBattlePageAndComesBackToTheFightPage)
{
    qz::common::SwitchConfig::values().openQiYuFenli = false;
    root().swapPage("04");
    run();
    const auto hub = shown<qz::ui::displays::qiyu::QiYuPage>();
    ASSERT_TRUE(hub);
    const std::int32_t bossPage = hub->pageOf("kouYeLaiXiOpen");
    ASSERT_GE(bossPage, 0) << "listed from level 13";

    // The world boss's page comes into view and asks for the event's state half a second later.
    std::size_t from = traces.size();
    hub->headerList()->setSelectedItemIndex(bossPage);
    run();
    EXPECT_THAT(requests(from), ::testing::IsEmpty());
    pass(500);
    EXPECT_THAT(requests(from), ElementsAre("27_1"));
    answer(27, 1);
    run();
    const auto cell = std::dynamic_pointer_cast<KouYeCell>(hub->scroll()->cells()[std::size_t(bossPage)]);
    ASSERT_TRUE(cell && cell->drawn());
    EXPECT_EQ(cell->fightTime()->text(), "已开战2分钟");
    EXPECT_EQ(cell->zhanKuangInfo()->text(), "前三名是：青山、鸣人、佐助。\n开战12分钟后被青山击杀");
    ASSERT_TRUE(cell->canZhanBtn()->visible());

    // Entering: "0502" asks for the player's state.
    from = traces.size();
    tap(*cell->canZhanBtn());
    run(6);
    EXPECT_EQ(root().nowPageIndex(), "0502");
    auto page = shown<KouYeFightPage>();
    ASSERT_TRUE(page && page->duizhanBtn());
    EXPECT_THAT(requests(from), ElementsAre("27_2"));
    answer(27, 2);
    run();
    EXPECT_EQ(page->cdLable()->text(), "可以对战");
    ASSERT_TRUE(page->duizhanBtn()->isEnabled());

    // The attack: the report's kind is the world boss's, played on "07" to its end.
    from = traces.size();
    touch(*page->duizhanBtn(), "began");
    touch(*page->duizhanBtn(), "ended");
    EXPECT_THAT(requests(from), ElementsAre("27_3"));
    answer(27, 3);
    run();
    EXPECT_EQ(root().nowPageIndex(), "07");
    const auto fight = shown<qz::ui::displays::fight::FightPage>();
    ASSERT_TRUE(fight && fight->fightReport());
    EXPECT_EQ(fight->fightReport()->type, 5);
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty()) << "the fight prize waits for the playback's end";
    from = traces.size();
    int seconds = 0;
    for (; seconds < 120 && root().nowPageIndex() != "0502"; ++seconds) pass(1000);
    run(6);
    ASSERT_EQ(root().nowPageIndex(), "0502") << "the playback's end goes back to the fight page";
    EXPECT_GT(seconds, 20) << "the report's three rounds played, unskipped";

    // Back on a new fight page, which asks again and shows what was kept, under the fight prize.
    page = shown<KouYeFightPage>();
    ASSERT_TRUE(page && page->rankPanel());
    EXPECT_THAT(requests(from), ElementsAre("27_2"));
    EXPECT_EQ(page->rollTextArr()[0]->text(), "林风队伍第3次攻击，伤30000血");
    EXPECT_THAT(page->rankPanel()->lines(), ElementsAre("1.忍者甲 36 98000", "2.林风 35 48500"));
    std::vector<std::string> prizes;
    for (const auto& popUp : kit::core::PopUpManager::popUps())
        if (const auto window = std::dynamic_pointer_cast<qz::ui::displays::bag::LiBaoInfoWindow>(popUp))
            for (const auto& item : window->items().elements())
                if (const auto record = item.asObject<qz::net::data::player::ItemData>())
                    prizes.push_back(std::to_string(record->itemid) + "×" + std::to_string(record->quantity));
    EXPECT_THAT(prizes, ElementsAre("25070001×1", "-2×1850"));
}

} // namespace
} // namespace ui_test
