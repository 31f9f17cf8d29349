#pragma once
// "securityError": an operation was refused (an address the runtime may not reach).
#include "platform/ErrorEvent.h"

namespace platform {

class SecurityErrorEvent : public ErrorEvent {
public:
    static constexpr const char* SECURITY_ERROR = "securityError";

    explicit SecurityErrorEvent(std::string type = SECURITY_ERROR, bool bubbles = false, bool cancelable = false,
                                std::string text = {}, int errorID = 0);

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;
};

} // namespace platform
