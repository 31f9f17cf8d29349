// The fight page's playback on the manual clock with the real timer manager: the start (the first
// column and the battle's resources, whichever comes last), the effects, the initiative intro, the
// later columns after their round before, the hits on the cards, the skip button and what follows
// the fight by report type.
#include "qz/ui/displays/fight/FightFixture.h"

#include "tools/uiatlas/AtlasBuilder.h"

#include "kit/core/PopUpManager.h"
#include "platform/gpu/Context3D.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/skills/Battle.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/battle/BattleOneRound.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/skills/fixtures/PlayedReport.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/pop/FragmentPopWindows.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::TimerManager;
using qz::common::WarDataLink;
using qz::net::data::fight::FightBuff;
using qz::net::data::fight::FightReportDamage;
using qz::net::data::fight::FightReportOne;
using qz::skills::base::SkillBase;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The page with its flow written down: also its columns' arrivals and the hand-over.
class WatchedFightPage : public WatchedFight<FightPage> {
public:
    // The base class decides when a column is complete, so its flags are copied before the call
    // and compared after it. A column is written down just on the call that turns its flag,
    // however many calls name it.
    void onCellMoveEnd(std::int32_t index) override
    {
        const auto before = aryMoveEndOK();
        FightPage::onCellMoveEnd(index);
        for (std::size_t i = 0; i < 3; ++i) {
            if (aryMoveEndOK()[i] && !before[i]) events.push_back("column " + std::to_string(i));
        }
    }
    void showResultPage() override
    {
        // The event is written before the hand-over itself, since that step releases the battle
        // and may leave the page.
        events.push_back("result");
        FightPage::showResultPage();
    }
};

// After the last round the hand-over waits as a timer call of showResultPage. While this is true
// the fight has been played but the result has not been shown, and a skip or a dispose has to
// cancel the call.
bool pending(FightPage& page)
{
    return bool(TimerManager::getInstance().isExist(TimerManager::Function(&page, &FightPage::showResultPage)));
}

// The tests read two records: `events` holds the page's own steps in order, and log() the calls
// that leave the page, such as a page swap or the result view. Time passes just as the tests
// advance the clock.
class FightPlaybackTest : public FightTest {
protected:
    void SetUp() override
    {
        FightTest::SetUp();
        // The switch is one value for the whole process, so it is set off before and after each
        // test. Left on by the test that turns it on, it would send a won arena fight to the card
        // window instead of the result view.
        qz::common::SwitchConfig::values().openFanPai = false;
    }
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openFanPai = false;
        FightTest::TearDown();
    }
    // Puts a recording page on the board and makes it the fixture's current fight. With `holdLoad`
    // the arrival of the battle's resources is noted in loadHeld but not passed on until the test
    // does so.
    WatchedFightPage& watched(bool holdLoad = false)
    {
        auto page = watchedOnBoard<WatchedFightPage>("07", holdLoad);
        fight = page;
        return *page;
    }
    // Frames until `done` or `ms` have passed; the time it took.
    template <class Done>
    double until(Done done, double ms = 60000)
    {
        // The condition is checked before each step of 16 ms, so one that already holds costs no
        // time. Running into the limit is not a failure here: the result is then at least `ms`,
        // and callers have to check the condition or the time themselves.
        double t = 0;
        for (; t < ms && !done(); t += 16) pass(16);
        return t;
    }
    // Counts whole lines equal to the text among those logged since the last mark(). Set the mark
    // before the step under test, or earlier lines count too.
    std::size_t count(const std::string& line) const
    {
        const auto lines = log();
        return std::size_t(std::count(lines.begin(), lines.end(), line));
    }
    void press(FightPage& page) { pressSkip(*page.btnJump()); }
};

TEST_F(FightPlaybackTest, ThePlayedReportRunsColumnsAfterTheirRoundsAndHandsOverOnce)
{
    // The battle's resources come before the first column has arrived: the start waits for it.
    WatchedFightPage& page = watched();
    page.setData("", base::Value(playedReport()));
    run();
    ASSERT_TRUE(page.battleLoaded());
    // The resources are there while the first column is still flying in. Both are needed for the
    // start, and here the column is the later of the two.
    EXPECT_FALSE(page.aryMoveEndOK()[0]);
    mark();
    const double took = until([&] { return count("createFightResultView") > 0; });
    EXPECT_EQ(count("createFightResultView"), 1u);
    // Effects 0 and 1 come before the first round, then one more before each later round, which
    // makes four effects for three rounds. Column 1 does not arrive before round 0 has ended, nor
    // column 2 before round 1.
    EXPECT_THAT(page.events, ElementsAre("loaded", "column 0", "effect 0", "effect 1", "round 0", "column 1",
                                         "effect 2", "round 1", "column 2", "effect 3", "round 2", "result"));
    EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), "bg");
    EXPECT_EQ(page.battle(), nullptr);
    EXPECT_FALSE(pending(page));
    // until() returns 60000 or more when it gives up, so this tells a fight that ended from one
    // that hung.
    EXPECT_LT(took, 60000);
    // Nothing more follows.
    pass(2000);
    EXPECT_EQ(count("createFightResultView"), 1u);
}

TEST_F(FightPlaybackTest, ResourcesAfterTheColumnStartTheFightOnceOnTheirArrival)
{
    WatchedFightPage& page = watched(true);
    page.setData("", base::Value(makeReport(FightReport::TYPE_LEITAI, 1, 1)));
    run();
    // One second is longer than a column needs: its last card starts at most a few hundred
    // milliseconds late and flies for 600. What still holds the fight back is then the resources
    // alone.
    pass(1000);
    ASSERT_TRUE(page.loadHeld);
    EXPECT_THAT(page.events, ElementsAre("column 0")) << "no effect before the battle's resources";
    // The hold is lifted before the call is repeated by hand; with it still set the arrival would
    // be held a second time and the fight would not start.
    page.holdLoad = false;
    page.battleLoadOk();
    mark();
    until([&] { return count("createFightResultView") > 0; }, 20000);
    EXPECT_THAT(page.events, ElementsAre("column 0", "loaded", "effect 0", "effect 1", "round 0", "result"));
}

TEST_F(FightPlaybackTest, AOneRoundReportHandsOverHalfASecondAfterItsRoundWithoutASecondColumn)
{
    WatchedFightPage& page = watched();
    page.setData("", base::Value(makeReport(FightReport::TYPE_LEITAI, 1, 1)));
    run();
    // The loop stops as soon as the last event is the round's end. The hand-over has then been put
    // on the timer but has not run, and the time measured below starts at that point.
    until([&] { return !page.events.empty() && page.events.back() == "round 0"; }, 20000);
    ASSERT_EQ(page.events.back(), "round 0");
    EXPECT_TRUE(pending(page));
    EXPECT_EQ(page.cells().size(), 1u);
    mark();
    const double took = until([&] { return count("createFightResultView") > 0; }, 2000);
    // The wait is half a second. The bounds leave 100 ms on either side, as until() moves in steps
    // of 16 ms and the timer can fire just on such a step.
    EXPECT_GE(took, 400);
    EXPECT_LE(took, 600);
    EXPECT_THAT(page.events, Not(Contains("column 1")));
}

TEST_F(FightPlaybackTest, AReportWithoutFightersInItsFirstRoundEndsAsAfterItsLastRound)
{
    // Neither report gives a first column, so no arrival will ever start the fight. The page has
    // to notice this itself and go to its end, or the player would be left on an empty fight.
    const struct {
        const char* name;
        std::shared_ptr<FightReport> report;
    } cases[] = {
        {"no rounds", makeReport(FightReport::TYPE_LEITAI, 0, 0)},
        {"a first round without members", makeReport(FightReport::TYPE_LEITAI, 1, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WatchedFightPage& page = watched();
        // The mark is set before the report is delivered, because with nothing to play the
        // hand-over may already come during run().
        mark();
        page.setData("", base::Value(c.report));
        run();
        until([&] { return count("createFightResultView") > 0; }, 3000);
        EXPECT_EQ(count("createFightResultView"), 1u);
        EXPECT_THAT(page.events, Not(Contains("round 0")));
        // The page is taken off the board and disposed in one call, and clearing the pointer lets
        // the next case start with a page of its own.
        fight->removeFromParent(true);
        fight = nullptr;
    }
}

TEST_F(FightPlaybackTest, TheSkipDuringTheRoundBannerStartsNeitherTheIntroNorARound)
{
    // A wait of 0 enables the button at the timer's first call, so a press is accepted as early as
    // the first banner.
    WarDataLink::current().setJumpRound(0);
    WatchedFightPage& page = watched();
    page.setData("", base::Value(playedReport()));
    run();
    // The fight start has ended: the first round's banner plays, and its end would bring the intro.
    until([&] { return !page.events.empty() && page.events.back() == "effect 0"; }, 20000);
    ASSERT_EQ(page.events.back(), "effect 0");
    ASSERT_EQ(page.jumpSecond(), FightPage::JUMP_ENABLED);
    mark();
    press(page);
    // The press hands over within the call itself. The second passed below is there to show that
    // nothing left from the banner starts anything or hands over again.
    EXPECT_EQ(count("createFightResultView"), 1u);
    // The banner's end still reaches the page after the skip. Its handler therefore has to see
    // that the fight is over, or it would make the plates and begin the first round on a battle
    // already released.
    EXPECT_THAT(page.events, Contains("effect 1")) << "the banner's end is still told";
    pass(1000);
    EXPECT_EQ(page.team1QiShi(), nullptr) << "no intro";
    EXPECT_FALSE(page.xianshouImg()->visible());
    EXPECT_EQ(count("createFightResultView"), 1u);
}

TEST_F(FightPlaybackTest, AReportOfMoreThanThreeRoundsEndsAfterItsThird)
{
    WatchedFightPage& page = watched();
    // Five rounds are held and fought, but just three columns are built. Rounds count from 0, so
    // "round 3" would be a fourth one, without cards to show its hits.
    page.setData("", base::Value(makeReport(FightReport::TYPE_LEITAI, 5, 5)));
    run();
    mark();
    until([&] { return count("createFightResultView") > 0; });
    EXPECT_EQ(count("createFightResultView"), 1u);
    EXPECT_THAT(page.events, Not(Contains("round 3")));
}

TEST_F(FightPlaybackTest, TheInitiativePictureGoesToThePlateOfTheSideWithMoreMoraleEqualCountingAsLeft)
{
    const double s = Constants::uiScale();
    // The first pair is a tie and the second gives the right side the higher morale, which covers
    // both branches below. The comparison with >= is what sends the tie to the left.
    for (const auto& [left, right] : {std::pair{120, 120}, std::pair{95, 120}}) {
        auto report = makeReport(FightReport::TYPE_LEITAI, 1, 1);
        report->rounds[0]->team1->qishi = left;
        report->rounds[0]->team2->qishi = right;
        WatchedFightPage& page = watched();
        page.setData("", base::Value(report));
        run();
        until([&] { return !page.events.empty() && page.events.back() == "round 0"; }, 20000);
        pass(32); // the next frame settles it
        ASSERT_TRUE(page.xianshouImg()->visible());
        EXPECT_DOUBLE_EQ(page.xianshouImg()->scaleX(), s);
        if (left >= right) {
            const auto& plate = page.team1QiShi();
            // On the left plate the picture is placed from the plate's right end, 100 units back;
            // on the right plate from its left end, 10 units in. In both cases it starts 10 units
            // above the plate.
            EXPECT_DOUBLE_EQ(page.xianshouImg()->x(), plate->x() + plate->width() - 100 * s) << left;
            EXPECT_DOUBLE_EQ(page.xianshouImg()->y(), plate->y() - 10 * s);
        } else {
            const auto& plate = page.team2QiShi();
            EXPECT_DOUBLE_EQ(page.xianshouImg()->x(), plate->x() + 10 * s) << left;
            EXPECT_DOUBLE_EQ(page.xianshouImg()->y(), plate->y() - 10 * s);
        }
        fight->dispose();
        fight = nullptr;
    }
}

// ---- hits ----

std::shared_ptr<FightReportDamage> damageAt(std::int32_t pos, std::int32_t damage, std::int32_t team = 0)
{
    auto d = base::make<FightReportDamage>();
    d->pos = pos;
    d->damage = damage;
    // An ordinary hit leaves the team at 0, because its side comes from the action's fromTeam or
    // toTeam. Revival and removal have no such action to go by and name their side here.
    d->team = team;
    return d;
}

// Reads the first column alone, by position and side, and gives "(none)" where the side has no
// label.
std::string hpOf(FightPage& page, std::size_t pos, std::int32_t team)
{
    const auto& label = page.cells()[0][pos]->roleHp(team);
    return label ? label->text() : "(none)";
}

TEST_F(FightPlaybackTest, SkillEndsLandOnTheRoundsCardsByAttackType)
{
    auto report = makeReport(FightReport::TYPE_LEITAI, 2, 2);
    auto one = base::make<FightReportOne>();
    one->fromTeam = 1;
    one->toTeam = 2;
    // Position 0 (900 HP) takes 1000 then heals 50, applied last to first: 950, then 0 and the marker.
    one->toList.array = {damageAt(0, 1000), damageAt(0, -50), damageAt(1, 100)};
    // A rebound goes to fromTeam, here the left side. The fighter at position 2 starts with 1200
    // HP there, so 300 leaves the 900 checked below.
    one->Rebound = damageAt(2, 300);
    report->rounds[0]->fight.array.push_back(one);
    auto special = base::make<FightReportOne>();
    special->toTeam = 2;
    special->toList.array = {damageAt(0, 500)};
    // The damage of 500 in the special round has to stay without effect, although the round is
    // otherwise built like a normal one.
    report->rounds[1]->isSpecial = true;
    report->rounds[1]->fight.array.push_back(special);

    // A wait above two keeps the skip timer out of this test, which calls the handler directly and
    // plays nothing.
    WarDataLink::current().setJumpRound(4);
    FightPage& page = fightWith(report);
    ASSERT_NE(page.battle(), nullptr);
    // Two stun buffs for the same position come in one list, so the card is told twice in a single
    // call and must still end up with one clip.
    const auto stun = base::Value::array({base::Value(base::make<FightBuff>()), base::Value(base::make<FightBuff>())});
    for (std::size_t i = 0; i < 2; ++i) {
        auto buff = stun.at(i).asObject<FightBuff>();
        buff->pos = 1;
        buff->buffType = FightBuff::XUANYUN;
    }

    page.battleSkillOverHandler(0, 0, SkillBase::COMMON_ATTACK, nullptr, stun, nullptr);
    // In list order 900 - 1000 would stop at 0 and the heal would bring 50. The 0 on the label,
    // together with the marker, shows that the heal came first.
    EXPECT_EQ(hpOf(page, 0, 2), "0") << "last to first";
    EXPECT_NE(page.cells()[0][0]->fightFail(2), nullptr);
    EXPECT_EQ(hpOf(page, 1, 2), "900");
    const auto clip = page.cells()[0][1]->xuanyunEffect();
    ASSERT_NE(clip, nullptr);
    // The same action lands again and its damage counts again: position 1 goes from 900 to 800.
    // The stun does not add up, as the clip is the same object as before.
    page.battleSkillOverHandler(0, 0, SkillBase::COMMON_ATTACK, nullptr, stun, nullptr);
    EXPECT_EQ(page.cells()[0][1]->xuanyunEffect(), clip) << "one stun clip a card";
    EXPECT_EQ(hpOf(page, 1, 2), "800");

    page.battleSkillOverHandler(0, 0, SkillBase::REBOUND, nullptr, nullptr, nullptr);
    EXPECT_EQ(hpOf(page, 2, 1), "900") << "the rebound onto the attacker's side";
    // Just the first entry of toList is used, the hit on position 0, which is already at 0.
    // Position 1 keeps its 800, where the whole list would have taken it to 700.
    page.battleSkillOverHandler(0, 0, SkillBase::COUNTER, nullptr, nullptr, nullptr);
    EXPECT_EQ(hpOf(page, 0, 2), "0");
    EXPECT_EQ(hpOf(page, 1, 2), "800") << "a counter-attack: the first damage only";
    page.battleSkillOverHandler(0, 0, SkillBase::BUFF, nullptr, nullptr, nullptr);

    // Round and action are 0 as before, but the target comes from the damage object passed in:
    // position 0 of team 2, which gets 1 HP and loses its marker.
    page.battleSkillOverHandler(0, 0, SkillBase::RELIFE, damageAt(0, 0, 2), nullptr, nullptr);
    EXPECT_EQ(hpOf(page, 0, 2), "1");
    EXPECT_EQ(page.cells()[0][0]->fightFail(2), nullptr);
    // Removal ends the stun of the fighter named by the damage object, again by position and team,
    // and takes the clip off the card.
    page.battleSkillOverHandler(0, 0, SkillBase::REMOVE, damageAt(1, 0, 2), nullptr, nullptr);
    EXPECT_EQ(page.cells()[0][1]->xuanyunEffect(), nullptr);

    // A special round changes nothing; a round or an action outside the report neither.
    page.battleSkillOverHandler(1, 0, SkillBase::COMMON_ATTACK, nullptr, nullptr, nullptr);
    EXPECT_EQ(page.cells()[1][0]->roleHp(2)->text(), "900");
    page.battleSkillOverHandler(0, 7, SkillBase::COMMON_ATTACK, nullptr, nullptr, nullptr);
    page.battleSkillOverHandler(9, 0, SkillBase::COMMON_ATTACK, nullptr, nullptr, nullptr);
    // Position 8 is beyond the three cards of the column. This call and the two before it check no
    // value; they have to return without touching a card that does not exist.
    page.battleSkillOverHandler(0, 0, SkillBase::RELIFE, damageAt(8, 0, 2), nullptr, nullptr);
}

// ---- the skip button ----

TEST_F(FightPlaybackTest, TapsFlipTheSkipButtonAndPressesBeforeItsTimeOnlyTell)
{
    WarDataLink::current().setJumpRound(1);
    WatchedFightPage& page = watched(true); // the fight waits for its resources all along
    page.setData("", base::Value(makeReport(FightReport::TYPE_ARENA_FIGHT, 3, 3)));
    run();
    const auto button = page.btnJump();
    ASSERT_FALSE(button->visible());
    ASSERT_FALSE(page.cells().empty());
    ASSERT_FALSE(page.cells()[0].empty());
    // The tap lands on a card, not on bare background, so it shows that taps on the page's
    // contents also reach the listener that flips the button.
    tapOn(*page.cells()[0][0]);
    EXPECT_TRUE(button->visible()) << "a tap on a card shows the button";
    mark();
    // This tap reaches the stage as well. Were it not told apart from the others, a press on the
    // button would also hide it.
    tapOn(*button);
    EXPECT_TRUE(button->visible()) << "a tap on the button flips nothing";
    EXPECT_THAT(log(), Contains("showSystemNotice 队长，敌况未明，不能跳过战斗"));
    tapBackground();
    EXPECT_FALSE(button->visible());
    // The first tap outside the button hid it and this one shows it again, so the taps toggle and
    // do not just reveal.
    tapAt(base::Point(Constants::StageWidth / 2, Constants::StageHeight / 2));
    EXPECT_TRUE(button->visible());

    mark();
    // Until the countdown is over a press gives the notice and nothing else: the battle stays and
    // no result is asked for.
    press(page);
    EXPECT_THAT(log(), Contains("showSystemNotice 队长，敌况未明，不能跳过战斗"));
    EXPECT_THAT(log(), Not(Contains("createFightResultView")));
    EXPECT_NE(page.battle(), nullptr);

    // One call at once, then one a second: the eleventh enables it.
    pass(9950);
    // The calls at 0, 1000 and so on up to 9000 ms make ten. The one at 10000 falls into the next
    // 100 ms and is the eleventh.
    EXPECT_EQ(page.jumpSecond(), 10);
    EXPECT_EQ(regionOf(button->defaultSkin().get(), page.getAtlas("ui_fight")), "qz_ui_btn_jump1");
    pass(100);
    // JUMP_ENABLED is kept in the counter itself and replaces the number of calls, so jumpSecond()
    // is a count just until the button is enabled. The timer ends with the same call.
    EXPECT_EQ(page.jumpSecond(), FightPage::JUMP_ENABLED);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(regionOf(button->defaultSkin().get(), page.getAtlas("ui_fight")), "qz_ui_btn_jump");
    EXPECT_EQ(regionOf(button->downSkin().get(), page.getAtlas("ui_fight")), "qz_ui_btn_jump_down");
    EXPECT_FALSE(TimerManager::getInstance().isExist(TimerManager::Function(&page, &FightPage::configJumpBtnEnabel)));

    mark();
    press(page);
    EXPECT_EQ(count("createFightResultView"), 1u);
    EXPECT_EQ(page.battle(), nullptr);
    EXPECT_EQ(page.effectSet(), nullptr);
}

TEST_F(FightPlaybackTest, TheGateWarEnablesAtTheFirstCallAndAPressInTheLastHalfSecondHandsOverOnce)
{
    // An arena fight with the same wait of 2 stands at a count of 1 after the first call; for this
    // report type that call enables the button already.
    WarDataLink::current().setJumpRound(2);
    WatchedFightPage& page = watched();
    page.setData("", base::Value(makeReport(FightReport::TYPE_BATTLE_FIGHT, 1, 1)));
    run();
    EXPECT_EQ(page.jumpSecond(), FightPage::JUMP_ENABLED);
    until([&] { return !page.events.empty() && page.events.back() == "round 0"; }, 20000);
    ASSERT_TRUE(pending(page));
    mark();
    // The press hands over while the timer's own call is still waiting. It has to cancel that
    // call, or the result view would be made a second time within half a second.
    press(page);
    EXPECT_EQ(count("createFightResultView"), 1u);
    EXPECT_FALSE(pending(page));
    pass(1000);
    EXPECT_EQ(count("createFightResultView"), 1u);
}

// ---- ends ----

TEST_F(FightPlaybackTest, WhatFollowsTheFightByTypeAndCardFlipSwitch)
{
    auto* canjuan = qz::ui::data::manager<qz::ui::data::CanJuanDataManager>();
    ASSERT_NE(canjuan, nullptr);
    auto robbery = [](std::int32_t win, std::int32_t id) {
        auto r = base::make<qz::net::data::canjuan::CanjuanRobRes>();
        r->win = win;
        r->canjuan_id = id;
        return r;
    };
    struct Case {
        std::int32_t type;
        bool fanPai;
        std::int32_t winner;
        std::shared_ptr<qz::net::data::canjuan::CanjuanRobRes> robbery;
        std::vector<std::string> lines;
        bool cardFlip;
    };
    // With the card switch on, a won arena fight swaps to "05" and opens the card window, while a
    // lost one swaps and shows the result view. With it off the result view comes directly. A
    // robbery with the switch on goes by its result: a win leads to a page, a loss to the result
    // view, and no result yet to nothing at all.
    const std::vector<Case> cases = {
        {FightReport::TYPE_KUAFU_ZHANKUANG, false, 1, nullptr, {"swapPage 05"}, false},
        {FightReport::TYPE_KOUYELAIXI, true, 1, nullptr, {"swapPage 0502"}, false}, // back through skipFightScene
        {FightReport::TYPE_ARENA_FIGHT, true, 1, nullptr, {"swapPage 05"}, true},
        {FightReport::TYPE_ARENA_FIGHT, true, 2, nullptr, {"swapPage 05", "createFightResultView"}, false},
        {FightReport::TYPE_ARENA_FIGHT, false, 1, nullptr, {"createFightResultView"}, false},
        {FightReport::TYPE_SKILL_ROBBERY, true, 1, robbery(1, 21001), {"swapPage 04"}, false},
        {FightReport::TYPE_SKILL_ROBBERY, true, 1, robbery(1, 21002), {"swapPage 0401"}, false},
        {FightReport::TYPE_SKILL_ROBBERY, true, 1, robbery(1, 0), {"swapPage 0401"}, false},
        {FightReport::TYPE_SKILL_ROBBERY, true, 2, robbery(0, 0), {"createFightResultView"}, false},
        {FightReport::TYPE_SKILL_ROBBERY, true, 1, nullptr, {}, false},
        {FightReport::TYPE_SKILL_ROBBERY, false, 1, nullptr, {"createFightResultView"}, false},
        {FightReport::TYPE_QUEST, true, 1, nullptr, {"createFightResultView"}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        qz::common::SwitchConfig::values().openFanPai = c.fanPai;
        canjuan->canjuanResult = c.robbery;
        canjuan->curSkillGot = 2;
        // Case 5 is the robbery that completes a skill: 2 pieces held plus the one won make 3 of
        // 3, which leads to "04". With a total of 5 the same win leads to "0401". The choice hangs
        // on the row's index, so a row added before it means changing this number.
        canjuan->curSkillTotal = i == 5 ? 3 : 5;
        WarDataLink::current().setJumpRound(3);
        auto report = makeReport(c.type, 1, 1);
        report->result->winner = c.winner;
        FightPage& page = fightWith(report);
        kit::core::PopUpManager::reset();
        // Another tune is set on purpose, so that finding "bg" afterwards shows that the hand-over
        // changed the music.
        qz::common::mp3::MP3Player::getInstance().playMp3("fight");
        mark();
        // The hand-over is called directly, without playing the fight, and the mark before it
        // keeps the lines of the build out of the comparison.
        page.showResultPage();
        std::vector<std::string> lines;
        for (const auto& line : log()) {
            // rfind with position 0 matches just at the start of the line, so this keeps page
            // swaps with any target and the result view. Other logged calls do not count.
            if (line.rfind("swapPage", 0) == 0 || line == "createFightResultView") lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines) << i;
        EXPECT_EQ(qz::common::mp3::MP3Player::getInstance().mp3Name().value_or(""), "bg") << i;
        const auto& pops = kit::core::PopUpManager::popUps();
        const bool flip = std::any_of(pops.begin(), pops.end(), [](const auto& p) {
            return std::dynamic_pointer_cast<qz::ui::displays::pop::CanJuanSuccessPopWindow2>(p) != nullptr;
        });
        EXPECT_EQ(flip, c.cardFlip) << i;
        if (c.type == FightReport::TYPE_KUAFU_ZHANKUANG) {
            EXPECT_EQ(WarDataLink::current().jumpRound(), 4);
            EXPECT_EQ(page.battle(), nullptr);
        }
        // A robbery that won a piece raises the count held from 2 to 3. An id of 0 means no piece
        // was won, even with win at 1, so those rows are left out.
        if (c.type == FightReport::TYPE_SKILL_ROBBERY && c.robbery && c.robbery->canjuan_id != 0) {
            EXPECT_EQ(canjuan->curSkillGot, 3) << i;
        }
        kit::core::PopUpManager::reset();
        fight->dispose();
        fight = nullptr;
    }
}

TEST_F(FightPlaybackTest, SkipFightSceneAndLeavingInTheLastHalfSecondLeaveNothingPending)
{
    for (const bool skip : {true, false}) {
        WatchedFightPage& page = watched();
        page.setData("", base::Value(makeReport(FightReport::TYPE_LEITAI, 1, 1)));
        run();
        until([&] { return !page.events.empty() && page.events.back() == "round 0"; }, 20000);
        ASSERT_TRUE(pending(page));
        mark();
        if (skip) {
            // skipFightScene() leaves for another page and shows no result view. It has to release
            // the effects and also cancel the hand-over that is waiting on the timer.
            page.skipFightScene();
            EXPECT_THAT(log(), ElementsAre("swapPage 0502"));
            EXPECT_EQ(page.effectSet(), nullptr);
        } else {
            fight->dispose();
        }
        EXPECT_FALSE(pending(page));
        // A second is longer than the half second of the wait, so a call left behind on either
        // path would have shown up in the count.
        pass(1000);
        EXPECT_EQ(count("createFightResultView"), 0u) << skip;
        fight->dispose();
        fight = nullptr;
    }
}

// True from the first skill started in the first round. It is false before the battle exists and
// again after it has been released, so it can be asked on every frame.
bool skillStarted(const FightPage& page)
{
    if (!page.battle()) return false;
    const auto& rounds = page.battle()->rounds();
    return !rounds.empty() && !rounds[0]->started().empty();
}

TEST_F(FightPlaybackTest, LeavingAtAnyMomentLeavesNoTimerListenerObjectOrTextureAndFramesRunOn)
{
    // Left as the interface root leaves "07": taken off the board and disposed. Whatever the page
    // made (its objects, cards, icons, clips, tweens' targets, the battle and the effect set) is
    // gone once it has been left: nothing on the juggler, the timer or the root holds any of it,
    // and its textures are released.
    const auto* root = &GameHandle::getInstance().ui()->displayObject();
    // The root may have touch listeners of its own, so its state is noted before any page is made
    // and compared with later, instead of expecting none.
    const bool listened = root->hasEventListener(engine::events::TouchEvent::TOUCH);
    struct Moment {
        const char* name;
        std::function<bool(WatchedFightPage&)> reached;
    };
    const auto has = [](const WatchedFightPage& page, const char* event) {
        return std::find(page.events.begin(), page.events.end(), event) != page.events.end();
    };
    // The moments follow the order of a played fight. Each is the first frame on which its
    // condition holds, so every case leaves with other things still running: tweens, an effect,
    // the plates, a skill, a later column or the timer's last call.
    const std::vector<Moment> moments = {
        {"columns moving in", [](WatchedFightPage& page) { return page.totalMoveCount() > 0; }},
        {"fight start effect", [&](WatchedFightPage& page) { return has(page, "column 0"); }},
        {"round banner", [&](WatchedFightPage& page) { return has(page, "effect 0"); }},
        {"initiative intro", [&](WatchedFightPage& page) { return has(page, "effect 1"); }},
        {"mid-round", [](WatchedFightPage& page) { return skillStarted(page); }},
        {"second column", [&](WatchedFightPage& page) { return has(page, "round 0"); }},
        {"last half second", [](WatchedFightPage& page) { return pending(page); }},
    };
    // What the run keeps once made (the fonts of the hit numbers, the engine's plain textures)
    // comes with a first play to its hand-over; the textures live then are the measure.
    {
        WatchedFightPage& page = watched();
        page.setData("", base::Value(playedReport()));
        run();
        until([&] { return has(page, "result"); });
        ASSERT_TRUE(has(page, "result"));
        fight->removeFromParent(true);
        fight = nullptr;
        pass(100);
    }
    // The number is taken after one complete fight has been left. Taken before it, textures that
    // are made once and kept would look like leaks in the first case.
    const int textures = gpu->context->liveTextures();
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.name);
        WarDataLink::current().setJumpRound(0);
        WatchedFightPage& page = watched();
        page.setData("", base::Value(playedReport()));
        run();
        until([&] { return moment.reached(page); });
        ASSERT_TRUE(moment.reached(page));
        pass(48); // a few frames into it
        EXPECT_TRUE(root->hasEventListener(engine::events::TouchEvent::TOUCH));
        // The pointers are weak so that the list itself keeps nothing alive. An object still found
        // through them later is held by something other than this test.
        std::vector<std::weak_ptr<base::Object>> made{page.battle(), page.effectSet()};
        // The button hangs on the interface root, so a walk over the page's children would miss it
        // and what lies under it. It is added separately, and all of this has to be collected
        // before the page is left.
        madeUnder(page.btnJump(), made);
        madeByFight(fight, page.cells(), page.leftTeamCells(), page.rightTeamCells(), made);

        mark();
        {
            // Leaving starts nothing on the battle the page held: no step's clip or picture is made.
            const AddedUnder added(*fight);
            // Leaving stops tweens and effects, and stopping one could run its completion step.
            // The watch around this call shows whether such a step put anything new on the page.
            fight->removeFromParent(true);
            EXPECT_THAT(added.added(), IsEmpty()) << "added to the page while it was left";
        }
        // This drops the test's own hold on the page, without which the page could not be gone by
        // the count below. `page` must not be used from here on; the checks go by the weak
        // pointers, the root and the log.
        fight = nullptr;
        EXPECT_TRUE(TimerManager::getInstance().registrations().empty());
        EXPECT_EQ(root->hasEventListener(engine::events::TouchEvent::TOUCH), listened);
        // The count is taken before any further frame, so an object that is let go just when a
        // tween or timer runs out is found too. The second count, after a second of frames, covers
        // whatever those frames might bring back.
        EXPECT_EQ(stillAlive(made), 0u) << "at once";
        pass(1000); // the juggler and the loop run on over what the page left
        EXPECT_EQ(count("createFightResultView"), 0u);
        EXPECT_EQ(stillAlive(made), 0u) << "of " << made.size() << " objects the page made";
        EXPECT_EQ(gpu->context->liveTextures(), textures);
    }
}

} // namespace
} // namespace ui_test
