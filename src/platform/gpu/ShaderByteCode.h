#pragma once
// Constants of the shader byte code, version 1: the program header, the opcodes, the register type
// codes and the fields of a sampler token. The assembler writes this format and the GPU layer reads
// it, so both take their numbers from here.
//
// Layout of a program (all integers little-endian):
//   header  0xA0, version (uint32, 1), 0xA1, program type (uint8: 0 vertex, 1 fragment)
//   tokens  24 bytes each: opcode (uint32), destination (4 bytes), source 1 (8 bytes), source 2 (8 bytes)
//   destination  register index (uint16), write mask (uint8, bit n = component n), register type (uint8)
//   source       register index (uint16), relative offset (uint8), swizzle (uint8, 2 bits per
//                component, component k at bits 2k), register type (uint8), index register type (uint8),
//                relative flag and index component (uint16: 0x8000 | component when relative, else 0)
//   sampler      sampler index (uint16), level-of-detail bias (int8, in eighths), zero (uint8),
//                sampler word (uint32: register type in the low bits, then the fields below)
#include <cstdint>

namespace platform::shader {

inline constexpr uint8_t kHeaderMagic = 0xA0;
inline constexpr uint32_t kVersion = 1;
inline constexpr uint8_t kProgramTypeMagic = 0xA1;
inline constexpr uint8_t kProgramTypeVertex = 0;
inline constexpr uint8_t kProgramTypeFragment = 1;
inline constexpr int kHeaderSize = 7;
inline constexpr int kTokenSize = 24;
inline constexpr int kMaxTokens = 256;

// Opcodes: the emit code is the position in this list.
enum Opcode : uint32_t {
    kMov = 0, kAdd = 1, kSub = 2, kMul = 3, kDiv = 4, kRcp = 5, kMin = 6, kMax = 7, kFrc = 8, kSqt = 9,
    kRsq = 10, kPow = 11, kLog = 12, kExp = 13, kNrm = 14, kSin = 15, kCos = 16, kCrs = 17, kDp3 = 18,
    kDp4 = 19, kAbs = 20, kNeg = 21, kSat = 22, kM33 = 23, kM44 = 24, kM34 = 25,
    kIfz = 26, kInz = 27, kIfe = 28, kIne = 29, kIfg = 30, kIfl = 31, kIeg = 32, kIel = 33, kEls = 34,
    kEif = 35, kRep = 36, kErp = 37, kBrk = 38,
    kKil = 39, kTex = 40, kSge = 41, kSlt = 42, kSgn = 43, kSeq = 44, kSne = 45,
};
inline constexpr uint32_t kOpcodeCount = 46;

// Opcode flags, as the assembler's opcode table uses them.
inline constexpr uint32_t kOpScalar = 1;
inline constexpr uint32_t kOpIncNest = 2;
inline constexpr uint32_t kOpDecNest = 4;
inline constexpr uint32_t kOpSpecialTex = 8;
inline constexpr uint32_t kOpSpecialMatrix = 16;
inline constexpr uint32_t kOpFragOnly = 32;
inline constexpr uint32_t kOpNoDest = 128;

// Register type codes. Constants, temporaries and outputs share a code in both program types.
enum RegisterType : uint8_t {
    kRegAttribute = 0, // va
    kRegConstant = 1,  // vc, fc
    kRegTemporary = 2, // vt, ft
    kRegOutput = 3,    // op, oc
    kRegVarying = 4,   // v
    kRegSampler = 5,   // fs
};

// Highest register index of each register file.
inline constexpr int kMaxAttribute = 7;
inline constexpr int kMaxVertexConstant = 127;
inline constexpr int kMaxFragmentConstant = 27;
inline constexpr int kMaxTemporary = 7;
inline constexpr int kMaxVarying = 7;
inline constexpr int kMaxSampler = 7;

// Register flags of the assembler's register table.
inline constexpr uint32_t kRegWrite = 1;
inline constexpr uint32_t kRegRead = 2;
inline constexpr uint32_t kRegFrag = 32;
inline constexpr uint32_t kRegVert = 64;

// Relative addressing: bit 15 of the last 16 bits of a source marks it relative.
inline constexpr uint16_t kRelativeFlag = 0x8000;

// Sampler word: bit position of each 4-bit field, and its values.
inline constexpr uint32_t kSamplerTypeShift = 8;     // texture format
inline constexpr uint32_t kSamplerDimShift = 12;     // dimension
inline constexpr uint32_t kSamplerSpecialShift = 16; // special flags (bits accumulate)
inline constexpr uint32_t kSamplerRepeatShift = 20;  // wrapping
inline constexpr uint32_t kSamplerMipmapShift = 24;  // mip filter
inline constexpr uint32_t kSamplerFilterShift = 28;  // filter
inline constexpr uint32_t kSamplerWordBase = kRegSampler; // the word starts with the register type

inline constexpr uint32_t kFormatRgba = 0, kFormatDxt1 = 1, kFormatDxt5 = 2;
inline constexpr uint32_t kDim2d = 0, kDimCube = 1, kDim3d = 2;
inline constexpr uint32_t kSpecialCentroid = 1, kSpecialSingle = 2, kSpecialDepth = 4;
inline constexpr uint32_t kWrapClamp = 0, kWrapRepeat = 1;
inline constexpr uint32_t kMipNone = 0, kMipNearest = 1, kMipLinear = 2;
inline constexpr uint32_t kFilterNearest = 0, kFilterLinear = 1;

} // namespace platform::shader
