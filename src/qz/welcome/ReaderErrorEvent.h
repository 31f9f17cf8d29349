#pragma once
// The error event of the data package reader: which record or which step failed, as text.
#include "platform/Event.h"

#include <string>

namespace qz::welcome {

class ReaderErrorEvent : public platform::Event {
public:
    explicit ReaderErrorEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = {},
                              int errorID = 0);

    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }

    std::unique_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    std::string text_;
    int errorID_;
};

} // namespace qz::welcome
