/*
 * Steps a simulated clock through the shared timer and checks when callbacks run, how
 * registrations are kept, and when the timer starts and stops. A tick is 100 ms. Registrations
 * stand in a list in order of adding; a callback is found again by comparison, so adding it a
 * second time changes its entry and removing it takes the entry out.
 */
#include "qz/common/TimerManager.h"

#include "base/Error.h"
#include "qz/common/LocalParams.h"
#include "qz/common/QZAppConfig_Game.h"
#include "qz/common/QZGameSetting.h"
#include "qz/common/TimerData.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

using qz::common::TimerManager;

namespace {

class TimerManagerTest : public CommonServicesTest {
protected:
    // A callback that records the clock's time of each call.
    TimerManager::Function recorder(std::vector<double>& at)
    {
        return TimerManager::Function([this, &at] { at.push_back(clock->now()); });
    }
    void ticks(int n) { loop->step(100.0 * n); }
    TimerManager& tm() { return TimerManager::getInstance(); }
};

TEST_F(TimerManagerTest, PeriodCountsFromTheRegistration)
{
    std::vector<double> quiet, eager;
    // True as the second argument waits for the first full period; false also calls at once, at
    // time 0. Ten ticks are 1000 ms, and the 31st shows that nothing extra is called.
    tm().add(recorder(quiet), true, 10);
    tm().add(recorder(eager), false, 10);
    EXPECT_EQ(eager, (std::vector<double>{0}));
    ticks(31);
    EXPECT_EQ(quiet, (std::vector<double>{1000, 2000, 3000}));
    EXPECT_EQ(eager, (std::vector<double>{0, 1000, 2000, 3000}));
}

TEST_F(TimerManagerTest, AddingAgainSetsThePeriodInPlace)
{
    std::vector<double> a, b;
    auto fa = recorder(a);
    tm().add(fa, true, 10);
    tm().add(recorder(b), true, 4);
    ticks(5);
    // Counting starts over at 500 ms with the new period: 500 + 300 = 800, then 1100. The old
    // period would have been due at 1000.
    tm().add(fa, true, 3);
    ASSERT_EQ(tm().registrations().size(), 2u);
    EXPECT_EQ(tm().registrations()[0]->fun, fa) << "keeps its place";
    EXPECT_EQ(tm().registrations()[0]->index, 0) << "and its number";
    EXPECT_EQ(tm().registrations()[0]->delay, 3);
    ticks(7);
    EXPECT_EQ(a, (std::vector<double>{800, 1100}));
}

TEST_F(TimerManagerTest, ZeroTicksIsCalledOnlyAtOnce)
{
    std::vector<double> at;
    auto f = recorder(at);
    tm().add(f, false, 0);
    ticks(50);
    EXPECT_EQ(at, (std::vector<double>{0}));
    EXPECT_NE(tm().isExist(f), nullptr) << "stays registered";
    // A negative period acts like 0; with no call at once either, this callback is never run.
    tm().add(recorder(at), true, -3);
    ticks(50);
    EXPECT_EQ(at.size(), 1u);
}

TEST_F(TimerManagerTest, TheLastRemovalStopsTheTimer)
{
    std::vector<double> at;
    auto f = recorder(at);
    TimerManager::Function never([] {});
    tm().remove(never); // never added: nothing happens
    EXPECT_FALSE(tm().timerRunning());

    tm().add(f, true, 1);
    EXPECT_TRUE(tm().timerRunning());
    // A removal that finds nothing stops the timer only when the list is empty, which it is not
    // here.
    tm().remove(never);
    EXPECT_TRUE(tm().timerRunning());
    tm().remove(f);
    EXPECT_EQ(tm().isExist(f), nullptr);
    EXPECT_FALSE(tm().timerRunning());
    ticks(10);
    EXPECT_TRUE(at.empty());

    // A callback that removes itself at once leaves the timer running on an empty list until a
    // later removal finds the list empty.
    TimerManager::Function self;
    // Captured by reference, since `self` gets its value only from this assignment; a captured
    // copy would still be the empty callback.
    self = TimerManager::Function([&] { tm().remove(self); });
    // The call at once happens inside add, with the entry already in the list, so the entry is
    // gone when add returns.
    tm().add(self, false, 5);
    EXPECT_TRUE(tm().registrations().empty());
    EXPECT_TRUE(tm().timerRunning());
    tm().remove(never);
    EXPECT_FALSE(tm().timerRunning());

    // The next registration starts a new timer.
    tm().add(f, true, 2);
    ticks(2);
    // The ten ticks above brought the clock to 1000, so two more give 1200.
    EXPECT_EQ(at, (std::vector<double>{1200}));
}

TEST_F(TimerManagerTest, ChangesDuringATickSkipNobody)
{
    std::vector<std::string> calls;
    TimerManager::Function a, b, c, late;
    late = TimerManager::Function([&] { calls.push_back("late@" + std::to_string(int(clock->now()))); });
    a = TimerManager::Function([&] {
        calls.push_back("a");
        tm().remove(a);        // itself
        tm().add(late, true, 1); // appended: first counted on the next tick
    });
    b = TimerManager::Function([&] {
        calls.push_back("b");
        tm().remove(c); // one not reached yet in this tick: not called
    });
    c = TimerManager::Function([&] { calls.push_back("c"); });
    TimerManager::Function d([&] { calls.push_back("d"); });
    for (auto* f : {&a, &b, &c, &d}) tm().add(*f, true, 1);

    ticks(1);
    // Taking a out of the list while it is being walked must not make the walk step over b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
    calls.clear();
    ticks(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "d", "late@200"}));
}

TEST_F(TimerManagerTest, RegistrationsOfAGoneObjectAreDropped)
{
    struct Owner : base::Object {
        int calls = 0;
        void tick() { ++calls; }
    };
    auto owner = base::make<Owner>();
    auto* raw = owner.get();
    // A callback on an object and member does not keep the object alive; `owner` is its sole
    // holder.
    tm().add(TimerManager::Function(raw, &Owner::tick), true, 1);
    ticks(2);
    EXPECT_EQ(owner->calls, 2);
    // A callback made afresh from the same object and member is the same callback.
    tm().add(TimerManager::Function(raw, &Owner::tick), true, 1);
    EXPECT_EQ(tm().registrations().size(), 1u);

    owner.reset();
    // By the end of this tick the entry is out, and with the list empty the timer has stopped too.
    ticks(1);
    EXPECT_TRUE(tm().registrations().empty());
    EXPECT_FALSE(tm().timerRunning());
}

TEST_F(TimerManagerTest, SingletonsRefuseAnyOtherConstruction)
{
    // Runs a construction that must throw, and compares the whole message.
    auto refuses = [](auto make, const char* message) {
        try {
            make();
            ADD_FAILURE() << "made: " << message;
        } catch (const base::Error& e) {
            EXPECT_EQ(e.message(), message);
        }
    };
    refuses([] { base::make<TimerManager>(); }, "#QZError 2.Only one TimerManager is allowed!");
    refuses([] { base::make<qz::common::LocalParams>(); }, "Please Use LocalParams.getInstance() instead!");
    refuses([] { base::make<qz::common::QZGameSetting>(); }, "please use QZGameSetting.getInstance() instead!");
    refuses([] { base::make<qz::common::QZAppConfig_Game>(); }, "please use QZAppConfig.getInstance() instead!");
    // The first one is refused too, and getInstance still works after.
    EXPECT_EQ(&TimerManager::getInstance(), &TimerManager::getInstance());
}

} // namespace
