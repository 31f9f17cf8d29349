/*
 * Carries one entry's bytes to listeners and puts off inflating them until the first read, through
 * a payload that an event and its clones hold in common.
 */
#include "ziparchive/ZipEvent.h"

#include "base/ByteArray.h"

namespace ziparchive {

ZipEvent::ZipEvent(std::string type) : platform::Event(std::move(type), false, false) {}

ZipEvent::~ZipEvent() = default;

std::shared_ptr<base::ByteArray> ZipEvent::data()
{
    // The method is cleared only after `uncompress` has returned, so a throw leaves it set and a
    // later read tries again.
    if (payload_->method && payload_->data) {
        payload_->data->uncompress(*payload_->method);
        payload_->method.reset();
    }
    return payload_->data;
}

void ZipEvent::setData(std::shared_ptr<base::ByteArray> data) { payload_->data = std::move(data); }

void ZipEvent::setMethod(std::optional<std::string> method) { payload_->method = std::move(method); }

const std::optional<std::string>& ZipEvent::method() const { return payload_->method; }

std::unique_ptr<platform::Event> ZipEvent::clone() const
{
    auto copy = std::make_unique<ZipEvent>(type());
    copy->payload_ = payload_;
    copy->entry_ = entry_;
    return copy;
}

std::string ZipEvent::toString() const { return formatToString("ZipEvent"); }

} // namespace ziparchive
