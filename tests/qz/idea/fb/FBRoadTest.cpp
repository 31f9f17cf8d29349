// The road through the dungeon over the interface root, the real data managers and the stand-in's
// answers: the list (99/1) shows "9901", the first dungeon's entry window enters (99/2) and "9902"
// shows its chapter, the frontier mission's fight (99/3) shows "07" with the dungeon's report while
// the mission update arrives, the fight's result page switches back to "9902", which shows the
// mission won and the next one, and the return row leads to "9901" again.
#include "qz/ui/TouchFixture.h"

#include "base/Json.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/idea/fb/EnterFBWindow.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/FBPage.h"
#include "qz/idea/fb/FBSubListCell.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/DataManagers.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using qz::idea::fb::EnterFBWindow;
using qz::idea::fb::FBPage;
using qz::idea::fb::FBSubPage;

class FBRoadTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        qz::ui::data::DataManagers::install();
    }

    // A player's tap on the middle of `target`, a frame after what it shows was laid out.
    void tapOn(const engine::display::DisplayObject& target)
    {
        frame();
        tap(target);
    }

    void answer(int module, int action)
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
    template <class T>
    std::shared_ptr<T> shown() const
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<T>(pages.pageAt(i))) return page;
        }
        return nullptr;
    }
    bool sent(const std::string& code) const
    {
        for (const auto& line : traces) {
            if (line.rfind("sendRequest_" + code, 0) == 0) return true;
        }
        return false;
    }
    static std::vector<std::int32_t> stars(const FBSubPage& page)
    {
        std::vector<std::int32_t> out;
        for (const auto& cell : page.cells()) {
            if (cell->data().get("state").toInt() == 2) out.push_back(cell->data().get("star").toInt());
        }
        return out;
    }
};

TEST_F(FBRoadTest, AFightFromTheChapterComesBackToItWithTheMissionWonAndTheNextOne)
{
    start();
    makeTouches();
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    playerAt(40);
    handle().data()->player->tili = 30;
    finishGuide();

    auto& fb = dynamic_cast<qz::idea::fb::FBDataManager&>(*handle().data()->fbDataM);
    traces.clear();
    fb.requestOpenFB();
    EXPECT_TRUE(sent("99_1"));
    answer(99, 1);
    run();
    EXPECT_EQ(root().nowPageIndex(), "9901");
    const auto list = shown<FBPage>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->buttons().size(), 6u);
    EXPECT_TRUE(list->buttons()[1]->isEnabled()) << "dungeon 7 cleared opens the second";
    EXPECT_FALSE(list->buttons()[2]->isEnabled());

    tapOn(*list->buttons()[0]);
    run();
    std::shared_ptr<EnterFBWindow> window;
    for (const auto& popUp : kit::core::PopUpManager::popUps()) {
        if (auto found = std::dynamic_pointer_cast<EnterFBWindow>(popUp)) window = found;
    }
    ASSERT_NE(window, nullptr);
    traces.clear();
    tapOn(*window->enterButton());
    EXPECT_TRUE(sent("99_2"));
    answer(99, 2);
    run();
    EXPECT_EQ(root().nowPageIndex(), "9902");
    const auto page = shown<FBSubPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(FBSubPage::fbId(), 7);
    ASSERT_EQ(stars(*page), (std::vector<std::int32_t>{3, 0})) << "the mission won and the frontier";

    traces.clear();
    tapOn(*page->cells()[2]->button());
    EXPECT_TRUE(sent("99_3"));
    answer(99, 3);
    run();
    EXPECT_EQ(root().nowPageIndex(), "07");
    const auto report = handle().data()->fightData->fightPeportData();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->toValue()["type"].toInt(), 92) << "a dungeon fight";

    // The fight's result page switches back.
    root().swapPage("9902");
    run();
    EXPECT_EQ(shown<FBSubPage>(), page) << "from the page cache";
    EXPECT_EQ(stars(*page), (std::vector<std::int32_t>{3, 1, 0})) << "the frontier won, the next mission open";

    // The return row.
    traces.clear();
    auto& back = *page->cells().back();
    tapOn(*back.background());
    EXPECT_TRUE(sent("99_1"));
    answer(99, 1);
    run();
    EXPECT_EQ(root().nowPageIndex(), "9901");
    EXPECT_NE(shown<FBPage>(), nullptr);
}

} // namespace
} // namespace ui_test
