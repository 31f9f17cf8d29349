/*
 * Small shader programs are assembled as byte code, translated to GLSL, and the resulting text and
 * register usage are compared with what is expected; no GL context is created. Program chains
 * instructions and hands over its bytes, and translate() takes a vertex and a fragment program
 * together, so a test of one side passes a stock program for the other. Invalid input is reported
 * by an exception, whose message refusal() returns for the tests to compare. The source checks
 * look for exact fragments of text, so a change in the translator's spacing or names breaks them
 * even if the shader still means the same.
 */
#include "platform/gpu/ShaderTranslator.h"

#include "ByteCode.h"
#include "base/Error.h"

#include <gtest/gtest.h>

using namespace bytecode;
using platform::SamplerState;
using platform::ShaderTranslator;
using platform::TranslatedProgram;

namespace {

// Returns the message of the ArgumentError, or an empty string if the pair was accepted, which
// then fails the caller's search for a message. Any other exception type passes through and fails
// the test.
std::string refusal(const std::vector<uint8_t>& vertex, const std::vector<uint8_t>& fragment)
{
    try {
        ShaderTranslator::translate(vertex, fragment);
    } catch (const base::ArgumentError& e) {
        return e.message();
    }
    return "";
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(ShaderTranslator, StandardQuadProgramReadsWhatItUses)
{
    TranslatedProgram p = ShaderTranslator::translate(quadVertex(), quadFragment());
    // Attributes are a bit mask, here va0 and va1, while the constants are a count from register 0
    // up to the highest one read.
    EXPECT_EQ(p.attributes, 0b11);
    EXPECT_EQ(p.vertexConstants, 5); // vc0 and the matrix in vc1..vc4
    EXPECT_EQ(p.fragmentConstants, 0);
    EXPECT_EQ(p.samplers, 0);
    EXPECT_TRUE(contains(p.vertexSource, "vec4(dot(va0.xyzw, vc[1].xyzw), dot(va0.xyzw, vc[2].xyzw), "
                                         "dot(va0.xyzw, vc[3].xyzw), dot(va0.xyzw, vc[4].xyzw))"))
        << p.vertexSource;
    // The y flip is a uniform set per render target, not part of the program.
    EXPECT_TRUE(contains(p.vertexSource, "uniform float qz_flipY;"));
    EXPECT_TRUE(contains(p.vertexSource, "r_op.y * qz_flipY"));
    EXPECT_TRUE(contains(p.fragmentSource, "in vec4 v0;"));
    // Constants that no instruction reads must not be declared at all.
    EXPECT_FALSE(contains(p.fragmentSource, "uniform vec4 fc"));
}

TEST(ShaderTranslator, WriteMasksAndSwizzles)
{
    // A short swizzle repeats its last letter, so "yw" becomes ywww. The write mask then picks x
    // and z of that, which puts va0.y in vt0.x and va0.w in vt0.z.
    auto vp = Program(false)
                  .op(Op::MOV, dvt(0)(X | Z), va(0).s("yw"))
                  .op(Op::ADD, dop(), vt(0).s("zyxw"), vc(3).s("x"))
                  .bytes;
    TranslatedProgram p = ShaderTranslator::translate(vp, quadFragment());
    EXPECT_TRUE(contains(p.vertexSource, "vt0.xz = (va0.ywww).xz;")) << p.vertexSource;
    EXPECT_TRUE(contains(p.vertexSource, "r_op = vt0.zyxw + vc[3].xxxx;")) << p.vertexSource;
    // Only vc3 is read, but the count has to reach it from vc0, hence 4.
    EXPECT_EQ(p.vertexConstants, 4);
}

TEST(ShaderTranslator, ThreeComponentResultsNeverWriteW)
{
    // m33, m34, nrm and crs leave w alone even under a full write mask.
    for (Op opcode : {Op::M33, Op::M34, Op::NRM, Op::CRS}) {
        // The destination has no mask, so the .xyz in the output can come only from the opcode.
        // The second instruction writes the position from the result.
        auto vp = Program(false).op(opcode, dvt(1), va(0), vc(0)).op(Op::MOV, dop(), vt(1)).bytes;
        TranslatedProgram p = ShaderTranslator::translate(vp, quadFragment());
        EXPECT_TRUE(contains(p.vertexSource, "vt1.xyz = (")) << uint32_t(opcode) << "\n" << p.vertexSource;
    }
}

TEST(ShaderTranslator, KilDiscardsOnTheFirstSwizzledComponent)
{
    // kil tests a single component. The swizzle "w" widens to wwww, whose x is the w of ft2, and
    // the comparison has to use that one.
    auto fp = Program(true).noDest(Op::KIL, ft(2).s("w")).op(Op::MOV, doc(), v(0)).bytes;
    TranslatedProgram p = ShaderTranslator::translate(quadVertex(), fp);
    EXPECT_TRUE(contains(p.fragmentSource, "if ((ft2.wwww).x < 0.0) discard;")) << p.fragmentSource;
}

TEST(ShaderTranslator, RelativeConstantsAreClampedIntoTheWholeFile)
{
    // The index is taken from va2.y (component 1) plus an offset of 7. It is unknown until the
    // shader runs, so the translator clamps it to 0 to 127 and has to count all 128 constants as
    // used. Reading va2 for the address alone also marks it as an attribute, bit 2.
    auto vp = Program(false).op(Op::MOV, dop(), vcRel(va(2), 1, 7)).bytes;
    TranslatedProgram p = ShaderTranslator::translate(vp, quadFragment());
    EXPECT_TRUE(contains(p.vertexSource, "vc[clamp(int(floor(va2.y)) + 7, 0, 127)]")) << p.vertexSource;
    EXPECT_EQ(p.vertexConstants, 128);
    EXPECT_EQ(p.attributes, 0b100);
}

TEST(ShaderTranslator, VaryingsTheVertexProgramNeverWritesReadAsZero)
{
    // The vertex program writes the position alone, while the fragment program reads v3. GLSL
    // needs a matching output for an input that is read, so the vertex shader has to declare one
    // and give it a defined value.
    auto vp = Program(false).op(Op::MOV, dop(), va(0)).bytes;
    auto fp = Program(true).op(Op::MOV, doc(), v(3)).bytes;
    TranslatedProgram p = ShaderTranslator::translate(vp, fp);
    EXPECT_TRUE(contains(p.vertexSource, "out vec4 v3;"));
    EXPECT_TRUE(contains(p.vertexSource, "vec4 r_v3 = vec4(0.0);"));
    EXPECT_TRUE(contains(p.fragmentSource, "in vec4 v3;"));
}

TEST(ShaderTranslator, SamplerStateComesFromTheToken)
{
    struct Case {
        uint32_t filter, mip, wrap, format;
        // In eighths of a mip level: -4 becomes -0.5 and 8 becomes 1.0.
        int8_t bias;
        SamplerState expected;
    };
    using F = SamplerState::Filter;
    using M = SamplerState::MipFilter;
    using Wr = SamplerState::Wrap;
    const Case cases[] = {
        {BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP, BC::SAMPLER_FORMAT_RGBA, 0, {F::Linear, M::None, Wr::Clamp, 0}},
        {BC::SAMPLER_FILTER_NEAREST, BC::SAMPLER_MIPMAP_NEAREST, BC::SAMPLER_REPEAT_REPEAT, BC::SAMPLER_FORMAT_DXT5, -4,
         {F::Nearest, M::Nearest, Wr::Repeat, -0.5f}},
        {BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_LINEAR, BC::SAMPLER_REPEAT_CLAMP, BC::SAMPLER_FORMAT_DXT1, 8, {F::Linear, M::Linear, Wr::Clamp, 1.0f}},
    };
    for (const Case& c : cases) {
        uint32_t word = samplerWord(c.filter, c.mip, c.wrap, c.format);
        // Sampler 3 is used instead of 0 so that a wrong index shows in the mask, in the state
        // array and in the uniform's name.
        auto fp = Program(true).tex(doc(), v(1), 3, word, c.bias).bytes;
        TranslatedProgram p = ShaderTranslator::translate(imageVertex(false), fp);
        EXPECT_EQ(p.samplers, 1 << 3);
        EXPECT_EQ(p.samplerStates[3], c.expected) << word;
        EXPECT_TRUE(contains(p.fragmentSource, "uniform sampler2D fs3;"));
        // The bias term appears in the shader only when the token carries one.
        EXPECT_EQ(contains(p.fragmentSource, "/ 8.0"), c.bias != 0) << p.fragmentSource;
    }
    // The engine's own example: 2d, clamp, linear, mipnone is 5 + (1 << 28).
    EXPECT_EQ(samplerWord(BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP), 5u + (1u << 28));
}

TEST(ShaderTranslator, RefusesWhatItCannotTranslate)
{
    const auto vq = quadVertex();
    const auto fq = quadFragment();
    const uint32_t linear = samplerWord(BC::SAMPLER_FILTER_LINEAR, BC::SAMPLER_MIPMAP_NONE, BC::SAMPLER_REPEAT_CLAMP);
    // Losing one byte leaves the last token incomplete.
    auto truncated = vq;
    truncated.pop_back();
    auto badMagic = vq;
    badMagic[0] = 0xA1;
    auto version2 = vq;
    version2[1] = 2;
    auto tooMany = Program(false);
    // The bound is inclusive, so this adds 257 instructions, one more than allowed.
    for (int i = 0; i <= 256; ++i)
        tooMany.op(Op::MOV, dop(), va(0));

    struct Case {
        const char* what;
        std::vector<uint8_t> vertex, fragment;
        const char* message;
    };
    // Each case spoils one thing and keeps the rest valid, so the message can be traced to it.
    // Several sit just past a limit: fc28 follows the last readable fc27, va8 and sampler 8 follow
    // index 7, and a four-row matrix at vc125 reads up to vc128, one beyond vc127. The expected
    // text is only the telling part of the message.
    const Case cases[] = {
        {"empty", {}, fq, "shorter than its 7-byte header"},
        {"bad magic", badMagic, fq, "not that of the shader byte code"},
        {"version", version2, fq, "version 2 is not supported"},
        {"swapped programs", fq, vq, "the code is a fragment program"},
        {"cut token", truncated, fq, "ends inside a token"},
        {"257 instructions", tooMany.bytes, fq, "more than 256 instructions"},
        {"flow control", Program(false).op(Op::IFZ, dop(), va(0)).bytes, fq, "token 0 (ifz): flow control"},
        {"loop", vq, Program(true).op(Op::REP, doc(), fc(0)).bytes, "(rep): flow control"},
        {"unknown opcode", Program(false).op(46, dop(), va(0)).bytes, fq, "unknown opcode 46"},
        {"cube sampler", imageVertex(false),
         Program(true).tex(doc(), v(1), 0, samplerWord(1, 0, 0, 0, BC::SAMPLER_DIM_CUBE)).bytes, "cube samplers"},
        {"3d sampler", imageVertex(false),
         Program(true).tex(doc(), v(1), 0, samplerWord(1, 0, 0, 0, BC::SAMPLER_DIM_3D)).bytes, "dimension 2"},
        {"depth sampler", imageVertex(false),
         Program(true).tex(doc(), v(1), 0, samplerWord(1, 0, 0, 0, 0, BC::SAMPLER_SPECIAL_DEPTH)).bytes, "depth samplers"},
        {"anisotropic filter", imageVertex(false), Program(true).tex(doc(), v(1), 0, samplerWord(5, 0, 0)).bytes,
         "unknown sampler filter 5"},
        {"sampler 8", imageVertex(false), Program(true).tex(doc(), v(1), 8, linear).bytes, "sampler 8"},
        {"sampler with two states", imageVertex(false),
         Program(true).tex(dft(0), v(1), 0, linear).tex(doc(), v(1), 0, samplerWord(0, 0, 0)).bytes,
         "two different states"},
        {"not a sampler", imageVertex(false), Program(true).tex(doc(), v(1), 0, linear & ~0xFu).bytes,
         "not a sampler"},
        {"tex in vertex", Program(false).tex(dop(), va(0), 0, linear).bytes, fq, "only allowed in fragment"},
        {"kil in vertex", Program(false).noDest(Op::KIL, va(0)).bytes, fq, "only allowed in fragment"},
        {"attribute in fragment", vq, Program(true).op(Op::MOV, doc(), va(0)).bytes, "vertex attribute"},
        {"varying written in fragment", vq, Program(true).op(Op::MOV, Dst{kVarying, 0}, v(0)).bytes,
         "writes a varying"},
        {"fc28", vq, Program(true).op(Op::MOV, doc(), fc(28)).bytes, "reads constant 28 (highest is 27)"},
        {"matrix past vc127", Program(false).op(Op::M44, dop(), va(0), vc(125)).bytes, fq, "reads constant 128"},
        {"va8", Program(false).op(Op::MOV, dop(), va(8)).bytes, fq, "attribute 8"},
        {"output read", Program(false).op(Op::MOV, dop(), Src{kOutput, 0}).bytes, fq, "reads the output"},
        {"output 1", Program(false).op(Op::MOV, Dst{kOutput, 1}, va(0)).bytes, fq, "writes output 1"},
        {"write to constant", Program(false).op(Op::MOV, Dst{kConstant, 0}, va(0)).bytes, fq,
         "cannot be written"},
        {"mask beyond w", Program(false).op(Op::MOV, dop()(0x1F), va(0)).bytes, fq, "bits beyond w"},
        {"register type 9", Program(false).op(Op::MOV, dop(), Src{9, 0}).bytes, fq, "unknown register type 9"},
        {"relative in fragment", vq, Program(true).op(Op::MOV, doc(), vcRel(ft(0), 0, 0)).bytes,
         "fragment programs cannot"},
        {"relative temporary", Program(false).op(Op::MOV, dop(), Src{kTemporary, 0, 0xE4, 0, 0, 0x8000}).bytes,
         fq, "other than the constants"},
    };
    for (const Case& c : cases) {
        std::string m = refusal(c.vertex, c.fragment);
        EXPECT_TRUE(contains(m, c.message)) << c.what << ": \"" << m << "\"";
        // Each refusal must also carry the common prefix, whichever check raised it.
        EXPECT_TRUE(contains(m, "Shader byte code: ")) << c.what;
    }
}

TEST(ShaderTranslator, ErrorsNameTheProgramAndToken)
{
    // Tokens are counted from 0 and sources from 1. The first mov is valid, so the error has to
    // name token 1, and the full message is compared here rather than a part of it.
    auto fp = Program(true).op(Op::MOV, dft(0), v(0)).op(Op::MOV, doc(), fc(40)).bytes;
    EXPECT_EQ(refusal(quadVertex(), fp),
              "Shader byte code: fragment program, token 1 (mov): source 1 reads constant 40 (highest is 27)");
}
