#pragma once
// A stage and a juggler that stand in for the running engine in tests of the control kit: they
// are installed as the kit's current engine, and frame() runs what the engine's frame runs for
// the kit ("enterFrame" through the stage, then the juggler with the validation queue).
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/ValidationQueue.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_kit {

class KitStage : public ::testing::Test {
protected:
    KitStage()
        : stage(base::make<engine::display::Stage>(640, 960)), juggler(base::make<engine::animation::Juggler>())
    {
        kit::core::ValidationQueue::resetInstance();
        kit::core::PopUpManager::reset();
        kit::core::CurrentEngine::use(stage, juggler);
    }
    ~KitStage() override
    {
        kit::core::CurrentEngine::setSource({});
        kit::core::PopUpManager::reset();
        kit::core::ValidationQueue::resetInstance();
    }

    // One engine frame for the kit.
    void frame(double seconds = 1.0 / 60)
    {
        stage->advanceTime(seconds);
        juggler->advanceTime(seconds);
    }

    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
};

} // namespace testing_kit
