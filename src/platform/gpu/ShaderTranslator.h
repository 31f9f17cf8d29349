#pragma once
// Turns a pair of programs in the shader byte code (version 1) into GLSL ES 3.00 source text.
// Pure text work with no GPU involved, so it can be tested and fuzzed on its own; the GL backend
// compiles what it returns, and the recording backend runs it too so that every backend refuses the
// same programs.
//
// Translated: the arithmetic opcodes, m33, m44, m34, the comparisons (sge, slt, seq, sne), kil and tex
// with 2D samplers. Refused with an ArgumentError naming the program and the token: flow control,
// samplers of other kinds (cube, 3D, depth), unknown opcodes or register types, indexes outside their
// register file, and truncated or malformed code.
//
// Conventions of the generated code: vertex attribute n is at location n; vertex constants are the
// uniform array "vc", fragment constants "fc", sampler n the uniform "fsn"; the uniform "qz_flipY"
// (1 or -1) is set per render target and multiplies the clip-space y of the output, and clip-space z
// is mapped from [0, w] to [-w, w].
#include "platform/gpu/SamplerState.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct TranslatedProgram {
    std::string vertexSource;
    std::string fragmentSource;
    int vertexConstants = 0;   // vec4 entries of "vc" (0: not declared)
    int fragmentConstants = 0; // vec4 entries of "fc"
    uint8_t attributes = 0;    // bit n: attribute n is read
    uint8_t samplers = 0;      // bit n: sampler n is read
    std::array<SamplerState, 8> samplerStates{};
};

class ShaderTranslator {
public:
    static TranslatedProgram translate(std::span<const uint8_t> vertexCode, std::span<const uint8_t> fragmentCode);
};

} // namespace platform
