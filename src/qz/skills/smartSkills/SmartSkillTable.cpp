/*
 * Holds the fixed data in which the twenty single-target skills differ and enters their classes in
 * the skill directory. A SmartSkill<Row> takes its entry by position when it is built and keeps a
 * reference to it, so the order of kRows has to agree with the numbers given to QZ_SMART_SKILL.
 * When a skill is asked for its damage font, colour or portraits, the entry's variant decides
 * whether the override answers itself or leaves it to SkillBaseSmart.
 */
#include "qz/skills/smartSkills/SmartSkillTable.h"

#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "qz/skills/battle/SkillDirectory.h"
#include "qz/skills/smartSkills/SkillSmartGroup.h"
#include "qz/ui/fonts/FontManager.h"

namespace qz::skills::smartSkills {

using Variant = SmartSkillRow::Variant;

namespace {

// In the order of the skill catalogue; there is no 21010016.
constexpr std::array<SmartSkillRow, SMART_SKILL_ROWS> kRows{{
    {"SkillCommonAttack", 0, "commonattack", 4, Variant::RedLabelNumber},
    {"SkillKuangBaoGongJi", 21010015, "kuangbaogongji", 5},
    {"SkillHuanShuGongJi", 21010017, "huanshugongji", 5},
    {"SkillMiShuGongJi", 21010018, "mishugongji", 11},
    {"SkillKuiLeiShu", 21010019, "kuileishu", 4},
    {"SkillTongLingShu", 21010020, "tonglingshu", 12},
    {"SkillPashTor", 21010021, "pashtor", 10},
    {"SkillRosTevin", 21010022, "rostevin", 7},
    {"SkillSkarVel", 21010023, "skarvel", 5},
    {"SkillLeiQiuShu", 21010024, "leiqiushu", 4},
    {"SkillChaKeLaDao", 21010025, "chakeladao", 4},
    {"SkillOrLesk", 21010026, "orlesk", 11},
    {"SkillBaMenDunJia", 21010027, "bamendunjia", 10},
    {"SkillShunShenShu", 21010028, "shunshenshu", 11},
    {"SkillDaoFaWuMing", 21010029, "daofawuming", 3},
    {"SkillTiShenShu", 21010030, "tishenshu", 8},
    {"SkillFenShenShu", 21010031, "umbrask", 11, Variant::ThreePortraits},
    {"SkillYinShenShu", 21010032, "yinshenshu", 10},
    {"SkillShouLiJian", 21010033, "shoulijian", 7},
    {"SkillYinBaoFu", 21010034, "qibaofu", 10},
}};

} // namespace

const std::array<SmartSkillRow, SMART_SKILL_ROWS>& smartSkillRows()
{
    // Skills hold a reference into this array, which works because it has static storage and is
    // constant. Its size is fixed at 20: with fewer initialisers the last entries would still
    // compile, with an empty key and id 0.
    return kRows;
}

std::string SmartSkillOfRow::nameDamageFont() const
{
    if (row_.variant == Variant::RedLabelNumber) return qz::ui::fonts::FontManager::labelFont()->name();
    return SkillBaseSmart::nameDamageFont();
}

std::uint32_t SmartSkillOfRow::colorDamageFont() const
{
    return row_.variant == Variant::RedLabelNumber ? 0xFFFF0000 : SkillBaseSmart::colorDamageFont();
}

::base::Value SmartSkillOfRow::replaceObj()
{
    if (row_.variant != Variant::ThreePortraits) return SkillBaseSmart::replaceObj();
    // Built afresh, not added to the base's object, so an entry the base would supply is absent
    // unless named here. The faces are read during this call, so they have to be set beforehand.
    return ::base::Value::object({{"rw001", getFaceIconReplaceObj(faceRole(), true, false)},
                                  {"rw002", getFaceIconReplaceObj(uniqueEnemyFaceId(), true, false)},
                                  {"rw003", getFaceIconReplaceObj(faceRole(), true, false)}});
}

void addSmartSkills(qz::skills::battle::SkillDirectory& directory)
{
    // Kept by hand. A new skill needs a larger SMART_SKILL_ROWS, an entry in kRows, a
    // QZ_SMART_SKILL line with that entry's index and a line here; the compiler does not notice if
    // this last one is left out.
    directory.addSkill<SkillCommonAttack>();
    directory.addSkill<SkillKuangBaoGongJi>();
    directory.addSkill<SkillHuanShuGongJi>();
    directory.addSkill<SkillMiShuGongJi>();
    directory.addSkill<SkillKuiLeiShu>();
    directory.addSkill<SkillTongLingShu>();
    directory.addSkill<SkillPashTor>();
    directory.addSkill<SkillRosTevin>();
    directory.addSkill<SkillSkarVel>();
    directory.addSkill<SkillLeiQiuShu>();
    directory.addSkill<SkillChaKeLaDao>();
    directory.addSkill<SkillOrLesk>();
    directory.addSkill<SkillBaMenDunJia>();
    directory.addSkill<SkillShunShenShu>();
    directory.addSkill<SkillDaoFaWuMing>();
    directory.addSkill<SkillTiShenShu>();
    directory.addSkill<SkillFenShenShu>();
    directory.addSkill<SkillYinShenShu>();
    directory.addSkill<SkillShouLiJian>();
    directory.addSkill<SkillYinBaoFu>();
    // The wrapper has no row and its constructor takes a skill id, so it goes in by a call of its
    // own.
    directory.addGroup<SkillSmartGroup>();
}

} // namespace qz::skills::smartSkills
