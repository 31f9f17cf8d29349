// CTF headers as the textures read them: refused with the runtime's errors, or read into a format
// the GPU layer knows and power-of-two sides of at most 4096.
#include "base/ByteArray.h"
#include "base/Error.h"
#include "engine/textures/CtfData.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = std::make_shared<base::ByteArray>(data, size);
    try {
        engine::textures::CtfData ctf(bytes);
        const auto side = [](int v) { return v >= 1 && v <= 4096 && (v & (v - 1)) == 0; };
        if (!side(ctf.width()) || !side(ctf.height())) __builtin_trap();
        if (ctf.format() != "bgra" && ctf.format() != "compressed" && ctf.format() != "compressedAlpha")
            __builtin_trap();
        if (ctf.numTextures() < 0 || ctf.numTextures() > 255 || ctf.data() != bytes) __builtin_trap();
    } catch (const base::Error&) {
    }
    return 0;
}
