#pragma once
// The skill catalogue: each skill id of a fight report with its animation family (SkillType) and
// the name of the animation class that plays it, 76 rows in one table, and the factory that makes
// the animation of an id from the classes of SkillDirectory:
//
//   auto skill = BattleSkillFactory::createSkill(21010021, res);  // the smart wrapper of its class
//   BattleSkillFactory::getSkillType(12345);                      // 0: no such skill
//
// The full-screen ids (types 2, 3) are played through the wrapper "SkillFullScreenGroup" and the
// smart ids (type 1) but 0 and 21019999 through "SkillSmartGroup", both made with the id; every
// other id through its class, made without arguments.
#include "base/Class.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace qz::skills::base {
class SkillBase;
}

namespace qz::skills::battle {

class BattleRes;

class BattleSkillFactory {
public:
    using SkillClass = ::base::Class<qz::skills::base::SkillBase>;

    struct Row {
        std::int32_t id;
        std::int32_t type;
        std::string_view className;
    };
    static constexpr std::size_t ROWS = 76;

    BattleSkillFactory() = delete;

    // The catalogue in row order.
    static const std::array<Row, ROWS>& rows();

    // The animation of `id` with its resource set, or null for an id of no row.
    static std::shared_ptr<qz::skills::base::SkillBase> createSkill(std::int32_t id,
                                                                    std::shared_ptr<BattleRes> res = nullptr);
    // The type of the first row holding `id`; 0 for none.
    static std::int32_t getSkillType(std::int32_t id);
    // The class of the first row holding `id`; no class for none.
    static SkillClass getSkillClass(std::int32_t id);
    // The id of the first row whose class is `cls`; 0 for none.
    static std::int32_t getSkillIdByclass(const SkillClass& cls);
    // One of 21010015 and 21010017 to 21010033, each equally likely.
    static std::int32_t getRandSmartSkillId();
};

} // namespace qz::skills::battle
