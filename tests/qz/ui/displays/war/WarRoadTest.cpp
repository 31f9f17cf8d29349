// The road of one campaign fight over the interface root, the real data managers and the stand-in's
// answers: "03" built from the campaign the stand-in opens, the open stage expanded and fought
// (4/4), the fight report pushed as a campaign fight reaching the fight page "07", then "03" shown
// again as the fight's result page switches: the same chapter, the fought stage expanded again
// with the stars of the mission update, the next stage open.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/TouchFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/war/WarListCell.h"
#include "qz/ui/displays/war/WarPage.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using qz::ui::displays::war::WarPage;

class WarRoadTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_war");
        for (const char* name : {"Quest", "Etc", "Drop", "Mob", "ZhuangBei", "Skill"})
            putContentTable(tmp / "storage", name);
        qz::ui::data::DataManagers::install();
    }

    // The stand-in's answer to (module, action), handed to the client as it would arrive.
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
    std::shared_ptr<WarPage> shown() const
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<WarPage>(pages.pageAt(i))) return page;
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
};

TEST_F(WarRoadTest, AFightFromAStageComesBackToItsChapterWithTheStageExpandedAgain)
{
    start();
    makeTouches();
    qz::game::GameClient::inst().init("127.0.0.1", 1);
    playerAt(40);
    handle().data()->player->tili = 30;
    finishGuide();
    answer(4, 1);
    root().swapPage("03");
    run();
    const auto page = shown();
    ASSERT_NE(page, nullptr);
    if (page->stageList()) page->stageList()->validate();
    ASSERT_EQ(page->cells().size(), 3u) << "chapter 2: the header, the open stage, the locked one";
    EXPECT_EQ(page->chapterList()->selectedIndex(), 1);

    const auto open = page->cells()[1];
    EXPECT_EQ(open->star(), 0);
    tap(*open->background());
    ASSERT_TRUE(open->isSelected()) << "expanded by the tap";
    traces.clear();
    tap(*open->button());
    EXPECT_TRUE(sent("4_4"));

    answer(4, 4);
    run();
    EXPECT_EQ(root().nowPageIndex(), "07");
    using qz::net::data::fight::FightReport;
    const auto report = handle().data()->fightData->fightPeportData();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->toValue()["type"].toInt(), 4) << "a campaign fight";
    std::shared_ptr<qz::ui::displays::fight::FightPage> fight;
    const auto& pages = *root().pageBoard();
    for (int i = 0; i < pages.numChildren(); ++i) {
        if (auto found = std::dynamic_pointer_cast<qz::ui::displays::fight::FightPage>(pages.pageAt(i))) fight = found;
    }
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->fightReport(), report) << "the fight page holds the campaign's report";

    // The fight's result page switches back.
    root().swapPage("03");
    run();
    EXPECT_EQ(shown(), page) << "from the page cache";
    if (page->stageList()) page->stageList()->validate();
    EXPECT_EQ(page->chapterList()->selectedIndex(), 1);
    ASSERT_EQ(page->cells().size(), 4u);
    EXPECT_EQ(page->cells()[1]->star(), 1);
    EXPECT_TRUE(page->cells()[1]->isSelected());
    EXPECT_NE(page->cells()[1]->extendBackground(), nullptr);
    EXPECT_EQ(page->cells()[2]->star(), 0) << "the next stage";
    EXPECT_EQ(page->cells()[3]->star(), -1);
    const auto& war = dynamic_cast<qz::ui::data::WarDataManager&>(*handle().data()->warData);
    EXPECT_EQ(page->stageList()->verticalScrollPosition(),
              std::min(war.selectMission() * 150 * qz::common::Constants::uiScale(),
                       page->stageList()->maxVerticalScrollPosition()));
}

} // namespace
} // namespace ui_test
