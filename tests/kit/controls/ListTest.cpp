// The list: its parts and default layout, selection, scroll requests by index and page, what it
// passes to its scroller, skins and property bags.
#include "kit/controls/List.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "kit/controls/Scroller.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/layout/HorizontalLayout.h"
#include "kit/layout/VerticalLayout.h"
#include "ListFixture.h"

#include <gtest/gtest.h>

using kit::controls::List;
using kit::controls::Scroller;
using kit::controls::supportClasses::ListDataViewPort;
using testing_display::namedBox;
using testing_kit::Row;

namespace {

// Google Test builds a new fixture for each test, so both counters start at 0; within a test they
// keep adding up unless the test clears them.
class ListControl : public testing_kit::ListStage {
protected:
    int changes = 0;
    int scrolls = 0;
    // Called after placedList(), so events from the first validation are not counted. The handlers
    // point to the fixture, which must outlive the list's events.
    void count(List& list)
    {
        list.addEventListener(engine::events::Event::CHANGE, [this] { ++changes; });
        list.addEventListener(engine::events::Event::SCROLL, [this] { ++scrolls; });
    }
};

} // namespace

TEST_F(ListControl, JoiningTheStageMakesTheScrollerTheViewPortAndADefaultLayout)
{
    auto list = placedList(10);
    ASSERT_TRUE(list->scroller());
    EXPECT_TRUE(list->scroller()->nameList()->contains(List::DEFAULT_CHILD_NAME_SCROLLER));
    EXPECT_EQ(list->scroller()->viewPort(), list->dataViewPort());
    EXPECT_EQ(list->dataViewPort()->owner(), list);
    EXPECT_EQ(list->scroller()->verticalScrollPolicy(), Scroller::SCROLL_POLICY_ON);
    EXPECT_EQ(list->scroller()->horizontalScrollPolicy(), Scroller::SCROLL_POLICY_AUTO);
    auto* layout = dynamic_cast<kit::layout::VerticalLayout*>(list->layout().get());
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->useVirtualLayout());
    EXPECT_EQ(layout->horizontalAlign(), "justify");
    EXPECT_EQ(layout->verticalAlign(), "top");
    EXPECT_EQ(layout->gap(), 0);
    EXPECT_EQ(layout->paddingTop() + layout->paddingRight() + layout->paddingBottom() + layout->paddingLeft(), 0);
    EXPECT_DOUBLE_EQ(rows(*list)[0]->width(), 100); // stretched to the list's width

    auto own = base::make<List>(); // a layout given before: both policies "auto"
    own->setLayout(base::make<kit::layout::VerticalLayout>());
    stage->addChild(own);
    step();
    EXPECT_EQ(own->scroller()->verticalScrollPolicy(), Scroller::SCROLL_POLICY_AUTO);
    EXPECT_EQ(own->scroller()->horizontalScrollPolicy(), Scroller::SCROLL_POLICY_AUTO);

    own->setLayout(nullptr); // a list left without a layout goes back to the default one
    step();
    EXPECT_NE(dynamic_cast<kit::layout::VerticalLayout*>(own->layout().get()), nullptr);
}

TEST_F(ListControl, SelectedIndexAndItem)
{
    auto list = placedList(10);
    count(*list);
    list->setSelectedIndex(-1); // unchanged
    EXPECT_EQ(changes, 0);
    list->setSelectedIndex(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->selectedItem().get("label").toString(), "3");
    // The item and CHANGE are there as soon as the setter returns; the row is read only after a
    // step, which lets the list validate and pass the selection on. Entry 3 of rows() is item 3
    // because the list is still at the top.
    step();
    EXPECT_TRUE(rows(*list)[3]->isSelected());
    list->setSelectedIndex(42); // not checked
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(list->selectedItem().isNull());
    list->setSelectedItem(list->dataProvider()->getItemAt(5));
    EXPECT_EQ(list->selectedIndex(), 5);
    list->setSelectedItem(base::Value::object({{"label", "5"}})); // an equal object is another item
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(list->selectedItem().isNull());

    list->setSelectedIndex(4);
    list->setVerticalScrollPosition(40);
    step();
    // Cleared after the move to 40, so that the 1 expected below belongs to the new provider
    // alone. Position and count are read without a step: the setter itself goes back to the top.
    scrolls = 0;
    list->setDataProvider(items(20)); // back to the top, selection kept
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(list->selectedIndex(), 4);
    list->setVerticalScrollPosition(60);
    step();
    list->dataProvider()->setData(base::Value::array({base::Value::object({{"label", "x"}})})); // "reset"
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    // A count of 1 means an index is still selected here: going from -1 to -1 would dispatch
    // nothing, as the first call of this test shows.
    changes = 0;
    list->setIsSelectable(false);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListControl, ScrollingToAnIndexStaysWithinTheRange)
{
    auto list = placedList(25); // 500 high in a window of 120: the range ends at 380
    // A centred row starts (120 - 20) / 2 = 50 below the top edge, so the target is index * 20 -
    // 50, here 480 - 50 = 430, cut back to the end of the range.
    list->scrollToDisplayIndex(24); // row 24 centred would be at 430
    step();
    EXPECT_EQ(list->verticalScrollPosition(), 380);
    EXPECT_EQ(labels(*list).back(), "24");

    list->scrollToDisplayIndex(5); // row 5 at 100, centred: 50
    step();
    EXPECT_EQ(list->verticalScrollPosition(), 50);
    // 50 / 20 = 2.5: row 2 is half scrolled out but still shown, so it comes first.
    EXPECT_EQ(labels(*list).front(), "2");

    // Row 0 centred would be at -50, which the range limits to 0. The first run ends inside the
    // half second, the second goes past it.
    list->scrollToDisplayIndex(0, 0.5); // animated
    run(200);
    const double midway = list->verticalScrollPosition();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 50);
    run(600);
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    // No item at the index: dropped without scrolling.
    list->dataProvider()->setItemAt(nullptr, 10);
    // Row 10 would be centred at 200 - 50 = 150, so a request carried out by mistake would show as
    // a position other than 0.
    list->scrollToDisplayIndex(10);
    step();
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    list->scrollToDisplayIndex(99);
    step();
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListControl, OnePendingRequestAtATime)
{
    auto list = placedList(25);
    list->scrollToDisplayIndex(24, 0.5);
    // Had the duration 0 taken over, the list would already stand at 380 after the first run and
    // the upper bound below would fail.
    list->scrollToDisplayIndex(24, 0); // the same index: the duration stays 0.5
    run(200);
    EXPECT_GT(list->verticalScrollPosition(), 0);
    EXPECT_LT(list->verticalScrollPosition(), 380);
    run(600);
    EXPECT_EQ(list->verticalScrollPosition(), 380);

    list->scrollToDisplayIndex(0);
    list->scrollToPageIndex(-1, 0); // replaces the index request
    // This position is set while the page request is still waiting for validation. The step then
    // carries the request out, and its page 0 overrides the 200.
    list->setVerticalScrollPosition(200);
    step();
    EXPECT_EQ(list->verticalScrollPosition(), 0); // page 0
}

TEST_F(ListControl, ScrollingToAPage)
{
    auto list = placedList(60); // pages of 120
    // The step lets the scroller take up page snapping before a page is asked for. Six rows fill a
    // page, so page 2 starts at 2 * 120 = 240, which is row 240 / 20 = 12.
    list->scroller()->setSnapToPages(true);
    step();
    list->scrollToPageIndex(-1, 2);
    step();
    EXPECT_EQ(list->verticalScrollPosition(), 240);
    EXPECT_EQ(list->verticalPageIndex(), 2);
    EXPECT_EQ(labels(*list).front(), "12");
}

TEST_F(ListControl, PaddingsPlaceAndSizeTheScroller)
{
    auto list = placedList(10, 300, 120);
    list->setPaddingLeft(10);
    list->setPaddingRight(10);
    step();
    EXPECT_EQ(list->scroller()->x(), 10);
    EXPECT_EQ(list->scroller()->width(), 280);
    // 15 - 10 - 10 = -5, but the scroller's width stops at 0 instead of turning negative.
    list->setWidth(15);
    step();
    EXPECT_EQ(list->scroller()->width(), 0);

    auto measured = base::make<List>(); // no explicit size: the scroller's size plus paddings
    measured->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
    measured->setDataProvider(items(3));
    measured->setPaddingTop(5);
    measured->setPaddingBottom(5);
    measured->setMaxHeight(200);
    stage->addChild(measured);
    step();
    // 3 * 20 + 5 + 5 = 70, which the maximum of 200 does not cut.
    EXPECT_EQ(measured->height(), 70);
}

TEST_F(ListControl, PositionsRefuseNaN)
{
    auto list = placedList(25);
    list->setVerticalScrollPosition(40);
    try {
        // NaN has to be refused before the position is stored, since the end of the test still
        // expects 40. ADD_FAILURE is reached only if nothing is thrown.
        list->setVerticalScrollPosition(base::NaN);
        ADD_FAILURE();
    } catch (const base::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "verticalScrollPosition cannot be NaN.");
    }
    EXPECT_THROW(list->setHorizontalScrollPosition(base::NaN), base::ArgumentError);
    EXPECT_EQ(list->verticalScrollPosition(), 40);
}

TEST_F(ListControl, PropertyBags)
{
    auto list = base::make<List>();
    // The list is not on the stage yet, so the bag just stores its values, the unknown name
    // included, and it is replaced below before the list is validated.
    list->setScrollerProperties(base::Value::object({{"snapToPages", true}, {"noSuchProperty", 1}}));
    const auto bag = list->scrollerProperties();
    EXPECT_TRUE(bag->get("snapToPages").toBool());
    list->setScrollerProperties(nullptr);
    // `bag` keeps the old object alive, so the new one cannot reuse its address and the comparison
    // below is meaningful.
    const auto fresh = list->scrollerProperties(); // made on read
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, bag);
    EXPECT_TRUE(fresh->names().empty());
    list->setItemRendererProperties(nullptr);
    ASSERT_TRUE(list->itemRendererProperties());
    EXPECT_TRUE(list->itemRendererProperties()->names().empty());

    list->scrollerProperties()->set("snapToPages", true);
    list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
    list->setDataProvider(items(3));
    stage->addChild(list);
    step();
    EXPECT_TRUE(list->scroller()->snapToPages());
}

TEST_F(ListControl, ASkinSharedByBothSlotsStaysAChildWhenOneSlotIsReplaced)
{
    auto list = placedList(3);
    auto skin = namedBox("skin");
    list->setBackgroundSkin(skin);
    list->setBackgroundDisabledSkin(skin);
    EXPECT_EQ(list->getChildIndex(skin.get()), 0); // under the scroller
    // The setter may detach the old skin only when the other slot does not hold it; here the
    // disabled slot still does.
    list->setBackgroundSkin(namedBox("other"));
    EXPECT_EQ(skin->parent(), list.get());
    step();
    EXPECT_EQ(list->currentBackgroundSkin()->name(), "other");
    list->setIsEnabled(false);
    step();
    EXPECT_EQ(list->currentBackgroundSkin(), skin);
    EXPECT_TRUE(skin->visible());
    EXPECT_DOUBLE_EQ(skin->width(), 100);
}

TEST_F(ListControl, AnotherLayoutPlacesTheSameRows)
{
    auto layout = base::make<kit::layout::HorizontalLayout>();
    auto list = base::make<List>();
    list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
    list->setLayout(layout);
    list->setDataProvider(items(50));
    list->setSize(350, 20);
    stage->addChild(list);
    step();
    const auto shown = labels(*list);
    EXPECT_LT(shown.size(), 50u); // virtual: only what shows
    EXPECT_EQ(shown.front(), "0");
    // Rows are 100 wide, so 1000 is exactly where row 10 starts and row 9 has just left the
    // window.
    list->setHorizontalScrollPosition(1000);
    step();
    EXPECT_EQ(labels(*list).front(), "10");
}
