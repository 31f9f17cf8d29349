// The fight page "07" and the result page "0701" drawn on the screen-picture fixture and compared
// with their goldens (golden/README.md): an arena fight with its three columns flown in, both
// plates and the fight start effect playing, a campaign stage (the right morale hidden) and a
// world-boss fight (the right HP hidden); an arena fight under way, its initiative picture on
// either plate and the skip button shown; a victory with member rows, an arena defeat and a
// gate-war victory; the prologue's two fights "0702" while a line is spoken.
#include "support/ScreenPictures.h"

#include "qz/skills/SkillFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Rectangle.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/huodong/RoleExp.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/fight/FightFixture.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fight/FightSpeekText.h"
#include "qz/ui/displays/fight/StoryFightPage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qz::ui::ScreenData;
using qz::ui::displays::fight::FightPage;
using qz::ui::displays::fight::StoryFightPage;
using ui_test::makeReport;
using ui_test::outcome;
using FightReport = qz::net::data::fight::FightReport;

class FightPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putBattleContent(tmp / "storage"); };
    }
    static ScreenData reportData(const std::shared_ptr<FightReport>& report)
    {
        ScreenData data;
        data.keys = {{"", report->toValue()}};
        return data;
    }
    // The fight page on the board.
    static std::shared_ptr<FightPage> fightPage()
    {
        const auto& board = root().pageBoard();
        for (std::int32_t i = 0; i < board->numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<FightPage>(board->getChildAt(i))) return page;
        }
        return nullptr;
    }
    // The cards flown in and the plates made, as the initiative intro shows them (the fight start
    // effect playing over the first column).
    std::function<void()> flownIn()
    {
        return [this] {
            for (int i = 0; i < 80; ++i) {
                clock->advance(16);
                run(1);
            }
            const auto page = fightPage();
            ASSERT_NE(page, nullptr);
            page->createQiShiView();
            run(2);
        };
    }
    static double u() { return qz::common::Constants::uiScale(); }
    // A player's tap at the point, through a touch processor on the stage.
    void tapAt(double x, double y)
    {
        const auto processor = base::make<engine::core::TouchProcessor>(stage);
        for (const char* phase : {"began", "ended"}) {
            processor->enqueue(0, phase, x, y);
            processor->advanceTime(1.0 / 60);
            run(1);
        }
        processor->dispose();
    }
    // The prologue fight page on the board, until its bubble shows the first line of the round.
    std::function<void()> speaking()
    {
        return [this] {
            std::shared_ptr<StoryFightPage> page;
            for (int i = 0; i < 600; ++i) {
                clock->advance(16);
                run(1);
                const auto& board = root().pageBoard();
                for (std::int32_t c = 0; !page && c < board->numChildren(); ++c)
                    page = std::dynamic_pointer_cast<StoryFightPage>(board->getChildAt(c));
                if (page && page->talkTxt() && page->talkTxt()->parent()) break;
            }
            ASSERT_NE(page, nullptr);
            ASSERT_NE(page->talkTxt(), nullptr);
            ASSERT_NE(page->talkTxt()->parent(), nullptr);
            run(2);
        };
    }
    static ScreenData storyFight(std::int32_t id)
    {
        ScreenData data;
        data.keys = {{"", base::Value::object({{"id", id}})}};
        return data;
    }
};

TEST_F(FightPicturesTest, TheFirstPrologueFightDuringALine)
{
    expectScreen("0702", storyFight(1), "tests/qz/ui/displays/fight/golden/story_fight1", {}, speaking());
}

TEST_F(FightPicturesTest, TheSecondPrologueFightDuringItsFirstRound)
{
    expectScreen("0702", storyFight(2), "tests/qz/ui/displays/fight/golden/story_fight2", {}, speaking());
}

TEST_F(FightPicturesTest, AnArenaFightWithThreeColumnsAndBothPlates)
{
    auto report = makeReport(FightReport::TYPE_ARENA_FIGHT, 3, 3, 3, 2);
    expectScreen("07", reportData(report), "tests/qz/ui/displays/fight/golden/fight_arena", {}, flownIn());
}

TEST_F(FightPicturesTest, AnArenaFightUnderWayWithTheSkipButtonShown)
{
    // Played until the initiative picture has settled on its plate, then a tap on the stage shows
    // the skip button: the button, centred at the bottom, leaves the picture on either plate whole.
    for (const bool rightFirst : {false, true}) {
        SCOPED_TRACE(rightFirst ? "the right side first" : "the left side first");
        auto report = makeReport(FightReport::TYPE_ARENA_FIGHT, 1, 1, 3, 3);
        if (rightFirst) report->rounds[0]->team2->qishi = 200;
        expectScreen("07", reportData(report),
                     std::string("tests/qz/ui/displays/fight/golden/fight_under_way_") +
                         (rightFirst ? "right" : "left"),
                     {}, [this] {
                         std::shared_ptr<FightPage> page;
                         for (int i = 0; i < 900; ++i) {
                             clock->advance(16);
                             run(1);
                             page = fightPage();
                             if (page && page->xianshouImg() && page->xianshouImg()->visible() && page->team1QiShi() &&
                                 std::abs(page->xianshouImg()->y() - (page->team1QiShi()->y() - 10 * u())) < 0.5)
                                 break;
                         }
                         ASSERT_NE(page, nullptr);
                         ASSERT_TRUE(page->xianshouImg()->visible()) << "the initiative intro has not played";
                         ASSERT_NEAR(page->xianshouImg()->y(), page->team1QiShi()->y() - 10 * u(), 0.5)
                             << "the initiative picture on its plate";
                         tapAt(stage->stageWidth() / 2.0, stage->stageHeight() / 4.0);
                         ASSERT_TRUE(page->btnJump()->visible()) << "a tap on the stage shows the skip button";
                         const base::Rectangle skip = page->btnJump()->getBounds(stage.get());
                         const base::Rectangle first = page->xianshouImg()->getBounds(stage.get());
                         EXPECT_FALSE(skip.intersects(first))
                             << "the skip button over the initiative picture at x " << first.x << ".." << first.right();
                         EXPECT_GE(first.x, 0);
                         EXPECT_LE(first.right(), stage->stageWidth());
                     });
    }
}

TEST_F(FightPicturesTest, ACampaignStageHidesTheRightMorale)
{
    auto report = makeReport(FightReport::TYPE_QUEST, 1, 1, 2, 3);
    report->extra.set("chapter", 2);
    expectScreen("07", reportData(report), "tests/qz/ui/displays/fight/golden/fight_campaign", {}, flownIn());
}

TEST_F(FightPicturesTest, AWorldBossFightHidesTheBossHp)
{
    auto report = makeReport(FightReport::TYPE_KOUYELAIXI, 1, 1, 3, 1);
    expectScreen("07", reportData(report), "tests/qz/ui/displays/fight/golden/fight_boss", {}, flownIn());
}

TEST_F(FightPicturesTest, AVictoryWithItsMembers)
{
    auto report = outcome(FightReport::TYPE_ARENA_FIGHT, 1, 2);
    for (std::int32_t i = 0; i < 5; ++i) {
        auto gain = base::make<qz::net::data::huodong::RoleExp>();
        gain->role = 10000001 + i;
        gain->exp = 30 + i;
        gain->level_before = 5;
        gain->level_after = i % 2 ? 6 : 5;
        report->expGains.array.push_back(gain);
    }
    expectScreen("0701", reportData(report), "tests/qz/ui/displays/fight/golden/result_victory");
}

TEST_F(FightPicturesTest, AnArenaDefeat)
{
    auto report = outcome(FightReport::TYPE_ARENA_FIGHT, 2, 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        auto member = base::make<qz::net::data::fight::FightReportMember>();
        member->role = 10000001 + i;
        member->rounds = i + 1;
        report->result->members.array.push_back(member);
    }
    expectScreen("0701", reportData(report), "tests/qz/ui/displays/fight/golden/result_arena_defeat");
}

TEST_F(FightPicturesTest, AGateWarVictory)
{
    auto report = outcome(FightReport::TYPE_BATTLE_FIGHT, 1, 2);
    report->star = 3;
    expectScreen("0701", reportData(report), "tests/qz/ui/displays/fight/golden/result_gate_war");
}

} // namespace
