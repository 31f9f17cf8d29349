// The list's data view port: which items get rows, how rows are handed from items that scroll
// out to items that scroll in, the typical row, selection by tapping, and what it listens to.
#include "kit/controls/supportClasses/ListDataViewPort.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "kit/controls/Scroller.h"
#include "kit/core/PropertyProxy.h"
#include "kit/events/CollectionEventType.h"
#include "kit/layout/VerticalLayout.h"
#include "ListFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using kit::controls::List;
using kit::controls::supportClasses::ListDataViewPort;
using testing_kit::Row;

namespace {

// The tests compare Row pointers to tell a reused row from a new one, and Row::made to count how
// many were built. Rows are 20 high and the list is 120 high, so six rows fill it and a seventh
// covers the case of a row cut at both ends. Changes to the list take effect in step(), which has
// to run before rows are read again.
class ViewPort : public testing_kit::ListStage {};

// The children in display order, as bare pointers for comparing identity. They own nothing, so use
// them only while the view port keeps its children.
std::vector<engine::display::DisplayObject*> children(const ListDataViewPort& viewPort)
{
    std::vector<engine::display::DisplayObject*> out;
    for (int i = 0; i < viewPort.numChildren(); ++i) out.push_back(viewPort.getChildAt(i).get());
    return out;
}

} // namespace

TEST_F(ViewPort, ScrollingOneRowHandsTheRowOfTheItemThatLeftToTheItemThatCameIn)
{
    auto list = placedList(100);
    const auto& viewPort = list->dataViewPort();
    ASSERT_EQ(labels(*list), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    const std::vector<Row*> before = rows(*list);
    const auto childrenBefore = children(*viewPort);
    // A snapshot of the running count of rows built. Later checks compare against it, so they do
    // not depend on how many rows the setup needed.
    const int made = Row::made;
    // Drops the announcements from the setup, leaving only those caused by the scroll.
    rendererEvents.clear();

    list->setVerticalScrollPosition(20);
    step();

    EXPECT_EQ(labels(*list), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Row::made, made); // no row made, not even the typical one
    const std::vector<Row*> after = rows(*list);
    EXPECT_EQ(after.back(), before.front()); // item 0's row now shows item 7
    EXPECT_EQ(after.back()->index(), 7);
    // The six items that stay in view keep their own rows: the list moves up by one place, so the
    // row now at i was at i + 1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(after[std::size_t(i)], before[std::size_t(i) + 1]) << i;
    ASSERT_EQ(rendererEvents.size(), 2u); // only the handed-over row is announced
    EXPECT_EQ(rendererEvents[0].type, kit::events::KitEventType::RENDERER_REMOVE);
    EXPECT_EQ(rendererEvents[1].type, kit::events::KitEventType::RENDERER_ADD);
    // Both events name the same row: it is announced as removed from the old item and then as
    // added for the new one, so a listener can undo its set-up before doing it again.
    EXPECT_EQ(rendererEvents[0].row, before.front());
    EXPECT_EQ(rendererEvents[1].row, before.front());
    // A handed-over row is not moved among the children, so display order need not follow item
    // order. Find a row by its item or index, not by its child position.
    EXPECT_EQ(children(*viewPort), childrenBefore); // the children keep their order
    EXPECT_EQ(viewPort->rendererFor(list->dataProvider()->getItemAt(0)), nullptr);
    // rendererFor returns the renderer interface, so the Row pointer is converted to that base
    // before the two are compared.
    EXPECT_EQ(viewPort->rendererFor(list->dataProvider()->getItemAt(7)).get(),
              static_cast<kit::controls::renderers::IListItemRenderer*>(before.front()));
    // Item 7 lies at 7 * 20 = 140.
    EXPECT_DOUBLE_EQ(before.front()->y(), 140);

    // A jump far away reuses every row; rows past the collection's end are destroyed.
    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    step();
    // The content is 100 * 20 = 2000 high and the largest scroll position 2000 - 120 = 1880, which
    // puts item 94 at the top. As nothing follows item 99, the seventh row goes to item 93 above
    // the view.
    EXPECT_EQ(labels(*list), (std::vector<std::string>{"93", "94", "95", "96", "97", "98", "99"}));
    EXPECT_EQ(Row::made, made);
    EXPECT_EQ(viewPort->numChildren(), 7);
}

TEST_F(ViewPort, WhichItemsHaveRows)
{
    // Without a collection, or with an empty one: no row and a typical size of 0 x 0.
    for (int n : {-1, 0}) {
        auto list = base::make<List>();
        list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
        if (n == 0) list->setDataProvider(items(0));
        list->setSize(100, 120);
        stage->addChild(list);
        step();
        EXPECT_EQ(list->dataViewPort()->numChildren(), 0);
        EXPECT_TRUE(list->dataViewPort()->layoutItems().empty());
        EXPECT_EQ(list->dataViewPort()->typicalItemWidth(), 0);
        EXPECT_EQ(list->dataViewPort()->typicalItemHeight(), 0);
        list->removeFromParent(true);
    }
    // With no items, not even a typical row is built for measuring.
    EXPECT_EQ(Row::made, 0);

    // Without a virtual layout every item has a row.
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setUseVirtualLayout(false);
    auto list = base::make<List>();
    list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
    list->setLayout(layout);
    list->setDataProvider(items(30));
    list->setSize(100, 120);
    stage->addChild(list);
    step();
    EXPECT_EQ(rows(*list).size(), 30u);
    EXPECT_EQ(list->dataViewPort()->numChildren(), 30);
    // All 30 rows are real, so the height is simply 30 * 20 = 600.
    EXPECT_DOUBLE_EQ(list->dataViewPort()->height(), 600);
}

TEST_F(ViewPort, RemovingTheFirstItemKeepsEveryOtherRowWithItsIndexLowered)
{
    auto list = placedList(100);
    const std::vector<Row*> before = rows(*list);
    list->dataProvider()->removeItemAt(0);
    step();
    const std::vector<Row*> after = rows(*list);
    ASSERT_EQ(after.size(), 7u);
    // before[0] belonged to the removed item, so the other rows are compared one place on. Writing
    // i + 1 < size() avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < before.size(); ++i) {
        EXPECT_EQ(after[i], before[i + 1]);
        EXPECT_EQ(after[i]->index(), int(i));
    }
    EXPECT_EQ(after.back(), before.front()); // the freed row shows the item that came in
    // The freed row sits at index 6 but shows the item labelled "7", because the labels stay with
    // their items when the indices move down.
    EXPECT_EQ(after.back()->label(), "7");
}

TEST_F(ViewPort, ChangingTheRendererTypeMakesEveryRowAgain)
{
    // Adds nothing to Row; only its distinct type matters, so that dynamic_cast can tell new rows
    // from old. Building one still counts in Row::made through the base class.
    struct TallRow : Row {};
    auto list = placedList(100);
    const int made = Row::made;
    const std::vector<Row*> before = rows(*list);
    rendererEvents.clear();

    list->setItemRendererType(kit::controls::List::RendererClass::of<Row>()); // the same class again
    step();
    // Giving the class already in use must be recognised as no change; otherwise every row would
    // be torn down and built again.
    EXPECT_EQ(Row::made, made);
    EXPECT_TRUE(rendererEvents.empty());

    list->setItemRendererType(kit::controls::List::RendererClass::of<TallRow>());
    step();
    const std::vector<Row*> after = rows(*list);
    ASSERT_EQ(after.size(), 7u);
    for (Row* row : after) EXPECT_NE(dynamic_cast<TallRow*>(row), nullptr);
    // Rows of another class cannot be reused, so seven are built for the items in view, and one
    // more to measure the typical size for the new class.
    EXPECT_EQ(Row::made, made + 7 + 1); // the rows and a typical one
    const auto removes = std::count_if(rendererEvents.begin(), rendererEvents.end(), [](const auto& e) {
        return e.type == kit::events::KitEventType::RENDERER_REMOVE;
    });
    EXPECT_EQ(removes, 7);
    EXPECT_EQ(list->dataViewPort()->numChildren(), 7); // the old rows are gone
}

TEST_F(ViewPort, TappingARowSelectsItUnlessTheListScrolledOrIsNotSelectable)
{
    auto list = placedList(100);
    int changes = 0;
    list->addEventListener(engine::events::Event::CHANGE, [&] { ++changes; });
    // Both halves of the touch are at the same place. With rows 20 high and no scrolling, y picks
    // the row: 30 falls in row 1, since 30 / 20 = 1.5.
    const auto tap = [&](double y) {
        press(50, y);
        release(50, y);
    };

    tap(30); // row 1
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rows(*list)[1]->isSelected());

    tap(30); // the selected row again: it stays selected, nothing is sent
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(rows(*list)[1]->isSelected());

    press(50, 50); // row 2, but the list scrolls before the finger lifts
    // A single pixel is enough: any scroll between press and release cancels the selection, even
    // though the finger is still over the same row.
    list->setVerticalScrollPosition(1);
    release(50, 50);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    // Checks the rows as well as the list: row 2 was pressed and must not be left looking
    // selected.
    for (Row* row : rows(*list)) EXPECT_EQ(row->isSelected(), row->index() == 1) << row->index();

    tap(50); // a new touch clears the scrolling mark
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(changes, 2);

    list->setIsSelectable(false); // clears the selection
    EXPECT_EQ(list->selectedIndex(), -1);
    // Clearing the selection counts as a change and sends one event of its own.
    EXPECT_EQ(changes, 3);
    step();
    tap(70);
    EXPECT_EQ(list->selectedIndex(), -1);
    for (Row* row : rows(*list)) EXPECT_FALSE(row->isSelected()) << row->index();
}

TEST_F(ViewPort, AnUpdatedItemIsGivenToItsRowAgain)
{
    auto list = placedList(100);
    Row* row = rows(*list)[2];
    row->dataLog.clear();
    list->dataProvider()->updateItemAt(2);
    // The row is handed null first and then its item again, so it takes the item in anew although
    // its index is the same. This happens at once, without a step().
    EXPECT_EQ(row->dataLog, (std::vector<std::string>{"null", "2"}));
    // Every log is emptied first, so an update wrongly passed to some row would show up below.
    for (Row* other : rows(*list)) other->dataLog.clear();
    list->dataProvider()->updateItemAt(50); // no row: nothing
    for (Row* other : rows(*list)) EXPECT_TRUE(other->dataLog.empty());
}

TEST_F(ViewPort, ARowsResizeLaysOutAgainOnlyUnderVariableItemSizes)
{
    for (bool variable : {false, true}) {
        SCOPED_TRACE(variable ? "variable" : "fixed");
        auto layout = base::make<kit::layout::VerticalLayout>();
        layout->setHasVariableItemDimensions(variable);
        auto list = base::make<List>();
        list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
        list->setLayout(layout);
        list->setDataProvider(items(20));
        list->setSize(100, 120);
        stage->addChild(list);
        step();
        // The view port has to be valid here, or the flag checked after the resize would prove
        // nothing.
        ASSERT_FALSE(list->dataViewPort()->isInvalid());
        Row* row = rows(*list)[1];
        row->setHeight(50); // sends "resize"
        EXPECT_EQ(list->dataViewPort()->isInvalid(), variable);
        // The invalidation has to reach the scroller too, since a row of another height changes
        // the size of the content it scrolls.
        EXPECT_EQ(list->scroller()->isInvalid(), variable);
        step();
        // Row 2 starts below rows 0 and 1. With variable sizes that is 20 + 50 = 70; with fixed
        // ones every row counts as the typical 20, so it stays at 40.
        EXPECT_DOUBLE_EQ(rows(*list)[2]->y(), variable ? 70 : 40);
        list->removeFromParent(true);
    }
}

TEST_F(ViewPort, TheTypicalRowIsMeasuredWhenDataStylesOrTheRendererKindChange)
{
    auto list = base::make<List>();
    list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
    list->setDataProvider(items(100));
    list->setSize(100, 120);
    list->itemRendererProperties(); // the bag reaches the view port at the first validation
    stage->addChild(list);
    step();
    const auto& viewPort = list->dataViewPort();
    EXPECT_EQ(viewPort->typicalItemHeight(), 20);
    // One scroll step is the height of the typical row.
    EXPECT_EQ(viewPort->verticalScrollStep(), 20);
    int made = Row::made;

    list->setTypicalItem(base::Value::object({{"label", "typical"}})); // alone: measured later
    step();
    // A new typical item does not cause a measurement on its own; it is used the next time
    // something else asks for one.
    EXPECT_EQ(Row::made, made);

    list->itemRendererProperties()->set("rowHeight", 30); // a value inside the bag: measured again
    step();
    // Just one row is built, which also covers the typical item set before. The rows in view are
    // kept and given the new value.
    EXPECT_EQ(Row::made, made + 1);
    EXPECT_EQ(viewPort->typicalItemHeight(), 30);
    for (Row* row : rows(*list)) EXPECT_EQ(row->rowHeight(), 30);
    made = Row::made;

    auto bag = base::make<kit::core::PropertyProxy>();
    bag->set("rowHeight", 25);
    bag->set("noSuchProperty", 1); // skipped
    list->setItemRendererProperties(base::Value(bag)); // a new bag: copied onto the rows only
    step();
    for (Row* row : rows(*list)) EXPECT_EQ(row->rowHeight(), 25);
    // Replacing the whole bag updates the rows to 25 but leaves the typical size at the 30
    // measured before. Changing a value inside the bag in use does measure again.
    EXPECT_EQ(viewPort->typicalItemHeight(), 30);
    EXPECT_EQ(Row::made, made);
}

TEST_F(ViewPort, BoundsRefuseNaNAndPositionsComeFromTheLayout)
{
    auto list = placedList(100);
    const auto& viewPort = list->dataViewPort();
    // Pointers to the four setters, so that one loop can check each of them against its own
    // message.
    const struct {
        void (ListDataViewPort::*set)(double);
        const char* message;
    } bounds[] = {
        {&ListDataViewPort::setMinVisibleWidth, "minVisibleWidth cannot be NaN"},
        {&ListDataViewPort::setMaxVisibleWidth, "maxVisibleWidth cannot be NaN"},
        {&ListDataViewPort::setMinVisibleHeight, "minVisibleHeight cannot be NaN"},
        {&ListDataViewPort::setMaxVisibleHeight, "maxVisibleHeight cannot be NaN"},
    };
    const double minWidth = viewPort->minVisibleWidth();
    for (const auto& b : bounds) {
        try {
            ((*viewPort).*b.set)(base::NaN);
            // Reached only if the setter accepted NaN; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << b.message;
        } catch (const base::ArgumentError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
    // The refused value was not stored. EXPECT_EQ could not succeed with NaN on either side, so
    // this also shows that the bound is still a number.
    EXPECT_EQ(viewPort->minVisibleWidth(), minWidth);
    // Unlike the four bounds, the visible width itself may be NaN.
    EXPECT_NO_THROW(viewPort->setVisibleWidth(base::NaN));

    const base::Point p = viewPort->getScrollPositionForIndex(5); // no result point: a new one
    // Row 5 starts at 5 * 20 = 100 and there are 120 - 20 = 100 pixels to spare around it, half of
    // them above, so the list scrolls to 50.
    EXPECT_DOUBLE_EQ(p.y, 100 - (120 - 20) / 2.0); // the layout centres the row
    base::Point into;
    viewPort->getScrollPositionForIndex(5, &into);
    EXPECT_DOUBLE_EQ(into.y, p.y);
}

TEST_F(ViewPort, ADisposedViewPortNoLongerListensToItsCollectionLayoutOrList)
{
    auto list = placedList(100);
    // The collection, layout and view port are held here so that they outlive the list's disposal
    // and can still be questioned.
    auto collection = list->dataProvider();
    auto layout = list->layout();
    auto viewPort = list->dataViewPort();
    // Makes sure the listener was there to begin with; otherwise its absence afterwards would mean
    // nothing.
    ASSERT_TRUE(collection->hasEventListener(engine::events::Event::CHANGE));
    list->removeFromParent(true);
    EXPECT_FALSE(collection->hasEventListener(engine::events::Event::CHANGE));
    EXPECT_FALSE(collection->hasEventListener(kit::events::CollectionEventType::UPDATE_ITEM));
    EXPECT_FALSE(layout->hasEventListener(engine::events::Event::CHANGE));
    EXPECT_TRUE(viewPort->activeRenderers().empty());
    // Changing the collection after the disposal would run into the disposed view port if any
    // listener had been left behind.
    collection->removeItemAt(0); // nothing to reach any more
    collection->updateItemAt(0);
    viewPort->dispose(); // twice is harmless
}

TEST_F(ViewPort, AnItemThatOccursTwiceGetsARowForEachOccurrence)
{
    // The same object is put in three times, so an item alone does not identify a row. Keeping one
    // row per item would show a single row here.
    auto item = base::Value::object({{"label", "same"}});
    auto list = base::make<List>();
    list->setItemRendererType(kit::controls::List::RendererClass::of<Row>());
    list->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array({item, item, item})));
    list->setSize(100, 120);
    stage->addChild(list);
    step();
    ASSERT_EQ(rows(*list).size(), 3u);
    std::set<Row*> distinct;
    for (Row* row : rows(*list)) distinct.insert(row);
    // A set drops repeated pointers, so a size of 3 means that no row was used for two places.
    EXPECT_EQ(distinct.size(), 3u);
    list->dataProvider()->removeItemAt(1);
    step();
    EXPECT_EQ(rows(*list).size(), 2u);
    // Taking out one occurrence must free exactly one row: the other two stay, and none is left
    // behind as a child without an item.
    EXPECT_EQ(list->dataViewPort()->numChildren(), 2);
}
