#include "engine/animation/Juggler.h"

#include "base/Error.h"
#include "base/Value.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Tween.h"
#include "engine/events/Event.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using base::Value;
using engine::animation::DelayedCall;
using engine::animation::IAnimatable;
using engine::animation::Juggler;
using engine::animation::Tween;
using engine::events::Event;
using Listener = engine::events::EventDispatcher::Listener;
using Log = std::vector<std::string>;
using testing_display::Box;

namespace {

// An animatable that logs its advances and runs a hook inside them.
class Probe : public IAnimatable {
public:
    Probe(std::string name, Log& log) : name(std::move(name)), log(log) {}
    ~Probe() override { log.push_back("~" + name); }
    void advanceTime(double time) override
    {
        log.push_back(name);
        if (hook) hook();
        // Touches its own members after the hook: freed memory shows under the sanitizer.
        advanced += time;
    }

    std::string name;
    Log& log;
    std::function<void()> hook;
    double advanced = 0;
};

std::shared_ptr<Probe> probe(const std::string& name, Log& log)
{
    return std::make_shared<Probe>(name, log);
}

template <class E>
std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.message();
    }
    return "(no error)";
}

} // namespace

TEST(Juggler, AddingAndRemovingDuringAnAdvance)
{
    Log log;
    Juggler juggler;
    auto a = probe("a", log), b = probe("b", log), c = probe("c", log), d = probe("d", log);
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    juggler.add(a); // already there
    juggler.add(nullptr);
    EXPECT_EQ(juggler.size(), 3u);

    // a adds d (advanced from the next call on, already contained), removes c (not reached yet)
    // and moves b to the end by removing and adding it (b is not advanced in this call).
    a->hook = [&] {
        juggler.add(d);
        EXPECT_TRUE(juggler.contains(d.get()));
        juggler.remove(c.get());
        juggler.remove(b.get());
        juggler.add(b);
        EXPECT_EQ(juggler.size(), 3u); // a, d, b: the emptied slots are not counted
        a->hook = nullptr;
    };
    juggler.advanceTime(1);
    EXPECT_EQ(log, (Log{"a"}));
    log.clear();
    juggler.advanceTime(1);
    EXPECT_EQ(log, (Log{"a", "d", "b"}));
    EXPECT_FALSE(juggler.contains(c.get()));
    EXPECT_EQ(c->advanced, 0);
}

TEST(Juggler, PurgeFromInsideStopsEveryObjectNotYetReached)
{
    Log log;
    Juggler juggler;
    auto a = probe("a", log), b = probe("b", log), c = probe("c", log);
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    b->hook = [&] { juggler.purge(); };
    juggler.advanceTime(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
    for (auto* p : {a.get(), b.get(), c.get()}) EXPECT_FALSE(juggler.contains(p));
    log.clear();
    juggler.advanceTime(1);
    EXPECT_TRUE(log.empty());
}

TEST(Juggler, ObjectsRemovedAndReleasedDuringAnAdvanceStayValidUntilTheirTurnEnds)
{
    Log log;
    Juggler juggler;
    auto self = probe("self", log);
    auto later = probe("later", log);
    auto keeper = probe("keeper", log);
    juggler.add(self);
    juggler.add(later);
    juggler.add(keeper);

    // "self" removes itself and the test's reference goes: it is freed only once its advance has
    // returned. It also releases "later", which is freed at once and never advanced.
    Probe* raw = self.get();
    raw->hook = [&] {
        juggler.remove(raw);
        self.reset();
        juggler.remove(later.get());
        later.reset();
        EXPECT_EQ(log, (Log{"self", "~later"}));
    };
    juggler.advanceTime(0.5);
    EXPECT_EQ(log, (Log{"self", "~later", "~self", "keeper"}));
}

TEST(Juggler, ANestedJugglerReleasedFromInsideFinishesItsPass)
{
    Log log;
    auto outer = base::make<Juggler>();
    auto inner = base::make<Juggler>();
    auto a = probe("a", log), b = probe("b", log);
    inner->add(a);
    inner->add(b);
    outer->add(inner);
    const std::weak_ptr<Juggler> watch = inner;
    Juggler* innerRaw = inner.get();
    inner.reset(); // the outer juggler holds the only reference
    a->hook = [&] { outer->remove(innerRaw); };
    outer->advanceTime(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(watch.expired());
}

TEST(Juggler, ElapsedTimeCountsEveryStep)
{
    Juggler juggler;
    juggler.advanceTime(0.25);
    juggler.advanceTime(0.5);
    EXPECT_EQ(juggler.elapsedTime(), 0.75);
}

TEST(Juggler, DelayedCallsFireOncePerPeriodAndAreDroppedAfterTheLast)
{
    Juggler juggler;
    std::vector<Value> calls;
    auto call =
        juggler.delayCall([&calls](const DelayedCall::Args& a) { calls.push_back(a.at(0)); }, 1.0, {Value("tick")});
    ASSERT_NE(call, nullptr);
    call->setRepeatCount(3);
    juggler.advanceTime(3.5);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], Value("tick"));
    EXPECT_EQ(call->currentTime(), 1.0);
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(juggler.contains(call.get()));

    // Brought back with reset and added again.
    call->reset([&calls] { calls.push_back(Value("again")); }, 0.0);
    EXPECT_EQ(call->totalTime(), 0.0001);
    juggler.add(call);
    juggler.advanceTime(0.00001);
    EXPECT_EQ(calls.size(), 3u);
    juggler.advanceTime(0.001);
    EXPECT_EQ(calls.back(), Value("again"));

    EXPECT_EQ(juggler.delayCall(nullptr, 1.0), nullptr);
}

TEST(Juggler, AnEndlessDelayedCallCarriesTheRemainderAndCatchesUpInALoop)
{
    Juggler juggler;
    int fired = 0;
    auto call = juggler.delayCall([&fired] { ++fired; }, 1.0);
    call->setRepeatCount(0);
    juggler.advanceTime(0.75);
    juggler.advanceTime(0.75); // 1.5: once, 0.5 carried
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(call->currentTime(), 0.5);
    juggler.advanceTime(0.5);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(juggler.contains(call.get()));

    // A repeating zero-second call after a minute's pause: 600,000 calls without recursion.
    int many = 0;
    auto fast = juggler.delayCall([&many] { ++many; }, 0.0);
    fast->setRepeatCount(0);
    juggler.advanceTime(60);
    EXPECT_NEAR(many, 600000, 1);
}

TEST(Juggler, ADelayedCallMayResetItselfFromItsCallback)
{
    Juggler juggler;
    int fired = 0;
    std::shared_ptr<DelayedCall> call;
    call = juggler.delayCall(
        [&] {
            ++fired;
            if (fired == 1) call->reset([&fired] { fired += 10; }, 2.0); // count 1 again: it is dropped
        },
        1.0);
    call->setRepeatCount(5);
    juggler.advanceTime(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(juggler.contains(call.get()));
}

TEST(Juggler, PooledTweenFromProperties)
{
    Juggler juggler;
    auto box = base::make<Box>();
    int completed = 0;
    Value completedWith;
    juggler.tween(box, 1.0,
                  Value::object({{"x", 100},
                                 {"delay", 0.5},
                                 {"transition", "easeIn"},
                                 {"onComplete", Tween::Call([&](const Tween::Args& a) {
                                      ++completed;
                                      completedWith = a.at(0);
                                  })},
                                 {"onCompleteArgs", Value::array({Value("box")})}}));
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 0);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 12.5);
    const std::size_t pooled = Tween::poolSize();
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->x(), 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedWith, Value("box"));
    EXPECT_EQ(Tween::poolSize(), pooled + 1); // back in the pool, its target let go
    EXPECT_EQ(box.use_count(), 1);
}

TEST(Juggler, AnUnknownPropertyRefusesTheTween)
{
    Juggler juggler;
    auto box = base::make<Box>();
    // A tween run to its end first, so that the pool holds one: a refused tween that never took
    // one from the pool would leave its size as it was, as would one that gave it back.
    juggler.tween(box, 0.1, Value::object({{"y", 1}}));
    juggler.advanceTime(0.1);
    const std::size_t pooled = Tween::poolSize();
    ASSERT_GE(pooled, 1u);
    EXPECT_EQ(messageOf<base::ArgumentError>([&] {
                  juggler.tween(box, 1.0, Value::object({{"x", 5}, {"wobble", 1}}));
              }),
              "Invalid property: wobble");
    EXPECT_EQ(Tween::poolSize(), pooled - 1) << "taken from the pool, neither added nor given back";
    juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 0);
}

TEST(Juggler, ACompletedTweenChainsItsNextTweenForTheFollowingAdvance)
{
    Juggler juggler;
    auto box = base::make<Box>();
    auto first = base::make<Tween>(box, 1.0);
    first->animate("x", 10);
    auto second = base::make<Tween>(box, 1.0);
    second->animate("y", 10);
    first->setNextTween(second);
    juggler.add(first);

    juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 10);
    EXPECT_TRUE(juggler.contains(second.get()));
    EXPECT_FALSE(juggler.contains(first.get()));
    EXPECT_EQ(box->y(), 0); // added during this advance, first advanced by the next
    juggler.advanceTime(0.5);
    EXPECT_EQ(box->y(), 5);

    // A tween dropped before it completes does not chain.
    auto third = base::make<Tween>(box, 1.0);
    auto fourth = base::make<Tween>(box, 1.0);
    third->setNextTween(fourth);
    juggler.add(third);
    juggler.remove(third.get());
    juggler.advanceTime(2);
    EXPECT_FALSE(juggler.contains(fourth.get()));
}

TEST(Juggler, PooledTweensChainAndAreReusedFromTheirOwnOnComplete)
{
    Juggler juggler;
    auto box = base::make<Box>();
    auto next = base::make<Tween>(box, 1.0);
    next->animate("y", 50);
    int rounds = 0;
    std::function<void()> again;
    again = [&] {
        if (++rounds > 3) return;
        // The tween that just completed is in the pool and may be handed out right here.
        juggler.tween(box, 1.0, Value::object({{"x", rounds * 10}, {"onComplete", Tween::Call([&] { again(); })}}));
    };
    juggler.tween(box, 1.0,
                  Value::object({{"x", 5}, {"nextTween", next}, {"onComplete", Tween::Call([&] { again(); })}}));
    juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 5);
    EXPECT_TRUE(juggler.contains(next.get()));
    for (int i = 0; i < 4; ++i) juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 30);
    EXPECT_EQ(box->y(), 50);
    EXPECT_FALSE(juggler.contains(next.get())); // chained once only, not again by a reused tween
}

TEST(Juggler, RemoveTweensDropsOnlyThatTargetsTweens)
{
    Juggler juggler;
    auto a = base::make<Box>(), b = base::make<Box>();
    int fired = 0;
    auto call = juggler.delayCall([&fired] { ++fired; }, 1.0);
    auto ta = base::make<Tween>(a, 1.0);
    ta->animate("x", 10);
    auto tb = base::make<Tween>(b, 1.0);
    tb->animate("x", 10);
    juggler.add(ta);
    juggler.add(tb);
    juggler.tween(a, 1.0, Value::object({{"y", 10}}));

    juggler.removeTweens(a.get());
    juggler.removeTweens(nullptr);
    juggler.advanceTime(1);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(ta->hasEventListener(Event::REMOVE_FROM_JUGGLER));
}

TEST(Juggler, ATweenReleasedInItsOwnCallbacksFinishesItsStep)
{
    Juggler juggler;
    auto box = base::make<Box>();
    auto tween = base::make<Tween>(box, 1.0);
    tween->animate("x", 10);
    tween->setRepeatCount(2);
    Tween* raw = tween.get();
    tween->setOnRepeat([&] {
        juggler.remove(raw);
        tween.reset(); // the juggler's own hold keeps it through the rest of the step
    });
    juggler.add(tween);
    juggler.advanceTime(1.5); // repeats, then carries 0.5 into the second cycle
    EXPECT_EQ(box->x(), 5);
    juggler.advanceTime(1);
    EXPECT_EQ(box->x(), 5);
}
