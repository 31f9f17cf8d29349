#pragma once
// "ioError": a transfer, socket or file operation failed.
#include "platform/ErrorEvent.h"

namespace platform {

class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type = IO_ERROR, bool bubbles = false, bool cancelable = false,
                          std::string text = {}, int errorID = 0);

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;
};

} // namespace platform
