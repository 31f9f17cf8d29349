/*
 * Checks three things about display objects: which one lies under a point, which rectangle
 * encloses them, and what gets drawn in which order. Hit tests and bounds are asked directly of
 * small trees of boxes and sprites. Rendering is observed from outside: a callback on the boxes
 * and a filter append to one string log, which is compared as a whole, so order, inherited alpha
 * and blend mode are checked together.
 */
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include "engine/core/RenderSupport.h"
#include "engine/events/Event.h"
#include "engine/filters/FragmentFilter.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using engine::core::RenderSupport;
using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::display::Stage;
using Listener = engine::events::EventDispatcher::Listener;
using testing_display::Box;
using testing_display::namedBox;
using testing_display::namedSprite;

namespace {

std::string nameOf(const DisplayObject* o)
{
    if (!o) return "null";
    return o->name() ? *o->name() : "?";
}

} // namespace

// A parent holds one 20 by 20 box at (10, 10). Its extent is half open: x = 10 is inside and x =
// 30 is outside, so of two boxes side by side only one claims the shared edge.
TEST(HitTest, EdgesAndFlags)
{
    struct Case {
        const char* what;
        std::function<void(Sprite& parent, Box& box)> setup;
        base::Point point; // in the parent's space; the box covers (10, 10) to (30, 30)
        // Invisible and untouchable boxes are passed over only when this is true; their paired
        // cases differ in this flag alone and go from null to box.
        bool forTouch;
        std::string expected;
    };
    const Case cases[] = {
        {"left edge belongs to it", {}, {10, 15}, true, "box"},
        {"top edge belongs to it", {}, {15, 10}, true, "box"},
        {"right edge does not", {}, {30, 15}, true, "null"},
        {"bottom edge does not", {}, {15, 30}, true, "null"},
        {"invisible, for touch", [](Sprite&, Box& b) { b.setVisible(false); }, {15, 15}, true, "null"},
        {"invisible, not for touch", [](Sprite&, Box& b) { b.setVisible(false); }, {15, 15}, false, "box"},
        {"scrolled out of view", [](Sprite&, Box& b) { b.setScrollVisible(false); }, {15, 15}, true, "null"},
        {"untouchable", [](Sprite&, Box& b) { b.setTouchable(false); }, {15, 15}, true, "null"},
        {"untouchable, not for touch", [](Sprite&, Box& b) { b.setTouchable(false); }, {15, 15}, false, "box"},
        {"untouchable parent hides its children", [](Sprite& p, Box&) { p.setTouchable(false); }, {15, 15}, true, "null"},
        {"parent scrolled out of view", [](Sprite& p, Box&) { p.setScrollVisible(false); }, {15, 15}, true, "null"},
        {"transparent still hit", [](Sprite&, Box& b) { b.setAlpha(0); }, {15, 15}, true, "box"},
        {"front child wins",
         [](Sprite& p, Box&) {
             auto front = namedBox("front", 100, 100);
             p.addChild(front);
         },
         {15, 15}, true, "front"},
        {"untouchable front child lets the one behind be hit",
         [](Sprite& p, Box&) {
             auto front = namedBox("front", 100, 100);
             front->setTouchable(false);
             p.addChild(front);
         },
         {15, 15}, true, "box"},
        {"rotated child", [](Sprite&, Box& b) { b.setRotation(std::numbers::pi / 2); }, {5, 15}, true, "box"},
    };
    // New objects for each case keep one setup from leaking into the next. In the rotated case a
    // quarter turn about (10, 10) sends local (x, y) to (10 - y, 10 + x), so (5, 15) is local (5,
    // 5): inside the box, though left of where it stood before the turn.
    for (const auto& c : cases) {
        auto parent = namedSprite("parent");
        auto box = namedBox("box", 20, 20);
        box->setX(10);
        box->setY(10);
        parent->addChild(box);
        if (c.setup) c.setup(*parent, *box);
        EXPECT_EQ(nameOf(parent->hitTest(c.point, c.forTouch)), c.expected) << c.what;
    }
}

// The stage answers for its whole area even without children, and its far edges count: (640, 960)
// hits and 640.5 misses, unlike a box, whose right and bottom edges are outside.
TEST(HitTest, StageArea)
{
    auto stage = base::make<Stage>(640, 960);
    stage->setName("stage");
    const struct {
        base::Point p;
        const char* expected;
    } cases[] = {{{640, 960}, "stage"}, {{0, 0}, "stage"}, {{-1, 0}, "null"}, {{640.5, 10}, "null"}, {{10, 961}, "null"}};
    for (const auto& c : cases) EXPECT_EQ(nameOf(stage->hitTest(c.p, true)), c.expected) << c.p.x << "," << c.p.y;
    auto box = namedBox("box", 50, 50);
    stage->addChild(box);
    EXPECT_EQ(nameOf(stage->hitTest({25, 25}, true)), "box");
    // An untouchable stage shuts off the whole tree: neither the box nor the stage is returned.
    stage->setTouchable(false);
    EXPECT_EQ(stage->hitTest({25, 25}, true), nullptr);
}

TEST(Bounds, Containers)
{
    auto p = namedSprite("p");
    p->setX(100);
    p->setY(50);
    auto outer = namedSprite("outer");
    outer->addChild(p);
    // No children: the origin mapped into the target space, with no size.
    EXPECT_EQ(p->getBounds(outer.get()), base::Rectangle(100, 50, 0, 0));
    EXPECT_EQ(p->getBounds(p.get()), base::Rectangle(0, 0, 0, 0));

    auto a = namedBox("a", 10, 10);
    p->addChild(a);
    EXPECT_EQ(p->getBounds(outer.get()), base::Rectangle(100, 50, 10, 10));

    auto hidden = namedBox("hidden", 10, 10);
    hidden->setX(-20);
    hidden->setY(30);
    hidden->setVisible(false); // invisible children count
    p->addChild(hidden);
    EXPECT_EQ(p->getBounds(p.get()), base::Rectangle(-20, 0, 30, 40));
    EXPECT_EQ(p->bounds(), base::Rectangle(80, 50, 30, 40));
    EXPECT_EQ(p->width(), 30);

    p->setScaleX(2);
    p->setRotation(std::numbers::pi);
    // Scaling turns x from -20..10 into -40..20, the half turn flips that to -20..40, and moving
    // by 100 gives 80..140, so 60 wide. For y, 0..40 becomes -40..0 and then 10..50. The computed
    // sine of pi is not exactly zero, hence the tolerances.
    const base::Rectangle r = p->getBounds(outer.get());
    EXPECT_NEAR(r.x, 100 - 20, 1e-9);
    EXPECT_NEAR(r.y, 50 - 40, 1e-9);
    EXPECT_NEAR(r.width, 60, 1e-9);
    EXPECT_NEAR(r.height, 40, 1e-9);
}

namespace {

// A filter that draws the object itself and notes that it did.
class NotingFilter : public engine::filters::FragmentFilter {
public:
    // Borrowed, not owned. It must be set before the first render, which dereferences it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    int disposals = 0;
    void render(DisplayObject& object, RenderSupport& support, double parentAlpha) override
    {
        log->push_back("filter(" + nameOf(&object) + ")");
        // The parent alpha is passed on unchanged, so the object applies its own alpha as it would
        // unfiltered. Calling render directly does not enter the filter again.
        object.render(support, parentAlpha);
    }
    void dispose() override { ++disposals; }
};

} // namespace

TEST(Render, OrderAlphaBlendModesAndSkippedChildren)
{
    std::vector<std::string> log;
    RenderSupport support;
    const base::Matrix rootMvp = support.mvpMatrix();
    auto root = namedSprite("root");
    root->setAlpha(0.5);
    // The alpha received is that of the ancestors, without the box's own: filtered has alpha 0.5
    // under a root of 0.5 and still logs 0.5, not 0.25.
    const auto note = [&](Box& b, RenderSupport& s, double alpha) {
        // The model-view matrix holds the box's own placement on top of its ancestors'.
        base::Matrix expected = b.getTransformationMatrix(nullptr);
        expected.concat(rootMvp);
        const base::Matrix& mvp = s.mvpMatrix();
        EXPECT_NEAR(mvp.tx, expected.tx, 1e-12) << nameOf(&b);
        EXPECT_NEAR(mvp.a, expected.a, 1e-12) << nameOf(&b);
        char text[64];
        std::snprintf(text, sizeof text, "%s %.3g %s", nameOf(&b).c_str(), alpha, s.blendMode().c_str());
        log.push_back(text);
    };
    auto group = namedSprite("group");
    // g1 sets no mode and logs the group's add, while g2 overrides it with multiply. filtered
    // comes after the group and logs normal, so the group's mode must have been taken off again.
    group->setBlendMode("add");
    group->setX(100);
    root->addChild(group);
    for (const char* n : {"g1", "g2"}) {
        auto b = namedBox(n);
        b->onRender = note;
        b->setX(5);
        group->addChild(b);
    }
    group->getChildAt(1)->setBlendMode("multiply");
    const struct {
        const char* name;
        std::function<void(Box&)> hide;
    } skipped[] = {
        {"transparent", [](Box& b) { b.setAlpha(0); }},
        {"invisible", [](Box& b) { b.setVisible(false); }},
        {"scrolled out", [](Box& b) { b.setScrollVisible(false); }},
        {"flat", [](Box& b) { b.setScaleY(0); }},
    };
    for (const auto& s : skipped) {
        auto b = namedBox(s.name);
        // These boxes carry the same callback as the drawn ones, so drawing one by mistake adds a
        // log line and fails the comparison.
        b->onRender = note;
        s.hide(*b);
        root->addChild(b);
    }
    auto filtered = namedBox("filtered");
    filtered->onRender = note;
    auto filter = base::make<NotingFilter>();
    filter->log = &log;
    filtered->setFilter(filter);
    filtered->setAlpha(0.5);
    root->addChild(filtered);

    support.setBlendMode("normal");
    root->render(support, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"g1 0.5 add", "g2 0.5 multiply", "filter(filtered)", "filtered 0.5 normal"}));
    // Everything pushed was popped, and the blend mode is back.
    EXPECT_EQ(support.blendMode(), "normal");
    EXPECT_EQ(support.mvpMatrix(), rootMvp);

    root->dispose();
    root->dispose(); // twice is harmless
    // A lower bound, since root is disposed twice and the filter may hear of it both times; what
    // counts is that disposal reaches a child's filter.
    EXPECT_GE(filter->disposals, 1);
}
