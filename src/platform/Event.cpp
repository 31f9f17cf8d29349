/*
 * Implements the basic event: guarded access to its dispatchers, cancelling, copying and printing.
 */
#include "platform/Event.h"

#include "platform/EventDispatcher.h"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable)
{
}

Event::~Event() = default;

EventDispatcher* Event::Ref::get() const
{
    // The token is tested before the raw pointer is handed out; a missing token or a cleared
    // object gives null, so a dispatcher that is gone is not returned.
    return token && token->object ? dispatcher : nullptr;
}

EventDispatcher* Event::target() const { return target_.get(); }
EventDispatcher* Event::currentTarget() const { return currentTarget_.get(); }

void Event::preventDefault()
{
    if (cancelable_) defaultPrevented_ = true;
}

std::unique_ptr<Event> Event::clone() const
{
    // Only the constructor arguments are passed on, so the copy starts with no target and with its
    // stopped and prevented flags clear.
    return std::make_unique<Event>(type_, bubbles_, cancelable_);
}

std::string Event::toString() const { return formatToString("Event"); }

std::string Event::formatToString(std::string_view className,
                                  std::initializer_list<std::pair<std::string_view, std::string>> extra) const
{
    std::string s = "[";
    s += className;
    s += " type=\"" + type_ + "\"";
    s += bubbles_ ? " bubbles=true" : " bubbles=false";
    s += cancelable_ ? " cancelable=true" : " cancelable=false";
    s += " eventPhase=" + std::to_string(phase_);
    // Extra fields follow the common ones in the order the caller listed them.
    for (const auto& [name, value] : extra) {
        s += ' ';
        s += name;
        s += '=';
        s += value;
    }
    s += ']';
    return s;
}

} // namespace platform
