#pragma once
// How clip data reads its values: numbers with the runtime's number syntax (an absent attribute
// or element reads as 0, text that is no number as not-a-number), integers as those numbers
// truncated toward zero, text as it is (absent reads as ""), and the transform of an object or a
// frame entry.
#include "base/Matrix.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvix {

class XmlElement;

class ClipDataValues {
public:
    ClipDataValues() = delete;

    static double number(const XmlElement& element, std::string_view attribute);
    // The number truncated toward zero; not-a-number reads as 0, as the runtime's int() does.
    // The result is kept as a double so that callers can refuse values outside their range.
    static double integer(const XmlElement& element, std::string_view attribute);
    static std::string text(const XmlElement& element, std::string_view attribute);
    // The number in an element's own text.
    static double elementNumber(const XmlElement& element);
    // The first `transform` child, else a translation by the first `position` child, else none.
    static std::optional<base::Matrix> transform(const XmlElement& element);
    // An index read with integer(), when it lies in [0, size); none otherwise.
    static std::optional<std::size_t> index(const XmlElement& element, std::string_view attribute, std::size_t size);
};

} // namespace tarvix
