#pragma once
// The buff skills as one table: each row names its class, its skill id and the key of its clip
// (kept in its case: "DDYZ" reads resources/skills/buffskills/DDYZ.ctf). BuffSkill<ROW> plays its
// row on SkillBaseBuff; each row has a class of its own named as the row says (SkillGalDrim is
// BuffSkill<9>'s), which the skill directory registers by that name.
#include "qz/skills/base/SkillBaseBuff.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qz::skills::battle {
class SkillDirectory;
}

namespace qz::skills::buffSkills {

struct BuffSkillRow {
    std::string_view className;
    std::int32_t id = 0;
    std::string_view buffResKey;
};

inline constexpr std::size_t BUFF_SKILL_ROWS = 22;
const std::array<BuffSkillRow, BUFF_SKILL_ROWS>& buffSkillRows();

class BuffSkillOfRow : public qz::skills::base::SkillBaseBuff {
public:
    explicit BuffSkillOfRow(const BuffSkillRow& row) : row_(row) {}

    const BuffSkillRow& row() const { return row_; }

protected:
    std::string buffResKey() const override { return std::string(row_.buffResKey); }

private:
    const BuffSkillRow& row_;
};

template <std::size_t Row>
class BuffSkill : public BuffSkillOfRow {
public:
    static_assert(Row < BUFF_SKILL_ROWS);
    BuffSkill() : BuffSkillOfRow(buffSkillRows()[Row]) {}
};

#define QZ_BUFF_SKILL(NAME, ROW)                                                                                       \
    class NAME : public BuffSkill<ROW> {}

QZ_BUFF_SKILL(SkillRuVathIlvArro, 0);
QZ_BUFF_SKILL(SkillYongHengHestVor, 1);
QZ_BUFF_SKILL(SkillLumBrae, 2);
QZ_BUFF_SKILL(SkillGuvRenth, 3);
QZ_BUFF_SKILL(SkillJasKorn, 4);
QZ_BUFF_SKILL(SkillZorVaneMoShi, 5);
QZ_BUFF_SKILL(SkillHestVorGalDrim, 6);
QZ_BUFF_SKILL(SkillSkorVald, 7);
QZ_BUFF_SKILL(SkillXianFaJuQi, 8);
QZ_BUFF_SKILL(SkillGalDrim, 9);
QZ_BUFF_SKILL(SkillSylVark, 10);
QZ_BUFF_SKILL(SkillFulKrethMoShi, 11);
QZ_BUFF_SKILL(SkillTorMelk, 12);
QZ_BUFF_SKILL(SkillEsVarinZhiShu, 13);
QZ_BUFF_SKILL(SkillTreVosk, 14);
QZ_BUFF_SKILL(SkillMorRisk, 15);
QZ_BUFF_SKILL(SkillBelKarn, 16);
QZ_BUFF_SKILL(SkillYsKarel, 17);
QZ_BUFF_SKILL(SkillDDYZ, 18);
QZ_BUFF_SKILL(SkillGMJWQ, 19);
QZ_BUFF_SKILL(SkillTTGF, 20);
QZ_BUFF_SKILL(SkillJDPZ, 21);

#undef QZ_BUFF_SKILL

// Registers the table's classes.
void addBuffSkills(qz::skills::battle::SkillDirectory& directory);

} // namespace qz::skills::buffSkills
