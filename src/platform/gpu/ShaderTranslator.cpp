#include "platform/gpu/ShaderTranslator.h"

#include "base/Error.h"
#include "platform/gpu/ShaderByteCode.h"

#include <optional>
#include <vector>

namespace platform {
namespace {

namespace sc = shader;

constexpr const char* kOpNames[sc::kOpcodeCount] = {
    "mov", "add", "sub", "mul", "div", "rcp", "min", "max", "frc", "sqt", "rsq", "pow", "log", "exp", "nrm",
    "sin", "cos", "crs", "dp3", "dp4", "abs", "neg", "sat", "m33", "m44", "m34", "ifz", "inz", "ife", "ine",
    "ifg", "ifl", "ieg", "iel", "els", "eif", "rep", "erp", "brk", "kil", "tex", "sge", "slt", "sgn", "seq",
    "sne"};

struct Dest {
    uint16_t index;
    uint8_t mask;
    uint8_t type;
};

struct Source {
    uint16_t index;
    uint8_t offset;
    uint8_t swizzle;
    uint8_t type;
    uint8_t indexType;
    uint16_t relative; // kRelativeFlag | component, or 0
    bool isRelative() const { return (relative & sc::kRelativeFlag) != 0; }
    uint8_t indexComponent() const { return relative & 3; }
};

struct SamplerToken {
    uint16_t index;
    int8_t bias;
    uint32_t word;
};

struct Instruction {
    uint32_t opcode;
    Dest dest;
    Source src1;
    Source src2;
    SamplerToken sampler; // operand 2 of tex
};

uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

Source readSource(const uint8_t* p)
{
    return Source{u16(p), p[2], p[3], p[4], p[5], u16(p + 6)};
}

const char kComponents[] = "xyzw";

std::string swizzleText(uint8_t swizzle)
{
    std::string s = ".";
    for (int k = 0; k < 4; ++k)
        s += kComponents[(swizzle >> (2 * k)) & 3];
    return s;
}

std::string maskText(uint8_t mask)
{
    std::string s = ".";
    for (int k = 0; k < 4; ++k) {
        if (mask & (1 << k))
            s += kComponents[k];
    }
    return s;
}

// Collects what one program uses while it is translated, and its body text.
class ProgramTranslator {
public:
    ProgramTranslator(std::span<const uint8_t> code, bool fragment, TranslatedProgram& out)
        : code_(code), fragment_(fragment), out_(out)
    {
    }

    void run()
    {
        readHeader();
        size_t count = (code_.size() - sc::kHeaderSize) / sc::kTokenSize;
        for (size_t i = 0; i < count; ++i) {
            token_ = int(i);
            const uint8_t* p = code_.data() + sc::kHeaderSize + i * sc::kTokenSize;
            Instruction in{};
            in.opcode = u32(p);
            in.dest = Dest{u16(p + 4), p[6], p[7]};
            in.src1 = readSource(p + 8);
            in.src2 = readSource(p + 16);
            in.sampler = SamplerToken{u16(p + 16), int8_t(p[18]), u32(p + 20)};
            translate(in);
        }
    }

    std::string body;
    uint8_t temps = 0;        // temporaries used
    uint8_t varyingsRead = 0; // varyings read
    uint8_t varyingsWritten = 0;
    int constants = 0; // entries of the constant array needed
    uint8_t attributes = 0;
    uint8_t samplers = 0;

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        std::string where = fragment_ ? "fragment program" : "vertex program";
        if (token_ >= 0)
            where += ", token " + std::to_string(token_) + " (" + opName_ + ")";
        throw base::ArgumentError("Shader byte code: " + where + ": " + what);
    }

    void readHeader()
    {
        if (code_.size() < size_t(sc::kHeaderSize))
            fail("the code is shorter than its 7-byte header");
        const uint8_t* p = code_.data();
        if (p[0] != sc::kHeaderMagic || p[5] != sc::kProgramTypeMagic)
            fail("the header is not that of the shader byte code");
        if (u32(p + 1) != sc::kVersion)
            fail("version " + std::to_string(u32(p + 1)) + " is not supported (only version 1)");
        uint8_t type = p[6];
        if (type != sc::kProgramTypeVertex && type != sc::kProgramTypeFragment)
            fail("unknown program type " + std::to_string(type));
        if ((type == sc::kProgramTypeFragment) != fragment_)
            fail(std::string("the code is a ") + (type == sc::kProgramTypeFragment ? "fragment" : "vertex") +
                 " program");
        size_t rest = code_.size() - sc::kHeaderSize;
        if (rest % sc::kTokenSize != 0)
            fail("the code ends inside a token (" + std::to_string(rest) + " bytes after the header)");
        if (rest / sc::kTokenSize > size_t(sc::kMaxTokens))
            fail("more than " + std::to_string(sc::kMaxTokens) + " instructions");
    }

    int constantLimit() const { return fragment_ ? sc::kMaxFragmentConstant : sc::kMaxVertexConstant; }
    const char* prefix() const { return fragment_ ? "f" : "v"; }

    // The GLSL text of a register read, without swizzle; rows > 0 reads the register `row` past it.
    std::string registerText(const Source& s, int row, const char* role)
    {
        switch (s.type) {
        case sc::kRegAttribute:
            if (fragment_)
                fail(std::string(role) + " reads a vertex attribute in a fragment program");
            if (s.index + row > sc::kMaxAttribute)
                fail(std::string(role) + " reads attribute " + std::to_string(s.index + row) + " (highest is 7)");
            attributes |= uint8_t(1 << (s.index + row));
            return "va" + std::to_string(s.index + row);
        case sc::kRegConstant:
            if (s.index + row > constantLimit())
                fail(std::string(role) + " reads constant " + std::to_string(s.index + row) + " (highest is " +
                     std::to_string(constantLimit()) + ")");
            constants = std::max(constants, s.index + row + 1);
            return std::string(prefix()) + "c[" + std::to_string(s.index + row) + "]";
        case sc::kRegTemporary:
            if (s.index + row > sc::kMaxTemporary)
                fail(std::string(role) + " reads temporary " + std::to_string(s.index + row) + " (highest is 7)");
            temps |= uint8_t(1 << (s.index + row));
            return std::string(prefix()) + "t" + std::to_string(s.index + row);
        case sc::kRegVarying:
            if (s.index + row > sc::kMaxVarying)
                fail(std::string(role) + " reads varying " + std::to_string(s.index + row) + " (highest is 7)");
            varyingsRead |= uint8_t(1 << (s.index + row));
            return (fragment_ ? "v" : "r_v") + std::to_string(s.index + row);
        case sc::kRegOutput:
            fail(std::string(role) + " reads the output register");
        case sc::kRegSampler:
            fail(std::string(role) + " reads a sampler outside a tex instruction");
        default:
            fail(std::string(role) + " has unknown register type " + std::to_string(s.type));
        }
    }

    // A relative read: only vertex constants can be indexed, by a component of va, vc or vt.
    std::string relativeText(const Source& s, int row, const char* role)
    {
        if (fragment_)
            fail(std::string(role) + " uses relative addressing, which fragment programs cannot");
        if (s.type != sc::kRegConstant)
            fail(std::string(role) + " indexes a register file other than the constants");
        Source indexReg{s.index, 0, 0, s.indexType, 0, 0};
        if (s.indexType != sc::kRegAttribute && s.indexType != sc::kRegConstant && s.indexType != sc::kRegTemporary)
            fail(std::string(role) + " has an index register of type " + std::to_string(s.indexType));
        std::string index = registerText(indexReg, 0, role) + "." + kComponents[s.indexComponent()];
        // The whole constant file may be addressed, and the address is clamped into it.
        constants = sc::kMaxVertexConstant + 1;
        return "vc[clamp(int(floor(" + index + ")) + " + std::to_string(s.offset + row) + ", 0, " +
               std::to_string(sc::kMaxVertexConstant) + ")]";
    }

    std::string sourceText(const Source& s, int row, const char* role)
    {
        std::string reg = s.isRelative() ? relativeText(s, row, role) : registerText(s, row, role);
        return reg + swizzleText(s.swizzle);
    }

    // The GLSL lvalue of the destination, validated for this program type.
    std::string destText(const Dest& d)
    {
        if (d.mask > 0xF)
            fail("the write mask " + std::to_string(d.mask) + " has bits beyond w");
        switch (d.type) {
        case sc::kRegTemporary:
            if (d.index > sc::kMaxTemporary)
                fail("writes temporary " + std::to_string(d.index) + " (highest is 7)");
            temps |= uint8_t(1 << d.index);
            return std::string(prefix()) + "t" + std::to_string(d.index);
        case sc::kRegOutput:
            if (d.index != 0)
                fail("writes output " + std::to_string(d.index) + " (only output 0 exists)");
            return fragment_ ? "r_oc" : "r_op";
        case sc::kRegVarying:
            if (fragment_)
                fail("writes a varying in a fragment program");
            if (d.index > sc::kMaxVarying)
                fail("writes varying " + std::to_string(d.index) + " (highest is 7)");
            varyingsWritten |= uint8_t(1 << d.index);
            return "r_v" + std::to_string(d.index);
        default:
            fail("writes a register of type " + std::to_string(d.type) + ", which cannot be written");
        }
    }

    SamplerState samplerState(const SamplerToken& t)
    {
        using namespace sc;
        if ((t.word & 0xF) != kRegSampler)
            fail("operand 2 is not a sampler");
        if (t.index > kMaxSampler)
            fail("uses sampler " + std::to_string(t.index) + " (highest is 7)");
        uint32_t dim = (t.word >> kSamplerDimShift) & 0xF;
        if (dim == kDimCube)
            fail("cube samplers are not supported");
        if (dim != kDim2d)
            fail("sampler dimension " + std::to_string(dim) + " is not supported (only 2D)");
        uint32_t special = (t.word >> kSamplerSpecialShift) & 0xF;
        if (special & kSpecialDepth)
            fail("depth samplers are not supported");
        if (special & ~(kSpecialCentroid | kSpecialSingle | kSpecialDepth))
            fail("unknown special sampler flags " + std::to_string(special));
        uint32_t format = (t.word >> kSamplerTypeShift) & 0xF;
        if (format > kFormatDxt5)
            fail("unknown sampler texture format " + std::to_string(format));
        SamplerState st;
        switch ((t.word >> kSamplerFilterShift) & 0xF) {
        case kFilterNearest: st.filter = SamplerState::Filter::Nearest; break;
        case kFilterLinear: st.filter = SamplerState::Filter::Linear; break;
        default: fail("unknown sampler filter " + std::to_string((t.word >> kSamplerFilterShift) & 0xF));
        }
        switch ((t.word >> kSamplerMipmapShift) & 0xF) {
        case kMipNone: st.mip = SamplerState::MipFilter::None; break;
        case kMipNearest: st.mip = SamplerState::MipFilter::Nearest; break;
        case kMipLinear: st.mip = SamplerState::MipFilter::Linear; break;
        default: fail("unknown sampler mip filter " + std::to_string((t.word >> kSamplerMipmapShift) & 0xF));
        }
        switch ((t.word >> kSamplerRepeatShift) & 0xF) {
        case kWrapClamp: st.wrap = SamplerState::Wrap::Clamp; break;
        case kWrapRepeat: st.wrap = SamplerState::Wrap::Repeat; break;
        default: fail("unknown sampler wrap mode " + std::to_string((t.word >> kSamplerRepeatShift) & 0xF));
        }
        st.lodBias = float(t.bias) / 8.0f;
        return st;
    }

    void emit(const std::string& dest, uint8_t mask, const std::string& expr)
    {
        if (mask == 0)
            return;
        if (mask == 0xF)
            body += "    " + dest + " = " + expr + ";\n";
        else
            body += "    " + dest + maskText(mask) + " = (" + expr + ")" + maskText(mask) + ";\n";
    }

    void translate(const Instruction& in)
    {
        using namespace sc;
        if (in.opcode >= kOpcodeCount) {
            opName_ = "?";
            fail("unknown opcode " + std::to_string(in.opcode));
        }
        opName_ = kOpNames[in.opcode];
        if (in.opcode >= kIfz && in.opcode <= kBrk)
            fail("flow control is not supported");
        if ((in.opcode == kKil || in.opcode == kTex) && !fragment_)
            fail("the opcode is only allowed in fragment programs");

        if (in.opcode == kKil) {
            std::string a = sourceText(in.src1, 0, "source 1");
            body += "    if ((" + a + ").x < 0.0) discard;\n";
            return;
        }

        if (in.opcode == kTex) {
            std::string uv = sourceText(in.src1, 0, "source 1");
            SamplerState st = samplerState(in.sampler);
            int unit = in.sampler.index;
            if (samplers & (1 << unit)) {
                if (!(out_.samplerStates[unit] == st))
                    fail("sampler " + std::to_string(unit) + " is used with two different states");
            }
            samplers |= uint8_t(1 << unit);
            out_.samplerStates[unit] = st;
            std::string d = destText(in.dest);
            std::string call = "texture(fs" + std::to_string(unit) + ", (" + uv + ").xy";
            if (in.sampler.bias != 0)
                call += ", " + std::to_string(int(in.sampler.bias)) + ".0 / 8.0";
            emit(d, in.dest.mask, call + ")");
            return;
        }

        std::string d = destText(in.dest);
        std::string a = sourceText(in.src1, 0, "source 1");
        auto b = [&](int row = 0) { return sourceText(in.src2, row, "source 2"); };
        uint8_t mask = in.dest.mask;
        std::string e;
        switch (in.opcode) {
        case kMov: e = a; break;
        case kAdd: e = a + " + " + b(); break;
        case kSub: e = a + " - " + b(); break;
        case kMul: e = a + " * " + b(); break;
        case kDiv: e = a + " / " + b(); break;
        case kRcp: e = "1.0 / " + a; break;
        case kMin: e = "min(" + a + ", " + b() + ")"; break;
        case kMax: e = "max(" + a + ", " + b() + ")"; break;
        case kFrc: e = "fract(" + a + ")"; break;
        case kSqt: e = "sqrt(" + a + ")"; break;
        case kRsq: e = "inversesqrt(" + a + ")"; break;
        case kPow: e = "pow(abs(" + a + "), " + b() + ")"; break;
        case kLog: e = "log2(" + a + ")"; break;
        case kExp: e = "exp2(" + a + ")"; break;
        case kNrm: e = "vec4(normalize((" + a + ").xyz), 0.0)"; mask &= 7; break;
        case kSin: e = "sin(" + a + ")"; break;
        case kCos: e = "cos(" + a + ")"; break;
        case kCrs: e = "vec4(cross((" + a + ").xyz, (" + b() + ").xyz), 0.0)"; mask &= 7; break;
        case kDp3: e = "vec4(dot((" + a + ").xyz, (" + b() + ").xyz))"; break;
        case kDp4: e = "vec4(dot(" + a + ", " + b() + "))"; break;
        case kAbs: e = "abs(" + a + ")"; break;
        case kNeg: e = "-" + a; break;
        case kSat: e = "clamp(" + a + ", 0.0, 1.0)"; break;
        case kM33:
            e = "vec4(dot((" + a + ").xyz, (" + b(0) + ").xyz), dot((" + a + ").xyz, (" + b(1) + ").xyz), dot((" + a +
                ").xyz, (" + b(2) + ").xyz), 0.0)";
            mask &= 7;
            break;
        case kM44:
            e = "vec4(dot(" + a + ", " + b(0) + "), dot(" + a + ", " + b(1) + "), dot(" + a + ", " + b(2) + "), dot(" +
                a + ", " + b(3) + "))";
            break;
        case kM34:
            e = "vec4(dot(" + a + ", " + b(0) + "), dot(" + a + ", " + b(1) + "), dot(" + a + ", " + b(2) + "), 0.0)";
            mask &= 7;
            break;
        case kSge: e = "vec4(greaterThanEqual(" + a + ", " + b() + "))"; break;
        case kSlt: e = "vec4(lessThan(" + a + ", " + b() + "))"; break;
        case kSeq: e = "vec4(equal(" + a + ", " + b() + "))"; break;
        case kSne: e = "vec4(notEqual(" + a + ", " + b() + "))"; break;
        case kSgn: e = "sign(" + a + ")"; break;
        default: fail("unsupported opcode");
        }
        emit(d, mask, e);
    }

    std::span<const uint8_t> code_;
    bool fragment_;
    TranslatedProgram& out_;
    int token_ = -1;
    std::string opName_;
};

void declareLocals(std::string& s, const char* prefix, uint8_t used)
{
    for (int i = 0; i < 8; ++i) {
        if (used & (1 << i))
            s += std::string("    vec4 ") + prefix + std::to_string(i) + " = vec4(0.0);\n";
    }
}

} // namespace

TranslatedProgram ShaderTranslator::translate(std::span<const uint8_t> vertexCode, std::span<const uint8_t> fragmentCode)
{
    TranslatedProgram out;
    ProgramTranslator vp(vertexCode, false, out);
    vp.run();
    ProgramTranslator fp(fragmentCode, true, out);
    fp.run();

    out.vertexConstants = vp.constants;
    out.fragmentConstants = fp.constants;
    out.attributes = vp.attributes;
    out.samplers = fp.samplers;
    for (int i = 0; i < 8; ++i) {
        if (!(out.samplers & (1 << i)))
            out.samplerStates[i] = SamplerState{};
    }

    // Every varying either side touches is passed; one the vertex program never writes reads as zero.
    uint8_t varyings = vp.varyingsWritten | vp.varyingsRead | fp.varyingsRead;

    std::string& v = out.vertexSource;
    v = "#version 300 es\nprecision highp float;\nprecision highp int;\nuniform float qz_flipY;\n";
    if (out.vertexConstants > 0)
        v += "uniform vec4 vc[" + std::to_string(out.vertexConstants) + "];\n";
    for (int i = 0; i < 8; ++i) {
        if (out.attributes & (1 << i))
            v += "layout(location = " + std::to_string(i) + ") in vec4 va" + std::to_string(i) + ";\n";
    }
    for (int i = 0; i < 8; ++i) {
        if (varyings & (1 << i))
            v += "out vec4 v" + std::to_string(i) + ";\n";
    }
    v += "void main() {\n";
    declareLocals(v, "vt", vp.temps);
    declareLocals(v, "r_v", varyings);
    v += "    vec4 r_op = vec4(0.0);\n";
    v += vp.body;
    for (int i = 0; i < 8; ++i) {
        if (varyings & (1 << i))
            v += "    v" + std::to_string(i) + " = r_v" + std::to_string(i) + ";\n";
    }
    v += "    gl_Position = vec4(r_op.x, r_op.y * qz_flipY, r_op.z * 2.0 - r_op.w, r_op.w);\n}\n";

    std::string& f = out.fragmentSource;
    f = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    if (out.fragmentConstants > 0)
        f += "uniform vec4 fc[" + std::to_string(out.fragmentConstants) + "];\n";
    for (int i = 0; i < 8; ++i) {
        if (out.samplers & (1 << i))
            f += "uniform sampler2D fs" + std::to_string(i) + ";\n";
    }
    for (int i = 0; i < 8; ++i) {
        if (varyings & (1 << i))
            f += "in vec4 v" + std::to_string(i) + ";\n";
    }
    f += "out vec4 qz_FragColor;\nvoid main() {\n";
    declareLocals(f, "ft", fp.temps);
    f += "    vec4 r_oc = vec4(0.0);\n";
    f += fp.body;
    f += "    qz_FragColor = r_oc;\n}\n";
    return out;
}

} // namespace platform
