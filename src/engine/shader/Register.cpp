/*
 * Keeps one register file's names and numbers exactly as passed in, without checking them, and
 * renders them as a single bracketed line with the numbers in decimal.
 */
#include "engine/shader/Register.h"

#include <utility>

namespace engine::shader {

Register::Register(std::string name, std::string longName, uint32_t emitCode, uint32_t range, uint32_t flags)
    : _emitCode(emitCode), _name(std::move(name)), _longName(std::move(longName)), _flags(flags), _range(range)
{
}

std::string Register::toString() const
{
    return "[Register name=\"" + _name + "\", longName=\"" + _longName + "\", emitCode=" +
           std::to_string(_emitCode) + ", range=" + std::to_string(_range) + ", flags=" +
           std::to_string(_flags) + "]";
}

} // namespace engine::shader
