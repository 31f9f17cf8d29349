/*
 * Checks how EventDispatcher stores listeners, runs them, climbs the parent chain and copes with
 * objects that vanish while it works. Listeners in many of the tests append short strings to a
 * Log, so a skipped, repeated or misplaced call shows up as a different vector. Plain targets
 * exercise the listener list alone, and named sprites add parents for bubbling. The lifetime tests
 * leave an object with one last owner, drop that owner inside a listener, and use weak pointers to
 * see when the object really goes. The pool tests compare sizes with a baseline, because the pool
 * is shared through static state.
 */
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/EnterFrameEvent.h"
#include "engine/events/ResizeEvent.h"

#include "engine/display/Sprite.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::events::Event;
using engine::events::EventDispatcher;
using Listener = EventDispatcher::Listener;
using Log = std::vector<std::string>;

namespace {

// A listener object whose member handlers write to a shared log.
class Recorder : public base::Object {
public:
    Recorder(std::string name, Log* log) : name(std::move(name)), log(log) {}
    // The entry joins the recorder's name to the object now handling the event, so a recorder "r"
    // on a sprite named "child" would write "r@child".
    void onEvent(Event* e) { log->push_back(name + "@" + nameOf(e->currentTarget())); }
    void onNothing() { log->push_back(name + "()"); }
    void onData(Event* e, const base::Value& data) { log->push_back(name + ":" + data.toString()); }

    // Gives "?" for a null pointer, for a dispatcher that is not a display object and for a
    // display object without a name. It is static so that the bubbling lambdas can use it without
    // a Recorder.
    static std::string nameOf(EventDispatcher* d)
    {
        auto* o = dynamic_cast<DisplayObject*>(d);
        return o && o->name() ? *o->name() : "?";
    }

    std::string name;
    // Not owned: the log must outlive the recorder and any dispatch that can still reach it.
    Log* log;
};

// Keeps its own copy of the text but only a reference to the log, so the log must still exist
// whenever the listener runs.
Listener logTo(Log& log, std::string text)
{
    return Listener([&log, text] { log.push_back(text); });
}

// A dispatcher that is not a display object.
class Plain : public EventDispatcher {};

} // namespace

TEST(EventDispatcher, ListenersTakeNoneOneOrTwoArguments)
{
    Log log;
    auto target = base::make<Plain>();
    auto rec = base::make<Recorder>("r", &log);
    target->addEventListener("x", Listener(rec, &Recorder::onNothing));
    target->addEventListener("x", Listener(rec, &Recorder::onData));
    target->addEventListener("x", Listener([&](Event* e) { log.push_back("one:" + e->type()); }));
    // The 42 arrives as a base::Value and becomes "r:42" in the two-argument handler; the other
    // two listeners do not see it. The log order is the order of registration.
    target->dispatchEventWith("x", false, 42);
    EXPECT_EQ(log, (Log{"r()", "r:42", "one:x"}));
}

TEST(EventDispatcher, RegistersOnceAndRemovesByIdentity)
{
    Log log;
    auto target = base::make<Plain>();
    auto rec = base::make<Recorder>("r", &log);
    target->addEventListener("x", Listener(rec, &Recorder::onNothing));
    // The second registration matches the first and is dropped, so one dispatch logs "r()" once,
    // not twice.
    target->addEventListener("x", Listener(rec, &Recorder::onNothing)); // same object and member
    target->dispatchEventWith("x");
    EXPECT_EQ(log, (Log{"r()"}));

    // Removal matches on the object and the member function, not on the callback instance: a raw
    // pointer finds the entry that was added through a shared pointer.
    target->removeEventListener("x", Listener(rec.get(), &Recorder::onNothing)); // a fresh callback
    EXPECT_FALSE(target->hasEventListener("x"));
    // The type keeps an empty entry: a direct dispatch runs the empty list without trouble.
    Event e("x");
    target->dispatchEvent(&e);
    // The target is set even though no listener ran, and the log still holds just the entry from
    // the earlier dispatch.
    EXPECT_EQ(e.target(), target.get());
    EXPECT_EQ(log.size(), 1u);
}

TEST(EventDispatcher, RemoveEventListenersByTypeOrAll)
{
    auto target = base::make<Plain>();
    Log log;
    target->removeEventListeners("x"); // never had any: nothing happens
    EXPECT_FALSE(target->hasEventListener("x"));
    target->addEventListener("a", logTo(log, "a"));
    target->addEventListener("b", logTo(log, "b"));
    target->removeEventListeners("a");
    EXPECT_FALSE(target->hasEventListener("a"));
    EXPECT_TRUE(target->hasEventListener("b"));
    // Without a type the call clears what is left, here the "b" entry that survived the removal by
    // type.
    target->removeEventListeners();
    EXPECT_FALSE(target->hasEventListener("b"));
}

// Adding and removing during a dispatch: the dispatch runs the list it started with.
TEST(EventDispatcher, ChangesDuringDispatchFollowTheListItStartedWith)
{
    struct Case {
        const char* what;
        // Registers listeners on `t`; returns nothing. `log` records calls.
        std::function<void(EventDispatcher& t, Log& log, std::vector<Listener>& keep)> setup;
        // Expected logs of two dispatches on the same target, with the log cleared in between. The
        // second shows what the change made during the first left behind.
        Log first, second;
    };
    const Case cases[] = {
        {"added during dispatch waits for the next one",
         [](EventDispatcher& t, Log& log, std::vector<Listener>& keep) {
             // First dispatch: the list is {a}, so "late" is added but not run. Second: the list
             // is {a, late}, and adding "late" again changes nothing because it is already
             // registered.
             keep.push_back(logTo(log, "late"));
             t.addEventListener("x", Listener([&t, &log, &keep] {
                 log.push_back("a");
                 t.addEventListener("x", keep[0]);
             }));
         },
         {"a"},
         {"a", "late"}},
        {"removed later listener still runs this time",
         [](EventDispatcher& t, Log& log, std::vector<Listener>& keep) {
             // The copy in keep lets the first listener name the second one for removal. The
             // running dispatch still calls "b"; the next one finds only "a".
             keep.push_back(logTo(log, "b"));
             t.addEventListener("x", Listener([&t, &log, &keep] {
                 log.push_back("a");
                 t.removeEventListener("x", keep[0]);
             }));
             t.addEventListener("x", keep[0]);
         },
         {"a", "b"},
         {"a"}},
        {"a listener removing itself",
         [](EventDispatcher& t, Log& log, std::vector<Listener>& keep) {
             // The empty entry reserves the slot that the lambda refers to. The lambda reads
             // keep[0] through a reference when it runs, and by then the slot holds the listener
             // itself, so it can remove itself by identity.
             keep.push_back(Listener());
             keep[0] = Listener([&t, &log, &keep] {
                 log.push_back("self");
                 t.removeEventListener("x", keep[0]);
             });
             t.addEventListener("x", keep[0]);
             t.addEventListener("x", logTo(log, "next"));
         },
         {"self", "next"},
         {"next"}},
        {"all listeners dropped mid-dispatch",
         [](EventDispatcher& t, Log& log, std::vector<Listener>&) {
             // Even a full clear leaves the running list intact, so "b" is still called; the
             // second dispatch then logs nothing.
             t.addEventListener("x", Listener([&t, &log] {
                 log.push_back("a");
                 t.removeEventListeners();
             }));
             t.addEventListener("x", logTo(log, "b"));
         },
         {"a", "b"},
         {}},
    };
    for (const auto& c : cases) {
        auto target = base::make<Plain>();
        Log log;
        std::vector<Listener> keep;
        // The target, log and keep are new for each case, and keep must stay alive through both
        // dispatches because the listeners refer to it.
        c.setup(*target, log, keep);
        target->dispatchEventWith("x");
        EXPECT_EQ(log, c.first) << c.what;
        log.clear();
        target->dispatchEventWith("x");
        EXPECT_EQ(log, c.second) << c.what;
    }
}

TEST(EventDispatcher, ListenerWhoseObjectIsReleasedMidDispatchIsSkipped)
{
    Log log;
    auto target = base::make<Plain>();
    auto victim = base::make<Recorder>("victim", &log);
    // The capture is by reference, so this clears the test's own pointer. The listener registered
    // next does not own its object, which is why the object dies here and its handler is not
    // called.
    target->addEventListener("x", Listener([&] { victim.reset(); })); // the last reference goes
    target->addEventListener("x", Listener(victim, &Recorder::onNothing));
    target->dispatchEventWith("x");
    EXPECT_TRUE(log.empty());
    // The first listener alone is enough to make this true; it says nothing about the entry whose
    // object is gone.
    EXPECT_TRUE(target->hasEventListener("x"));
}

TEST(EventDispatcher, BubblesUpTheParentsInOrder)
{
    using testing_display::namedSprite;
    struct Case {
        const char* what;
        int stopAt;        // 0: none, 1: stopPropagation in child, 2: stopImmediatePropagation in child
        Log expected;
    };
    const Case cases[] = {
        {"no stop", 0, {"c1@child", "c2@child", "p@parent", "g@grand"}},
        {"stopPropagation lets the child's others run", 1, {"c1@child", "c2@child"}},
        {"stopImmediatePropagation stops everything", 2, {"c1@child"}},
    };
    for (const auto& c : cases) {
        Log log;
        auto grand = namedSprite("grand");
        auto parent = namedSprite("parent");
        auto child = namedSprite("child");
        grand->addChild(parent);
        parent->addChild(child);
        const int stopAt = c.stopAt;
        child->addEventListener("x", Listener([&log, stopAt](Event* e) {
            log.push_back("c1@" + Recorder::nameOf(e->currentTarget()));
            // With stopAt 1 the child's second listener still runs, but the parent and grandparent
            // hear nothing. With 2 that second listener is cut off as well.
            if (stopAt == 1) e->stopPropagation();
            if (stopAt == 2) e->stopImmediatePropagation();
        }));
        child->addEventListener("x", Listener([&log](Event* e) { log.push_back("c2@" + Recorder::nameOf(e->currentTarget())); }));
        parent->addEventListener("x", Listener([&log](Event* e) { log.push_back("p@" + Recorder::nameOf(e->currentTarget())); }));
        grand->addEventListener("x", Listener([&log, childPtr = child.get()](Event* e) {
            log.push_back("g@" + Recorder::nameOf(e->currentTarget()));
            // The current target changes on the way up while the target stays put: here the
            // current target is grand and the target is still child.
            EXPECT_EQ(e->target(), childPtr);
        }));
        Event e("x", true);
        child->dispatchEvent(&e);
        EXPECT_EQ(log, c.expected) << c.what;
        EXPECT_EQ(e.target(), child.get()) << c.what;
    }
}

TEST(EventDispatcher, BubblingOnAPlainDispatcherReachesOnlyIt)
{
    Log log;
    auto target = base::make<Plain>();
    target->addEventListener("x", logTo(log, "plain"));
    // A Plain has no display parent to climb to, so a bubbling event amounts to a direct dispatch.
    // The single log entry also shows that the target is not visited twice.
    target->dispatchEventWith("x", true);
    EXPECT_EQ(log, (Log{"plain"}));
}

TEST(EventDispatcher, TheBubbleChainIsFixedBeforeListenersRun)
{
    using testing_display::namedSprite;
    Log log;
    auto parent = namedSprite("parent");
    auto child = namedSprite("child");
    parent->addChild(child);
    child->addEventListener("x", Listener([&] {
        log.push_back("child");
        // The child has no parent from here on, yet the parent is still called. Looking up the
        // parent only after the child's listeners had run would end the climb at "child".
        child->removeFromParent();
    }));
    parent->addEventListener("x", logTo(log, "parent"));
    child->dispatchEventWith("x", true);
    EXPECT_EQ(log, (Log{"child", "parent"}));
    EXPECT_EQ(child->parent(), nullptr);
}

// A listener tears down the whole tree and drops every outside reference while the event is
// still climbing: the chain keeps the objects valid until the dispatch ends.
TEST(EventDispatcher, ObjectsReleasedDuringABubbleStayValidUntilItEnds)
{
    using testing_display::namedSprite;
    Log log;
    auto grand = namedSprite("grand");
    std::weak_ptr<Sprite> watchParent, watchChild;
    {
        // The inner scope ends the local references, leaving the tree as the owner of parent and
        // child.
        auto parent = namedSprite("parent");
        auto child = namedSprite("child");
        grand->addChild(parent);
        parent->addChild(child);
        watchParent = parent;
        watchChild = child;
    }
    auto child = watchChild.lock();
    child->addEventListener("x", Listener([&] {
        // The last argument disposes the removed children, which clears the parent's listeners
        // before the event gets there. A list is fixed only once the climb reaches its object, so
        // the parent has nothing left to run, although it is still in the chain.
        grand->removeChildren(0, -1, true);
        grand.reset();
        log.push_back("child");
    }));
    watchParent.lock()->addEventListener("x", Listener([&](Event* e) {
        log.push_back("parent:" + Recorder::nameOf(e->currentTarget()));
    }));
    EventDispatcher* raw = child.get();
    // The temporary owner has to go before the dispatch, otherwise it would keep the child alive
    // and the test would prove nothing. The raw pointer is valid at the call because the parent
    // still holds the child.
    child.reset();
    raw->dispatchEventWith("x", true); // nothing outside holds the child now but its parent
    EXPECT_EQ(log, (Log{"child"}));     // the parent was disposed, so its listener is gone
    EXPECT_TRUE(watchParent.expired());
    EXPECT_TRUE(watchChild.expired());
}

TEST(EventDispatcher, DispatchWithoutListenersTakesNothingFromThePool)
{
    auto target = base::make<Plain>();
    // Earlier tests may have left events in the pool, so the size is compared with this value and
    // not with zero.
    const std::size_t before = Event::poolSize();
    target->dispatchEventWith("nobody");
    EXPECT_EQ(Event::poolSize(), before);

    // With a listener, the pooled event is reused and handed back.
    std::vector<Event*> seen;
    target->addEventListener("x", Listener([&](Event* e) { seen.push_back(e); }));
    target->dispatchEventWith("x");
    target->dispatchEventWith("x");
    ASSERT_EQ(seen.size(), 2u);
    // The event went back to the pool after the first dispatch and came out again for the second.
    // The stored pointers are only compared, never followed.
    EXPECT_EQ(seen[0], seen[1]);
    // An empty pool grows to 1, since the new event is handed back. A pool of 3 lends one, takes
    // it back and stays at 3.
    EXPECT_EQ(Event::poolSize(), std::max<std::size_t>(before, 1));
}

TEST(EventDispatcher, AThrowingListenerLeavesPoolsAndTargetsAsTheyWere)
{
    using testing_display::namedSprite;
    auto parent = namedSprite("parent");
    std::weak_ptr<Sprite> watchChild;
    {
        auto child = namedSprite("child");
        parent->addChild(child);
        watchChild = child;
        child->addEventListener("x", Listener([] { throw std::runtime_error("listener failed"); }));
    }
    // Warm the pool so that its size is a fixed point.
    parent->dispatchEventWith("warm", true);
    const std::size_t pooled = Event::poolSize();

    for (bool bubbles : {false, true}) {
        // The locked pointer lasts only for this statement, so between rounds the parent is the
        // child's only owner. Both the direct and the bubbling path must clean up when the
        // exception passes through.
        EXPECT_THROW(watchChild.lock()->dispatchEventWith("x", bubbles), std::runtime_error);
        EXPECT_EQ(Event::poolSize(), pooled) << bubbles;
    }
    // No chain kept the child: once its parent lets go, it is gone.
    parent->removeChildren();
    EXPECT_TRUE(watchChild.expired());

    // A user's event is handed back with its old target after a nested dispatch that throws.
    auto outer = base::make<Plain>();
    auto inner = base::make<Plain>();
    inner->addEventListener("y", Listener([] { throw std::runtime_error("inner failed"); }));
    Event e("y");
    outer->addEventListener("y", Listener([&](Event* ev) {
        // The exception is caught inside the outer listener, so the outer dispatch carries on
        // normally. The event must already point back to outer at that moment, not just after the
        // whole dispatch.
        EXPECT_THROW(inner->dispatchEvent(ev), std::runtime_error);
        EXPECT_EQ(ev->target(), outer.get());
    }));
    outer->dispatchEvent(&e);
    EXPECT_EQ(e.target(), outer.get());
}

TEST(EventDispatcher, RedispatchInsideAListenerRestoresTheTarget)
{
    auto first = base::make<Plain>();
    auto second = base::make<Plain>();
    EventDispatcher* seenBySecond = nullptr;
    second->addEventListener("x", Listener([&](Event* e) { seenBySecond = e->target(); }));
    first->addEventListener("x", Listener([&](Event* e) {
        // During this nested call the same event reports second as its target; on return it must
        // report first again, or later listeners of first would see the wrong object.
        second->dispatchEvent(e);
        EXPECT_EQ(e->target(), first.get());
    }));
    Event e("x");
    first->dispatchEvent(&e);
    EXPECT_EQ(seenBySecond, second.get());
    EXPECT_EQ(e.target(), first.get());
}

TEST(EventDispatcher, StopFlagsSurviveARedispatch)
{
    auto target = base::make<Plain>();
    Log log;
    target->addEventListener("x", logTo(log, "1"));
    target->addEventListener("x", logTo(log, "2"));
    Event e("x");
    // The flag is set before the dispatch and is not cleared by it. It is checked after a listener
    // has run, so "1" is logged and "2" is not.
    e.stopImmediatePropagation();
    target->dispatchEvent(&e);
    EXPECT_EQ(log, (Log{"1"}));
}

TEST(EventDispatcher, TargetReadsNullOnceTheObjectIsGone)
{
    // The event is made to outlive its target. It holds no ownership, so after the inner scope
    // both target getters give null and not a dangling pointer.
    auto e = std::make_shared<Event>("x");
    {
        auto target = base::make<Plain>();
        target->addEventListener("x", Listener([] {}));
        target->dispatchEvent(e.get());
        EXPECT_EQ(e->target(), target.get());
    }
    EXPECT_EQ(e->target(), nullptr);
    EXPECT_EQ(e->currentTarget(), nullptr);
}

TEST(Event, ToStringAndSubclassData)
{
    engine::events::KeyboardEvent key("keyDown", 65, 66);
    EXPECT_EQ(key.toString(), "[KeyboardEvent type=\"keyDown\" bubbles=false]");
    // The data is the third constructor argument, 66, and not the 65 before it.
    EXPECT_EQ(key.data().toInt(), 66);
    EXPECT_EQ(Event("x", true).toString(), "[Event type=\"x\" bubbles=true]");

    engine::events::EnterFrameEvent frame("enterFrame", 0.016);
    EXPECT_DOUBLE_EQ(frame.passedTime(), 0.016);
    engine::events::ResizeEvent resize("resize", 800, 600);
    EXPECT_EQ(resize.width(), 800);
    EXPECT_EQ(resize.height(), 600);
}

// The object dispatched on loses its last owner in its first listener; its own member listener
// comes next in the list. The dispatch keeps the object valid, so that listener still runs.
TEST(EventDispatcher, AnObjectReleasedByItsOwnListenerOutlivesTheDispatch)
{
    class Counting : public testing_display::Box {
    public:
        // Points at a counter in the test, so the count can still be read after the object has
        // been destroyed.
        int* calls = nullptr;
        void onEvent() { ++*calls; }
    };
    int calls = 0;
    auto parent = base::make<Sprite>();
    std::weak_ptr<Counting> watch;
    {
        auto child = base::make<Counting>();
        child->calls = &calls;
        parent->addChild(child);
        watch = child;
        // Captures the weak pointer, not the child, so the listener does not keep its own
        // dispatcher alive. Once the removal returns, the running dispatch is the last owner.
        child->addEventListener("x", Listener([&parent, &watch] { parent->removeChild(watch.lock()); }));
        // This listener does not own the child either. It runs because the dispatch holds the
        // object it was called on, unlike a listener object that is merely registered there and is
        // skipped once released.
        child->addEventListener("x", Listener(child, &Counting::onEvent));
    }
    EventDispatcher* raw = watch.lock().get();
    raw->dispatchEventWith("x");
    EXPECT_EQ(calls, 1);
    // The hold ends with the dispatch, so the child is destroyed by the time the call returns.
    EXPECT_TRUE(watch.expired());
}
