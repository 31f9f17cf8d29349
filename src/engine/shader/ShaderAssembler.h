#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/ShaderByteCode.h"

namespace engine::shader {

// Turns shader program text into the engine's shader byte code (platform/gpu/ShaderByteCode.h).
// One assembler assembles one program at a time, in vertex or fragment mode. Bad text never throws:
// the first error stops assembly, error() tells what and where, and the code is empty.
//
// Program text: one instruction per line, "opcode destination, source, source", for example
// "m44 op, va0, vc1" or "tex oc, v0, fs0 <2d, clamp, linear, mipnone>"; "//" starts a comment;
// the options between angle brackets describe the sampler of a tex instruction.
//
// Holds the code of its last assembly; the opcode, register and sampler tables are shared by all
// assemblers of the process and built on the first construction.
class ShaderAssembler {
public:
    static constexpr bool USE_NEW_SYNTAX = false;
    static constexpr int MAX_NESTING = 4;
    static constexpr int MAX_OPCODES = 256;

    static constexpr std::string_view FRAGMENT = "fragment";
    static constexpr std::string_view VERTEX = "vertex";

    static constexpr uint32_t SAMPLER_TYPE_SHIFT = platform::ShaderByteCode::SAMPLER_TYPE_SHIFT;
    static constexpr uint32_t SAMPLER_DIM_SHIFT = platform::ShaderByteCode::SAMPLER_DIM_SHIFT;
    static constexpr uint32_t SAMPLER_SPECIAL_SHIFT = platform::ShaderByteCode::SAMPLER_SPECIAL_SHIFT;
    static constexpr uint32_t SAMPLER_REPEAT_SHIFT = platform::ShaderByteCode::SAMPLER_REPEAT_SHIFT;
    static constexpr uint32_t SAMPLER_MIPMAP_SHIFT = platform::ShaderByteCode::SAMPLER_MIPMAP_SHIFT;
    static constexpr uint32_t SAMPLER_FILTER_SHIFT = platform::ShaderByteCode::SAMPLER_FILTER_SHIFT;

    // Register flags.
    static constexpr uint32_t REG_WRITE = 1;
    static constexpr uint32_t REG_READ = 2;
    static constexpr uint32_t REG_FRAG = 32;
    static constexpr uint32_t REG_VERT = 64;

    // Opcode flags.
    static constexpr uint32_t OP_SCALAR = 1;
    static constexpr uint32_t OP_INC_NEST = 2;
    static constexpr uint32_t OP_DEC_NEST = 4;
    static constexpr uint32_t OP_SPECIAL_TEX = 8;
    static constexpr uint32_t OP_SPECIAL_MATRIX = 16;
    static constexpr uint32_t OP_FRAG_ONLY = 32;
    static constexpr uint32_t OP_NO_DEST = 128;

    // Opcode names.
    static constexpr std::string_view MOV = "mov", ADD = "add", SUB = "sub", MUL = "mul", DIV = "div",
                                      RCP = "rcp", MIN = "min", MAX = "max", FRC = "frc", SQT = "sqt",
                                      RSQ = "rsq", POW = "pow", LOG = "log", EXP = "exp", NRM = "nrm",
                                      SIN = "sin", COS = "cos", CRS = "crs", DP3 = "dp3", DP4 = "dp4",
                                      ABS = "abs", NEG = "neg", SAT = "sat", M33 = "m33", M44 = "m44",
                                      M34 = "m34", IFZ = "ifz", INZ = "inz", IFE = "ife", INE = "ine",
                                      IFG = "ifg", IFL = "ifl", IEG = "ieg", IEL = "iel", ELS = "els",
                                      EIF = "eif", REP = "rep", ERP = "erp", BRK = "brk", KIL = "kil",
                                      TEX = "tex", SGE = "sge", SLT = "slt", SGN = "sgn", SEQ = "seq",
                                      SNE = "sne";

    // Register names.
    static constexpr std::string_view VA = "va", VC = "vc", VT = "vt", VO = "op", I = "v", FC = "fc",
                                      FT = "ft", FS = "fs", FO = "oc";

    // Sampler option words.
    static constexpr std::string_view D2 = "2d", D3 = "3d", CUBE = "cube", MIPNEAREST = "mipnearest",
                                      MIPLINEAR = "miplinear", MIPNONE = "mipnone", NOMIP = "nomip",
                                      NEAREST = "nearest", LINEAR = "linear", CENTROID = "centroid",
                                      SINGLE = "single", DEPTH = "depth", REPEAT = "repeat", WRAP = "wrap",
                                      CLAMP = "clamp", RGBA = "rgba", DXT1 = "dxt1", DXT5 = "dxt5";

    // Receives warning lines (skipped lines), error texts and, with debugging on, the debugging lines.
    using TraceFunction = std::function<void(std::string_view line)>;

    // debugging adds trace lines (the opcodes and registers found, a hex listing of the code); it never
    // changes the result.
    explicit ShaderAssembler(bool debugging = false);

    // "" after a successful assemble(), else the error text with the line where it happened.
    const std::string& error() const { return _error; }

    // The code of the last assemble(); null before the first.
    const std::vector<uint8_t>* shadercode() const { return _shadercode ? &*_shadercode : nullptr; }

    // Assembles source as a "vertex" or "fragment" program and returns the code (a copy of the new
    // shadercode()): the header and 24 bytes per instruction, or nothing when assembly failed.
    std::vector<uint8_t> assemble(std::string_view mode, std::string_view source);

    // Fills the shared opcode, register and sampler tables; the constructor calls it once.
    static void init();

    // Sends trace lines to fn instead of standard error; an empty function restores standard error.
    // Returns the function in use before.
    static TraceFunction setTraceFunction(TraceFunction fn);

    bool debugEnabled;
    bool verbose = false;

private:
    static bool initialized;

    std::optional<std::vector<uint8_t>> _shadercode;
    std::string _error;
};

} // namespace engine::shader
