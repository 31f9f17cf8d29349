// The scroll container and its layout view port: where children go, how requests reach the inner
// scroller, skins, declared content, and how the view port measures what it holds.
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/supportClasses/LayoutViewPort.h"

#include "ScrollFixture.h"
#include "base/Error.h"
#include "engine/events/Event.h"
#include "kit/controls/Scroller.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "kit/layout/VerticalLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using kit::controls::ScrollContainer;
using kit::controls::supportClasses::LayoutViewPort;
using testing_display::namedBox;

namespace {

class Container : public testing_kit::ScrollStage {
protected:
    std::shared_ptr<ScrollContainer> placed(double w = 300, double h = 300)
    {
        auto c = base::make<ScrollContainer>();
        c->setSize(w, h);
        stage->addChild(c);
        step();
        return c;
    }
};

// A control of a size that changes when told.
class Sized : public kit::core::KitControl {
public:
    double w = 10, h = 10;
    using KitControl::setSizeInternal;

protected:
    void draw() override { setSizeInternal(w, h, false); }
};

} // namespace

TEST_F(Container, ChildrenGoIntoTheViewPortAndOwnChildrenAreTheSkinsAndTheScroller)
{
    auto c = base::make<ScrollContainer>();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(c->ownNumChildren(), 0);
    auto child = c->addChild(namedBox("a"));
    EXPECT_EQ(child->parent(), c->viewPort().get()); // before the stage, already in the view port
    EXPECT_EQ(c->numChildren(), 1);
    EXPECT_EQ(c->ownNumChildren(), 0);
    c->setSize(300, 300);
    stage->addChild(c);
    step();
    EXPECT_EQ(c->ownNumChildren(), 1);
    EXPECT_EQ(c->ownGetChildAt(0), c->scroller());
    auto skin = namedBox("skin");
    c->setBackgroundSkin(skin);
    EXPECT_EQ(c->ownNumChildren(), 2);
    EXPECT_EQ(c->ownGetChildAt(0), skin); // under the scroller
    EXPECT_EQ(c->getChildAt(0), child);
    EXPECT_EQ(c->getChildByName("a"), child);
    EXPECT_THROW(c->swapChildren(child.get(), skin.get()), base::ArgumentError);
    EXPECT_THROW(c->ownSwapChildren(child.get(), skin.get()), base::ArgumentError);
    c->removeChild(skin); // not in the view port: nothing
    EXPECT_EQ(skin->parent(), c.get());
    EXPECT_TRUE(c->contains(child.get())); // the engine's walk sees the real tree
}

TEST_F(Container, APositionIsAnnouncedAtOnceAndReachesTheScrollerAtTheNextValidation)
{
    auto c = placed();
    for (int i = 0; i < 10; ++i) c->addChild(namedBox("row", 300, 100))->setY(i * 100);
    step();
    EXPECT_EQ(c->maxVerticalScrollPosition(), 700);
    int scrolls = 0;
    c->addEventListener("scroll", [&] { ++scrolls; });
    c->setVerticalScrollPosition(250);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(c->scroller()->verticalScrollPosition(), 0);
    step();
    EXPECT_EQ(c->scroller()->verticalScrollPosition(), 250);
    scrolls = 0;
    c->setVerticalScrollPosition(250);
    EXPECT_EQ(scrolls, 0);
    // NaN is refused here, where the caller can see it, not at the next frame.
    EXPECT_THROW(c->setVerticalScrollPosition(base::NaN), base::ArgumentError);
    EXPECT_THROW(c->setHorizontalScrollPosition(base::NaN), base::ArgumentError);
    EXPECT_EQ(c->verticalScrollPosition(), 250);
    EXPECT_NO_THROW(step());
}

TEST_F(Container, APageRequestWaitsForTheNextValidationAndCanBeCancelled)
{
    auto c = placed();
    c->addChild(namedBox("long", 300, 3000));
    step();
    c->scrollToPageIndex(-1, 2);
    c->scrollToPageIndex(-1, 2); // the same pair: nothing more
    EXPECT_EQ(c->scroller()->verticalScrollPosition(), 0);
    step();
    EXPECT_EQ(c->scroller()->verticalScrollPosition(), 600);
    c->setVerticalScrollPosition(0);
    step();
    c->scrollToPageIndex(-1, 2);  // pending pair is (-1, -1) again: this scrolls anew
    c->scrollToPageIndex(-1, -1); // ... unless cancelled
    step();
    EXPECT_EQ(c->scroller()->verticalScrollPosition(), 0);
}

TEST_F(Container, ALayoutPlacesTheChildrenAndFreeChildrenKeepTheirPlaces)
{
    auto c = placed();
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setGap(10);
    c->setLayout(layout);
    for (int i = 0; i < 5; ++i) c->addChild(namedBox("row", 300, 100));
    step();
    EXPECT_FALSE(layout->useVirtualLayout());
    EXPECT_EQ(c->getChildAt(4)->y(), 440);
    EXPECT_EQ(c->maxVerticalScrollPosition(), 240); // 5 x 100 + 4 x 10 - 300
    layout->setGap(0);                              // a change of the layout measures again
    step();
    EXPECT_EQ(c->maxVerticalScrollPosition(), 200);

    auto free = placed();
    free->addChild(namedBox("far", 10, 10))->setY(400);
    free->addChild(namedBox("left", 10, 10))->setX(-50); // does not widen to the left
    step();
    EXPECT_EQ(free->maxVerticalScrollPosition(), 110);
    EXPECT_EQ(free->maxHorizontalScrollPosition(), 0);
}

TEST_F(Container, SkinsSwapWithTheEnabledStateAndASharedSkinSurvivesReplacement)
{
    auto c = placed();
    auto shared = namedBox("shared");
    c->setBackgroundSkin(shared);
    c->setBackgroundDisabledSkin(shared);
    c->setBackgroundSkin(namedBox("other"));
    EXPECT_EQ(shared->parent(), c.get()); // still the disabled skin
    step();
    EXPECT_EQ(c->currentBackgroundSkin(), c->backgroundSkin());
    c->setIsEnabled(false);
    step();
    EXPECT_EQ(c->currentBackgroundSkin(), shared);
    EXPECT_FALSE(c->backgroundSkin()->visible());
    EXPECT_EQ(shared->width(), 300);

    auto lone = placed();
    lone->setBackgroundSkin(namedBox("only"));
    lone->setIsEnabled(false);
    step();
    EXPECT_EQ(lone->currentBackgroundSkin(), lone->backgroundSkin()); // no disabled skin: keeps it
    EXPECT_TRUE(lone->backgroundSkin()->visible());
}

TEST_F(Container, ReplacedDeclaredContentIsDisposedWhereItIsStillShown)
{
    auto c = placed();
    auto a = namedBox("a");
    auto b = namedBox("b");
    // Disposal drops every listener: a listener still there means "not disposed".
    a->addEventListener("mark", [] {});
    b->addEventListener("mark", [] {});
    c->setDeclaredContent({a, b});
    EXPECT_EQ(c->numChildren(), 0); // added at the next validation
    step();
    EXPECT_EQ(c->numChildren(), 2);
    stage->addChild(b); // moved out of the view port
    c->setDeclaredContent({namedBox("c")});
    EXPECT_FALSE(a->parent());
    EXPECT_FALSE(a->hasEventListener("mark"));
    EXPECT_EQ(b->parent(), stage.get());
    EXPECT_TRUE(b->hasEventListener("mark"));
    step();
    EXPECT_EQ(c->numChildren(), 1);
}

TEST_F(Container, ScrollerSettingsTravelInTheBagAndTheDelayOnlyOnceTheScrollerExists)
{
    auto c = base::make<ScrollContainer>();
    c->setScrollerDelayMoveDuration(5); // no scroller yet: dropped
    EXPECT_EQ(c->scrollerDelayMoveDuration(), 0);
    c->scrollerProperties()->set("elasticity", 0.5);
    c->scrollerProperties()->set("noSuchSetting", 1);
    c->setSize(300, 300);
    stage->addChild(c);
    step();
    EXPECT_EQ(c->scroller()->elasticity(), 0.5);
    EXPECT_EQ(c->scroller()->scrollerDelayMoveDuration(), 0);
    c->setScrollerDelayMoveDuration(5);
    EXPECT_EQ(c->scroller()->scrollerDelayMoveDuration(), 5);
    EXPECT_EQ(c->scroller()->nameList()->value(), ScrollContainer::DEFAULT_CHILD_NAME_SCROLLER);
}

TEST_F(Container, ABagReplacedByNullIsAnEmptyBagAndTheOldOneNoLongerReachesTheContainer)
{
    auto c = placed();
    const auto old = c->scrollerProperties();
    c->setScrollerProperties(base::Value(nullptr));
    const auto fresh = c->scrollerProperties();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->names().empty());
    step();
    ASSERT_FALSE(c->isInvalid());
    old->set("elasticity", 0.25);
    EXPECT_FALSE(c->isInvalid());
    fresh->set("elasticity", 0.25);
    EXPECT_TRUE(c->isInvalid(ScrollContainer::INVALIDATION_FLAG_STYLES));
}

TEST_F(Container, AContainerWithoutASizeTakesItsContents)
{
    auto c = base::make<ScrollContainer>();
    c->addChild(namedBox("a", 120, 80));
    stage->addChild(c);
    step();
    EXPECT_EQ(c->width(), 120);
    EXPECT_EQ(c->height(), 80);
}

// ---- the layout view port alone

TEST_F(Container, AViewPortMeasuresItsChildrenWithinTheVisibleBounds)
{
    auto vp = base::make<LayoutViewPort>();
    stage->addChild(vp);
    step();
    EXPECT_EQ(vp->width(), 0);
    EXPECT_EQ(vp->height(), 0);
    EXPECT_TRUE(std::isnan(vp->verticalScrollStep()));
    vp->setVisibleWidth(300);
    step();
    EXPECT_EQ(vp->width(), 300);
    EXPECT_EQ(vp->horizontalScrollStep(), 30);
    vp->setMaxVisibleWidth(200);
    step();
    EXPECT_EQ(vp->width(), 200);
    vp->setVisibleHeight(base::NaN); // accepted
    EXPECT_THROW(vp->setMaxVisibleHeight(base::NaN), base::ArgumentError);
    EXPECT_THROW(vp->setMinVisibleWidth(base::NaN), base::ArgumentError);
    EXPECT_EQ(vp->maxVisibleHeight(), INFINITY);
}

TEST_F(Container, AControlChildThatResizesIsMeasuredAgain)
{
    auto vp = base::make<LayoutViewPort>();
    auto child = base::make<Sized>();
    vp->addChild(child);
    stage->addChild(vp);
    step();
    EXPECT_EQ(vp->height(), 10);
    child->h = 50;
    child->invalidate("size");
    step();
    EXPECT_EQ(vp->height(), 50);
    vp->removeChild(child); // no longer watched
    child->h = 90;
    child->setSizeInternal(10, 90, false);
    step();
    EXPECT_EQ(vp->height(), 0);
}

TEST_F(Container, ItemsKeepTheOrderOfInsertionWhateverTheDrawingOrder)
{
    auto vp = base::make<LayoutViewPort>();
    auto a = vp->addChild(namedBox("a"));
    auto b = vp->addChild(namedBox("b"));
    auto c = vp->addChildAt(namedBox("c"), 0);
    ASSERT_EQ(vp->items(), (kit::layout::LayoutItems{c, a, b}));
    vp->setChildIndex(c.get(), 2);
    vp->swapChildrenAt(0, 1);
    EXPECT_EQ(vp->items(), (kit::layout::LayoutItems{c, a, b}));
    auto inner = base::make<engine::display::Sprite>();
    vp->addChild(inner);
    inner->addChild(namedBox("deep")); // deeper objects are not items
    EXPECT_EQ(vp->items().size(), 4u);
    vp->removeChild(a);
    EXPECT_EQ(vp->items(), (kit::layout::LayoutItems{c, b, inner}));
}
