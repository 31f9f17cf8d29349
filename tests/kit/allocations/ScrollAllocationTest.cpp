// Steady scrolling allocates nothing: a frame of a scroll container under a moving finger (the
// touch step, the scroller's tracking of the finger and the validation that follows), and a list
// frame that hands every row to another item at once. This program counts allocations
// (support/AllocationCounter.h replaces operator new), so it holds nothing else.
#include "base/Value.h"
#include "engine/display/Quad.h"
#include "kit/controls/List.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/ScrollFixture.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "support/QuietRow.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

namespace {

class ScrollAllocation : public testing_kit::ScrollStage {};

} // namespace

TEST_F(ScrollAllocation, AFrameUnderAMovingFingerAllocatesNothing)
{
    auto container = base::make<kit::controls::ScrollContainer>();
    container->setLayout(base::make<kit::layout::VerticalLayout>());
    for (int i = 0; i < 100; ++i) container->addChild(base::make<engine::display::Quad>(600, 40, 0x336699));
    container->setSize(640, 960);
    stage->addChild(container);
    step();

    // Past the drag threshold, and long enough for every list to reach its working size.
    press(320, 900);
    double y = 900;
    for (int i = 0; i < 20; ++i) moveTo(320, y -= 8);
    const double scrolled = container->scroller()->verticalScrollPosition();
    ASSERT_GT(scrolled, 100);

    std::size_t allocations = 0;
    for (int i = 0; i < 40; ++i) {
        touch(engine::events::TouchPhase::MOVED, 320, y -= 8);
        const std::size_t before = gAllocations;
        step();
        allocations += gAllocations - before;
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(container->scroller()->verticalScrollPosition(), scrolled + 40 * 8); // every frame moved it
    release(320, y);
}

TEST_F(ScrollAllocation, AListHandingEveryRowToAnotherItemAtOnceAllocatesNothing)
{
    std::vector<base::Value> items;
    for (int i = 0; i < 100; ++i) items.push_back(base::Value::object({{"label", i}}));
    auto list = base::make<kit::controls::List>();
    list->setItemRendererType(kit::controls::List::RendererClass::of<testing_kit::QuietRow<100, 20>>());
    list->setDataProvider(base::make<kit::data::ListCollection>(base::Value::array(std::move(items))));
    list->setSize(100, 120);
    stage->addChild(list);
    step();
    // Smooth scrolling hands over a row or two a frame.
    for (int i = 1; i <= 30; ++i) {
        list->setVerticalScrollPosition(i * 7);
        step();
    }

    std::size_t allocations = 0;
    for (const double position : {1000.0, 210.0, 1500.0}) { // every row shown changes each time
        list->setVerticalScrollPosition(position);
        const std::size_t before = gAllocations;
        step();
        allocations += gAllocations - before;
        EXPECT_EQ(list->dataViewPort()->activeRenderers().front()->data().get("label").toInt(), int(position / 20));
    }
    EXPECT_EQ(allocations, 0u);
}
