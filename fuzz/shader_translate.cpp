// Shader byte code into the translator, with no GPU: the first byte splits the input into the
// vertex and the fragment program. A refused program must be an ArgumentError, and an accepted one
// must declare no more than the register files hold.
#include "base/Error.h"
#include "platform/gpu/ShaderTranslator.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    size_t split = std::min<size_t>(size - 1, size_t(data[0]) * 8);
    std::span<const uint8_t> rest(data + 1, size - 1);
    try {
        platform::TranslatedProgram p = platform::ShaderTranslator::translate(rest.first(split), rest.subspan(split));
        if (p.vertexConstants > 128 || p.fragmentConstants > 28 || p.vertexSource.empty() || p.fragmentSource.empty())
            __builtin_trap();
    } catch (const base::ArgumentError&) {
    }
    return 0;
}
