// A list of 1,000 equipment bag rows scrolled end to end and back, drawn every frame as the driver
// draws it: no frame takes more than 10 draw calls, and a frame in which no row takes a new record
// allocates nothing, its drawing included. This program counts allocations
// (support/AllocationCounter.h replaces operator new), so it holds nothing else. Under the address
// sanitizer the counter stays out (the sanitizer's own operator new serves the libraries) and the
// test checks the draw calls alone; bench/list_rows checks the allocations in every build.
#include "qz/ui/components/ListRowsFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the interface fixture's atlases, linked with the program

#include "engine/core/RenderSupport.h"
#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/ui/components/listRender/EquipListRender.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if !defined(__SANITIZE_ADDRESS__)
#include "support/AllocationCounter.h"
#define QZ_COUNTS_ALLOCATIONS 1
#endif

namespace ui_test {
namespace {

using qz::ui::components::QzListRender;
using qz::ui::components::listRender::EquipListRender;

using ListRowsAllocation = ListRowsTest;

std::vector<base::Value> bagRecords()
{
    std::vector<base::Value> records;
    for (int i = 0; i < 1000; ++i) {
        records.push_back(base::Value::object({
            {"name", i % 2 ? "苦无" : "铁甲"},
            {"price", 1000 + i},
            {"level", i % 60},
            {"equip_id", i % 2 ? 22000001 : 22000002},
            {"poolid", -1},
            {"uid", "eq-" + std::to_string(i)},
            {"apt", 1 + i % 4},
            {"advanceLevel", i % 11},
            {"jingLianLevel", i % 12},
            {"teamMember", i % 5 ? -1 : 1},
            {"teamMemberName", "苍岚"},
            {"attrType", i % 3 ? "attack" : "hp"},
            {"attr", 100 + i},
            {"index", i % 3},
        }));
    }
    return records;
}

TEST_F(ListRowsAllocation, AThousandEquipmentRowsScrollInTenDrawCallsAFrameAllocatingNothingWithoutARebind)
{
    gpu->device()->setLogging(false); // a real device keeps no log of calls
    const auto rows = list<EquipListRender>(bagRecords(), 960);
    engine::core::RenderSupport support;
    support.configureBackBuffer(640, 960, 0, false);

    // The identity of each row's record, in child order.
    std::vector<const void*> before, after;
    before.reserve(64);
    after.reserve(64);
    const auto bound = [&](std::vector<const void*>& out) {
        out.clear();
        const auto& port = rows->items();
        for (std::int32_t i = 0; i < port->numChildren(); ++i) {
            const auto* row = dynamic_cast<const QzListRender*>(port->getChildAt(i).get());
            out.push_back(row ? row->data().identity() : nullptr);
        }
    };
    std::int32_t mostDrawCalls = 0;
    std::size_t plainFrames = 0, plainAllocations = 0;
    const auto drawnFrame = [&](double y) {
        rows->setVerticalScrollPosition(y);
#ifdef QZ_COUNTS_ALLOCATIONS
        const std::size_t allocationsBefore = gAllocations;
#endif
        step();
        support.nextFrame();
        support.setOrthographicProjection(0, 0, 640, 960);
        rows->render(support, 1.0);
        support.finishQuadBatch();
#ifdef QZ_COUNTS_ALLOCATIONS
        const std::size_t allocations = gAllocations - allocationsBefore;
#else
        const std::size_t allocations = 0;
#endif
        mostDrawCalls = std::max(mostDrawCalls, support.drawCount());
        bound(after);
        if (after == before) {
            ++plainFrames;
            plainAllocations += allocations;
        }
        before.swap(after);
    };
    // End to end and back, 97 pixels a frame (not a divisor of the rows' height); the first two
    // passes grow the text pages, the batches and the kept parts to their working size.
    const double end = rows->maxVerticalScrollPosition();
    ASSERT_GT(end, 100000);
    const auto pass = [&] {
        for (double y = 0; y < end; y += 97) drawnFrame(y);
        for (double y = end; y > 0; y -= 97) drawnFrame(y);
    };
    pass();
    pass();
    bound(before);
    mostDrawCalls = 0;
    plainFrames = plainAllocations = 0;
    pass();

    EXPECT_GT(mostDrawCalls, 0);
    EXPECT_LE(mostDrawCalls, 10);
    EXPECT_GT(plainFrames, 100u); // the frames between rebinds were measured
    EXPECT_EQ(plainAllocations, 0u);
    // The far end was shown.
    drawnFrame(end);
    bool lastShown = false;
    const auto& port = rows->items();
    for (std::int32_t i = 0; i < port->numChildren(); ++i) {
        const auto* row = dynamic_cast<const QzListRender*>(port->getChildAt(i).get());
        if (row && row->data().get("uid").toString() == "eq-999") lastShown = true;
    }
    EXPECT_TRUE(lastShown);
}

} // namespace
} // namespace ui_test
