// The fight page "07" and its fighter cards: what a report builds (music, background, columns,
// plates, the skip button and timer), a second report on the built page and the cache's hooks;
// the cards' layout, fly-in, damage, revival and stun.
#include "qz/ui/displays/fight/FightFixture.h"

#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/skills/Battle.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "tarvix/ConvertedMovieClip.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::TimerManager;
using qz::common::WarDataLink;
using qz::ui::displays::fight::FightRoleData;
using qz::ui::displays::fight::FightRoleEntry;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The timer manager finds a registration by its pair of object and method, so the Function built
// here has to name the same page and method that the page registered. It is true while the skip
// countdown is still running and false once the countdown has ended.
bool skipTimerRuns(FightPage& page)
{
    return bool(TimerManager::getInstance().isExist(TimerManager::Function(&page, &FightPage::configJumpBtnEnabel)));
}

// Team 1 is the left side and 2 the right. A side without an HP label reads "(none)", which keeps
// a missing label apart from a hidden one, whose text is "?".
std::string hpOf(const FightRoleCell& card, std::int32_t team)
{
    return card.roleHp(team) ? card.roleHp(team)->text() : "(none)";
}

class FightPageTest : public FightTest {};

TEST_F(FightPageTest, AnArenaReportBuildsThreeColumnsTheBattleAndTheHiddenSkipButtonOnTheRoot)
{
    // A wait of 1 keeps the skip timer registered after the build. With 0 the first call would
    // enable the button and end the timer, and with 3 or more it would not start, so the timer
    // check below would fail.
    WarDataLink::current().setJumpRound(1);
    // The numbers are the rounds the report holds and the rounds fought. The sizes of the two
    // sides may follow; left out, they give three fighters a side, as the counts below show.
    FightPage& page = fightWith(makeReport(FightReport::TYPE_ARENA_FIGHT, 3, 3));

    ASSERT_TRUE(page.isCreated());
    EXPECT_NE(dynamic_cast<qz::ui::data::FightPageCalls*>(&page), nullptr) << "the world boss's manager's call";
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), "xuezhan");
    ASSERT_EQ(page.cells().size(), 3u);
    for (const auto& column : page.cells()) EXPECT_EQ(column.size(), 3u);
    EXPECT_EQ(page.leftTeamCells().size(), 3u);
    EXPECT_EQ(page.rightTeamCells()[2].size(), 3u);
    ASSERT_NE(page.battle(), nullptr);
    EXPECT_NE(page.effectSet(), nullptr);
    EXPECT_EQ(page.getChildIndex(page.effectBattleContainer().get()), page.numChildren() - 1)
        << "the effects lie on top";

    // The skip button lies on the interface root itself, hidden; the skip timer runs.
    ASSERT_NE(page.btnJump(), nullptr);
    // The button's parent is the interface root and not the page, so removing the page's own
    // children does not take it away. The page has to detach it itself when it is cached or
    // disposed.
    EXPECT_EQ(page.btnJump()->parent(), &GameHandle::getInstance().ui()->displayObject());
    EXPECT_FALSE(page.btnJump()->visible());
    EXPECT_TRUE(skipTimerRuns(page));

    // The first column: the cards 2 u apart, centred on the stage.
    const double s = Constants::uiScale();
    ASSERT_EQ(page.rolePanel()->numChildren(), 3);
    const auto& first = page.cells()[0];
    const double h = first[0]->height();
    EXPECT_DOUBLE_EQ(h, 110 * s);
    // Three cards of 110 and two gaps of 2 make a column 334 units high at a scale of 1. The cast
    // binds tighter than the shift, so the free height is cut to a whole number first and halved
    // after; another order could move the column by a pixel.
    EXPECT_EQ(page.columnTop(), std::int32_t(Constants::StageHeight - (2 * 2 * s + 3 * 110 * s)) >> 1);
    // The step from card to card is the card's height plus the gap, 112 units at a scale of 1, so
    // the three cards lie 0, 112 and 224 below the column's top.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(first[i]->y(), page.columnTop() + (h + 2 * s) * double(i));
    // Each card's icons are the battle's: the left team's in member order.
    EXPECT_EQ(first[1]->roleIcon(1), page.leftTeamCells()[0][1]);
    EXPECT_EQ(first[1]->roleIcon(2), page.rightTeamCells()[0][1]);
}

TEST_F(FightPageTest, ColumnsFollowTheRoundsFoughtUpToThreeAndTheRoundsTheReportHolds)
{
    struct Case {
        std::int32_t rounds, fought;
        std::size_t columns;
    };
    // The expected count is the smallest of the rounds held, the rounds fought and three. So 5 and
    // 5 give 3, while 1 held and 3 fought give 1. A fought count of -1 is read as unsigned and
    // becomes huge, which leaves the 3 rounds held and the limit of three to decide.
    for (const Case c : {Case{3, 1, 1}, Case{5, 5, 3}, Case{1, 3, 1}, Case{2, 0, 0}, Case{3, -1, 3}}) {
        // The trace list keeps growing over the cases, so its length is noted first and the search
        // below looks at the lines this build added.
        const std::size_t traced = traces.size();
        FightPage& page = fightWith(makeReport(FightReport::TYPE_LEITAI, c.rounds, c.fought));
        EXPECT_EQ(page.cells().size(), c.columns) << c.rounds << " rounds, " << c.fought << " fought";
        EXPECT_EQ(page.leftTeamCells().size(), c.columns);
        // This holds just for the case of 1 round held and 3 fought, as 1 is below min(3, 3). For
        // -1 the comparison is 3 < 3, so no line about missing rounds is expected there.
        const bool short_ = std::uint32_t(c.rounds) < std::min<std::uint32_t>(std::uint32_t(c.fought), 3);
        EXPECT_EQ(std::any_of(traces.begin() + long(traced), traces.end(),
                              [](const std::string& t) { return t.find("columns for those it has") != t.npos; }),
                  short_);
    }
}

TEST_F(FightPageTest, APositionOneTeamFillsGivesAOneSidedCard)
{
    // With three fighters on the left and one on the right, position 0 has both sides and
    // positions 1 and 2 have a left side alone.
    FightPage& page = fightWith(makeReport(FightReport::TYPE_ARENA_FIGHT, 1, 1, 3, 1));
    const auto& column = page.cells()[0];
    ASSERT_EQ(column.size(), 3u);
    EXPECT_NE(column[0]->roleIcon(2), nullptr);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_NE(column[i]->roleIcon(1), nullptr);
        EXPECT_EQ(column[i]->roleIcon(2), nullptr);
        EXPECT_EQ(column[i]->roleName(2), nullptr);
        // The absent side is a null role in the card's data, and its icon and name are null as
        // well, so code that reads role2 has to test it first.
        EXPECT_EQ(column[i]->data()->role2, nullptr);
    }
    EXPECT_EQ(page.leftTeamCells()[0].size(), 3u);
    // The icon lists handed to the battle hold just the members that exist. The right list has one
    // entry and is not padded with nulls to the column's length, so its size tells the number of
    // fighters.
    EXPECT_EQ(page.rightTeamCells()[0].size(), 1u);
}

TEST_F(FightPageTest, ReportTypesChooseMusicBackgroundAndSkipWait)
{
    struct Case {
        std::int32_t type;
        const char* music;   // on delivery
        const char* rebuilt; // on a rebuild for a later report
        const char* background;
        std::int32_t jumpRound; // after delivery, from 4
    };
    // A wait of 4 after delivery means the type left the value alone; types 5 and 6 overwrite it
    // with 1 and 0. Type 6 is also the one row whose music differs between the first delivery and
    // a rebuild, "xuezhan" and then "fight", which is why both are listed.
    for (const Case c :
         {Case{1, "fight", "fight", "xianren", 4}, Case{2, "xuezhan", "xuezhan", "xianren", 4},
          Case{3, "xuezhan", "xuezhan", "xuezhan", 4}, Case{5, "kouyelaixi", "kouyelaixi", "kouyelaixi", 1},
          Case{6, "xuezhan", "fight", "xianren", 0}, Case{7, "fight", "fight", "xianren", 4},
          Case{92, "fight", "fight", "xianren", 4}}) {
        // The wait is shared data that outlives a page. It is set back for each case, because
        // types 5 and 6 change it and the next case would otherwise start from their value.
        WarDataLink::current().setJumpRound(4);
        auto report = makeReport(c.type, 1, 1);
        // The background id comes from the report alone, before there is a page. The check on the
        // built page further down then shows that the same id picked the atlas.
        EXPECT_EQ(FightPage::getBgId(*report), c.background) << c.type;
        FightPage& page = fightWith(report);
        EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), c.music) << c.type;
        EXPECT_EQ(WarDataLink::current().jumpRound(), c.jumpRound) << c.type;
        EXPECT_EQ(regionOf(page.backgroundImage().get(), page.getAtlas(std::string("ui_quest_bg_") + c.background)),
                  "bg");
        // The same report goes to the page that is already built, which takes the rebuild path and
        // so gives the second music column of the table.
        fightWith(report);
        EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), c.rebuilt) << c.type;
        // Disposing the page and clearing the pointer makes the next case build a new page.
        // Without it the next delivery would count as a rebuild and its music could be that of the
        // other column.
        fight->dispose();
        fight = nullptr;
    }
}

TEST_F(FightPageTest, TheWorldBossHidesTheRightHpAndTheCampaignTheRightMorale)
{
    FightPage& boss = fightWith(makeReport(FightReport::TYPE_KOUYELAIXI, 1, 1, 2, 1));
    EXPECT_EQ(hpOf(*boss.cells()[0][0], 2), "?");
    EXPECT_EQ(hpOf(*boss.cells()[0][0], 1), "1000");
    // In a played fight the plates come with the initiative intro. No time passes here, so the
    // plates have to be asked for by hand before they can be read.
    boss.createQiShiView();
    ASSERT_NE(boss.team2QiShi(), nullptr);
    // The plate's texts come as morale first and name second. The "?" of this report type is
    // confined to the HP label.
    EXPECT_THAT(textsOf(*boss.team2QiShi()), ElementsAre("95", "晓之组织")) << "its morale still shows";

    auto campaign = makeReport(FightReport::TYPE_QUEST, 1, 1);
    // The chapter gives the campaign its background id. Without it getBgId falls back to "xianren"
    // and writes a trace.
    campaign->extra.set("chapter", 2);
    // The page that showed the world boss takes this report, so the 900 read at the end also shows
    // that the hidden HP did not stay on from the fight before.
    FightPage& page = fightWith(campaign);
    page.createQiShiView();
    EXPECT_THAT(textsOf(*page.team1QiShi()), ElementsAre("120", "木叶小队"));
    EXPECT_THAT(textsOf(*page.team2QiShi()), ElementsAre("?", "晓之组织"));
    EXPECT_EQ(hpOf(*page.cells()[0][0], 2), "900");
}

TEST_F(FightPageTest, PlatesCutLongNamesToSixteenAndLeaveOutEmptyOnes)
{
    auto report = makeReport(FightReport::TYPE_ARENA_FIGHT, 1, 1);
    // The limit counts characters, not bytes. In UTF-8 each of these takes three bytes, so the
    // name has 51 and the cut one 48; a cut at 16 bytes would leave five characters and a broken
    // sixth.
    report->rounds[0]->team1->name = "一二三四五六七八九十甲乙丙丁戊己庚"; // 17
    report->rounds[0]->team2->name = "";
    FightPage& page = fightWith(report);
    page.createQiShiView();
    ASSERT_NE(page.team1QiShi(), nullptr);
    EXPECT_THAT(textsOf(*page.team1QiShi()), ElementsAre("120", "一二三四五六七八九十甲乙丙丁戊己"));
    // An empty name leaves the plate null instead of making a blank one, so users of team1QiShi()
    // and team2QiShi() have to expect null even after createQiShiView().
    EXPECT_EQ(page.team2QiShi(), nullptr);
    const double s = Constants::uiScale();
    // The plate's lower edge lies 32 units below the stage's bottom: y plus height is StageHeight
    // + 32 s.
    EXPECT_DOUBLE_EQ(page.team1QiShi()->y(), Constants::StageHeight - page.team1QiShi()->height() + 32 * s);
    // The initiative picture stays directly beneath the effect container after the plates are
    // made, so nothing createQiShiView() adds can slip in between the two.
    EXPECT_EQ(page.getChildIndex(page.xianshouImg().get()), page.getChildIndex(page.effectBattleContainer().get()) - 1);
}

TEST_F(FightPageTest, CampaignBackgroundsComeFromTheChapterOrFallBackToXianren)
{
    auto report = makeReport(FightReport::TYPE_QUEST, 1, 1);
    // A chapter may come as a number or as a string, and both give the same kind of id. A chapter
    // that is absent and one without a background of its own, such as 30, both end at "xianren".
    for (const auto& [chapter, id] : std::vector<std::pair<base::Value, std::string>>{{base::Value(1), "1"},
                                                                                      {base::Value("3"), "3"},
                                                                                      {base::Value(), "xianren"},
                                                                                      {base::Value(30), "xianren"}}) {
        // A new object drops the chapter of the case before. In the undefined case the key is then
        // missing altogether, not present with an empty value.
        report->extra = base::Value::object();
        if (!chapter.isUndefined()) report->extra.set("chapter", chapter);
        const std::size_t traced = traces.size();
        EXPECT_EQ(FightPage::getBgId(*report), id);
        EXPECT_EQ(traces.size() > traced, id == "xianren") << "the fall-back is traced";
    }
    // The page is built on the fall-back's atlas.
    report->extra = base::Value::object();
    FightPage& page = fightWith(report);
    EXPECT_TRUE(page.isCreated());
    EXPECT_EQ(regionOf(page.backgroundImage().get(), page.getAtlas("ui_quest_bg_xianren")), "bg");
}

TEST_F(FightPageTest, ASecondReportRebuildsWithOneNewEffectSetAFreshCounterAndNoCardOfTheFirst)
{
    WarDataLink::current().setJumpRound(1);
    FightPage& page = fightWith(makeReport(FightReport::TYPE_ARENA_FIGHT, 3, 3));
    pass(1000);
    // The count is 2 after one second, because the timer's function is called once during the
    // build and again after each second. The rebuild below brings it back to 1.
    ASSERT_EQ(page.jumpSecond(), 2);
    // These are copies, not references. The page empties its own lists on the rebuild, and the
    // copies keep the first cards alive so that they can be asked whether they were disposed.
    const auto firstCards = page.cells();
    const auto firstSet = page.effectSet();
    const auto firstBattle = page.battle();
    const auto background = page.backgroundImage();
    page.createQiShiView();
    // The count is taken with both plates on the page, as an upper bound. The rebuild may end with
    // fewer children but not with more, so what the first report added does not pile up.
    const std::size_t containerChildren = std::size_t(page.numChildren());

    fightWith(makeReport(FightReport::TYPE_LEITAI, 1, 1, 2, 2)); // the same background
    EXPECT_NE(page.effectSet(), firstSet);
    EXPECT_NE(page.battle(), firstBattle);
    EXPECT_TRUE(firstBattle->rounds().empty()) << "the first battle was cleared";
    EXPECT_EQ(page.jumpSecond(), 1) << "counted anew: its first call";
    EXPECT_EQ(page.backgroundImage(), background) << "the same background is kept";
    ASSERT_EQ(page.cells().size(), 1u);
    // One round with two fighters a side gives two cards. A larger number here would mean that
    // cards of the first report were still on the panel.
    EXPECT_EQ(page.rolePanel()->numChildren(), 2);
    for (const auto& column : firstCards) {
        for (const auto& card : column) EXPECT_TRUE(card->disposed());
    }
    EXPECT_EQ(page.team1QiShi(), nullptr) << "the plates went with the first report";
    EXPECT_LE(std::size_t(page.numChildren()), containerChildren);
    EXPECT_EQ(page.getChildIndex(page.effectBattleContainer().get()), page.numChildren() - 1);
    EXPECT_FALSE(page.btnJump()->visible());
    EXPECT_EQ(page.btnJump()->parent(), &GameHandle::getInstance().ui()->displayObject());

    auto gateWar = makeReport(FightReport::TYPE_BATTLE_FIGHT, 1, 1);
    fightWith(gateWar); // another background
    EXPECT_NE(page.backgroundImage(), background);
    EXPECT_TRUE(page.isCreated());
    EXPECT_EQ(regionOf(page.backgroundImage().get(), page.getAtlas("ui_quest_bg_xuezhan")), "bg");
}

TEST_F(FightPageTest, TheSkipTimerRunsOnlyForASkipWaitOfTwoOrLess)
{
    // A wait of 0 enables the button at the timer's first call, which leaves the timer.
    for (const std::int32_t wait : {0, 1, 2, 3, 4}) {
        // With an arena report, 0 enables the button at the first call and ends the timer, 1 and 2
        // leave it running with a count of 1, and 3 and 4 do not start it, which leaves the count
        // at 0.
        WarDataLink::current().setJumpRound(wait);
        FightPage& page = fightWith(makeReport(FightReport::TYPE_ARENA_FIGHT, 1, 1));
        EXPECT_EQ(skipTimerRuns(page), wait == 1 || wait == 2) << wait;
        EXPECT_EQ(page.jumpSecond(), wait == 0 ? FightPage::JUMP_ENABLED : wait <= 2 ? 1 : 0) << wait;
        fight->dispose();
        fight = nullptr;
        EXPECT_FALSE(
            TimerManager::getInstance().timerRunning() &&
            TimerManager::getInstance().isExist(TimerManager::Function(&page, &FightPage::configJumpBtnEnabel)));
    }
}

TEST_F(FightPageTest, TheCacheHooksReleaseTheFightAndBuildTheReportThatCameMeanwhile)
{
    WarDataLink::current().setJumpRound(0);
    FightPage& page = fightWith(makeReport(FightReport::TYPE_ARENA_FIGHT, 2, 2));
    const auto cards = page.cells();
    // Entering the cache lets go of all that the report built, while the page object itself stays
    // for later use. The button is on the interface root and so has to be detached as a step of
    // its own.
    page.addToCache();
    EXPECT_EQ(page.battle(), nullptr);
    EXPECT_EQ(page.effectSet(), nullptr);
    EXPECT_TRUE(page.cells().empty());
    EXPECT_EQ(page.btnJump()->parent(), nullptr);
    EXPECT_FALSE(skipTimerRuns(page));
    EXPECT_TRUE(cards[1][0]->disposed());

    // While the page is off the stage, setData() just keeps the report and raises dataChanged().
    // Building at once would load a battle and put the button on the root for a page nobody sees.
    page.setInStage(false);
    page.setData("", base::Value(makeReport(FightReport::TYPE_ARENA_FIGHT, 3, 3)));
    EXPECT_TRUE(page.dataChanged()) << "waits for the return from the cache";
    EXPECT_EQ(page.effectSet(), nullptr);
    page.setInStage(true);
    // The hook and the frames of run() then build the waiting report of three rounds, not the
    // earlier one of two, and dataChanged() falls with it.
    page.createFromCache();
    run();
    EXPECT_FALSE(page.dataChanged());
    EXPECT_EQ(page.cells().size(), 3u);
    EXPECT_NE(page.battle(), nullptr);
    EXPECT_EQ(page.btnJump()->parent(), &GameHandle::getInstance().ui()->displayObject());
}

TEST_F(FightPageTest, DisposeReleasesTheButtonThePoolAndTheTimer)
{
    WarDataLink::current().setJumpRound(0);
    FightPage& page = fightWith(makeReport(FightReport::TYPE_ARENA_FIGHT, 1, 1));
    // The button and the pool's number are taken beforehand, since the checks concern what is left
    // after the page has let go of them. `fight` stays set, so `page` still refers to an existing,
    // disposed object.
    const auto button = page.btnJump();
    const std::int32_t pool = page.poolid();
    fight->dispose();
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool), nullptr);
    EXPECT_FALSE(skipTimerRuns(page));
}

// ---- the fighter card ----

class FightRoleCellTest : public FightTest {
protected:
    // Makes a card with 500 HP on the left and 400 on the right and puts it on the game. A side
    // that is switched off stays null in the data. `bossHp` hides the right HP and has no effect
    // without a right side.
    std::shared_ptr<FightRoleCell> card(bool tomove, bool left = true, bool right = true, bool bossHp = false)
    {
        auto made = base::make<FightRoleCell>(fightAtlas(), tomove);
        auto data = std::make_shared<FightRoleData>();
        auto entry = [](const char* name, std::int32_t hp) {
            auto e = std::make_shared<FightRoleEntry>();
            e->name = name;
            e->hp = hp;
            e->curhp = hp;
            // A bare sprite stands for the portrait, so the card can be laid out and moved without
            // loading any head picture.
            e->head = base::make<engine::display::Sprite>();
            return e;
        };
        if (left) data->role1 = entry("鸣风", 500);
        if (right) data->role2 = entry("寒霜", 400);
        if (right && bossHp) data->role2->hpHidden = true;
        made->setData(data);
        game->addChild(made);
        cards.push_back(made);
        return made;
    }
    std::shared_ptr<engine::textures::TextureAtlas> fightAtlas()
    {
        // The atlas belongs to a component that has loaded it, so one holder is made on first use
        // and kept for all cards of the test. The two frames let its resources arrive before the
        // atlas is asked for.
        if (!holder) {
            holder = base::make<Probe>("fight", std::vector<std::string>{"ui_fight"});
            game->addChild(holder);
            run(2);
        }
        return holder->getAtlas("ui_fight");
    }
    void TearDown() override
    {
        // The cards go before the holder, because their images come from its atlas, and both go
        // before the fixture takes down the game they lie on. One test disposes its card itself,
        // hence the check.
        for (const auto& c : cards) {
            if (!c->disposed()) c->dispose();
        }
        cards.clear();
        if (holder) holder->dispose();
        holder = nullptr;
        FightTest::TearDown();
    }
    std::shared_ptr<Probe> holder;
    std::vector<std::shared_ptr<FightRoleCell>> cards;
};

TEST_F(FightRoleCellTest, IconsFlyInAHundredMillisecondsApartAndArriveAfterSixTenthsOfASecond)
{
    const double s = Constants::uiScale();
    const double w = Constants::StageWidth;
    std::vector<std::pair<std::int32_t, double>> arrived;
    std::vector<std::shared_ptr<FightRoleCell>> column;
    for (std::int32_t i = 0; i < 3; ++i) {
        column.push_back(card(true));
        // A card that will move starts with its icons outside the stage: the left one 100 units
        // before the left edge, the right one starting at the right edge.
        EXPECT_DOUBLE_EQ(column.back()->roleIcon(1)->x(), -100 * s);
        EXPECT_DOUBLE_EQ(column.back()->roleIcon(2)->x(), w);
    }
    const double start = clock->now();
    for (std::int32_t i = 0; i < 3; ++i) {
        // The arguments are the delay in milliseconds, an id handed back on arrival and the
        // callback. With delays of 0, 100 and 200 and a flight of 600, the arrivals fall at 600,
        // 700 and 800.
        column[std::size_t(i)]->startMoveAni(100 * i, i,
                                             FightRoleCell::MoveEnd(column[std::size_t(i)].get(), [&](std::int32_t id) {
                                                 arrived.emplace_back(id, clock->now() - start);
                                             }));
    }
    pass(50);
    EXPECT_NE(column[0]->tween(), nullptr);
    EXPECT_EQ(column[1]->tween(), nullptr) << "the second waits 100 ms";
    // In all 950 ms have passed now, enough for the last arrival at 800. The 40 ms of tolerance
    // below allow for an arrival being noticed on a frame and not between frames.
    pass(900);
    ASSERT_EQ(arrived.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(arrived[i].first, std::int32_t(i));
        EXPECT_NEAR(arrived[i].second, 100.0 * double(i) + 600, 40) << i;
        EXPECT_DOUBLE_EQ(column[i]->roleIcon(1)->x(), w * 0.5 - 140 * s);
        EXPECT_DOUBLE_EQ(column[i]->roleIcon(2)->x(), w * 0.5 + 40 * s);
        EXPECT_EQ(column[i]->movePro(), 1000);
    }
}

TEST_F(FightRoleCellTest, ASecondStartBeforeTheDelayGivesOneFlyInWithItsDelayAndCallback)
{
    auto c = card(true);
    std::vector<std::string> calls;
    c->startMoveAni(300, 1, FightRoleCell::MoveEnd(c.get(), [&](std::int32_t id) {
                        calls.push_back("first " + std::to_string(id));
                    }));
    pass(100);
    // The first call was due at 300 ms and this one is due at 100 + 200, the same moment. The
    // start time alone could not tell them apart, so the list of callbacks shows which call won
    // and that the other was dropped.
    c->startMoveAni(200, 2, FightRoleCell::MoveEnd(c.get(), [&](std::int32_t id) {
                        calls.push_back("second " + std::to_string(id));
                    }));
    pass(250);
    EXPECT_NE(c->tween(), nullptr) << "started 200 ms after the second call";
    pass(1000);
    EXPECT_THAT(calls, ElementsAre("second 2"));
}

TEST_F(FightRoleCellTest, ACardThatDoesNotMoveShowsItsIconsInPlaceAndNeverCallsBack)
{
    const double s = Constants::uiScale();
    auto c = card(false);
    EXPECT_DOUBLE_EQ(c->roleIcon(1)->x(), Constants::StageWidth * 0.5 - 140 * s);
    EXPECT_DOUBLE_EQ(c->roleIcon(2)->x(), Constants::StageWidth * 0.5 + 40 * s);
    bool called = false;
    // For a card built without movement the start is ignored, callback included. Code that waits
    // for arrivals must not count on such a card.
    c->startMoveAni(0, 0, FightRoleCell::MoveEnd(c.get(), [&](std::int32_t) { called = true; }));
    pass(800);
    EXPECT_FALSE(called);
    EXPECT_FALSE(c->moveWaiting());
}

TEST_F(FightRoleCellTest, OneSidedCardsBuildOnlyTheirSide)
{
    auto leftOnly = card(false, true, false);
    EXPECT_NE(leftOnly->roleName(1), nullptr);
    EXPECT_EQ(leftOnly->roleName(2), nullptr);
    EXPECT_EQ(leftOnly->roleHp(2), nullptr);
    auto rightOnly = card(false, false, true);
    EXPECT_EQ(rightOnly->roleIcon(1), nullptr);
    EXPECT_EQ(rightOnly->roleName(2)->text(), "寒霜");
    const std::size_t traced = traces.size();
    // The hit names side 1, which this card lacks. It is traced and dropped, and no marker appears
    // for a side without a fighter.
    rightOnly->addDamage(1, 100, 2);
    EXPECT_GT(traces.size(), traced) << "a hit on the empty side is skipped, traced";
    EXPECT_EQ(rightOnly->fightFail(1), nullptr);
}

TEST_F(FightRoleCellTest, DamagePastTheHpShowsZeroAndOneMarkerAndRevivalShowsOne)
{
    auto c = card(false);
    c->addDamage(2, 150, FightReport::TYPE_ARENA_FIGHT);
    EXPECT_EQ(hpOf(*c, 2), "250");
    EXPECT_EQ(c->fightFail(2), nullptr);
    // After 400 - 150 = 250 this hit would lead to -749. The label and curhp both stop at 0, and
    // reaching 0 is what puts up the marker.
    c->addDamage(2, 999, FightReport::TYPE_ARENA_FIGHT);
    EXPECT_EQ(hpOf(*c, 2), "0");
    EXPECT_EQ(c->data()->role2->curhp, 0);
    ASSERT_NE(c->fightFail(2), nullptr);
    const auto marker = c->fightFail(2);
    c->addDamage(2, 10, FightReport::TYPE_ARENA_FIGHT);
    EXPECT_EQ(c->fightFail(2), marker) << "one marker a side";
    const std::int32_t half = Constants::StageWidth >> 1;
    // The markers mirror each other about the middle. The right one starts 45 units after it, and
    // the left one ends 45 units before it, so its own width has to be taken off as well.
    EXPECT_DOUBLE_EQ(marker->x(), half + 45 * Constants::uiScale());
    EXPECT_EQ(hpOf(*c, 1), "500") << "the other side is untouched";

    // Revival gives back a single HP, whatever the damage was, and takes the marker off the card,
    // so a later fall can put up a new one.
    c->relife(2);
    EXPECT_EQ(hpOf(*c, 2), "1");
    EXPECT_EQ(c->fightFail(2), nullptr);
    EXPECT_EQ(marker->parent(), nullptr);

    c->addDamage(1, 800, FightReport::TYPE_ARENA_FIGHT);
    ASSERT_NE(c->fightFail(1), nullptr);
    EXPECT_DOUBLE_EQ(c->fightFail(1)->x(), half - c->fightFail(1)->width() - 45 * Constants::uiScale());
}

TEST_F(FightRoleCellTest, TheWorldBossKeepsQuestionMarksAndNeverFalls)
{
    auto c = card(false, true, true, true);
    EXPECT_EQ(hpOf(*c, 2), "?");
    // The hit is far above the 400 HP, yet a side with hidden HP shows no change and gets no
    // marker. The same hit on side 1 counts in full.
    c->addDamage(2, 5000, FightReport::TYPE_KOUYELAIXI);
    EXPECT_EQ(hpOf(*c, 2), "?");
    EXPECT_EQ(c->fightFail(2), nullptr);
    c->addDamage(1, 5000, FightReport::TYPE_KOUYELAIXI);
    EXPECT_EQ(hpOf(*c, 1), "0");
    EXPECT_NE(c->fightFail(1), nullptr) << "the player's side falls as usual";
}

TEST_F(FightRoleCellTest, OneStunClipPerCardOnTheJugglerUntilEitherStunEndsOrTheCardGoes)
{
    auto res = base::make<qz::skills::battle::BattleRes>();
    // The stun clip has to be named as needed and the handler set before the load starts.
    // setXuanyun() below takes its clip from these loaded resources.
    res->addXuanyunResNeed();
    bool loaded = false;
    res->setOkFunc(qz::skills::battle::BattleRes::OkFunction(game.get(), [&] { loaded = true; }));
    res->startLoad();
    run(6);
    ASSERT_TRUE(loaded);

    auto c = card(false);
    c->setXuanyun(1, true, res);
    const auto clip = c->xuanyunEffect();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(juggler->contains(clip.get()));
    EXPECT_EQ(clip->parent(), c.get());
    // The clip is placed from the icon of the stunned side, 50 units to the right of the icon's x.
    EXPECT_DOUBLE_EQ(clip->x(), c->roleIcon(1)->x() + 50 * Constants::uiScale());
    c->setXuanyun(2, true, res);
    EXPECT_EQ(c->xuanyunEffect(), clip) << "the other side's stun keeps the one clip";
    EXPECT_EQ(c->getChildIndex(clip.get()), c->numChildren() - 1);
    // The clip is not counted per side: ending the right side's stun removes it although the left
    // side's was not ended.
    c->setXuanyun(2, false, res);
    EXPECT_EQ(c->xuanyunEffect(), nullptr);
    EXPECT_FALSE(juggler->contains(clip.get()));
    EXPECT_EQ(clip->parent(), nullptr);

    c->setXuanyun(2, true, res);
    const auto again = c->xuanyunEffect();
    ASSERT_NE(again, nullptr);
    // The juggler holds the clip apart from the display list, so disposing the card has to remove
    // it from both. Otherwise it would go on being advanced with no card to show it.
    c->dispose();
    EXPECT_FALSE(juggler->contains(again.get())) << "a disposed card leaves no clip on the juggler";
    EXPECT_EQ(again->parent(), nullptr);
}

} // namespace
} // namespace ui_test
