#include "platform/gpu/ShaderTranslator.h"

#include "base/Error.h"
#include "platform/gpu/ShaderByteCode.h"

#include <optional>
#include <vector>

namespace platform {
namespace {

using BC = ShaderByteCode;
using Op = BC::Opcode;
using Reg = BC::RegisterType;

constexpr size_t kMaxTokens = 256;
constexpr int kMaxVertexConstant = int(BC::VERTEX_CONSTANTS) - 1;
constexpr int kMaxFragmentConstant = int(BC::FRAGMENT_CONSTANTS) - 1;
constexpr int kMaxAttribute = int(BC::VERTEX_ATTRIBUTES) - 1;
constexpr int kMaxTemporary = int(BC::VERTEX_TEMPORARIES) - 1;
constexpr int kMaxVarying = int(BC::VARYINGS) - 1;
constexpr int kMaxSampler = int(BC::SAMPLERS) - 1;

constexpr const char* kOpNames[BC::OPCODE_COUNT] = {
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
    bool isRelative() const { return (relative & BC::INDIRECT_FLAG) != 0; }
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
        size_t count = (code_.size() - BC::HEADER_SIZE) / BC::TOKEN_SIZE;
        for (size_t i = 0; i < count; ++i) {
            token_ = int(i);
            const uint8_t* p = code_.data() + BC::HEADER_SIZE + i * BC::TOKEN_SIZE;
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
        if (code_.size() < BC::HEADER_SIZE)
            fail("the code is shorter than its 7-byte header");
        const uint8_t* p = code_.data();
        if (p[0] != BC::MAGIC || p[5] != BC::SHADER_TYPE_ID)
            fail("the header is not that of the shader byte code");
        if (u32(p + 1) != BC::VERSION)
            fail("version " + std::to_string(u32(p + 1)) + " is not supported (only version 1)");
        uint8_t type = p[6];
        const uint8_t vertexType = uint8_t(BC::ProgramType::VERTEX), fragmentType = uint8_t(BC::ProgramType::FRAGMENT);
        if (type != vertexType && type != fragmentType)
            fail("unknown program type " + std::to_string(type));
        if ((type == fragmentType) != fragment_)
            fail(std::string("the code is a ") + (type == fragmentType ? "fragment" : "vertex") + " program");
        size_t rest = code_.size() - BC::HEADER_SIZE;
        if (rest % BC::TOKEN_SIZE != 0)
            fail("the code ends inside a token (" + std::to_string(rest) + " bytes after the header)");
        if (rest / BC::TOKEN_SIZE > kMaxTokens)
            fail("more than " + std::to_string(kMaxTokens) + " instructions");
    }

    int constantLimit() const { return fragment_ ? kMaxFragmentConstant : kMaxVertexConstant; }
    const char* prefix() const { return fragment_ ? "f" : "v"; }

    // The GLSL text of a register read, without swizzle; rows > 0 reads the register `row` past it.
    std::string registerText(const Source& s, int row, const char* role)
    {
        switch (Reg(s.type)) {
        case Reg::ATTRIBUTE:
            if (fragment_)
                fail(std::string(role) + " reads a vertex attribute in a fragment program");
            if (s.index + row > kMaxAttribute)
                fail(std::string(role) + " reads attribute " + std::to_string(s.index + row) + " (highest is 7)");
            attributes |= uint8_t(1 << (s.index + row));
            return "va" + std::to_string(s.index + row);
        case Reg::CONSTANT:
            if (s.index + row > constantLimit())
                fail(std::string(role) + " reads constant " + std::to_string(s.index + row) + " (highest is " +
                     std::to_string(constantLimit()) + ")");
            constants = std::max(constants, s.index + row + 1);
            return std::string(prefix()) + "c[" + std::to_string(s.index + row) + "]";
        case Reg::TEMPORARY:
            if (s.index + row > kMaxTemporary)
                fail(std::string(role) + " reads temporary " + std::to_string(s.index + row) + " (highest is 7)");
            temps |= uint8_t(1 << (s.index + row));
            return std::string(prefix()) + "t" + std::to_string(s.index + row);
        case Reg::VARYING:
            if (s.index + row > kMaxVarying)
                fail(std::string(role) + " reads varying " + std::to_string(s.index + row) + " (highest is 7)");
            varyingsRead |= uint8_t(1 << (s.index + row));
            return (fragment_ ? "v" : "r_v") + std::to_string(s.index + row);
        case Reg::OUTPUT:
            fail(std::string(role) + " reads the output register");
        case Reg::SAMPLER:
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
        if (Reg(s.type) != Reg::CONSTANT)
            fail(std::string(role) + " indexes a register file other than the constants");
        Source indexReg{s.index, 0, 0, s.indexType, 0, 0};
        Reg it = Reg(s.indexType);
        if (it != Reg::ATTRIBUTE && it != Reg::CONSTANT && it != Reg::TEMPORARY)
            fail(std::string(role) + " has an index register of type " + std::to_string(s.indexType));
        std::string index = registerText(indexReg, 0, role) + "." + kComponents[s.indexComponent()];
        // The whole constant file may be addressed, and the address is clamped into it.
        constants = kMaxVertexConstant + 1;
        return "vc[clamp(int(floor(" + index + ")) + " + std::to_string(s.offset + row) + ", 0, " +
               std::to_string(kMaxVertexConstant) + ")]";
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
        switch (Reg(d.type)) {
        case Reg::TEMPORARY:
            if (d.index > kMaxTemporary)
                fail("writes temporary " + std::to_string(d.index) + " (highest is 7)");
            temps |= uint8_t(1 << d.index);
            return std::string(prefix()) + "t" + std::to_string(d.index);
        case Reg::OUTPUT:
            if (d.index != 0)
                fail("writes output " + std::to_string(d.index) + " (only output 0 exists)");
            return fragment_ ? "r_oc" : "r_op";
        case Reg::VARYING:
            if (fragment_)
                fail("writes a varying in a fragment program");
            if (d.index > kMaxVarying)
                fail("writes varying " + std::to_string(d.index) + " (highest is 7)");
            varyingsWritten |= uint8_t(1 << d.index);
            return "r_v" + std::to_string(d.index);
        default:
            fail("writes a register of type " + std::to_string(d.type) + ", which cannot be written");
        }
    }

    SamplerState samplerState(const SamplerToken& t)
    {
        if ((t.word & 0xF) != uint32_t(Reg::SAMPLER))
            fail("operand 2 is not a sampler");
        if (t.index > kMaxSampler)
            fail("uses sampler " + std::to_string(t.index) + " (highest is 7)");
        uint32_t dim = BC::samplerField(t.word, BC::SAMPLER_DIM_SHIFT);
        if (dim == BC::SAMPLER_DIM_CUBE)
            fail("cube samplers are not supported");
        if (dim != BC::SAMPLER_DIM_2D)
            fail("sampler dimension " + std::to_string(dim) + " is not supported (only 2D)");
        uint32_t special = BC::samplerField(t.word, BC::SAMPLER_SPECIAL_SHIFT);
        if (special & BC::SAMPLER_SPECIAL_DEPTH)
            fail("depth samplers are not supported");
        if (special & ~(BC::SAMPLER_SPECIAL_CENTROID | BC::SAMPLER_SPECIAL_SINGLE | BC::SAMPLER_SPECIAL_DEPTH))
            fail("unknown special sampler flags " + std::to_string(special));
        uint32_t format = BC::samplerField(t.word, BC::SAMPLER_TYPE_SHIFT);
        if (format > BC::SAMPLER_FORMAT_DXT5)
            fail("unknown sampler texture format " + std::to_string(format));
        SamplerState st;
        uint32_t filter = BC::samplerField(t.word, BC::SAMPLER_FILTER_SHIFT);
        if (filter == BC::SAMPLER_FILTER_NEAREST)
            st.filter = SamplerState::Filter::Nearest;
        else if (filter == BC::SAMPLER_FILTER_LINEAR)
            st.filter = SamplerState::Filter::Linear;
        else
            fail("unknown sampler filter " + std::to_string(filter));
        uint32_t mip = BC::samplerField(t.word, BC::SAMPLER_MIPMAP_SHIFT);
        if (mip == BC::SAMPLER_MIPMAP_NONE)
            st.mip = SamplerState::MipFilter::None;
        else if (mip == BC::SAMPLER_MIPMAP_NEAREST)
            st.mip = SamplerState::MipFilter::Nearest;
        else if (mip == BC::SAMPLER_MIPMAP_LINEAR)
            st.mip = SamplerState::MipFilter::Linear;
        else
            fail("unknown sampler mip filter " + std::to_string(mip));
        uint32_t wrap = BC::samplerField(t.word, BC::SAMPLER_REPEAT_SHIFT);
        if (wrap == BC::SAMPLER_REPEAT_CLAMP)
            st.wrap = SamplerState::Wrap::Clamp;
        else if (wrap == BC::SAMPLER_REPEAT_REPEAT)
            st.wrap = SamplerState::Wrap::Repeat;
        else
            fail("unknown sampler wrap mode " + std::to_string(wrap));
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
        if (in.opcode >= BC::OPCODE_COUNT) {
            opName_ = "?";
            fail("unknown opcode " + std::to_string(in.opcode));
        }
        opName_ = kOpNames[in.opcode];
        const Op op = Op(in.opcode);
        if (in.opcode >= uint32_t(Op::IFZ) && in.opcode <= uint32_t(Op::BRK))
            fail("flow control is not supported");
        if ((op == Op::KIL || op == Op::TEX) && !fragment_)
            fail("the opcode is only allowed in fragment programs");

        if (op == Op::KIL) {
            std::string a = sourceText(in.src1, 0, "source 1");
            body += "    if ((" + a + ").x < 0.0) discard;\n";
            return;
        }

        if (op == Op::TEX) {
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
        switch (op) {
        case Op::MOV: e = a; break;
        case Op::ADD: e = a + " + " + b(); break;
        case Op::SUB: e = a + " - " + b(); break;
        case Op::MUL: e = a + " * " + b(); break;
        case Op::DIV: e = a + " / " + b(); break;
        case Op::RCP: e = "1.0 / " + a; break;
        case Op::MIN: e = "min(" + a + ", " + b() + ")"; break;
        case Op::MAX: e = "max(" + a + ", " + b() + ")"; break;
        case Op::FRC: e = "fract(" + a + ")"; break;
        case Op::SQT: e = "sqrt(" + a + ")"; break;
        case Op::RSQ: e = "inversesqrt(" + a + ")"; break;
        case Op::POW: e = "pow(abs(" + a + "), " + b() + ")"; break;
        case Op::LOG: e = "log2(" + a + ")"; break;
        case Op::EXP: e = "exp2(" + a + ")"; break;
        case Op::NRM: e = "vec4(normalize((" + a + ").xyz), 0.0)"; mask &= 7; break;
        case Op::SIN: e = "sin(" + a + ")"; break;
        case Op::COS: e = "cos(" + a + ")"; break;
        case Op::CRS: e = "vec4(cross((" + a + ").xyz, (" + b() + ").xyz), 0.0)"; mask &= 7; break;
        case Op::DP3: e = "vec4(dot((" + a + ").xyz, (" + b() + ").xyz))"; break;
        case Op::DP4: e = "vec4(dot(" + a + ", " + b() + "))"; break;
        case Op::ABS: e = "abs(" + a + ")"; break;
        case Op::NEG: e = "-" + a; break;
        case Op::SAT: e = "clamp(" + a + ", 0.0, 1.0)"; break;
        case Op::M33:
            e = "vec4(dot((" + a + ").xyz, (" + b(0) + ").xyz), dot((" + a + ").xyz, (" + b(1) + ").xyz), dot((" + a +
                ").xyz, (" + b(2) + ").xyz), 0.0)";
            mask &= 7;
            break;
        case Op::M44:
            e = "vec4(dot(" + a + ", " + b(0) + "), dot(" + a + ", " + b(1) + "), dot(" + a + ", " + b(2) + "), dot(" +
                a + ", " + b(3) + "))";
            break;
        case Op::M34:
            e = "vec4(dot(" + a + ", " + b(0) + "), dot(" + a + ", " + b(1) + "), dot(" + a + ", " + b(2) + "), 0.0)";
            mask &= 7;
            break;
        case Op::SGE: e = "vec4(greaterThanEqual(" + a + ", " + b() + "))"; break;
        case Op::SLT: e = "vec4(lessThan(" + a + ", " + b() + "))"; break;
        case Op::SEQ: e = "vec4(equal(" + a + ", " + b() + "))"; break;
        case Op::SNE: e = "vec4(notEqual(" + a + ", " + b() + "))"; break;
        case Op::SGN: e = "sign(" + a + ")"; break;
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
