// The client's settings file. Any text is either applied or refused with a clear error; the values
// of a refused file are never half applied.
#include "base/Error.h"
#include "qz/common/ClientSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        qz::common::ClientSettings::apply(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const base::Error&) {
    }
    return 0;
}
