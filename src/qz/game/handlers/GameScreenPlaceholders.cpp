/*
 * Fills a screen directory with one placeholder class for each screen name listed below.
 * ScreenDirectory's constructor calls addTo on itself, so the entries exist before anyone can look
 * a screen up through the directory's getInstance. Later code finds a screen by its name alone,
 * and a class added under the same name with a higher standing takes the placeholder's place
 * without any change here.
 */
#include "qz/game/handlers/GameScreenPlaceholders.h"

#include "qz/game/handlers/ScreenDirectory.h"

namespace qz::game::handlers {

// Works only through the reference it is given: the directory is still inside its own constructor
// at this point, so asking for ScreenDirectory::getInstance() from here would re-enter the service
// that is being made. The order of the lines and their grouping are for the reader, since entries
// are looked up by name. Each name is a template argument, so it is fixed at compile time and
// yields a Placeholder class of its own.
void GameScreenPlaceholders::addTo(ScreenDirectory& directory)
{
    // Login and character creation screens
    directory.addPlaceholder<"LoginPage2">();
    // Main screen
    directory.addPlaceholder<"TitleInfoUI">();
    // Names are compared whole, so this entry is separate from "TitleInfoUI"; neither lookup finds
    // the other.
    directory.addPlaceholder<"TitleInfoUI2">();
    directory.addPlaceholder<"TitleInfoPk">();
    directory.addPlaceholder<"FirstPage">();
    directory.addPlaceholder<"BottomView">();
    // Team screens
    directory.addPlaceholder<"TeamPage">();
    directory.addPlaceholder<"RoleSelectPage">();
    directory.addPlaceholder<"TrainPage">();
    // Member development screens
    directory.addPlaceholder<"DisciplePage">();
    directory.addPlaceholder<"TransformSelectPage">();
    directory.addPlaceholder<"FosterResultView">();
    directory.addPlaceholder<"DiscipleBreakPage">();
    directory.addPlaceholder<"XinFaWindow">();
    directory.addPlaceholder<"XinFaUpWindow">();
    // The text is the lookup key, letter for letter. A screen class that is to replace this
    // placeholder must report exactly this name, otherwise both stay in the directory as two
    // entries.
    directory.addPlaceholder<"DiscipleFostePager">();
    // Skill screens
    directory.addPlaceholder<"SkillPage">();
    directory.addPlaceholder<"SkillSelectPage">();
    directory.addPlaceholder<"SkillThinkSelectPage">();
    directory.addPlaceholder<"SkillThinkPage">();
    directory.addPlaceholder<"SkillThinkResultPage">();
    // Equipment and enchantment screens
    directory.addPlaceholder<"EquipPage">();
    directory.addPlaceholder<"EquipSelectPage">();
    directory.addPlaceholder<"EquipStrengthenWindow">();
    directory.addPlaceholder<"EquipSellPage">();
    directory.addPlaceholder<"EquipJingLianWindow">();
    directory.addPlaceholder<"ChongZhuPage">();
    directory.addPlaceholder<"EquipAdvancePage">();
    directory.addPlaceholder<"FumoPage">();
    directory.addPlaceholder<"FumoSelectPage">();
    // Bag and shop screens
    directory.addPlaceholder<"BagPanel">();
    directory.addPlaceholder<"StorePage">();
    // Gem screens
    directory.addPlaceholder<"GemstonePage">();
    // Campaign and dungeon screens
    directory.addPlaceholder<"WarPage">();
    directory.addPlaceholder<"WarBookPage">();
    directory.addPlaceholder<"FBPage">();
    directory.addPlaceholder<"FBSubPage">();
    // Arena and cross-server screens
    directory.addPlaceholder<"PkPage">();
    directory.addPlaceholder<"FirePage">();
    // Events hub and welfare screens
    directory.addPlaceholder<"XuYuanSelectRolePage">();
    directory.addPlaceholder<"CanjuanOwnerListView">();
    directory.addPlaceholder<"QiYuPage">();
    // Contest screens
    directory.addPlaceholder<"LeitaiRoleSelectPage">();
    directory.addPlaceholder<"KouYeFightPage">();
    // Chance games and draws
    directory.addPlaceholder<"TanBaoPage">();
    directory.addPlaceholder<"RecruitHelpPopWindow">();
    directory.addPlaceholder<"RecruitRankPopWindow">();
    // Guild screens
    directory.addPlaceholder<"FamilyPage">();
    directory.addPlaceholder<"FamilyRankPage">();
    directory.addPlaceholder<"FamilyJoinPage">();
    directory.addPlaceholder<"FamilyShenQingPage">();
    directory.addPlaceholder<"FamilyMemberPage">();
    directory.addPlaceholder<"FamilyJianShePage">();
    directory.addPlaceholder<"FamilyCaiQuanPage">();
    // Guild challenge screens
    directory.addPlaceholder<"FamilyChuangGuanPage">();
    directory.addPlaceholder<"FamilyBuZhenPage">();
    directory.addPlaceholder<"FamilyZhanLiPinPage">();
    // Ninja way screens
    directory.addPlaceholder<"RenDaoPage">();
    directory.addPlaceholder<"RenDaoSelectPage">();
    directory.addPlaceholder<"RenDaoShengJiPage">();
    // Social screens
    directory.addPlaceholder<"MailPage">();
    directory.addPlaceholder<"EnYuanPage">();
    directory.addPlaceholder<"ChatPage">();
    // Limited-time events, sign-in, titles and recharge screens
    directory.addPlaceholder<"RewardPage">();
}

} // namespace qz::game::handlers
