#include "qz/welcome/VersionEvent.h"

namespace qz::welcome {

VersionEvent::VersionEvent(std::string type, base::Value data) : Event(std::move(type)), data_(std::move(data)) {}

VersionEvent::~VersionEvent() = default;

std::unique_ptr<platform::Event> VersionEvent::clone() const
{
    return std::make_unique<VersionEvent>(type(), data_);
}

std::string VersionEvent::toString() const
{
    return formatToString("VersionEvent");
}

} // namespace qz::welcome
