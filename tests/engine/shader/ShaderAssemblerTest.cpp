/*
 * Feeds short shader programs to the assembler as text and compares the returned bytes, the error
 * string and the recorded trace lines with hand-written expectations. Rows that must assemble
 * without any message go through one helper, which puts the header for the mode in front of the
 * expected instructions. The other tests call the assembler directly, because they look at sizes,
 * single opcodes, failures, warnings or what is kept between calls. Sizes follow one rule
 * throughout: a header of 7 bytes, then 24 bytes for each instruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShaderTestSupport.h"
#include "engine/shader/ShaderAssembler.h"

using engine::shader::ShaderAssembler;
using namespace shader_test;

namespace {

// Sixteen hex digits are 8 bytes, the room of one source operand. It fills the second source of an
// instruction that has just one.
const std::string ZERO_SOURCE = "0000000000000000";
// With the 4 bytes of the opcode this makes up the full 24: 4 for the destination and 8 for each
// of two sources.
const std::string ZERO_TOKEN_REST = std::string(40, '0'); // the 20 bytes after an operand-less opcode

// Rows are brace-initialised by position, so the order of these fields matters to the tables
// below. The two pointers refer to text owned elsewhere, which must outlive the row.
struct Case {
    const char* mode;
    const char* text;
    std::string code; // after the header
};

void expectCode(const Case& c)
{
    SCOPED_TRACE(std::string(c.mode) + ": " + c.text);
    TraceRecorder trace;
    // A new assembler for each case keeps one row from influencing the next.
    ShaderAssembler assembler;
    // The mode is a plain character pointer, so it is turned into a string first; comparing it
    // directly with the literal would compare addresses.
    std::string header = std::string(c.mode) == "fragment" ? FRAGMENT_HEADER : VERTEX_HEADER;
    EXPECT_EQ(hex(assembler.assemble(c.mode, c.text)), header + c.code);
    EXPECT_EQ(assembler.error(), "");
    // The streamed message is evaluated just when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(trace.lines.empty()) << trace.lines.front();
}

// Blank lines, comments and stray whitespace give no instruction and no warning, in either mode.
// The result is still the header and not an empty vector, which is what a failed assembly returns.
TEST(ShaderAssembler, SourceWithoutInstructionsGivesTheHeaderAlone)
{
    for (const char* text : {"", "\n\n", "// only a comment", "  \t\n// one\r\n\r\n   // two\n", "\f\v"}) {
        expectCode({"vertex", text, ""});
        expectCode({"fragment", text, ""});
    }
}

TEST(ShaderAssembler, EncodesOperands)
{
    // In a relative source such as vc[va2.y+17].zw the bytes read 0200 for index 2, 11 for offset
    // 17 and fe for the swizzle: z, w, w, w are 2, 3, 3, 3, packed from the lowest bits up. Then
    // come 01 for vc, 00 for va as the index register, 01 for component y, and 80, which direct
    // sources leave at zero. A missing swizzle is e4, that is x, y, z, w in order.
    const Case cases[] = {
        // destination, two sources; every instruction is 24 bytes
        {"vertex", "m44 op, va0, vc1", bytes("18000000 00000F03 000000E4 00000000 010000E4 01000000")},
        // one source: 8 bytes of zero fill
        {"fragment", "mov oc, v0", bytes("00000000 00000f03 000000e4 04000000") + ZERO_SOURCE},
        // write masks: one bit per component, repeats are harmless
        {"vertex", "mov vt3.xz, va1", bytes("00000000 03000502 010000e4 00000000") + ZERO_SOURCE},
        {"vertex", "mov vt0.wzzw, va1", bytes("00000000 00000c02 010000e4 00000000") + ZERO_SOURCE},
        // swizzles: two bits per position, the last letter repeated
        {"vertex", "mov vt0, va1.y", bytes("00000000 00000f02 01000055 00000000") + ZERO_SOURCE},
        {"vertex", "mov vt0, va1.wzyx", bytes("00000000 00000f02 0100001b 00000000") + ZERO_SOURCE},
        {"vertex", "mov vt0, va1.xw", bytes("00000000 00000f02 010000fc 00000000") + ZERO_SOURCE},
        // operands match in any case, but masks and swizzles only in lower case
        {"vertex", "mov vt0.XY, va1.ZW", bytes("00000000 00000f02 010000e4 00000000") + ZERO_SOURCE},
        // the highest index of each file
        {"vertex", "mov v7, vc127", bytes("00000000 07000f04 7f0000e4 01000000") + ZERO_SOURCE},
        {"vertex", "mov vt7, va7", bytes("00000000 07000f02 070000e4 00000000") + ZERO_SOURCE},
        {"fragment", "mov ft7, fc27", bytes("00000000 07000f02 1b0000e4 01000000") + ZERO_SOURCE},
        {"fragment", "mov ft0, fs7", bytes("00000000 00000f02 070000e4 05000000") + ZERO_SOURCE},
        // leading zeros
        {"fragment", "mov ft0, fc007", bytes("00000000 00000f02 070000e4 01000000") + ZERO_SOURCE},
        // relative sources: index from the bracket, offset, swizzle, index register type and component
        {"vertex", "mov vt0, vc[va2.y+17].zw", bytes("00000000 00000f02 020011fe 01000180") + ZERO_SOURCE},
        {"vertex", "mov vt1, vc[vt5.w]", bytes("00000000 01000f02 050000e4 01020380") + ZERO_SOURCE},
        {"vertex", "mov vt0, vc[va0.x+255]", bytes("00000000 00000f02 0000ffe4 01000080") + ZERO_SOURCE},
        {"vertex", "m44 op, vc[vt1.z+4], vc0",
         bytes("18000000 00000f03 010004e4 01020280 000000e4 01000000")},
        // no destination: an empty one comes first
        {"fragment", "kil ft0.x", bytes("27000000 00000000 00000000 02000000") + ZERO_SOURCE},
        {"vertex", "ife vt0.x, vc2.y\neif",
         bytes("1c000000 00000000 00000000 02000000 02000055 01000000 23000000") + ZERO_TOKEN_REST},
        // no operands at all
        {"vertex", "ifz vt0.x\nels\neif",
         bytes("1a000000 00000000 00000000 02000000") + ZERO_SOURCE + "22000000" + ZERO_TOKEN_REST + "23000000" +
             ZERO_TOKEN_REST},
        {"vertex", "rep vt0.x\nbrk\nerp",
         bytes("24000000 00000000 00000000 02000000") + ZERO_SOURCE + "26000000" + ZERO_TOKEN_REST + "25000000" +
             ZERO_TOKEN_REST},
        // a sampler: index, bias, zero, sampler word
        {"fragment", "tex ft0, v0, fs3", bytes("28000000 00000f02 000000e4 04000000 03000000 05000000")},
        // comments, spacing and options on other lines do not count
        {"fragment", "mov oc, v0 // mov oc, v1", bytes("00000000 00000f03 000000e4 04000000") + ZERO_SOURCE},
        {"fragment", "mov oc, v0 <linear>", bytes("00000000 00000f03 000000e4 04000000") + ZERO_SOURCE},
        {"fragment", "\t mov   oc ,v0 \xE3\x80\x80", bytes("00000000 00000f03 000000e4 04000000") + ZERO_SOURCE},
        // any run of line breaks separates lines
        {"fragment", "mov oc, v0\r\n\f\vmov oc, v1\rmov oc, v2",
         bytes("00000000 00000f03 000000e4 04000000") + ZERO_SOURCE + bytes("00000000 00000f03 010000e4 04000000") +
             ZERO_SOURCE + bytes("00000000 00000f03 020000e4 04000000") + ZERO_SOURCE},
    };
    for (const Case& c : cases)
        expectCode(c);
}

// Covers the codes 0 to 45 without a gap. A row also proves the operand count, since a wrong count
// would set the error.
TEST(ShaderAssembler, EveryOpcodeHasItsCodeAndOperandCount)
{
    struct Row {
        const char* text;
        // The last one is used because els, eif and erp are refused without an open block, so
        // their rows need an opening line first.
        uint32_t code; // of the last instruction
    };
    // Rows such as "ifz ft0.x" end with the block still open, and brk stands outside a rep. Both
    // must assemble without an error.
    const Row rows[] = {
        {"mov ft0, fc0", 0},          {"add ft0, fc0, fc1", 1},     {"sub ft0, fc0, fc1", 2},
        {"mul ft0, fc0, fc1", 3},     {"div ft0, fc0, fc1", 4},     {"rcp ft0, fc0", 5},
        {"min ft0, fc0, fc1", 6},     {"max ft0, fc0, fc1", 7},     {"frc ft0, fc0", 8},
        {"sqt ft0, fc0", 9},          {"rsq ft0, fc0", 10},         {"pow ft0, fc0, fc1", 11},
        {"log ft0, fc0", 12},         {"exp ft0, fc0", 13},         {"nrm ft0.xyz, fc0", 14},
        {"sin ft0, fc0", 15},         {"cos ft0, fc0", 16},         {"crs ft0.xyz, fc0, fc1", 17},
        {"dp3 ft0, fc0, fc1", 18},    {"dp4 ft0, fc0, fc1", 19},    {"abs ft0, fc0", 20},
        {"neg ft0, fc0", 21},         {"sat ft0, fc0", 22},         {"m33 ft0.xyz, fc0, fc1", 23},
        {"m44 ft0, fc0, fc1", 24},    {"m34 ft0.xyz, fc0, fc1", 25}, {"ifz ft0.x", 26},
        {"inz ft0.x", 27},            {"ife ft0.x, fc0.x", 28},     {"ine ft0.x, fc0.x", 29},
        {"ifg ft0.x, fc0.x", 30},     {"ifl ft0.x, fc0.x", 31},     {"ieg ft0.x, fc0.x", 32},
        {"iel ft0.x, fc0.x", 33},     {"ifz ft0.x\nels", 34},       {"ifz ft0.x\neif", 35},
        {"rep ft0.x", 36},            {"rep ft0.x\nerp", 37},       {"brk", 38},
        {"kil ft0.x", 39},            {"tex ft0, v0, fs0", 40},     {"sge ft0, fc0, fc1", 41},
        {"slt ft0, fc0, fc1", 42},    {"sgn ft0, fc0", 43},         {"seq ft0, fc0, fc1", 44},
        {"sne ft0, fc0, fc1", 45},
    };
    // Sharing one assembler also shows that nesting starts from zero in each call: the eight rows
    // from ifz to iel each leave a block open, which would pass the limit of four if the depth
    // carried over.
    ShaderAssembler assembler;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        std::vector<uint8_t> code = assembler.assemble("fragment", r.text);
        ASSERT_EQ(assembler.error(), "");
        // These two size checks must come before the iterator arithmetic below, which would leave
        // the vector if it held less than one instruction. Being ASSERTs, they end the whole test
        // and not just this row.
        ASSERT_GE(code.size(), 7u + 24u);
        ASSERT_EQ((code.size() - 7) % 24, 0u);
        // The first 4 of the last 24 bytes are the opcode, lowest byte first: tex, code 40, is
        // stored as 28000000.
        EXPECT_EQ(hex({code.end() - 24, code.end() - 20}), word(r.code));
    }
}

TEST(ShaderAssembler, SamplerOptions)
{
    struct Row {
        const char* line;
        // Two bytes of index, the bias, a zero, then the type 05 and three bytes of packed
        // options. For fs1 with dxt5, repeat, nearest, mipnearest and -0.5, the index is 0100 and
        // the bias is -0.5 * 8 = -4, or fc. The options follow as 02 for dxt5, 10 for repeat and
        // 01 for mipnearest, while 2d and nearest add nothing.
        const char* sampler; // the sampler's 8 bytes
    };
    // Several rows expect plain zeros because the winning word has the value zero: in "linear,
    // nearest" the later nearest clears the 10 that linear alone would leave in the last byte.
    const Row rows[] = {
        {"tex ft0, v0, fs0", "00000000 05000000"},
        {"tex ft0, v0, fs0 <2d, clamp, linear, mipnone>", "00000000 05000010"},
        {"tex ft0, v0, fs1 <2d, repeat, dxt5, nearest, mipnearest, -0.5>", "0100fc00 05021001"},
        {"tex ft0, v0, fs0 <cube, wrap, miplinear>", "00000000 05101002"},
        {"tex ft0, v0, fs0 <3d,nomip>", "00000000 05200000"},
        // special flags add up; every other field keeps the last word
        {"tex ft0, v0, fs0 <centroid, single, depth>", "00000000 05000700"},
        {"tex ft0, v0, fs0 <linear, nearest>", "00000000 05000000"},
        {"tex ft0, v0, fs0 <repeat, clamp>", "00000000 05000000"},
        {"tex ft0, v0, fs0 <dxt1, rgba>", "00000000 05000000"},
        {"tex ft0, v0, fs0 <miplinear, mipnone>", "00000000 05000000"},
        // any other word is the bias, in eighths; the last one counts; no number gives 0
        {"tex ft0, v0, fs0 <2.5>", "00001400 05000000"},
        {"tex ft0, v0, fs0 <0.3>", "00000200 05000000"},
        {"tex ft0, v0, fs0 <-0.5e1>", "0000d800 05000000"},
        {"tex ft0, v0, fs0 <1, 2>", "00001000 05000000"},
        {"tex ft0, v0, fs0 <1, fast>", "00000000 05000000"},
        {"tex ft0, v0, fs0 <+.25>", "00000200 05000000"},
        {"tex ft0, v0, fs0 <0x1>", "00000800 05000000"},
        // the bias is a signed byte: held at its ends rather than wrapped
        {"tex ft0, v0, fs0 <15.875>", "00007f00 05000000"},
        {"tex ft0, v0, fs0 <16>", "00007f00 05000000"},
        {"tex ft0, v0, fs0 <1e300>", "00007f00 05000000"},
        {"tex ft0, v0, fs0 <Infinity>", "00007f00 05000000"},
        {"tex ft0, v0, fs0 <-16>", "00008000 05000000"},
        {"tex ft0, v0, fs0 <-1000>", "00008000 05000000"},
        // words are looked up as written
        {"tex ft0, v0, fs0 <LINEAR>", "00000000 05000000"},
        // the options run from the first "<" that a ">" closes to the end of the line
        {"tex ft0, v0, fs0 <linear> repeat", "00000000 05001010"},
        {"tex ft0, v0, fs0 <linear", "00000000 05000000"},
        {"tex ft0, v0, fs0 // <linear>", "00000000 05000000"},
        // U+2028 ends a line for the options' brackets
        {"tex ft0, v0, fs0 <linear\xE2\x80\xA8>", "00000000 05000000"},
        {"tex ft0, v0, fs0 <x\xE2\x80\xA8<linear>", "00000000 05000010"},
    };
    // The first 16 bytes are the same for all rows: opcode tex, destination ft0 and source v0.
    // Options may change nothing but the sampler's 8 bytes.
    for (const Row& r : rows)
        expectCode({"fragment", r.line, bytes("28000000 00000f02 000000e4 04000000") + bytes(r.sampler)});
}

// The depth goes ifz 1, ifz 2, rep 3, ifz 4, and later returns to 0. Conditionals and loops share
// one count, and els leaves it as it is; if els closed a level, the final eif would have nothing
// left to close.
TEST(ShaderAssembler, NestingUpToTheLimitIsAccepted)
{
    ShaderAssembler assembler;
    auto code = assembler.assemble("vertex", "ifz vt0.x\nifz vt0.x\nrep vt0.x\nifz vt0.x\nels\n"
                                             "eif\nerp\neif\nifz vt0.x\neif\neif");
    EXPECT_EQ(assembler.error(), "");
    EXPECT_EQ(code.size(), 7u + 11 * 24u);
}

// A message ends with the zero-based line number and the line's text. Operands are numbered from
// zero too, so operand 0 is the destination where there is one.
TEST(ShaderAssembler, ReportsErrors)
{
    struct Row {
        const char* mode;
        std::string text;
        std::string error;
    };
    const std::string maxProgram = [] {
        std::string text;
        for (int i = 0; i < 256; ++i)
            text += "mov oc, v0\n";
        return text;
    }();
    const Row rows[] = {
        {"pixel", "mov oc, v0", "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"pixel\".\n  at line 0 mov oc, v0"},
        {"Vertex", "", "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"Vertex\".\n  at line 0 "},
        {"", " mov oc, v0\nmov oc, v1",
         "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"\".\n  at line 0  mov oc, v0"},
        {"vertex", "eif", "error: conditional closes without open.\n  at line 0 eif"},
        {"vertex", "els", "error: conditional closes without open.\n  at line 0 els"},
        {"vertex", "ifz vt0.x\neif\nerp", "error: conditional closes without open.\n  at line 2 erp"},
        {"vertex", "ifz vt0.x\nifz vt0.x\nifz vt0.x\nifz vt0.x\nifz vt0.x",
         "error: nesting to deep, maximum allowed is 4.\n  at line 4 ifz vt0.x"},
        {"vertex", "kil ft0.x", "error: opcode is only allowed in fragment programs.\n  at line 0 kil ft0.x"},
        {"vertex", "tex vt0, v0, fs0 <2d>",
         "error: opcode is only allowed in fragment programs.\n  at line 0 tex vt0, v0, fs0 <2d>"},
        {"fragment", maxProgram + "mov oc, v0", "error: too many opcodes. maximum is 256.\n  at line 256 mov oc, v0"},
        {"fragment", "mov oc, v0, v1", "error: wrong number of operands. found 3 but expected 2.\n  at line 0 mov oc, v0, v1"},
        {"fragment", "mov oc", "error: wrong number of operands. found 1 but expected 2.\n  at line 0 mov oc"},
        {"fragment", "kil", "error: wrong number of operands. found 0 but expected 1.\n  at line 0 kil"},
        {"fragment", "brk ft0", "error: wrong number of operands. found 1 but expected 0.\n  at line 0 brk ft0"},
        {"vertex", "m44 op, va0", "error: wrong number of operands. found 2 but expected 3.\n  at line 0 m44 op, va0"},
        {"fragment", "mov oc, V0", "error: could not parse operand 1 (V0).\n  at line 0 mov oc, V0"},
        {"fragment", "mov oc, fa0", "error: could not parse operand 1 (fa0).\n  at line 0 mov oc, fa0"},
        {"vertex", "mov op, VC[va0.x]", "error: could not parse operand 1 (VC0).\n  at line 0 mov op, VC[va0.x]"},
        {"fragment", "mov oc, va0",
         "error: register operand 1 (va0) only allowed in vertex programs.\n  at line 0 mov oc, va0"},
        {"fragment", "mov op, v0", "error: register operand 0 (op) only allowed in vertex programs.\n  at line 0 mov op, v0"},
        {"vertex", "mov op, fc0",
         "error: register operand 1 (fc0) only allowed in fragment programs.\n  at line 0 mov op, fc0"},
        {"vertex", "mov oc, va0",
         "error: register operand 0 (oc) only allowed in fragment programs.\n  at line 0 mov oc, va0"},
        {"fragment", "mov ft0, fc28",
         "error: register operand 1 (28) index exceeds limit of 28.\n  at line 0 mov ft0, fc28"},
        {"vertex", "mov vt8, va0", "error: register operand 0 (8) index exceeds limit of 8.\n  at line 0 mov vt8, va0"},
        {"vertex", "mov op1, va0", "error: register operand 0 (1) index exceeds limit of 1.\n  at line 0 mov op1, va0"},
        {"vertex", "mov vt0, vc128.xy",
         "error: register operand 1 (128.xy) index exceeds limit of 128.\n  at line 0 mov vt0, vc128.xy"},
        // an index too long for 32 bits must not wrap around into range
        {"vertex", "mov vt0, va4294967296",
         "error: register operand 1 (4294967296) index exceeds limit of 8.\n  at line 0 mov vt0, va4294967296"},
        {"vertex", "mov vt0, vc[vt200.x]",
         "error: register operand 1 (0) index exceeds limit of 128.\n  at line 0 mov vt0, vc[vt200.x]"},
        {"vertex", "mov vc[vt0.x], va0", "error: relative can not be destination\n  at line 0 mov vc[vt0.x], va0"},
        {"vertex", "mov vt0, vc[fa0.x]", "error: bad index register\n  at line 0 mov vt0, vc[fa0.x]"},
        {"vertex", "mov vt0, vc[VA0.x]", "error: bad index register\n  at line 0 mov vt0, vc[VA0.x]"},
        {"vertex", "mov vt0, vc[va0]", "error: bad index register select\n  at line 0 mov vt0, vc[va0]"},
        {"vertex", "mov vt0, vc[va0.X]", "error: bad index register select\n  at line 0 mov vt0, vc[va0.X]"},
        {"vertex", "mov vt0, vc[va0.x+256]",
         "error: index offset 256 out of bounds. [0..255]\n  at line 0 mov vt0, vc[va0.x+256]"},
        // the line is shown as read; a run of line breaks counts as one
        {"fragment", "  mov oc, v0, v1  // x",
         "error: wrong number of operands. found 3 but expected 2.\n  at line 0   mov oc, v0, v1  // x"},
        {"fragment", "\n\r\nmov oc, v0, v1", "error: wrong number of operands. found 3 but expected 2.\n  at line 1 mov oc, v0, v1"},
        {"fragment", "mov oc, v0\r\n\r\nfoo\nmov oc, v0, v1",
         "error: wrong number of operands. found 3 but expected 2.\n  at line 2 mov oc, v0, v1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        TraceRecorder trace;
        ShaderAssembler assembler;
        std::vector<uint8_t> code = assembler.assemble(r.mode, r.text);
        EXPECT_EQ(assembler.error(), r.error);
        // A failure returns no bytes at all, not even the header or the instructions that came
        // before the bad line.
        EXPECT_TRUE(code.empty());
        // The stored code exists but is empty after a failure, which differs from the null pointer
        // before any assembly. The ASSERT guards the dereference that follows.
        ASSERT_NE(assembler.shadercode(), nullptr);
        EXPECT_TRUE(assembler.shadercode()->empty());
        ASSERT_FALSE(trace.lines.empty());
        EXPECT_EQ(trace.lines.back(), r.error);
    }
}

// The accepting side of the limit whose refusal is tested above: 7 + 256 * 24 = 6151 bytes. The
// line break after the last instruction does not count as another one.
TEST(ShaderAssembler, TheLastAllowedInstructionAssembles)
{
    std::string text;
    for (int i = 0; i < 256; ++i)
        text += "mov oc, v0\n";
    ShaderAssembler assembler;
    EXPECT_EQ(assembler.assemble("fragment", text).size(), 7u + 256 * 24u);
    EXPECT_EQ(assembler.error(), "");
}

// An unknown opcode is not an error: the line is dropped, the assembly goes on and the
// instructions around it are kept.
TEST(ShaderAssembler, SkipsLinesWithoutOpcodeWithAWarning)
{
    struct Row {
        const char* text;
        // The complete list of expected trace lines, in order; an empty list means that the line
        // is dropped silently.
        std::vector<std::string> warnings;
        std::size_t instructions;
    };
    // Opcodes match in lower case only, so MOV is a bad line. A line needs three UTF-16 units to
    // be worth a warning: two accented letters take 4 bytes but 2 units and stay silent, while the
    // 4-byte character counts as 2 units and reaches 3 with the "a". That "a" is a separate
    // literal because it is also a hex digit and would otherwise be read as part of the escape
    // before it.
    const Row rows[] = {
        {"MOV oc, v0", {"warning: bad line 0: MOV oc, v0"}, 0},
        {"  foo bar  ", {"warning: bad line 0:   foo bar  "}, 0},
        {"mov oc, v0\nfoo\r\nmov oc, v0", {"warning: bad line 1: foo"}, 2},
        {"xyz", {"warning: bad line 0: xyz"}, 0},
        // short lines are skipped silently; length counts characters as UTF-16 code units
        {"ab", {}, 0},
        {"\xC3\xA9\xC3\xA9", {}, 0},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", {"warning: bad line 0: \xC3\xA9\xC3\xA9\xC3\xA9"}, 0},
        {"\xF0\x9D\x84\x9E", {}, 0},
        {"\xF0\x9D\x84\x9E" "a", {"warning: bad line 0: \xF0\x9D\x84\x9E" "a"}, 0},
        // only options, or only a comment: nothing is left of the line
        {"<2d, linear>", {}, 0},
        {"   // mov oc, v0", {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        TraceRecorder trace;
        ShaderAssembler assembler;
        std::vector<uint8_t> code = assembler.assemble("fragment", r.text);
        EXPECT_EQ(assembler.error(), "");
        EXPECT_EQ(trace.lines, r.warnings);
        // Skipped lines leave no filler behind: with "foo" between two instructions the size is 7
        // + 24 * 2 = 55.
        EXPECT_EQ(code.size(), 7 + 24 * r.instructions);
    }
}

// Follows one assembler through success, failure and success again, so the order of the calls is
// the point of the test.
TEST(ShaderAssembler, KeepsTheCodeOfTheLastAssembly)
{
    TraceRecorder trace;
    ShaderAssembler assembler;
    // Before the first call there is no code to point to, and the error is already an empty string
    // rather than unset.
    EXPECT_EQ(assembler.shadercode(), nullptr);
    EXPECT_EQ(assembler.error(), "");

    std::vector<uint8_t> first = assembler.assemble("fragment", "mov oc, v0");
    ASSERT_NE(assembler.shadercode(), nullptr);
    EXPECT_EQ(*assembler.shadercode(), first);

    // The failed call replaces the stored state: it returns nothing and sets the error.
    EXPECT_TRUE(assembler.assemble("fragment", "mov oc").empty());
    EXPECT_NE(assembler.error(), "");
    EXPECT_EQ(first.size(), 31u); // what an earlier call returned is the caller's

    // The error must be cleared by the next good call, and the bytes must equal the first result,
    // so nothing of the failure lingers.
    std::vector<uint8_t> again = assembler.assemble("fragment", "mov oc, v0");
    EXPECT_EQ(assembler.error(), "");
    EXPECT_EQ(again, first);
}

// The constructor's flag may change what is traced but not what is assembled.
TEST(ShaderAssembler, DebuggingOnlyAddsTraceLines)
{
    const char* text = "tex ft1, v1, fs0 <2d, linear>\nmul oc, ft1, v0";
    std::vector<uint8_t> quiet, debugged;
    {
        // Each run has its own block, so this recorder is destroyed before the next one is made
        // and the two runs' lines stay apart.
        TraceRecorder trace;
        quiet = ShaderAssembler(false).assemble("fragment", text);
        EXPECT_TRUE(trace.lines.empty());
    }
    {
        TraceRecorder trace;
        debugged = ShaderAssembler(true).assemble("fragment", text);
        // Asks merely for some output, so the wording and number of debug lines can change without
        // breaking this test.
        EXPECT_FALSE(trace.lines.empty());
    }
    EXPECT_EQ(debugged, quiet);
}

} // namespace
