#include "tools/standin/Payload.h"

namespace tools::standin {

// Interim: kept as text until the runtime's JSON reader is in the tree.
Payload parseJson(std::string_view text, std::string& error)
{
    error.clear();
    return Payload{std::string(text)};
}

std::string toJson(const Payload& value)
{
    return value.isUndefined() ? std::string("null") : value.text;
}

} // namespace tools::standin
