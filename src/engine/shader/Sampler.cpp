/*
 * Keeps an option's field position and unshifted value as given, and formats both in decimal for
 * debugging output.
 */
#include "engine/shader/Sampler.h"

#include <utility>

namespace engine::shader {

Sampler::Sampler(std::string name, uint32_t flag, uint32_t mask) : _flag(flag), _mask(mask), _name(std::move(name)) {}

std::string Sampler::toString() const
{
    return "[Sampler name=\"" + _name + "\", flag=" + std::to_string(_flag) + ", mask=" + std::to_string(_mask) +
           "]";
}

} // namespace engine::shader
