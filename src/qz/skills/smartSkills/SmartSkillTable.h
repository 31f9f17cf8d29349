#pragma once
// The single-target skills as one table: each row names its class, its skill id, the key of its
// clip (also the name of its name picture, for the wrapped ones), the clip frame from which its
// damage number shows, and what it changes beyond that:
//   Plain           white number in the fight-blood font, portraits "rw001" and "rw002"
//   RedLabelNumber  the common attack's red number in the label font
//   ThreePortraits  the acting member twice ("rw001", "rw003") and the target once ("rw002"),
//                   whatever the hit, with no "hk" entry
// SmartSkill<ROW> plays its row; each row has a class of its own named as the row says
// (SkillCommonAttack is SmartSkill<0>'s), which the skill directory registers by that name.
#include "qz/skills/base/SkillBaseSmart.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::smartSkills {

struct SmartSkillRow {
    enum class Variant : std::uint8_t { Plain, RedLabelNumber, ThreePortraits };

    std::string_view className;
    std::int32_t id = 0;
    std::string_view reskey;
    std::int32_t tfStartFrame = 10;
    Variant variant = Variant::Plain;
};

inline constexpr std::size_t SMART_SKILL_ROWS = 20;
const std::array<SmartSkillRow, SMART_SKILL_ROWS>& smartSkillRows();

class SmartSkillOfRow : public qz::skills::base::SkillBaseSmart {
public:
    explicit SmartSkillOfRow(const SmartSkillRow& row) : row_(row) {}

    std::string reskey() const override { return std::string(row_.reskey); }
    const SmartSkillRow& row() const { return row_; }

protected:
    std::int32_t tfStartFrame() const override { return row_.tfStartFrame; }
    std::string nameDamageFont() const override;
    std::uint32_t colorDamageFont() const override;
    ::base::Value replaceObj() override;

private:
    const SmartSkillRow& row_;
};

template <std::size_t Row>
class SmartSkill : public SmartSkillOfRow {
public:
    static_assert(Row < SMART_SKILL_ROWS);
    SmartSkill() : SmartSkillOfRow(smartSkillRows()[Row]) {}
};

#define QZ_SMART_SKILL(NAME, ROW)                                                                                      \
    class NAME : public SmartSkill<ROW> {}

QZ_SMART_SKILL(SkillCommonAttack, 0);
QZ_SMART_SKILL(SkillKuangBaoGongJi, 1);
QZ_SMART_SKILL(SkillHuanShuGongJi, 2);
QZ_SMART_SKILL(SkillMiShuGongJi, 3);
QZ_SMART_SKILL(SkillKuiLeiShu, 4);
QZ_SMART_SKILL(SkillTongLingShu, 5);
QZ_SMART_SKILL(SkillPashTor, 6);
QZ_SMART_SKILL(SkillRosTevin, 7);
QZ_SMART_SKILL(SkillSkarVel, 8);
QZ_SMART_SKILL(SkillLeiQiuShu, 9);
QZ_SMART_SKILL(SkillChaKeLaDao, 10);
QZ_SMART_SKILL(SkillOrLesk, 11);
QZ_SMART_SKILL(SkillBaMenDunJia, 12);
QZ_SMART_SKILL(SkillShunShenShu, 13);
QZ_SMART_SKILL(SkillDaoFaWuMing, 14);
QZ_SMART_SKILL(SkillTiShenShu, 15);
QZ_SMART_SKILL(SkillFenShenShu, 16);
QZ_SMART_SKILL(SkillYinShenShu, 17);
QZ_SMART_SKILL(SkillShouLiJian, 18);
QZ_SMART_SKILL(SkillYinBaoFu, 19);

#undef QZ_SMART_SKILL

// Registers the table's classes and the wrapper SkillSmartGroup.
void addSmartSkills(qz::skills::battle::SkillDirectory& directory);

} // namespace qz::skills::smartSkills
