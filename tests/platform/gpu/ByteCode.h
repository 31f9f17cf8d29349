/*
 * Assembles shader byte code in memory, so that tests can feed a parser programs of known content.
 * Small functions make register operands, a builder appends a header and then instructions to one
 * byte vector, and four ready-made programs at the end combine both. Multi-byte values are written
 * low byte first, and each instruction takes 24 bytes. Nothing is validated on the way, which also
 * allows malformed programs to be written.
 */
#pragma once
// Writes shader byte code by hand for the tests: a program header, then instructions built from
// register operands.
#include "platform/gpu/ShaderByteCode.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace bytecode {

using BC = platform::ShaderByteCode;
using Op = BC::Opcode;

inline constexpr uint8_t kAttribute = uint8_t(BC::RegisterType::ATTRIBUTE);
inline constexpr uint8_t kConstant = uint8_t(BC::RegisterType::CONSTANT);
inline constexpr uint8_t kTemporary = uint8_t(BC::RegisterType::TEMPORARY);
inline constexpr uint8_t kOutput = uint8_t(BC::RegisterType::OUTPUT);
inline constexpr uint8_t kVarying = uint8_t(BC::RegisterType::VARYING);

// The mask has one bit per component and covers all four by default. The call operator returns a
// copy with another mask, so dvt(0)(X | Y) writes two components and leaves the original operand
// as it was.
struct Dst {
    uint8_t type;
    uint16_t index;
    uint8_t mask = 0xF;
    Dst operator()(uint8_t m) const { return Dst{type, index, m}; }
};

// The swizzle holds two bits per component, lowest first: 0xE4 is 11 10 01 00 in binary, which
// reads x, y, z, w. The last three fields stay zero unless the operand is indexed through another
// register.
struct Src {
    uint8_t type;
    uint16_t index;
    uint8_t swizzle = 0xE4; // xyzw
    uint8_t offset = 0;
    uint8_t indexType = 0;
    uint16_t relative = 0;
    // Swizzle from letters, the last repeated: s("yx") is .yxxx.
    Src s(const char* letters) const
    {
        Src r = *this;
        r.swizzle = 0;
        int n = 0;
        int last = 0;
        // Letters past the fourth are ignored. For "y" the first round stores 1, and the fill loop
        // adds 4, 16 and 64, giving 0x55, which is .yyyy.
        for (; letters[n] && n < 4; ++n) {
            last = letters[n] == 'x' ? 0 : letters[n] == 'y' ? 1 : letters[n] == 'z' ? 2 : 3;
            r.swizzle |= uint8_t(last << (2 * n));
        }
        for (; n < 4; ++n)
            r.swizzle |= uint8_t(last << (2 * n));
        return r;
    }
};

// Write mask bits, to be combined with |; they are not the component numbers 0 to 3 that vcRel
// takes.
inline constexpr uint8_t X = 1, Y = 2, Z = 4, W = 8;

inline Src va(int i) { return Src{kAttribute, uint16_t(i)}; }
// The v and f forms build identical operands, as an operand does not record its stage; that is set
// by the program header alone. The two names only keep test code readable.
inline Src vc(int i) { return Src{kConstant, uint16_t(i)}; }
inline Src fc(int i) { return Src{kConstant, uint16_t(i)}; }
inline Src vt(int i) { return Src{kTemporary, uint16_t(i)}; }
inline Src ft(int i) { return Src{kTemporary, uint16_t(i)}; }
inline Src v(int i) { return Src{kVarying, uint16_t(i)}; }
inline Dst dvt(int i) { return Dst{kTemporary, uint16_t(i)}; }
inline Dst dft(int i) { return Dst{kTemporary, uint16_t(i)}; }
inline Dst dv(int i) { return Dst{kVarying, uint16_t(i)}; }
inline Dst dop() { return Dst{kOutput, 0}; }
inline Dst doc() { return Dst{kOutput, 0}; }
// vc[indexRegister.component + offset]
inline Src vcRel(Src indexRegister, int component, int offset)
{
    // The index field holds the number of the indexing register, not of the constant. The offset
    // is cut to one byte, so it must stay within 0 to 255; 260 would be written as 4.
    return Src{kConstant, indexRegister.index, 0xE4, uint8_t(offset), indexRegister.type,
               uint16_t(BC::INDIRECT_FLAG | component)};
}

// The sampler word of a 2D sampler with these fields.
inline uint32_t samplerWord(uint32_t filter, uint32_t mip, uint32_t wrap, uint32_t format = BC::SAMPLER_FORMAT_RGBA,
                            uint32_t dim = BC::SAMPLER_DIM_2D, uint32_t special = 0)
{
    // The fields are combined without masking, so a value too wide for its field would spill into
    // the next one.
    return uint32_t(BC::RegisterType::SAMPLER) | format << BC::SAMPLER_TYPE_SHIFT | dim << BC::SAMPLER_DIM_SHIFT |
           special << BC::SAMPLER_SPECIAL_SHIFT | wrap << BC::SAMPLER_REPEAT_SHIFT | mip << BC::SAMPLER_MIPMAP_SHIFT |
           filter << BC::SAMPLER_FILTER_SHIFT;
}

class Program {
public:
    explicit Program(bool fragment)
    {
        // The header is seven bytes long, and its last byte decides between a fragment and a
        // vertex program.
        bytes = {BC::MAGIC, 1, 0, 0, 0, BC::SHADER_TYPE_ID,
                 uint8_t(fragment ? BC::ProgramType::FRAGMENT : BC::ProgramType::VERTEX)};
    }

    Program& op(Op opcode, Dst d, Src a, Src b = Src{0, 0, 0}) { return op(uint32_t(opcode), d, a, b); }
    // Taking the opcode as a number lets a test write one that has no name. An instruction without
    // a second source passes Src{0, 0, 0}, whose explicit zero swizzle makes all eight bytes zero
    // instead of leaving 0xE4 in them.
    Program& op(uint32_t opcode, Dst d, Src a, Src b = Src{0, 0, 0})
    {
        u32(opcode);
        dest(d);
        source(a);
        source(b);
        return *this;
    }
    // An instruction without destination (kil): a zero destination, then the source.
    Program& noDest(Op opcode, Src a)
    {
        u32(uint32_t(opcode));
        u32(0);
        source(a);
        source(Src{0, 0, 0});
        return *this;
    }
    Program& tex(Dst d, Src uv, int sampler, uint32_t word, int8_t bias = 0)
    {
        u32(uint32_t(Op::TEX));
        dest(d);
        source(uv);
        // Sampler number, bias, a zero byte and the sampler word fill the eight bytes of the
        // second source, so the instruction keeps its common size. A negative bias is stored in
        // two's complement: -1 becomes 0xFF.
        u16(uint16_t(sampler));
        bytes.push_back(uint8_t(bias));
        bytes.push_back(0);
        u32(word);
        return *this;
    }

    std::vector<uint8_t> bytes;

private:
    void u16(uint16_t v)
    {
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
    }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void dest(Dst d)
    {
        u16(d.index);
        bytes.push_back(d.mask);
        bytes.push_back(d.type);
    }
    void source(Src s)
    {
        // The byte order differs from the order of the struct's fields: the offset comes before
        // the swizzle and the type after it.
        u16(s.index);
        bytes.push_back(s.offset);
        bytes.push_back(s.swizzle);
        bytes.push_back(s.type);
        bytes.push_back(s.indexType);
        u16(s.relative);
    }
};

// The engine's standard programs: an untextured quad, and an image with or without tint.
inline std::vector<uint8_t> quadVertex()
{
    // The matrix starts at vc1 because vc0 holds the factor for the colour, which reaches the
    // fragment program in v0.
    return Program(false).op(Op::M44, dop(), va(0), vc(1)).op(Op::MUL, dv(0), va(1), vc(0)).bytes;
}
inline std::vector<uint8_t> quadFragment()
{
    return Program(true).op(Op::MOV, doc(), v(0)).bytes;
}
// The tinted flag must match the one given to imageFragment, which reads v0 only when tinted.
// Texture coordinates use v1 in both forms, so v0 is simply left unwritten without a tint.
inline std::vector<uint8_t> imageVertex(bool tinted)
{
    Program p(false);
    p.op(Op::M44, dop(), va(0), vc(1));
    if (tinted)
        p.op(Op::MUL, dv(0), va(1), vc(0));
    p.op(Op::MOV, dv(1), va(2));
    return p.bytes;
}
inline std::vector<uint8_t> imageFragment(bool tinted, uint32_t word)
{
    Program p(true);
    // With a tint the sample goes to ft1 first, because it still has to be multiplied by v0;
    // without one it goes straight to the output.
    if (tinted)
        p.tex(dft(1), v(1), 0, word).op(Op::MUL, doc(), ft(1), v(0));
    else
        p.tex(doc(), v(1), 0, word);
    return p.bytes;
}

} // namespace bytecode
