#pragma once
// Name/value pairs of a query or a form body ("a=1&b=x%20y"), decoded, in the order sent.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools::standin {

using Fields = std::vector<std::pair<std::string, std::string>>;

class FormFields {
public:
    // Splits at "&" and the first "=" of each pair; decodes percent escapes and "+" as a space.
    // Empty pairs are skipped; a pair without "=" has an empty value. Bad escapes stay as written.
    static Fields decode(std::string_view text);
};

} // namespace tools::standin
