// The trace's redaction on arbitrary text: no crash, no hang, and a token written after the text
// as a query field never survives, whatever the text before it opened or left unclosed.
#include "qz/common/Debug.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::string_view kMarker = "Zq8Xw3MarkerToken";
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)qz::common::Debug::redact(text);
    if (text.find(kMarker) != std::string::npos) return 0;
    const std::string line = text + "&token=" + std::string(kMarker);
    if (qz::common::Debug::redact(line).find(kMarker) != std::string::npos) std::abort();
    return 0;
}
