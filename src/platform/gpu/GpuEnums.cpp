/*
 * Converts between strings and enum values by way of one name table per enum. A parser searches
 * its table and returns the position of the match as the enum value, and nameOf indexes the same
 * table with the value, so both directions share one spelling. A name without a match ends in an
 * ArgumentError that quotes it.
 */
#include "platform/gpu/GpuEnums.h"

#include "base/Error.h"

#include <array>
#include <string>

namespace platform {
namespace {

// Matches exactly, including case. For example, "sourceAlpha" is found at i = 2, which is
// BlendFactor::SourceAlpha. The enum type can't be deduced from the arguments, so each caller
// names it.
template <typename E, size_t N>
E parse(const std::array<std::string_view, N>& names, std::string_view name, const char* what)
{
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    throw base::ArgumentError(std::string("Unknown ") + what + ": \"" + std::string(name) + "\"");
}

// The order of each table must be that of its enum's declaration, because the position is the
// value. The compiler doesn't check this: a name inserted in one place only would shift all those
// after it.
constexpr std::array<std::string_view, 10> kBlendNames = {
    "zero", "one", "sourceAlpha", "sourceColor", "destinationAlpha", "destinationColor",
    "oneMinusSourceAlpha", "oneMinusSourceColor", "oneMinusDestinationAlpha", "oneMinusDestinationColor"};
constexpr std::array<std::string_view, 8> kCompareNames = {
    "always", "equal", "greater", "greaterEqual", "less", "lessEqual", "never", "notEqual"};
constexpr std::array<std::string_view, 4> kFaceNames = {"none", "back", "front", "frontAndBack"};
constexpr std::array<std::string_view, 5> kVertexFormatNames = {"float1", "float2", "float3", "float4", "bytes4"};
constexpr std::array<std::string_view, 3> kTextureFormatNames = {"bgra", "compressed", "compressedAlpha"};
constexpr std::array<std::string_view, 2> kProgramTypeNames = {"vertex", "fragment"};

} // namespace

BlendFactor parseBlendFactor(std::string_view n) { return parse<BlendFactor>(kBlendNames, n, "blend factor"); }
CompareMode parseCompareMode(std::string_view n) { return parse<CompareMode>(kCompareNames, n, "compare mode"); }
TriangleFace parseTriangleFace(std::string_view n) { return parse<TriangleFace>(kFaceNames, n, "triangle face"); }
VertexFormat parseVertexFormat(std::string_view n)
{
    return parse<VertexFormat>(kVertexFormatNames, n, "vertex buffer format");
}
TextureFormat parseTextureFormat(std::string_view n)
{
    return parse<TextureFormat>(kTextureFormatNames, n, "texture format");
}
ProgramType parseProgramType(std::string_view n) { return parse<ProgramType>(kProgramTypeNames, n, "program type"); }

// Only validates: the usage has no enum and nothing is handed back to the caller.
void checkBufferUsage(std::string_view n)
{
    if (n != "staticDraw" && n != "dynamicDraw")
        throw base::ArgumentError("Unknown buffer usage: \"" + std::string(n) + "\"");
}

// There is no range check, so the value must be a declared enumerator.
std::string_view nameOf(BlendFactor v) { return kBlendNames[static_cast<size_t>(v)]; }
std::string_view nameOf(CompareMode v) { return kCompareNames[static_cast<size_t>(v)]; }
std::string_view nameOf(TriangleFace v) { return kFaceNames[static_cast<size_t>(v)]; }
std::string_view nameOf(VertexFormat v) { return kVertexFormatNames[static_cast<size_t>(v)]; }
std::string_view nameOf(TextureFormat v) { return kTextureFormatNames[static_cast<size_t>(v)]; }
std::string_view nameOf(ProgramType v) { return kProgramTypeNames[static_cast<size_t>(v)]; }

int vertexFormatSize(VertexFormat v)
{
    switch (v) {
    case VertexFormat::Float1: return 1;
    case VertexFormat::Float2: return 2;
    case VertexFormat::Float3: return 3;
    case VertexFormat::Float4: return 4;
    // Four bytes packed into a single 32-bit value, hence 1 and not 4.
    case VertexFormat::Bytes4: return 1;
    }
    return 4;
}

} // namespace platform
