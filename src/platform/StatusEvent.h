#pragma once
// "status": a native extension reports something. `code` says what, `level` carries its argument
// (for the channel extension: the name of the delegate operation and its argument).
#include "platform/Event.h"

#include <string>

namespace platform {

class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    StatusEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string code = {},
                std::string level = {});

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

    std::unique_ptr<Event> clone() const override;
    // Leaves the level out: it may carry a login token or a password.
    std::string toString() const override;

private:
    std::string code_;
    std::string level_;
};

} // namespace platform
