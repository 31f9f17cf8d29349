// Reads arbitrary bytes as JSON. Text that reads must write, and what it writes must read back and
// write the same text again.
#include "base/Json.h"
#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    base::Value v;
    try {
        v = base::Json::parse(text);
    } catch (const base::SyntaxError&) {
        return 0;
    }
    const std::optional<std::string> once = base::Json::stringify(v);
    const std::optional<std::string> indented = base::Json::stringify(v, "\t ");
    if (!once || !indented) std::abort();
    const std::optional<std::string> twice = base::Json::stringify(base::Json::parse(*once));
    const std::optional<std::string> fromIndented = base::Json::stringify(base::Json::parse(*indented));
    if (twice != once || fromIndented != once) std::abort();
    (void)v.toString();
    (void)v.toNumber();
    return 0;
}
