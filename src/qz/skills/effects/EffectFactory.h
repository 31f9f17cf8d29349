#pragma once
// The catalogue of keyed interface effects. Only the keys the interface shell and the data
// managers need so far are here; the catalogue with its resource names and effect classes comes with the effects.
#include <cstdint>

namespace qz::skills::effects {

class EffectFactory {
public:
    EffectFactory() = delete;

    // The busy indicator's turning clip, "loading".
    static constexpr std::int32_t KEY_Loading = 16;
    // A skill comprehended (the data is the skill's item id).
    static constexpr std::int32_t KEY_CANWU = 3;
    // An experience transfer.
    static constexpr std::int32_t KEY_ChuanGong = 4;
    // An equipment or enchantment piece strengthened ({equipId, level}: the levels gained).
    static constexpr std::int32_t KEY_QiangHua = 5;
    // A hero recruited (the data is the card shown, or null).
    static constexpr std::int32_t KEY_ZhaoMu = 6;
    // The prologue's three full-screen effects, "gamestart1" to "gamestart3".
    // The wish: data {face1, face2, face3, count}.
    static constexpr std::int32_t KEY_XuYuan = 11;
    static constexpr std::int32_t KEY_GameStart1 = 12;
    static constexpr std::int32_t KEY_GameStart2 = 13;
    static constexpr std::int32_t KEY_GameStart3 = 14;
    // A scroll merged from its fragments: sets of six, four and three.
    static constexpr std::int32_t KEY_CanJuan6 = 8;
    static constexpr std::int32_t KEY_CanJuan4 = 9;
    static constexpr std::int32_t KEY_CanJuan3 = 10;
    // An arena prize exchanged.
    static constexpr std::int32_t KEY_GetJuanZhou = 15;
    // Equipment fragments merged into a piece ({equipId}).
    static constexpr std::int32_t KEY_EquipHeCheng = 20;
};

} // namespace qz::skills::effects
