// PNG and JPEG pictures into bitmaps: damaged or oversized pictures must be refused with an
// ArgumentError before their pixels are allocated. Seeds (fuzz/seeds/bitmap_decode), a few pixels
// each: an RGBA PNG, a 2-bit palette PNG with transparency, a 16-bit grey PNG, a grey baseline JPEG
// and a progressive colour JPEG (written with libjpeg).
#include "base/Error.h"
#include "platform/bitmap/ImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    try {
        platform::BitmapData b = platform::ImageCodec::decode(bytes);
        if (b.width() < 1 || b.height() < 1)
            __builtin_trap();
        (void)b.getPixel32(b.width() - 1, b.height() - 1);
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
