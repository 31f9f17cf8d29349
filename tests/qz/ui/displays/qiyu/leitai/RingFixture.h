#pragma once
// The arena ring's tests over the managers' fixture: the ring's atlases in storage, the screens a
// test registers (before the game handle starts, which seals the directory), a player, and taps
// through a TouchProcessor and waits on the manual clock.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/DisplayObject.h"

#include <memory>

namespace ui_test {

class RingTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui4_leitai_page1", "ui4_leitai_page2", "ui2_family_chuangguan_page",
                                  "ui3_recruit_extra_window", "ui_number", "ui_ruvath_rank"})
            putContentAtlas(tmp / "storage", atlas);
        registerScreens(qz::game::handlers::ScreenDirectory::getInstance());
        table("Role", R"({"sections": {"Role": {}}})");
        tables();
        start();
        data()->player = base::make<player::PlayerData>();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        ManagerTest::TearDown();
    }

    virtual void registerScreens(qz::game::handlers::ScreenDirectory& directory) = 0;
    // Tables beside "Role".
    virtual void tables() {}

    // A still tap on the middle of `target`, the controls laid out first.
    void tap(const engine::display::DisplayObject& target)
    {
        frame();
        const auto b = target.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            processor->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            processor->advanceTime(1.0 / 60);
            frame();
        }
        settle();
    }
    // `ms` on the clock, a loop turn every 100 ms (the shared timer's tick).
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace ui_test
