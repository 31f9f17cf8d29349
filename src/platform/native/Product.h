#pragma once
// One product of the store as its details report it.
#include <string>

namespace platform {

struct Product {
    std::string title;
    std::string description;
    std::string identifier;
    std::string priceLocale;
    double price = 0;
};

} // namespace platform
