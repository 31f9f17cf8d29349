/*
 * Builds, copies and prints the event that carries a device token or a notification's data; a
 * clone takes both fields along, while the printed form is given only the class name.
 */
#include "platform/native/RemoteNotificationEvent.h"

namespace platform {

RemoteNotificationEvent::RemoteNotificationEvent(std::string type, bool bubbles, bool cancelable, base::Value data,
                                                 std::string tokenId)
    : Event(std::move(type), bubbles, cancelable), data_(std::move(data)), tokenId_(std::move(tokenId))
{
}

std::unique_ptr<Event> RemoteNotificationEvent::clone() const
{
    return std::make_unique<RemoteNotificationEvent>(type(), bubbles(), cancelable(), data_, tokenId_);
}

std::string RemoteNotificationEvent::toString() const { return formatToString("RemoteNotificationEvent"); }

} // namespace platform
