// The scroller's validation: limits, alignment, clipping, fixed and floating bars, its own size,
// and its setters' refusals.
#include "kit/controls/Scroller.h"

#include "base/Error.h"
#include "engine/display/DisplayObjectContainer.h"
#include "kit/controls/IScrollBar.h"
#include "kit/controls/SimpleScrollBar.h"
#include "ScrollFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using kit::controls::Scroller;
using kit::controls::SimpleScrollBar;

namespace {

class ScrollerLayout : public testing_kit::ScrollStage {
protected:
    engine::display::DisplayObject& wrapper() { return *content->parent(); }
};

// A view port of a fixed size, whatever the window (a layout view port fills the window).
class FixedViewPort : public kit::controls::supportClasses::LayoutViewPort {
public:
    FixedViewPort(double w, double h) : w(w), h(h) {}
    double w, h;

protected:
    void draw() override { setSizeInternal(w, h, false); }
};

} // namespace

TEST_F(ScrollerLayout, SmallContentIsPlacedByTheAlignmentAndLargeContentIgnoresIt)
{
    struct Case {
        const char* h;
        const char* v;
        double contentW, contentH, x, y;
    } cases[] = {
        {"left", "top", 100, 50, 0, 0},
        {"center", "middle", 100, 50, 100, 125},
        {"right", "bottom", 100, 50, 200, 250},
        {"center", "bottom", 600, 50, 0, 250}, // wide content scrolls: no horizontal offset
    };
    for (const Case& c : cases) {
        auto s = base::make<Scroller>();
        content = base::make<FixedViewPort>(c.contentW, c.contentH);
        s->setViewPort(content);
        s->setSize(300, 300);
        stage->addChild(s);
        s->setHorizontalAlign(c.h);
        s->setVerticalAlign(c.v);
        step();
        EXPECT_EQ(wrapper().x(), c.x) << c.h << "/" << c.v;
        EXPECT_EQ(wrapper().y(), c.y) << c.h << "/" << c.v;
        s->removeFromParent(true);
    }
}

TEST_F(ScrollerLayout, ContentThatCannotScrollIsClippedOnlyWhereADragCanPullIt)
{
    struct Case {
        const char* mode;
        bool elastic;
        bool clipped;
    } cases[] = {{"touch", true, true}, {"touch", false, false}, {"mouse", true, false}};
    for (const Case& c : cases) {
        auto s = scrollerOver(300, 300, 100, 100);
        s->setInteractionMode(c.mode);
        s->setHasElasticEdges(c.elastic);
        s->setClipContent(false);
        step();
        s->setClipContent(true);
        step();
        ASSERT_EQ(s->clipRect().has_value(), c.clipped) << c.mode << " " << c.elastic;
        if (c.clipped) {
            EXPECT_EQ(*s->clipRect(), base::Rectangle(0, 0, 300, 300));
        }
        s->removeFromParent(true);
    }
    auto s = scrollerOver(300, 300, 100, 1000);
    s->setInteractionMode("mouse");
    step();
    EXPECT_TRUE(s->clipRect().has_value()); // scrolling content is always clipped
}

TEST_F(ScrollerLayout, FixedBarsTakeRoomFromTheContentOnlyWhileNeeded)
{
    auto s = base::make<Scroller>();
    content = base::make<kit::controls::supportClasses::LayoutViewPort>();
    box = testing_display::namedBox("content", 600, 200);
    content->addChild(box);
    s->setViewPort(content);
    s->setSize(300, 300);
    s->setScrollBarDisplayMode("fixed");
    stage->addChild(s);
    step();

    auto& hBar = s->horizontalScrollBar()->displayObject();
    auto& vBar = s->verticalScrollBar()->displayObject();
    EXPECT_TRUE(hBar.visible());  // 600 > 300
    EXPECT_FALSE(vBar.visible()); // 200 + 10 < 300
    EXPECT_EQ(hBar.alpha(), 1);   // fixed bars do not fade
    EXPECT_EQ(content->visibleHeight(), 290);
    EXPECT_EQ(hBar.y(), 290);
    EXPECT_EQ(hBar.width(), 300); // no vertical bar to make room for
    EXPECT_EQ(s->maxHorizontalScrollPosition(), 300);
    // The bar's page is the window's share of the range.
    EXPECT_DOUBLE_EQ(s->horizontalScrollBar()->page(), 300.0 * 300 / 600);

    s->setVerticalScrollPolicy("on"); // a new bar, which takes its room although nothing overflows
    step();
    auto& vBar2 = s->verticalScrollBar()->displayObject();
    EXPECT_TRUE(vBar2.visible());
    EXPECT_EQ(vBar2.x(), 290);
    EXPECT_EQ(vBar2.height(), 290);
    EXPECT_EQ(s->horizontalScrollBar()->displayObject().width(), 290);
    EXPECT_EQ(content->visibleWidth(), 290);

    s->setHorizontalScrollPolicy("off"); // no bar at all, and no room taken
    step();
    EXPECT_FALSE(s->horizontalScrollBar());
    EXPECT_EQ(s->verticalScrollBar()->displayObject().height(), 300);
    EXPECT_EQ(s->maxHorizontalScrollPosition(), 310); // 600 + the vertical bar's 10 - 300
}

TEST_F(ScrollerLayout, AScrollerWithoutASizeTakesTheContentsWithinItsBounds)
{
    auto s = base::make<Scroller>();
    content = base::make<kit::controls::supportClasses::LayoutViewPort>();
    content->addChild(testing_display::namedBox("content", 200, 100));
    s->setViewPort(content);
    stage->addChild(s);
    step();
    EXPECT_EQ(s->width(), 200);
    EXPECT_EQ(s->height(), 100);
    s->setScrollBarDisplayMode("fixed");
    s->setHorizontalScrollPolicy("on");
    s->setVerticalScrollPolicy("on");
    step();
    EXPECT_EQ(s->width(), 210);
    EXPECT_EQ(s->height(), 110);
    s->setMaxWidth(150);
    step();
    EXPECT_EQ(s->width(), 150);
}

TEST_F(ScrollerLayout, SettersRefuseNaNAndSkipEqualValues)
{
    auto s = scrollerOver(300, 300, 300, 3000);
    s->setVerticalScrollPosition(40);
    s->setVerticalScrollStep(7);
    using Set = void (Scroller::*)(double);
    const struct {
        Set set;
        const char* message;
    } refusals[] = {
        {&Scroller::setHorizontalScrollPosition, "horizontalScrollPosition cannot be NaN."},
        {&Scroller::setVerticalScrollPosition, "verticalScrollPosition cannot be NaN."},
        {&Scroller::setHorizontalScrollStep, "horizontalScrollStep cannot be NaN."},
        {&Scroller::setVerticalScrollStep, "verticalScrollStep cannot be NaN."},
    };
    for (const auto& r : refusals) {
        try {
            (s.get()->*r.set)(base::NaN);
            ADD_FAILURE() << r.message;
        } catch (const base::ArgumentError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    step();
    EXPECT_EQ(s->verticalScrollPosition(), 40);
    EXPECT_EQ(s->verticalScrollStep(), 7);

    int scrolls = 0;
    s->addEventListener("scroll", [&] { ++scrolls; });
    s->setVerticalScrollPosition(40); // equal: nothing
    step();
    EXPECT_EQ(scrolls, 0);
    s->setHorizontalScrollPolicy("on"); // "scroll" follows although no position changed
    step();
    EXPECT_EQ(scrolls, 1);
    s->setVerticalScrollPosition(5000); // accepted past the end, not clamped by itself
    step();
    EXPECT_EQ(s->verticalScrollPosition(), 5000);
}

TEST_F(ScrollerLayout, SnappingToPixelsRoundsHalvesUp)
{
    auto s = scrollerOver(300, 300, 300, 3000.4);
    s->setVerticalScrollPosition(10.5);
    s->setSnapScrollPositionsToPixels(true);
    EXPECT_EQ(s->verticalScrollPosition(), 11);
    s->setVerticalScrollPosition(-10.5);
    EXPECT_EQ(s->verticalScrollPosition(), -10);
    box->localHeight = 3000.6;
    content->invalidate("data");
    step();
    EXPECT_EQ(s->maxVerticalScrollPosition(), 2701);
}

TEST_F(ScrollerLayout, TheScrollerTakesNoChildrenButItsViewPort)
{
    auto s = scrollerOver(300, 300, 300, 300);
    auto stray = testing_display::namedBox("stray");
    EXPECT_THROW(s->addChild(stray), base::IllegalOperationError);
    EXPECT_THROW(s->addChildAt(stray, 0), base::IllegalOperationError);
    EXPECT_THROW(s->removeChild(stray), base::IllegalOperationError);
    EXPECT_THROW(s->removeChildAt(0), base::IllegalOperationError);
    EXPECT_FALSE(stray->parent());
}

TEST_F(ScrollerLayout, AScrollerWithoutAViewPortValidatesAsEmpty)
{
    auto s = base::make<Scroller>();
    s->setSize(300, 300);
    stage->addChild(s);
    EXPECT_NO_THROW(step());
    EXPECT_EQ(s->maxVerticalScrollPosition(), 0);
    // A view port set later is shown and measured.
    content = base::make<kit::controls::supportClasses::LayoutViewPort>();
    content->addChild(testing_display::namedBox("content", 300, 800));
    s->setViewPort(content);
    step();
    EXPECT_EQ(s->maxVerticalScrollPosition(), 500);
}

TEST_F(ScrollerLayout, AGrowingViewPortMovesTheLimitsAndClampsThePosition)
{
    auto s = scrollerOver(300, 300, 300, 3000);
    s->setVerticalScrollPosition(2500);
    step();
    box->localHeight = 1000;
    content->invalidate("data");
    step();
    EXPECT_EQ(s->maxVerticalScrollPosition(), 700);
    EXPECT_EQ(s->verticalScrollPosition(), 700);
}
