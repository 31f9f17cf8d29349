/*
 * Adds a message and an error number to the base event, and passes both on when the event is
 * cloned or printed, so a copy reports the same failure.
 */
#include "ziparchive/ZipErrorEvent.h"

namespace ziparchive {

ZipErrorEvent::ZipErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int id)
    : platform::Event(std::move(type), bubbles, cancelable), text_(std::move(text)), id_(id)
{
}

std::unique_ptr<platform::Event> ZipErrorEvent::clone() const
{
    return std::make_unique<ZipErrorEvent>(type(), bubbles(), cancelable(), text_, id_);
}

std::string ZipErrorEvent::toString() const
{
    return formatToString("ZipErrorEvent", {{"text", "\"" + text_ + "\""}, {"errorID", std::to_string(id_)}});
}

} // namespace ziparchive
