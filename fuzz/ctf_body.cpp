// CTF bodies as the GPU layer reads them: the layout check, then the CPU decoding of every level.
// Seeds (fuzz/seeds/ctf_body): raw BGRA 2 x 2 with its 1 x 1 level, one DXT1 block, and DXT5 8 x 4
// with three levels.
#include "base/Error.h"
#include "platform/gpu/CtfImage.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    try {
        platform::CtfImage img = platform::CtfImage::parse(bytes);
        for (size_t i = 0; i < img.levels().size(); ++i) {
            std::vector<uint8_t> rgba = img.decodeLevel(bytes, i);
            const auto& lv = img.levels()[i];
            if (rgba.size() != size_t(lv.width) * size_t(lv.height) * 4)
                __builtin_trap();
        }
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
