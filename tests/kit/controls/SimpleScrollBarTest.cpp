// The simple scroll bar: the thumb's length and place, dragging it, and paging by pressing the
// track with its press-and-hold repeat.
#include "kit/controls/SimpleScrollBar.h"

#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/events/Event.h"
#include "kit/controls/Button.h"
#include "kit/events/KitEventType.h"
#include "ScrollFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using kit::controls::SimpleScrollBar;
using kit::events::KitEventType;

namespace {

class ScrollBar : public testing_kit::ScrollStage {
protected:
    // A bar of the given direction and size on the stage at (0, 0), with a 10 x 10 thumb.
    std::shared_ptr<SimpleScrollBar> bar(const char* direction, double w, double h, double minimum, double maximum,
                                         double page, double value = 0)
    {
        auto b = base::make<SimpleScrollBar>();
        b->thumbFactory = SimpleScrollBar::ThumbFactory([] {
            auto thumb = base::make<kit::core::KitControl>();
            thumb->setSize(10, 10);
            thumb->setIsQuickHitAreaEnabled(true); // touched anywhere on its rectangle, as a button is
            return thumb;
        });
        b->setDirection(direction);
        b->setSize(w, h);
        b->setMinimum(minimum);
        b->setMaximum(maximum);
        b->setPage(page);
        b->setValue(value);
        stage->addChild(b);
        step();
        listen(*b, {engine::events::Event::CHANGE, KitEventType::BEGIN_INTERACTION, KitEventType::END_INTERACTION});
        return b;
    }
};

} // namespace

TEST_F(ScrollBar, TheThumbShowsThePagesShareAndShrinksWhileTheValueIsOutOfRange)
{
    struct Case {
        double value, page;
        double length, y;
        bool visible;
    } cases[] = {
        {0, 25, 50, 0, true},       // a quarter of the range: a quarter of 200
        {100, 25, 50, 150, true},   // at the end of its travel
        {-10, 25, 30, 0, true},     // a tenth out of range: 0.15 of the length, at the top
        {50, 0, 200, 0, true},      // no page: the whole length
    };
    for (const Case& c : cases) {
        auto b = bar("vertical", 10, 200, 0, 100, c.page, c.value);
        EXPECT_EQ(b->thumb()->visible(), c.visible);
        EXPECT_DOUBLE_EQ(b->thumb()->height(), c.length) << c.value << " " << c.page;
        EXPECT_DOUBLE_EQ(b->thumb()->y(), c.y) << c.value << " " << c.page;
        b->removeFromParent(true);
    }
    auto empty = bar("vertical", 10, 200, 50, 50, 10);
    EXPECT_FALSE(empty->thumb()->visible());
    auto fresh = base::make<SimpleScrollBar>(); // a free bar with nothing to measure: the thumb's size
    fresh->thumbFactory = SimpleScrollBar::ThumbFactory([] {
        auto thumb = base::make<kit::core::KitControl>();
        thumb->setSize(10, 10);
        return thumb;
    });
    stage->addChild(fresh);
    step();
    EXPECT_EQ(fresh->width(), 10);
    EXPECT_EQ(fresh->height(), 10);
}

TEST_F(ScrollBar, PressingTheTrackPagesAtOnceThenRepeatsAfterAQuarterSecond)
{
    // 110 long with a page of a tenth: the thumb is 11 long and travels 99, so y 24.75 is 25.
    auto b = bar("vertical", 10, 110, 0, 100, 10);
    press(5, 24.75);
    EXPECT_EQ(b->value(), 10);
    run(230);
    EXPECT_EQ(b->value(), 10);
    run(20); // 250 ms after the press
    EXPECT_EQ(b->value(), 20);
    run(50);
    EXPECT_EQ(b->value(), 25); // not past the finger
    run(200);
    EXPECT_EQ(b->value(), 25);
    release(5, 24.75);
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 0); // paging is not a drag
}

TEST_F(ScrollBar, WithoutAPageTheTrackDoesNothing)
{
    auto b = bar("horizontal", 110, 10, 0, 100, 0);
    b->thumb()->setTouchable(false); // the thumb covers the track: let the track take the press
    press(100, 5);
    run(500);
    EXPECT_EQ(b->value(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollBar, DraggingTheThumbLandsOnSteps)
{
    auto b = bar("horizontal", 110, 10, 0, 100, 10); // thumb 11 wide, travel 99
    b->setStep(5);
    press(5, 5);
    EXPECT_EQ(count(KitEventType::BEGIN_INTERACTION), 1);
    moveTo(5 + 99 * 0.33, 5); // 33 -> 35
    EXPECT_EQ(b->value(), 35);
    moveTo(5 + 99 * 0.71, 5); // 71 -> 70
    EXPECT_EQ(b->value(), 70);
    moveTo(500, 5); // held at the end
    EXPECT_EQ(b->value(), 100);
    release(500, 5);
    EXPECT_EQ(count(KitEventType::END_INTERACTION), 1);
    EXPECT_FALSE(b->isDragging());
}

TEST_F(ScrollBar, WithoutLiveDraggingOneChangeComesJustBeforeTheEnd)
{
    auto b = bar("horizontal", 110, 10, 0, 100, 10);
    b->liveDragging = false;
    press(5, 5);
    moveTo(40, 5);
    moveTo(60, 5);
    EXPECT_EQ(count(engine::events::Event::CHANGE), 0);
    EXPECT_GT(b->value(), 0);
    release(60, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{KitEventType::BEGIN_INTERACTION, engine::events::Event::CHANGE,
                                               KitEventType::END_INTERACTION}));
    heard.clear();
    press(5 + b->thumb()->x(), 5); // a drag that changes nothing still reports once
    release(5 + b->thumb()->x(), 5);
    EXPECT_EQ(count(engine::events::Event::CHANGE), 1);
}

TEST_F(ScrollBar, AThumbThatFillsTheBarCannotDragTheValueToNaN)
{
    auto b = bar("vertical", 10, 100, 0, 100, 100); // the page is the range: no travel
    ASSERT_EQ(b->thumb()->height(), 100);
    press(5, 50);
    moveTo(5, 70);
    EXPECT_FALSE(std::isnan(b->value()));
    EXPECT_EQ(b->value(), 0);
}

TEST_F(ScrollBar, ValuesAreClampedOnlyWhenAsked)
{
    auto b = bar("vertical", 10, 100, 0, 100, 10);
    b->setValue(150);
    EXPECT_EQ(b->value(), 150);
    heard.clear();
    b->setValue(150);
    EXPECT_TRUE(heard.empty()); // equal: nothing
    b->clampToRange = true;
    b->setValue(150);
    EXPECT_EQ(b->value(), 100);
    b->setMinimum(200); // maximum below minimum
    EXPECT_THROW(b->setValue(10), base::ArgumentError);
    EXPECT_EQ(b->value(), 100);
}

TEST_F(ScrollBar, WithoutAThumbFactoryTheThumbIsAButtonThatKeepsItsDownLookAndShowsNoLabel)
{
    kit::controls::SimpleScrollBar::setDefaultThumbFactory({});
    auto b = base::make<SimpleScrollBar>();
    b->setSize(10, 100);
    stage->addChild(b);
    step();
    auto* thumb = dynamic_cast<kit::controls::Button*>(b->thumb().get());
    ASSERT_NE(thumb, nullptr);
    EXPECT_TRUE(thumb->keepDownStateOnRollOut);
    ASSERT_TRUE(thumb->label().has_value());
    EXPECT_EQ(*thumb->label(), "");

    // Both reach a button through its property table, as the bar sets them.
    const base::PropertyTable::Entry* keepDown = base::PropertyTable::find(*thumb, "keepDownStateOnRollOut");
    ASSERT_NE(keepDown, nullptr);
    keepDown->write(*thumb, false);
    EXPECT_FALSE(thumb->keepDownStateOnRollOut);
    EXPECT_EQ(keepDown->read(*thumb), base::Value(false));
}
