// Shader byte code into the translator, with no GPU: the first byte is the number of instructions
// of the vertex program, which splits the rest into the vertex and the fragment program (a program
// is a 7-byte header and 24 bytes per instruction, so any other split could never be read). A
// refused program must be an ArgumentError, and an accepted one must declare no more than the
// register files hold. Seeds (fuzz/seeds/shader_translate): "textured", a transform and a
// textured, tinted fragment; "kill", a fragment that discards by a varying.
#include "base/Error.h"
#include "platform/gpu/ShaderByteCode.h"
#include "platform/gpu/ShaderTranslator.h"

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t split = std::min<size_t>(size - 1, platform::ShaderByteCode::HEADER_SIZE +
                                                        size_t(data[0]) * platform::ShaderByteCode::TOKEN_SIZE);
    std::span<const uint8_t> rest(data + 1, size - 1);
    try {
        platform::TranslatedProgram p = platform::ShaderTranslator::translate(rest.first(split), rest.subspan(split));
        if (p.vertexConstants > 128 || p.fragmentConstants > 28 || p.vertexSource.empty() || p.fragmentSource.empty())
            __builtin_trap();
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
