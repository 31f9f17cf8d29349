#pragma once
// Tells the stage's listeners that the native stage changed size; its data holds the new size as
// the fields x (width) and y (height).
#include "engine/events/Event.h"

#include <cstdint>

namespace engine::events {

class ResizeEvent : public Event {
public:
    static constexpr const char* RESIZE = "resize";

    ResizeEvent(std::string type, std::int32_t width, std::int32_t height, bool bubbles = false)
        : Event(std::move(type), bubbles, base::Value::object({{"x", width}, {"y", height}}))
    {
    }

    std::int32_t width() const { return data().get("x").toInt(); }
    std::int32_t height() const { return data().get("y").toInt(); }
    const char* className() const override { return "ResizeEvent"; }
};

} // namespace engine::events
