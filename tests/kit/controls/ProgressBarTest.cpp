// Progress bars: the fill for the value, the range, skins and their disabled pairs, and sizing.
#include "kit/controls/ProgressBar.h"

#include "ButtonFixtures.h"
#include "base/Error.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <memory>

using kit::controls::ProgressBar;
using testing_buttons::CountedQuad;
using testing_buttons::quad;

namespace {

// The skins are members so that a test can measure them after a frame. makeBar() attaches whatever
// the members hold when it is called, so a test that wants fresh skins assigns them first.
class ProgressBars : public testing_buttons::ControlStage {
protected:
    // A bar over a 200 x 16 background with a fill 20 long (or high).
    std::shared_ptr<ProgressBar> makeBar(const char* direction = ProgressBar::DIRECTION_HORIZONTAL)
    {
        auto bar = base::make<ProgressBar>();
        bar->setDirection(direction);
        bar->setBackgroundSkin(background);
        bar->setFillSkin(fill);
        stage->addChild(bar);
        return bar;
    }

    std::shared_ptr<CountedQuad> background = quad(200, 16);
    // Square, so the fill's own length is 20 in both directions. That length is the shortest the
    // bar draws it, reached at the minimum value.
    std::shared_ptr<CountedQuad> fill = quad(20, 20);
};

// One row of the table below: the direction and value to set, then the place and size expected of
// the fill, in the bar's coordinates.
struct FillCase {
    const char* direction;
    double value;
    double x, y, width, height;
};

} // namespace

TEST_F(ProgressBars, TheFillGrowsFromItsOwnLengthToTheContentLength)
{
    // The fill's length is own + value * (content - own). Horizontal at 0.5: 20 + 0.5 * (200 - 20)
    // = 110. Vertical at 0.25: 20 + 0.25 * (188 - 20) = 62. Across the direction it takes the
    // whole content, 16 or 84.
    const FillCase cases[] = {
        {ProgressBar::DIRECTION_HORIZONTAL, 0, 0, 0, 20, 16},
        {ProgressBar::DIRECTION_HORIZONTAL, 0.5, 0, 0, 110, 16},
        {ProgressBar::DIRECTION_HORIZONTAL, 1, 0, 0, 200, 16},
        // 100 x 200 with paddings 4, 6, 8, 10: content 84 x 188 from (10, 4).
        {ProgressBar::DIRECTION_VERTICAL, 0, 10, 4, 84, 20},
        {ProgressBar::DIRECTION_VERTICAL, 0.25, 10, 4, 84, 20 + 0.25 * 168},
        {ProgressBar::DIRECTION_VERTICAL, 1, 10, 4, 84, 188},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " at " + std::to_string(c.value));
        // New quads for each case: the last bar stretched the old ones and disposed them with
        // itself, and the formula needs a fill that still has its own length of 20.
        background = quad(200, 16);
        fill = quad(20, 20);
        auto bar = makeBar(c.direction);
        if (std::string(c.direction) == ProgressBar::DIRECTION_VERTICAL) {
            bar->setSize(100, 200);
            bar->setPaddingTop(4);
            bar->setPaddingRight(6);
            bar->setPaddingBottom(8);
            bar->setPaddingLeft(10);
        }
        bar->setValue(c.value);
        frame();
        EXPECT_DOUBLE_EQ(fill->x(), c.x);
        EXPECT_DOUBLE_EQ(fill->y(), c.y);
        EXPECT_DOUBLE_EQ(fill->width(), c.width);
        EXPECT_DOUBLE_EQ(fill->height(), c.height);
        EXPECT_TRUE(fill->visible());
        // The paddings inset the fill only; the background covers the full width of the bar.
        EXPECT_EQ(background->width(), bar->width());
        bar->removeFromParent(true);
    }
}

TEST_F(ProgressBars, TheValueIsClampedWhenSetOnly)
{
    auto bar = makeBar();
    // The range here is 0 to 1, so 5 becomes 1 and -3 becomes 0.
    bar->setValue(5);
    EXPECT_EQ(bar->value(), 1);
    bar->setValue(-3);
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(1);
    // The value 1 is now twice the range. Uncapped, the fill would be 20 + 2 * 180 = 380 long; it
    // stops at the content's 200.
    bar->setMaximum(0.5);
    EXPECT_EQ(bar->value(), 1) << "a later range does not move the value";
    frame();
    EXPECT_EQ(fill->width(), 200) << "but the fill never runs past the content";

    // The range setter accepts a minimum above the maximum of 0.5; the check sits in setValue(),
    // which throws before it stores anything, so the value is still 1 afterwards.
    bar->setMinimum(2);
    try {
        bar->setValue(0.2);
        FAIL() << "accepted";
    } catch (const base::ArgumentError& e) {
        EXPECT_EQ(e.message(), "minimum should be smaller than maximum.");
    }
    EXPECT_EQ(bar->value(), 1);
}

TEST_F(ProgressBars, AnEmptyRangeShowsTheBarFull)
{
    auto bar = makeBar();
    // The minimum passes the maximum of 1 for a moment, which is allowed as long as no value is
    // set in between. With both at 3, 7 is clamped to 3, and the fill's share, which would be 0 /
    // 0, counts as full.
    bar->setMinimum(3);
    bar->setMaximum(3);
    bar->setValue(7);
    EXPECT_EQ(bar->value(), 3);
    frame();
    EXPECT_EQ(fill->width(), 200);
}

TEST_F(ProgressBars, WithoutAFillSkinOnlyTheBackgroundIsDrawn)
{
    auto bar = base::make<ProgressBar>();
    bar->setBackgroundSkin(background);
    bar->setValue(0.5);
    stage->addChild(bar);
    frame();
    EXPECT_EQ(bar->currentFill(), nullptr);
    EXPECT_EQ(bar->width(), 200);
    EXPECT_TRUE(background->visible());
    // A second validation, this time for a value change, also has to cope with the missing fill.
    // The one child is the background.
    bar->setValue(0.7);
    frame();
    EXPECT_EQ(bar->numChildren(), 1);
}

TEST_F(ProgressBars, DisabledSkinsReplaceTheNormalOnesOnlyWhileDisabledAndOnlyWhereSet)
{
    auto bar = base::make<ProgressBar>();
    auto disabledFill = quad(20, 20);
    bar->setBackgroundSkin(background);
    bar->setFillDisabledSkin(disabledFill);
    bar->setIsEnabled(false);
    stage->addChild(bar);
    frame();
    EXPECT_EQ(bar->currentFill(), disabledFill) << "a disabled fill without a normal one";
    EXPECT_TRUE(disabledFill->visible());
    EXPECT_EQ(bar->currentBackground(), background) << "no disabled background: the normal one";

    // A normal fill that arrives while the bar is disabled must not take over; it shows only after
    // the bar is enabled again.
    bar->setFillSkin(fill);
    frame();
    EXPECT_FALSE(fill->visible()) << "with both, only the disabled fill shows";
    EXPECT_TRUE(disabledFill->visible());

    bar->setIsEnabled(true);
    frame();
    EXPECT_EQ(bar->currentFill(), fill);
    EXPECT_TRUE(fill->visible());
    EXPECT_FALSE(disabledFill->visible());
}

TEST_F(ProgressBars, SkinsAreAttachedHiddenInOrderAndReplacedWithoutDisposal)
{
    auto bar = makeBar();
    EXPECT_EQ(bar->getChildIndex(background.get()), 0);
    EXPECT_EQ(bar->getChildIndex(fill.get()), 1);
    EXPECT_FALSE(fill->visible()) << "hidden until the bar shows it";
    EXPECT_FALSE(fill->touchable());

    // One object as fill and disabled fill: replacing the fill keeps it for the other slot.
    bar->setFillDisabledSkin(fill);
    // The fill sits in two slots, so it leaves the bar only when the second one lets go of it.
    // Even then it is detached and not disposed: it belongs to the caller again.
    auto other = quad(20, 20);
    bar->setFillSkin(other);
    EXPECT_EQ(fill->parent(), bar.get());
    bar->setFillDisabledSkin(nullptr);
    EXPECT_EQ(fill->parent(), nullptr);
    EXPECT_EQ(fill->disposals, 0);

    bar->removeFromParent(true);
    EXPECT_EQ(other->disposals, 1) << "attached skins go with the bar";
    EXPECT_EQ(background->disposals, 1);
}

TEST_F(ProgressBars, TheFirstBackgroundGivesTheSizeAndTheValueMovesOnlyTheFill)
{
    auto bar = makeBar();
    frame();
    EXPECT_EQ(bar->width(), 200);
    EXPECT_EQ(bar->height(), 16);
    bar->setBackgroundSkin(quad(300, 30));
    frame();
    EXPECT_EQ(bar->width(), 200) << "a later, larger background does not resize the bar";

    auto shown = bar->currentBackground();
    // 55 is a marker. A value change must lay out the fill alone, so the marker survives while the
    // fill goes to 20 + 0.5 * 180 = 110.
    shown->setWidth(55); // someone else's change: a value change does not undo it
    bar->setValue(0.5);
    frame();
    EXPECT_NEAR(shown->width(), 55, 1e-9);
    EXPECT_EQ(fill->width(), 110);
}

TEST_F(ProgressBars, ARangeOrPaddingSetterInvalidatesOnAChangeOnly)
{
    auto bar = makeBar();
    frame();
    ASSERT_FALSE(bar->isInvalid());
    // Range and direction raise the data flag, paddings the styles flag. The frame after each
    // check clears the flags, so that the next check sees only its own change.
    bar->setMaximum(2);
    bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
    EXPECT_TRUE(bar->isInvalid(ProgressBar::INVALIDATION_FLAG_DATA));
    EXPECT_FALSE(bar->isInvalid(ProgressBar::INVALIDATION_FLAG_STYLES));
    frame();
    bar->setPaddingTop(4);
    EXPECT_TRUE(bar->isInvalid(ProgressBar::INVALIDATION_FLAG_STYLES));
    frame();
    bar->setMaximum(2);
    bar->setDirection(ProgressBar::DIRECTION_VERTICAL);
    bar->setPaddingTop(4);
    EXPECT_FALSE(bar->isInvalid()) << "the same values again";
}
