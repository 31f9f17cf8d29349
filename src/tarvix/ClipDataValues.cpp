/*
 * Turns attributes and child elements of clip XML into numbers, text, matrices and checked
 * indexes. The integer reader builds on the number reader and the index reader on the integer one,
 * so each adds one rule to the same parsing.
 */
#include "tarvix/ClipDataValues.h"

#include "base/Ecma.h"
#include "tarvix/XmlElement.h"

#include <cmath>

namespace tarvix {

double ClipDataValues::number(const XmlElement& element, std::string_view attribute)
{
    const auto value = element.attribute(attribute);
    return value ? base::stringToNumber(*value) : 0.0;
}

double ClipDataValues::integer(const XmlElement& element, std::string_view attribute)
{
    const double n = number(element, attribute);
    return std::isnan(n) ? 0.0 : std::trunc(n);
}

std::string ClipDataValues::text(const XmlElement& element, std::string_view attribute)
{
    return element.attribute(attribute).value_or(std::string());
}

double ClipDataValues::elementNumber(const XmlElement& element)
{
    return base::stringToNumber(element.text());
}

std::optional<base::Matrix> ClipDataValues::transform(const XmlElement& element)
{
    if (const auto t = element.firstChild("transform")) {
        return base::Matrix(number(*t, "a"), number(*t, "b"), number(*t, "c"), number(*t, "d"), number(*t, "tx"),
                            number(*t, "ty"));
    }
    if (const auto p = element.firstChild("position")) return base::Matrix(1, 0, 0, 1, number(*p, "x"), number(*p, "y"));
    return std::nullopt;
}

std::optional<std::size_t> ClipDataValues::index(const XmlElement& element, std::string_view attribute, std::size_t size)
{
    // An absent attribute gives index 0 when size is above 0, and -0.5 truncates to 0 as well. The
    // range is tested on the double, because converting an out-of-range double to an integer is
    // undefined.
    const double n = integer(element, attribute);
    if (n < 0 || n >= double(size)) return std::nullopt;
    return std::size_t(n);
}

} // namespace tarvix
