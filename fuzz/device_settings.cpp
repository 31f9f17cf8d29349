// The stand-ins' settings file. Any text is either applied or refused with the runtime's errors.
#include "base/Error.h"
#include "platform/native/DeviceSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        platform::DeviceSettings::apply(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
    }
    return 0;
}
