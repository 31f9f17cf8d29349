/*
 * Adds a failure text and a numeric id to the platform event and shows both in the printed form.
 */
#include "qz/welcome/ReaderErrorEvent.h"

namespace qz::welcome {

ReaderErrorEvent::ReaderErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int errorID)
    : platform::Event(std::move(type), bubbles, cancelable), text_(std::move(text)), errorID_(errorID)
{
}

// Passes the text and the id along, so a copied event still says what failed.
std::unique_ptr<platform::Event> ReaderErrorEvent::clone() const
{
    return std::make_unique<ReaderErrorEvent>(type(), bubbles(), cancelable(), text_, errorID_);
}

std::string ReaderErrorEvent::toString() const
{
    return formatToString("ReaderErrorEvent", {{"text", "\"" + text_ + "\""}, {"errorID", std::to_string(errorID_)}});
}

} // namespace qz::welcome
