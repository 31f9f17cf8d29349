#pragma once
#include <cstdint>
#include <string>

namespace engine::shader {

// One instruction of the shader assembler's vocabulary: its name, how many operands it takes, the code
// written to the byte code, and the ShaderAssembler::OP_* flags that steer the assembler.
class OpCode {
public:
    OpCode(std::string name, uint32_t numRegister, uint32_t emitCode, uint32_t flags);

    uint32_t emitCode() const { return _emitCode; }
    uint32_t flags() const { return _flags; }
    const std::string& name() const { return _name; }
    uint32_t numRegister() const { return _numRegister; }

    // For debugging lines: name, operand count, emit code and flags.
    std::string toString() const;

private:
    uint32_t _emitCode;
    uint32_t _flags;
    std::string _name;
    uint32_t _numRegister;
};

} // namespace engine::shader
