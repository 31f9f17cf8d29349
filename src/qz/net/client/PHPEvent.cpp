/*
 * Carries a decoded reply as an event; a clone is rebuilt from type and data alone, since the
 * constructor ignores its flag.
 */
#include "qz/net/client/PHPEvent.h"

namespace qz::net::client {

PHPEvent::PHPEvent(std::string type, base::Value data, bool)
    : platform::Event(std::move(type), true, false), data_(std::move(data))
{
}

std::unique_ptr<platform::Event> PHPEvent::clone() const
{
    return std::make_unique<PHPEvent>(type(), data_);
}

std::string PHPEvent::toString() const
{
    return formatToString("PHPEvent");
}

} // namespace qz::net::client
