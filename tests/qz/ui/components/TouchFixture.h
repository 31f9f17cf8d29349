#pragma once
// Screens on the stage fed with touches: a touch processor on the test's stage, one touch at a time
// (id 0), each followed by an engine frame.
#include "engine/core/TouchProcessor.h"
#include "qz/ui/UiFixture.h"

#include <memory>

namespace ui_test {

class TouchTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        processor->dispose();
        UiTest::TearDown();
    }

    // The touches queued, then one frame.
    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    void touch(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        step();
    }
    // A still tap on the middle of `target` as the stage sees it after a frame: a control built since
    // the last frame (a pop-up's button) takes its size only when it validates.
    void tap(const engine::display::DisplayObject& target)
    {
        frame();
        const auto bounds = target.getBounds(stage.get());
        touch("began", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        touch("ended", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace ui_test
