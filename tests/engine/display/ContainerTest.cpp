/*
 * Exercises how a container edits its child list, which notifications that sends, and how
 * broadcasts behave while listeners change the tree under them. Tests build small trees of named
 * boxes and sprites, act on them, and read the child order back as one string, or collect events
 * in a Log that is compared whole, so order and count both matter. Expected exceptions are turned
 * into their text for comparison. Lifetime tests keep weak pointers beside the tree, so a
 * reference held too long shows up as a pointer that has not expired. The closing test covers the
 * writes a stage refuses.
 */
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/events/Event.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::display::Stage;
using engine::events::Event;
using Listener = engine::events::EventDispatcher::Listener;
using Log = std::vector<std::string>;
using testing_display::Box;
using testing_display::namedBox;
using testing_display::namedSprite;

namespace {

// A null pointer and an object without a name both give "?", so a failing test prints something
// instead of reading an empty optional.
std::string nameOf(const DisplayObject* o)
{
    return o && o->name() ? *o->name() : "?";
}

// Joins the names without a separator, so an expected string such as "dabc" is unambiguous only
// with one-letter names.
std::string childNames(const engine::display::DisplayObjectContainer& c)
{
    std::string s;
    for (int i = 0; i < c.numChildren(); ++i) s += nameOf(c.getChildAt(i).get());
    return s;
}

// Logs every notification type that `object` receives, as "type:name".
void logNotifications(DisplayObject& object, Log& log)
{
    // The log and the object are captured by reference and must outlive the listeners' last call.
    // The type is captured by value because the loop variable changes.
    for (const char* type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
        object.addEventListener(type, Listener([&log, &object, type](Event* e) {
            // An event that reaches the object from a descendant has a different target and is
            // skipped, so the log holds only what was sent to the object itself.
            if (e->target() == &object) log.push_back(std::string(type) + ":" + nameOf(&object));
        }));
    }
}

// Runs f and returns the text of the E it throws. An exception of another type passes through and
// fails the test. If nothing is thrown, the fixed answer differs from the expected messages, so
// the comparison fails readably.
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

TEST(Container, AddAndRemoveNotifications)
{
    struct Case {
        const char* what;
        bool onStage;
        Log expected;
    };
    // Adding a child again is a removal followed by an addition. On stage, each half also sends
    // its stage event straight after its own notification.
    const Case cases[] = {
        {"off stage", false, {"removed:c", "added:c"}},
        {"on stage", true, {"removed:c", "removedFromStage:c", "added:c", "addedToStage:c"}},
    };
    for (const auto& c : cases) {
        auto stage = base::make<Stage>(640, 960);
        auto parent = namedSprite("p");
        if (c.onStage) stage->addChild(parent);
        auto a = namedBox("a");
        auto child = namedBox("c");
        parent->addChild(child);
        parent->addChild(a);
        Log log;
        // Logging starts after the setup calls, so the "added" events of building the tree are not
        // in the log.
        logNotifications(*child, log);
        parent->addChild(child); // already a child: moves to the end
        EXPECT_EQ(log, c.expected) << c.what;
        // The order before the call was "ca"; "ac" shows that the child moved and was not inserted
        // twice.
        EXPECT_EQ(childNames(*parent), "ac") << c.what;
    }
}

TEST(Container, AContainerJoiningTheStageTellsItsWholeSubtree)
{
    auto stage = base::make<Stage>(640, 960);
    auto branch = namedSprite("branch");
    auto leaf = namedBox("leaf");
    branch->addChild(leaf);
    Log log;
    logNotifications(*branch, log);
    logNotifications(*leaf, log);
    stage->addChild(branch);
    stage->removeChild(branch);
    // The leaf's own parent never changes here, so it gets no "added" or "removed". Stage events
    // do go through the subtree, the branch before its leaf.
    EXPECT_EQ(log, (Log{"added:branch", "addedToStage:branch", "addedToStage:leaf", "removed:branch",
                        "removedFromStage:branch", "removedFromStage:leaf"}));
}

TEST(Container, IndexRules)
{
    auto p = namedSprite("p");
    p->addChild(namedBox("a"));
    p->addChild(namedBox("b"));
    p->addChildAt(namedBox("c"), 2); // index n appends
    EXPECT_EQ(childNames(*p), "abc");
    p->addChildAt(namedBox("d"), 0);
    EXPECT_EQ(childNames(*p), "dabc");

    // Fixes the exception type to RangeError, so the lines below compare the message alone.
    const auto bad = [&](std::function<void()> f) { return messageOf<base::RangeError>(f); };
    // With four children, 4 is the highest index that can be added at, so 5 is the first one
    // refused.
    EXPECT_EQ(bad([&] { p->addChildAt(namedBox("x"), 5); }), "Invalid child index");
    EXPECT_EQ(bad([&] { p->addChildAt(namedBox("x"), -1); }), "Invalid child index");
    // Removing and swapping need an existing child, so here 4 is already out of range although
    // addChildAt would accept it.
    EXPECT_EQ(bad([&] { p->removeChildAt(4); }), "Invalid child index");
    EXPECT_EQ(bad([&] { p->getChildAt(-1); }), "Invalid child index");
    EXPECT_EQ(bad([&] { p->swapChildrenAt(0, 4); }), "Invalid child index");
    // Refused calls leave the list as it was, including the two that brought a new box.
    EXPECT_EQ(childNames(*p), "dabc");
}

TEST(Container, RefusesCycles)
{
    auto top = namedSprite("top");
    auto mid = namedSprite("mid");
    auto low = namedSprite("low");
    top->addChild(mid);
    mid->addChild(low);
    const std::string message =
        "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";
    // The top sprite is two levels above low, so looking at the direct parent alone would not find
    // this cycle.
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { low->addChild(top); }), message);
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { mid->addChild(mid); }), message);
    // The check comes before any link is changed: low stays under mid, top stays without a parent,
    // and low gains no child.
    EXPECT_EQ(low->parent(), mid.get());
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(low->numChildren(), 0);
}

TEST(Container, RemovingSeveral)
{
    // Each case starts from the children "abcd". The end of a range is inclusive: removing 1 to 2
    // takes b and c and leaves "ad". An end past the last child is cut to it, so 2 to 99 leaves
    // "ab".
    const struct {
        const char* what;
        std::function<void(Sprite&)> op;
        std::string left;
        bool disposed;
    } cases[] = {
        {"removeChildren() takes all, no dispose", [](Sprite& p) { p.removeChildren(); }, "", false},
        {"removeAllChildren() takes all and disposes", [](Sprite& p) { p.removeAllChildren(); }, "", true},
        {"removeAllChildren(false) keeps them usable", [](Sprite& p) { p.removeAllChildren(false); }, "", false},
        {"a range", [](Sprite& p) { p.removeChildren(1, 2); }, "ad", false},
        {"an end past the last", [](Sprite& p) { p.removeChildren(2, 99, true); }, "ab", true},
        {"begin after end removes nothing", [](Sprite& p) { p.removeChildren(3, 1); }, "abcd", false},
    };
    for (const auto& c : cases) {
        auto p = namedSprite("p");
        std::vector<std::shared_ptr<Box>> boxes;
        for (const char* n : {"a", "b", "c", "d"}) {
            boxes.push_back(namedBox(n));
            // The probe is how disposal is detected: disposing an object drops its listeners,
            // while merely removing it keeps them.
            boxes.back()->addEventListener("probe", Listener([] {}));
            p->addChild(boxes.back());
        }
        c.op(*p);
        EXPECT_EQ(childNames(*p), c.left) << c.what;
        for (const auto& b : boxes) {
            // Children still in the container are skipped, because the expected disposal state is
            // that of the removed ones.
            if (b->parent()) continue;
            EXPECT_EQ(!b->hasEventListener("probe"), c.disposed) << c.what << " " << nameOf(b.get());
        }
    }
}

TEST(Container, LookupsAndReordering)
{
    auto p = namedSprite("p");
    auto a = namedBox("a");
    auto b = namedBox("same");
    auto c = namedBox("same");
    auto unnamed = base::make<Box>();
    for (auto& x : {std::static_pointer_cast<DisplayObject>(a), std::static_pointer_cast<DisplayObject>(b),
                    std::static_pointer_cast<DisplayObject>(c), std::static_pointer_cast<DisplayObject>(unnamed)}) {
        p->addChild(x);
    }
    // Two children carry this name; the first in child order is returned.
    EXPECT_EQ(p->getChildByName("same"), b);
    // An empty optional is a search key of its own: it finds the child that has no name.
    EXPECT_EQ(p->getChildByName(std::nullopt), unnamed);
    EXPECT_EQ(p->getChildByName("none"), nullptr);

    auto stranger = namedBox("s");
    // Removing an object that is not a child is no error. It comes back unchanged and the list
    // keeps its four entries.
    EXPECT_EQ(p->removeChild(stranger), stranger);
    EXPECT_EQ(p->numChildren(), 4);
    // Asking for the index of a stranger answers -1, whereas moving or swapping one raises an
    // ArgumentError.
    EXPECT_EQ(p->getChildIndex(stranger.get()), -1);
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { p->setChildIndex(stranger.get(), 0); }), "Not a child of this container");
    EXPECT_EQ(messageOf<base::ArgumentError>([&] { p->swapChildren(a.get(), stranger.get()); }),
              "Not a child of this container");

    // A container counts as containing itself.
    EXPECT_TRUE(p->contains(p.get()));
    EXPECT_TRUE(p->contains(a.get()));
    EXPECT_FALSE(p->contains(stranger.get()));
    EXPECT_FALSE(a->parent()->contains(nullptr));

    p->removeChild(unnamed);
    // setChildIndex places the child in the list without it: past the end means the end, a
    // negative index counts from the end.
    const struct {
        int index;
        const char* order;
    } moves[] = {{99, "bca"}, {0, "abc"}, {-1, "bac"}, {-99, "abc"}, {1, "bac"}};
    // The moves build on each other, so their order in the table matters. From "abc", 99 gives
    // "bca" and 0 gives "abc". Then -1 is counted in the list "bc" and lands before c, giving
    // "bac"; -99 is limited to the front.
    for (const auto& m : moves) {
        p->setChildIndex(a.get(), m.index);
        std::string order;
        // Compares pointers because b and c share the name "same", which childNames could not tell
        // apart.
        for (int i = 0; i < p->numChildren(); ++i) order += p->getChildAt(i) == a ? 'a' : p->getChildAt(i) == b ? 'b' : 'c';
        EXPECT_EQ(order, m.order) << m.index;
    }
}

TEST(Container, SortChildren)
{
    auto p = namedSprite("p");
    for (const char* n : {"d", "b", "a", "c"}) p->addChild(namedBox(n));
    // The sign of the result decides: a negative value puts x before y.
    const auto byName = [](DisplayObject* x, DisplayObject* y) { return double(nameOf(x).compare(nameOf(y))); };
    p->sortChildren(byName);
    EXPECT_EQ(childNames(*p), "abcd");

    // A comparison that answers nonsense still leaves every child exactly once.
    int flip = 0;
    // Answers 0, 1, -1 in turn whatever the arguments are, so the comparison contradicts itself.
    p->sortChildren([&](DisplayObject*, DisplayObject*) { return (++flip % 3) - 1.0; });
    p->sortChildren([](DisplayObject*, DisplayObject*) { return base::NaN; });
    std::string names = childNames(*p);
    // The resulting order is not specified after such comparisons. Sorting the letters checks only
    // that no child was lost or doubled.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, "abcd");

    // Puts the list into a known order first, so that any change left behind by the throwing
    // comparison would be visible.
    p->sortChildren(byName);
    EXPECT_THROW(p->sortChildren([](DisplayObject*, DisplayObject*) -> double { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(childNames(*p), "abcd");
    // The condition lets the comparison remove a child just once. The sort must notice that the
    // list changed under it and raise an error, not write its own order back over the removal.
    EXPECT_THROW(p->sortChildren([&](DisplayObject*, DisplayObject*) {
        if (p->numChildren() == 4) p->removeChildAt(0);
        return 0.0;
    }),
                 base::IllegalOperationError);
    // The removal made inside the comparison stands: a is gone and the others keep their order.
    EXPECT_EQ(childNames(*p), "bcd");
}

TEST(Container, DisposeDisposesChildrenButKeepsThem)
{
    auto p = namedSprite("p");
    auto a = namedBox("a");
    auto b = namedBox("b");
    p->addChild(a);
    p->addChild(b);
    Log order;
    a->addEventListener("probe", Listener([] {}));
    b->addEventListener("probe", Listener([] {}));
    p->dispose();
    // Disposing reaches the children, yet they stay in the list with their parent link intact.
    // Detaching them is a separate step.
    EXPECT_EQ(p->numChildren(), 2);
    EXPECT_EQ(a->parent(), p.get());
    EXPECT_FALSE(a->hasEventListener("probe"));
    EXPECT_FALSE(b->hasEventListener("probe"));
}

// The child outlives its container, and its parent link is a plain pointer, so the container has
// to clear it on destruction or it would dangle.
TEST(Container, ReleasingAContainerClearsItsChildrensParentLinks)
{
    auto child = namedBox("c");
    {
        auto p = namedSprite("p");
        p->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->base(), child.get());
}

// Listeners of "removed" change the tree while a removal is under way.
TEST(Container, RemovalListenersThatChangeTheTree)
{
    auto p = namedSprite("p");
    auto a = namedBox("a");
    auto b = namedBox("b");
    auto c = namedBox("c");
    p->addChild(a);
    p->addChild(b);
    p->addChild(c);
    // Removing a takes b and c with it, and drops the last outside reference to p.
    std::weak_ptr<Sprite> watch = p;
    // Captures p by reference so that the reset drops the test's own reference while the container
    // is still inside its removal.
    a->addEventListener(Event::REMOVED, Listener([&] {
        p->removeChildren(1);
        p.reset();
    }));
    Sprite* raw = p.get(); // the call itself holds no reference either
    raw->removeChildAt(0, true);
    // The container must keep itself alive until the call returns and then let go. A reference
    // left over would keep this pointer from expiring.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);

    // A child moved elsewhere by its own removal listener keeps its new parent.
    auto from = namedSprite("from");
    auto to = namedSprite("to");
    auto d = namedBox("d");
    from->addChild(d);
    d->addEventListener(Event::REMOVED, Listener([&] {
        // Dropped first, since joining another parent can send "removed" again and would enter
        // this listener a second time.
        d->removeEventListeners(Event::REMOVED);
        to->addChild(d);
    }));
    from->removeChild(d);
    // The outer removal resumes after the listener has run and must not clear the link to the new
    // parent.
    EXPECT_EQ(d->parent(), to.get());
    EXPECT_EQ(from->numChildren(), 0);
    EXPECT_EQ(to->numChildren(), 1);

    // Adding at an index that a removal listener made stale appends instead of writing past the end.
    auto q = namedSprite("q");
    auto other = namedSprite("other");
    auto e = namedBox("e");
    for (const char* n : {"x", "y", "z"}) q->addChild(namedBox(n));
    other->addChild(e);
    e->addEventListener(Event::REMOVED, Listener([&] { q->removeChildren(); }));
    // Index 3 is valid when the call starts, because q holds three boxes. Taking e from its old
    // parent runs the listener that empties q, and e then ends up as the only child.
    q->addChildAt(e, 3);
    EXPECT_EQ(childNames(*q), "e");
}

TEST(Container, Broadcast)
{
    auto root = namedSprite("root");
    auto a = namedSprite("a");
    auto a1 = namedBox("a1");
    auto b = namedSprite("b");
    auto b1 = namedBox("b1");
    root->addChild(a);
    a->addChild(a1);
    root->addChild(b);
    b->addChild(b1);
    b->setVisible(false); // visibility plays no part
    Log log;
    auto late = namedBox("late");
    late->addEventListener("tick", Listener([&] { log.push_back("late"); }));
    // Listeners are registered out of tree order on purpose: the log has to follow the tree, not
    // the registration. The sprite a gets none and so leaves no entry.
    for (DisplayObject* o : {static_cast<DisplayObject*>(b1.get()), static_cast<DisplayObject*>(root.get()),
                             static_cast<DisplayObject*>(a1.get()), static_cast<DisplayObject*>(b.get())}) {
        o->addEventListener("tick", Listener([&log, o](Event* e, const base::Value& data) {
            log.push_back(nameOf(o) + ":" + data.toString());
            EXPECT_EQ(e->currentTarget(), o);
        }));
    }
    // a1 leaves the tree during the broadcast but still receives it; late joins and does not.
    root->addEventListener("tick", Listener([&] {
        a->removeChild(a1);
        b->addChild(late);
    }));
    root->broadcastEventWith("tick", 7);
    // Receivers are gathered before the first listener runs. That is why a1 still answers after
    // its removal, and why late, added to b meanwhile, is missing.
    EXPECT_EQ(log, (Log{"root:7", "a1:7", "b:7", "b1:7"}));

    EXPECT_EQ(messageOf<base::ArgumentError>([&] {
        Event bubbling("tick", true);
        root->broadcastEvent(&bubbling);
    }),
              "Broadcast of bubbling events is prohibited");
}

TEST(Container, ObjectsReleasedDuringABroadcastStayValid)
{
    auto stage = base::make<Stage>(640, 960);
    std::vector<std::weak_ptr<Box>> watch;
    Log log;
    for (int i = 0; i < 4; ++i) {
        auto box = namedBox("b" + std::to_string(i));
        // The index is captured by value, so only the first box's listener clears the stage.
        box->addEventListener(Event::ENTER_FRAME, Listener([&log, &stage, i](Event* e) {
            log.push_back(nameOf(dynamic_cast<DisplayObject*>(e->currentTarget())));
            // An end of -1 means up to the last child, so b0 is removed and disposed inside its
            // own listener too.
            if (i == 0) stage->removeChildren(0, -1, true); // later receivers lose their last owner
        }));
        stage->addChild(box);
        watch.push_back(box);
    }
    stage->advanceTime(0.5);
    // b0's listener disposed the others before they were reached, so their listeners are gone.
    EXPECT_EQ(log, (Log{"b0"}));
    // The broadcast may hold the boxes while it runs but must release them at its end.
    for (const auto& w : watch) EXPECT_TRUE(w.expired());
}

TEST(Container, AThrowingBroadcastListenerLeavesTheListClean)
{
    auto root = namedSprite("root");
    std::weak_ptr<Box> watch;
    {
        auto boom = namedBox("boom");
        boom->addEventListener("tick", Listener([] { throw std::runtime_error("failed"); }));
        auto after = namedBox("after");
        after->addEventListener("tick", Listener([] {}));
        root->addChild(boom);
        root->addChild(after);
        watch = after;
    }
    const std::size_t pooled = Event::poolSize();
    EXPECT_THROW(root->broadcastEventWith("tick"), std::runtime_error);
    // The event returns to the pool despite the exception. With one or more pooled, one is taken
    // and put back, so the count is unchanged; with an empty pool a new event is made and kept,
    // giving 1.
    EXPECT_EQ(Event::poolSize(), std::max<std::size_t>(pooled, 1));
    // Nothing still holds the receivers that were not reached.
    root->removeChildren();
    EXPECT_TRUE(watch.expired());
}

TEST(Stage, RefusesPlacementAndHitsWithinItsArea)
{
    auto stage = base::make<Stage>(640, 960, 0x336699);
    EXPECT_EQ(stage->stageWidth(), 640);
    EXPECT_EQ(stage->color(), 0x336699u);
    // The design-unit setters are refused with the same text as their pixel counterparts, and both
    // scale setters share one message.
    const struct {
        const char* what;
        std::function<void()> write;
        const char* message;
    } writes[] = {
        {"x", [&] { stage->setX(1); }, "Cannot set x-coordinate of stage"},
        {"mx", [&] { stage->setMx(1); }, "Cannot set x-coordinate of stage"},
        {"y", [&] { stage->setY(1); }, "Cannot set y-coordinate of stage"},
        {"width", [&] { stage->setWidth(1); }, "Cannot set width of stage"},
        {"mheight", [&] { stage->setMheight(1); }, "Cannot set height of stage"},
        {"scaleX", [&] { stage->setScaleX(2); }, "Cannot scale stage"},
        {"scale", [&] { stage->setScale(2); }, "Cannot scale stage"},
        {"rotation", [&] { stage->setRotation(1); }, "Cannot rotate stage"},
    };
    for (const auto& w : writes) EXPECT_EQ(messageOf<base::IllegalOperationError>(w.write), w.message) << w.what;
    // A refused write must leave nothing behind, so the matrix is still the identity.
    EXPECT_EQ(stage->transformationMatrix(), base::Matrix());
    stage->setPivotX(3); // not refused
    stage->setAlpha(0.5);
}
