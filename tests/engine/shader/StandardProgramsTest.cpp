// The engine's own programs (the quad and image programs of the quad batches and the filters'
// default programs) assemble to the byte code worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ShaderTestSupport.h"
#include "engine/display/QuadBatch.h"
#include "engine/shader/ShaderAssembler.h"

using engine::display::QuadBatch;
using engine::shader::ShaderAssembler;
using namespace shader_test;

namespace {

// Tokens that several programs share.
const std::string M44_OP_VA0_VC1 = bytes("18000000 00000f03 000000e4 00000000 010000e4 01000000");
// Six little-endian words, 24 bytes: opcode 3, the destination (number 0, mask f, type 4 for v),
// then two sources of eight bytes each. In 010000e4 the register number is 1 and e4 is the swizzle
// xyzw, two bits per component; the word after it is the register type, 0 for va and 1 for vc.
const std::string MUL_V0_VA1_VC0 = bytes("03000000 00000f04 010000e4 00000000 000000e4 01000000");
// mov reads one source, so the second one is eight zero bytes and the instruction keeps its
// 24-byte length.
const std::string MOV_V1_VA2 = bytes("00000000 01000f04 020000e4 00000000 00000000 00000000");

// The mode has to agree with the header at the start of code, whose last byte is 00 for vertex and
// 01 for fragment. The text is not owned, so it must point at characters that outlive the table,
// as a string literal does.
struct Program {
    const char* name;
    const char* mode;
    std::string_view text;
    std::string code;
};

TEST(StandardPrograms, AssembleToTheirByteCode)
{
    // Each expected string is 14 hex digits of header plus 48 for each instruction in source
    // order: the three instructions of the tinted image vertex program make 158. The filter vertex
    // text also shows that trailing blanks and a final line feed add no code.
    const Program programs[] = {
        {"quad vertex", "vertex", QuadBatch::QUAD_VERTEX_PROGRAM,
         VERTEX_HEADER + M44_OP_VA0_VC1 + MUL_V0_VA1_VC0},
        {"quad fragment", "fragment", QuadBatch::QUAD_FRAGMENT_PROGRAM,
         FRAGMENT_HEADER + bytes("00000000 00000f03 000000e4 04000000 00000000 00000000")},
        {"tinted image vertex", "vertex", QuadBatch::TINTED_IMAGE_VERTEX_PROGRAM,
         VERTEX_HEADER + M44_OP_VA0_VC1 + MUL_V0_VA1_VC0 + MOV_V1_VA2},
        {"image vertex", "vertex", QuadBatch::IMAGE_VERTEX_PROGRAM,
         VERTEX_HEADER + M44_OP_VA0_VC1 + MOV_V1_VA2},
        {"filter vertex", "vertex", "m44 op, va0, vc0 \nmov v0, va1      \n",
         VERTEX_HEADER + bytes("18000000 00000f03 000000e4 00000000 000000e4 01000000") +
             bytes("00000000 00000f04 010000e4 00000000 00000000 00000000")},
        {"filter fragment", "fragment", "tex oc, v0, fs0 <2d, clamp, linear, mipnone>",
         FRAGMENT_HEADER + bytes("28000000 00000f03 000000e4 04000000 00000000 05000010")},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        // A new assembler for each program keeps one result from depending on the program before
        // it.
        ShaderAssembler assembler;
        EXPECT_EQ(hex(assembler.assemble(p.mode, p.text)), p.code);
        EXPECT_EQ(assembler.error(), "");
    }
}

// The 36 sampler option lists of the image programs (repeat, mip-mapping, smoothing, format) with
// the sampler word each gives: 5 (sampler register type), format << 8, wrap << 20, mip << 24,
// filter << 28.
struct ImageSampler {
    const char* options;
    // For example 0x11100205 is 5 + (2 << 8) for dxt5 + (1 << 20) for repeat + (1 << 24) for
    // mipnearest + (1 << 28) for linear. A list that names no format leaves the format bits 0.
    uint32_t word;
};
// Six lists occur twice: without mip-mapping, two of the three smoothing settings both give
// linear,mipnone.
const ImageSampler IMAGE_SAMPLERS[] = {
    {"2d,repeat,nearest,mipnearest", 0x01100005},
    {"2d,repeat,dxt1,nearest,mipnearest", 0x01100105},
    {"2d,repeat,dxt5,nearest,mipnearest", 0x01100205},
    {"2d,repeat,linear,mipnearest", 0x11100005},
    {"2d,repeat,dxt1,linear,mipnearest", 0x11100105},
    {"2d,repeat,dxt5,linear,mipnearest", 0x11100205},
    {"2d,repeat,linear,miplinear", 0x12100005},
    {"2d,repeat,dxt1,linear,miplinear", 0x12100105},
    {"2d,repeat,dxt5,linear,miplinear", 0x12100205},
    {"2d,repeat,nearest,mipnone", 0x00100005},
    {"2d,repeat,dxt1,nearest,mipnone", 0x00100105},
    {"2d,repeat,dxt5,nearest,mipnone", 0x00100205},
    {"2d,repeat,linear,mipnone", 0x10100005},
    {"2d,repeat,dxt1,linear,mipnone", 0x10100105},
    {"2d,repeat,dxt5,linear,mipnone", 0x10100205},
    {"2d,repeat,linear,mipnone", 0x10100005},
    {"2d,repeat,dxt1,linear,mipnone", 0x10100105},
    {"2d,repeat,dxt5,linear,mipnone", 0x10100205},
    {"2d,clamp,nearest,mipnearest", 0x01000005},
    {"2d,clamp,dxt1,nearest,mipnearest", 0x01000105},
    {"2d,clamp,dxt5,nearest,mipnearest", 0x01000205},
    {"2d,clamp,linear,mipnearest", 0x11000005},
    {"2d,clamp,dxt1,linear,mipnearest", 0x11000105},
    {"2d,clamp,dxt5,linear,mipnearest", 0x11000205},
    {"2d,clamp,linear,miplinear", 0x12000005},
    {"2d,clamp,dxt1,linear,miplinear", 0x12000105},
    {"2d,clamp,dxt5,linear,miplinear", 0x12000205},
    {"2d,clamp,nearest,mipnone", 0x00000005},
    {"2d,clamp,dxt1,nearest,mipnone", 0x00000105},
    {"2d,clamp,dxt5,nearest,mipnone", 0x00000205},
    {"2d,clamp,linear,mipnone", 0x10000005},
    {"2d,clamp,dxt1,linear,mipnone", 0x10000105},
    {"2d,clamp,dxt5,linear,mipnone", 0x10000205},
    {"2d,clamp,linear,mipnone", 0x10000005},
    {"2d,clamp,dxt1,linear,mipnone", 0x10000105},
    {"2d,clamp,dxt5,linear,mipnone", 0x10000205},
};

// Takes the text by value, so the caller's template stays intact for the next option list. The
// text must contain the three question marks: without them find returns npos and replace throws
// std::out_of_range.
std::string withOptions(std::string text, const char* options)
{
    return text.replace(text.find("\?\?\?"), 3, options);
}

TEST(StandardPrograms, ImageFragmentProgramsCarryTheirSamplerWord)
{
    const std::string tinted(QuadBatch::TINTED_IMAGE_FRAGMENT_PROGRAM);
    const std::string untinted(QuadBatch::IMAGE_FRAGMENT_PROGRAM);
    // One assembler serves all 72 calls, so bytes or an error left over from one call would show
    // up in the next.
    ShaderAssembler assembler;
    for (const ImageSampler& s : IMAGE_SAMPLERS) {
        SCOPED_TRACE(s.options);
        // The sampler word ends the tex instruction, and word() writes it low byte first:
        // 0x11100205 becomes 05021011. Here tex writes to a temporary register, which mul then
        // multiplies by v0 into the output.
        EXPECT_EQ(hex(assembler.assemble("fragment", withOptions(tinted, s.options))),
                  FRAGMENT_HEADER + bytes("28000000 01000f02 010000e4 04000000 00000000") + word(s.word) +
                      bytes("03000000 00000f03 010000e4 02000000 000000e4 04000000"));
        EXPECT_EQ(assembler.error(), "");
        // Without a tint, tex writes straight to the output and no mul follows.
        EXPECT_EQ(hex(assembler.assemble("fragment", withOptions(untinted, s.options))),
                  FRAGMENT_HEADER + bytes("28000000 00000f03 010000e4 04000000 00000000") + word(s.word));
        EXPECT_EQ(assembler.error(), "");
    }
}

} // namespace
