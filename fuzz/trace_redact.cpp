// The trace's redaction on arbitrary text: no crash, no hang, and a token written after the text
// never survives, whatever the text before it opened or left unclosed, and however it is written
// (a query field, a JSON member in capitals, with a JSON escape in its name, a form body holding
// JSON). Seeds (fuzz/seeds/trace_redact): a request trace, an address with a session, and a form
// body.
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
    const std::string marker(kMarker);
    const std::string forms[] = {
        "&token=" + marker,
        "{\"TOKEN\":\t\"" + marker + "\"}",
        "{\"\\u0074oken\": \"" + marker + "\"}",
        "&data=%7B%22openid%22%3A%20%22" + marker + "%22%7D",
    };
    for (const std::string& form : forms) {
        if (qz::common::Debug::redact(text + form).find(kMarker) != std::string::npos) std::abort();
    }
    return 0;
}
