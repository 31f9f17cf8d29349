#pragma once
// Everything a draw depends on, as the context holds it: the backends receive the whole state with
// each draw and clear and apply what differs from what they last applied.
#include "base/Rectangle.h"
#include "platform/gpu/GpuEnums.h"

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kVertexConstantRegisters = 128;
inline constexpr int kFragmentConstantRegisters = 28;
inline constexpr int kVertexAttributes = 8;
inline constexpr int kTextureSamplers = 8;

struct VertexBinding {
    uint32_t buffer = 0; // device id; 0 unbound
    int offset = 0;      // in 32-bit values
    int stride = 0;      // 32-bit values per vertex of the buffer
    VertexFormat format = VertexFormat::Float4;
};

struct GpuState {
    BlendFactor sourceFactor = BlendFactor::One;
    BlendFactor destinationFactor = BlendFactor::Zero;
    bool depthMask = true;
    CompareMode depthCompare = CompareMode::Less;
    TriangleFace culling = TriangleFace::None;
    bool scissorOn = false;
    base::Rectangle scissor; // pixels of the current target, top-left origin, not rounded
    uint32_t renderTarget = 0; // texture id; 0 the back buffer
    bool targetDepthStencil = false;
    uint32_t program = 0;
    std::array<VertexBinding, kVertexAttributes> vertexBuffers{};
    std::array<uint32_t, kTextureSamplers> textures{};
    std::array<float, kVertexConstantRegisters * 4> vertexConstants{};
    std::array<float, kFragmentConstantRegisters * 4> fragmentConstants{};
};

} // namespace platform
