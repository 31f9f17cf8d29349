// The world boss's fight page "0502" on the manual clock: the enter request on its build, the
// player's state (ready, or waiting with the revival countdown on the animation clock), the price of
// the bonus revival, the four buttons' requests, the attack records that reach the queue and the
// bar, the rolling log (few records written as they are, a roll a second in 0.5 s tweens, a long
// queue cut), the state kept across a leave and a return, and a disposal with everything running.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/animation/Juggler.h"
#include "engine/core/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/TimerManager.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeFightPage.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::worldboss::WorldBossActivePaiHang;
using qz::net::data::worldboss::WorldBossAttackInfo;
using qz::net::data::worldboss::WorldBossPlayerInfo;
using qz::ui::common::Loading;
using qz::ui::displays::qiyu::kouye::KouYeFightPage;
using qz::ui::displays::qiyu::kouye::KouYeManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `cd` picks the state: 0 is ready, a positive value is the seconds left until revival. The other
// numbers are fixed because the tests compare the page's texts and bar with them literally, such
// as 18500 in the team line and 4213000 on the bar.
std::shared_ptr<WorldBossPlayerInfo> state(std::int32_t cd, std::int32_t buyCount = 0)
{
    auto info = base::make<WorldBossPlayerInfo>();
    info->cd = cd;
    info->count = 2;
    info->buyCount = buyCount;
    info->totalDamage = 18500;
    info->bossMaxHp = 5000000;
    info->bossCurHp = 4213000;
    return info;
}

// The damage is derived from the attack number, so each log line is told apart by its text: count
// 3 gives 伤1003血. An empty name or a zero count makes a record that the page must ignore.
std::shared_ptr<WorldBossAttackInfo> attack(const char* name, std::int32_t count, std::int32_t hp = 100)
{
    auto info = base::make<WorldBossAttackInfo>();
    info->name = name;
    info->count = count;
    info->hp = hp;
    info->damage = 1000 + count;
    return info;
}

// Drives one page through `setData` and reads its parts back. Two lifetimes matter here: the page
// dies at `leave()`, while the boss manager keeps the player state, the ranking and the record
// queue for the next page.
class KouYeFightPageTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_ruvath_page2");
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<KouYeFightPage>();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        data()->player = base::make<player::PlayerData>();
    }
    // The page goes first, while the managers it works with still stand. The switch is shared by
    // all tests and the button test ends with it on, so it is put back here.
    void TearDown() override
    {
        leave();
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        ManagerTest::TearDown();
    }

    static KouYeManager& boss() { return *qz::ui::data::manager<KouYeManager>(); }

    // The page on the board, built.
    KouYeFightPage& enter()
    {
        // The cast yields null if the board gives another type, and the return would then
        // dereference null. `settle()` and a frame follow so that callers get a page whose parts
        // exist.
        page = std::dynamic_pointer_cast<KouYeFightPage>(onBoard("KouYeFightPage"));
        settle();
        frame();
        return *page;
    }
    // The page left: taken off the board and disposed, as a page switch does.
    void leave()
    {
        // Removing with `true` disposes the page; the reset then drops the fixture's own
        // reference. The null check lets `TearDown` call this after a test that has already left.
        if (page) page->removeFromParent(true);
        page.reset();
    }
    void deliver(const char* key, const base::Value& record) { page->setData(key, record); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }
    // Milliseconds on the loop clock in 100 ms ticks, a frame each (the juggler follows).
    void wait(double ms)
    {
        // Steps are whole ticks, so 150 ms would run as 200. Six frames of 1/60 s cover the 100 ms
        // of each tick, which keeps tweens and the countdown level with the timers: `wait(1000)`
        // is 10 ticks and 60 frames.
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
            frames(6);
        }
    }
    bool rolling() const
    {
        // The timer is looked up by object and method together, so a key built afresh here finds
        // the entry the page registered. With no page the answer is false.
        return page && qz::common::TimerManager::getInstance().isExist(
                           qz::common::TimerManager::Function(page.get(), &KouYeFightPage::timeRollText));
    }
    std::vector<std::string> lines() const
    {
        // Texts come in array order, which a roll rotates: index 0 is the top slot and the last
        // entry is the parked line.
        std::vector<std::string> out;
        for (const auto& line : page->rollTextArr()) out.push_back(line->text());
        return out;
    }
    // The queued records' attack numbers, oldest first.
    static std::vector<std::int32_t> queued()
    {
        std::vector<std::int32_t> out;
        // A queue not yet made and an empty one both give an empty list; a test that cares about
        // the difference must look at the optional itself.
        if (boss().tmpPlayerDamageInfo)
            for (const auto& info : *boss().tmpPlayerDamageInfo) out.push_back(info->count);
        return out;
    }
    // The enabled state of the revive-now, attack and bonus-revival buttons.
    std::vector<bool> enabled() const
    {
        return {page->fuHuoBtn()->isEnabled(), page->duizhanBtn()->isEnabled(), page->yhcsBtn()->isEnabled()};
    }

    // Null before `enter()` and after `leave()`. `deliver`, `lines` and `enabled` dereference it
    // unchecked, so they need a page that has been entered.
    std::shared_ptr<KouYeFightPage> page;
};

TEST_F(KouYeFightPageTest, TheBuildAsksForThePlayersStateAndAReadyStateOnlyAllowsTheAttack)
{
    enter();
    EXPECT_THAT(sent(), ElementsAre("27/2"));
    deliver("kouYeLaiXiEnterFight", base::Value(state(0, 3)));
    EXPECT_EQ(page->cdLable()->text(), "可以对战");
    EXPECT_THAT(enabled(), ElementsAre(false, true, false));
    EXPECT_EQ(page->selfInfo()->text(), "本队伍已攻击：2次，共伤血：18500");
    EXPECT_EQ(page->goldLabel2()->text(), "25") << "10 + 5 × 3 revivals bought";
    EXPECT_EQ(page->goldLabel()->text(), "2");
    EXPECT_DOUBLE_EQ(page->hpBar()->maximum(), 5000000);
    EXPECT_DOUBLE_EQ(page->hpBar()->value(), 4213000);
    EXPECT_EQ(boss().tmpPlayerInfo->buyCount, 3) << "kept by the manager";
    EXPECT_FALSE(juggler->contains(page.get()));
    // The largest 32-bit count: 10 + 5 × 2147483647 = 10737418245, which fits no 32-bit integer,
    // so the price has to be worked out in a wider type.
    deliver("kouYeLaiXiEnterFight", base::Value(state(0, 2147483647)));
    EXPECT_EQ(page->goldLabel2()->text(), "10737418245") << "the price of any count, without overflow";
}

TEST_F(KouYeFightPageTest, AWaitingStateCountsDownOnTheAnimationClockThenAllowsTheAttack)
{
    enter();
    deliver("kouYeLaiXiEnterFight", base::Value(state(30)));
    EXPECT_EQ(page->cdLable()->text(), "复活剩余时间：30秒");
    EXPECT_THAT(enabled(), ElementsAre(true, false, true));
    EXPECT_TRUE(juggler->contains(page.get()));
    // One frame leaves 30 − 1/60 ≈ 29.98 s, and the label drops the fraction, hence 29.
    frame();
    EXPECT_EQ(page->cdLable()->text(), "复活剩余时间：29秒") << "whole seconds, lowered each frame";
    // With the frame above this makes 66 frames, or 1.1 s: 28.9 s remain and show as 28.
    frames(65);
    EXPECT_EQ(page->cdLable()->text(), "复活剩余时间：28秒");
    // 1806 frames in all, 30.1 s, just past the end of the 30 s wait.
    frames(60 * 29);
    EXPECT_EQ(page->cdLable()->text(), "可以对战");
    EXPECT_THAT(enabled(), ElementsAre(false, true, false));
    EXPECT_FALSE(juggler->contains(page.get())) << "off the clock at zero";

    // A new state while counting: a ready one stops the countdown at once.
    deliver("kouYeLaiXiEnterFight", base::Value(state(5)));
    EXPECT_TRUE(juggler->contains(page.get()));
    deliver("kouYeLaiXiEnterFight", base::Value(state(0)));
    EXPECT_FALSE(juggler->contains(page.get()));
    EXPECT_EQ(page->cdLable()->text(), "可以对战");
}

TEST_F(KouYeFightPageTest, EachButtonSendsItsRequestBehindTheIndicatorWithTheActionsDisabled)
{
    using Button = const std::shared_ptr<qz::ui::components::QZButton>& (KouYeFightPage::*)() const;
    // A pointer to the page's accessor rather than to a button, so the table can be written
    // without touching the page's parts.
    struct Case {
        const char* name;
        Button button;
        std::int32_t cd;
        bool contestHub;
        std::vector<std::string> sent;
        std::vector<std::string> switches;
    };
    enter();
    const auto processor = base::make<engine::core::TouchProcessor>(stage);
    for (const Case& c :
         {Case{"attack", &KouYeFightPage::duizhanBtn, 0, false, {R"(27/3 {"type":"0"})"}, {}},
          Case{"revive now", &KouYeFightPage::fuHuoBtn, 10, false, {R"(27/3 {"type":"1"})"}, {}},
          Case{"bonus revival", &KouYeFightPage::yhcsBtn, 10, false, {R"(27/3 {"type":"2"})"}, {}},
          Case{"quit", &KouYeFightPage::quitBtn, 0, false, {"27/8 {}"}, {"swapPage 04"}},
          Case{"quit to the contest hub", &KouYeFightPage::quitBtn, 0, true, {"27/8 {}"}, {"swapPage 09"}}}) {
        SCOPED_TRACE(c.name);
        qz::common::SwitchConfig::values().openQiYuFenli = c.contestHub;
        // The previous case left the three action buttons disabled, so each case needs a new
        // state. A `cd` of 10 enables the two revivals, 0 the attack.
        deliver("kouYeLaiXiEnterFight", base::Value(state(c.cd)));
        frame();
        // The indicator is cleared and the record of requests marked just before the touch, so
        // that what is checked below can only come from this touch.
        Loading::hideLoading();
        mark();
        const auto b = ((*page).*c.button)()->getBounds(stage.get());
        processor->enqueue(0, "began", b.x + b.width / 2, b.y + b.height / 2);
        processor->advanceTime(1.0 / 60);
        EXPECT_EQ(sentWithBodies(), c.sent);
        std::vector<std::string> swapped;
        // Only page switches are compared; other entries in the log are passed over. `rfind` with
        // position 0 tests for a prefix.
        for (const auto& line : log())
            if (line.rfind("swapPage", 0) == 0) swapped.push_back(line);
        EXPECT_EQ(swapped, c.switches);
        EXPECT_TRUE(Loading::isLoading());
        EXPECT_THAT(enabled(), ElementsAre(false, false, false)) << "until the next state";
        processor->enqueue(0, "ended", b.x + b.width / 2, b.y + b.height / 2);
        processor->advanceTime(1.0 / 60);
        EXPECT_EQ(sentWithBodies(), c.sent) << "only the touch's beginning acts";
    }
    processor->dispose();
}

TEST_F(KouYeFightPageTest, OnlyANamedCountedAttackIsQueuedAndMovesTheBar)
{
    enter();
    deliver("kouYeLaiXiEnterFight", base::Value(state(0)));
    // The three rejected records in turn: no name, no count, no record at all. The hp values 7 and
    // 8 would show on the bar if either of the first two got through.
    deliver("kouYeLaiXiPlayerInfo", base::Value(attack("", 3, 7)));
    deliver("kouYeLaiXiPlayerInfo", base::Value(attack("甲", 0, 8)));
    deliver("kouYeLaiXiPlayerInfo", base::Value(nullptr));
    EXPECT_THAT(queued(), IsEmpty());
    EXPECT_TRUE(boss().tmpPlayerDamageInfo) << "the queue is made all the same";
    EXPECT_DOUBLE_EQ(page->hpBar()->value(), 4213000);
    EXPECT_FALSE(rolling());

    // The same kind of record as a plain JSON object, which the page must accept as well as the
    // typed one.
    deliver("kouYeLaiXiPlayerInfo", base::Json::parse(R"({"name": "乙", "count": 4, "hp": 4100000, "damage": 9})"));
    EXPECT_THAT(queued(), ElementsAre(4));
    EXPECT_DOUBLE_EQ(page->hpBar()->value(), 4100000);
    EXPECT_EQ(page->rollTextArr()[0]->text(), "乙队伍第4次攻击，伤9血");
}

TEST_F(KouYeFightPageTest, FewRecordsAreWrittenAsTheyAreAndFiveOrMoreRollOneASecond)
{
    enter();
    // Three records are below the five that start a roll, so they fill the slots from the top and
    // the rest stay blank.
    for (std::int32_t i = 1; i <= 3; ++i) deliver("kouYeLaiXiPlayerInfo", base::Value(attack("甲", i)));
    EXPECT_THAT(lines(), ElementsAre("甲队伍第1次攻击，伤1001血", "甲队伍第2次攻击，伤1002血",
                                     "甲队伍第3次攻击，伤1003血", "", ""));
    EXPECT_THAT(queued(), ElementsAre(1, 2, 3)) << "not consumed";
    EXPECT_FALSE(rolling());
    EXPECT_EQ(page->runningTweens(), 0u) << "no scroll";

    // Record 4 is still only written. Record 5 starts the roll, which takes record 1 at once;
    // record 6 joins while the timer runs and takes nothing out, leaving 2 to 6.
    for (std::int32_t i = 4; i <= 6; ++i) deliver("kouYeLaiXiPlayerInfo", base::Value(attack("甲", i)));
    // Five queued: the oldest leaves at once, the lines move up a slot.
    EXPECT_THAT(queued(), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_TRUE(rolling());
    EXPECT_EQ(page->runningTweens(), KouYeFightPage::kLines);
    // A reference to the rotated array: the line that was on top is now last, and the one that was
    // parked is at index 3, the bottom slot.
    const auto& rolled = page->rollTextArr();
    EXPECT_EQ(rolled.back()->text(), "甲队伍第1次攻击，伤1001血") << "the new text rides the line that parks";
    EXPECT_FALSE(rolled[3]->visible()) << "the parked line comes down hidden";
    // 31 frames are about 0.52 s, just over the 0.5 s a tween lasts.
    frames(31);
    for (std::size_t i = 0; i < KouYeFightPage::kLines; ++i) EXPECT_DOUBLE_EQ(rolled[i]->y(), page->slots()[i]) << i;
    EXPECT_TRUE(rolled[3]->visible()) << "shown at the bottom slot";
    EXPECT_EQ(page->runningTweens(), 0u);

    wait(1000);
    EXPECT_THAT(queued(), ElementsAre(3, 4, 5, 6));
    // This tick finds four records, below the limit, so it writes them into the slots and stops
    // the timer instead of taking one.
    wait(1000);
    EXPECT_THAT(queued(), ElementsAre(3, 4, 5, 6)) << "fewer than five: written, no more rolls";
    EXPECT_FALSE(rolling());
    EXPECT_EQ(lines()[0], "甲队伍第3次攻击，伤1003血");
    EXPECT_EQ(lines()[3], "甲队伍第6次攻击，伤1006血");
}

TEST_F(KouYeFightPageTest, AQueueOfMoreThanThirtyKeepsItsFiveOldestAndFiveNewestNewestFirst)
{
    // The queue is filled before any page exists, as if left by an earlier visit, so the build
    // itself has to cut it and begin rolling.
    boss().tmpPlayerDamageInfo.emplace();
    for (std::int32_t i = 1; i <= 31; ++i) boss().tmpPlayerDamageInfo->push_back(attack("甲", i));
    enter(); // the kept queue, cut and rolled: record 1 left at once
    // From 31 records the cut keeps 1 to 5 and then 31 down to 27, ten in all; the first roll
    // takes record 1 and nine remain.
    EXPECT_THAT(queued(), ElementsAre(2, 3, 4, 5, 31, 30, 29, 28, 27));
    EXPECT_EQ(page->rollTextArr().back()->text(), "甲队伍第1次攻击，伤1001血");

    boss().tmpPlayerDamageInfo->clear();
    for (std::int32_t i = 1; i <= 30; ++i) boss().tmpPlayerDamageInfo->push_back(attack("乙", i));
    // The roll begun above is still running, so this call takes no record either, and the size
    // shows the cut alone.
    page->updateRollText();
    EXPECT_EQ(queued().size(), 30u) << "thirty is not cut";
}

TEST_F(KouYeFightPageTest, LeavingAndComingBackKeepsTheBarTheRankingAndTheLog)
{
    enter();
    deliver("kouYeLaiXiEnterFight", base::Value(state(0)));
    auto ranking = base::make<WorldBossActivePaiHang>();
    // The smaller damage comes first on purpose: the panel's lines below prove that it sorts by
    // damage, highest first.
    ASSERT_TRUE(ranking->fromObject(base::Json::parse(R"({"ranks": [{"serverid": 1, "playerid": 7, "damage": 5},
        {"serverid": 2, "playerid": 8, "damage": 50}]})")));
    deliver("kouYeLaiXiActivePaiHang", base::Value(ranking));
    ASSERT_TRUE(page->rankPanel());
    // Holding the old panel keeps its address from being reused, so the inequality is meaningful,
    // and lets its parent be checked after the replacement.
    const auto first = page->rankPanel();
    deliver("kouYeLaiXiActivePaiHang", base::Value(ranking));
    EXPECT_NE(page->rankPanel(), first) << "a new panel each time";
    EXPECT_FALSE(first->parent());
    EXPECT_THAT(page->rankPanel()->lines(), ElementsAre("1. 0 50", "2. 0 5"));
    // These attacks lower the bar to 3999998. The page built after the return shows 4213000 again,
    // since its bar comes from the kept player state and not from the last attack.
    for (std::int32_t i = 1; i <= 2; ++i) deliver("kouYeLaiXiPlayerInfo", base::Value(attack("甲", i, 4000000 - i)));

    leave();
    mark();
    // No record is delivered to this second page, so everything checked below comes from what the
    // manager kept.
    enter();
    EXPECT_THAT(sent(), ElementsAre("27/2"));
    EXPECT_DOUBLE_EQ(page->hpBar()->value(), 4213000) << "the kept state's bar";
    EXPECT_EQ(page->selfInfo()->text(), "本队伍已攻击：2次，共伤血：18500");
    ASSERT_TRUE(page->rankPanel());
    EXPECT_THAT(page->rankPanel()->lines(), ElementsAre("1. 0 50", "2. 0 5"));
    EXPECT_THAT(queued(), ElementsAre(1, 2));
    EXPECT_THAT(lines(), ElementsAre("甲队伍第1次攻击，伤1001血", "甲队伍第2次攻击，伤1002血", "", "", ""));
}

TEST_F(KouYeFightPageTest, DisposedWithTweensTheLogAndTheCountdownRunningLeavesNothingRunning)
{
    enter();
    deliver("kouYeLaiXiEnterFight", base::Value(state(30)));
    for (std::int32_t i = 1; i <= 8; ++i) deliver("kouYeLaiXiPlayerInfo", base::Value(attack("甲", i)));
    frames(10); // the tweens half way
    // This reference keeps the disposed page readable after `leave()` resets the fixture's own.
    const auto held = page;
    // A copy, not a reference: disposal empties the page's array, and the lines are still needed
    // to compare their positions.
    const auto rolled = held->rollTextArr();
    // All three activities must be running now, or the checks after the disposal would pass
    // without proving anything.
    ASSERT_TRUE(rolling());
    ASSERT_GT(held->runningTweens(), 0u);
    ASSERT_TRUE(juggler->contains(held.get()));
    std::vector<double> at;
    for (const auto& line : rolled) at.push_back(line->y());

    leave();
    EXPECT_TRUE(held->disposed());
    EXPECT_FALSE(juggler->contains(held.get())) << "the countdown off the clock";
    EXPECT_FALSE(qz::common::TimerManager::getInstance().isExist(
        qz::common::TimerManager::Function(held.get(), &KouYeFightPage::timeRollText)));
    EXPECT_TRUE(held->rollTextArr().empty());
    // Two seconds outlast the 0.5 s tweens and would bring two more rolls, so anything left
    // running would move a line or shorten the queue.
    wait(2000);
    for (std::size_t i = 0; i < rolled.size(); ++i) EXPECT_DOUBLE_EQ(rolled[i]->y(), at[i]) << "no tween moves " << i;
    // Eight records less the one taken by the roll that the fifth started.
    EXPECT_EQ(queued().size(), 7u) << "the queue stays with the manager";
}

} // namespace
} // namespace ui_test
