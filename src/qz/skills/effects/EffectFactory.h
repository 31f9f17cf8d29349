#pragma once
// The catalogue of keyed interface effects: for each key from 1 to 37 the resource name its clip
// files are named after (resources/effects/uieffects/NAME-clipData.xml and NAME.ctf) and the
// effect class that plays it. Effects are made here only, and played through an EffectSet.
//
// A key outside 1 to 37 has neither name nor class: getEffectName and getEffectClass give "", and
// createEffect gives null.
#include "base/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qz::skills::battle {
class BattleRes;
}
namespace qz::skills::effects::uieffects {
class EffectBase;
}

namespace qz::skills::effects {

class EffectFactory {
public:
    EffectFactory() = delete;

    static constexpr std::int32_t KEY_FightStart = 1;
    static constexpr std::int32_t KEY_RoundStart = 2;
    // A skill comprehended (the data is the skill's item id).
    static constexpr std::int32_t KEY_CANWU = 3;
    // An experience transfer.
    static constexpr std::int32_t KEY_ChuanGong = 4;
    // An equipment or enchantment piece strengthened ({equipId, level}: the levels gained).
    static constexpr std::int32_t KEY_QiangHua = 5;
    // A hero recruited (the data is the card shown, or null).
    static constexpr std::int32_t KEY_ZhaoMu = 6;
    static constexpr std::int32_t KEY_CanJuan = 7;
    // A scroll merged from its fragments: sets of six, four and three.
    static constexpr std::int32_t KEY_CanJuan6 = 8;
    static constexpr std::int32_t KEY_CanJuan4 = 9;
    static constexpr std::int32_t KEY_CanJuan3 = 10;
    // The wish: data {face1, face2, face3, count}.
    static constexpr std::int32_t KEY_XuYuan = 11;
    // The prologue's three full-screen effects, "gamestart1" to "gamestart3".
    static constexpr std::int32_t KEY_GameStart1 = 12;
    static constexpr std::int32_t KEY_GameStart2 = 13;
    static constexpr std::int32_t KEY_GameStart3 = 14;
    // An arena prize exchanged.
    static constexpr std::int32_t KEY_GetJuanZhou = 15;
    // The busy indicator's turning clip, "loading".
    static constexpr std::int32_t KEY_Loading = 16;
    static constexpr std::int32_t KEY_ZhaoCai = 17;
    static constexpr std::int32_t KEY_Cha = 18;
    static constexpr std::int32_t KEY_LaMian = 19;
    // Equipment fragments merged into a piece ({equipId}).
    static constexpr std::int32_t KEY_EquipHeCheng = 20;
    static constexpr std::int32_t KEY_CaiQuan = 21;
    static constexpr std::int32_t KEY_TOLVANXIAO = 22;
    static constexpr std::int32_t KEY_SHAIZI = 23;
    static constexpr std::int32_t KEY_GUANGHUAN = 24;
    static constexpr std::int32_t KEY_GAODENGJI = 25;
    static constexpr std::int32_t KEY_RENDAO2 = 26;
    static constexpr std::int32_t KEY_HENGXIAN = 27;
    static constexpr std::int32_t KEY_QUANQUAN = 28;
    static constexpr std::int32_t KEY_CHOUZHU = 29;
    static constexpr std::int32_t KEY_CHOUZHU1 = 30;
    static constexpr std::int32_t KEY_JINBIDIAOLUO = 31;
    static constexpr std::int32_t KEY_JUE_XING_BALL = 32;
    static constexpr std::int32_t KEY_JUE_XING_BALL_SHAN = 33;
    static constexpr std::int32_t KEY_JUE_XING_BALL_MOVE = 34;
    static constexpr std::int32_t KEY_JUE_XING_BOX_SHAKE = 35;
    static constexpr std::int32_t KEY_LIANGONG = 36;
    static constexpr std::int32_t KEY_SHOUGONG = 37;

    static constexpr std::int32_t KEY_COUNT = 37;

    // The resource names by key; entry 0 is empty.
    static const std::array<const char*, KEY_COUNT + 1> EffectNameAry;
    // The effect classes' names by key; entry 0 is empty.
    static const std::array<const char*, KEY_COUNT + 1> EffectClassAry;

    static std::shared_ptr<uieffects::EffectBase> createEffect(std::int32_t key, const ::base::Value& data,
                                                               const std::shared_ptr<battle::BattleRes>& battleRes);
    static std::string getEffectClass(std::int32_t key);
    static std::string getEffectName(std::int32_t key);
};

} // namespace qz::skills::effects
