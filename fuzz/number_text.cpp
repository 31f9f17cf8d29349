// Reads arbitrary bytes as number text (ToNumber, parseInt, parseFloat). Every finite number read
// must print as text that reads back to the same number.
#include "base/Ecma.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkRoundTrip(double d)
{
    if (std::isnan(d)) return;
    const double back = base::stringToNumber(base::numberToString(d));
    if (back != d && !(d == 0 && back == 0)) std::abort();
    if (base::parseFloat(base::numberToString(d)) != back) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto radix = static_cast<std::int32_t>(data[0] % 40);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkRoundTrip(base::stringToNumber(text));
    checkRoundTrip(base::parseFloat(text));
    checkRoundTrip(base::parseInt(text, radix));
    return 0;
}
