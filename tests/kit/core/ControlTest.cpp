// The base control's size model, names, named properties, bounds, hit test and clipping.
#include "kit/core/KitControl.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "kit/core/ControlProbe.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "support/DisplayFixtures.h"
#include "support/KitStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using base::NaN;
using base::Rectangle;
using kit::core::KitControl;
using testing_display::Box;
using testing_kit::probe;
using testing_kit::Probe;

namespace {

// Owns the counters that the resize listeners write to, so a pointer returned by countResizes can
// be read until the test ends.
class Control : public testing_kit::KitStage {
protected:
    // Counts "resize" events of a control.
    int* countResizes(Probe& p)
    {
        // The listener and the fixture share the counter. The listener's copy keeps it alive if
        // the control still reports a resize while the fixture is being torn down, and the
        // fixture's copy keeps the returned raw pointer valid if the control goes first.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        p.addEventListener(kit::events::KitEventType::RESIZE, [counter] { ++*counter; });
        return counter.get();
    }
    std::vector<std::shared_ptr<int>> counters;
};

std::string rect(const std::optional<Rectangle>& r)
{
    if (!r) return "none";
    return std::to_string(int(r->x)) + "," + std::to_string(int(r->y)) + " " + std::to_string(int(r->width)) + "x" +
           std::to_string(int(r->height));
}

} // namespace

TEST_F(Control, MeasuredSizesAreHeldBetweenMinimumAndMaximumUnlessExplicit)
{
    auto p = probe("p");
    p->setMinWidth(10);
    p->setMaxWidth(20);
    // One value below the range of 10 to 20, one inside it and one above: 5 is raised to 10, 15
    // passes unchanged and 30 is lowered to 20.
    const struct {
        double given;
        double expected;
    } cases[] = {{5, 10}, {15, 15}, {30, 20}};
    for (const auto& c : cases) {
        // The probe re-exports this method so that a test can hand in a measured size directly,
        // without a draw. The last argument says whether a change may invalidate the control.
        p->setSizeInternal(c.given, 0, false);
        EXPECT_EQ(p->width(), c.expected) << c.given;
    }
    p->setWidth(50); // explicit: the minimum and maximum no longer apply
    EXPECT_EQ(p->width(), 50);
    // A measured size arriving after an explicit one must not replace it, or a control would lose
    // its assigned width on its next measurement.
    p->setSizeInternal(5, 0, false);
    EXPECT_EQ(p->width(), 50);
    p->setWidth(NaN); // measures itself again; until then the size is NaN
    EXPECT_TRUE(std::isnan(p->width()));
    // With the explicit width cleared, the minimum counts again, so the measured 5 becomes 10 and
    // not 5 or the former 50.
    p->setSizeInternal(5, 0, false);
    EXPECT_EQ(p->width(), 10);
}

TEST_F(Control, SizeChangesReportResizeAndInvalidateOnlyWhenAsked)
{
    auto p = probe("p");
    stage->addChild(p);
    // Lets the control validate once, so that a flag found later comes from the calls below and
    // not from its creation.
    frame();
    int* resizes = countResizes(*p);

    // The return value tells whether the size changed. The resize event goes out even though
    // invalidation was not asked for.
    EXPECT_TRUE(p->setSizeInternal(40, 30, false));
    EXPECT_EQ(*resizes, 1);
    EXPECT_FALSE(p->isInvalid("size"));

    // Passing true here shows that asking for invalidation is not enough: without a change of size
    // no flag is set.
    EXPECT_FALSE(p->setSizeInternal(40, 30, true)); // the same size: nothing
    EXPECT_EQ(*resizes, 1);
    EXPECT_FALSE(p->isInvalid());

    EXPECT_TRUE(p->setSizeInternal(41, 30, true));
    EXPECT_EQ(*resizes, 2);
    EXPECT_TRUE(p->isInvalid("size"));

    // Writing the explicit width it already has, or NaN over NaN, changes nothing.
    frame();
    // The height has no explicit value yet, so this is NaN over NaN. Together with the repeated 70
    // below, just one of the three writes is a change, which takes the count from 2 to 3.
    p->setHeight(NaN);
    p->setWidth(70);
    p->setWidth(70);
    EXPECT_EQ(*resizes, 3);
    p->setSize(NaN, 12); // NaN: unknown until the control measures itself
    EXPECT_EQ(p->height(), 12);
    EXPECT_TRUE(std::isnan(p->width()));
    // The measurement fills in only the side left open: the width takes 41, while the height keeps
    // its explicit 12 although 0 was measured.
    p->setSizeInternal(41, 0, false);
    EXPECT_EQ(p->width(), 41);
    EXPECT_EQ(p->height(), 12);
}

TEST_F(Control, TheHitAreaIsCentredAndAtLeastTheTouchSize)
{
    auto p = probe("p");
    // The width of 40 is 20 short of this minimum, and the shortage is split evenly: 10 to the
    // left and 10 to the right.
    p->setMinTouchWidth(60);
    p->setMinTouchHeight(10);
    p->setSizeInternal(40, 20, false);
    p->setIsQuickHitAreaEnabled(true);
    // x from -10 to 50; y from 0 to 20 (the height is above its minimum).
    EXPECT_EQ(p->hitTest({-10, 0}), p.get());
    // The left and top edges belong to the area but the right and bottom ones do not, so 49.5 hits
    // while exactly 50, and 20 for y, miss.
    EXPECT_EQ(p->hitTest({49.5, 19.5}), p.get());
    EXPECT_EQ(p->hitTest({-10.5, 5}), nullptr);
    EXPECT_EQ(p->hitTest({50, 5}), nullptr);
    EXPECT_EQ(p->hitTest({5, 20}), nullptr);

    // For touch, an invisible or untouchable control is missed, hit area or not.
    p->setTouchable(false);
    EXPECT_EQ(p->hitTest({5, 5}, true), nullptr);
    // The second argument asks for a touch test. Without it the touchable setting is ignored and
    // the control is found again.
    EXPECT_EQ(p->hitTest({5, 5}, false), p.get());
}

TEST_F(Control, AQuickHitAreaSkipsTheChildrenAndAClipRectangleCutsThem)
{
    auto p = probe("p");
    auto child = base::make<Box>(200, 200);
    p->addChild(child);
    p->setSizeInternal(100, 100, false);

    // Without a quick hit area the child is found even outside the control's own 100 x 100 box.
    EXPECT_EQ(p->hitTest({150, 150}, true), child.get());
    p->setIsQuickHitAreaEnabled(true);
    EXPECT_EQ(p->hitTest({150, 150}, true), nullptr); // outside the hit area
    EXPECT_EQ(p->hitTest({50, 50}, true), p.get());   // the control, not the child
    // Switched off again so that the results below come from the clip rectangle alone.
    p->setIsQuickHitAreaEnabled(false);

    // Larger than the control on purpose: the point 110,110 lies outside the control's size but
    // inside the clip, and still reaches the child.
    p->setClipRect(Rectangle(0, 0, 120, 120));
    EXPECT_EQ(p->hitTest({150, 150}, true), nullptr); // outside the clip, though on the child
    EXPECT_EQ(p->hitTest({110, 110}, true), child.get());
}

TEST_F(Control, BoundsAreTheActualSizeBoxWhateverTheChildrenCover)
{
    auto parent = base::make<engine::display::Sprite>();
    auto p = probe("p");
    parent->addChild(p);
    // Five times as wide as the control and ten times as high, so bounds that took in the children
    // would show at once.
    p->addChild(base::make<Box>(500, 500));
    p->setSizeInternal(100, 50, false);
    p->setScaleX(2);
    p->setScaleY(2);
    p->setX(10);

    const Rectangle own = p->getBounds(p.get());
    EXPECT_EQ(rect(own), "0,0 100x50");
    // In the parent's space the scale and position count: 100 x 50 doubled is 200 x 100, moved
    // right by 10.
    const Rectangle inParent = p->getBounds(parent.get());
    EXPECT_EQ(rect(inParent), "10,0 200x100");

    // A quarter turn sends the corner 200,0 to 0,200 and 0,100 to -100,0. Moved by 10, the box
    // runs from x -90 to 10, so it is 100 wide and 200 high. The sine and cosine are not exact
    // here, hence the tolerance.
    p->setRotation(M_PI / 2); // corners turned: the box is measured from all four
    const Rectangle turned = p->getBounds(parent.get());
    EXPECT_NEAR(turned.x, -90, 1e-9);
    EXPECT_NEAR(turned.width, 100, 1e-9);
    EXPECT_NEAR(turned.height, 200, 1e-9);
}

TEST_F(Control, NaNMinimaAndMaximaAreRefusedAndTheOldValueStays)
{
    auto p = probe("p");
    // Setter, getter and message are paired per property, so another limit with the same rule
    // needs just one more row.
    const struct {
        void (KitControl::*set)(double);
        double (KitControl::*get)() const;
        const char* message;
    } cases[] = {
        {&KitControl::setMinWidth, &KitControl::minWidth, "minWidth cannot be NaN"},
        {&KitControl::setMinHeight, &KitControl::minHeight, "minHeight cannot be NaN"},
        {&KitControl::setMaxWidth, &KitControl::maxWidth, "maxWidth cannot be NaN"},
        {&KitControl::setMaxHeight, &KitControl::maxHeight, "maxHeight cannot be NaN"},
    };
    for (const auto& c : cases) {
        // The outer parentheses are needed because .* binds more loosely than a call, and the
        // pointer is dereferenced first because shared_ptr has no ->* operator.
        const double before = ((*p).*c.get)();
        try {
            ((*p).*c.set)(NaN);
            // Reached only if the setter did not throw.
            ADD_FAILURE() << c.message;
        } catch (const base::ArgumentError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(((*p).*c.get)(), before);
    }
    // The untouched default: no upper limit, which a NaN let through would have destroyed.
    EXPECT_EQ(p->maxWidth(), base::Infinity);
}

TEST_F(Control, TheNameIsTheNameListAsText)
{
    auto p = probe("p");
    EXPECT_EQ(p->name(), "");
    p->setName("main button");
    EXPECT_EQ(p->nameList()->length(), 2);
    EXPECT_TRUE(p->nameList()->contains("button"));
    EXPECT_EQ(stage->addChild(p), p);
    EXPECT_EQ(stage->getChildByName("main button"), p); // the engine's lookup sees the name

    // The refusal has to come before the list is altered; the next line checks that both old names
    // are still there.
    EXPECT_THROW(p->setName(std::nullopt), base::TypeError);
    EXPECT_EQ(p->name(), "main button");

    // The list handed out is the control's own and not a copy, so a name added to it shows up in
    // the control's name.
    p->nameList()->add("wide");
    EXPECT_EQ(p->name(), "main button wide");
}

TEST_F(Control, PropertiesAreSetByNameThroughTheControlsOwnSetters)
{
    auto p = probe("p");
    stage->addChild(p);
    // Initializes the control, which the isInitialized entry below reports, and clears the flags
    // that the writes are expected to set.
    frame();
    const base::PropertyTable& table = *p->propertyTable();
    // Writing through the table must have the same side effects as calling the setter, which is
    // why the flag is checked as well as the value.
    table.find("minWidth")->writeNumber(*p, 30);
    EXPECT_EQ(p->minWidth(), 30);
    EXPECT_TRUE(p->isInvalid("size"));
    table.find("isEnabled")->write(*p, false);
    EXPECT_FALSE(p->isEnabled());
    EXPECT_TRUE(p->isInvalid("state"));
    table.find("name")->write(*p, "a b");
    EXPECT_EQ(p->nameList()->length(), 2);
    EXPECT_THROW(table.find("name")->write(*p, nullptr), base::TypeError);
    table.find("width")->writeNumber(*p, 80); // the display object's entry, the control's setter
    EXPECT_EQ(p->width(), 80);
    EXPECT_EQ(table.find("isInitialized")->read(*p), true);
    // This entry can be read but not written.
    EXPECT_THROW(table.find("isInitialized")->write(*p, false), base::Error);
    EXPECT_THROW(table.find("maxHeight")->writeNumber(*p, NaN), base::ArgumentError);
}

// ---- clipping

namespace {

class Clipping : public testing_kit::KitStage {
protected:
    Clipping()
    {
        // The setter is static and captures this fixture, and it receives a null pointer when
        // clipping is lifted, logged here as "none".
        KitControl::setScissorSetter([this](engine::core::RenderSupport&, const Rectangle* r) {
            sets.push_back(r ? rect(*r) : "none");
        });
    }
    // Must be taken out again: the static setter would otherwise outlive the fixture and write
    // into a destroyed vector.
    ~Clipping() override { KitControl::setScissorSetter({}); }

    // A box that notes the scissor rectangle in force when it draws.
    std::shared_ptr<Box> recorder(const std::string& tag, double w = 10, double h = 10)
    {
        auto box = base::make<Box>(w, h);
        // Reads the rectangle at the moment of drawing, because by the end of the frame it has
        // been reset. The lambda holds the fixture by pointer, so the box may be rendered only
        // while the fixture lives.
        box->onRender = [this, tag](Box&, engine::core::RenderSupport&, double) {
            drawn.push_back(tag + " " + rect(KitControl::currentScissorRect()));
        };
        return box;
    }
    void render()
    {
        engine::core::RenderSupport support;
        stage->render(support, 1.0);
        // A rectangle that survived the frame would go on to clip the first thing drawn in the
        // next one.
        EXPECT_FALSE(KitControl::currentScissorRect()) << "left set after the frame";
    }

    std::vector<std::string> sets;  // what the render support was given
    std::vector<std::string> drawn; // who drew under which rectangle
};

} // namespace

TEST_F(Clipping, NestedClipsDrawInTheIntersectionAndRestoreTheOuterOne)
{
    auto outer = probe("outer");
    outer->setSizeInternal(300, 300, false);
    outer->setX(100);
    outer->setY(50);
    outer->setClipRect(Rectangle(10, 10, 200, 100)); // stage 110,60 200x100
    auto inner = probe("inner");
    inner->setSizeInternal(100, 100, false);
    inner->setX(150.4); // stage x 250.4: rounded to 250
    inner->setY(20);
    // The outer clip ends at 310 across (110 + 200) and 160 down (60 + 100). From 250,70 that
    // leaves 60 x 90 of the inner 100 x 100.
    inner->setClipRect(Rectangle(0, 0, 100, 100)); // stage 250,70 100x100, cut to 250,70 60x90
    inner->addChild(recorder("in"));
    // The recorders stand on either side of the inner control in drawing order, so "after" shows
    // whether the outer rectangle came back.
    outer->addChild(recorder("before"));
    outer->addChild(inner);
    outer->addChild(recorder("after"));
    stage->addChild(outer);
    stage->addChild(recorder("outside"));

    render();
    EXPECT_EQ(drawn, (std::vector<std::string>{"before 110,60 200x100", "in 250,70 60x90", "after 110,60 200x100",
                                               "outside none"}));
    // Four calls: the outer clip, the narrower inner one, the outer one restored, and clipping
    // lifted before "outside" draws.
    EXPECT_EQ(sets, (std::vector<std::string>{"110,60 200x100", "250,70 60x90", "110,60 200x100", "none"}));
}

TEST_F(Clipping, ClipsWithNothingToShowDrawNothingAndLeaveTheStateAlone)
{
    const struct {
        const char* what;
        Rectangle clip;
        double x, y;
        bool enclosed; // inside a control clipped to 0,0 300x300
    } cases[] = {
        {"right of the stage", {0, 0, 50, 50}, 640, 0, false},
        {"below the stage", {0, 0, 50, 50}, 0, 960, false},
        {"left of the stage", {0, 0, 50, 50}, -50, 0, false},
        {"above the stage", {0, 0, 50, 50}, 0, -50, false},
        {"empty", {0, 0, 0, 50}, 0, 0, false},
        {"rounded to nothing", {0, 0, 0.4, 50}, 0, 0, false},
        {"outside the enclosing clip", {0, 0, 50, 50}, 400, 400, true},
        {"touching the enclosing clip", {0, 0, 50, 50}, 300, 0, true},
    };
    for (const auto& c : cases) {
        // Each case needs an empty stage and empty logs, since the expectations compare the
        // complete lists.
        stage->removeAllChildren();
        sets.clear();
        drawn.clear();
        auto outer = probe("outer");
        // Covers the whole 640 x 960 stage, so the outer control itself hides nothing.
        outer->setSizeInternal(640, 960, false);
        if (c.enclosed) outer->setClipRect(Rectangle(0, 0, 300, 300));
        auto p = probe("p");
        p->setSizeInternal(50, 50, false);
        p->setX(c.x);
        p->setY(c.y);
        p->setClipRect(c.clip);
        p->addChild(recorder("child"));
        outer->addChild(p);
        // Draws right after the skipped control and so reveals a rectangle it might have left
        // behind.
        outer->addChild(recorder("sibling"));
        stage->addChild(outer);
        render();
        if (c.enclosed) {
            EXPECT_EQ(drawn, (std::vector<std::string>{"sibling 0,0 300x300"})) << c.what;
            // The outer clip is set once and lifted once. The skipped control adds no entry, not
            // even for its empty intersection: at x 300 it starts exactly where the outer clip
            // ends.
            EXPECT_EQ(sets, (std::vector<std::string>{"0,0 300x300", "none"})) << c.what;
        } else {
            EXPECT_EQ(drawn, (std::vector<std::string>{"sibling none"})) << c.what;
            EXPECT_TRUE(sets.empty()) << c.what;
        }
    }
}
