#pragma once
// The per-frame event the stage broadcasts; its data is the time passed since the last frame, in
// seconds.
#include "engine/events/Event.h"

namespace engine::events {

class EnterFrameEvent : public Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";

    EnterFrameEvent(std::string type, double passedTime, bool bubbles = false)
        : Event(std::move(type), bubbles, base::Value(passedTime))
    {
    }

    double passedTime() const { return data().toNumber(); }
    const char* className() const override { return "EnterFrameEvent"; }
};

} // namespace engine::events
