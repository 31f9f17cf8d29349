#pragma once
// The engine's shader byte code, version 1: what the shader assembler writes and what the GPU side
// translates when a program is uploaded. Constants only, no dependencies, so that both sides can share it.
//
// Layout, all numbers little-endian:
//   header (7 bytes)  0xA0, version (uint32 = 1), 0xA1, program type (uint8: 0 vertex, 1 fragment)
//   then one token of 24 bytes per instruction:
//     opcode       uint32
//     destination  uint16 register index, uint8 write mask (bit n = component n), uint8 register type;
//                  all zero for an opcode without destination
//     source 1     8 bytes, see below
//     source 2     8 bytes, a source or (for tex) a sampler; zero when the opcode has fewer operands
//   source:  uint16 register index, uint8 relative offset, uint8 swizzle (2 bits per component,
//            component k at bits 2k), uint8 register type, uint8 index register type,
//            uint16 relative flag (INDIRECT_FLAG) plus index register component (0 x .. 3 w)
//   sampler: uint16 sampler index, int8 level-of-detail bias in eighths, uint8 zero,
//            uint32 sampler word (register type SAMPLER in bits 0-7, then the fields below)
#include <cstddef>
#include <cstdint>

namespace platform {

struct ShaderByteCode {
    ShaderByteCode() = delete;

    static constexpr uint8_t MAGIC = 0xA0;
    static constexpr uint32_t VERSION = 1;
    static constexpr uint8_t SHADER_TYPE_ID = 0xA1;
    static constexpr std::size_t HEADER_SIZE = 7;
    static constexpr std::size_t TOKEN_SIZE = 24;

    enum class ProgramType : uint8_t { VERTEX = 0, FRAGMENT = 1 };

    // Opcodes: the value is what the token's first 32 bits hold.
    enum class Opcode : uint32_t {
        MOV = 0, ADD = 1, SUB = 2, MUL = 3, DIV = 4, RCP = 5, MIN = 6, MAX = 7,
        FRC = 8, SQT = 9, RSQ = 10, POW = 11, LOG = 12, EXP = 13, NRM = 14, SIN = 15,
        COS = 16, CRS = 17, DP3 = 18, DP4 = 19, ABS = 20, NEG = 21, SAT = 22, M33 = 23,
        M44 = 24, M34 = 25, IFZ = 26, INZ = 27, IFE = 28, INE = 29, IFG = 30, IFL = 31,
        IEG = 32, IEL = 33, ELS = 34, EIF = 35, REP = 36, ERP = 37, BRK = 38, KIL = 39,
        TEX = 40, SGE = 41, SLT = 42, SGN = 43, SEQ = 44, SNE = 45,
    };
    static constexpr uint32_t OPCODE_COUNT = 46;

    // Register types, as written in destinations, sources and index registers.
    enum class RegisterType : uint8_t {
        ATTRIBUTE = 0, // va
        CONSTANT = 1,  // vc, fc
        TEMPORARY = 2, // vt, ft
        OUTPUT = 3,    // op, oc
        VARYING = 4,   // v
        SAMPLER = 5,   // fs
    };

    // Register counts of each file (highest index + 1).
    static constexpr uint32_t VERTEX_ATTRIBUTES = 8;
    static constexpr uint32_t VERTEX_CONSTANTS = 128;
    static constexpr uint32_t VERTEX_TEMPORARIES = 8;
    static constexpr uint32_t VARYINGS = 8;
    static constexpr uint32_t FRAGMENT_CONSTANTS = 28;
    static constexpr uint32_t FRAGMENT_TEMPORARIES = 8;
    static constexpr uint32_t SAMPLERS = 8;

    static constexpr uint32_t WRITE_MASK_ALL = 0xF;
    static constexpr uint32_t SWIZZLE_IDENTITY = 0xE4; // x, y, z, w
    static constexpr uint32_t INDIRECT_FLAG = 0x8000;  // in the last 16 bits of a relative source

    // Sampler word: each field is 4 bits wide at its shift.
    static constexpr uint32_t SAMPLER_FIELD_MASK = 0xF;
    static constexpr uint32_t SAMPLER_TYPE_SHIFT = 8;     // texture format
    static constexpr uint32_t SAMPLER_DIM_SHIFT = 12;     // dimension
    static constexpr uint32_t SAMPLER_SPECIAL_SHIFT = 16; // special flags, combined bit by bit
    static constexpr uint32_t SAMPLER_REPEAT_SHIFT = 20;  // wrapping
    static constexpr uint32_t SAMPLER_MIPMAP_SHIFT = 24;  // mip-map filter
    static constexpr uint32_t SAMPLER_FILTER_SHIFT = 28;  // texel filter

    static constexpr uint32_t SAMPLER_FORMAT_RGBA = 0;
    static constexpr uint32_t SAMPLER_FORMAT_DXT1 = 1;
    static constexpr uint32_t SAMPLER_FORMAT_DXT5 = 2;

    static constexpr uint32_t SAMPLER_DIM_2D = 0;
    static constexpr uint32_t SAMPLER_DIM_CUBE = 1;
    static constexpr uint32_t SAMPLER_DIM_3D = 2;

    static constexpr uint32_t SAMPLER_SPECIAL_CENTROID = 1;
    static constexpr uint32_t SAMPLER_SPECIAL_SINGLE = 2;
    static constexpr uint32_t SAMPLER_SPECIAL_DEPTH = 4;

    static constexpr uint32_t SAMPLER_REPEAT_CLAMP = 0;
    static constexpr uint32_t SAMPLER_REPEAT_REPEAT = 1;

    static constexpr uint32_t SAMPLER_MIPMAP_NONE = 0;
    static constexpr uint32_t SAMPLER_MIPMAP_NEAREST = 1;
    static constexpr uint32_t SAMPLER_MIPMAP_LINEAR = 2;

    static constexpr uint32_t SAMPLER_FILTER_NEAREST = 0;
    static constexpr uint32_t SAMPLER_FILTER_LINEAR = 1;

    // A sampler word's field.
    static constexpr uint32_t samplerField(uint32_t word, uint32_t shift)
    {
        return (word >> shift) & SAMPLER_FIELD_MASK;
    }
};

} // namespace platform
