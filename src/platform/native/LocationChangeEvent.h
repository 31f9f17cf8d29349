#pragma once
// "locationChange": the web view went to another address.
#include "platform/Event.h"

#include <string>

namespace platform {

class LocationChangeEvent : public Event {
public:
    static constexpr const char* LOCATION_CHANGE = "locationChange";
    static constexpr const char* LOCATION_CHANGING = "locationChanging";

    LocationChangeEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string location = {});

    const std::string& location() const { return location_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string location_;
};

} // namespace platform
