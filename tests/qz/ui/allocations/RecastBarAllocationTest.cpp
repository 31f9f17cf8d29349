// The reforge page's vertical stage bar, once validated, takes value changes without allocating: a
// change moves the clip rectangle and nothing else (no resize, no new part). Counted where the
// program counts allocations (ListRowsAllocationTest.cpp holds the counter); under the address
// sanitizer the test checks the clip alone.
#include "qz/ui/displays/chongzhu/ChongZhuFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the interface fixture's atlases, linked with the program

#include "engine/display/Image.h"

#include <gtest/gtest.h>

#if !defined(__SANITIZE_ADDRESS__)
#include "support/AllocationCount.h"
#define QZ_COUNTS_ALLOCATIONS 1
#endif

namespace ui_test {
namespace {

using RecastBarAllocation = ChongZhuTest;

TEST_F(RecastBarAllocation, AValueChangeAfterTheFirstValidationAllocatesNothing)
{
    measure(640, 960);
    const auto atlas = loaded("ui_testrecast", barRegions());
    auto bar = stageBar(atlas);
    stage->addChild(bar);
    bar->validate();
    // A few rounds grow the validation queue and the flag lists to their working size.
    for (int i = 1; i <= 3; ++i) {
        bar->setValue(i);
        bar->validate();
    }
#ifdef QZ_COUNTS_ALLOCATIONS
    const std::size_t before = gAllocations;
#endif
    for (int value = 0; value <= 20; ++value) {
        bar->setValue(value);
        bar->validate();
    }
#ifdef QZ_COUNTS_ALLOCATIONS
    EXPECT_EQ(gAllocations - before, 0u);
#endif
    EXPECT_EQ(bar->clipRect()->y, 0) << "the last value shows the whole bar";
    EXPECT_EQ(bar->currentFill()->height(), 200) << "the fill was never resized";
}

} // namespace
} // namespace ui_test
