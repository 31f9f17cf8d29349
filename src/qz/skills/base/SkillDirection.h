#pragma once
// The side an animation is played for: team 1's side is LEFT. The smart and full-screen bases
// mirror what they play for RIGHT.
#include <cstdint>

namespace qz::skills::base {

class SkillDirection {
public:
    SkillDirection() = delete;

    static constexpr std::int32_t LEFT = 1;
    static constexpr std::int32_t RIGHT = 2;
};

} // namespace qz::skills::base
