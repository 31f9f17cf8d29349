// Laying out and drawing any text with any format: bad UTF-8, NUL characters, surrogates, extreme
// sizes, margins and spacings must neither crash nor hang, and every answer must stay in range.
#include "platform/bitmap/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

double number(const uint8_t*& p, size_t& n)
{
    double v = 0;
    if (n >= sizeof v) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        n -= sizeof v;
    }
    return v;
}

uint8_t byte(const uint8_t*& p, size_t& n)
{
    if (n == 0)
        return 0;
    --n;
    return *p++;
}

} // namespace

// The text engine's libraries keep fonts and shaping caches for the whole run, as scripts/lsan.supp
// tells the test suite; the fuzzer's own leak check is told the same.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libharfbuzz\nleak:libfreetype\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* p = data;
    size_t n = size;
    uint8_t flags = byte(p, n);
    static const char* const aligns[] = {"left", "center", "right", "justify", "start", "end"};
    static const char* const fonts[] = {"Verdana", "宋体", "_typewriter", "", "Times New Roman"};
    platform::TextFormat f(fonts[byte(p, n) % 5], number(p, n), uint32_t(byte(p, n)) << 16, flags & 1, flags & 2,
                           flags & 4, {}, {}, aligns[byte(p, n) % 6], number(p, n), number(p, n), number(p, n),
                           number(p, n));
    f.setLetterSpacing(number(p, n));
    f.setKerning(flags & 8);
    platform::TextField field;
    field.setDefaultTextFormat(f);
    field.setWordWrap(flags & 16);
    field.setDisplayAsPassword(flags & 32);
    field.setWidth(std::fmod(std::abs(number(p, n)), 2000));
    field.setHeight(std::fmod(std::abs(number(p, n)), 2000));
    size_t split = n / 2;
    field.setText(std::string(reinterpret_cast<const char*>(p), split));
    if (flags & 64) {
        platform::TextFormat bold;
        bold.setBold(true);
        bold.setSize(std::fmod(std::abs(number(p, n)), 200));
        int32_t len = field.length();
        if (len > 1)
            field.setTextFormat(bold, len / 3, len / 2 + 1);
    }
    if (flags & 128)
        field.setAutoSize("center");

    double tw = field.textWidth(), th = field.textHeight();
    if (!(tw >= 0) || !(th >= 0) || field.numLines() < 1)
        __builtin_trap();
    int32_t len = field.length();
    for (int32_t i = 0; i < len && i < 64; ++i) {
        auto box = field.getCharBoundaries(i);
        if (!box || std::isnan(box->x) || std::isnan(box->y))
            __builtin_trap();
        int32_t at = field.getCharIndexAtPoint(box->x + box->width / 2, box->y + box->height / 2);
        if (at < -1 || at >= len)
            __builtin_trap();
    }
    platform::BitmapData bitmap(64, 32, true, 0);
    bitmap.draw(field, base::Matrix{0.5, 0.1, -0.1, 0.5, 3, -2});
    return 0;
}
