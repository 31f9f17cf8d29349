/*
 * Fills the screen directory with the classes of the interface, so that code which knows a screen
 * by its name can get the class. addTo works straight down one list on the directory it is handed:
 * most lines enter a class directly, and a few pass the directory on to a group that has its own
 * addTo. GameUI::showOnPage is such a user: it gets the class with find and then looks for that
 * page on the stage. The directory therefore has to be filled before the first lookup, or the data
 * meant for the page is dropped.
 */
#include "qz/ui/GameScreens.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/idea/fb/EnterFBWindow.h"
#include "qz/idea/fb/FBPage.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/ui/displays/ADPopWindow.h"
#include "qz/ui/displays/bag/BagScreens.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "qz/ui/displays/baoshi/GemstonePage.h"
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/chat/ChatPage.h"
#include "qz/ui/displays/chat/SendMessageWindow.h"
#include "qz/ui/displays/chenghao/ChengHaoCellRender.h"
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "qz/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "qz/ui/displays/chongzhu/ChongZhuPage.h"
#include "qz/ui/displays/chongzhu/FenJieResultPopWindow.h"
#include "qz/ui/displays/create/SelectPlayerPage.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"
#include "qz/ui/displays/equip/EquipAdvancePage.h"
#include "qz/ui/displays/equip/EquipPage.h"
#include "qz/ui/displays/equip/EquipSelectPage.h"
#include "qz/ui/displays/equip/EquipSellPage.h"
#include "qz/ui/displays/equip/EquipStrengthResultPage.h"
#include "qz/ui/displays/equip/EquipStrengthenWindow.h"
#include "qz/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "qz/ui/displays/family/FamilyCaiQuanPage.h"
#include "qz/ui/displays/family/FamilyCaiQuanPopWindows.h"
#include "qz/ui/displays/family/FamilyCreatePopWindow.h"
#include "qz/ui/displays/family/FamilyInfoPopWindow.h"
#include "qz/ui/displays/family/FamilyJianShePage.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"
#include "qz/ui/displays/family/FamilyMemberPage.h"
#include "qz/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "qz/ui/displays/family/FamilyPage.h"
#include "qz/ui/displays/family/FamilyRankPage.h"
#include "qz/ui/displays/family/FamilyRenMingPopWindow.h"
#include "qz/ui/displays/family/FamilyShenQingPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPopWindows.h"
#include "qz/ui/displays/family/familyFight/FFFightPage.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fight/FightResultPage.h"
#include "qz/ui/displays/fight/StoryFightPage.h"
#include "qz/ui/displays/fire/FireCellPlaceholders.h"
#include "qz/ui/displays/fire/FirePage.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"
#include "qz/ui/displays/friend/EnYuanPage.h"
#include "qz/ui/displays/friend/FriendInfoWindows.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"
#include "qz/ui/displays/fumo/FumoInfoPanel.h"
#include "qz/ui/displays/fumo/FumoScreens.h"
#include "qz/ui/displays/fumo/FumoSelectPage.h"
#include "qz/ui/displays/fumo/FumoStrengthenWindow.h"
#include "qz/ui/displays/index/BugLaBaPopWindow.h"
#include "qz/ui/displays/index/FirstPage.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "qz/ui/displays/login/LoginGamePage.h"
#include "qz/ui/displays/login/LoginPage2.h"
#include "qz/ui/displays/login/ModifyPasswardPage.h"
#include "qz/ui/displays/login/RegisterPage.h"
#include "qz/ui/displays/mail/MailPage.h"
#include "qz/ui/displays/pk/PkPage.h"
#include "qz/ui/displays/qiyu/CanBaiCell.h"
#include "qz/ui/displays/qiyu/CanJuanCell2.h"
#include "qz/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "qz/ui/displays/qiyu/ConsumeRebateCell.h"
#include "qz/ui/displays/qiyu/ContinuousLandingCell.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"
#include "qz/ui/displays/qiyu/InvPrizeCell.h"
#include "qz/ui/displays/qiyu/LaMianCell.h"
#include "qz/ui/displays/qiyu/LevelPrizeCell.h"
#include "qz/ui/displays/qiyu/MonthCardCell.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "qz/ui/displays/qiyu/XuYuanCell.h"
#include "qz/ui/displays/qiyu/XuYuanResultWindow.h"
#include "qz/ui/displays/qiyu/XuYuanSelectRolePage.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"
#include "qz/ui/displays/qiyu/ZhaoCaiCell.h"
#include "qz/ui/displays/qiyu/ZhiDianCell.h"
#include "qz/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "qz/ui/displays/qiyu/bamen/BaMenCell.h"
#include "qz/ui/displays/qiyu/bamen/BaMenHelpPopWindow.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouResultPopWindows.h"
#include "qz/ui/displays/qiyu/kouye/KouYeCell.h"
#include "qz/ui/displays/qiyu/kouye/KouYeFightPage.h"
#include "qz/ui/displays/qiyu/kouye/KouYePaiHangWindow.h"
#include "qz/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "qz/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiCell.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiPaiHangWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiRoleSelectPage.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiTopPaiHangWindow.h"
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowCell.h"
#include "qz/ui/displays/qiyu/recruit/RecruitCell.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpPopWindow.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankPopWindow.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoScreens.h"
#include "qz/ui/displays/reward/RewardPage.h"
#include "qz/ui/displays/secretshop/DarTorqDaoPage.h"
#include "qz/ui/displays/setting/SettingPage.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"
#include "qz/ui/displays/skill/SkillInfoPanel2.h"
#include "qz/ui/displays/skill/SkillScreens.h"
#include "qz/ui/displays/skill/SkillSelectPage.h"
#include "qz/ui/displays/skill/SkillThinkPage.h"
#include "qz/ui/displays/skill/SkillThinkResultPage.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"
#include "qz/ui/displays/store/StorePage.h"
#include "qz/ui/displays/subTeam/BuyItemPopWindow.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"
#include "qz/ui/displays/subTeam/SubTeamCellRender.h"
#include "qz/ui/displays/subTeam/SubTeamPopWindow.h"
#include "qz/ui/displays/suzhan/SuZhanPopWindow.h"
#include "qz/ui/displays/team/BuZhenPage.h"
#include "qz/ui/displays/team/ChuanGongPopWindow.h"
#include "qz/ui/displays/team/DiscipleBreakPage.h"
#include "qz/ui/displays/team/DiscipleFostePager.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/team/DiscipleTransPage.h"
#include "qz/ui/displays/team/FlyInfoPanel.h"
#include "qz/ui/displays/team/FosterResultView.h"
#include "qz/ui/displays/team/OtherTrainPage.h"
#include "qz/ui/displays/team/RoleCard.h"
#include "qz/ui/displays/team/RoleGetView.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/displays/team/RoleSelectPage.h"
#include "qz/ui/displays/team/RonghePopWindow.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "qz/ui/displays/team/TeamRoleCellRender.h"
#include "qz/ui/displays/team/TeamRoleView.h"
#include "qz/ui/displays/team/TelantPopWindow.h"
#include "qz/ui/displays/team/TrainPage.h"
#include "qz/ui/displays/team/TransformSelectPage.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/displays/title/TitleBars.h"
#include "qz/ui/displays/war/JuQingView.h"
#include "qz/ui/displays/war/WarPage.h"
#include "qz/ui/displays/warbook/WarBookPage.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"
#include "qz/ui/displays/xinfa/XinFaWindow.h"

namespace qz::ui {

// Names are resolved from inside qz::ui: displays is qz::ui::displays, while game and idea are
// found one level further out, in qz. A namespace qz::ui::game or qz::ui::idea visible here would
// hide the outer one and break the lines that use it. The classes are template arguments, so their
// headers have to be included above.
void GameScreens::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<displays::login::LoginPage2>();
    directory.addScreen<displays::login::LoginGamePage>();
    directory.addScreen<displays::login::RegisterPage>();
    // The spelling of a class is part of its key, since screens are entered under their class
    // names. After a rename the compiler points to this line, but not to strings elsewhere that
    // are passed to find, so those have to be searched for by hand.
    directory.addScreen<displays::login::ModifyPasswardPage>();
    directory.addScreen<displays::create::SelectPlayerPage>();
    directory.addScreen<displays::create::TeamCreateWindow>();
    // Sits in displays itself. For nearly every class here the namespace follows the folder of its
    // header, which is the quickest way from a line to its source.
    directory.addScreen<displays::ADPopWindow>();
    // This call and the next three hand the same directory to a group, and what a group adds
    // cannot be read from this list. Look into the groups too before concluding that a screen is
    // not entered, or before entering one under a name that may be taken.
    displays::bag::BagScreens::addTo(directory);
    displays::rendao::RenDaoScreens::addTo(directory);
    displays::skill::SkillScreens::addTo(directory);
    displays::fumo::FumoScreens::addTo(directory);
    // Looked up by the string "FightPage". GameUI::createFightView calls showOnPage with "07" and
    // that name; showOnPage switches to page 07, gets this class from the directory, finds its
    // instance on the stage and gives it the fight data. The class entered here therefore has to
    // be the one the page table shows for code 07, or the stage search looks for another class
    // than the one on view.
    directory.addScreen<displays::fight::FightPage>();
    // The same path as FightPage, with code "0701" and the name "FightResultPage" from
    // createFightResultView. The names in GameUI are plain strings, so both pairs have to be kept
    // in step with these lines by hand.
    directory.addScreen<displays::fight::FightResultPage>();
    // Has a key of its own: GameUI's two fight methods ask for other names and do not reach it.
    directory.addScreen<displays::fight::StoryFightPage>();
    directory.addScreen<displays::fire::FirePage>();
    directory.addScreen<displays::war::WarPage>();
    directory.addScreen<displays::war::JuQingView>();
    directory.addScreen<idea::fb::FBPage>();
    directory.addScreen<idea::fb::FBSubPage>();
    directory.addScreen<idea::fb::EnterFBWindow>();
    directory.addScreen<displays::suzhan::SuZhanPopWindow>();
    directory.addScreen<displays::warbook::WarBookPage>();
    directory.addScreen<displays::pk::PkPage>();
    directory.addScreen<displays::secretshop::DarTorqDaoPage>();
    directory.addScreen<displays::store::StorePage>();
    // Belongs to the fire namespace, although the other Leitai classes come from qiyu::leitai
    // further down.
    directory.addScreen<displays::fire::LeitaiHelpPopWindow>();
    // The class has another name than its header, FireCellPlaceholders.h. It is called through its
    // own static addTo, not entered with addScreen, so the names it uses have to be looked up
    // there.
    displays::fire::FireCellPlaceholderControl::addTo(directory);
    directory.addScreen<displays::qiyu::QiYuPage>();
    // The counterpart for the hub's cells, from HubCellPlaceholders.h. A cell that gets a class of
    // its own below should be checked against the names handled there.
    displays::qiyu::HubCellPlaceholderControl::addTo(directory);
    directory.addScreen<displays::qiyu::XueZhanCell>();
    directory.addScreen<displays::qiyu::CanJuanCell2>();
    directory.addScreen<displays::qiyu::CanjuanOwnerListView>();
    // A group in the middle of its relatives: XueZhanCell and XueZhanRankWindow are entered
    // directly on either side, and further views are left to XueZhanViews. A change to this
    // feature may have to touch both places.
    displays::qiyu::XueZhanViews::addTo(directory);
    directory.addScreen<displays::qiyu::XueZhanRankWindow>();
    directory.addScreen<displays::qiyu::RealmHelpPopWindow>();
    directory.addScreen<displays::qiyu::ContinuousLandingCell>();
    directory.addScreen<displays::qiyu::LevelPrizeCell>();
    // The timed reward cells
    directory.addScreen<displays::qiyu::MonthCardCell>();
    directory.addScreen<displays::qiyu::ConsumeRebateCell>();
    directory.addScreen<displays::qiyu::InvPrizeCell>();
    // The everyday cells: tutoring with its result, noodle meals, exploration
    directory.addScreen<displays::qiyu::ZhiDianCell>();
    directory.addScreen<displays::qiyu::ZhiDianResultWindow>();
    directory.addScreen<displays::qiyu::LaMianCell>();
    directory.addScreen<displays::qiyu::CanBaiCell>();
    // From here on many cells live one namespace deeper, named after their subfolder of qiyu. The
    // full path is needed, as there is no using directive in this function.
    directory.addScreen<displays::qiyu::playergrow::PlayerGrowCell>();
    directory.addScreen<displays::qiyu::langhuanfudi::LangHunFuDiCell>();
    directory.addScreen<displays::qiyu::langhuanfudi::PrizePopWindow>();
    directory.addScreen<displays::qiyu::xiulian::XiuLianCell>();
    directory.addScreen<displays::qiyu::bamen::BaMenCell>();
    directory.addScreen<displays::qiyu::bamen::BaMenHelpPopWindow>();
    directory.addScreen<displays::qiyu::xiulian::XiuLianResultPopWindow>();
    directory.addScreen<displays::qiyu::caiquan::CaiQuanCell>();
    // This class and the next two have no header named after them in the include list; look in
    // CaiQuanWindows.h. Removing that include because its name matches no class here would break
    // the build.
    directory.addScreen<displays::qiyu::caiquan::CaiQuanPopWindow>();
    directory.addScreen<displays::qiyu::caiquan::CaiQuanResultWindow>();
    directory.addScreen<displays::qiyu::caiquan::CaiQuanFailedTipWindow>();
    directory.addScreen<displays::qiyu::tanbao::TanBaoCell>();
    directory.addScreen<displays::qiyu::tanbao::TanBaoPage>();
    directory.addScreen<displays::qiyu::tanbao::TanBaoGainwidow>();
    directory.addScreen<displays::qiyu::kaorou::KaoRouCell>();
    // As with the CaiQuan windows, both KaoRou result windows are without a header of their own
    // name; KaoRouResultPopWindows.h is the one to look in.
    directory.addScreen<displays::qiyu::kaorou::KaoRouKaiChiResultPopWindow>();
    directory.addScreen<displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow>();
    // The leitai classes are not kept together: three stand here, LeitaiTopPaiHangWindow follows
    // the kouye lines and LeitaiRoleSelectPage follows the recruit ones. Search the whole function
    // before adding another, so that no class is entered twice.
    directory.addScreen<displays::qiyu::leitai::LeitaiCell>();
    directory.addScreen<displays::qiyu::leitai::LeitaiShopWindow>();
    directory.addScreen<displays::qiyu::leitai::LeitaiPaiHangWindow>();
    directory.addScreen<displays::qiyu::kouye::KouYeCell>();
    directory.addScreen<displays::qiyu::kouye::KouYeFightPage>();
    directory.addScreen<displays::qiyu::kouye::KouYePaiHangWindow>();
    directory.addScreen<displays::qiyu::leitai::LeitaiTopPaiHangWindow>();
    directory.addScreen<displays::qiyu::recruit::RecruitRankPopWindow>();
    directory.addScreen<displays::qiyu::recruit::RecruitHelpPopWindow>();
    directory.addScreen<displays::qiyu::recruit::RecruitCell>();
    directory.addScreen<displays::qiyu::leitai::LeitaiRoleSelectPage>();
    directory.addScreen<displays::qiyu::ZhaoCaiCell>();
    directory.addScreen<displays::qiyu::XuYuanCell>();
    directory.addScreen<displays::qiyu::XuYuanSelectRolePage>();
    directory.addScreen<displays::qiyu::XuYuanResultWindow>();
    // These two begin with TeamRole like classes of the team namespace, but belong to kuafu.
    // Qualifying them with team would not compile.
    directory.addScreen<displays::kuafu::TeamRoleAddExpPopWindow>();
    directory.addScreen<displays::kuafu::TeamRoleAddExpResultPopWindow>();
    directory.addScreen<displays::team::RoleInfoPanel>();
    directory.addScreen<displays::team::FlyInfoPanel>();
    directory.addScreen<displays::team::RoleCard>();
    directory.addScreen<displays::team::TeamRoleView>();
    directory.addScreen<displays::team::TelantPopWindow>();
    directory.addScreen<displays::team::TeamPage>();
    directory.addScreen<displays::team::TrainPage>();
    directory.addScreen<displays::team::OtherTrainPage>();
    directory.addScreen<displays::team::BuZhenPage>();
    directory.addScreen<displays::team::RoleSelectPage>();
    directory.addScreen<displays::team::DiscipleFostePager>();
    directory.addScreen<displays::team::FosterResultView>();
    directory.addScreen<displays::team::RoleGetView>();
    directory.addScreen<displays::team::DiscipleBreakPage>();
    directory.addScreen<displays::team::DiscipleTransPage>();
    directory.addScreen<displays::team::TransformSelectPage>();
    directory.addScreen<displays::team::ChuanGongPopWindow>();
    directory.addScreen<displays::team::DisciplePage>();
    directory.addScreen<displays::team::RonghePopWindow>();
    directory.addScreen<displays::xinfa::XinFaWindow>();
    directory.addScreen<displays::xinfa::XinFaUpWindow>();
    // Skill screens are entered in two places: this run of six, and SkillScreens::addTo near the
    // top. The same split holds for fumo, with FumoScreens::addTo above and three single lines
    // below.
    directory.addScreen<displays::skill::SkillInfoPanel>();
    // A separate class with a header of its own, not a newer spelling of SkillInfoPanel. The digit
    // is part of the key, so a lookup has to say which of the two it wants.
    directory.addScreen<displays::skill::SkillInfoPanel2>();
    directory.addScreen<displays::skill::SkillThinkPage>();
    directory.addScreen<displays::skill::SkillThinkSelectPage>();
    directory.addScreen<displays::skill::SkillThinkResultPage>();
    directory.addScreen<displays::skill::SkillSelectPage>();
    directory.addScreen<displays::team::TeamRoleCellRender>();
    directory.addScreen<displays::subTeam::SubTeamCellRender>();
    directory.addScreen<displays::subTeam::SubTeamPopWindow>();
    directory.addScreen<displays::subTeam::BuyItemPopWindow>();
    directory.addScreen<displays::chenghao::ChengHaoCellRender>();
    directory.addScreen<displays::chenghao::ChengHaoInfoWindow>();
    directory.addScreen<displays::chenghao::ChengHaoUpGrade>();
    // Not to be confused with title::NoticeUI below: this is a pop-up of subTeam, while NoticeUI
    // is the bar that GameUI keeps on its cash board.
    directory.addScreen<displays::subTeam::NoticePopWindow2>();
    directory.addScreen<displays::fumo::FumoInfoPanel>();
    // The four TitleInfo classes have no includes under their own names; TitleBars.h is the header
    // to look in. They are separate keys, so whoever wants a title bar has to pick one by its full
    // name.
    directory.addScreen<displays::title::TitleInfoUI>();
    directory.addScreen<displays::title::TitleInfoPk>();
    directory.addScreen<displays::title::TitleInfoUI2>();
    directory.addScreen<displays::title::TitleInfoUI3>();
    // GameUI::initView gets this one by type, through ScreenClass::of and getUiFromCache, and
    // casts the result to BottomView. Whatever the cache gives out for this class therefore still
    // has to be a BottomView. Its height shapes the layout: it fixes the bar's y, the height of
    // the main backdrop and Constants::MainBoardHeight. The related BottomPage is not in this
    // list, because initView makes it directly.
    directory.addScreen<displays::bottom::BottomView>();
    directory.addScreen<displays::index::FirstPage>();
    directory.addScreen<displays::index::BugLaBaPopWindow>();
    directory.addScreen<displays::chat::ChatPage>();
    directory.addScreen<displays::mail::MailPage>();
    directory.addScreen<displays::reward::RewardPage>();
    directory.addScreen<displays::family::FamilyPage>();
    directory.addScreen<displays::baoshi::GemstonePage>();
    directory.addScreen<displays::baoshi::GemstoneSelectPopWindow>();
    directory.addScreen<displays::baoshi::GemstoneLevelUpPopWindow>();
    directory.addScreen<displays::equip::EquipAdvancePage>();
    directory.addScreen<displays::chongzhu::ChongZhuPage>();
    directory.addScreen<displays::equip::EquipSellPage>();
    directory.addScreen<displays::equip::EquipPage>();
    directory.addScreen<displays::chongzhu::FenJieResultPopWindow>();
    directory.addScreen<displays::equip::EquipSelectPage>();
    directory.addScreen<displays::fumo::FumoSelectPage>();
    directory.addScreen<displays::equip::EquipStrengthenWindow>();
    directory.addScreen<displays::equip::jinglian::EquipJingLianWindow>();
    directory.addScreen<displays::equip::EquipStrengthResultPage>();
    directory.addScreen<displays::fumo::FumoStrengthenWindow>();
    directory.addScreen<displays::family::FamilyCreatePopWindow>();
    directory.addScreen<displays::family::FamilyModifyNoticePopWindow>();
    directory.addScreen<displays::family::FamilyJoinPage>();
    directory.addScreen<displays::family::FamilyRankPage>();
    directory.addScreen<displays::family::FamilyInfoPopWindow>();
    directory.addScreen<displays::family::FamilyMemberPage>();
    directory.addScreen<displays::family::FamilyRenMingPopWindow>();
    directory.addScreen<displays::family::FamilyShenQingPage>();
    directory.addScreen<displays::family::FamilyJianShePage>();
    directory.addScreen<displays::family::FamilyCaiQuanPage>();
    // The prefix matters. Lookups such as find("FightPage") pass the bare class name with no
    // namespace, so this window and qiyu::caiquan::CaiQuanPopWindow are told apart by the word
    // Family alone. A new class needs a bare name that is unique across all namespaces.
    directory.addScreen<displays::family::FamilyCaiQuanPopWindow>();
    directory.addScreen<displays::family::FamilyCaiQuanResultPopWindow>();
    directory.addScreen<displays::family::FamilyCaiQuanZhanJiPopWindow>();
    // For the same reason the prefix FF keeps this page apart from fight::FightPage, whose bare
    // name GameUI uses.
    directory.addScreen<displays::family::familyFight::FFFightPage>();
    directory.addScreen<displays::family::chuangguan::FamilyChuangGuanPage>();
    // The pop-ups of chuangguan are spread over two headers, FamilyChuangGuanPopWindows.h and
    // FamilyZhanLiPinPopWindows.h. Neither carries the name of a class, so both includes look
    // unused at first sight but are needed.
    directory.addScreen<displays::family::chuangguan::FamilyGuanZhanAndLingJiangPopWindow>();
    directory.addScreen<displays::family::chuangguan::FamilyZhanKuangPopWindow>();
    directory.addScreen<displays::family::chuangguan::FamilyBuZhenPage>();
    directory.addScreen<displays::family::chuangguan::FamilyZhanLiPinPage>();
    directory.addScreen<displays::family::chuangguan::FamilyFenPeiPop>();
    directory.addScreen<displays::family::chuangguan::FamilyZhanLiPinJILuPopWindow>();
    directory.addScreen<displays::family::chuangguan::FamilySelectMemberPopWindow>();
    directory.addScreen<displays::chat::SendMessageWindow>();
    // GameUI::initView takes this bar from the UI cache, casts it to NoticeUI and sets its width
    // to that of the stage. It then hangs on the cash board, so it disappears together with that
    // board while a full-screen page is shown.
    directory.addScreen<displays::title::NoticeUI>();
    // The namespace ends in an underscore because friend is a C++ keyword; the folder has no
    // underscore. GameUI::showLeaveMSGWindow does not use this entry: it makes the window itself,
    // with a server id, a player id and a player name. A ScreenClass makes its object by
    // newInstance() without arguments, so a window made that way starts without those three
    // values.
    directory.addScreen<displays::friend_::LeaveMessegeWindow>();
    directory.addScreen<displays::friend_::EnYuanPage>();
    // This class, EnemyInfoWindow and AttentionInfoWindow have no header of their own name above;
    // see FriendInfoWindows.h.
    directory.addScreen<displays::friend_::FriendInfoWindow>();
    directory.addScreen<displays::friend_::EnemyInfoWindow>();
    directory.addScreen<displays::friend_::AttentionInfoWindow>();
    // A new screen takes an include and a line here, which makes it available by name. That alone
    // does not make it a page: GameUI::swapPage reads its codes from the table filled by
    // initRegisterUiTypes, so a screen to be opened by code needs an entry there as well.
    directory.addScreen<displays::setting::SettingPage>();
}

} // namespace qz::ui
