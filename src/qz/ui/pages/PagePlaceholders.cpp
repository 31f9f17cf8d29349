/*
 * Fills the screen directory with placeholder classes, one for each name listed. A row's string
 * becomes a template argument, so each name yields its own class and its own lasting class
 * reference. The optional second argument picks the common part: without it the screen takes only
 * what PagePlaceholderControl handles, with it the class also carries the call interface that data
 * managers use on that page. The directory must still be open when the rows run.
 */
#include "qz/ui/pages/PagePlaceholders.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/pages/EquipPagePlaceholders.h"
#include "qz/ui/pages/GrowthPagePlaceholders.h"
#include "qz/ui/pages/GuideViewPlaceholder.h"
#include "qz/ui/pages/PagePlaceholder.h"
#include "qz/ui/pages/StorePagePlaceholder.h"

namespace qz::ui::pages {

namespace {

using game::handlers::ScreenDirectory;

// For example, FirstPage with GuideViewPlaceholder makes PagePlaceholder of both, whose
// constructor hands "FirstPage" down to PagePlaceholderControl as the screen name.
template <game::handlers::ScreenName Name, class Base = PagePlaceholderControl>
void add(ScreenDirectory& directory)
{
    // screenClass() holds a function-local static, so asking again for the same name and base
    // gives the same reference and not a second class.
    directory.add(PagePlaceholder<Name, Base>::screenClass(), ScreenDirectory::Standing::PagePlaceholder);
}

} // namespace

void PagePlaceholders::addTo(ScreenDirectory& directory)
{
    // Main screen
    add<"TitleInfoUI">(directory);
    // The panel's shape depends on the name and not on the base: the four TitleInfo names are
    // those areaOf treats as top bars.
    add<"TitleInfoUI2">(directory);
    add<"TitleInfoPk">(directory);
    add<"FirstPage", GuideViewPlaceholder>(directory);
    // Shares its base with FirstPage but is a separate class, and its log entries carry the name
    // BottomView.
    add<"BottomView", GuideViewPlaceholder>(directory);
    add<"SettingPage">(directory);
    add<"TitleInfoUI3">(directory);
    // Team screens
    add<"TeamPage", TeamPagePlaceholder>(directory);
    add<"RoleSelectPage">(directory);
    add<"TrainPage">(directory);
    add<"BuZhenPage">(directory);
    add<"RoleGetView", RoleGetViewPlaceholder>(directory);
    // Member development screens
    add<"DisciplePage", DisciplePagePlaceholder>(directory);
    add<"TransformSelectPage">(directory);
    add<"FosterResultView">(directory);
    // This base also remembers the soul in use, which callers can read back.
    add<"DiscipleBreakPage", DiscipleBreakPagePlaceholder>(directory);
    add<"XinFaWindow">(directory);
    // The base is an alias of the MaterialTilesPlaceholder template, which records the chosen
    // tiles but keeps no soul.
    add<"XinFaUpWindow", XinFaUpWindowPlaceholder>(directory);
    // The string is the name the directory knows the class by, so its spelling has to match the
    // one used to ask for it, letter for letter.
    add<"DiscipleFostePager">(directory);
    add<"DiscipleTransPage", DiscipleTransPagePlaceholder>(directory);
    // Skill screens
    add<"SkillPage", SkillPagePlaceholder>(directory);
    add<"SkillSelectPage">(directory);
    add<"SkillThinkSelectPage">(directory);
    add<"SkillThinkPage">(directory);
    add<"SkillThinkResultPage">(directory);
    // Equipment and enchantment screens
    add<"EquipPage">(directory);
    add<"EquipSelectPage">(directory);
    // The strengthen and result placeholders each record refreshData but implement different
    // interfaces, so one base cannot stand in for another.
    add<"EquipStrengthenWindow", EquipStrengthenWindowPlaceholder>(directory);
    add<"EquipSellPage">(directory);
    add<"EquipJingLianWindow">(directory);
    add<"EquipAdvancePage">(directory);
    add<"FumoPage">(directory);
    add<"FumoSelectPage">(directory);
    add<"FumoStrengthenWindow", FumoStrengthenWindowPlaceholder>(directory);
    add<"EquipStrengthResultPage", EquipStrengthResultPagePlaceholder>(directory);
    // Bag and shop screens
    add<"BagPanel">(directory);
    // Records through PagePlaceholderControl::record, so its entry carries the page type as well.
    add<"StorePage", StorePagePlaceholder>(directory);
    add<"DarTorqDaoPage">(directory);
    // Gem screens
    add<"GemstonePage">(directory);
    // Campaign and dungeon screens
    add<"WarPage">(directory);
    add<"WarBookPage">(directory);
    add<"FBPage">(directory);
    add<"FBSubPage">(directory);
    // Arena and cross-server screens
    add<"PkPage">(directory);
    add<"FirePage">(directory);
    // Events hub and welfare screens
    add<"XuYuanSelectRolePage">(directory);
    add<"CanjuanOwnerListView">(directory);
    // Besides recording calls, this page reports the event view that was set on it.
    add<"QiYuPage", QiYuPagePlaceholder>(directory);
    // Contest screens
    add<"LeitaiRoleSelectPage">(directory);
    add<"KouYeFightPage">(directory);
    // Chance games and draws
    add<"TanBaoPage">(directory);
    add<"RecruitHelpPopWindow">(directory);
    add<"RecruitRankPopWindow">(directory);
    // Guild screens
    add<"FamilyPage">(directory);
    add<"FamilyRankPage">(directory);
    add<"FamilyJoinPage">(directory);
    add<"FamilyShenQingPage">(directory);
    add<"FamilyMemberPage">(directory);
    add<"FamilyJianShePage">(directory);
    add<"FamilyCaiQuanPage">(directory);
    // Guild challenge screens
    add<"FamilyChuangGuanPage">(directory);
    add<"FamilyBuZhenPage">(directory);
    add<"FamilyZhanLiPinPage">(directory);
    add<"FFFightPage">(directory);
    // Ninja way screens
    add<"RenDaoPage">(directory);
    add<"RenDaoSelectPage">(directory);
    add<"RenDaoShengJiPage">(directory);
    // Social screens
    add<"MailPage">(directory);
    add<"EnYuanPage">(directory);
    add<"ChatPage">(directory);
    // The events hub's and the event battle page's cells, until each is built
    add<"LaMianCell">(directory);
    // areaOf has no case for cells: a cell gets the page-area panel unless the full-screen table
    // names it.
    add<"ContinuousLandingCell">(directory);
    add<"ConsumeRebateCell">(directory);
    add<"InvPrizeCell">(directory);
    add<"MonthCardCell">(directory);
    add<"RecruitCell">(directory);
    add<"ZhaoCaiCell">(directory);
    add<"TanBaoCell">(directory);
    add<"LangHunFuDiCell">(directory);
    add<"KouYeCell">(directory);
    add<"LevelPrizeCell">(directory);
    add<"CaiQuanCell">(directory);
    add<"XuYuanCell">(directory);
    add<"XueZhanCell">(directory);
    add<"KaoRouCell">(directory);
    add<"BaMenCell">(directory);
    add<"XiuLianCell">(directory);
    add<"CanBaiCell">(directory);
    add<"PlayerGrowCell">(directory);
    add<"ZhiDianCell">(directory);
    add<"LeitaiCell">(directory);
    add<"CanJuanCell2">(directory);
}

} // namespace qz::ui::pages
