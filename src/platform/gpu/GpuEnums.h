#pragma once
// The named values the GPU context takes as strings ("oneMinusSourceAlpha", "float2", "bgra", ...)
// and their parsers. A name that is not in a list is an ArgumentError.
#include <cstdint>
#include <string_view>

namespace platform {

enum class BlendFactor : uint8_t {
    Zero, One, SourceAlpha, SourceColor, DestinationAlpha, DestinationColor,
    OneMinusSourceAlpha, OneMinusSourceColor, OneMinusDestinationAlpha, OneMinusDestinationColor,
};
enum class CompareMode : uint8_t { Always, Equal, Greater, GreaterEqual, Less, LessEqual, Never, NotEqual };
enum class TriangleFace : uint8_t { None, Back, Front, FrontAndBack };
enum class VertexFormat : uint8_t { Float1, Float2, Float3, Float4, Bytes4 };
enum class TextureFormat : uint8_t { Bgra, Compressed, CompressedAlpha };
enum class ProgramType : uint8_t { Vertex, Fragment };

BlendFactor parseBlendFactor(std::string_view name);
CompareMode parseCompareMode(std::string_view name);
TriangleFace parseTriangleFace(std::string_view name);
VertexFormat parseVertexFormat(std::string_view name);
TextureFormat parseTextureFormat(std::string_view name);
ProgramType parseProgramType(std::string_view name);
void checkBufferUsage(std::string_view name);

std::string_view nameOf(BlendFactor v);
std::string_view nameOf(CompareMode v);
std::string_view nameOf(TriangleFace v);
std::string_view nameOf(VertexFormat v);
std::string_view nameOf(TextureFormat v);
std::string_view nameOf(ProgramType v);

// Number of 32-bit values a vertex attribute of this format reads.
int vertexFormatSize(VertexFormat v);

// Bits of the clear mask.
inline constexpr uint32_t kClearColor = 1, kClearDepth = 2, kClearStencil = 4, kClearAll = 0xFFFFFFFFu;

} // namespace platform
