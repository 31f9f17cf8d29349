// The event cells' one client countdown: each cell's rule at its first steps, late ticks and the
// page cache adding no error, its end; and the hub cell base ending it (and its texture pool) with
// the cell.
#include "qz/ui/UiFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "platform/Timers.h"
#include "qz/common/TimerManager.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/displays/qiyu/CellCountdown.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::common::TimerManager;
using qz::ui::displays::qiyu::CellCountdown;
using qz::ui::displays::qiyu::HubCell;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A cell with a countdown and a pool, writing down what its countdown shows.
class CountingCell final : public HubCell {
public:
    std::vector<std::int32_t> shown;
    void startAt(double seconds, double arrivedMs)
    {
        countdown(CellCountdown::kWorldBoss, CellCountdown::Step(this, &CountingCell::step)).start(seconds, arrivedMs);
    }
    std::int32_t pool() { return poolId(); }

private:
    void step(std::int32_t left) { shown.push_back(left); }
};

class CellCountdownTest : public UiTest {
protected:
    void TearDown() override
    {
        countdown.reset(); // its entry ends before the services do
        UiTest::TearDown();
    }

    // `ms` of the shared timer's ticks, each `gap` ms after the last (100: on time).
    void run(double ms, double gap = 100)
    {
        for (double t = 0; t < ms; t += gap) {
            clock->advance(gap);
            loop->runOnce(0);
        }
    }
    CellCountdown& make(CellCountdown::Rule rule)
    {
        countdown = base::make<CellCountdown>(rule, CellCountdown::Step([this](std::int32_t left) {
                                                  shown.push_back(left);
                                                  at.push_back(platform::getTimer());
                                              }));
        return *countdown;
    }

    std::shared_ptr<CellCountdown> countdown;
    std::vector<std::int32_t> shown;
    std::vector<double> at; // the clock at each step
};

TEST_F(CellCountdownTest, EachCellsRuleAtItsFirstSteps)
{
    struct Case {
        const char* cell;
        CellCountdown::Rule rule;
        double seconds, ageMs;
        std::vector<std::int32_t> shown; // at once, then a second apart
    };
    for (const Case& c : {
             // a tutoring drawn with 1 second left shows 00:00:00 at once and thanks a second later
             Case{"tutoring", CellCountdown::kTutoring, 1, 0, {0, -1}},
             Case{"tutoring", CellCountdown::kTutoring, 10, 2500, {7, 6, 5}},
             // 25 hours half a second old: 1天0小时59分钟58秒 at once
             Case{"lucky cat", CellCountdown::kLuckyCat, 90000, 500, {89998, 89997, 89996}},
             Case{"lucky cat", CellCountdown::kLuckyCat, 2, 0, {1, 0}},
             // 3725 s: 01:02:05 at once, 01:02:04 a second later
             Case{"world boss", CellCountdown::kWorldBoss, 3725, 0, {3725, 3724, 3723}},
             Case{"world boss", CellCountdown::kWorldBoss, 1, 0, {1, 0}},
             // a record older than its seconds ends at once
             Case{"tutoring", CellCountdown::kTutoring, 3, 9000, {-1}},
         }) {
        SCOPED_TRACE(std::string(c.cell) + " " + std::to_string(c.seconds));
        shown.clear();
        make(c.rule).start(c.seconds, platform::getTimer() - c.ageMs);
        run(2500);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(countdown->ended() || c.shown.size() == 3u);
        countdown.reset();
    }
    EXPECT_THAT(TimerManager::getInstance().registrations(), IsEmpty()) << "every entry ended with its countdown";
}

TEST_F(CellCountdownTest, LateTicksAndThePageCacheAddNoError)
{
    const double start = platform::getTimer();
    make(CellCountdown::kWorldBoss).start(100, start);
    run(9100, 130); // every tick 30 ms late: each second's step 300 ms later than the last
    ASSERT_GE(shown.size(), 6u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], 100 - std::int32_t((at[i] - start) / 1000)) << "step " << i << " at " << at[i] - start;
    }
    EXPECT_LT(shown.back(), 100 - std::int32_t(shown.size() - 1)) << "a count of steps would lag behind";

    shown.clear();
    countdown->stop(); // the hub cached
    run(30000);
    EXPECT_THAT(shown, IsEmpty());
    countdown->resume(); // and back
    EXPECT_THAT(shown, ElementsAre(61)) << "30 lower, at once";
    run(1000);
    EXPECT_THAT(shown, ElementsAre(61, 60));
}

TEST_F(CellCountdownTest, TheHubCellEndsItsCountdownAndItsPoolWithItself)
{
    auto cell = base::make<CountingCell>();
    cell->startAt(50, platform::getTimer());
    ASSERT_THAT(cell->shown, ElementsAre(50));
    cell->createUIWidthData();

    cell->addToCache();
    run(30000);
    EXPECT_THAT(cell->shown, ElementsAre(50));
    cell->resetCacheView();
    EXPECT_THAT(cell->shown, ElementsAre(50, 20));

    cell->removeDisExceptData(); // stripped by the list
    run(2000);
    EXPECT_THAT(cell->shown, ElementsAre(50, 20));
    cell->resetCacheView();
    EXPECT_THAT(cell->shown, ElementsAre(50, 20)) << "a stripped cell's countdown waits for its next build";

    cell->startAt(50, platform::getTimer());
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t before = pools.pools().size();
    const std::int32_t pool = cell->pool();
    EXPECT_EQ(cell->pool(), pool) << "taken once";
    EXPECT_EQ(pools.pools().size(), before + 1);
    cell->dispose();
    EXPECT_EQ(pools.pools().size(), before);
    EXPECT_EQ(cell->heldPool(), -1);
    const std::size_t steps = cell->shown.size();
    run(3000);
    EXPECT_EQ(cell->shown.size(), steps) << "no tick after dispose";
    EXPECT_THAT(TimerManager::getInstance().registrations(), IsEmpty());
    cell->dispose(); // a second dispose gives nothing back twice
    EXPECT_EQ(pools.pools().size(), before);
}

} // namespace
} // namespace ui_test
