/*
 * Stores an opcode's name, operand count, emit code and flags as they are passed in, unchecked,
 * and formats them as one bracketed line in decimal.
 */
#include "engine/shader/OpCode.h"

#include <utility>

namespace engine::shader {

OpCode::OpCode(std::string name, uint32_t numRegister, uint32_t emitCode, uint32_t flags)
    : _emitCode(emitCode), _flags(flags), _name(std::move(name)), _numRegister(numRegister)
{
}

std::string OpCode::toString() const
{
    return "[OpCode name=\"" + _name + "\", numRegister=" + std::to_string(_numRegister) +
           ", emitCode=" + std::to_string(_emitCode) + ", flags=" + std::to_string(_flags) + "]";
}

} // namespace engine::shader
