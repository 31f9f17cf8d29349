#include "qz/ui/displays/pop/PopWindows.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/pop/ArenaPopWindows.h"
#include "qz/ui/displays/pop/CampaignPopWindows.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/ContestPopWindows.h"
#include "qz/ui/displays/pop/CreationPopWindows.h"
#include "qz/ui/displays/pop/DisconnectPop.h"
#include "qz/ui/displays/pop/EquipInfoPanel.h"
#include "qz/ui/displays/pop/EquipPopWindows.h"
#include "qz/ui/displays/pop/EventPopWindows.h"
#include "qz/ui/displays/pop/FragmentPopWindows.h"
#include "qz/ui/displays/pop/FumoInfoPanel.h"
#include "qz/ui/displays/pop/GrowthPopWindows.h"
#include "qz/ui/displays/pop/LevelUpWindow.h"
#include "qz/ui/displays/pop/NewFunctionTipPop.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow2.h"
#include "qz/ui/displays/pop/RoleInfoPanel.h"
#include "qz/ui/displays/pop/ShopPopWindows.h"

namespace qz::ui::displays::pop {

void PopWindows::addTo(game::handlers::ScreenDirectory& directory)
{
    directory.addScreen<NoticePopWindow>();
    directory.addScreen<NoticePopWindow2>();
    directory.addScreen<LevelUpWindow>();
    directory.addScreen<NewFunctionTipPop_DuiYuanChuanCheng>();
    directory.addScreen<NewFunctionTipPop_XiuLian10>();
    directory.addScreen<NewFunctionTipPop_DuiYuanTuPo>();
    directory.addScreen<NewFunctionTipPop_RenZheDaZhan>();
    directory.addScreen<NewFunctionTipPop_XinFa>();
    directory.addScreen<ChongZhiConfirmWindow>();
    directory.addScreen<ChongZhiPopWindow>();
    directory.addScreen<DisconnectPop>();
    directory.addScreen<EquipInfoPanel>();
    directory.addScreen<GemstoneItemInfoPopWindow>();
    directory.addScreen<JingLianReslutPopWindow>();
    directory.addScreen<NewFunctionTipPop_XiuLian>();
    directory.addScreen<NewFunctionTipPop_DuiYuanZhaoMu>();
    directory.addScreen<ShowTeamPopWindow>();
    directory.addScreen<BuyItemPopWindow>();
    directory.addScreen<LiBaoInfoWindow>();
    directory.addScreen<BaoXiangInfoWindow>();
    directory.addScreen<ItemInfoWindow>();
    directory.addScreen<TeamRoleAddExpResultPopWindow>();
    directory.addScreen<RonghePopWindow>();
    directory.addScreen<RoleCard>();
    directory.addScreen<RoleInfoPanel>();
    directory.addScreen<FlyInfoPanel>();
    directory.addScreen<RankPopWindow>();
    directory.addScreen<TeamCreateWindow>();
    // The campaign's
    directory.addScreen<TiLiAddPopWindow>();
    directory.addScreen<SuZhanPopWindow>();
    directory.addScreen<JuQingView>();
    directory.addScreen<RandomResPopWindow>();
    directory.addScreen<SkillInfoPanel>();
    directory.addScreen<NewFunctionTipPop_ZhuangBeiQiangHua>();
    // The scroll fragments'
    directory.addScreen<CanJuanSuccessPopWindow>();
    directory.addScreen<CanJuanSuccessPopWindow2>();
    directory.addScreen<CanJuanFailPopWindow>();
    directory.addScreen<NewFunctionTipPop_CanQuanPinHe>();
    // The gate-climbing contest's and the finger-guessing event's
    directory.addScreen<XueZhanRankWindow>();
    directory.addScreen<XueZhanRankPrizeWindow>();
    directory.addScreen<XueZhanResultCell>();
    directory.addScreen<CaiQuanPopWindow>();
    // The events hub and daily sign-in
    directory.addScreen<QianDaoPopWindow>();
    directory.addScreen<GongGaoPopWindow>();
    directory.addScreen<XuYuanResultWindow>();
    directory.addScreen<ZhiDianResultWindow>();
    directory.addScreen<FumoInfoPanel>();
    directory.addScreen<FriendInviteView>();
    directory.addScreen<UseItemWindow>();
    // The store's and the recharge rebate's
    directory.addScreen<CashShopBuyResult>();
    directory.addScreen<ChongZhiYouLiPopWindow>();
}

} // namespace qz::ui::displays::pop
