// Form-encoded text into URLVariables. Either it decodes, or it is refused with the runtime's
// error and leaves the variables as they were. What decodes is valid UTF-8, and writing it out
// and reading it back gives the same pairs.
#include "base/Error.h"
#include "base/Utf16.h"
#include "platform/net/URLVariables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::URLVariables vars;
    vars.add("kept", "1");
    try {
        vars.decode(text);
    } catch (const base::Error&) {
        if (vars.pairs().size() != 1) std::abort(); // a refusal changes nothing
        return 0;
    }
    for (const auto& [name, value] : vars.pairs()) {
        if (!base::utf16::isValidUtf8(name) || !base::utf16::isValidUtf8(value)) std::abort();
    }
    const platform::URLVariables again(vars.toString());
    if (again.pairs() != vars.pairs()) std::abort();
    return 0;
}
