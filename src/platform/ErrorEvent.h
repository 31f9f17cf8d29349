#pragma once
// An event that reports a failure: the base of "ioError" and "securityError". Carries the error's
// text and id ("Error #2032: Stream Error. URL: ...", 2032).
#include "platform/Event.h"

#include <string>

namespace platform {

class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";

    explicit ErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = {},
                        int errorID = 0);

    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }
    // The operating system's error number behind a failed file operation; 0 when none.
    int systemError() const { return systemError_; }
    void setSystemError(int code) { systemError_ = code; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

protected:
    std::string errorFields(std::string_view className) const;

private:
    std::string text_;
    int errorID_;
    int systemError_ = 0;
};

} // namespace platform
