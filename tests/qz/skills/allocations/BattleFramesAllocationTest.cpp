// The played report at 60 frames a second, as the fight page plays it: a frame that only plays (the
// same animations running, no notice, the same objects and texts on the layer, no display object
// made anywhere) allocates nothing, the loop's turn, the juggler, the clips' frames and their frame
// callbacks included. A frame that builds (the showdown's introduction makes its standing clips off
// the layer, one a frame) is not such a frame. The program counts allocations
// (SmartSkillAllocationTest.cpp holds the counter); under the address sanitizer the test checks
// that the fight has such frames at all. bench/battle_playback reports the same figures.
#include "qz/skills/SkillFixture.h"
#include "qz/skills/fixtures/PlayedReport.h"
#include "tools/uiatlas/AtlasBuilder.h" // the interface fixture's atlases, linked with the program

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectsMade.h"
#include "qz/common/QZGameSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#if !defined(__SANITIZE_ADDRESS__)
#include "support/AllocationCount.h"
#define QZ_COUNTS_ALLOCATIONS 1
#endif

namespace ui_test {
namespace {

using engine::display::DisplayObject;

using BattleFramesAllocation = SkillFixture;

// What a frame may change without building anything: the running animations (by identity), the
// layer's objects and texts, the notices.
std::string playing(const BattleWatcher& watcher)
{
    std::string out = std::to_string(watcher.notices.size()) + ";";
    for (const auto& round : watcher.battle->rounds()) {
        for (const auto& skill : round->started())
            out += std::to_string(reinterpret_cast<std::uintptr_t>(skill.get())) + ",";
    }
    std::vector<const DisplayObject*> open{watcher.layer.get()};
    while (!open.empty()) {
        const DisplayObject* object = open.back();
        open.pop_back();
        out += std::to_string(reinterpret_cast<std::uintptr_t>(object)) + ",";
        if (const auto* text = dynamic_cast<const engine::text::TextField*>(object)) out += text->text() + ",";
        if (const auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(object)) {
            for (std::int32_t i = 0; i < c->numChildren(); ++i) open.push_back(c->getChildAt(i).get());
        }
    }
    return out;
}

TEST_F(BattleFramesAllocation, AFrameThatOnlyPlaysAllocatesNothing)
{
    onBattleLayer();
    qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
    const auto report = playedReport();
    const auto cells = battleCells(*layer, 3);
    BattleWatcher watcher(base::make<qz::skills::Battle>(roundsOf(*report), layer, cells), layer, cells, clock, *loop,
                          juggler);
    watcher.begin();
    ASSERT_TRUE(watcher.ready);
    int playingFrames = 0;
    std::string allocating; // "frame: count" of the playing frames that allocated
    while (!watcher.over && watcher.frames < 6000) {
        const std::string before = playing(watcher);
        const std::uint64_t made = engine::display::displayObjectsMade();
        ++watcher.frames;
        clock->advanceTo(watcher.startMs + std::floor(watcher.frames * 1000.0 / 60));
#ifdef QZ_COUNTS_ALLOCATIONS
        const std::size_t allocated = gAllocations;
#endif
        loop->runOnce(0);
        juggler->advanceTime(1.0 / 60);
#ifdef QZ_COUNTS_ALLOCATIONS
        const std::size_t took = gAllocations - allocated;
#endif
        watcher.events.clear();
        if (watcher.over || engine::display::displayObjectsMade() != made || playing(watcher) != before) continue;
        ++playingFrames;
#ifdef QZ_COUNTS_ALLOCATIONS
        if (took) allocating += " " + std::to_string(watcher.frames) + ": " + std::to_string(took);
#endif
    }
    EXPECT_TRUE(watcher.over);
    EXPECT_GT(playingFrames, 300) << "most of the fight's frames only play";
    EXPECT_EQ(allocating, "");
}

} // namespace
} // namespace ui_test
