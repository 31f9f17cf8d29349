#pragma once
// The store's answer to a request for product details: the products it knows, or the identifiers
// it does not.
#include "platform/Event.h"
#include "platform/native/Product.h"

#include <string>
#include <vector>

namespace platform {

class ProductEvent : public Event {
public:
    static constexpr const char* PRODUCT_DETAILS_SUCCESS = "productDetailsSuccess";
    static constexpr const char* PRODUCT_DETAILS_FAIL = "productDetailsFail";

    ProductEvent(std::string type, bool bubbles = false, bool cancelable = false, std::vector<Product> products = {},
                 std::vector<std::string> invalidIdentifiers = {});

    const std::vector<Product>& products() const { return products_; }
    const std::vector<std::string>& invalidIdentifiers() const { return invalidIdentifiers_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::vector<Product> products_;
    std::vector<std::string> invalidIdentifiers_;
};

} // namespace platform
