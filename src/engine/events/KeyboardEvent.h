/*
 * Holds the values of one key change, fixed at construction and read through accessors, on top of
 * an Event that is built as not bubbling.
 */
#pragma once
// A key pressed or released on the native stage, dispatched on the engine's stage; its data is the
// key code.
#include "engine/events/Event.h"

#include <cstdint>

namespace engine::events {

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* KEY_DOWN = "keyDown";

    // Event is given false for bubbling, so the event is not built to climb display parents. The
    // key code is kept twice, as the event's data and as a field: KeyboardEvent(KEY_DOWN, 97, 65)
    // answers charCode() 97, keyCode() 65 and data 65. ctrlKey comes before altKey in the
    // parameters.
    explicit KeyboardEvent(std::string type, std::uint32_t charCode = 0, std::uint32_t keyCode = 0,
                           std::uint32_t keyLocation = 0, bool ctrlKey = false, bool altKey = false,
                           bool shiftKey = false)
        : Event(std::move(type), false, base::Value(keyCode)), mCharCode(charCode), mKeyCode(keyCode),
          mKeyLocation(keyLocation), mAltKey(altKey), mCtrlKey(ctrlKey), mShiftKey(shiftKey)
    {
    }

    std::uint32_t charCode() const { return mCharCode; }
    std::uint32_t keyCode() const { return mKeyCode; }
    std::uint32_t keyLocation() const { return mKeyLocation; }
    bool altKey() const { return mAltKey; }
    bool ctrlKey() const { return mCtrlKey; }
    bool shiftKey() const { return mShiftKey; }
    const char* className() const override { return "KeyboardEvent"; }

private:
    std::uint32_t mCharCode;
    std::uint32_t mKeyCode;
    std::uint32_t mKeyLocation;
    bool mAltKey;
    bool mCtrlKey;
    bool mShiftKey;
};

} // namespace engine::events
