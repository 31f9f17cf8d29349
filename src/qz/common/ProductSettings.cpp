/*
 * Keeps the name in a Product held by Services, so the getter and the setter work on the same
 * string.
 */
#include "qz/common/ProductSettings.h"

#include "qz/common/Services.h"

#include <utility>

namespace qz::common {

namespace {

struct Product {
    std::string name = ProductSettings::DEFAULT_NAME;
};

} // namespace

const std::string& ProductSettings::productName()
{
    return Services::get<Product>().name;
}

void ProductSettings::setProductName(std::string name)
{
    Services::get<Product>().name = std::move(name);
}

} // namespace qz::common
