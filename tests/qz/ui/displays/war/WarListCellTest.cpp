// The campaign page's cells: the drawing by kind and stars (locked, cleared, the gold icon of
// used-up attempts, the grade-2 background, the reward's claim), expansion with its scrolling and
// drops, the buttons' requests and refusals as the socket road sends them, the quick-battle count
// and controls, the cool-down clock on the manual clock, and what collapse and disposal leave.
#include "qz/ui/displays/war/WarFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the rows of the campaign page in two ways: as the page builds them from a stored
// campaign, and as lone cells fed with a hand-made entry. `showFirst` serves the first way,
// `stageEntry` with `lone` the second, which lets a test choose stars, grade and attempts freely
// without composing a whole campaign. Buttons are pressed by real touches, and the results are
// read from the recorded requests and notices. `mark` has to come directly before the action under
// test, since the records pile up until then. Player level, VIP, stamina and the cool-down are
// shared state that a cell reads, so they are set before it is expanded.
class WarListCellTest : public WarTest {
protected:
    // Chapter 1 shown, its stages' attempts, grades and stars as the test sets them in the state.
    WarPage& showFirst(const std::shared_ptr<player::QuestData>& state)
    {
        // The state must be stored before the page is opened, since the page is built from it.
        // Index 0 in the strip is chapter 1, and the mark drops what opening and switching
        // recorded.
        hold(state);
        open();
        chooseChapter(0);
        mark();
        return *page;
    }
    // A tap on a cell's button, at its middle as it stands after a frame.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // Fails with a clear message when the cell made no such button, instead of going on to a
        // null pointer.
        ASSERT_TRUE(button);
        tapOn(*button);
    }
    // A stage entry as the manager makes them, with these figures.
    static base::Value stageEntry(std::int32_t star, std::int32_t challenge, std::int32_t used, std::int32_t grade = 0,
                                  std::int32_t refreshed = 0)
    {
        // `star` is -1 for a locked stage, 0 for an open one and 1 or more for a cleared one.
        // `challenge` is the number of attempts allowed and `used` those already made. The
        // background's number is one above the grade, so grade 2 draws "list_3". Mission id 0 of
        // chapter 1 is what the requests of such a cell carry.
        return base::Value::object({{"state", 2},
                                    {"bg", "list_" + std::to_string(grade + 1)},
                                    {"atlas", qz::ui::common::ScreenAtlases::of("WarPage")},
                                    {"bossLevel", grade},
                                    {"mobid", 30010001},
                                    {"title", "村口试炼"},
                                    {"missionDesc", "击退村口的山贼。"},
                                    {"tili", 5},
                                    {"adviceLevel", 1},
                                    {"star", star},
                                    {"challenge", challenge},
                                    {"challengeTimes", used},
                                    {"refreshCount", refreshed},
                                    {"id", 0},
                                    {"chapter", 1},
                                    {"poolid", 0}});
    }
    // A lone cell in the page's list, holding the entry.
    std::shared_ptr<WarListCell> lone(const base::Value& entry)
    {
        auto cell = base::make<WarListCell>();
        // The cell gets its list before its data, so it can reach the list while it builds itself.
        // The layout at the end gives it a final place, which the touches aimed at it need.
        cell->setOwner(page->stageList());
        page->stageList()->addChild(cell);
        cell->setData(entry);
        layout();
        return cell;
    }
};

TEST_F(WarListCellTest, StagesAreDrawnByTheirStars)
{
    hold(campaign());
    open();
    const auto locked = lone(stageEntry(-1, 10, 0));
    EXPECT_EQ(part(locked->button()->defaultSkin()), "qz_ui_btn_wardisabel");
    EXPECT_EQ(locked->button()->icon(), nullptr);
    EXPECT_EQ(locked->starImage(), nullptr);
    locked->setIsSelected(true);
    EXPECT_EQ(locked->extendBackground(), nullptr) << "a locked stage never expands";
    EXPECT_EQ(locked->contentView(), nullptr);

    const auto cleared = lone(stageEntry(2, 10, 0));
    EXPECT_EQ(part(cleared->button()->defaultSkin()), "qz_ui_btn_warstart");
    EXPECT_EQ(part(cleared->button()->icon()), "qz_ui_text_warstart");
    EXPECT_EQ(part(cleared->starImage()), "qz_ui_icon_star2");
    EXPECT_LT(cleared->starImage()->y(), cleared->button()->y());

    const auto open = lone(stageEntry(0, 10, 0));
    EXPECT_EQ(open->starImage(), nullptr);
    EXPECT_EQ(part(open->button()->icon()), "qz_ui_text_warstart");

    // With 5 of 5 attempts used, a cleared stage trades the start text for the gold icon.
    const auto spent = lone(stageEntry(1, 5, 5));
    EXPECT_EQ(regionOf(spent->button()->icon().get(), qz::common::GameUIAtlases::inst().atlas_icon), "icon_gold");

    // Grade 2: the wide background at -20 and a 45-unit margin.
    const auto boss = lone(stageEntry(1, 5, 0, 2));
    const double u = Constants::uiScale();
    // The width follows the stage: at 640 the scale would be 620 / 604, about 1.03.
    EXPECT_DOUBLE_EQ(boss->background()->scaleX(), (Constants::StageWidth - 20) / 604.0);
    EXPECT_LT(boss->background()->x(), 0);
    EXPECT_NEAR(boss->button()->x() + boss->button()->width(),
                boss->background()->x() + boss->background()->width() - 45 * u, 1e-6);
    // Grade 1 is the counterpart: its button ends 25 units from the background's right edge where
    // grade 2 leaves 45.
    const auto plain = lone(stageEntry(1, 5, 0, 1));
    EXPECT_NEAR(plain->button()->x() + plain->button()->width(),
                plain->background()->x() + plain->background()->width() - 25 * u, 1e-6);

    // The same entry twice: untouched.
    const auto title = cleared->titleField();
    // The title field stays the same object, which shows that the cell did not rebuild itself. An
    // entry of state 0, given next, leaves the drawing alone as well.
    cleared->setData(cleared->data());
    EXPECT_EQ(cleared->titleField(), title);
    cleared->setData(base::Value::object({{"state", 0}}));
    EXPECT_EQ(cleared->titleField(), title);
}

TEST_F(WarListCellTest, AnEntryWithoutItsAtlasDrawsFromThePagesOrTheStandIns)
{
    hold(campaign());
    open();
    base::Value entry = stageEntry(1, 10, 0);
    // With no atlas in the entry, the cell must still find the "list_1" region through the page's
    // atlas.
    entry.set("atlas", nullptr);
    const auto cell = lone(entry);
    EXPECT_EQ(part(cell->background()), "list_1");
    cell->setIsSelected(true);
    EXPECT_NE(cell->extendBackground(), nullptr);

    // Without the page, the stand-ins of its atlas: the cell still builds.
    const auto atlas = qz::ui::common::ScreenAtlases::of("WarPage");
    // The atlas registry is shared, so the page's atlas is put back at the end of the test, after
    // the cell that was built without it is disposed.
    qz::ui::common::ScreenAtlases::inst().set("WarPage", nullptr);
    auto alone = base::make<WarListCell>();
    alone->setData(stageEntry(2, 10, 0));
    EXPECT_NE(alone->background(), nullptr);
    EXPECT_NE(alone->button(), nullptr);
    alone->dispose();
    qz::ui::common::ScreenAtlases::inst().set("WarPage", atlas);
}

TEST_F(WarListCellTest, TheRewardStoryAndGoOnCells)
{
    showFirst(campaign());
    // The rows of chapter 1 are the title at 0, the four stages at 1 to 4, the reward at 5, the
    // story at 6 and the go-on row at 7. Mission i therefore sits in cell i + 1. The stars here
    // are 3, 3, 2 and 1, which is not enough for the reward.
    ASSERT_EQ(cell(5)->data().get("state").toInt(), 3);
    EXPECT_FALSE(cell(5)->button()->isEnabled()) << "not every stage has three stars";
    EXPECT_EQ(part(cell(5)->button()->defaultSkin()), "btn_eat");
    EXPECT_EQ(part(cell(6)->titleImage()), "txt_story");
    EXPECT_EQ(part(cell(7)->titleImage()), "txt_goon");
    EXPECT_EQ(part(cell(0)->background()), "title");
    EXPECT_EQ(cell(0)->titleField()->text(), "第一章 初入江湖：少年离乡，踏上修行之路。");
}

TEST_F(WarListCellTest, ExpansionScrollsAClearedStageToTheTopAndShowsItsDrops)
{
    showFirst(campaign());
    const auto second = cell(2);
    const double top = page->stageList()->verticalScrollPosition();
    tapCell(2);
    ASSERT_NE(second->extendBackground(), nullptr);
    EXPECT_EQ(page->stageList()->getChildIndex(second.get()), 2) << "laid out again in its place";
    // The bottom edge of cell 1 is the top edge of cell 2, so this position puts the expanded
    // stage at the top of the view.
    EXPECT_DOUBLE_EQ(page->stageList()->verticalScrollPosition(), cell(1)->y() + cell(1)->height());
    EXPECT_GT(second->height(), second->background()->height());
    EXPECT_EQ(second->countText()->text(), "0/10");
    ASSERT_TRUE(second->dropCells());
    EXPECT_EQ(second->dropCells()->size(), 1u) << "mob 30010002 drops one item";

    tapCell(2);
    EXPECT_EQ(second->extendBackground(), nullptr);
    EXPECT_EQ(second->height(), second->background()->height());
    const auto view = second->contentView();
    tapCell(2);
    EXPECT_EQ(second->contentView(), view) << "kept for the same entry";

    // An open stage expands without scrolling.
    auto state = campaign();
    hold(state);
    // Chapter 2 holds one mission with 0 stars: open, but not cleared. The scroll position is set
    // back by hand, so any movement afterwards would come from the expansion.
    chooseChapter(1);
    page->stageList()->setVerticalScrollPosition(top);
    layout();
    tap(*cell(1)->background());
    EXPECT_DOUBLE_EQ(page->stageList()->verticalScrollPosition(), top);
    EXPECT_NE(cell(1)->extendBackground(), nullptr);
    EXPECT_EQ(cell(1)->suzhanButton(), nullptr) << "no quick battle before the stage is cleared";
}

TEST_F(WarListCellTest, TheFightButtonRemembersTheStageAndSendsItsFight)
{
    showFirst(campaign());
    press(cell(2)->button());
    // Cell 2 carries mission 1, because the title takes the first row.
    EXPECT_THAT(sentWithBodies(), ElementsAre("4/4 {\"chapter\":1,\"mission\":1}"));
    EXPECT_EQ(war().selectMission(), 1);
    EXPECT_EQ(war().selectExtendMission(), -1) << "collapsed";
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    qz::ui::common::Loading::hideLoading(); // as the reply would: its cover takes every tap

    // Expanded first, so that this time the manager also remembers which stage was open; the
    // collapsed case above left -1.
    tapCell(3);
    mark();
    press(cell(3)->button());
    EXPECT_THAT(sentWithBodies(), ElementsAre("4/4 {\"chapter\":1,\"mission\":2}"));
    EXPECT_EQ(war().selectExtendMission(), 2) << "expanded";
    qz::ui::common::Loading::hideLoading();

    // The reward's claim.
    auto state = campaign();
    for (const auto& m : state->chapters[0]->missions) m->star = 3;
    hold(state);
    // Redraws the cells from the stored state without opening the page again, which is how the
    // claim button becomes enabled.
    page->updateAllCell();
    ASSERT_TRUE(cell(5)->button()->isEnabled());
    mark();
    showCell(5); // below the list's view since stage 3 expanded
    press(cell(5)->button());
    EXPECT_THAT(sentWithBodies(), ElementsAre("4/5 {\"chapter\":1}"));
}

TEST_F(WarListCellTest, UsedUpAttemptsRefuseOrOfferTheReset)
{
    struct Case {
        std::int32_t star, grade, refreshed;
        const char* logged; // the notice, the reset window, or nothing
    };
    hold(campaign());
    open();
    // Each stage has 5 of 5 attempts used. Grade 1 with one reset made is refused, while the same
    // stage with none is offered the window. Grade 0 is still offered it after three resets, so
    // the limit depends on the grade. A stage without stars gives neither notice nor window.
    for (const Case c :
         {Case{1, 1, 1, "showSystemNotice 今日重置次数已达上限"}, Case{1, 1, 0, "QuestTimePopWindow.new"},
          Case{1, 0, 3, "QuestTimePopWindow.new"}, Case{0, 1, 1, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.star) + "/" + std::to_string(c.grade) + "/" + std::to_string(c.refreshed));
        const auto spent = lone(stageEntry(c.star, 5, 5, c.grade, c.refreshed));
        show(*spent); // below the cells of the cases before
        mark();
        press(spent->button());
        EXPECT_THAT(sent(), IsEmpty());
        std::vector<std::string> lines;
        // Cuts off a recorded argument list, so the window's creation can be compared by its name
        // alone.
        for (const auto& line : log()) lines.push_back(line.substr(0, line.find(" [")));
        if (c.logged) {
            EXPECT_THAT(lines, ElementsAre(c.logged));
        } else {
            EXPECT_THAT(lines, IsEmpty());
        }
        // Closes the window if the case opened one, so that the next case starts without it.
        qz::ui::data::Screens::closePopUps("QuestTimePopWindow");
    }
}

TEST_F(WarListCellTest, QuickBattleControlsCountsAndRefusals)
{
    struct Shown {
        std::int32_t level, vip, star;
        bool shown;
    };
    hold(campaign());
    open();
    // The first case sits exactly on the limits of level 10, VIP 3 and one star. Each of the
    // others falls short by one in a single figure, so each condition is tested by itself.
    for (const Shown c :
         {Shown{10, 3, 1, true}, Shown{9, 3, 1, false}, Shown{10, 2, 1, false}, Shown{10, 3, 0, false}}) {
        data()->player->level = c.level;
        data()->player->vip = c.vip;
        const auto entry = lone(stageEntry(c.star, 10, 0));
        entry->setIsSelected(true);
        EXPECT_EQ(entry->suzhanButton() != nullptr, c.shown) << c.level << "/" << c.vip << "/" << c.star;
    }
    data()->player->level = 40;
    data()->player->vip = 6;

    struct Count {
        std::int32_t challenge, used, stamina;
        const char* text;
    };
    // With no cool-down running, the expanded cell shows the battle count and its button instead
    // of the clock.
    war().suZhanCD = 0;
    // The count is bounded by the attempts left, the stamina and 10. With 5 attempts left and 3
    // stamina it is 3; with 20 left and 50 stamina it stops at 10; with 5 of 5 used nothing is
    // left and the text is empty.
    for (const Count c : {Count{10, 5, 3, "速战3次"}, Count{30, 10, 50, "速战10次"}, Count{5, 5, 50, ""}}) {
        data()->player->tili = c.stamina;
        const auto entry = lone(stageEntry(1, c.challenge, c.used));
        entry->setIsSelected(true);
        EXPECT_EQ(entry->suzhanText()->text(), c.text);
        // The button stays visible even when no attempt is left; pressing it then gives the notice
        // instead of a request.
        EXPECT_TRUE(entry->suzhanButton()->visible());
        EXPECT_FALSE(entry->killCdButton()->visible());
        mark();
        press(entry->suzhanButton());
        if (*c.text) {
            EXPECT_THAT(sentWithBodies(), ElementsAre("4/10 {\"chapter\":1,\"mission\":0}"));
        } else {
            EXPECT_THAT(sent(), IsEmpty());
            EXPECT_THAT(log(), ElementsAre("showSystemNotice 挑战次数已满"));
        }
    }

    // No stamina: the stamina pop-up, held by the manager.
    data()->player->tili = 0;
    // Ten attempts are left here, so the lack of stamina is the sole reason for not fighting.
    const auto tired = lone(stageEntry(1, 10, 0));
    tired->setIsSelected(true);
    mark();
    press(tired->suzhanButton());
    EXPECT_THAT(sent(), ElementsAre("4/9")) << "only the pop-up's own query of today's counts";
    EXPECT_NE(war().tiliPop(), nullptr);
}

TEST_F(WarListCellTest, TheCoolDownClockRunsDownAndItsRemovalIsPaidFromVip6)
{
    hold(campaign());
    open();
    war().suZhanCD = 125;
    // Timers may already be registered elsewhere, so the checks compare against this number
    // instead of assuming none.
    const std::size_t before = clocks();
    const auto entry = lone(stageEntry(1, 10, 0));
    entry->setIsSelected(true);
    // 125 seconds are 2 minutes and 5 seconds.
    EXPECT_EQ(entry->suzhanText()->text(), "02:05");
    EXPECT_FALSE(entry->suzhanButton()->visible());
    EXPECT_TRUE(entry->killCdButton()->visible());
    EXPECT_EQ(clocks(), before + 1);
    wait(1000);
    EXPECT_EQ(entry->suzhanText()->text(), "02:04");
    // The clock counts down the manager's own figure, not a copy in the cell, so the remaining
    // time outlives a collapse.
    EXPECT_EQ(war().suZhanCD, 124);

    // 63 more seconds take 124 down to 61, shown as one minute and one second.
    wait(63000);
    EXPECT_EQ(entry->suzhanText()->text(), "01:01");
    mark();
    press(entry->killCdButton());
    EXPECT_THAT(sent(), IsEmpty());
    ASSERT_THAT(log(), ElementsAre("open NoticePopWindow 提示 | 是否花费2元宝重置冷却时间？ | ok | 0 | modal"));
    // The press alone merely asks; the request goes out when the confirmation's callback is run.
    // No reply follows here, so the clock carries on from 61.
    ui->lastOk()();
    EXPECT_THAT(sent(), ElementsAre("4/11"));

    data()->player->vip = 5;
    mark();
    press(entry->killCdButton());
    EXPECT_THAT(log(), ElementsAre("showSystemNotice VIP6可以花费元宝消除冷却时间"));
    EXPECT_THAT(sent(), IsEmpty());

    // These 61 seconds bring the rest to exactly 0. The text then goes back to the count: 10
    // attempts are left and 30 stamina would allow more, so it reads 10.
    for (int i = 0; i < 61; ++i) wait(1000);
    EXPECT_EQ(entry->suzhanText()->text(), "速战10次");
    EXPECT_TRUE(entry->suzhanButton()->visible());
    EXPECT_EQ(clocks(), before) << "the clock stops at 0";

    // Collapse and dispose stop it too.
    war().suZhanCD = 30;
    // The clock is started by the expansion, so the cell has to be closed and opened again before
    // the new 30 seconds are counted.
    entry->setIsSelected(false);
    entry->setIsSelected(true);
    EXPECT_EQ(clocks(), before + 1);
    entry->setIsSelected(false);
    EXPECT_EQ(clocks(), before);
    entry->setIsSelected(true);
    // Disposed while still expanded, so the disposal itself has to take the clock off the shared
    // timer.
    entry->dispose();
    EXPECT_EQ(clocks(), before);
}

TEST_F(WarListCellTest, TheClosingGuideStepFinishesOnTheFirstEndedTouchOnly)
{
    auto& guide = qz::ui::displays::guide::GuideManager::getInstance();
    // Builds 24 flags separated by commas: indexes 0 to 22 are "1" and index 23 is "0", which
    // leaves step 23 as the one not yet done.
    std::string flags = "1";
    for (int i = 1; i < 24; ++i) flags += i < 23 ? ",1" : ",0";
    data()->saveClintData("UserData", base::Value::object({{"config", base::Value::object({{"guideInfo", flags}})}}));
    // Reads the flags just saved, so it has to follow the save and come before the page opens and
    // shows the step.
    guide.onUserData();
    ASSERT_TRUE(guide.isNeedGuide(23));
    hold(campaign());
    open();
    ASSERT_TRUE(guide.shown());
    EXPECT_EQ(guide.shown()->step, 23);

    auto& root = qz::game::handlers::GameHandle::getInstance().ui()->displayObject();
    const auto b = cell(0)->background()->getBounds(stage.get());
    processor->enqueue(0, "began", b.x + 20, b.y + 20);
    step();
    EXPECT_TRUE(guide.isNeedGuide(23)) << "a touch that has not ended";
    processor->enqueue(0, "ended", b.x + 40, b.y + 20); // a drag: no tap, which would stop the event
    step();
    EXPECT_FALSE(guide.isNeedGuide(23));
    // The finished step must take its touch listener off the root as well, or later touches would
    // still reach it.
    EXPECT_FALSE(root.hasEventListener(engine::events::TouchEvent::TOUCH));
}

} // namespace
} // namespace ui_test
