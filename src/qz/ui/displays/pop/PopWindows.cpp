/*
 * Enters the pop-up windows, and some pages and panels from neighbouring namespaces, in the screen
 * directory so that they can be made by name. Each entry is a single call that passes only a type,
 * with no name string and no constructor arguments. The directory belongs to the caller, and
 * nothing is kept here. A new window needs its header among the includes and its own call in
 * addTo.
 */
#include "qz/ui/displays/pop/PopWindows.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "qz/ui/displays/equip/EquipAdvanceHelpPopWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "qz/ui/displays/kuafu/JiLiPopWindow.h"
#include "qz/ui/displays/notice/GongGaoPopWindow.h"
#include "qz/ui/displays/pk/FriendInviteView.h"
#include "qz/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "qz/ui/displays/pk/UseItemWindow.h"
#include "qz/ui/displays/pop/BuyItemPop.h"
#include "qz/ui/displays/pop/CDKeyResult.h"
#include "qz/ui/displays/pop/CampaignPopWindows.h"
#include "qz/ui/displays/pop/CashShopBuyResult.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/CodeWindows.h"
#include "qz/ui/displays/pop/CreationPopWindows.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "qz/ui/displays/pop/FragmentPopWindows.h"
#include "qz/ui/displays/pop/GrowthPopWindows.h"
#include "qz/ui/displays/pop/InfoPopWindow.h"
#include "qz/ui/displays/pop/KouYeWindow.h"
#include "qz/ui/displays/pop/LevelUpWindow.h"
#include "qz/ui/displays/pop/MonthCardPopWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/pop/PkPrizeGetResultPop.h"
#include "qz/ui/displays/pop/QuestTimePopWindow.h"
#include "qz/ui/displays/pop/RandomResPopWindow.h"
#include "qz/ui/displays/pop/RankPopWindow.h"
#include "qz/ui/displays/pop/RongHeHelpWindow.h"
#include "qz/ui/displays/pop/ShowTeamPopWindow.h"
#include "qz/ui/displays/pop/TiLiAddPopWindow.h"
#include "qz/ui/displays/pop/URLPopWindow.h"
#include "qz/ui/displays/pop/VipContentPop.h"
#include "qz/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "qz/ui/displays/pop/YuanPopWindow.h"
#include "qz/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPops.h"
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"
#include "qz/ui/displays/taben/TaBenSelectPopWindow.h"

namespace qz::ui::displays::pop {

using namespace newFunctionTip;

// The calls do not use each other's results; the groups follow the part of the game that opens the
// windows. Classes that need data, such as NoticePopWindow, have defaults for their constructor
// arguments and receive the real ones through construct.
void PopWindows::addTo(game::handlers::ScreenDirectory& directory)
{
    // By default this is a type 0 notice with empty texts and no action, until construct supplies
    // them.
    directory.addScreen<NoticePopWindow>();
    // Starts at level 0; construct brings the real level.
    directory.addScreen<LevelUpWindow>();
    directory.addScreen<NewFunctionTipPop_DuiYuanChuanCheng>();
    directory.addScreen<NewFunctionTipPop_XiuLian10>();
    directory.addScreen<NewFunctionTipPop_DuiYuanTuPo>();
    directory.addScreen<NewFunctionTipPop_RenZheDaZhan>();
    directory.addScreen<NewFunctionTipPop_XinFa>();
    directory.addScreen<ChongZhiConfirmWindow>();
    directory.addScreen<ChongZhiPopWindow>();
    directory.addScreen<DisconnectPop>();
    // Names with a prefix such as equip:: are found by looking outward from this namespace to its
    // neighbours under qz::ui::displays. Names without one come from this namespace or from
    // newFunctionTip through the using-directive above.
    directory.addScreen<equip::EquipInfoPanel>();
    directory.addScreen<equip::EquipAdvanceHelpPopWindow>();
    directory.addScreen<baoshi::GemstoneItemInfoPopWindow>();
    directory.addScreen<equip::jinglian::JingLianReslutPopWindow>();
    directory.addScreen<NewFunctionTipPop_XiuLian>();
    directory.addScreen<NewFunctionTipPop_DuiYuanZhaoMu>();
    directory.addScreen<ShowTeamPopWindow>();
    directory.addScreen<BuyItemPop>();
    // Goes in through addStandIn, as TeamCreateWindow and SkillInfoPanel do below; the other
    // classes use addScreen.
    directory.addStandIn<TeamRoleAddExpResultPopWindow>();
    directory.addScreen<RankPopWindow>();
    directory.addScreen<YuanPopWindow>();
    directory.addStandIn<TeamCreateWindow>();
    directory.addScreen<URLPopWindow>();
    // The campaign's
    directory.addScreen<TiLiAddPopWindow>();
    directory.addScreen<QuestTimePopWindow>();
    directory.addScreen<RandomResPopWindow>();
    directory.addStandIn<SkillInfoPanel>();
    directory.addScreen<taben::TaBenSelectPopWindow>();
    // The ninja way's
    directory.addScreen<NewFunctionTipPop_ZhuangBeiQiangHua>();
    // The scroll fragments'
    directory.addScreen<CanJuanSuccessPopWindow>();
    // A class of its own beside CanJuanSuccessPopWindow, so it needs its own entry.
    directory.addScreen<CanJuanSuccessPopWindow2>();
    directory.addScreen<CanJuanFailPopWindow>();
    directory.addScreen<NewFunctionTipPop_CanQuanPinHe>();
    // The gate-climbing contest's
    directory.addScreen<XueZhanRankPrizeWindow>();
    // The events hub and daily sign-in
    directory.addScreen<qiandao::QianDaoPopWindow>();
    directory.addScreen<notice::GongGaoPopWindow>();
    directory.addScreen<pk::FriendInviteView>();
    directory.addScreen<pk::UseItemWindow>();
    directory.addScreen<pk::HuiFuYiZhiWindow>();
    directory.addScreen<kuafu::JiLiPopWindow>();
    // Constructing this window already claims a texture pool, which dispose gives back, so an
    // instance made by name has to be disposed even if it is never shown.
    directory.addScreen<PkPrizeGetResultPop>();
    // The store's and the recharge rebate's
    directory.addScreen<CashShopBuyResult>();
    directory.addScreen<chongzhiyouli::ChongZhiYouLiPopWindow>();
    // The recharge's and the gift code's
    directory.addScreen<CDKeyResult>();
    directory.addScreen<CDKeyWindow>();
    directory.addScreen<InvitationCodeWindow>();
    directory.addScreen<chongzhi::ChongZhiSurePage>();
    directory.addScreen<chongzhi::ChongZhiKaPage>();
    directory.addScreen<chongzhi::ChongZhiCenterPage>();
    directory.addScreen<chongzhi::ChongZhiPage>();
    directory.addScreen<FirstChongZhiMoreWindow>();
    directory.addScreen<VipContentPop>();
    // Its defaults are an empty status, price 0 and need 0. Since configUI writes the message only
    // once, construct must replace them before the window is built.
    directory.addScreen<MonthCardPopWindow>();
    // The member advancement's help, the lucky cat's result and the world boss's automatic battle
    directory.addScreen<RongHeHelpWindow>();
    directory.addScreen<ZhaoCaiResultWindow>();
    directory.addScreen<KouYeWindow>();
    // The top bars' stamina recovery query
    directory.addScreen<InfoPopWindow>();
}

} // namespace qz::ui::displays::pop
