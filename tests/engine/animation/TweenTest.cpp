/*
 * Drives tweens by hand with advanceTime, without a juggler, and checks what they write to their
 * target and which callbacks run in which order. Most tests use a target that records each write,
 * and a shared log that puts callbacks and the removal event in one sequence. Step sizes are
 * mostly binary fractions, so sums such as four times 0.25 are exact and values can be compared
 * for equality. The pool is static and outlives a single test, so its size is compared with an
 * earlier reading.
 */
#include "engine/animation/Tween.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "base/Value.h"
#include "engine/events/Event.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using base::Value;
using engine::animation::Transitions;
using engine::animation::Tween;
using engine::events::Event;
using Listener = engine::events::EventDispatcher::Listener;
using Log = std::vector<std::string>;
using testing_display::Box;

namespace {

// A target that is no display object, with a numeric and a text property; every write is logged.
class Meter : public base::Object {
public:
    double level() const { return level_; }
    // Records repeated values too, so a test can count the writes and not just see the last value.
    // Direct calls from a test are recorded as well.
    void setLevel(double v)
    {
        level_ = v;
        writes.push_back(v);
    }
    const std::string& label() const { return label_; }
    void setLabel(std::string_view v) { label_.assign(v); }

    std::vector<double> writes;

    // Ties each property name to its getter and setter. The table is built on the first call and
    // shared by all instances.
    static const base::PropertyTable& properties()
    {
        using P = base::PropertyTable;
        static const P table({
            P::property<&Meter::level, &Meter::setLevel>("level"),
            P::property<&Meter::label, &Meter::setLabel>("label"),
        });
        return table;
    }
    // Lets code that holds just a base::Object find the properties by name.
    const base::PropertyTable* propertyTable() const override { return &properties(); }

private:
    double level_ = 0;
    std::string label_;
};

// Returns the message of an error of type E, or "(no error)" if f returns normally. An exception
// of another type passes through and fails the test.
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

// Logs the tween's callbacks and its "removeFromJuggler" in the order they happen.
void logEverything(Tween& tween, Log& log)
{
    // The callbacks hold the log by reference, so it must stay alive for as long as the tween is
    // advanced. A first argument is appended after a colon, as in "complete:done"; without
    // arguments the bare word is logged.
    tween.setOnStart([&log](const Tween::Args& a) { log.push_back("start" + (a.empty() ? "" : ":" + a[0].toString())); });
    tween.setOnUpdate([&log] { log.push_back("update"); });
    tween.setOnRepeat([&log] { log.push_back("repeat"); });
    tween.setOnComplete([&log](const Tween::Args& a) { log.push_back("complete" + (a.empty() ? "" : ":" + a[0].toString())); });
    tween.addEventListener(Event::REMOVE_FROM_JUGGLER, Listener([&log] { log.push_back("remove"); }));
}

} // namespace

// The removal event comes before onComplete, so the callback runs when a juggler has already been
// told to let the tween go.
TEST(Tween, LinearStepsWriteEvenlyAndCompleteOnceAfterRemoval)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 100);
    Log log;
    logEverything(*tween, log);
    tween->setOnCompleteArgs({Value("done")});

    for (int i = 0; i < 4; ++i) tween->advanceTime(0.25);
    EXPECT_EQ(meter->writes, (std::vector<double>{25, 50, 75, 100}));
    EXPECT_EQ(log, (Log{"start", "update", "update", "update", "update", "remove", "complete:done"}));
    EXPECT_TRUE(tween->isComplete());

    // A finished tween stays finished.
    tween->advanceTime(1);
    // The counts are unchanged from the fourth step: four writes and seven log entries.
    EXPECT_EQ(meter->writes.size(), 4u);
    EXPECT_EQ(log.size(), 7u);
}

TEST(Tween, TimeZeroDoesNothingAndZeroLengthLastsATenThousandthOfASecond)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 0.0);
    tween->animate("level", 10);
    Log log;
    logEverything(*tween, log);
    EXPECT_EQ(tween->totalTime(), 0.0001);

    // A step of zero does not even start the tween, so onStart is not logged.
    tween->advanceTime(0);
    EXPECT_TRUE(log.empty());
    tween->advanceTime(0.00005);
    // Half of the 0.0001 second minimum has passed, hence half of 10.
    EXPECT_DOUBLE_EQ(meter->level(), 5);
    tween->advanceTime(0.00005);
    EXPECT_DOUBLE_EQ(meter->level(), 10);
    EXPECT_TRUE(tween->isComplete());
}

TEST(Tween, StartValuesAreReadWhenTheDelayEnds)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 100);
    tween->setDelay(1);
    // A delay is held as negative current time, and the cycle begins when the time reaches 0.
    EXPECT_EQ(tween->currentTime(), -1);

    tween->advanceTime(0.5);
    EXPECT_TRUE(meter->writes.empty());
    meter->setLevel(20); // changed during the delay: the tween starts from here
    // The direct call above was recorded too; clearing it leaves just the tween's own writes.
    meter->writes.clear();
    tween->advanceTime(1.0); // half a second of delay left, then half the cycle
    // The time goes from -0.5 to 0.5, so the value is 20 + (100 - 20) * 0.5 = 60. A start value
    // read at creation would have given 50.
    EXPECT_EQ(meter->writes, (std::vector<double>{60}));

    // Setting the delay later moves the current time by the difference.
    tween->setDelay(0.25);
    // The time was 0.5; shortening the delay from 1 to 0.25 adds 0.75.
    EXPECT_DOUBLE_EQ(tween->currentTime(), 1.25);
}

TEST(Tween, RepeatWithReverseRunsBackAndDelaysEachRepeat)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 100);
    tween->setRepeatCount(2);
    tween->setReverse(true);
    tween->setRepeatDelay(0.5);
    Log log;
    logEverything(*tween, log);

    // The second step ends the first cycle and sets the time to -0.5 for the repeat delay. The two
    // steps of 0.25 use that up without a write or an update, and the last two run back through 50
    // to 0.
    for (double step : {0.5, 0.5, 0.25, 0.25, 0.5, 0.5}) tween->advanceTime(step);
    EXPECT_EQ(meter->writes, (std::vector<double>{50, 100, 50, 0}));
    // onStart is logged once for the whole tween, not again for the second cycle.
    EXPECT_EQ(log, (Log{"start", "update", "update", "repeat", "update", "update", "remove", "complete"}));
}

TEST(Tween, OneLongStepRunsThroughEveryCycleAndRepeatDelay)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 100);
    tween->setRepeatCount(3);
    tween->setRepeatDelay(0.5);
    Log log;
    logEverything(*tween, log);

    // The surplus of each cycle is carried on: two cycles end at 100, the two delays write
    // nothing, and 0.75 of the third cycle gives 75. Without a reverse, each cycle starts from 0
    // again.
    tween->advanceTime(3.75); // 1 + 0.5 + 1 + 0.5 + 0.75
    EXPECT_EQ(meter->writes, (std::vector<double>{100, 100, 75}));
    EXPECT_EQ(log, (Log{"start", "update", "repeat", "update", "repeat", "update"}));
    // Far more than the 0.25 that is left; with no repeat remaining the rest of the time is
    // dropped.
    tween->advanceTime(10);
    EXPECT_EQ(meter->writes.back(), 100);
    EXPECT_EQ(log.back(), "complete");
    EXPECT_TRUE(tween->isComplete());
}

TEST(Tween, EndlessRepeatsCatchUpALongPauseInALoop)
{
    // Recursing once per cycle would need 600,000 frames of stack for this step.
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 0.0);
    tween->animate("level", 1);
    // A count of 0 repeats without end, so the tween does not become complete.
    tween->setRepeatCount(0);
    int repeats = 0;
    tween->setOnRepeat([&repeats] { ++repeats; });
    tween->advanceTime(60);
    // 60 / 0.0001 = 600,000 cycles. The tolerance of one allows for rounding, as 0.0001 has no
    // exact binary form.
    EXPECT_NEAR(repeats, 600000, 1);
    EXPECT_FALSE(tween->isComplete());
}

TEST(Tween, ANegativeRepeatCountEndsAfterOneCycleAndStaysEnded)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 100);
    tween->setRepeatCount(-1);
    Log log;
    logEverything(*tween, log);

    tween->advanceTime(1.5);
    EXPECT_EQ(log, (Log{"start", "update", "remove", "complete"}));
    EXPECT_FALSE(tween->isComplete()); // only a count of 1 counts as complete
    // A marker that differs from the end value 100, so another write by the tween would show.
    meter->setLevel(7);
    tween->advanceTime(1);
    EXPECT_EQ(meter->level(), 7); // nothing written again
    EXPECT_EQ(log.size(), 4u);
}

TEST(Tween, RoundToIntSendsHalvesUpward)
{
    // At half time the raw values are 12.5, -12.5 and 12. Halves go towards positive infinity, so
    // -12.5 becomes -12, where std::round would give -13.
    for (auto [end, expected] : {std::pair{25.0, 13.0}, std::pair{-25.0, -12.0}, std::pair{24.0, 12.0}}) {
        auto meter = base::make<Meter>();
        auto tween = base::make<Tween>(meter, 1.0);
        tween->animate("level", end);
        tween->setRoundToInt(true);
        tween->advanceTime(0.5);
        EXPECT_EQ(meter->level(), expected) << end;
    }
}

TEST(Tween, CallbacksGetTheirArgumentsAndMayTakeFewer)
{
    auto meter = base::make<Meter>();
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 1);
    std::vector<Value> seen;
    tween->setOnStart([&](const Tween::Args& a) { seen.insert(seen.end(), a.begin(), a.end()); });
    tween->setOnStartArgs({Value(1), Value("a")});
    // No arguments were set for onUpdate, so it receives an empty list and must check before
    // reading a[0].
    tween->setOnUpdate([&](const Tween::Args& a) { seen.push_back(a.empty() ? Value("none") : a[0]); });
    tween->setOnComplete([&seen] { seen.push_back(Value("end")); });
    tween->setOnCompleteArgs({Value(99)}); // a callback that takes none ignores them
    tween->advanceTime(1);
    EXPECT_EQ(seen, (std::vector<Value>{Value(1), Value("a"), Value("none"), Value("end")}));

    // onUpdate may replace its own arguments and callback while it runs.
    auto other = base::make<Tween>(meter, 1.0);
    int calls = 0;
    other->setOnUpdateArgs({Value(5)});
    // Captures a raw pointer, because a shared one stored in the tween's own callback would keep
    // the tween alive for good.
    other->setOnUpdate([&calls, raw = other.get()](const Tween::Args& a) {
        // The argument is read before the list is replaced on the next line.
        calls += a[0].toInt();
        raw->setOnUpdateArgs({});
        raw->setOnUpdate(nullptr);
    });
    other->advanceTime(0.5);
    other->advanceTime(0.5);
    // The callback removed itself during the first step, so the second adds nothing to the 5.
    EXPECT_EQ(calls, 5);
}

TEST(Tween, TransitionsByNameOrCurveAndTheirRefusals)
{
    auto box = base::make<Box>();
    auto tween = base::make<Tween>(box, 1.0, Transitions::EASE_IN);
    tween->animate("x", 100);
    tween->advanceTime(0.5);
    // easeIn cubes the ratio: 0.5 cubed * 100 = 12.5.
    EXPECT_DOUBLE_EQ(box->x(), 12.5);
    EXPECT_EQ(tween->transition(), "easeIn");

    tween->setTransitionFunc(Tween::Curve([](double r) { return r * r; }));
    EXPECT_EQ(tween->transition(), "custom");
    tween->advanceTime(0.25);
    // The new curve takes over in mid-run with the start value and time kept: 0.75 squared * 100 =
    // 56.25.
    EXPECT_DOUBLE_EQ(box->x(), 56.25);

    EXPECT_EQ(messageOf<base::ArgumentError>([&] { tween->setTransition("wobbly"); }), "Invalid transiton: wobbly");
    // A refused name leaves the curve set before it in place.
    EXPECT_EQ(tween->transition(), "custom");
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { tween->reset(box, 2, "nope"); }), "Invalid transiton: nope");
    EXPECT_EQ(tween->totalTime(), 1.0); // the refused reset changed nothing
    // An empty curve is refused with a message of its own, apart from that for an unknown name.
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { tween->reset(box, 2, Tween::Curve()); }),
              "Transition must be either a string or a function");
    EXPECT_EQ(tween->totalTime(), 1.0);
}

TEST(Tween, PropertiesTheTargetCannotTweenAreRefused)
{
    auto box = base::make<Box>();
    auto tween = base::make<Tween>(box, 1.0);
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { tween->animate("colour", 1); }), "Invalid property: colour");
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { tween->animate("mwidth", 1); }), "Invalid property: mwidth");
    tween->moveTo(10, 20);
    // One call animates both scaleX and scaleY, as checked below.
    tween->scaleTo(2);
    tween->fadeTo(0);
    tween->advanceTime(1);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(box->y(), 20);
    EXPECT_EQ(box->scaleX(), 2);
    EXPECT_EQ(box->scaleY(), 2);
    EXPECT_EQ(box->alpha(), 0);

    // A property that is not a number starts from 0 and takes numbers as its kind of value.
    auto meter = base::make<Meter>();
    meter->setLabel("start");
    auto text = base::make<Tween>(meter, 1.0);
    text->animate("label", 10);
    text->advanceTime(0.5);
    // The halfway value 5 is written through the text setter, so it arrives as "5".
    EXPECT_EQ(meter->label(), "5");
}

TEST(Tween, ANullTargetStillKeepsTimeAndCalls)
{
    auto tween = base::make<Tween>(nullptr, 1.0);
    tween->animate("x", 5); // ignored
    Log log;
    logEverything(*tween, log);
    // Twice the total time, yet each callback runs once, since the default is a single cycle.
    tween->advanceTime(2);
    EXPECT_EQ(log, (Log{"start", "update", "remove", "complete"}));
}

TEST(Tween, ResetKeepsOnlyRepeatCallbackAndNextTween)
{
    auto meter = base::make<Meter>();
    auto next = base::make<Tween>(meter, 1.0);
    auto tween = base::make<Tween>(meter, 1.0);
    tween->animate("level", 5);
    Log log;
    logEverything(*tween, log);
    tween->setOnRepeatArgs({Value(1)});
    tween->setNextTween(next);
    tween->setRepeatCount(4);
    tween->setReverse(true);
    tween->setRoundToInt(true);
    tween->setDelay(2);
    // Two seconds of delay and half a second of the cycle, so the reset meets a tween that has
    // started and read its start values.
    tween->advanceTime(2.5);

    tween->reset(meter, 3);
    EXPECT_EQ(tween->currentTime(), 0);
    EXPECT_EQ(tween->totalTime(), 3);
    EXPECT_EQ(tween->delay(), 0);
    EXPECT_EQ(tween->repeatCount(), 1);
    EXPECT_FALSE(tween->reverse());
    EXPECT_FALSE(tween->roundToInt());
    EXPECT_FALSE(tween->onStart());
    EXPECT_FALSE(tween->onUpdate());
    EXPECT_FALSE(tween->onComplete());
    // The repeat callback, its arguments and the next tween survive a reset, so whoever reuses a
    // tween this way must clear them if they are not wanted.
    EXPECT_TRUE(tween->onRepeat());
    EXPECT_EQ(tween->onRepeatArgs().size(), 1u);
    EXPECT_EQ(tween->nextTween(), next);
    meter->writes.clear();
    // A full cycle, long enough for a leftover "level" animation to write.
    tween->advanceTime(3);
    EXPECT_TRUE(meter->writes.empty()); // no properties any more
}

TEST(Tween, ThePoolHandsOutCleanTweens)
{
    auto meter = base::make<Meter>();
    auto first = Tween::fromPool(meter, 1.0);
    first->setOnRepeat([] {});
    first->setOnUpdate([] {});
    first->setNextTween(base::make<Tween>(meter, 1.0));
    first->addEventListener("custom", Listener([] {}));
    // Read after the take above, as the pool may hold tweens from earlier tests and that take may
    // have used one.
    const std::size_t before = Tween::poolSize();

    Tween::toPool(first);
    Tween::toPool(first); // a second return does not list it twice
    EXPECT_EQ(Tween::poolSize(), before + 1);
    // Returning a tween drops its target, callbacks and listeners at once, so a pooled tween does
    // not keep those objects alive.
    EXPECT_EQ(first->target(), nullptr);
    EXPECT_FALSE(first->onUpdate());
    EXPECT_FALSE(first->onRepeat());
    EXPECT_FALSE(first->hasEventListener("custom"));
    EXPECT_NE(first->nextTween(), nullptr); // kept until the tween is taken again

    auto again = Tween::fromPool(meter, 2.0, Transitions::EASE_OUT);
    // The tween returned last is handed out first, even if the pool holds others.
    EXPECT_EQ(again, first);
    EXPECT_EQ(Tween::poolSize(), before);
    EXPECT_EQ(again->target(), meter);
    EXPECT_EQ(again->totalTime(), 2.0);
    EXPECT_EQ(again->transition(), "easeOut");
    EXPECT_EQ(again->nextTween(), nullptr);

    // A refused name leaves the pool as it was.
    Tween::toPool(again);
    // The name is refused before a tween leaves the pool, so the size stays at before + 1 and the
    // next take still yields the same tween.
    EXPECT_THROW(Tween::fromPool(meter, 1.0, "nope"), base::ArgumentError);
    EXPECT_EQ(Tween::poolSize(), before + 1);
    EXPECT_EQ(Tween::fromPool(meter, 1.0), first);
}

TEST(Tween, ItsOwnPropertiesAreSettableByName)
{
    auto tween = base::make<Tween>(nullptr, 1.0);
    auto next = base::make<Tween>(nullptr, 1.0);
    const base::PropertyTable& table = Tween::properties();
    // Values written through the table are converted to the property's type: 3.7 becomes a count
    // of 3, and the number 1 becomes true.
    table.find("transition")->write(*tween, Value("easeInBack"));
    table.find("repeatCount")->write(*tween, Value(3.7));
    table.find("reverse")->write(*tween, Value(1));
    table.find("delay")->write(*tween, Value(0.5));
    table.find("nextTween")->write(*tween, Value(next));
    table.find("onCompleteArgs")->write(*tween, Value::array({Value("x")}));
    table.find("onComplete")->write(*tween, Value(Tween::Call([] {})));
    EXPECT_EQ(tween->transition(), "easeInBack");
    EXPECT_EQ(tween->repeatCount(), 3);
    EXPECT_TRUE(tween->reverse());
    // Setting the delay by name shifts the current time just as setDelay does.
    EXPECT_EQ(tween->currentTime(), -0.5);
    EXPECT_EQ(tween->nextTween(), next);
    EXPECT_EQ(tween->onCompleteArgs().size(), 1u);
    EXPECT_TRUE(tween->onComplete());
    // A number cannot become a callback, so the type is refused; for a transition the number is
    // turned into text and then fails as an unknown name.
    EXPECT_THROW(table.find("onComplete")->write(*tween, Value(5)), base::TypeError);
    EXPECT_THROW(table.find("transition")->write(*tween, Value(5)), base::ArgumentError); // "Invalid transiton: 5"
    EXPECT_EQ(table.find("currentTime"), nullptr); // read-only state is not for setting
}
