// The character gatherer over any text: as C++ source it ends and gives only characters from
// U+0080 to U+10FFFF that are no surrogates; as JSON it does the same or refuses the text with
// base::SyntaxError.
#include "tools/bmfont/CharGatherer.h"

#include "base/Error.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

void check(const std::set<char32_t>& chars)
{
    for (char32_t c : chars) {
        if (c < 0x80 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::set<char32_t> chars;
    bmfont::CharGatherer::fromSource(text, chars);
    check(chars);
    chars.clear();
    try {
        bmfont::CharGatherer::fromJson(text, chars);
    } catch (const base::Error&) {
    }
    check(chars);
    (void)bmfont::CharGatherer::text(chars);
    return 0;
}
