#pragma once
// The animation families of the skill catalogue (the value an animation answers through
// `skillType`), and the kind keys of skill effects that the skill screens compare with the effect
// kinds of the skill data.
#include <cstdint>
#include <string_view>

namespace qz::skills::base {

class SkillType {
public:
    SkillType() = delete;

    // No such skill; also an animation of no family (the showdown).
    static constexpr std::int32_t TYPE_ERROR = 0;
    // A single-target attack played on the battle field.
    static constexpr std::int32_t TYPE_SMART = 1;
    static constexpr std::int32_t TYPE_FULLSCREEN_DAN = 2;
    // A full-screen skill on a whole team; the round player treats it as a group skill.
    static constexpr std::int32_t TYPE_FULLSCREEN_QUN = 3;
    // A buff on one member: never reported to the screen, and the only type that may overlap.
    static constexpr std::int32_t TYPE_BUFF = 4;
    static constexpr std::int32_t TYPE_MULTI_SMART = 5;
    static constexpr std::int32_t TYPE_MULTI_BUFF = 6;
    static constexpr std::int32_t TYPE_RELIFE_BUFF = 7;
    static constexpr std::int32_t TYPE_REMOVE_BUFF = 8;
    // Named follow-ups: counter, rebound, finishing blow, double attack.
    static constexpr std::int32_t TYPE_NAME_SMART = 9;

    static constexpr std::string_view ATTACK_ONE = "ATTACK_ONE";
    static constexpr std::string_view ATTACK_ALL = "ATTACK_ALL";
    static constexpr std::string_view ADD_ATTR = "ADD_ATTR";
    static constexpr std::string_view BUFF_MP = "MP";
    static constexpr std::string_view BUFF_DEF = "DEF";
    static constexpr std::string_view BUFF_ATK = "ATK";
    static constexpr std::string_view BUFF_HP = "HP";
    static constexpr std::string_view ADD_ALL = "ADD_ALL";
    static constexpr std::string_view BUFF_BSK = "BSK";
    static constexpr std::string_view BUFF_REDUCE = "REDUCE";
    static constexpr std::string_view BUFF_AVD = "AVD";
    static constexpr std::string_view BUFF_UNTI_BSK = "UNTI_BSK";
    static constexpr std::string_view BUFF_REFLECT = "REFLECT";
    static constexpr std::string_view BUFF_HIT = "HIT";
};

} // namespace qz::skills::base
