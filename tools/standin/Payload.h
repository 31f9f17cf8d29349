#pragma once
// The JSON the stand-in reads and writes, in one place.
// Interim: the JSON text as received, until the runtime's Value and JSON reader are in the tree.
#include <string>
#include <string_view>

namespace tools::standin {

struct Payload {
    std::string text;
    bool isUndefined() const { return text.empty(); }
};

// Reads JSON text; on failure returns an undefined payload and sets error.
Payload parseJson(std::string_view text, std::string& error);
std::string toJson(const Payload& value);

} // namespace tools::standin
