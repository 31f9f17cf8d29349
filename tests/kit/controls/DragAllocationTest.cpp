// A frame of a scroll container under a moving finger allocates nothing: the touch step, the
// scroller's tracking of the finger and the validation that follows keep their room from frame to
// frame. This program counts allocations (support/AllocationCounter.h replaces operator new).
#include "ScrollFixture.h"
#include "engine/display/Quad.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/layout/VerticalLayout.h"

#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

namespace {

class DragAllocation : public testing_kit::ScrollStage {};

} // namespace

TEST_F(DragAllocation, AFrameUnderAMovingFingerAllocatesNothing)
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
