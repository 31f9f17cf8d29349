// The battle: loading and its handler, starting rounds, clearing at any moment, and the played
// report watched as the fight page watches it (the notices in order, the same frames every time,
// nothing left on the juggler or the loop after a clear).
#include "qz/skills/Battle.h"
#include "platform/TimerQueue.h"
#include "qz/common/QZGameSetting.h"
#include "qz/skills/SkillFixture.h"
#include "qz/skills/battle/BattleResItem.h"
#include "qz/skills/fixtures/PlayedReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::skills::Battle;

// Holds the report and the cells of the latest play, because the tests read the report after the
// fight and hand the cells to the watcher.
class BattleTest : public SkillFixture {
protected:
    // Each call decodes the report anew and makes new cells, replacing both members. A test that
    // needs the records of an earlier play has to keep its own pointer to them before calling this
    // again.
    std::shared_ptr<Battle> played()
    {
        report = playedReport();
        cells = battleCells(*layer, 3);
        return base::make<Battle>(roundsOf(*report), layer, cells);
    }
    Battle::ReadyFunction counting(int& count)
    {
        // The counter is held by reference, so it has to outlive any call the battle may still
        // make.
        return Battle::ReadyFunction(layer, [&count] { ++count; });
    }

    std::shared_ptr<qz::net::data::fight::FightReport> report;
    Battle::Cells cells;
};

TEST_F(BattleTest, ZeroRoundsLoadOnlyTheTotalDamageAtlasAndTheStunClip)
{
    putBattleContent();
    const auto battle = base::make<Battle>(Battle::Rounds{}, layer, Battle::Cells{});
    EXPECT_EQ(battle->roundNum(), 0);
    EXPECT_FALSE(battle->running());
    int ready = 0;
    battle->loadRes(counting(ready));
    turns(40);
    EXPECT_EQ(ready, 1);
    std::vector<std::string> paths;
    for (const auto& item : battle->battleRes()->items()) paths.push_back(item->resUrl);
    EXPECT_EQ(paths, (std::vector<std::string>{qz::skills::battle::BattleRes::resUrlTotalDamageXml(),
                                               qz::skills::battle::BattleRes::resUrlTotalDamagePng(),
                                               qz::skills::battle::BattleRes::resUrlXuanyunXml(),
                                               qz::skills::battle::BattleRes::resUrlXuanyunPng()}));
    // With no rounds even round 0 lies outside the report, and starting it must do nothing.
    // Clearing a battle that is already cleared is allowed too.
    battle->start(0);
    battle->clear();
    battle->clear();
}

TEST_F(BattleTest, RoundsOutsideTheReportAndLoadingTwice)
{
    onBattleLayer();
    const auto battle = played();
    EXPECT_EQ(battle->roundNum(), 3);
    int first = 0, second = 0;
    battle->loadRes(counting(first));
    // The second call replaces the handler of the first while the load goes on: the first is never
    // called and the second is called once.
    battle->loadRes(counting(second));
    turns(400);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Every distinct path once.
    std::set<std::string> paths;
    for (const auto& item : battle->battleRes()->items()) EXPECT_TRUE(paths.insert(item->resUrl).second);
    // The report has rounds 0 to 2, so 3 is the first index past the end. None of these may start
    // anything in any round.
    for (const std::int32_t round : {-1, 3, 99}) {
        battle->start(round);
        for (const auto& player : battle->rounds()) EXPECT_TRUE(player->started().empty()) << round;
    }
    // A round can be started without the one before it having been played.
    battle->start(1);
    EXPECT_FALSE(battle->rounds()[1]->started().empty());
    EXPECT_FALSE(battle->running());
    battle->clear();
    // After a clear the number of rounds is still 3 while the list of rounds is empty, so
    // roundNum() must not be used as a bound for indexing rounds() from then on.
    EXPECT_EQ(battle->roundNum(), 3);
    EXPECT_TRUE(battle->rounds().empty());
}

TEST_F(BattleTest, ClearWhileLoadingDropsTheHandler)
{
    onBattleLayer();
    const auto battle = played();
    int ready = 0;
    battle->loadRes(counting(ready));
    // Three turns leave the load unfinished. The 400 turns after the clear are as many as the full
    // load is given in the test above, so a handler that was still held would have its chance to
    // run.
    turns(3);
    battle->clear();
    turns(400);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(battle->battleRes()->items().empty());
    battle->clear();
    // Clearing is final for a battle: a later loadRes() neither loads nor calls the handler, so
    // another play needs a new Battle.
    battle->loadRes(counting(ready)); // nothing after clear
    turns(40);
    EXPECT_EQ(ready, 0);
}

TEST_F(BattleTest, ThePlayedReportsNoticesInOrder)
{
    onBattleLayer();
    qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
    const auto battle = played();
    BattleWatcher watcher(battle, layer, cells, clock, *loop, juggler);
    watcher.watch();
    // The watch also ends without the fight being over, and comparing the notices of a fight cut
    // short would mislead.
    ASSERT_TRUE(watcher.over);
    // The whole list is compared, so a notice that is missing, repeated or out of turn fails, not
    // only one with wrong contents.
    EXPECT_EQ(watcher.notices, (std::vector<std::string>{
                                   // Round 0: the passives give none; attack (talent: the stun),
                                   // wrapped smart and its rebound, full-screen single, the
                                   // removal with its record and list, the counter.
                                   "notice 0 0 0 null talents1 null",
                                   "notice 0 1 0 null null null",
                                   "notice 0 1 1 null null null",
                                   "notice 0 2 0 null null null",
                                   "notice 0 3 5 info(2,0,0) null removed1",
                                   "notice 0 4 2 null null null",
                                   // Round 1: the group (its stun), the multi-buff, the finishing
                                   // blow and the revival, the double attack, the rebound and the
                                   // attacker's revival.
                                   "notice 1 0 0 null talents1 null",
                                   "notice 1 0 3 null null null",
                                   "notice 1 1 2 null null null",
                                   "notice 1 1 4 info(1,0,500) null null",
                                   "notice 1 2 2 null null null",
                                   "notice 1 2 1 null null null",
                                   "notice 1 2 4 info(1,0,80) null null",
                                   // Round 2: the showdown.
                                   "notice 2 0 0 null null null",
                               }));
    // The records as the screen reads them afterwards.
    EXPECT_EQ(report->rounds[1]->fight[1]->toList[0]->team, 1);
    EXPECT_EQ(report->rounds[1]->fight[2]->Rebound->team, 1);
}

// The first line where two traces differ, with its neighbour, or "" when they are equal.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    // Goes on to the end of the longer trace, so a missing tail counts as a difference. With two
    // lines against three, the first two equal, the result names frame 3 and shows "(none)" for
    // the shorter one.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "frame " + std::to_string(i + 1) + ":\n" + x + "\n" + y;
    }
    return "";
}

TEST_F(BattleTest, TheSameFightFrameByFrame)
{
    onBattleLayer();
    qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
    const auto firstBattle = played();
    BattleWatcher once(firstBattle, layer, cells, clock, *loop, juggler);
    const auto first = once.watch();
    ASSERT_TRUE(once.over);
    // The first play's objects are taken off the layer and disposed of, since the frames of the
    // next play would otherwise include them.
    layer->removeChildren(0, -1, true);
    // Replayed from a fresh decoding, and from the records the first play wrote into.
    const auto keptReport = report;
    const auto secondBattle = played();
    BattleWatcher again(secondBattle, layer, cells, clock, *loop, juggler);
    const auto second = again.watch();
    EXPECT_EQ(firstDifference(second, first), "");
    layer->removeChildren(0, -1, true);
    // The third play does not go through played(), so it has to make its own cells on the emptied
    // layer.
    cells = battleCells(*layer, 3);
    BattleWatcher same(base::make<Battle>(roundsOf(*keptReport), layer, cells), layer, cells, clock, *loop, juggler);
    const auto third = same.watch();
    EXPECT_EQ(firstDifference(third, first), "");
    // Two traces that are empty or break off early would also be equal; this makes sure that a
    // real fight was compared.
    EXPECT_GT(first.size(), 300u);
}

// Plays the report once to learn its length, then plays it again and again, clearing after a
// different number of frames each time. After each clear it looks for timers on the loop and for
// clips that something still owns.
TEST_F(BattleTest, ClearedAtAnyFrameLeavesNothingRunning)
{
    onBattleLayer();
    qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
    int length = 0;
    {
        const auto battle = played();
        BattleWatcher whole(battle, layer, cells, clock, *loop, juggler);
        length = int(whole.watch().size());
        layer->removeChildren(0, -1, true);
    }
    // Counted after the measuring play has gone, as the level each clear has to come back to.
    const std::size_t timersBefore = loop->timers()->size();
    // Takes at most 23 moments spread over the fight. With 600 frames the step is 600 / 23 + 1 =
    // 27, giving 1, 28, 55 and so on; the added 1 keeps the step above zero for a very short
    // fight.
    for (int n = 1; n < length; n += length / 23 + 1) {
        SCOPED_TRACE("cleared after " + std::to_string(n) + " frames");
        // Weak pointers, so that the test does not itself keep the clips alive. An address can
        // come up again only after its former clip has gone, so overwriting that entry loses
        // nothing.
        std::map<const void*, std::weak_ptr<engine::display::DisplayObject>> clips;
        {
            const auto battle = played();
            BattleWatcher watcher(battle, layer, cells, clock, *loop, juggler);
            watcher.begin();
            for (int i = 0; i < n && !watcher.over; ++i) {
                watcher.frame();
                // Walks the whole tree under the layer with a list of objects still to visit. This
                // is done after every frame, because a clip may be shown for a short while only
                // and still be held somewhere later.
                std::vector<std::shared_ptr<engine::display::DisplayObject>> open{layer};
                while (!open.empty()) {
                    const auto object = open.back();
                    open.pop_back();
                    if (dynamic_cast<tarvix::ConvertedMovieClip*>(object.get())) clips[object.get()] = object;
                    if (const auto c = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(object)) {
                        for (std::int32_t k = 0; k < c->numChildren(); ++k) open.push_back(c->getChildAt(k));
                    }
                }
            }
            battle->clear();
            // Checked while the battle and the watcher still exist, so clear() itself has to have
            // removed the timers; their destructors cannot do it for it.
            EXPECT_EQ(loop->timers()->size(), timersBefore);
        }
        // One more step with the battle and the watcher gone: anything still on the juggler would
        // be driven here without them.
        juggler->advanceTime(1.0 / 60);
        layer->removeChildren(0, -1, true);
        // A clip has expired only when nobody owns it any more, so a single reference left on the
        // juggler, in a closure or on the layer fails this.
        for (const auto& [at, clip] : clips) EXPECT_TRUE(clip.expired());
    }
}

} // namespace
} // namespace ui_test
