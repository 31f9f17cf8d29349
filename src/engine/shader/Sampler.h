#pragma once
#include <cstdint>
#include <string>

namespace engine::shader {

// One option word of a texture sampler: the bit position of its field in the sampler word (flag) and
// the value it puts there (mask).
class Sampler {
public:
    Sampler(std::string name, uint32_t flag, uint32_t mask);

    uint32_t flag() const { return _flag; }
    uint32_t mask() const { return _mask; }
    const std::string& name() const { return _name; }

    // For debugging lines: name, flag and mask.
    std::string toString() const;

private:
    uint32_t _flag;
    uint32_t _mask;
    std::string _name;
};

} // namespace engine::shader
