/*
 * Holds the 22 buff skill rows as constant data and registers one class for each of them with a
 * skill directory. A BuffSkill<ROW> constructor takes its row from buffSkillRows() by position, so
 * the class name, id and clip key a skill works with depend on the order of the rows. Row 9, for
 * example, is the tenth entry: SkillGalDrim, id 21030010, key "galdrim".
 */
#include "qz/skills/buffSkills/BuffSkillTable.h"

#include "qz/skills/battle/SkillDirectory.h"

namespace qz::skills::buffSkills {

namespace {

// In the order of the skill catalogue.
constexpr std::array<BuffSkillRow, BUFF_SKILL_ROWS> kRows{{
    {"SkillRuVathIlvArro", 21030001, "ruvathilvarro"},
    {"SkillYongHengHestVor", 21030002, "yonghenghestvor"},
    {"SkillLumBrae", 21030003, "lumbrae"},
    {"SkillGuvRenth", 21030004, "guvrenth"},
    {"SkillJasKorn", 21030005, "jaskorn"},
    {"SkillZorVaneMoShi", 21030006, "zorvanemoshi"},
    {"SkillHestVorGalDrim", 21030007, "hestvorgaldrim"},
    {"SkillSkorVald", 21030008, "skorvald"},
    {"SkillXianFaJuQi", 21030009, "xianfajuqi"},
    {"SkillGalDrim", 21030010, "galdrim"},
    {"SkillSylVark", 21030011, "sylvark"},
    {"SkillFulKrethMoShi", 21030012, "fulkrethmoshi"},
    {"SkillTorMelk", 21030013, "tormelk"},
    {"SkillEsVarinZhiShu", 21030014, "esvarinzhishu"},
    {"SkillTreVosk", 21030015, "trevosk"},
    {"SkillMorRisk", 21030016, "morrisk"},
    {"SkillBelKarn", 21030017, "belkarn"},
    {"SkillYsKarel", 21030018, "yskarel"},
    {"SkillDDYZ", 21040001, "DDYZ"},
    {"SkillGMJWQ", 21040002, "GMJWQ"},
    {"SkillTTGF", 21040003, "TTGF"},
    {"SkillJDPZ", 21040004, "JDPZ"},
}};

} // namespace

// The skill objects store a reference to their row instead of a copy, so the array returned here
// must outlive them; kRows has static storage and does.
const std::array<BuffSkillRow, BUFF_SKILL_ROWS>& buffSkillRows()
{
    return kRows;
}

// The classes are passed as types, so a row added to kRows is not registered by that alone: it
// also needs its QZ_BUFF_SKILL line with the matching row number and a call here.
void addBuffSkills(qz::skills::battle::SkillDirectory& directory)
{
    directory.addSkill<SkillRuVathIlvArro>();
    directory.addSkill<SkillYongHengHestVor>();
    directory.addSkill<SkillLumBrae>();
    directory.addSkill<SkillGuvRenth>();
    directory.addSkill<SkillJasKorn>();
    directory.addSkill<SkillZorVaneMoShi>();
    directory.addSkill<SkillHestVorGalDrim>();
    directory.addSkill<SkillSkorVald>();
    directory.addSkill<SkillXianFaJuQi>();
    directory.addSkill<SkillGalDrim>();
    directory.addSkill<SkillSylVark>();
    directory.addSkill<SkillFulKrethMoShi>();
    directory.addSkill<SkillTorMelk>();
    directory.addSkill<SkillEsVarinZhiShu>();
    directory.addSkill<SkillTreVosk>();
    directory.addSkill<SkillMorRisk>();
    directory.addSkill<SkillBelKarn>();
    directory.addSkill<SkillYsKarel>();
    directory.addSkill<SkillDDYZ>();
    directory.addSkill<SkillGMJWQ>();
    directory.addSkill<SkillTTGF>();
    directory.addSkill<SkillJDPZ>();
}

} // namespace qz::skills::buffSkills
