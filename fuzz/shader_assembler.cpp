// Arbitrary bytes as shader program text: the assembler must not crash or hang, and its result must
// be either a whole program (header and 24-byte instructions, no error) or nothing with an error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/shader/ShaderAssembler.h"

using engine::shader::ShaderAssembler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        ShaderAssembler::setTraceFunction([](std::string_view) {});
        return true;
    }();
    (void)quiet;

    // The first byte picks the mode, the rest is the text.
    std::string_view mode = "vertex";
    if (size > 0) {
        mode = data[0] % 3 == 0 ? "vertex" : data[0] % 3 == 1 ? "fragment" : "geometry";
        ++data;
        --size;
    }
    std::string_view text(reinterpret_cast<const char*>(data), size);

    ShaderAssembler assembler(size > 0 && data[0] == '!');
    auto code = assembler.assemble(mode, text);
    if (assembler.error().empty()) {
        if (code.size() < 7 || (code.size() - 7) % 24 != 0 || code.size() > 7 + 256 * 24)
            __builtin_trap();
    } else if (!code.empty()) {
        __builtin_trap();
    }
    return 0;
}
