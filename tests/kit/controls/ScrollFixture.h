#pragma once
// A stage for scrolling tests: the kit's stage and juggler, a touch processor fed by hand, a loop
// on a manual clock (the millisecond clock of velocity sampling and of timers), a headless native
// stage of the same size as the engine's native stage (its wheel and turns reach the scrollers),
// and a screen of 326 dots per inch, so that a drag starts after 13.04 pixels; scroll bars are 10
// thick.
//
// step(ms) runs one engine frame of that length: the clock and due timers, then touches, then
// "enterFrame", then the juggler (tweens and validation).
#include "engine/core/TouchProcessor.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/Scroller.h"
#include "kit/controls/SimpleScrollBar.h"
#include "kit/controls/supportClasses/LayoutViewPort.h"
#include "kit/core/CurrentEngine.h"
#include "kit/system/DeviceCapabilities.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/stage/NativeStage.h"
#include "support/DisplayFixtures.h"
#include "support/KitStage.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_kit {

class ScrollStage : public KitStage {
protected:
    ScrollStage()
    {
        platform::Loop::reset(clock);
        native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
        kit::core::CurrentEngine::setNativeSource(
            [this] { return kit::core::CurrentEngine::Native{native, base::Rectangle(0, 0, 640, 960)}; });
        kit::system::DeviceCapabilities::setDpi(326);
        // Scroll bars of thickness 10: their thumbs are 10 x 10.
        kit::controls::SimpleScrollBar::setDefaultThumbFactory(kit::controls::SimpleScrollBar::ThumbFactory([] {
            auto thumb = base::make<kit::core::KitControl>();
            thumb->setSize(10, 10);
            thumb->setIsQuickHitAreaEnabled(true);
            return thumb;
        }));
    }
    ~ScrollStage() override
    {
        processor->dispose();
        kit::controls::SimpleScrollBar::setDefaultThumbFactory({});
        kit::system::DeviceCapabilities::reset();
        kit::core::CurrentEngine::setNativeSource({});
        native.reset();
        platform::Loop::reset();
    }

    void step(double ms = 16)
    {
        platform::Loop::instance().step(ms);
        processor->advanceTime(ms / 1000);
        frame(ms / 1000);
    }
    // Runs frames of 16 ms until `ms` have passed (the last one shorter when needed).
    void run(double ms)
    {
        while (ms > 0) {
            const double dt = ms < 16 ? ms : 16;
            step(dt);
            ms -= dt;
        }
    }
    void touch(const char* phase, double x, double y, int id = 0) { processor->enqueue(id, phase, x, y); }
    void press(double x, double y, int id = 0)
    {
        touch(engine::events::TouchPhase::BEGAN, x, y, id);
        step();
    }
    void moveTo(double x, double y, int id = 0)
    {
        touch(engine::events::TouchPhase::MOVED, x, y, id);
        step();
    }
    void release(double x, double y, int id = 0)
    {
        touch(engine::events::TouchPhase::ENDED, x, y, id);
        step();
    }

    // A scroller of the given window on the stage, showing a layout view port that holds one box
    // of the content size; validated once.
    std::shared_ptr<kit::controls::Scroller> scrollerOver(double windowW, double windowH, double contentW,
                                                          double contentH)
    {
        auto scroller = base::make<kit::controls::Scroller>();
        content = base::make<kit::controls::supportClasses::LayoutViewPort>();
        box = testing_display::namedBox("content", contentW, contentH);
        content->addChild(box);
        scroller->setViewPort(content);
        scroller->setSize(windowW, windowH);
        stage->addChild(scroller);
        step();
        return scroller;
    }

    // Events heard on a dispatcher, by type, in order.
    std::vector<std::string> heard;
    void listen(engine::events::EventDispatcher& d, std::initializer_list<const char*> types)
    {
        for (const char* type : types) {
            d.addEventListener(type, [this, t = std::string(type)] { heard.push_back(t); });
        }
    }
    int count(const std::string& type) const
    {
        int n = 0;
        for (const auto& h : heard) n += h == type;
        return n;
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::NativeStage> native;
    std::shared_ptr<engine::core::TouchProcessor> processor = base::make<engine::core::TouchProcessor>(stage);
    std::shared_ptr<kit::controls::supportClasses::LayoutViewPort> content;
    std::shared_ptr<testing_display::Box> box;
};

} // namespace testing_kit
