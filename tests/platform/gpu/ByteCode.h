#pragma once
// Writes shader byte code by hand for the tests: a program header, then instructions built from
// register operands.
#include "platform/gpu/ShaderByteCode.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace bytecode {

namespace sc = platform::shader;

struct Dst {
    uint8_t type;
    uint16_t index;
    uint8_t mask = 0xF;
    Dst operator()(uint8_t m) const { return Dst{type, index, m}; }
};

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
        for (; letters[n] && n < 4; ++n) {
            last = letters[n] == 'x' ? 0 : letters[n] == 'y' ? 1 : letters[n] == 'z' ? 2 : 3;
            r.swizzle |= uint8_t(last << (2 * n));
        }
        for (; n < 4; ++n)
            r.swizzle |= uint8_t(last << (2 * n));
        return r;
    }
};

inline constexpr uint8_t X = 1, Y = 2, Z = 4, W = 8;

inline Src va(int i) { return Src{sc::kRegAttribute, uint16_t(i)}; }
inline Src vc(int i) { return Src{sc::kRegConstant, uint16_t(i)}; }
inline Src fc(int i) { return Src{sc::kRegConstant, uint16_t(i)}; }
inline Src vt(int i) { return Src{sc::kRegTemporary, uint16_t(i)}; }
inline Src ft(int i) { return Src{sc::kRegTemporary, uint16_t(i)}; }
inline Src v(int i) { return Src{sc::kRegVarying, uint16_t(i)}; }
inline Dst dvt(int i) { return Dst{sc::kRegTemporary, uint16_t(i)}; }
inline Dst dft(int i) { return Dst{sc::kRegTemporary, uint16_t(i)}; }
inline Dst dv(int i) { return Dst{sc::kRegVarying, uint16_t(i)}; }
inline Dst dop() { return Dst{sc::kRegOutput, 0}; }
inline Dst doc() { return Dst{sc::kRegOutput, 0}; }
// vc[indexRegister.component + offset]
inline Src vcRel(Src indexRegister, int component, int offset)
{
    return Src{sc::kRegConstant, indexRegister.index, 0xE4, uint8_t(offset), indexRegister.type,
               uint16_t(sc::kRelativeFlag | component)};
}

// The sampler word of a 2D sampler with these fields.
inline uint32_t samplerWord(uint32_t filter, uint32_t mip, uint32_t wrap, uint32_t format = sc::kFormatRgba,
                            uint32_t dim = sc::kDim2d, uint32_t special = 0)
{
    return sc::kSamplerWordBase | format << sc::kSamplerTypeShift | dim << sc::kSamplerDimShift |
           special << sc::kSamplerSpecialShift | wrap << sc::kSamplerRepeatShift | mip << sc::kSamplerMipmapShift |
           filter << sc::kSamplerFilterShift;
}

class Program {
public:
    explicit Program(bool fragment)
    {
        bytes = {sc::kHeaderMagic, 1, 0, 0, 0, sc::kProgramTypeMagic,
                 fragment ? sc::kProgramTypeFragment : sc::kProgramTypeVertex};
    }

    Program& op(uint32_t opcode, Dst d, Src a, Src b = Src{0, 0, 0})
    {
        u32(opcode);
        dest(d);
        source(a);
        source(b);
        return *this;
    }
    // An instruction without destination (kil): a zero destination, then the source.
    Program& noDest(uint32_t opcode, Src a)
    {
        u32(opcode);
        u32(0);
        source(a);
        source(Src{0, 0, 0});
        return *this;
    }
    Program& tex(Dst d, Src uv, int sampler, uint32_t word, int8_t bias = 0)
    {
        u32(sc::kTex);
        dest(d);
        source(uv);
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
    return Program(false).op(sc::kM44, dop(), va(0), vc(1)).op(sc::kMul, dv(0), va(1), vc(0)).bytes;
}
inline std::vector<uint8_t> quadFragment()
{
    return Program(true).op(sc::kMov, doc(), v(0)).bytes;
}
inline std::vector<uint8_t> imageVertex(bool tinted)
{
    Program p(false);
    p.op(sc::kM44, dop(), va(0), vc(1));
    if (tinted)
        p.op(sc::kMul, dv(0), va(1), vc(0));
    p.op(sc::kMov, dv(1), va(2));
    return p.bytes;
}
inline std::vector<uint8_t> imageFragment(bool tinted, uint32_t word)
{
    Program p(true);
    if (tinted)
        p.tex(dft(1), v(1), 0, word).op(sc::kMul, doc(), ft(1), v(0));
    else
        p.tex(doc(), v(1), 0, word);
    return p.bytes;
}

} // namespace bytecode
