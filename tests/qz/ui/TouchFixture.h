#pragma once
// Screens on the interface root that the tests drive with touches: GameUITest with a touch
// processor on the stage, page switches that let the pages report, taps and touch steps one frame
// each, the shared timer on the manual clock, and the open pop-ups by class.
#include "qz/ui/GameUIFixture.h"

#include "base/Point.h"
#include "engine/core/TouchProcessor.h"
#include "kit/core/PopUpManager.h"

#include <memory>
#include <string>

namespace ui_test {

class TouchTest : public GameUITest {
protected:
    // Call after start().
    void makeTouches() { processor = base::make<engine::core::TouchProcessor>(stage); }
    void TearDown() override
    {
        if (processor) processor->dispose();
        GameUITest::TearDown();
    }

    void go(const std::string& code)
    {
        root().swapPage(code);
        run();
    }

    void step(const char* phase, double x, double y)
    {
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    static base::Point centre(const engine::display::DisplayObject& target)
    {
        return target.localToGlobal(base::Point(target.width() / 2, target.height() / 2));
    }
    void tap(const engine::display::DisplayObject& target)
    {
        const base::Point at = centre(target);
        step("began", at.x, at.y);
        step("ended", at.x, at.y);
        run();
    }

    // The shared timer's ticks, `ms` of them.
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }

    // Closes every open pop-up, disposing it.
    static void closeAll()
    {
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    template <class T>
    static std::shared_ptr<T> openOf()
    {
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto found = std::dynamic_pointer_cast<T>(popUp)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

} // namespace ui_test
