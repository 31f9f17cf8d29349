/*
 * Holds the game's page registrations as one constant table and copies them into a UiTypeRegistry
 * at start-up. The table names classes by text; registerAll turns the names into classes through
 * the screen directory, then hands the rows over one by one, so the order of the rows becomes the
 * order of each code's list. The same table also answers, by class name and without a registry,
 * whether a page is full-screen. Nothing here changes after compilation, so the order of calls
 * does not matter to the queries.
 */
#include "qz/ui/data/UiTypeTable.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/data/UiTypeRegistry.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace qz::ui::data {

namespace {

using Code = QzUiType;

// Row order matters only among rows of the same code, and these need not be neighbours:
// DISCIPLE_PAGE gets DisciplePage early and TitleInfoUI2 several rows later, so its list is page,
// then bar. SKILL_THINK_PAGE has its bar first, so there the page comes second. Moving a row past
// another of its code changes the stacking. The family pages with index 0 go in beneath whatever
// is already on the board, while their bar keeps the default -1 and goes on top. Options left out
// of the braces take the defaults of UiTypeOptions.
constexpr UiTypeTable::Row kRows[] = {
    {Code::INDEX_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::INDEX_PAGE, "FirstPage", {}},
    {Code::TEAM_PAGE, "TeamPage", {}},
    {Code::WAR_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::WAR_PAGE, "WarPage", {}},
    {Code::PK_PAGE, "TitleInfoPk", {.isCache = true, .level = 5, .name = "竞技"}},
    {Code::PK_PAGE, "PkPage", {.level = 5, .name = "竞技"}},
    {Code::STORE_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::STORE_PAGE, "StorePage", {}},
    {Code::BUZHEN_PAGE, "BuZhenPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::DISCIPLE_PAGE, "DisciplePage", {}},
    {Code::EQUIP_PAGE, "EquipPage", {}},
    {Code::FUMO_PAGE, "FumoPage", {}},
    {Code::FUMO_STRENGTH_PAGE, "FumoStrengthenWindow", {}},
    {Code::FUMO_SELECT_LIST_PAGE, "FumoSelectPage", {}},
    {Code::SKILL_PAGE, "SkillPage", {}},
    {Code::XINFA_PAGE, "XinFaWindow", {.level = 5, .name = "心法"}},
    {Code::XINFA_PAGE, "TitleInfoUI2", {.isCache = true, .level = 5, .name = "心法"}},
    {Code::DISCIPLE_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::EQUIP_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::SKILL_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::ROLE_SELECT_LIST_PAGE, "RoleSelectPage", {}},
    {Code::SKILL_SELELCT_LIST_PAGE, "SkillSelectPage", {}},
    {Code::EQUIP_SELECT_LIST_PAGE, "EquipSelectPage", {}},
    {Code::BAG_PAGE, "BagPanel", {}},
    {Code::BAG_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::MAIL_PAGE, "MailPage", {}},
    {Code::MAIL_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::SETTING_PAGE, "SettingPage", {}},
    {Code::SETTING_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::WARBOOK_PAGE, "WarBookPage", {}},
    {Code::SKILL_THINK_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::SKILL_THINK_PAGE, "SkillThinkPage", {}},
    {Code::SKILL_THINK_SELECT_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::SKILL_THINK_SELECT_PAGE, "SkillThinkSelectPage", {}},
    {Code::SKILL_THINK_RESULT_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::SKILL_THINK_RESULT_PAGE, "SkillThinkResultPage", {}},
    {Code::EQUIP_STRENGTH_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::EQUIP_STRENGTH_PAGE, "EquipStrengthenWindow", {}},
    {Code::EQUIP_JINGLIAN_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::EQUIP_JINGLIAN_PAGE, "EquipJingLianWindow", {}},
    {Code::EQUIP_STRENGTH_RESULT_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::EQUIP_STRENGTH_RESULT_PAGE, "EquipStrengthResultPage", {}},
    {Code::DISCIPLE_FOSTER_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::DISCIPLE_FOSTER_PAGE, "DiscipleFostePager", {}},
    {Code::DISCIPLE_FOSTER_RESULT_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::DISCIPLE_FOSTER_RESULT_PAGE, "FosterResultView", {}},
    {Code::DISCIPLE_TRANFORM_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::DISCIPLE_TRANFORM_PAGE, "DiscipleTransPage", {}},
    {Code::DISCIPLE_TRANSFORM_SELECT_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::DISCIPLE_TRANSFORM_SELECT_PAGE, "TransformSelectPage", {}},
    {Code::ENYUAN_PAGE, "EnYuanPage", {}},
    {Code::ENYUAN_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::DISCIPLE_GET_PAGE, "RoleGetView", {.type = QzWindowType::FULL_SCREEN}},
    {Code::DISCIPLE_BREAK_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::DISCIPLE_BREAK_PAGE, "DiscipleBreakPage", {}},
    {Code::DISCIPLE_REALM_BREAK_PAGE, "DiscipleBreakPage", {}},
    {Code::XINFA_UP_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::XINFA_UP_PAGE, "XinFaUpWindow", {}},
    {Code::FIGHT_PAGE, "FightPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::FIGHT_RESULT_PAGE, "FightResultPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::QIYU_PAGE, "QiYuPage", {}},
    {Code::FIRE_PAGE, "FirePage", {}},
    {Code::CANJUAN_OWNER_LIST_VIEW, "TitleInfoPk", {.isCache = true}},
    {Code::CANJUAN_OWNER_LIST_VIEW, "CanjuanOwnerListView", {}},
    {Code::LOGIN_PAGE, "LoginPage2", {.type = QzWindowType::FULL_SCREEN}},
    {Code::LOGIN_GAME_PAGE, "LoginGamePage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::MODIFY_PASSWORD_PAGE, "ModifyPasswardPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::REGISTER_PAGE, "RegisterPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::SELECT_PLAYER_PAGE, "SelectPlayerPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::EQUIP_SELL_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::EQUIP_SELL_PAGE, "EquipSellPage", {}},
    {Code::XUYUAN_SELECT_ROLE_PAGE, "XuYuanSelectRolePage", {}},
    {Code::FIGHT_START_STORY, "StoryFightPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::CHAT_PAGE, "ChatPage", {}},
    {Code::TANBAO_PAGE, "TanBaoPage", {}},
    {Code::KOUYE_FIGHT_PAGE, "KouYeFightPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::RENDAO_PAGE, "TitleInfoUI2", {.isCache = true, .level = 19, .name = "忍道"}},
    {Code::RENDAO_PAGE, "RenDaoPage", {.level = 19, .name = "忍道"}},
    {Code::RENDAO_SHENGJI_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::RENDAO_SHENGJI_PAGE, "RenDaoShengJiPage", {}},
    {Code::RENDAO_SELECT_PAGE, "RenDaoSelectPage", {}},
    {Code::FB_PAGE, "TitleInfoUI3", {.isCache = true, .level = 10, .name = "宝藏巡航"}},
    {Code::FB_PAGE, "FBPage", {.level = 10, .name = "宝藏巡航"}},
    {Code::FBSUB_PAGE, "TitleInfoUI", {.isCache = true}},
    {Code::FBSUB_PAGE, "FBSubPage", {.name = "副本"}},
    {Code::DARTORQDAO_PAGE, "TitleInfoUI3", {.level = 20, .name = "龟岛"}},
    {Code::DARTORQDAO_PAGE, "DarTorqDaoPage", {.level = 20, .name = "龟岛"}},
    {Code::FAMILY_PAGE, "FamilyPage", {.index = 0, .level = 15, .name = "家族"}},
    {Code::FAMILY_PAGE, "TitleInfoUI2", {.isCache = true, .level = 15, .name = "家族"}},
    {Code::FAMILY_JOIN_PAGE, "FamilyJoinPage", {.index = 0}},
    {Code::FAMILY_JOIN_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_GUANLI_PAGE, "FamilyShenQingPage", {.index = 0}},
    {Code::FAMILY_GUANLI_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_RANK_PAGE, "FamilyRankPage", {.index = 0}},
    {Code::FAMILY_RANK_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_MEMBER_PAGE, "FamilyMemberPage", {.index = 0}},
    {Code::FAMILY_MEMBER_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_JIANSHE_PAGE, "FamilyJianShePage", {.index = 0}},
    {Code::FAMILY_JIANSHE_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_CAIQUAN_PAGE, "FamilyCaiQuanPage", {.index = 0}},
    {Code::FAMILY_CAIQUAN_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_CHUANGGUAN_PAGE, "FamilyChuangGuanPage", {.index = 0}},
    {Code::FAMILY_CHUANGGUAN_PAGE, "TitleInfoUI2", {.isCache = true}},
    {Code::FAMILY_BUZHEN_PAGE, "FamilyBuZhenPage", {}},
    {Code::FAMILY_FIGHT_PAGE, "FFFightPage", {.type = QzWindowType::FULL_SCREEN}},
    {Code::FAMILY_ZHANLIPIN, "FamilyZhanLiPinPage", {.index = 0}},
    {Code::FAMILY_ZHANLIPIN, "TitleInfoUI2", {.isCache = true}},
    {Code::GEMSTONE_XIANGQIAN, "GemstonePage", {}},
    {Code::EQUIP_ADVANCE_PAGE, "EquipAdvancePage", {}},
    {Code::CHONGZHU_EQUIP, "TitleInfoUI2", {.isCache = true}},
    {Code::CHONGZHU_EQUIP, "ChongZhuPage", {}},
    {Code::REWARD_PAGE, "RewardPage", {}},
    {Code::LEITAI_ROLE_SELECT_LIST_PAGE, "LeitaiRoleSelectPage", {}},
};
// Stops the build when a row is added or dropped without this count being changed too, so that a
// row lost in an edit is noticed. Adding one row means writing 115 here.
static_assert(std::size(kRows) == 114);

} // namespace

// The span points into the constant table, which lives for the whole run, so callers may keep it,
// as well as the code, class and name views inside its rows.
std::span<const UiTypeTable::Row> UiTypeTable::rows()
{
    return kRows;
}

// Works in two passes. The first resolves all the names and may throw; the second fills the
// registry. With a single pass, a bad name in the tenth row would leave nine rows registered and
// the codes after them without pages.
void UiTypeTable::registerAll(UiTypeRegistry& registry)
{
    const auto& directory = game::handlers::ScreenDirectory::getInstance();
    std::vector<UiTypeData::ScreenClass> classes;
    classes.reserve(std::size(kRows));
    for (const Row& row : kRows) classes.push_back(directory.classOf(row.cla));
    // classes[i] belongs to kRows[i], because the first pass pushed one class per row in table
    // order. Keep both loops over the whole table, or classes would be paired with the wrong
    // codes. The registry makes its own copy of the name in the options.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        registry.registerUiType(kRows[i].code, classes[i], kRows[i].options);
}

// Compares by class name, not by page code, and one matching row is enough: a class registered
// under several codes counts as full-screen if just one of those rows says so. "FightPage" gives
// true, "TeamPage" gives false, and a name that is not in the table gives false as well, without
// an error.
bool UiTypeTable::isFullScreen(std::string_view cla)
{
    return std::any_of(std::begin(kRows), std::end(kRows), [cla](const Row& row) {
        // The type has to equal FULL_SCREEN exactly; it is not tested as a bit among others.
        return row.cla == cla && row.options.type == QzWindowType::FULL_SCREEN;
    });
}

} // namespace qz::ui::data
