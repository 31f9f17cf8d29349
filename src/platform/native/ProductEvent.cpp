#include "platform/native/ProductEvent.h"

namespace platform {

ProductEvent::ProductEvent(std::string type, bool bubbles, bool cancelable, std::vector<Product> products,
                           std::vector<std::string> invalidIdentifiers)
    : Event(std::move(type), bubbles, cancelable), products_(std::move(products)),
      invalidIdentifiers_(std::move(invalidIdentifiers))
{
}

std::unique_ptr<Event> ProductEvent::clone() const
{
    return std::make_unique<ProductEvent>(type(), bubbles(), cancelable(), products_, invalidIdentifiers_);
}

std::string ProductEvent::toString() const
{
    return formatToString("ProductEvent");
}

} // namespace platform
