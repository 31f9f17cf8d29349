/*
 * Turns a skill id into an animation object by way of one constant table of id, type and class
 * name. The type decides the route: full-screen and smart ids are made through a group wrapper
 * that receives the id, the others through their own class, looked up by name in SkillDirectory.
 * The lookups scan the table from the top and keep no state of their own, so a new skill needs a
 * row here and a class of that name in the directory.
 */
#include "qz/skills/battle/BattleSkillFactory.h"

#include "base/Ecma.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillType.h"
#include "qz/skills/battle/BattleRes.h"
#include "qz/skills/battle/SkillDirectory.h"

namespace qz::skills::battle {

using qz::skills::base::SkillBase;
using qz::skills::base::SkillType;

namespace {

using Row = BattleSkillFactory::Row;

// Rows 0 common attack; 1-10 full-screen group; 11-26 full-screen single; 27-45 smart; 46-67
// buffs; 68-75 the fixed animations of the round player.
constexpr std::array<Row, BattleSkillFactory::ROWS> kRows{{
    Row{0, 1, "SkillCommonAttack"},          Row{21020001, 3, "SkillMosTrel"},
    Row{21020002, 3, "SkillKalTrix"},        Row{21020003, 3, "SkillWenLoth"},
    Row{21020004, 3, "SkillVelTorin"},       Row{21020005, 3, "SkillYolBrask"},
    Row{21020006, 3, "SkillKelVesh"},        Row{21020007, 3, "SkillZhongJiYiShu"},
    Row{21020008, 3, "SkillNevRath"},        Row{21020009, 3, "SkillWuXianOlBrith"},
    Row{21020010, 3, "SkillHalVetchGouYu"},  Row{21010001, 2, "SkillIrnVelk"},
    Row{21010002, 2, "SkillUlvEsk"},         Row{21010003, 2, "SkillJorVeth"},
    Row{21010004, 2, "SkillZelMoth"},        Row{21010005, 2, "SkillAskVeln"},
    Row{21010006, 2, "SkillZhongLiuBao"},    Row{21010007, 2, "SkillNuVark"},
    Row{21010008, 2, "SkillOlBrith"},        Row{21010009, 2, "SkillZorVaneYu"},
    Row{21010010, 2, "SkillDaYuVarNosk"},    Row{21010011, 2, "SkillPyrVennQuarLith"},
    Row{21010012, 2, "SkillGuaiLi"},         Row{21010013, 2, "SkillCreVask"},
    Row{21010014, 2, "SkillWistRal"},        Row{21010035, 2, "SkillDrelMor"},
    Row{21010036, 2, "SkillLorMithZhiShu"},  Row{21010015, 1, "SkillKuangBaoGongJi"},
    Row{21010017, 1, "SkillHuanShuGongJi"},  Row{21010018, 1, "SkillMiShuGongJi"},
    Row{21010019, 1, "SkillKuiLeiShu"},      Row{21010020, 1, "SkillTongLingShu"},
    Row{21010021, 1, "SkillPashTor"},        Row{21010022, 1, "SkillRosTevin"},
    Row{21010023, 1, "SkillSkarVel"},        Row{21010024, 1, "SkillLeiQiuShu"},
    Row{21010025, 1, "SkillChaKeLaDao"},     Row{21010026, 1, "SkillOrLesk"},
    Row{21010027, 1, "SkillBaMenDunJia"},    Row{21010028, 1, "SkillShunShenShu"},
    Row{21010029, 1, "SkillDaoFaWuMing"},    Row{21010030, 1, "SkillTiShenShu"},
    Row{21010031, 1, "SkillFenShenShu"},     Row{21010032, 1, "SkillYinShenShu"},
    Row{21010033, 1, "SkillShouLiJian"},     Row{21010034, 1, "SkillYinBaoFu"},
    Row{21030001, 4, "SkillRuVathIlvArro"},  Row{21030002, 4, "SkillYongHengHestVor"},
    Row{21030003, 4, "SkillLumBrae"},        Row{21030004, 4, "SkillGuvRenth"},
    Row{21030005, 4, "SkillJasKorn"},        Row{21030006, 4, "SkillZorVaneMoShi"},
    Row{21030007, 4, "SkillHestVorGalDrim"}, Row{21030008, 4, "SkillSkorVald"},
    Row{21030009, 4, "SkillXianFaJuQi"},     Row{21030010, 4, "SkillGalDrim"},
    Row{21030011, 4, "SkillSylVark"},        Row{21030012, 4, "SkillFulKrethMoShi"},
    Row{21030013, 4, "SkillTorMelk"},        Row{21030014, 4, "SkillEsVarinZhiShu"},
    Row{21030015, 4, "SkillTreVosk"},        Row{21030016, 4, "SkillMorRisk"},
    Row{21030017, 4, "SkillBelKarn"},        Row{21030018, 4, "SkillYsKarel"},
    Row{21040001, 4, "SkillDDYZ"},           Row{21040002, 4, "SkillGMJWQ"},
    Row{21040003, 4, "SkillTTGF"},           Row{21040004, 4, "SkillJDPZ"},
    Row{21019999, 5, "SkillMultiSmart"},     Row{21019998, 9, "SkillCounter"},
    Row{21019997, 9, "SkillRebound"},        Row{21019996, 6, "SkillMultiBuff"},
    Row{21019995, 7, "SkillRelifeBuff"},     Row{21019994, 8, "SkillRemoveBuff"},
    Row{21019993, 9, "SkillJueSha"},         Row{21019992, 9, "SkillDoubleAtk"},
}};

// A linear scan, so the first row wins if an id occurs twice. The pointer leads into the constant
// table and stays valid for the whole run; it is null for an id of no row, which callers must
// check.
const Row* rowOf(std::int32_t id)
{
    for (const Row& row : kRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

constexpr std::int32_t kFirstSmart = 21010015;
// The one gap in the run of ids from kFirstSmart that getRandSmartSkillId() draws from: the table
// has no row for it.
constexpr std::int32_t kNoSmart = 21010016;
constexpr std::int32_t kMultiSmart = 21019999;

} // namespace

const std::array<Row, BattleSkillFactory::ROWS>& BattleSkillFactory::rows()
{
    return kRows;
}

// For example, 21010021 has type 1 and is made by the smart group with its id, 21020003 has type 3
// and goes to the full-screen group, and 21030005 has type 4 and becomes a SkillJasKorn made
// without arguments.
std::shared_ptr<SkillBase> BattleSkillFactory::createSkill(std::int32_t id, std::shared_ptr<BattleRes> res)
{
    const std::int32_t type = getSkillType(id);
    if (type == SkillType::TYPE_ERROR) return nullptr;
    std::shared_ptr<SkillBase> skill;
    const SkillDirectory& directory = SkillDirectory::getInstance();
    if (type == SkillType::TYPE_FULLSCREEN_DAN || type == SkillType::TYPE_FULLSCREEN_QUN) {
        if (const auto* group = directory.findGroup("SkillFullScreenGroup")) skill = group->make(id);
    } else if (type == SkillType::TYPE_SMART && id != 0 && id != kMultiSmart) {
        // If the directory holds no such group, skill stays null and the caller gets null, just as
        // for an unknown id.
        if (const auto* group = directory.findGroup("SkillSmartGroup")) skill = group->make(id);
    } else {
        skill = getSkillClass(id).newInstance();
    }
    // Reached by all routes, so a wrapper gets the resource set in the same way as a plain
    // animation. A null set is passed on too.
    if (skill) skill->setBattleRes(std::move(res));
    return skill;
}

std::int32_t BattleSkillFactory::getSkillType(std::int32_t id)
{
    const Row* row = rowOf(id);
    return row ? row->type : SkillType::TYPE_ERROR;
}

BattleSkillFactory::SkillClass BattleSkillFactory::getSkillClass(std::int32_t id)
{
    const Row* row = rowOf(id);
    // An id without a row gives an empty class, so test the result before making anything from it.
    return row ? SkillDirectory::getInstance().find(row->className) : SkillClass();
}

// The reverse of getSkillClass(): each row's name is resolved through the directory until one
// equals cls. A result of 0 is ambiguous, since it means no match but is also the id of
// SkillCommonAttack.
std::int32_t BattleSkillFactory::getSkillIdByclass(const SkillClass& cls)
{
    // An empty class is turned away first; otherwise it would equal any row whose name resolves to
    // no class.
    if (!cls) return 0;
    const SkillDirectory& directory = SkillDirectory::getInstance();
    for (const Row& row : kRows) {
        if (directory.find(row.className) == cls) return row.id;
    }
    return 0;
}

std::int32_t BattleSkillFactory::getRandSmartSkillId()
{
    std::int32_t r = 0;
    do {
        // The product is cut down to 0 to 18. A draw of 0.5 gives 9.5, so 9 and the id 21010024; a
        // draw of 0.06 gives 1.14, so 1 and the gap 21010016, which is drawn again. Redrawing
        // keeps the other 18 ids equally likely, whereas moving on to a neighbour would favour
        // that one.
        r = std::int32_t(::base::mathRandom() * 19);
    } while (kFirstSmart + r == kNoSmart);
    return kFirstSmart + r;
}

} // namespace qz::skills::battle
