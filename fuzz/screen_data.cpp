// Screens handed any JSON: a screen made by name from the screen directory, given the JSON as its
// constructor's arguments (a pop-up made by name) or under its declared data keys, built on its
// atlases, run for some frames and closed, neither crashes nor throws, and leaves nothing behind:
// no atlas of the loader and no texture pool but the stack's own (checked after each input; ASan
// and the leak check see the rest).
//
// Input: the first byte picks the row (modulo the rows), the rest is JSON; a first byte 0xFF and a
// second byte pick the row 255 + the second byte, the JSON after them. A row's arguments are
// the JSON when it is an array, else [JSON]; a row of keys hands each declared key the JSON's
// member of that name (the whole JSON when it is no object, and under the key "", the fight
// pages' report), before the screen is shown and again once it is built (a hub cell is built as
// soon as it is on the stage, as its hub builds the chosen cell). A screen that takes the skill
// panel's seal refresh is then handed the JSON as its list of skills too, and the chat page's rows
// are made from each of the arguments as a chat list entry. The gate war's ranking takes the JSON
// as a ranking reply and a row of it the JSON as its player and as its row; the gate war's views
// are made with the JSON as their record and every button of theirs is pressed; the ring's manager
// takes it as its three list replies, and the card deal's cards are tapped. The gem page's row also
// takes the JSON as the stored stone bag and as the piece on the page, and its replies as records,
// on each tab; the gem rules and the gem rows take it too, every button pressed, and the gem
// pop-ups' buttons are pressed. The world boss's cell asks to
// open and counts a while; its fight page takes the attack six times more and rolls its log; its
// manager takes the JSON as its replies and prizes, its live ranking panel as entries and its
// ranking row as row data. The equipment pages take their piece and kind
// from the JSON's "selectEquip" and "selectType" (as their openers hand them over). The
// announcement board takes the JSON as its announcements too, the system page as the login
// reply's switches, and taps every row it lists. The guild member list and the
// applications run over the real data managers for a viewer of the JSON's `myrank` (1 without
// one): the first member rows' strips are opened and every button pressed (the confirmations and
// the appointment real pop-ups), one confirmation confirmed and the keys handed again while
// another is open; the applications' buttons and their first rows' are pressed. The fragment page
// takes the JSON as its replies and builds the book icons from it; the owners page takes it as its
// record. The ninja-way item pop-up's buttons are pressed, and the ninja-way manager takes the
// JSON as the stored items and as an item update; the ninja-way page's tabs take it as their
// replies, and its practice buttons are pressed. The welfare pages read it as their stored
// records and a claim's reply, and their buttons are pressed. The bag page's toggles are tapped
// and its rows' buttons pressed. The recruit result page takes the JSON as its record and runs its
// prize pick to the board. Finger-guessing's screens read the JSON as the pairs on show and copied
// at a throw too, and their pop-ups' buttons are pressed. The substitute page takes the JSON as a
// new line-up as well, and the bonus pop-up's row as its records. Another player's awakening view is
// selected and handed its member again.
// The battle order page reads the JSON as the stored line-up, and its first row raises its change
// with nothing picked.
// The equipment bag page takes the JSON's "EquipBagData" and "FragmentBagData" as the stored
// bags too and shows each tab with each category, quick select and confirm pressed. The secret
// shop takes the JSON as its manager's replies and its rows' records, every button pressed.
// The recruit event's cell presses every button, taps its chests and touches its member; its prize preview takes
// the JSON as the events manager's reply and as rows whose icons are tapped. The eight-gates cell
// asks to open and takes the JSON as its query's and its buttons' replies, and is built again.
// The card recharge form presses every face value, types the JSON's amount or card and continues;
// its confirmation is confirmed.
// The dungeon pages take the JSON as the stored list and chapter too, and their buttons, the entry
// window's and the return row are pressed; the chapter page's rows are also made of it.
// The tutoring page takes the JSON as its hub row and a refresh, counts, has its thanks pressed and
// goes through the page cache; its result window takes it as the reply; the noodle page and the
// exploration page take it under their keys, their buttons pressed, each built again.
// The reforging page takes the JSON's "selectEquip" as its piece and the JSON's "recasts" (or the
// JSON) as the stored piece's stages; every stage button, the forge button and the stage pictures
// are pressed, and the JSON reaches it under "chongZhuRes" again.
// The lucky cat takes the JSON as its query, a try's result and a message, is tried, rolls its reels
// out and is built again; the wish cell, its picker and result window press every button they have.
// The dice treasure hunt's cell asks to open and opens the board; the board takes the JSON as a
// board, a roll and the gains, every button pressed, its chain run and the gains window opened.
// The refining page takes the JSON's "selectEquip" as the piece handed over and its "BagData" as
// the stored bag; every material cell is tapped, then give-up, refine and give-up twice.
// The recharge confirmation is confirmed; the web payment view opens on its arguments, takes their
// texts as its page's locations and closes by the completion address or the back key.
// The guild fight replay takes the JSON as its report, any key, and plays it for 600 frames (its
// clips end on the next frame without battle content), through its rounds or back to 0513.
// The level-up page and the equip selection page take the JSON's "openRenDaoPage" as the stored
// items (the level-up target its "shengji_item", else the first item, the pick slot its "slot");
// every feed cell is tapped, each toggle pressed twice, confirm and cancel pressed, the JSON handed
// as the level-up reply, and the page is left mid-selection; the equip page picks its first row.
// The limited-time events page takes the JSON as its stored and delivered events and updates, plain
// and as records; every page is shown, every row's claim made and every prize icon told.
//
// The screens run on a kit stage over a recording GPU context, with the atlases each row names and
// every table and per-id picture of content/, made from their sources at start-up as the content
// build makes them. A screen that lands adds its row below.
// Seeds (fuzz/seeds/screen_data): each row's usual arguments, nulls, wrong kinds.
// The timed reward cells (month card, spending rebate, invitation prizes) take the JSON under
// their query and claim keys, with tier rows of any length.
// The guild challenge page runs its countdown, presses every token button, gives up, presses
// them again, confirms and presses every other button; its pop-ups press their own buttons.
// The line-up order page picks each row, swaps it with the next, unpicks and sends the order; the
// spoils page presses its rows' distribute buttons (over a stored member list when the JSON holds
// one under "familyMember"), its log and back buttons; the member picker picks its rows one after
// another and presses OK, the amount pop-up steps up and down from both ends and confirms, the log
// presses OK and another pop-up is opened after it.
#include "ContentAtlas.h"
#include "RecordingStage.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/ValidationQueue.h"
#include "kit/data/ListCollection.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/StageWebView.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/Services.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IChengHaoManager.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/idea/fb/EnterFBWindow.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/FBPage.h"
#include "qz/idea/fb/FBSubListCell.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"
#include "qz/net/data/huodong/ConsumeHuodongRecords.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"
#include "qz/net/data/mail/MailRecords.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/common/layerScrollController/RowWindowContainer.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/ItemIcon2.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZLootChipCell.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QZTitlePanel1.h"
#include "qz/ui/components/QZTitlePanel2.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzLayerPageListRender.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/MaterialTile.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/data/XinFaDataManager.h"
#include "qz/ui/displays/SlotPickerPage.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/displays/bag/BagPanel.h"
#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpRender.h"
#include "qz/ui/displays/baoshi/GemstonePage.h"
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "qz/ui/displays/chat/ChatElementRender.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "qz/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiPage.h"
#include "qz/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "qz/ui/displays/chongzhi/ChongZhiZFBWebView.h"
#include "qz/ui/displays/chongzhi/RadioButton.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/chongzhu/ChongZhuPage.h"
#include "qz/ui/displays/equip/EquipPage.h"
#include "qz/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "qz/ui/displays/equip/jinglian/JingLianCells.h"
#include "qz/ui/displays/family/FamilyCaiQuanPage.h"
#include "qz/ui/displays/family/FamilyCaiQuanPopWindows.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyEventsInfoRender.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"
#include "qz/ui/displays/family/FamilyMemberCell.h"
#include "qz/ui/displays/family/FamilyMemberPage.h"
#include "qz/ui/displays/family/FamilyPage.h"
#include "qz/ui/displays/family/FamilyShenQingPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyChuangGuanPopWindows.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "qz/ui/displays/family/chuangguan/FamilyZhanLiPinPopWindows.h"
#include "qz/ui/displays/friend/EnYuanPage.h"
#include "qz/ui/displays/fumo/FumoPage.h"
#include "qz/ui/displays/fumo/FumoStrengthenWindow.h"
#include "qz/ui/displays/kuafu/KuaFuPkView.h"
#include "qz/ui/displays/kuafu/ZhanBaoView.h"
#include "qz/ui/displays/mail/MailItemRender2.h"
#include "qz/ui/displays/mail/MailPage.h"
#include "qz/ui/displays/pk/PkPrizeListView.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/qiyu/CanBaiCell.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"
#include "qz/ui/displays/qiyu/CanJuanCell2.h"
#include "qz/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "qz/ui/displays/qiyu/ContinuousLandingCell.h"
#include "qz/ui/displays/qiyu/GiftsCell.h"
#include "qz/ui/displays/qiyu/LaMianCell.h"
#include "qz/ui/displays/qiyu/LevelPrizeCell.h"
#include "qz/ui/displays/qiyu/LevelPrizeElementRender.h"
#include "qz/ui/displays/qiyu/XuYuanCell.h"
#include "qz/ui/displays/qiyu/XuYuanResultWindow.h"
#include "qz/ui/displays/qiyu/XuYuanSelectRolePage.h"
#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "qz/ui/displays/qiyu/ZhaoCaiCell.h"
#include "qz/ui/displays/qiyu/ZhiDianCell.h"
#include "qz/ui/displays/qiyu/bamen/BaMenCell.h"
#include "qz/ui/displays/qiyu/caiquan/CaiQuanWindows.h"
#include "qz/ui/displays/qiyu/kouye/DamageRankPanel.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangData.h"
#include "qz/ui/displays/qiyu/kouye/PaiHangListRender.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopListRender.h"
#include "qz/ui/displays/qiyu/leitai/PaiHangListRender.h"
#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"
#include "qz/ui/displays/qiyu/playergrow/PlayerGrowCell.h"
#include "qz/ui/displays/qiyu/recruit/RecruitCell.h"
#include "qz/ui/displays/qiyu/recruit/RecruitHelpListRender.h"
#include "qz/ui/displays/qiyu/recruit/RecruitRankListRender.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoPage.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "qz/ui/displays/qiyu/xiulian/XiuLianStartPane.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "qz/ui/displays/rendao/RenDaoPage.h"
#include "qz/ui/displays/rendao/RenDaoSelectPage.h"
#include "qz/ui/displays/rendao/RenDaoShengJiListRender.h"
#include "qz/ui/displays/rendao/RenDaoShengJiPage.h"
#include "qz/ui/displays/rendao/XiuXiPanel.h"
#include "qz/ui/displays/reward/RewardCell.h"
#include "qz/ui/displays/reward/RewardElementRender.h"
#include "qz/ui/displays/reward/RewardPage.h"
#include "qz/ui/displays/reward/RewardPrizeInfo.h"
#include "qz/ui/displays/secretshop/DarTorqDaoPage.h"
#include "qz/ui/displays/secretshop/DarTorqDaoRender.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"
#include "qz/ui/displays/setting/SettingItemRender.h"
#include "qz/ui/displays/setting/SettingPage.h"
#include "qz/ui/displays/skill/SkillPage.h"
#include "qz/ui/displays/skill/SkillThinkPage.h"
#include "qz/ui/displays/skill/SkillThinkResultPage.h"
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"
#include "qz/ui/displays/store/GetPartnerCell.h"
#include "qz/ui/displays/store/GetPartnerView.h"
#include "qz/ui/displays/store/StoreItemElement.h"
#include "qz/ui/displays/store/StoreItemView.h"
#include "qz/ui/displays/store/StorePage.h"
#include "qz/ui/displays/subTeam/SubTeamPopWindow.h"
#include "qz/ui/displays/suzhan/SuZhanListRender.h"
#include "qz/ui/displays/taben/TaBenSelectPopWindow.h"
#include "qz/ui/displays/team/BuZhenCell.h"
#include "qz/ui/displays/team/BuZhenPage.h"
#include "qz/ui/displays/team/ChuanGongPopWindow.h"
#include "qz/ui/displays/team/DiscipleBreakPage.h"
#include "qz/ui/displays/team/DiscipleFostePager.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/team/RoleSelectPage.h"
#include "qz/ui/displays/team/RongHePanel.h"
#include "qz/ui/displays/team/RonghePopWindow.h"
#include "qz/ui/displays/team/TransformSelectPage.h"
#include "qz/ui/displays/war/JuQingView.h"
#include "qz/ui/displays/warbook/WarBookItemRender.h"
#include "qz/ui/displays/warbook/WarBookPage.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"
#include "tools/dattool/DatTableWriter.h"
#include "tools/uiatlas/AtlasBuilder.h"
#include "tools/uiatlas/AtlasManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// How a row hands the JSON over: as the arguments, under the keys, or as the record of a view made
// with [atlas, record] (the gate war's views, made without their cell's atlas).
enum class Given { Arguments, Keys, Record };

struct Row {
    const char* name; // the screen's class name in the directory
    Given given;
    bool popUp;                       // shown as a modal pop-up, else added to the stage
    std::vector<const char*> atlases; // the interface atlases it loads
    std::vector<const char*> keys;    // for Given::Keys: its declared data keys
    int frames = 6;                   // frames run once it is shown
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table{
        {"ItemInfoWindow", Given::Arguments, true, {"ui_popupwindow", "ui_item_info"}, {}},
        {"TeamRoleAddExpPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_selectlist"}, {}},
        {"TeamRoleAddExpResultPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_team", "ui3_team_bg"}, {}},
        {"LeitaiHelpPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"FirePage",
         Given::Keys,
         false,
         {"ui_qiyu_header"},
         {"CanjuanBag", "CanjuanSkill", "leitaiZhanIndex", "kouYeLaiXiOpen", "xueZhanIndex", "xueZhanGateInfo",
          "xueZhanNodeBuffer", "xueZhanNodePrize", "xueZhanYesterdayBuffer"}},
        // Every key the events hub routes: its bindings, the keys other screens hand it, and the
        // contest page's keys it routes when handed them.
        {"QiYuPage",
         Given::Keys,
         false,
         {"ui_qiyu_header", "ui_canjuan", "ui_icon_canjuan_2"},
         {"playerData",
          "CanjuanBag",
          "ZhiDianData",
          "LevelPrizeData",
          "LevelPrizeGainRes",
          "zhaocaiQuery",
          "zhaocaiResult",
          "zhaocaiMsg",
          "langhuanfudiQuery",
          "langhuanfudiResult",
          "continuousLoginResult",
          "continuousPrizeResult",
          "consumeRebateQuery",
          "consumeRebateGain",
          "kouYeLaiXiOpen",
          "tanBaoOpen",
          "xueZhanIndex",
          "xueZhanGateInfo",
          "CanjuanSkill",
          "caiQuan",
          "caiQuanResult",
          "kaorouFirstPage",
          "kaorouDianCanRes",
          "kaorouDuiHuanRes",
          "kaorouKaiChiRes",
          "kaorouDuiHuan",
          "kaorouDianCan",
          "xiulianOpen",
          "xiulianResult",
          "xiulianSelectRole",
          "playergrowOpen",
          "InvitationCodeQuery",
          "InvitationCodeGain",
          "monthCardQuery",
          "monthCardGain",
          "timeroom_train",
          "timeroom_continue",
          "timeroom_query_train",
          "timeroom_add_times",
          "timeroom_practice",
          "recruit_query",
          "recruit_gain",
          "laMian",
          "xuYuan",
          "CanBaiQueryResult",
          "mianzhan_time"}},
        {"SkillInfoPanel", Given::Arguments, true, {"ui_popupwindow", "ui_infopanel", "ui_skill_bg"}, {}},
        {"SkillInfoPanel2",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_infopanel", "ui_skill_bg", "ui_icon_canjuan_2"},
         {}},
        {"YuanPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_yuan"}, {}},
        {"ShowTeamPopWindow",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_team", "ui2_chenghao", "ui2_tibuduiyuan", "ui3_juexing", "ui3_team_bg"},
         {}},
        {"RankPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_rank_select"}, {}},
        {"FumoInfoPanel", Given::Arguments, true, {"ui3_recruit_extra_window", "ui3_fumo"}, {}},
        {"LiBaoInfoWindow", Given::Arguments, true, {"ui_popupwindow", "ui_bag"}, {}},
        {"BaoXiangInfoWindow", Given::Arguments, true, {"ui_popupwindow", "ui_bag"}, {}},
        {"RoleInfoPanel", Given::Arguments, true, {"ui_popupwindow", "ui_team", "ui_infopanel"}, {}},
        {"FlyInfoPanel",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_team", "ui_infopanel", "ui3_team_bg", "ui3_fly"},
         {}},
        {"RoleCard", Given::Arguments, true, {"ui_team"}, {}},
        {"TeamRoleView", Given::Arguments, false, {"ui_team"}, {}},
        // The fight pages take the report under "". The fight page plays it for 600 frames (12 s on
        // the clock): with no battle content every clip ends on the next frame, so a report plays
        // through its columns, rounds and hand-over, or still waits, within them.
        {"FightPage",
         Given::Keys,
         false,
         {"ui_fight", "ui_quest_bg_xianren", "ui_quest_bg_xuezhan", "ui_quest_bg_kouyelaixi", "ui_quest_bg_1",
          "ui_quest_bg_2", "ui_quest_bg_3"},
         {""},
         600},
        {"FightResultPage",
         Given::Keys,
         false,
         {"ui_fightresult", "ui_quest_bg_xianren", "ui_quest_bg_xuezhan", "ui_quest_bg_1", "ui_quest_bg_2",
          "ui_quest_bg_3"},
         {""},
         12},
        {"MonthCardPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"TeamPage",
         Given::Keys,
         false,
         {"ui_team", "ui2_chenghao", "ui2_tibuduiyuan", "ui3_juexing", "ui3_team_bg"},
         {"teamRes", "TeamMemberData"}},
        // The awakening page takes its member under "" (it reads no key).
        {"TrainPage", Given::Keys, false, {"ui_team", "ui3_juexing"}, {""}},
        {"TeamRoleCellRender", Given::Arguments, false, {"ui3_team_bg"}, {}},
        {"FirstPage",
         Given::Keys,
         false,
         {"ui_index", "ui4_lthuodong", "ui4_leitai"},
         {"teamRes", "mailNewMessege", "reward_items_update", "continuousLoginState"}},
        {"BugLaBaPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The guild page; the guild lists' builders and the event row take the JSON too (below).
        {"FamilyPage",
         Given::Keys,
         false,
         {"ui2_family_first_page", "ui2_create_join_family"},
         {"familyopen", "familyChangeNoticeRes"}},
        {"FamilyCreatePopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_title", "ui2_family_create"}, {}},
        {"FamilyModifyNoticePopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The chat page also hands the JSON's elements to its rows as list entries.
        {"ChatPage", Given::Keys, false, {"ui_chat", "ui_tab"}, {"MessageChatItem", "ChatListData"}},
        {"SendMessageWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"LeaveMessegeWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The feast's hub cell, built as the hub builds the chosen cell, and its two result pop-ups.
        {"KaoRouCell",
         Given::Keys,
         false,
         {"ui2_kaorou_firstpage", "ui2_kaorou_diancan", "ui2_kaorou_duihuan", "ui_role_head", "ui_icon",
          "ui_selectlist", "ui_popupwindow"},
         {"kaorouFirstPage", "kaorouDianCan", "kaorouDianCanRes", "kaorouKaiChiRes", "kaorouDuiHuan",
          "kaorouDuiHuanRes"},
         12},
        {"KaoRouKaiChiResultPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_role_head"}, {}},
        {"KaoRouDuiHuanResultPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The prologue fight: the fight's id under "" (any other value is ignored), its cards flown in.
        {"StoryFightPage", Given::Keys, false, {"ui_fight", "ui_game_start_bg"}, {""}, 60},
        // The player state runs 60 frames, so that its countdowns tick; the stamina top-up, the purchase
        // and its result.
        {"InfoPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_info_bg", "ui_icon"}, {}, 60},
        {"TiLiAddPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_tili"}, {}},
        {"BuyItemPop", Given::Arguments, true, {"ui_popupwindow", "ui_buy_pop", "ui_icon"}, {}},
        {"CashShopBuyResult", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The gate war's hub cell under its five keys (its views made by name), and its ranking,
        // which also takes the JSON as a ranking reply (below).
        {"XueZhanCell",
         Given::Keys,
         false,
         {"ui_xuezhan"},
         {"xueZhanIndex", "xueZhanYesterdayBuffer", "xueZhanGateInfo", "xueZhanNodeBuffer", "xueZhanNodePrize"}},
        {"XueZhanRankWindow", Given::Arguments, true, {"ui_popupwindow", "ui_xuezhan_rank", "ui_tab"}, {}},
        // The ring's top ranking; the ring's manager also takes the JSON as its three replies (below).
        {"LeitaiTopPaiHangWindow",
         Given::Arguments,
         true,
         {"ui3_recruit_extra_window", "ui_number", "ui_ruvath_rank", "ui4_leitai_page2"},
         {}},
        // The join and ranking pages under their keys (the join page's first row also has its strip
        // open when the keys come again), and the guild information pop-up with the JSON as detail.
        {"FamilyJoinPage",
         Given::Keys,
         false,
         {"ui2_family_join", "ui_tab", "ui_popupwindow", "ui2_family_infopop"},
         {"familyRankList", "familyJoinSearchRes", "FamilyApplyRes", "familyDetail"}},
        {"FamilyRankPage",
         Given::Keys,
         false,
         {"ui2_family_rank", "ui_tab", "ui_popupwindow", "ui2_family_infopop"},
         {"familyRankList", "familyDetail"}},
        {"FamilyInfoPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_family_infopop"}, {}},
        // The fight and robbery results and the prize results; the card deal's cards are tapped too.
        {"CanJuanSuccessPopWindow2", Given::Arguments, true, {"ui_popupwindow", "ui_popupwindow2", "ui3_lootchip"}, {}},
        {"CanJuanSuccessPopWindow",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_popupwindow2", "ui_icon_canjuan_2"},
         {}},
        {"CanJuanFailPopWindow", Given::Arguments, true, {"ui_small_popup_window"}, {}},
        {"PkPrizeGetResultPop", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"XueZhanRankPrizeWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The arena page over the real data managers (below): once built it shows the ranking, so
        // the JSON reaches the ranking as an arena panel, its rows built from it.
        {"PkPage",
         Given::Keys,
         false,
         {"ui_pk", "ui_tab", "ui_pkprize"},
         {"AreanPanelData", "ArenaScore", "ArenaJinJiCount", "kuaFuPkPlayer", "kuaFuPkZhanBao"},
         10},
        {"UseItemWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"HuiFuYiZhiWindow", Given::Arguments, true, {"ui_popupwindow", "ui_pk_huifu_yizhi"}, {}},
        {"FriendInviteView", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The equipment detail panel (frames enough for its guide check a frame after the build and
        // the card's pictures) and the advancing help.
        {"EquipInfoPanel",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_infopanel", "ui_equip_bg_1_2", "ui_equip_bg_2_2", "ui_equip_bg_3_2", "ui_equip_bg_4_2"},
         {},
         10},
        {"EquipAdvanceHelpPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The gem page over the real data managers, the JSON also as the stored stone bag and as the
        // piece on the page (below); its pop-ups made from the JSON as their arguments.
        {"GemstonePage",
         Given::Keys,
         false,
         {"ui2_baoshi_page", "ui_tab", "ui_popupwindow", "ui2_baoshi_select_pop", "ui2_baoshi_levelup_pop"},
         {"baoshiOpenRes", "baoshiXiangQianRes", "baoshiChaiChuRes"}},
        {"GemstoneSelectPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_baoshi_select_pop"}, {}},
        {"GemstoneLevelUpPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_baoshi_levelup_pop"}, {}},
        // The cross-server inspiration: any attribute texts and time.
        {"JiLiPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_kuafu_jili"}, {}},
        // The ring's cell under its key for 60 frames (its countdown steps), and the shop and the
        // fight reports; each of these also hands the JSON, and each element of it, to the ring's
        // three row classes as their row data, and taps each row's button (below).
        {"LeitaiCell",
         Given::Keys,
         false,
         {"ui4_leitai_page1", "ui4_leitai_page2", "ui2_family_chuangguan_page", "ui3_recruit_extra_window"},
         {"leitaiZhanIndex"},
         60},
        {"LeitaiShopWindow",
         Given::Arguments,
         true,
         {"ui3_recruit_extra_window", "ui_number", "ui_ruvath_rank", "ui4_leitai_page2"},
         {}},
        {"LeitaiPaiHangWindow",
         Given::Arguments,
         true,
         {"ui3_recruit_extra_window", "ui_number", "ui_ruvath_rank", "ui4_leitai_page2"},
         {}},
        // The world boss: its hub cell (the open request and a second of countdown), its fight page
        // over the real managers (the attack handed six times more, the log rolled, left mid-roll)
        // and its ranking window, whose manager also takes the JSON as its replies, and whose live
        // ranking panel and ranking row take it as entries and as row data (below).
        {"KouYeCell",
         Given::Keys,
         false,
         {"ui_ruvath_page1", "ui_small_popup_window", "ui_popupwindow"},
         {"kouYeLaiXiOpen"},
         60},
        {"KouYeFightPage",
         Given::Keys,
         false,
         {"ui_ruvath_page2"},
         {"kouYeLaiXiEnterFight", "kouYeLaiXiActivePaiHang", "kouYeLaiXiPlayerInfo"},
         30},
        {"KouYePaiHangWindow", Given::Arguments, true, {"ui_popupwindow", "ui_number", "ui_ruvath_rank", "ui_bag"}, {}},
        // The member-development pages over the real data managers (below): the JSON is also their
        // member (selectRole), its "realmpage" the breakthrough tab, its "RoleBagData" and "BagData"
        // the stored bags; their replies reach them as records read from the JSON; the buttons that
        // send are tapped, and the breakthrough page's soul rows.
        {"DiscipleFostePager", Given::Keys, false, {"ui_foster", "ui_tab", "ui_icon"}, {"RoleData"}},
        {"FosterResultView", Given::Keys, false, {"ui_foster", "ui_tab", "ui_icon"}, {"RoleTrainRes"}},
        {"DiscipleBreakPage",
         Given::Keys,
         false,
         {"ui_disciple_break", "ui_icon", "ui_xinfa", "ui_tab", "ui_role_head"},
         {"SoulBreakData", "SoulRealmBreakData"}},
        // The advancing page (frames enough for its flatten a second on) and the selling page, over
        // the real data managers: the piece is the JSON's "selectEquip", the kind its "selectType"
        // (below).
        {"EquipAdvancePage", Given::Keys, false, {"ui3_equip_advance", "ui_icon", "ui_tab"}, {"equipAdvanceRes"}, 60},
        {"EquipSellPage", Given::Keys, false, {"ui_selectlist", "ui_tab"}, {"EquipBagData"}},
        // The announcement board, its title from the arguments and its announcements from the
        // notice manager (below), one card a frame; and the system page with the JSON as the login
        // reply's switches, every row tapped and the help view opened (below).
        {"GongGaoPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_bag"}, {}, 12},
        {"SettingPage", Given::Keys, false, {"ui_setting", "ui_about", "ui_tab"}, {}},
        // The equipment detail pop-up of the gem screens, the JSON as its arguments and then as its
        // piece in every mode (below); the seal picker, the JSON as its arguments and (itself, or an
        // array's last element) as the stored skill bag.
        {"GemstoneItemInfoPopWindow",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_infopanel", "ui2_xiangqian_pop", "ui3_fumo", "ui_equip_bg_1_2", "ui_equip_bg_2_2",
          "ui_equip_bg_3_2", "ui_equip_bg_4_2"},
         {},
         10},
        {"TaBenSelectPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui3_taben_select_popup"}, {}},
        // The guild member list (its strips pressed, below), the applications and the appointment.
        {"FamilyMemberPage",
         Given::Keys,
         false,
         {"ui2_family_member", "ui_tab", "ui_popupwindow", "ui2_family_renmingpop"},
         {"familyMember", "familyMemberRes"}},
        {"FamilyShenQingPage", Given::Keys, false, {"ui2_family_shenqing", "ui_tab"}, {"familyGuanli"}},
        {"FamilyRenMingPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_family_renmingpop"}, {}},
        // A skill-fragment page made from the JSON as its page record; once built it also takes the
        // JSON (and each of its elements) as "CanjuanSkill" replies, plain and read as the record, its
        // rows' buttons are pressed and icons tapped (the fragment pop-up's atlases), and the two
        // book icons are made of the JSON and its elements (below).
        {"CanJuanCell2",
         Given::Arguments,
         false,
         {"ui_canjuan2", "ui_icon_canjuan_2", "ui_icon", "ui_popupwindow", "ui_infopanel", "ui_skill_bg"},
         {}},
        // The owners page under its key, the JSON also read as the owners record, then back from the
        // cache and its return button touched (below).
        {"CanjuanOwnerListView",
         Given::Keys,
         false,
         {"ui_canjuan_owner", "ui_tab", "ui_icon", "ui_role_head"},
         {"CanjuanOwnerList"}},
        // The gate war's five views, each made by name with any JSON as its record, every button
        // pressed (the prize's collect opens its list); the run's result pop-up.
        {"XueZhanIndexCell", Given::Record, false, {"ui_xuezhan", "ui_xuezhan_index"}, {}},
        {"XueZhanTeamCell_IOS", Given::Record, false, {"ui_xuezhan", "ui_xuezhan_team"}, {}},
        {"XueZhanSelectedPropCell_IOS", Given::Record, false, {"ui_xuezhan", "ui_xuezhan_prop"}, {}},
        {"XueZhanSelectedPropCell2_IOS", Given::Record, false, {"ui_xuezhan", "ui_xuezhan_prop2"}, {}},
        {"XueZhanPrizeCell_IOS",
         Given::Record,
         false,
         {"ui_xuezhan", "ui_xuezhan_prize", "ui_popupwindow", "ui_bag"},
         {}},
        {"XueZhanResultCell", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The ninja-way item pop-up: any item (a plain object of its fields), type and extra, its
        // buttons pressed; over the real ninja-way manager, which also builds its lists from the JSON.
        {"RenDaoInfoPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_icon"}, {}},
        // The welfare pages of the events hub over the real data managers: the login page takes the
        // JSON as its event and as a claim reply (below); the growth fund and the level prizes read
        // it as their stored records too, and their buttons are pressed (below); the realm help takes
        // it as its title.
        {"ContinuousLandingCell",
         Given::Keys,
         false,
         {"ui2_continuous_landing", "ui_icon", "ui_role_head", "ui_equip_icon"},
         {"continuousLoginResult"}},
        {"PlayerGrowCell", Given::Keys, false, {"ui2_playgrow_page", "ui_title", "ui_icon"}, {"playergrowOpen"}},
        {"LevelPrizeCell", Given::Keys, false, {"ui_level_prize"}, {"LevelPrizeData"}},
        {"RealmHelpPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The bag page over the real data managers: the JSON is the bag, its "selectedType" the
        // group; each toggle is tapped, then every row's buttons pressed and its frame touched
        // (below).
        {"BagPanel", Given::Keys, false, {"ui_bag", "ui_disciple", "ui_tab", "ui_icon"}, {"BagData"}},
        // The mail page also takes the JSON decoded as its mail list and as a prize reply, picks
        // every tab and presses the buttons of the rows shown (mailPage below).
        {"MailPage",
         Given::Keys,
         false,
         {"ui_mail", "ui_tab", "ui_popupwindow", "ui_bag", "ui_icon"},
         {"MailData", "MailSystemPrize"}},
        {"LangHunFuDiCell", Given::Keys, false, {"ui_tonglingxunbao"}, {"langhuanfudiQuery", "langhuanfudiResult"}, 60},
        {"PrizePopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The waterfall training's result: the JSON as its arguments (the coming-out record).
        {"XiuLianResultPopWindow",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui2_xiulian_result", "ui_icon", "ui_role_head", "ui_icon_jinglian"},
         {}},
        // The recruit result page: the JSON as its record (under the key ""), its prize pick run to
        // the end (below).
        {"RoleGetView",
         Given::Keys,
         false,
         {"ui_team", "ui3_rolegetview", "ui_icon", "ui_role_head", "ui_equip_icon"},
         {""}},
        // The mind-art list and upgrade page over the real data managers, with the member pages'
        // hand-overs (below) and the JSON's "selectXinFa" as the art; the upgrade page's buttons
        // and rows are tapped, and the rows report the items fed.
        {"XinFaWindow", Given::Keys, false, {"ui_xinfalist", "ui_tab"}, {"XinFaListData"}},
        {"XinFaUpWindow", Given::Keys, false, {"ui_xinfa", "ui_tab", "ui_role_head"}, {"RoleBagData"}},
        // Finger-guessing over the real data managers: the cell with the JSON under both keys (its
        // effect run out over the stage), the throw pop-up with its hands pressed, the result window
        // with the JSON as its arguments and as the pairs copied at the throw, the tip pressed.
        {"CaiQuanCell",
         Given::Keys,
         false,
         {"ui_caiquan", "ui_caiquan_pop", "ui_icon"},
         {"caiQuan", "caiQuanResult"},
         40},
        {"CaiQuanPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_caiquan_pop"}, {}},
        {"CaiQuanResultWindow", Given::Arguments, true, {"ui_popupwindow", "ui_caiquan_pop", "ui_icon"}, {}},
        {"CaiQuanFailedTipWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The comprehension pages over the real data managers with the JSON's "selectThinkSkill" as
        // the target (below): the page takes the JSON's "skills" as a hand-over and its "SkillData"
        // and "Skill_ProbData" read as their records, and its buttons are tapped; the picker takes
        // the JSON as its bag, every row marked, the order pressed and confirmed; the result page
        // takes "SkillLevelUpData" read as its record, twice, and null.
        {"SkillThinkPage", Given::Keys, false, {"ui_skill_canwu", "ui_tab"}, {"SkillData", "Skill_ProbData"}},
        {"SkillThinkSelectPage", Given::Keys, false, {"ui_selectlist", "ui_tab", "ui_infopanel"}, {"SkillBagData"}},
        {"SkillThinkResultPage", Given::Keys, false, {"ui_skill_canwu", "ui_tab"}, {"SkillLevelUpData"}},
        // The friends and foes page: the JSON under its four keys, each tab picked, then the search
        // mode with the JSON as the result and back (friendsPage below); the player pop-ups with
        // the JSON as their team.
        {"EnYuanPage",
         Given::Keys,
         false,
         {"ui_enyuan", "ui_tab", "ui_icon"},
         {"FriendData", "EnemyData", "AttentionData", "AddFriendData"}},
        {"FriendInfoWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"EnemyInfoWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"AttentionInfoWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The story dialogue: the JSON as the "QuestTalk" record of its talk, and also as the team
        // record; touched through its lines (storyTalk below).
        {"JuQingView", Given::Arguments, true, {"ui_juqing"}, {}},
        // The quick battle's results: the JSON as the sweep reply the campaign manager stores, and
        // each of its elements (or its "gains") as a row (sweepRows below).
        {"SuZhanPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_icon"}, {}},
        // The collection book over the real campaign manager: the JSON as the history of each kind
        // (stored and handed to the page), every tab chosen in turn and its first entries touched
        // (bookTabs below).
        {"WarBookPage",
         Given::Keys,
         false,
         {"ui_tab", "ui_icon", "ui_role_head", "ui_equip_icon"},
         {"HistoryRes0", "HistoryRes1", "HistoryRes2"}},
        // The ninja-way page over the real data managers (below): on each tab in turn the JSON is
        // the stored items and the five replies as records (the member of each key's name, else the
        // whole JSON), the practice buttons are pressed, results and flights run, and the practice
        // tab is left once within the half second of a reply.
        {"RenDaoPage",
         Given::Keys,
         false,
         {"ui2_rendao_page", "ui_tab", "ui2_rendao_xiuxi", "ui2_rendao_jingqi", "ui2_rendao_rendao", "ui_icon"},
         {"openRenDaoPage", "xiuXiRenDaoSuccess", "xiuXiRenDaoTenSuccess", "requestJingQiRenDaoPage",
          "duihuanJingQiSuccess"},
         20},
        // The substitute line-up: the JSON as its arguments (atlases not given: its own), then as a
        // new line-up (updateView); its bonus pop-up, whose row also takes the JSON, and each of its
        // elements, as records (below); the quick-buy with the JSON as its arguments.
        {"SubTeamCellRender", Given::Arguments, false, {"ui_team", "ui2_tibuduiyuan", "ui_icon"}, {}},
        {"SubTeamPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_tibuduiyuan_pop"}, {}},
        {"BuyItemPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_bag", "ui_icon"}, {}},
        // The equipment page over the real data managers, the JSON's members as its three keys and
        // its bag stored; each tab shown in turn, with quick select and confirm pressed (below).
        {"EquipPage",
         Given::Keys,
         false,
         {"ui_disciple", "ui_selectlist", "ui_tab", "ui_popupwindow", "ui_popupwindow2", "ui_icon"},
         {"EquipBagData", "FragmentBagData", "equipFenJieRes"}},
        {"FenJieResultPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_popupwindow2"}, {}},
        // The slot pickers over the real data managers: the JSON's "slot" as the picker's named
        // hand-over, the bag under its key; the first row selected, order pressed twice and OK
        // pressed (slotPicker below).
        {"SkillSelectPage", Given::Keys, false, {"ui_selectlist", "ui_tab"}, {"SkillBagData"}},
        {"EquipSelectPage", Given::Keys, false, {"ui_selectlist", "ui_tab"}, {"EquipBagData"}},
        {"FumoSelectPage", Given::Keys, false, {"ui_selectlist", "ui_tab"}, {"fumo_bag_data"}},
        // The secret shop over the real data managers: the JSON as its record under the key "" and
        // as the shop manager's replies, its buttons pressed, its countdown run and its offer rows
        // made from the manager's list rows, each exchanged (and confirmed) and its icon shown (below).
        {"DarTorqDaoPage",
         Given::Keys,
         false,
         {"ui3_dartorqdao_page", "ui_popupwindow", "ui_popupwindow2", "ui_item_info", "ui_bag", "ui_icon"},
         {""},
         12},
        // The recruit ranking over the events manager, which keeps the JSON as its ranking reply and
        // opens a window of its own; the JSON also fills rows directly (below).
        {"RecruitRankPopWindow", Given::Arguments, true, {"ui3_recruit_extra_window"}, {}},
        // The recruit event's cell over the real data managers: the JSON under both keys, then
        // every button of the cell pressed (its four requests and each chest: a prize list or a
        // claim) and its member icon touched (recruitCell below).
        {"RecruitCell",
         Given::Keys,
         false,
         {"ui3_recruit", "ui_icon", "ui_role_head"},
         {"recruit_query", "recruit_gain"},
         60},
        // The recruit prize preview over the events manager, which keeps the JSON as its preview
        // reply and opens a window of its own; the JSON also fills rows directly, whose icons are
        // tapped (below).
        {"RecruitHelpPopWindow", Given::Arguments, true, {"ui3_recruit_extra_window", "ui_icon", "ui_role_head"}, {}},
        // The waterfall training's hub cell: the JSON under its three keys in the order a training
        // runs (its panes built, the countdown running, the result pop-up over the start pane).
        {"XiuLianCell",
         Given::Keys,
         false,
         {"ui2_xiulian", "ui2_xiulian_result", "ui_popupwindow", "ui_icon", "ui_role_head", "ui_icon_jinglian"},
         {"xiulianOpen", "xiulianSelectRole", "xiulianResult"},
         40},
        // The transfer's pickers over the real data managers with the JSON as the target and its
        // bags (handOverMember): the donor picker takes the JSON as its member bag, sort, filter and
        // OK pressed; the scroll picker takes it as the item bag, every row's button pressed.
        {"TransformSelectPage",
         Given::Keys,
         false,
         {"ui_selectlist", "ui_tab", "ui_role_head", "ui_icon", "ui_popupwindow", "ui_rank_select"},
         {"RoleBagData"}},
        {"ChuanGongPopWindow", Given::Keys, true, {"ui_popupwindow", "ui_bag", "ui_icon"}, {"BagData"}},
        // The titles page: (items, atlas, worth, momentum); items that are no title records draw
        // empty frames, an atlas that is none makes the page load its own.
        {"ChengHaoCellRender", Given::Arguments, false, {"ui2_chenghao"}, {}},
        // The title information window (a record made of the JSON too) and the upgrade notice
        // (the JSON as the stored team and as a title push, through the titles manager).
        {"ChengHaoInfoWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_chenghao_desc", "ui_icon"}, {}},
        {"ChengHaoUpGrade",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui2_chenghao_upgrade", "ui2_chenghao", "ui2_chenghao_desc", "ui_icon"},
         {}},
        // Another player's awakening view: the JSON as its member under "" (it reads no key), then
        // selected (the member bound again, the body faded) and unselected, and the JSON again.
        {"OtherTrainPage", Given::Keys, false, {"ui_team", "ui3_juexing"}, {""}, 30},
        // [count, bonus, a balance for updateCount]; every method's icon touched to its end
        {"ChongZhiCenterPage", Given::Arguments, true, {"ui_charge_center"}, {}},
        // The item-count confirmation with the JSON as its arguments; the battle order page with the
        // JSON as the stored line-up (below), a row's change raised with nothing picked.
        {"NoticePopWindow2", Given::Arguments, true, {"ui_popupwindow", "ui_icon"}, {}},
        {"BuZhenPage", Given::Keys, false, {"ui_buzhen", "ui_role_head"}, {}},
        // The member picker with the JSON's "RoleBagData" as its bag, before and after its build, for
        // a substitute slot when "isSubTeam" is true; the first row selected, the order pressed
        // twice, then OK.
        {"RoleSelectPage", Given::Keys, false, {"ui_selectlist", "ui_tab", "ui_role_head", "ui_icon"}, {"RoleBagData"}},
        // The eight-gates training cell: the JSON under its four keys, then as the answer to its
        // own query and to every button's request (bamenCell below).
        {"BaMenCell",
         Given::Keys,
         false,
         {"ui3_juexing_xiulian", "ui3_juexing", "ui_popupwindow"},
         {"timeroom_query_train", "timeroom_train", "timeroom_continue", "timeroom_add_times"}},
        // The card recharge form [code, toPay, amount, serial, password]: every face value pressed,
        // the amount or the card typed, continue pressed; the confirmation [code, face, serial,
        // password] confirmed.
        {"ChongZhiKaPage", Given::Arguments, true, {"ui_chongzhi_ka"}, {}},
        {"ChongZhiSurePage", Given::Arguments, true, {"ui_chongzhi_ka"}, {}},
        // The dungeon page with the JSON as the stored list and under "" (every button pressed, the
        // entry window's too); the chapter page with it as the stored chapter (its `id` the dungeon),
        // every fight pressed, the return row touched, and rows made of it; the entry window with
        // it as its arguments, both buttons pressed and the reset confirmed.
        {"FBPage", Given::Keys, false, {"ui3_fb", "ui_popupwindow", "ui_popupwindow2"}, {""}},
        {"FBSubPage", Given::Keys, false, {"ui_war", "ui_role_head"}, {""}},
        {"EnterFBWindow", Given::Arguments, true, {"ui_popupwindow", "ui_popupwindow2"}, {}},
        // The store page over the real data managers: the JSON under both keys, each tab shown and
        // the keys again, each card given the JSON's members (and the JSON) with its countdown run
        // and its button pressed, the recharge button pressed, the page cache's round trip (below).
        {"StorePage",
         Given::Keys,
         false,
         {"ui_store", "ui_tab", "ui_bag", "ui_icon", "ui_buy_pop", "ui_popupwindow", "ui_item_info"},
         {"RecruitInfoRes", "LevelPrizeQueryRes"},
         12},
        // The skill bag page and the enchantment bag page over the real data managers, the JSON's
        // member under their key also stored; every tab, filter or category, the marks, exchange,
        // the shop and the carve buttons pressed (bagPages below).
        {"SkillPage", Given::Keys, false, {"ui_disciple", "ui_tab", "ui_icon"}, {"SkillBagData"}},
        {"FumoPage",
         Given::Keys,
         false,
         {"ui_disciple", "ui_selectlist", "ui3_fumo", "ui_tab", "ui_icon"},
         {"fumo_bag_data"}},
        // The strengthening pages over the real data managers: the JSON's "selectEquip" is the piece,
        // its "strengthResult" the reply of the step (read as a piece); each refreshed twice
        // (below). The enchantment strengthening page: the JSON's "selectFumo" the piece, its
        // "fumo_bag_data" the stored bag; its search run twice, OK pressed (below).
        {"EquipStrengthenWindow", Given::Keys, false, {"ui_equip_strength", "ui_infopanel", "ui_icon"}, {}},
        {"EquipStrengthResultPage", Given::Keys, false, {"ui_equip_strength", "ui_infopanel", "ui_icon"}, {}},
        {"FumoStrengthenWindow", Given::Keys, false, {"ui3_fumo", "ui_icon", "ui_tab"}, {}, 30},
        // The member list with the JSON as the member bag and (fusion below) the stored skill and
        // equipment bags, the configured targets and the remembered tab; every tab shown, then each
        // fusion cell given the JSON's "item" as its recipe. The material pop-up with the JSON as
        // its arguments, every head marked and advance pressed.
        {"DisciplePage",
         Given::Keys,
         false,
         {"ui_disciple", "ui_tab", "ui2_ronghe", "ui_role_head", "ui_icon"},
         {"RoleBagData"},
         10},
        {"RonghePopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_ronghe_pop", "ui_role_head"}, {}},
        // The everyday cells (everydayCells below): the tutoring page with the JSON as its hub row
        // and as a refresh, counting on the shared timer, both thanks pressed, the page cache's
        // round trip and the display built again; its result window with the JSON as the reply;
        // the noodle page under "laMian" shown, its bowl and button pressed, hidden and built again;
        // the exploration page under its key, its button pressed and built again.
        {"ZhiDianCell", Given::Arguments, false, {"ui_zhidian", "ui_role_head"}, {}, 12},
        {"ZhiDianResultWindow",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_zhidian_result", "ui_role_head", "ui_icon"},
         {}},
        {"LaMianCell", Given::Keys, false, {"ui_lamian"}, {"laMian"}},
        {"CanBaiCell", Given::Keys, false, {"ui_canbai"}, {"CanBaiQueryResult"}},
        // The reforging page over the real data managers: the JSON's "selectEquip" the piece (a
        // weapon of grade S without one), its "recasts" (or the JSON) the stored piece's stages
        // (chongZhu below).
        {"ChongZhuPage", Given::Keys, false, {"ui3_chongzhu", "ui_icon"}, {"chongZhuRes"}, 10},
        // The lucky cat with the JSON under its three keys, tried and rolled (below); the wish cell,
        // its member picker and its result window (below).
        {"ZhaoCaiCell",
         Given::Keys,
         false,
         {"ui_zhaocai", "ui_number", "ui_icon", "ui_zhaocai_result", "ui_popupwindow"},
         {"zhaocaiQuery", "zhaocaiResult", "zhaocaiMsg"},
         30},
        {"XuYuanCell", Given::Keys, false, {"ui_xuyuan", "ui_xuyuan_count", "ui_icon", "ui_role_head"}, {"xuYuan"}},
        {"XuYuanSelectRolePage",
         Given::Keys,
         false,
         {"ui_selectlist", "ui_tab", "ui_role_head", "ui_icon"},
         {"RoleBagData", "xuYuan"}},
        {"XuYuanResultWindow", Given::Arguments, true, {"ui_popupwindow", "ui_role_head", "ui_icon"}, {}},
        // The dice treasure hunt: its hub cell under its key (asked to open, its button pressed);
        // the board under its three keys, then the JSON as its board, a roll (any choices and
        // squares) with every button pressed, the chain run, and the JSON as the gains (tanBao below);
        // the gains window alone over no counts.
        {"TanBaoCell", Given::Keys, false, {"ui_tanbao"}, {"tanBaoOpen"}},
        {"TanBaoPage",
         Given::Keys,
         false,
         {"ui_tanbao_second", "ui_popupwindow"},
         {"tanBaoRequest", "tanBaoDie", "tanBaoGain"},
         10},
        {"TanBaoGainwidow", Given::Arguments, true, {"ui_popupwindow", "ui_tanbao_second"}, {}},
        // The refining page over the real data managers (the JSON's "selectEquip" handed over, its
        // "BagData" stored), its cells and buttons tapped (refiningSteps); its result with the JSON
        // as the reply.
        {"EquipJingLianWindow",
         Given::Keys,
         false,
         {"ui_jinglian", "ui_tab", "ui_icon", "ui_equip_icon"},
         {"equipJingLian"}},
        {"JingLianReslutPopWindow",
         Given::Arguments,
         true,
         {"ui_popupwindow", "ui_jinglian", "ui_icon", "ui_equip_icon"},
         {}},
        // The guild donation and finger-guessing pages under their keys, and the finger-guessing
        // pop-ups with the JSON as their arguments (guildGuessing below).
        {"FamilyJianShePage", Given::Keys, false, {"ui2_family_jianshe_page"}, {"familyJianShe", "familyJianSheRes"}},
        {"FamilyCaiQuanPage",
         Given::Keys,
         false,
         {"ui_title", "ui2_family_caiquan_page", "ui_caiquan_pop", "ui_popupwindow", "ui_bag"},
         {"familyCaiQuanOpen", "familyStartCaiQuan", "familyCaiQuanPrize", "familyCaiQuanZhanJi"}},
        {"FamilyCaiQuanPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_caiquan_pop"}, {}},
        {"FamilyCaiQuanResultPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_bag"}, {}},
        {"FamilyCaiQuanZhanJiPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        // The recharge confirmation, confirmed; then the web payment view on the arguments and the
        // JSON's texts as its page's locations (rechargeConfirmation below).
        {"ChongZhiPage", Given::Arguments, true, {"ui_chongzhi_sure"}, {}},
        // The guild fight replay takes the JSON as its report and plays it for 600 frames.
        {"FFFightPage", Given::Keys, false, {"ui_fight", "ui_quest_bg_xuezhan", "ui_icon"}, {""}, 600},
        // The timed reward cells under their query and claim keys.
        {"MonthCardCell", Given::Keys, false, {"ui3_monthcard", "ui_icon"}, {"monthCardQuery", "monthCardGain"}},
        {"ConsumeRebateCell",
         Given::Keys,
         false,
         {"ui2_consume_debate", "ui_icon"},
         {"consumeRebateQuery", "consumeRebateGain"}},
        {"InvPrizeCell",
         Given::Keys,
         false,
         {"ui2_invprize_page", "ui_icon"},
         {"InvitationCodeQuery", "InvitationCodeGain"}},
        // The ninja-way level-up and equip selection pages over the real data managers (below).
        {"RenDaoShengJiPage",
         Given::Keys,
         false,
         {"ui2_rendao_shengji_page", "ui_tab", "ui_icon"},
         {"shengJiRenDaoSuccess"}},
        {"RenDaoSelectPage", Given::Keys, false, {"ui2_rendao_select_page", "ui_tab", "ui_icon"}, {"openRenDaoPage"}},
        // The guild challenge page under its six keys (its buttons pressed, guildChallenge below),
        // and its two pop-ups with the JSON as their arguments.
        {"FamilyChuangGuanPage",
         Given::Keys,
         false,
         {"ui2_family_chuangguan_page", "ui_icon", "ui_popupwindow", "ui2_family_zhankuang"},
         {"familyChuangGuanOpen", "familyAddBuffView", "familyGuanZhanOrLingJiangView", "familyGuanZhanRes",
          "familyZhanKuangRes", "familyGuanZhanAndLingJiang"}},
        {"FamilyGuanZhanAndLingJiangPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"FamilyZhanKuangPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui2_family_zhankuang"}, {}},
        // The limited-time events page under its keys, over the events data manager (rewardEvents).
        {"RewardPage",
         Given::Keys,
         false,
         {"ui_qiyu_header", "ui4_lthuodong"},
         {"rewardPage", "reward_update", "rewardGetGain"},
         10},
        // The guild challenge's line-up order and spoils pages under their keys, their rows picked,
        // swapped and pressed; the spoils pop-ups with the JSON as their arguments (guildSpoils).
        {"FamilyBuZhenPage", Given::Keys, false, {"ui2_family_buzhen", "ui_icon"}, {"familyBuZhenOpen"}},
        {"FamilyZhanLiPinPage",
         Given::Keys,
         false,
         {"ui2_family_zhanlipin", "ui_icon", "ui_popupwindow", "ui_selectlist", "ui_buy_pop"},
         {"familyZhanLiPinOpen", "familyZhanLiPinFenPeiJiLu", "familyMember"}},
        {"FamilyFenPeiPop", Given::Arguments, true, {"ui_popupwindow", "ui_buy_pop"}, {}},
        {"FamilyZhanLiPinJILuPopWindow", Given::Arguments, true, {"ui_popupwindow"}, {}},
        {"FamilySelectMemberPopWindow", Given::Arguments, true, {"ui_popupwindow", "ui_selectlist", "ui_buy_pop"}, {}},
    };
    return table;
}

struct Kit : fuzzsupport::RecordingStage {
    Kit() : RecordingStage("screens")
    {
        const fs::path root = storage / "quillframe";
        std::set<std::string> atlases;
        for (const Row& row : rows()) atlases.insert(row.atlases.begin(), row.atlases.end());
        for (const std::string& name : atlases)
            fuzzsupport::putContentAtlas(root, fuzzsupport::contentSources() / "atlases" / name);
        std::set<fs::path> pictures; // the folders of per-id picture fragments
        for (const auto& entry : fs::recursive_directory_iterator(fuzzsupport::contentSources() / "pictures")) {
            if (entry.path().extension() == ".json") pictures.insert(entry.path().parent_path());
        }
        for (const fs::path& folder : pictures) fuzzsupport::putContentAtlas(root, folder);
        tools::dattool::DatTableWriter::buildFolder(fuzzsupport::contentSources() / "tables", root / "dat");
    }

    void frame()
    {
        for (int turn = 0; turn < 8; ++turn) platform::Loop::instance().runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        clock->advance(20);
    }
};

// What an input may not leave behind once its screen is closed.
void expectNothingLeft()
{
    if (!qz::ui::uiatlas::QZUIAtlasManager::getInstance().atlasItems().empty()) std::abort();
    if (qz::common::image::ResTexturePool::getInstance().pools().size() != 1) std::abort();
}

} // namespace

// The text engine's caches live for the whole run.
extern "C" const char* __lsan_default_suppressions()
{
    return fuzzsupport::kTextEngineLeaks;
}

namespace {

// Made once and kept for the run (never destroyed: the services of the last input went first).
Kit& screenKit()
{
    static Kit* made = new Kit;
    return *made;
}

} // namespace

// The recruit ranking: the JSON kept by the events manager as its ranking reply (which opens a
// window), and the rows it builds from the JSON as the record, each shown, given its record again
// and then the next one.
static void recruitRanking(Kit& kit, const base::Value& json)
{
    auto* hub = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    if (!hub) return;
    if (auto ranking = base::make<qz::net::data::huodong::ConsumeRankList>(); ranking->fromObject(json))
        hub->onRecruitRankListRes(ranking);
    kit.frame();
    const auto rows = hub->getConsumeRankList(json, nullptr, 0);
    const auto row = base::make<qz::ui::displays::qiyu::recruit::RecruitRankListRender>();
    kit.stage->addChild(row);
    for (const auto& record : rows->data().elements()) {
        row->setData(record);
        row->setData(record);
        kit.frame();
    }
    row->removeFromParent(true);
}

static void closeRecruitRankings()
{
    qz::ui::data::Screens::closePopUps("RecruitRankPopWindow");
    qz::ui::data::Screens::closePopUps("RecruitHelpPopWindow");
}

// A touch of one phase on `target`.
static void touchOn(const std::shared_ptr<engine::display::DisplayObject>& target, const char* phase)
{
    if (!target) return;
    const auto one = base::make<engine::events::Touch>(0, 0, 0, phase, target);
    const auto event = base::make<engine::events::TouchEvent>(
        engine::events::TouchEvent::TOUCH,
        std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{one}));
    target->dispatchEvent(event.get());
}

// The recruit prize preview: the JSON kept by the events manager as its preview reply (which opens
// a window), and the rows it builds from the JSON as the record, each shown, given its record
// again, its icons tapped, and then the next one.
static void recruitPreview(Kit& kit, const base::Value& json)
{
    auto* hub = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    if (!hub) return;
    if (auto preview = base::make<qz::net::data::huodong::ContinuousLoginQueryResult>(); preview->fromObject(json))
        hub->onRecruitRankPrizeRes(preview);
    kit.frame();
    const auto rows = hub->getRecruitHelpList(json, nullptr, 0);
    const auto row = base::make<qz::ui::displays::qiyu::recruit::RecruitHelpListRender>();
    kit.stage->addChild(row);
    for (const auto& record : rows->data().elements()) {
        row->setData(record);
        row->setData(record);
        kit.frame();
        for (const auto& icon : row->items()) {
            touchOn(icon, "began");
            touchOn(icon, "ended");
        }
        kit.frame();
    }
    row->removeFromParent(true);
}

// The talk the dialogue's row plays: the JSON as its record, and as the team record when it reads
// as one.
constexpr std::int32_t kFuzzTalk = 77777;

static void storyTalk(const base::Value& json)
{
    qz::common::dat::DatTool::getDatFileObj("QuestTalk").set(std::to_string(kFuzzTalk), json);
    if (auto team = base::make<qz::net::data::player::TeamRes>(); team->fromObject(json))
        qz::ui::data::ManagerSupport::save("teamRes", base::Value(team));
}

// Ended touches on the dialogue until it closes (at most one past its scanned lines).
static void touchThroughTalk(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
    for (int i = 0; i <= qz::ui::displays::war::JuQingView::SCAN_LINES + 1; ++i) {
        if (!kit::core::PopUpManager::isPopUp(screen.get())) break;
        for (const char* phase : {"began", "moved", "ended"}) {
            touches->enqueue(0, phase, 320, 900);
            touches->advanceTime(1.0 / 60);
            kit.frame();
        }
    }
    touches->dispose();
}

// The JSON as the stored sweep reply (the manager opens its own window over it), and its elements
// or its "gains" as rows on the stage.
static void sweepRows(Kit& kit, const base::Value& json)
{
    if (auto res = base::make<qz::net::data::player::SweepMissionRes>(); res->fromObject(json)) {
        if (auto* war = qz::ui::data::manager<qz::ui::data::WarDataManager>()) war->onSweepMissionRes(res);
    }
    const base::Value list = json.isObject() ? json.get("gains") : json;
    std::vector<base::Value> entries = list.isArray() ? list.elements() : std::vector<base::Value>{list};
    if (entries.size() > 8) entries.resize(8);
    auto row = base::make<qz::ui::displays::suzhan::SuZhanListRender>();
    kit.stage->addChild(row);
    for (const auto& entry : entries) {
        row->setData(entry);
        kit.frame();
    }
    row->removeFromParent(true);
}

// The JSON as the history of each kind, and the book's tabs chosen with their first entries
// touched; the interface root's shared atlases are the row's.
static void bookHistories(const base::Value& json)
{
    for (std::int32_t kind = 0; kind < 3; ++kind) {
        auto hist = base::make<qz::net::data::player::HistoryRes>();
        if (!hist->fromObject(json)) continue;
        hist->id = kind;
        qz::ui::data::ManagerSupport::save("HistoryRes" + std::to_string(kind), base::Value(hist));
    }
}

static void bookTabs(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    const auto book = std::dynamic_pointer_cast<qz::ui::displays::warbook::WarBookPage>(screen);
    if (!book || !book->tabPanel()) return;
    const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
    for (const std::int32_t tab : {1, 2, 0, 1}) {
        book->tabPanel()->setSelectIndex(tab);
        for (int i = 0; i < 2; ++i) kit.frame();
        const auto& grid = tab == 0 ? book->lscRole() : tab == 1 ? book->lscEquip() : book->lscSkill();
        if (!grid) continue;
        for (std::int32_t i = 0; i < grid->numElements() && i < 3; ++i) {
            const auto entry =
                std::dynamic_pointer_cast<qz::ui::displays::warbook::WarBookItemRender>(grid->getElementAt(i));
            if (!entry || !entry->bg()) continue;
            const auto b = entry->bg()->getBounds(kit.stage.get());
            for (const char* phase : {"began", "ended"}) {
                touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
                touches->advanceTime(1.0 / 60);
                kit.frame();
            }
        }
        kit::core::PopUpManager::reset(); // the details the taps opened
    }
    touches->dispose();
}

static void guildLists(Kit& kit, const base::Value& json)
{
    using qz::ui::displays::family::FamilyDataManager;
    const auto family = base::make<FamilyDataManager>();
    const base::Value list = json.isObject() ? json.get("events") : json;
    family->getFamilyRankList(nullptr, list);
    family->getFamilyInfoList(nullptr, list);
    family->getFamilyShenQingList(nullptr, list, "rank");
    family->getMemberInfo(json, nullptr, 0);
    if (json.isObject()) FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(json.get("level").toInt());
    const auto rows = family->getEventsInfoList(nullptr, list, json.isObject() ? json.get("zhanji").toInt() : 0);
    for (std::int32_t i = 0; i < rows->length() && i < 16; ++i) {
        const base::Value row = rows->getItemAt(i);
        auto render = base::make<qz::ui::displays::family::FamilyEventsInfoRender>();
        render->setData(row);
        kit.stage->addChild(render);
        kit.frame();
        render->removeFromParent(true);
    }
}

// The viewer of the guild screens: server 1, player 10001, of the JSON's `myrank` (1 without one).
static void guildViewer(const base::Value& json)
{
    auto* centre = qz::ui::data::ManagerSupport::dataCenter();
    auto* family = qz::ui::data::manager<qz::ui::displays::family::FamilyDataManager>();
    if (!centre || !family) std::abort(); // the guild rows run over the real managers
    centre->serverId = 1;
    centre->playerId = 10001;
    const base::Value post = json.isObject() ? json.get("myrank") : base::Value();
    family->myRank = post.isNullish() ? 1 : post.toInt();
}

// The first member rows' strips opened and every button pressed; one confirmation confirmed, and
// the keys handed again while the last one is open (the rows and it go).
static void memberStrips(Kit& kit, qz::ui::displays::family::FamilyMemberPage& page,
                         const std::function<void()>& handKeys)
{
    using qz::ui::displays::family::FamilyMemberCell;
    std::shared_ptr<FamilyMemberCell> asking;
    const auto cells = page.cells();
    for (std::size_t i = 0; i < cells.size() && i < 3; ++i) {
        const auto& cell = cells[i];
        cell->showbtn();
        page.updateMemberList();
        kit.frame();
        const auto strip = cell->shownStrip();
        for (const auto& shown : strip) {
            if (const auto btn = cell->button(shown.action)) btn->dispatchEventWith(engine::events::Event::TRIGGERED);
            kit.frame();
        }
        if (cell->confirmation()) asking = cell;
        if (i == 0 && cell->confirmation()) cell->onConfirmExit();
        kit.frame();
    }
    if (asking && asking->confirmation()) {
        handKeys();
        for (int i = 0; i < 3; ++i) kit.frame();
    }
}

// The applications' buttons: the first rows' approve and reject, both sorts, reject all.
static void applications(Kit& kit, qz::ui::displays::family::FamilyShenQingPage& page)
{
    using qz::ui::displays::family::FamilyShenQingRender;
    const auto press = [&](const std::shared_ptr<qz::ui::components::QZButton>& btn) {
        if (btn) btn->dispatchEventWith(engine::events::Event::TRIGGERED);
        kit.frame();
    };
    for (int i = 0; i < 3; ++i) {
        const auto row = std::dynamic_pointer_cast<FamilyShenQingRender>(page.memberList()->getRenderByIndex(i));
        if (!row) break;
        press(row->pizhunBtn());
        press(row->jujueBtn());
    }
    press(page.jingjiBtn());
    press(page.levelBtn());
    press(page.jujueBtn());
    press(page.jingjiBtn());
}

// The gate war's ranking takes the JSON as a ranking reply (read as one where it reads); a row of it
// takes the JSON as its player, then as its whole row, its button pressed each time.
static void warRanking(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* window = dynamic_cast<qz::game::handlers::DataScreen*>(screen.get());
    if (!window) return;
    window->setData("", json);
    auto ranking = base::make<qz::net::data::battle::BattlePaiHang>();
    if (ranking->fromObject(json)) window->setData("", base::Value(ranking));
    kit.frame();
    const auto* control = dynamic_cast<qz::ui::components::QZKitControl*>(screen.get());
    const auto atlas = control ? control->getAtlas("ui_xuezhan_rank") : nullptr;
    const base::Value asPlayer = base::Value::object({{"player", json},
                                                      {"atlas", atlas ? base::Value(atlas) : base::Value(nullptr)},
                                                      {"index", json.isObject() ? json.get("index") : base::Value(0)}});
    const auto row = base::make<qz::ui::displays::qiyu::XueZhanRankItemRenderer>();
    kit.stage->addChild(row);
    for (const base::Value* data : {&asPlayer, &json}) {
        row->setData(*data);
        kit.frame();
        if (row->btn()) row->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
    }
    row->removeFromParent(true);
}

// Every button of a gate war's view pressed, in the order of the view's children (cards' too).
static void pressWarButtons(engine::display::DisplayObject& object)
{
    if (auto* button = dynamic_cast<qz::ui::components::QZButton*>(&object)) {
        button->dispatchEventWith(engine::events::Event::TRIGGERED);
        return;
    }
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(&object);
    if (!container) return;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> children;
    for (std::int32_t i = 0; i < container->numChildren(); ++i) children.push_back(container->getChildAt(i));
    for (const auto& child : children) pressWarButtons(*child);
}

// The ring's manager takes the JSON as its shop, fight-report and top-ranking replies (each read
// where it reads), twice, opens their windows, builds their rows, and the windows close.
static void ringReplies(Kit& kit, const base::Value& json)
{
    using namespace qz::net::data;
    const auto ring = base::make<qz::ui::displays::qiyu::leitai::LeitaiManager>();
    for (int pass = 0; pass < 2; ++pass) {
        auto shop = base::make<arena::leitaiShopData>();
        if (shop->fromObject(json)) ring->onShop(shop);
        auto reports = base::make<arena::ReportList>();
        if (reports->fromObject(json)) ring->onPaiHang(reports);
        auto ranking = base::make<worldboss::RankList>();
        if (ranking->fromObject(json)) ring->onTopPaiHang(ranking);
        kit.frame();
    }
    ring->getShopListData(json, nullptr);
    ring->getPaiHangListData(nullptr, json);
    ring->getTopPaiHangListData(json, json);
    ring->getShopInfo(), ring->getPaiHangInfo(), ring->getTopPaiHangInfo();
    for (const char* name : {"LeitaiShopWindow", "LeitaiPaiHangWindow", "LeitaiTopPaiHangWindow"})
        qz::ui::data::Screens::closePopUps(name);
    kit.frame();
}

// The open pop-up of that class, or null.
template <class Window>
static std::shared_ptr<Window> openPopUp()
{
    for (const auto& shown : kit::core::PopUpManager::popUps()) {
        if (auto window = std::dynamic_pointer_cast<Window>(shown)) return window;
    }
    return nullptr;
}

static void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
{
    if (button) button->dispatchEventWith(engine::events::Event::TRIGGERED);
}

// The mail page: the JSON (or its "MailData") decoded as the stored mail list, each tab picked with
// the rows' buttons pressed, then the JSON (or its "MailSystemPrize") decoded as a prize reply.
static void mailPage(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using qz::ui::displays::mail::MailItemRender2;
    auto* page = dynamic_cast<qz::ui::displays::mail::MailPage*>(screen.get());
    if (!page || !page->tabPanel()) return;
    const auto part = [&json](const char* key) { return json.isObject() && json.has(key) ? json.get(key) : json; };
    auto list = base::make<qz::net::data::mail::MailList>();
    list->fromObject(part("MailData"));
    page->setData("MailData", base::Value(list));
    for (std::int32_t tab = 0; tab < 4; ++tab) {
        page->tabPanel()->setSelectIndex(tab);
        for (int i = 0; i < 3; ++i) kit.frame();
        if (!page->list()) return;
        page->list()->validate();
        for (std::int32_t i = 0;; ++i) {
            const auto row = std::dynamic_pointer_cast<MailItemRender2>(page->list()->getRenderByIndex(i));
            if (!row) break;
            for (const auto& button : {row->btn2(), row->btn3(), row->btn()}) {
                if (button && button->parent()) press(button);
            }
        }
        kit.frame();
    }
    auto prize = base::make<qz::net::data::mail::PrizeRes>();
    prize->fromObject(part("MailSystemPrize"));
    page->setData("MailSystemPrize", base::Value(prize));
    for (int i = 0; i < 3; ++i) kit.frame();
    kit::core::PopUpManager::reset();
}

// The limited-time events page: the JSON (or its "rewardPage", "reward_update") stored and delivered
// as plain events and decoded as records; every page shown, every row's claim made and every
// prize icon told.
static void rewardEvents(Kit& kit, const base::Value& json,
                         const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using qz::ui::data::ManagerSupport;
    auto* page = dynamic_cast<qz::ui::displays::reward::RewardPage*>(screen.get());
    if (!page) return;
    const auto part = [&json](const char* key) { return json.isObject() && json.has(key) ? json.get(key) : json; };
    const auto frames = [&kit](int n) {
        for (int i = 0; i < n; ++i) kit.frame();
    };
    const auto showAll = [&] {
        for (std::size_t i = 0; i < page->cells().size(); ++i) {
            page->list_scrollHandler(std::int32_t(i));
            page->onPageChanged(std::int32_t(i));
            frames(2);
            const auto cell = page->curentPageView();
            if (!cell) continue;
            const auto rows = cell->cells();
            for (const auto& row : rows) {
                for (const auto& icon : row->icons())
                    (void)qz::ui::displays::reward::showPrizeInfo(icon->itemId(), icon->count(), json, cell->poolId());
                row->onConfirmExitFun();
            }
            kit::core::PopUpManager::reset();
            frames(1);
        }
    };
    for (const char* key : {"rewardPage", "reward_update"}) {
        ManagerSupport::save(key, part(key));
        page->setData(key, part(key));
        frames(3);
        showAll();
        auto record = base::make<qz::net::data::huodong::lt::LTHuodongRes>();
        (void)record->fromObject(part(key));
        ManagerSupport::save(key, base::Value(record));
        page->setData(key, base::Value(record));
        frames(3);
        showAll();
    }
    page->setData("rewardGetGain", json);
    frames(12); // a countdown step
    kit::core::PopUpManager::reset();
}

// The friends and foes page: the foes and followed tabs picked with the JSON (or its key) as each
// list, then the search mode with the JSON (or its "AddFriendData") as the result, and back.
static void friendsPage(Kit& kit, const base::Value& json,
                        const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* page = dynamic_cast<qz::ui::displays::friend_::EnYuanPage*>(screen.get());
    if (!page || !page->tabPanel()) return;
    const auto part = [&json](const char* key) { return json.isObject() && json.has(key) ? json.get(key) : json; };
    const auto frames = [&kit](int n) {
        for (int i = 0; i < n; ++i) kit.frame();
    };
    for (const auto& [tab, key] :
         {std::pair{1, "EnemyData"}, std::pair{2, "AttentionData"}, std::pair{0, "FriendData"}}) {
        page->tabPanel()->setSelectIndex(tab);
        frames(2);
        page->setData(key, part(key));
        frames(2);
    }
    press(page->addFriendBtn());
    frames(2);
    page->setData("AddFriendData", part("AddFriendData"));
    frames(3);
    press(page->returnBtn());
    frames(3);
    kit::core::PopUpManager::reset();
}

// How many of the gem screens' rows are shown, and how many have their buttons pressed, for one
// input: enough for every kind of row, few enough that an input stays a moment.
constexpr std::size_t kGemRows = 4;
constexpr std::size_t kGemPresses = 2;

// The rows of a list that exist, at most kGemPresses.
template <class Row>
static std::vector<std::shared_ptr<Row>> listRows(const std::shared_ptr<qz::ui::components::QzList>& list)
{
    std::vector<std::shared_ptr<Row>> out;
    std::vector<std::shared_ptr<engine::display::DisplayObjectContainer>> todo;
    if (list) todo.push_back(list);
    while (!todo.empty() && out.size() < kGemPresses) {
        const auto in = todo.back();
        todo.pop_back();
        for (int i = 0; i < in->numChildren() && out.size() < kGemPresses; ++i) {
            const auto child = in->getChildAt(i);
            if (auto row = std::dynamic_pointer_cast<Row>(child)) {
                out.push_back(row);
            } else if (auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child)) {
                todo.push_back(inner);
            }
        }
    }
    return out;
}

// The gem screens' data before the page is made: the JSON as the stored stone bag and as the piece
// on the page (selectEquip, the page's record read from it, then the JSON itself as that record,
// any `stones`), and the piece it reads as in the stored equipment bag.
static void gemData(const base::Value& json)
{
    using namespace qz::net::data::player;
    qz::ui::data::ManagerSupport::save("baoshiOpenRes", json);
    if (auto piece = base::make<EquipData>(); piece->fromObject(json)) {
        auto bag = base::make<EquipBagData>();
        bag->equips.array.push_back(piece);
        qz::ui::data::ManagerSupport::save("EquipBagData", base::Value(bag));
    }
    auto* equip = qz::ui::data::manager<qz::ui::data::EquipDataManager>();
    if (!equip) return;
    equip->setSelectEquip(json);
    equip->getEquipXiangQianInfo();
    equip->equipXiangQianData = json;
}

// The merge pop-up's buttons: plus, plus, minus, confirm, plus, confirm; then the merge reply.
static void pressMerge(Kit& kit)
{
    for (int i = 0; i < 3; ++i) kit.frame();
    const auto merge = openPopUp<qz::ui::displays::baoshi::GemstoneLevelUpPopWindow>();
    if (!merge) return;
    for (const auto& button : {merge->plusButton(), merge->plusButton(), merge->minusButton(), merge->okButton(),
                               merge->plusButton(), merge->okButton()}) {
        press(button);
    }
    kit.frame();
    if (auto* gems = qz::ui::data::manager<qz::ui::data::GemStoneDataManger>())
        gems->updateStoneLevelUpPop(base::make<qz::net::data::player::MergeStoneRes>());
    kit.frame();
    qz::ui::data::Screens::closePopUps("GemstoneLevelUpPopWindow");
}

// The picker's rows chosen in turn and confirmed (a level check that refuses keeps it open), then
// closed.
static void pressPicker(Kit& kit)
{
    using qz::ui::displays::baoshi::GemstoneSelectPopWindow;
    for (int i = 0; i < 3; ++i) kit.frame();
    for (int i = 0; i < int(kGemPresses); ++i) {
        const auto picker = openPopUp<GemstoneSelectPopWindow>();
        if (!picker || !picker->list()) break;
        picker->list()->setSelectedIndex(i);
        kit.frame();
        press(picker->okButton());
        kit.frame();
    }
    qz::ui::data::Screens::closePopUps("GemstoneSelectPopWindow");
}

// The gem rules and rows on the JSON: the bag's rows in the picker's and the merge tab's rows, the
// socket rows in the inlay rows, the JSON's own elements as rows of every kind (the first few of
// each), the first row's buttons pressed; the numbers asked of the rules.
static void gemRows(Kit& kit, const base::Value& json, const base::Value& atlas)
{
    using namespace qz::ui::displays::baoshi;
    auto* gems = qz::ui::data::manager<qz::ui::data::GemStoneDataManger>();
    if (!gems) return;
    const std::int32_t n = json.toInt();
    gems->getStoneCountByStoneid(n), gems->getEquipQhLevel(n), gems->getStoneMaxLevelByQhLevle(n);
    gems->getAttrType(n), qz::ui::data::GemStoneDataManger::lv(n);
    std::vector<base::Value> records;
    gems->getStoneInfo(json, atlas, 0, true);
    const auto bagRows = gems->getStoneInfo(json, atlas, 0, false);
    for (std::int32_t i = 0; i < bagRows->length() && std::size_t(i) < kGemRows; ++i)
        records.push_back(bagRows->getItemAt(i));
    const auto sockets = gems->getbaoshiStats(json, atlas, 0);
    for (std::int32_t i = 0; i < sockets->length() && std::size_t(i) < kGemRows; ++i)
        records.push_back(sockets->getItemAt(i));
    if (json.isArray()) {
        const auto own = json.elements();
        records.insert(records.end(), own.begin(), own.begin() + std::ptrdiff_t(std::min(own.size(), kGemRows)));
    }
    for (std::size_t r = 0; r < records.size(); ++r) {
        const base::Value& record = records[r];
        auto inlay = base::make<GemstoneXiangQianRender>();
        auto pick = base::make<GemstoneSelectRender>();
        auto merge = base::make<GemstoneLevelUpRender>();
        for (const auto& row :
             std::initializer_list<std::shared_ptr<qz::ui::components::QzListRender>>{inlay, pick, merge}) {
            row->setData(record);
            kit.stage->addChild(row);
        }
        kit.frame();
        // The pop-ups take any JSON in their own rows: the first row's open them here.
        if (r == 0) {
            press(merge->button());
            pressMerge(kit);
            inlay->listener();
            pressPicker(kit);
        }
        for (const auto& row :
             std::initializer_list<std::shared_ptr<qz::ui::components::QzListRender>>{inlay, pick, merge})
            row->removeFromParent(true);
    }
}

// The cached bag pages: the JSON's member stored under the page's key; the skill page built with
// every tab (both switches on, the player at level 20).
static void bagPageSetUp(std::string_view named, const base::Value& json)
{
    const char* key = named == "SkillPage" ? "SkillBagData" : "fumo_bag_data";
    qz::ui::data::ManagerSupport::save(key, json.isObject() ? json.get(key) : json);
    if (named != "SkillPage") return;
    qz::common::SwitchConfig::values().openGuidao = true;
    qz::common::SwitchConfig::values().openSkillXL = true;
    if (auto* centre = qz::game::handlers::GameHandle::getInstance().data().get()) {
        centre->player = base::make<qz::net::data::player::PlayerData>();
        centre->player->level = 20;
    }
}

// The skill page on each tab with each grade, the first row marked where it can be, exchange and
// the shop pressed, the JSON delivered again; the enchantment page on both tabs with each
// category and each carve button, the JSON delivered again.
template <class HandKeys>
static void bagPages(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen, const HandKeys& handKeys)
{
    if (auto* skills = dynamic_cast<qz::ui::displays::skill::SkillPage*>(screen.get()); skills && skills->tabPanel()) {
        for (std::size_t tab = 0; tab < skills->tabPanel()->btns().size(); ++tab) {
            skills->tabPanel()->setSelectIndex(std::int32_t(tab));
            for (int i = 0; i < 2; ++i) kit.frame();
            for (std::size_t k = 0; k < qz::ui::displays::skill::SkillPage::GRADES.size(); ++k) {
                touchOn(skills->filter(k), "ended");
                kit.frame();
                if (auto row = std::dynamic_pointer_cast<qz::ui::components::listRender::TaBenListRender>(
                        skills->list()->getRenderByIndex(0)))
                    row->setIsselected(true);
                handKeys();
                kit.frame();
            }
            press(skills->exchangeButton());
            kit.frame();
        }
        press(skills->shopButton());
        for (int i = 0; i < 3; ++i) kit.frame();
        qz::common::SwitchConfig::values().openGuidao = false;
        qz::common::SwitchConfig::values().openSkillXL = false;
    }
    if (auto* fumo = dynamic_cast<qz::ui::displays::fumo::FumoPage*>(screen.get()); fumo && fumo->tabPanel()) {
        for (std::int32_t tab : {0, 1, 0}) {
            fumo->tabPanel()->setSelectIndex(tab);
            for (int i = 0; i < 2; ++i) kit.frame();
            for (std::size_t k = 0; k < qz::ui::displays::fumo::FumoPage::CATEGORIES.size(); ++k) {
                touchOn(fumo->category(k), "ended");
                kit.frame();
            }
            for (std::size_t k = 0; k < 3; ++k) touchOn(fumo->carveButton(k), "ended");
            handKeys();
            kit.frame();
        }
    }
}

// The equipment page on each of its tabs with each category, quick select and confirm pressed.
static void equipTabs(Kit& kit, qz::ui::displays::equip::EquipPage& page)
{
    if (!page.tabPanel()) return;
    const std::size_t tabs = page.tabPanel()->btns().size();
    for (std::size_t tab = 0; tab < tabs; ++tab) {
        page.tabPanel()->setSelectIndex(std::int32_t(tab));
        for (int i = 0; i < 3; ++i) kit.frame();
        for (std::size_t k = 0; k < qz::ui::displays::equip::EquipPage::CATEGORIES.size(); ++k) {
            if (page.toggle(k)) page.toggle(k)->setIsSelect(true);
            kit.frame();
        }
        press(page.xuanShiJianBtn());
        kit.frame();
        press(page.queDingBtn());
        for (int i = 0; i < 3; ++i) kit.frame();
    }
}

// The gem page with the JSON (gemData before it was made): the replies as records on each tab, the
// inlay rows' buttons and the pickers they open, the merge tab's sort and its rows' pop-ups, and the
// rules and rows on the JSON.
static void gemPage(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::baoshi;
    using namespace qz::net::data::player;
    auto* page = dynamic_cast<GemstonePage*>(screen.get());
    if (!page || !page->titlePanel()) return;
    auto piece = base::make<EquipData>();
    const bool isPiece = piece->fromObject(json);
    auto bag = base::make<StoneBagData>();
    const bool isBag = bag->fromObject(json);
    for (std::int32_t pass = 0; pass < 3; ++pass) {
        const std::int32_t tab = pass % 2;
        page->titlePanel()->setSelectIndex(tab);
        kit.frame();
        // The bag on the merge tab (the inlay tab takes none), the inlay reply on the inlay tab and
        // the removal reply on the merge tab.
        if (tab == 1) {
            page->setData("baoshiOpenRes", json);
            if (isBag) page->setData("baoshiOpenRes", base::Value(bag));
        }
        if (isPiece && pass < 2)
            page->setData(tab == 0 ? "baoshiXiangQianRes" : "baoshiChaiChuRes", base::Value(piece));
        kit.frame();
        if (pass == 2) continue; // the inlay tab built again from the record
        if (const auto inlay = std::dynamic_pointer_cast<GemstoneXiangQianPanel>(page->currentView())) {
            for (const auto& row : listRows<GemstoneXiangQianRender>(inlay->list())) {
                press(row->button());
                pressPicker(kit);
            }
        }
        if (const auto merge = std::dynamic_pointer_cast<GemLevelUpPanel>(page->currentView())) {
            press(merge->sortButton());
            kit.frame();
            for (const auto& row : listRows<GemstoneLevelUpRender>(merge->list())) {
                press(row->button());
                kit.frame();
                pressMerge(kit);
            }
        }
    }
    const auto atlas = page->getAtlas(GemstonePage::ATLAS);
    gemRows(kit, json, atlas ? base::Value(atlas) : base::Value(nullptr));
}

// The ring's rows given the JSON (and each of its elements) as their row data, beside the ring's
// cell or window (whose atlases they draw from), each row's button triggered, then dropped.
template <class Row>
static void ringRow(Kit& kit, const base::Value& json)
{
    const auto row = base::make<Row>();
    kit.stage->addChild(row);
    row->setData(json);
    json.forEachElement([&](const base::Value& element) { row->setData(element); });
    kit.frame();
    if (row->btn()) row->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
    kit.frame();
    row->removeFromParent(true);
}

static void ringRows(Kit& kit, const base::Value& json)
{
    using namespace qz::ui::displays::qiyu::leitai;
    ringRow<LeitaiShopListRender>(kit, json);
    ringRow<PaiHangListRender>(kit, json);
    ringRow<TopPaiHangListRender>(kit, json);
    kit.frame();
}

// The world boss's manager takes the JSON as its ranking, its live ranking and, in turn, each kind of
// prize (a fight prize kept and shown, a place prize, the summary); every window it opens closes.
static void bossReplies(Kit& kit, const base::Value& json)
{
    using namespace qz::net::data::worldboss;
    using qz::ui::displays::qiyu::kouye::KouYeManager;
    auto* boss = qz::ui::data::manager<KouYeManager>();
    if (!boss) std::abort(); // installed by the row
    auto ranking = base::make<WorldBossPaiHang>();
    if (ranking->fromObject(json)) boss->onPaiHang(ranking);
    auto live = base::make<WorldBossActivePaiHang>();
    if (live->fromObject(json)) KouYeManager::getDamageRankListData(live);
    boss->showPrize(KouYeManager::FIGHT_PRIZE, json, false);
    boss->showPrizeNow();
    boss->showPrize(KouYeManager::PAIHANG_PRIZE, json, true);
    boss->showPrize(KouYeManager::SUMMARY, json, true);
    kit.frame();
    boss->getPaiHangListData(json, json);
    boss->getWorldBossSummary(nullptr, json);
    for (const char* name : {"KouYePaiHangWindow", "LiBaoInfoWindow"}) qz::ui::data::Screens::closePopUps(name);
    kit.frame();
}

// The world boss's ranking views: the live ranking panel over the JSON as a live ranking and over
// the JSON and its elements read as entries (removed twice, disposed twice); the ranking row given
// the JSON, its elements and the manager's rows over the window's atlas (the JSON also the last
// opening record and the summary the text rows read), its line-up button triggered each time.
static void bossRankViews(Kit& kit, const base::Value& json,
                          const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    namespace kouye = qz::ui::displays::qiyu::kouye;
    using Entries = kouye::DamageRankPanel::Entries;
    auto live = base::make<qz::net::data::worldboss::WorldBossActivePaiHang>();
    live->fromObject(json);
    Entries entries;
    auto addEntry = [&](const base::Value& element) {
        if (!element.isObject()) return entries.push_back(nullptr);
        auto entry = base::make<kouye::PaiHangData>();
        entry->fromObject(element);
        entries.push_back(entry);
    };
    addEntry(json);
    json.forEachElement(addEntry);
    for (const auto& panel : {base::make<kouye::DamageRankPanel>(kouye::KouYeManager::getDamageRankListData(live)),
                              base::make<kouye::DamageRankPanel>(entries)}) {
        kit.stage->addChild(panel);
        kit.frame();
        panel->removeDisplay();
        panel->removeFromParent(true);
        panel->dispose();
    }

    auto* boss = qz::ui::data::manager<kouye::KouYeManager>();
    auto* window = dynamic_cast<qz::ui::components::QZKitControl*>(screen.get());
    const bool open = window && window->stage() && window->isInitialized();
    const auto atlas = open ? window->getAtlas("ui_ruvath_rank") : nullptr;
    const base::Value rankAtlas = atlas ? base::Value(atlas) : base::Value(nullptr);
    qz::ui::data::ManagerSupport::save("kouYeLaiXiOpen", json);
    auto summary = base::make<qz::net::data::worldboss::WorldBossSummary>();
    summary->fromObject(json);
    if (boss) boss->worldBossSummaryData = summary;
    std::vector<base::Value> rows{json};
    json.forEachElement([&](const base::Value& element) { rows.push_back(element); });
    if (boss) {
        for (const auto& list : {boss->getPaiHangListData(rankAtlas, json), boss->getWorldBossSummary(rankAtlas, json)})
            for (const auto& row : list->data().elements()) rows.push_back(row);
    }
    const auto row = base::make<kouye::PaiHangListRender>();
    kit.stage->addChild(row);
    for (const auto& data : rows) {
        row->setData(data);
        if (row->btn()) row->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
    }
    kit.frame();
    row->removeFromParent(true);
    row->dispose();
    kit.frame();
}

// The world boss's fight page takes the attack six times more (a roll once five are queued) and
// runs a second and a half: the log's timer and its tweens are running when the page goes.
static void bossLog(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* page = dynamic_cast<qz::game::handlers::DataScreen*>(screen.get());
    if (!page) return;
    const base::Value attack =
        json.isObject() && json.has("kouYeLaiXiPlayerInfo") ? json.get("kouYeLaiXiPlayerInfo") : json;
    for (int i = 0; i < 6; ++i) page->setData("kouYeLaiXiPlayerInfo", attack);
    for (int i = 0; i < 75; ++i) kit.frame();
}

// A still tap on the middle of each target shown on the stage.
static void tapAll(Kit& kit, const std::vector<std::shared_ptr<engine::display::DisplayObject>>& targets)
{
    const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
    for (const auto& target : targets) {
        if (!target || !target->stage()) continue;
        const auto b = target->getBounds(kit.stage.get());
        for (const char* phase : {"began", "ended"}) {
            touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            touches->advanceTime(1.0 / 60);
            kit.frame();
        }
    }
    touches->dispose();
}

// The slot pickers' hand-over name; empty for other screens.
static std::string_view slotHandOver(std::string_view name)
{
    if (name == "SkillSelectPage") return "skillSlot";
    if (name == "EquipSelectPage") return "equipSlot";
    if (name == "FumoSelectPage") return "fumoSlot";
    return {};
}

static void slotPicker(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::SlotPickerPage>(screen);
    if (!page || !page->list()) return;
    if (page->list()->dataProvider() && page->list()->dataProvider()->length() > 0) page->list()->setSelectedIndex(0);
    kit.frame();
    tapAll(kit, {page->orderBtn(), page->orderBtn(), page->okBtn()});
}

// The bag page's toggles tapped in turn; then, in the group last shown, each row's action and
// open-ten buttons pressed and its frame touched (the rows the list holds), the pop-ups they open
// closed again.
static void bagRows(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::bag::BagPanel>(screen);
    if (!page) return;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> toggles;
    for (std::size_t i = 0; i < qz::ui::displays::bag::BagPanel::GROUPS; ++i) toggles.push_back(page->toggle(i));
    tapAll(kit, toggles);
    const auto list = page->list();
    for (std::int32_t i = 0; list && i < list->numElements(); ++i) {
        const auto row = std::dynamic_pointer_cast<qz::ui::displays::bag::BagItemRender>(list->getElementAt(i));
        if (!row) continue;
        if (row->btn() && row->btn()->touchable()) row->onTouchHandler(nullptr);
        if (row->btnTenCi()) row->openTenCiHandler(nullptr);
        tapAll(kit, {std::shared_ptr<engine::display::DisplayObject>(row->itemBgRed())});
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);
        kit.frame();
        if (page->disposed()) return; // a scroll's button left the page
    }
}

// Finger-guessing's pairs: the JSON as the pairs on show and as the copy made at a throw, its
// `caiQuanItemIndex`, `lastCaiQuan` and `lastResult` as the manager's.
static void guessingPairs(const base::Value& json)
{
    auto* guessing = qz::ui::data::manager<qz::ui::data::CaiQuanDataManager>();
    if (!guessing) std::abort(); // the finger-guessing rows run over the real managers
    const base::Value pairs = json.isArray() && json.length() > 0 ? json.at(json.length() - 1) : json;
    if (auto record = qz::ui::components::listRender::recordOf<qz::net::data::huodong::CaiQuanQueryResult>(pairs)) {
        guessing->onUpdateQueryResult(record);
        guessing->cacheCaiQuanData();
    }
    if (!json.isObject()) return;
    guessing->caiQuanItemIndex = json.get("caiQuanItemIndex").toInt();
    guessing->lastCaiQuan = json.get("lastCaiQuan").toInt();
    guessing->lastResult = json.get("lastResult").toInt();
}

// The throw pop-up's hands and the tip's buttons pressed, each frame apart.
static void pressGuessing(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::qiyu::caiquan;
    std::vector<std::shared_ptr<qz::ui::components::QZButton>> buttons;
    if (const auto hands = std::dynamic_pointer_cast<CaiQuanPopWindow>(screen))
        buttons = {hands->rock(), hands->scissors(), hands->paper()};
    if (const auto tip = std::dynamic_pointer_cast<CaiQuanFailedTipWindow>(screen)) buttons = {tip->action()};
    if (const auto result = std::dynamic_pointer_cast<CaiQuanResultWindow>(screen)) buttons = {result->okButton()};
    for (const auto& button : buttons) {
        if (button) button->dispatchEventWith(engine::events::Event::TRIGGERED);
        kit.frame();
    }
}

static bool thinkPage(std::string_view name)
{
    return name == "SkillThinkPage" || name == "SkillThinkSelectPage" || name == "SkillThinkResultPage";
}

template <class R>
static base::Value recordOrNull(const base::Value& json)
{
    auto made = base::make<R>();
    return json.isObject() && made->fromObject(json) ? base::Value(made) : base::Value(nullptr);
}

// What the comprehension pages are given and pressed (the row's comment says what).
static void thinkPages(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    const base::Value of = json.isObject() ? json : base::Value::object();
    if (auto* page = dynamic_cast<qz::ui::displays::skill::SkillThinkPage*>(screen.get())) {
        page->setSelectSkills(of.get("skills"));
        page->setSelectSkills(of.get("skills"), true);
        kit.frame();
        tapAll(kit, {page->btnAuto(), page->thinkBtn()});
        page->setData("Skill_ProbData", recordOrNull<qz::net::data::player::ProbData>(of.get("Skill_ProbData")));
        page->setData("SkillData", recordOrNull<qz::net::data::player::SkillData>(of.get("SkillData")));
        for (int i = 0; i < 3; ++i) kit.frame();
        tapAll(kit, {page->btnAuto(), page->thinkBtn()});
    } else if (auto* picker = dynamic_cast<qz::ui::displays::skill::SkillThinkSelectPage*>(screen.get())) {
        picker->setData("SkillBagData", json);
        kit.frame();
        for (const auto& row : picker->cells()) row->toggle();
        kit.frame();
        tapAll(kit, {picker->rankBtn()});
        if (!picker->cells().empty()) picker->cells().front()->toggle();
        tapAll(kit, {picker->okBtn()});
    } else if (auto* result = dynamic_cast<qz::ui::displays::skill::SkillThinkResultPage*>(screen.get())) {
        const base::Value skill = recordOrNull<qz::net::data::player::SkillData>(of.get("SkillLevelUpData"));
        for (const base::Value& given : {skill, skill, base::Value(nullptr)}) {
            result->setData("SkillLevelUpData", given);
            kit.frame();
        }
        if (auto* skills = qz::ui::data::manager<qz::ui::data::SkillDataManager>())
            skills->thinkResultSkill = skill.asObject<qz::net::data::player::SkillData>();
    }
}

static bool growthPage(std::string_view name)
{
    return name == "DiscipleFostePager" || name == "FosterResultView" || name == "DiscipleBreakPage" ||
           name == "XinFaWindow" || name == "XinFaUpWindow" || name == "TransformSelectPage" ||
           name == "ChuanGongPopWindow" || name == "DisciplePage" || name == "RonghePopWindow";
}

// The fusion's stored bags, configured targets and remembered tab, from the JSON.
static void fusionData(const base::Value& json)
{
    auto* centre = qz::game::handlers::GameHandle::getInstance().data().get();
    auto* roles = qz::ui::data::manager<qz::ui::data::RoleDataManger>();
    if (!centre || !roles || !json.isObject()) return;
    qz::common::SwitchConfig::values().openRongHe = !json.get("noFusion").toBool();
    qz::common::SwitchConfig::values().openRealm = !json.get("noRealm").toBool();
    qz::common::SwitchConfig::values().openSkillXL = json.get("seals").toBool();
    roles->disciplePageSelectIndex = json.get("tab").toInt();
    centre->gameConfig = json.get("config");
    if (auto skills = base::make<qz::net::data::player::SkillBagData>(); skills->fromObject(json.get("SkillBagData")))
        centre->saveClintData("SkillBagData", base::Value(skills));
    if (auto equips = base::make<qz::net::data::player::EquipBagData>(); equips->fromObject(json.get("EquipBagData")))
        centre->saveClintData("EquipBagData", base::Value(equips));
}

// Every tab of the member list, then each fusion cell given the JSON's "item", turned to and shown;
// every head of the material pop-up marked (the last twice), then advance pressed.
static void fusionSteps(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen,
                        const base::Value& json)
{
    if (auto* page = dynamic_cast<qz::ui::displays::team::DisciplePage*>(screen.get())) {
        for (std::size_t tab = 0; page->tabPanel() && tab <= page->tabs().size(); ++tab) {
            page->tabPanel()->setSelectIndex(std::int32_t(tab % page->tabs().size()));
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        const auto panel = page->ronghePanel();
        for (int i = 0; panel && !panel->pages() && i < 10; ++i) kit.frame();
        if (!panel || !panel->pages()) return;
        const auto cells = panel->pages()->cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->setData("", json.isObject() ? json.get("item") : json);
            page->selectTargetRongHeRole(std::int32_t(i));
            panel->list_scrollHandler(std::int32_t(i));
            kit.frame();
        }
        panel->showHelpWindow();
        for (int i = 0; i < 3; ++i) kit.frame();
    } else if (auto* pop = dynamic_cast<qz::ui::displays::team::RonghePopWindow*>(screen.get())) {
        const auto marks = pop->marks();
        for (const auto& mark : marks) mark->dispatchEventWith(engine::events::Event::TRIGGERED);
        if (!marks.empty()) marks.back()->dispatchEventWith(engine::events::Event::TRIGGERED);
        if (pop->rongHeBtn()) pop->rongHeBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        if (!marks.empty()) marks.front()->dispatchEventWith(engine::events::Event::TRIGGERED);
        if (pop->rongHeBtn()) pop->rongHeBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        (void)pop->confirmText();
        for (int i = 0; i < 3; ++i) kit.frame();
    }
}

// The guild finger-guessing screens: the page's countdown run for a few seconds, its throw and
// record buttons pressed, then the throw pop-ups' paper and the result pop-ups' OK pressed; a throw
// pop-up shown on its own runs out its thirty seconds.
static void guildGuessing(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::family;
    const auto seconds = [&kit](int count) {
        for (int i = 0; i < count * 10; ++i) {
            kit.clock->advance(100);
            kit.frame();
        }
    };
    if (auto* page = dynamic_cast<FamilyCaiQuanPage*>(screen.get())) {
        seconds(3);
        press(page->caiquanBtn());
        press(page->zhanjiBtn());
        for (int i = 0; i < 3; ++i) kit.frame();
    } else if (dynamic_cast<FamilyCaiQuanPopWindow*>(screen.get())) {
        seconds(31);
    }
    if (auto window = openPopUp<FamilyCaiQuanPopWindow>()) press(window->paper());
    if (auto window = openPopUp<FamilyCaiQuanResultPopWindow>()) press(window->okButton());
    if (auto window = openPopUp<FamilyCaiQuanZhanJiPopWindow>()) press(window->okButton());
    kit.frame();
}

// The guild challenge screens: the page's countdown run for a few seconds, every token button
// pressed twice, give up, the presses again and confirm, then every other button of the page; the
// pop-ups' own buttons pressed.
static void guildChallenge(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::family::chuangguan;
    if (auto* page = dynamic_cast<FamilyChuangGuanPage*>(screen.get())) {
        for (int i = 0; i < 30; ++i) {
            kit.clock->advance(100);
            kit.frame();
        }
        const auto tokens = [page] {
            for (const auto& button : {page->xueBtn(), page->gongBtn(), page->fangBtn(), page->chaBtn()}) {
                press(button);
                press(button);
            }
        };
        tokens();
        press(page->cacelBtn());
        tokens();
        press(page->sureBtn());
        for (const auto& button :
             {page->buzhenBtn(), page->zhankuangBtn(), page->jinriZhanKBtn(), page->chongBoBtn(), page->baoMingBtn()})
            press(button);
        for (int i = 0; i < 3; ++i) kit.frame();
    }
    if (auto window = openPopUp<FamilyZhanKuangPopWindow>()) press(window->btnOk());
    if (auto window = openPopUp<FamilyGuanZhanAndLingJiangPopWindow>()) press(window->guanzhanBtn());
    kit.frame();
}

// The guild spoils and line-up order screens: the line-up's rows picked, swapped with the next,
// unpicked and the order sent; the spoils rows' distribute buttons (over the JSON's "familyMember"
// as the stored member list), the log and back buttons; the picker's rows picked in turn with
// every amount pop-up stepped and confirmed, and OK; the log's OK, then another pop-up.
static void guildSpoils(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen,
                        const base::Value& json)
{
    using namespace qz::ui::displays::family::chuangguan;
    const auto amounts = [&kit] {
        while (auto pop = openPopUp<FamilyFenPeiPop>()) {
            for (const auto& button :
                 {pop->addMaxBtn(), pop->addMaxBtn(), pop->addBtn(), pop->cutBtn(), pop->cutMaxBtn(), pop->addBtn()})
                press(button);
            press(pop->buyBtn());
            kit.frame();
            if (openPopUp<FamilyFenPeiPop>() == pop) pop->closeWindow(); // a pop-up that did not build
        }
    };
    if (auto* page = dynamic_cast<FamilyBuZhenPage*>(screen.get())) {
        const auto cells = page->cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            page->cellSelectHandler(*cells[i]);
            if (i + 1 < cells.size()) press(cells[i + 1]->btn());
            page->cellSelectHandler(*cells[i]);
            page->cellSelectHandler(*cells[i]);
            kit.frame();
        }
        page->imgListFlatten();
        press(page->okBtn());
        press(page->okBtn());
        kit.frame();
    }
    if (auto* page = dynamic_cast<FamilyZhanLiPinPage*>(screen.get())) {
        const base::Value members = json.isObject() ? json.get("familyMember") : base::Value();
        if (auto* centre = qz::ui::data::ManagerSupport::dataCenter(); centre && members.isObject())
            centre->saveClintData("familyMember", members);
        page->imgListFlatten();
        if (page->cells()) {
            for (const auto& cell : *page->cells()) press(cell->fenpeiBtn());
        }
        press(page->fenPeiBtn());
        kit.frame();
    }
    if (auto window = openPopUp<FamilySelectMemberPopWindow>()) {
        const auto list = window->list();
        const auto provider = list ? list->dataProvider() : nullptr;
        for (std::int32_t i = 0; provider && i < provider->length() && i < 4; ++i) {
            list->setSelectedIndex(i);
            kit.frame();
            amounts();
        }
        window->faceLoadComplete();
        touchOn(window->okBtn(), "ended");
        kit.frame();
    }
    amounts();
    if (auto window = openPopUp<FamilyZhanLiPinJILuPopWindow>()) {
        press(window->btnOk());
        kit.frame();
        qz::ui::common::QZPopUpManager::addPopUp(base::make<FamilyZhanLiPinJILuPopWindow>(), true);
        for (int i = 0; i < 3; ++i) kit.frame();
        if (auto next = openPopUp<FamilyZhanLiPinJILuPopWindow>()) next->closeWindow();
    }
    if (auto* page = dynamic_cast<FamilyZhanLiPinPage*>(screen.get())) press(page->backBtn());
    kit.frame();
}

// The JSON as the member its opener leaves, its tab and the bags the pages read (each read as its
// record where it is one).
static void handOverMember(const base::Value& json)
{
    auto* roles = qz::ui::data::manager<qz::ui::data::RoleDataManger>();
    auto* centre = qz::game::handlers::GameHandle::getInstance().data().get();
    if (!roles || !centre) return;
    roles->selectRole = json;
    if (!json.isObject()) return;
    roles->realmPage(json.get("realmpage").toInt());
    if (auto* xinFa = qz::ui::data::manager<qz::ui::data::XinFaDataManager>())
        xinFa->setSelectXinFa(json.get("selectXinFa"));
    auto souls = base::make<qz::net::data::player::RoleBagData>();
    if (souls->fromObject(json.get("RoleBagData"))) centre->saveClintData("RoleBagData", base::Value(souls));
    auto items = base::make<qz::net::data::player::ItemBagData>();
    if (items->fromObject(json.get("BagData"))) centre->saveClintData("BagData", base::Value(items));
    centre->player = base::make<qz::net::data::player::PlayerData>();
    centre->player->level = json.get("level").toInt();
    centre->player->yuanbao = json.get("yuanbao").toInt();
}

// The training and breakthrough buttons that send (none of them switches the page), then each of
// the breakthrough page's soul rows, tapped.
static void tapGrowthButtons(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    std::vector<std::shared_ptr<engine::display::DisplayObject>> targets;
    if (auto* training = dynamic_cast<qz::ui::displays::team::DiscipleFostePager*>(screen.get())) {
        targets.push_back(training->fosterBtn());
    } else if (auto* page = dynamic_cast<qz::ui::displays::team::DiscipleBreakPage*>(screen.get())) {
        for (std::int32_t tab = 0; tab < 2; ++tab) {
            if (page->tabPanel()) page->tabPanel()->setSelectIndex(tab);
            kit.frame();
            targets = {page->breakBtn(), page->practiceBtn(), page->quickpracticeBtn()};
            for (std::int32_t i = 0; page->listSoul() && page->listSoul()->getRenderByIndex(i); ++i) {
                if (auto* tile = dynamic_cast<qz::ui::components::listRender::MaterialTile*>(
                        page->listSoul()->getRenderByIndex(i).get()))
                    targets.push_back(tile->btn());
            }
            tapAll(kit, targets);
        }
        return;
    } else if (auto* upgrade = dynamic_cast<qz::ui::displays::xinfa::XinFaUpWindow*>(screen.get())) {
        for (const auto& list : {upgrade->left(), upgrade->right()}) {
            for (std::int32_t i = 0; list && list->getRenderByIndex(i); ++i) {
                if (auto* tile =
                        dynamic_cast<qz::ui::components::listRender::MaterialTile*>(list->getRenderByIndex(i).get()))
                    targets.push_back(tile->btn());
            }
        }
        targets.push_back(upgrade->btnOK());
    } else if (auto* donors = dynamic_cast<qz::ui::displays::team::TransformSelectPage*>(screen.get())) {
        if (donors->list() && donors->list()->dataProvider() && donors->list()->dataProvider()->length() > 0)
            donors->list()->setSelectedIndex(0);
        targets = {donors->rankBtn(), donors->selectBtn(), donors->okBtn()};
    } else if (auto* scrolls = dynamic_cast<qz::ui::displays::team::ChuanGongPopWindow*>(screen.get())) {
        const auto cells = scrolls->cells(); // a use closes the window and clears them
        for (const auto& cell : cells) {
            if (cell->btn()) cell->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
            kit.frame();
        }
        return;
    }
    tapAll(kit, targets);
}
// The notice manager as the announcement board reads it: the JSON's "gonggao" when it is an
// object, else the JSON itself, as today's announcements.
class FuzzNotices final : public base::Object, public qz::game::dataCenter::managers::INoticeDataManager {
public:
    explicit FuzzNotices(base::Value json) : list_(json.isObject() ? json.get("gonggao") : std::move(json)) {}
    void loadNotice() override {}
    void loadGongGao() override {}
    base::Value gonggao() override { return list_; }
    bool getShowGongGao() override { return true; }
    void checkAutoMsgByTime() override {}
    base::Callback<void()> autoMsgSchedule() override { return {this, &FuzzNotices::checkAutoMsgByTime}; }

private:
    base::Value list_;
};

// The system page: every row it lists tapped in turn (the board, the web page, the code windows
// open; the logout runs on the recording root), the help view left while it builds (its texts
// are fixed, and building all 25 would cost seconds an input), then the list again.
static void settingRows(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* page = dynamic_cast<qz::ui::displays::setting::SettingPage*>(screen.get());
    if (!page) return;
    for (const std::string& type : qz::ui::displays::setting::SettingItemRender::GetTypes()) {
        page->onTouchItem(type);
        kit.frame();
    }
    page->showHelpPage();
    for (int i = 0; i < 3; ++i) kit.frame();
    page->showSettingView();
    kit.frame();
}

// The detail pop-up with the JSON as its piece in each mode, the own piece in the even modes and
// another player's in the odd ones, both switches on, one button pressed in each (a different one
// from mode to mode; a hidden one too), then closed.
static void gemInfoModes(Kit& kit, const base::Value& json)
{
    using qz::ui::displays::baoshi::GemstoneItemInfoPopWindow;
    auto& switches = qz::common::SwitchConfig::values();
    switches.openEquipAdvance = switches.openfumo = true;
    for (std::int32_t mode = 0; mode < 6; ++mode) {
        const auto window = std::dynamic_pointer_cast<GemstoneItemInfoPopWindow>(qz::ui::data::Screens::make(
            "GemstoneItemInfoPopWindow", base::Value::array({json, mode, mode % 2 == 0, "装备信息"})));
        if (!window) std::abort();
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        for (int i = 0; i < 3; ++i) kit.frame();
        const std::shared_ptr<qz::ui::components::QZButton> buttons[] = {window->changeBtn(), window->transformBtn(),
                                                                         window->xiangqianBtn(), window->advanceBtn(),
                                                                         window->fumoBtn()};
        press(buttons[std::size_t(mode) % std::size(buttons)]);
        kit.frame();
        if (!qz::ui::data::Screens::close(window)) window->removeFromParent(true);
        kit.frame();
    }
}

// The fragment page's replies: the JSON and its elements as "CanjuanSkill", plain and as the record;
// then every row's button pressed and icon tapped (a still touch), the pop-ups it opened closed, and
// the book icons made of the JSON and each element, their counts written and read.
// The lucky cat tried with the JSON as its result and rolled out, then built again; the wish cell's
// buttons and star, the picker's first row and OK, the result window's OK.
static void luckyCatAndWish(Kit& kit, const base::Value& json,
                            const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::qiyu;
    if (auto* cat = dynamic_cast<ZhaoCaiCell*>(screen.get())) {
        cat->onTrigger(nullptr);
        cat->setData("zhaocaiResult", json.has("zhaocaiResult") ? json.get("zhaocaiResult") : json);
        for (int i = 0; i < 400 && cat->effectSet() == nullptr; ++i) kit.frame();
        cat->removeDisExceptData();
        cat->createUIWidthData();
        cat->setData("zhaocaiMsg", json);
        kit.frame();
    }
    if (auto* wish = dynamic_cast<XuYuanCell*>(screen.get())) {
        press(wish->button());
        touchOn(wish->itemCell(), "began");
        touchOn(wish->itemCell(), "ended");
        wish->setData("xuYuan", json);
        press(wish->button());
        kit.frame();
    }
    if (auto* picker = dynamic_cast<XuYuanSelectRolePage*>(screen.get())) {
        if (picker->list()) picker->list()->setSelectedIndex(0);
        kit.frame();
        press(picker->okBtn());
    }
    if (auto* result = dynamic_cast<XuYuanResultWindow*>(screen.get())) press(result->okButton());
}

static void fragmentPage(Kit& kit, const base::Value& json,
                         const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::qiyu;
    auto* page = dynamic_cast<CanJuanCell2*>(screen.get());
    if (!page) return;
    std::vector<base::Value> replies{json};
    json.forEachElement([&](const base::Value& element) { replies.push_back(element); });
    for (const base::Value& reply : replies) {
        page->setData("CanjuanSkill", reply);
        if (auto record = base::make<qz::net::data::canjuan::CanjuanSkill>(); record->fromObject(reply))
            page->setData("", base::Value(record));
    }
    kit.frame();
    if (page->cells()) {
        const auto rows = *page->cells();
        const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
        for (const auto& row : rows) {
            const auto b = row->cell()->getBounds(kit.stage.get());
            for (const char* phase : {"began", "ended"}) {
                touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
                touches->advanceTime(1.0 / 60);
                kit.frame();
            }
            press(row->btn());
        }
        touches->dispose();
    }
    for (int i = 0; i < 3; ++i) kit.frame();
    qz::ui::data::Screens::closePopUps("SkillInfoPanel2");
    const auto icons = page->getAtlas(CanJuanCell2::ICON_ATLAS);
    for (const base::Value& record : replies) {
        for (const auto& icon : {std::shared_ptr<CanJuanBookCell>(base::make<CanJuanBookCell>(record, icons)),
                                 std::shared_ptr<CanJuanBookCell>(base::make<CanJuanBookCell2>(record, icons))}) {
            icon->setCount(record.toInt());
            icon->count();
            icon->dispose();
            icon->count();
        }
    }
    kit.frame();
}

// The owners page takes the JSON read as the owners record, comes back from the cache (which hands
// itself the stored reply or asks again) and its return button is touched.
static void ownersPage(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* page = dynamic_cast<qz::ui::displays::qiyu::CanjuanOwnerListView*>(screen.get());
    if (!page) return;
    if (auto record = base::make<qz::net::data::canjuan::CanjuanOwnerList>(); record->fromObject(json))
        page->setData(qz::ui::displays::qiyu::CanjuanOwnerListView::KEY, base::Value(record));
    kit.frame();
    page->createFromCache();
    kit.frame();
    if (const auto& back = page->returnBtn()) {
        const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
        const auto b = back->getBounds(kit.stage.get());
        for (const char* phase : {"began", "ended"}) {
            touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            touches->advanceTime(1.0 / 60);
            kit.frame();
        }
        touches->dispose();
    }
}

// The ninja-way page's tabs in turn, each handed the JSON as its replies' records (the member of
// the key's name when there is one), the practice buttons pressed and the results run; the
// practice tab is also left 0.2 s after a reply, its result and flights still pending.
static void ninjaWayPage(Kit& kit, const base::Value& json,
                         const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* page = dynamic_cast<qz::ui::displays::rendao::RenDaoPage*>(screen.get());
    if (!page || !page->tabPanel()) return;
    const auto member = [&](const char* key) { return json.isObject() && json.has(key) ? json.get(key) : json; };
    const auto hand = [&](const char* key, auto made) {
        if (made->fromObject(member(key))) page->setData(key, base::Value(made));
    };
    const auto replies = [&] {
        auto stored = base::make<qz::net::data::player::SpiritPanelData>();
        if (stored->fromObject(member("openRenDaoPage")))
            qz::ui::data::ManagerSupport::save("openRenDaoPage", base::Value(stored));
        hand("openRenDaoPage", base::make<qz::net::data::player::SpiritPanelData>());
        hand("xiuXiRenDaoSuccess", base::make<qz::net::data::player::SpiritLearnRes>());
        hand("xiuXiRenDaoTenSuccess", base::make<qz::net::data::player::SpiritMultiLearnRes>());
        hand("requestJingQiRenDaoPage", base::make<qz::net::data::player::SpiritSoulRes>());
        hand("duihuanJingQiSuccess", base::make<qz::net::data::player::SpiritExchangeRes>());
    };
    for (const std::int32_t tab : {0, 1, 2, 0}) {
        page->tabPanel()->setSelectIndex(tab);
        for (int i = 0; i < 6; ++i) kit.frame();
        replies();
        if (const auto practice =
                std::dynamic_pointer_cast<qz::ui::displays::rendao::XiuXiPanel>(page->currentView())) {
            for (const auto& button : {practice->devotedButton(), practice->practiceButton(), practice->tenButton()})
                press(button);
            for (int i = 0; i < 60; ++i) kit.frame(); // the result at 0.5 s, the flights, the effect
            replies();
            for (int i = 0; i < 10; ++i) kit.frame(); // 0.2 s: the result still pending
        } else {
            for (int i = 0; i < 10; ++i) kit.frame();
        }
    }
}

// The ninja-way pop-up's left button pressed, then its right one when it is still open; the
// ninja-way manager's lists built with the JSON (its first element, for the arguments) as the stored
// panel, and that object applied as an item update.
static void ninjaWay(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    const auto window = std::dynamic_pointer_cast<qz::ui::displays::rendao::RenDaoInfoPopWindow>(screen);
    const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
    for (int i = 0; window && i < 2; ++i) {
        const auto& button = i == 0 ? window->btnShengJi() : window->btnClose();
        if (!button || !button->stage()) continue;
        const auto b = button->getBounds(kit.stage.get());
        for (const char* phase : {"began", "ended"}) {
            touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            touches->advanceTime(1.0 / 60);
            kit.frame();
        }
    }
    touches->dispose();
    auto* rendao = qz::ui::data::manager<qz::ui::data::RenDaoManager>();
    if (!rendao) return;
    const base::Value source = json.isArray() ? json.at(0) : json;
    auto panel = base::make<qz::net::data::player::SpiritPanelData>();
    if (!panel->fromObject(source)) return;
    qz::ui::data::ManagerSupport::save("openRenDaoPage", base::Value(panel));
    rendao->getOwenRenDaoItems(0, nullptr);
    rendao->getRenDaoItemListData(0);
    rendao->getRenDaoShengJiListData(0);
    rendao->getRenDaototalCount();
    auto spirit = base::make<qz::net::data::player::SpiritData>();
    if (spirit->fromObject(source)) {
        rendao->onUpdateSpiritInfo(spirit);
        rendao->deleteOpenRenDaoRes(spirit);
    }
}

// The welfare pages' stored records read from the JSON, before the page is made.
static void welfareRecords(const base::Value& json)
{
    using namespace qz::net::data::huodong;
    using qz::ui::components::listRender::recordOf;
    if (const auto claimed = recordOf<LevelPrizeQueryRes>(json))
        qz::ui::data::ManagerSupport::save("LevelPrizeData", base::Value(claimed));
    if (const auto fund = recordOf<GrowHuodongQueryRes>(json))
        qz::ui::data::ManagerSupport::save("playergrowOpen", base::Value(fund));
}

// The title screens: a title record made of the JSON as a table row and as a team's state is shown
// in the information window, its countdown run a while and its OK pressed. The notice's row takes
// the JSON's "teamRes" as the stored team (the whole JSON stored as it is when that is no team)
// and the JSON as a title push, twice, with the delayed pop-ups served after each.
static void titleScreens(Kit& kit, const base::Value& json, std::string_view named)
{
    using qz::ui::components::listRender::recordOf;
    if (named == "ChengHaoInfoWindow") {
        auto info = base::make<qz::ui::displays::chenghao::ChengHaoInfo>();
        info->takeRow(json);
        info->takeState(json);
        info->id = qz::ui::data::ManagerSupport::property(json, "id").toInt();
        info->owen = qz::ui::data::ManagerSupport::property(json, "owen").toBool();
        auto window = base::make<qz::ui::displays::chenghao::ChengHaoInfoWindow>(info);
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        for (int i = 0; i < 8; ++i) kit.frame();
        kit.clock->advance(5000);
        for (int i = 0; i < 8; ++i) kit.frame();
        press(window->okButton());
        kit.frame();
        return;
    }
    const auto centre = qz::game::handlers::GameHandle::getInstance().data();
    if (!centre) return;
    if (const auto team = recordOf<qz::net::data::player::TeamRes>(json.get("teamRes"))) {
        qz::ui::data::ManagerSupport::save("teamRes", base::Value(team));
    } else {
        qz::ui::data::ManagerSupport::save("teamRes", json);
    }
    const auto pushed = recordOf<qz::net::data::player::ChengJiuInfo>(json);
    for (int n = 0; n < 2; ++n) {
        centre->chengHaoData->showChengHaoUpGrade(pushed);
        for (int i = 0; i < 3; ++i) kit.frame();
        qz::ui::common::QZPopUpManager::popDelay();
        for (int i = 0; i < 3; ++i) kit.frame();
    }
}

// The login page takes the JSON as a claim reply; the level prizes' buttons are pressed and the
// JSON handed on as a claim's reply; the growth fund's purchase and recharge buttons are pressed.
static void welfarePage(Kit& kit, const base::Value& json,
                        const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::net::data::huodong;
    using qz::ui::components::listRender::recordOf;
    if (auto* login = dynamic_cast<qz::ui::displays::qiyu::ContinuousLandingCell*>(screen.get())) {
        if (const auto reply = recordOf<ContinuousLoginPrizeResult>(json))
            login->setData("continuousPrizeResult", base::Value(reply));
    }
    if (auto* prizes = dynamic_cast<qz::ui::displays::qiyu::LevelPrizeCell*>(screen.get())) {
        for (const auto& row : prizes->cells()) press(row->btn());
        if (const auto reply = recordOf<LevelPrizeGainRes>(json)) {
            if (auto* hub = qz::ui::data::manager<qz::ui::data::QiYuDataManager>()) hub->onLevelPrizeGainResult(reply);
            prizes->setData("LevelPrizeGainRes", base::Value(reply));
        }
    }
    if (auto* fund = dynamic_cast<qz::ui::displays::qiyu::playergrow::PlayerGrowCell*>(screen.get())) {
        press(fund->btnBuy());
        press(fund->btnReChange());
    }
    for (int i = 0; i < 3; ++i) kit.frame();
}

// The recruit event's cell: every button pressed (the four requests), each chest tapped (a claim
// or its prizes), the member icon touched, then the frames of the flatten a second later.
static void recruitCell(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* cell = dynamic_cast<qz::ui::displays::qiyu::recruit::RecruitCell*>(screen.get());
    if (!cell) return;
    pressWarButtons(*cell);
    const auto chests = cell->chests(); // a reply may change the row while it is tapped
    for (const auto& chest : chests) {
        touchOn(chest->btn(), "began");
        touchOn(chest->btn(), "ended");
    }
    if (const auto icon = cell->roleIcon()) {
        touchOn(icon, "began");
        touchOn(icon, "ended");
    }
    for (int i = 0; i < 55; ++i) kit.frame();
}

// The eight-gates cell asks to open and waits for its query, takes the JSON as the answer (shown at
// once), then each button but the team's is tapped and the JSON comes back as the reply (the
// animation started), and the display is dropped and built again with the JSON as a train reply
// and its re-enable's half second run.
static void bamenCell(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    auto* cell = dynamic_cast<qz::ui::displays::qiyu::bamen::BaMenCell*>(screen.get());
    if (!cell) return;
    cell->requestOpen();
    for (int i = 0; i < 15; ++i) kit.frame();
    cell->setData("timeroom_query_train", json);
    for (const auto& button :
         {cell->trainBtn(), cell->mayTrainBtn(), cell->stopTrainBtn(), cell->mustTrainBtn(), cell->btnHelp()}) {
        if (!button) continue;
        touchOn(button, "began");
        touchOn(button, "ended");
        cell->setData("timeroom_continue", json);
        kit.frame();
    }
    cell->removeDisExceptData();
    cell->createUIWidthData();
    cell->setData("timeroom_train", json);
    for (int i = 0; i < 35; ++i) kit.frame();
}

// The everyday cells of the events hub: the tutoring page takes the JSON again as a refresh,
// counts a while, has both thanks pressed, goes through the page cache and is built again; the
// noodle page is shown (its animation), its bowl touched and button pressed, hidden, handed the
// JSON again and built again; the exploration page's button is pressed and the page built again.
static void everydayCells(Kit& kit, const base::Value& json,
                          const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    if (auto* tutor = dynamic_cast<qz::ui::displays::qiyu::ZhiDianCell*>(screen.get())) {
        tutor->setData("ZhiDianData", json);
        for (int i = 0; i < 20; ++i) kit.frame();
        for (const auto& button : {tutor->baiXieBtn(), tutor->doubleBaiXieBtn()}) {
            if (button) button->dispatchEventWith(engine::events::Event::TRIGGERED);
        }
        tutor->addToCache();
        kit.frame();
        tutor->resetCacheView();
        tutor->removeDisExceptData();
        tutor->createUIWidthData();
        for (int i = 0; i < 3; ++i) kit.frame();
    } else if (auto* noodles = dynamic_cast<qz::ui::displays::qiyu::LaMianCell*>(screen.get())) {
        noodles->setShowEffect(true);
        for (int i = 0; i < 5; ++i) kit.frame();
        if (noodles->laMian()) {
            touchOn(noodles->laMian(), "began");
            touchOn(noodles->laMian(), "ended");
        }
        if (noodles->btn()) noodles->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        noodles->setShowEffect(false);
        noodles->setData("laMian", json);
        noodles->removeDisExceptData();
        noodles->createUIWidthData();
        noodles->setShowEffect(true);
        for (int i = 0; i < 3; ++i) kit.frame();
    } else if (auto* exploring = dynamic_cast<qz::ui::displays::qiyu::CanBaiCell*>(screen.get())) {
        if (exploring->btn()) exploring->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        exploring->removeDisExceptData();
        exploring->createUIWidthData();
        exploring->setData("CanBaiQueryResult", json);
        for (int i = 0; i < 3; ++i) kit.frame();
    }
}

// The dice treasure hunt: the cell asks to open and its button is pressed (its half-second delays
// run); the board takes the JSON as a board and as a roll, every button is pressed and the chain's
// tweens run for four seconds; the JSON as the gains opens the gains window over it, then closed.
static void tanBao(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    if (auto* cell = dynamic_cast<qz::ui::displays::qiyu::tanbao::TanBaoCell*>(screen.get())) {
        cell->requestOpen();
        if (cell->tanbaoBtn()) cell->tanbaoBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        for (int i = 0; i < 30; ++i) kit.frame();
        qz::ui::common::Loading::hideLoading();
        return;
    }
    auto* page = dynamic_cast<qz::ui::displays::qiyu::tanbao::TanBaoPage*>(screen.get());
    if (!page) return;
    if (auto* hunt = qz::ui::data::manager<qz::ui::displays::qiyu::tanbao::TanBaoManager>()) hunt->gains = json;
    page->setData("tanBaoRequest", json);
    kit.frame();
    page->setData("tanBaoDie", json);
    for (const auto& button :
         {page->xunBaoBtn(), page->shaiziBtn(), page->xunShiCiBtn(), page->deBaoBtn(), page->quitBtn()}) {
        if (!button) continue;
        touchOn(button, "began");
        touchOn(button, "ended");
        kit.frame();
    }
    page->setData("tanBaoDie", json);
    for (int i = 0; i < 240; ++i) kit.frame();
    page->setData("tanBaoGain", base::Value::object({{"gains", json}}));
    for (int i = 0; i < 6; ++i) kit.frame();
    const auto popUps = kit::core::PopUpManager::popUps();
    for (const auto& popUp : popUps) {
        if (auto* gains = dynamic_cast<qz::ui::displays::qiyu::tanbao::TanBaoGainwidow*>(popUp.get()))
            gains->closeWindow();
    }
    qz::ui::common::Loading::hideLoading();
}

// The content is made once, before the first input (outside the inputs' time limit).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    screenKit();
    return 0;
}

// The store: the JSON under both keys on each tab (the recruit view, the item and gift-pack lists
// made), each card given the JSON's t1-t3 and the JSON itself, its countdown run for two seconds
// and its button pressed, each row's buy button pressed and its details shown, the recharge
// button pressed, then the page cache's round trip on the item tab and back to the recruit tab.
static void storePage(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::store;
    auto* page = dynamic_cast<StorePage*>(screen.get());
    if (!page || !page->tabBg()) return;
    const auto frames = [&kit](int n) {
        for (int i = 0; i < n; ++i) kit.frame();
    };
    for (int tab : {1, 2, 0}) {
        page->tabBg()->setSelectIndex(tab);
        frames(4);
        page->setData(GetPartnerView::KEY, json);
        page->setData(StoreItemView::KEY, json);
        frames(2);
    }
    if (const auto& view = page->getPartnerPage()) {
        for (const auto& cell : view->cells()) {
            for (const char* kind : {"t1", "t2", "t3"}) cell->setData("", json.isObject() ? json.get(kind) : json);
            cell->setData("", json);
            cell->run();
            press(cell->btn());
            cell->onFinishGuide();
        }
        view->setData(GetPartnerView::KEY, json);
    }
    for (const auto& list : {page->daojuView(), page->libaoView()}) {
        if (!list || !list->list()) continue;
        for (std::int32_t i = 0; i < list->list()->numElements() && i < 8; ++i) {
            const auto row = std::dynamic_pointer_cast<StoreItemElement>(list->list()->getElementAt(i));
            if (!row) continue;
            if (row->btn()) row->btn()->dispatchEventWith(engine::events::Event::TRIGGERED);
            row->showDetails();
            kit::core::PopUpManager::reset();
        }
    }
    if (page->payBtn()) page->payBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
    page->refreshFirstPay();
    kit::core::PopUpManager::reset();
    for (int i = 0; i < 25; ++i) frames(6); // the countdowns' ticks
    page->tabBg()->setSelectIndex(1);
    frames(2);
    page->addToCache();
    page->createFromCache();
    page->tabBg()->setSelectIndex(0);
    frames(4);
}

// The secret shop: the JSON read as a shop record goes to the shop manager as the opening's reply
// and as a pushed update, and to the page plain and read; the refresh and rules are pressed and the
// countdown runs for two seconds; then rows are made of the manager's list rows (the first 12),
// each exchange pressed and its confirmation confirmed, and each icon's details shown and closed.
static void secretShop(Kit& kit, const base::Value& json, const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::ui::displays::secretshop;
    auto* page = dynamic_cast<DarTorqDaoPage*>(screen.get());
    auto* shop = qz::ui::data::manager<DartorqdaoDataManager>();
    if (!page || !shop) std::abort(); // the shop's row runs over the real managers
    const auto record = qz::ui::components::listRender::recordOf<qz::net::data::mystery::MysteryData>(json);
    shop->onOpenMystery(record);
    shop->updateMystery(record);
    page->setData("", json);
    page->setData("", base::Value(record));
    press(page->refresh());
    press(page->helpBtn());
    for (int i = 0; i < 100; ++i) kit.frame();
    kit::core::PopUpManager::reset();
    auto* ui = dynamic_cast<qz::game::handlers::RecordedUi*>(&qz::game::handlers::UiLink::current());
    const auto rows =
        DartorqdaoDataManager::getShenMiShangDaiListData(record, page->poolid(), base::Value(page->atlas()));
    for (std::int32_t i = 0; i < rows->length() && i < 12; ++i) {
        const auto row = base::make<DarTorqDaoRender>();
        kit.stage->addChild(row);
        row->setData(rows->getItemAt(i));
        row->setData(json);
        row->setData(rows->getItemAt(i));
        press(row->btn());
        if (ui && ui->lastOk()) ui->lastOk()();
        row->showItemDetails();
        kit.frame();
        kit::core::PopUpManager::reset();
        row->removeFromParent(true);
    }
    kit.frame();
}

// The dungeon's stored list and chapter, read from the JSON (the chapter's `id` names the dungeon).
// The recharge confirmation confirmed; the web payment view opened on the first three arguments
// as account, server and amount, each text of the arguments a location of its page (the last one
// the completion address followed by the JSON's first text), then the back key.
static void rechargeConfirmation(Kit& kit, qz::ui::displays::chongzhi::ChongZhiPage& page, const base::Value& args)
{
    using qz::ui::displays::chongzhi::ChongZhiZFBWebView;
    press(page.confirmButton());
    kit.frame();
    const auto text = [&](std::size_t i) { return args.at(i).isString() ? args.at(i).toString() : std::string(); };
    auto payment = std::make_shared<qz::ui::displays::chongzhi::StageWebPayment>();
    ChongZhiZFBWebView::install(payment);
    for (int round = 0; round < 2; ++round) {
        ChongZhiZFBWebView::show(text(0), text(1), text(2), qz::common::Constants::ZhiFuBao_ChongZhi_Url());
        kit.frame();
        for (const auto& location : args.elements()) {
            const auto view = payment->instance() ? payment->instance()->view() : nullptr;
            if (view && location.isString()) view->simulateLocationChange(location.toString());
        }
        if (const auto view = payment->instance() ? payment->instance()->view() : nullptr)
            view->simulateLocationChange(qz::common::Constants::ZhiFuBao_ChongZhi_Complete_Url() + text(0));
        qz::ui::common::ReturnPanelHandler::inst().removeOne();
    }
    ChongZhiZFBWebView::install(nullptr);
}

static void dungeonData(const base::Value& json)
{
    auto* fb = qz::ui::data::manager<qz::idea::fb::FBDataManager>();
    if (!fb) std::abort(); // the dungeon's rows run over the real managers
    namespace fbp = qz::idea::fb::protocol;
    fb->fbData = qz::ui::components::listRender::recordOf<fbp::FBData>(json);
    fb->fbSubData = qz::ui::components::listRender::recordOf<fbp::FBSubData>(json);
    qz::idea::fb::FBSubPage::setFbId(fb->fbSubData ? fb->fbSubData->id : 0);
}

// Every button of the dungeon screens pressed, the pop-ups they open with theirs, the return row
// touched, and rows made of the JSON.
static void dungeonScreens(Kit& kit, const base::Value& json,
                           const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    using namespace qz::idea::fb;
    auto* ui = dynamic_cast<qz::game::handlers::RecordedUi*>(&qz::game::handlers::UiLink::current());
    const auto pressWindow = [&](EnterFBWindow& window) {
        press(window.resetButton());
        if (ui && ui->lastOk()) ui->lastOk()();
        press(window.enterButton());
        kit.frame();
    };
    if (auto* page = dynamic_cast<FBPage*>(screen.get())) {
        page->setData("FBData", json);
        for (const auto& btn : page->buttons()) {
            press(btn);
            for (int i = 0; i < 3; ++i) kit.frame();
            const auto shown = kit::core::PopUpManager::popUps();
            for (const auto& popUp : shown) {
                if (auto* window = dynamic_cast<EnterFBWindow*>(popUp.get())) pressWindow(*window);
            }
            kit::core::PopUpManager::reset();
        }
        press(page->helpButton());
        for (int i = 0; i < 3; ++i) kit.frame();
        kit::core::PopUpManager::reset();
    }
    if (auto* window = dynamic_cast<EnterFBWindow*>(screen.get())) pressWindow(*window);
    if (auto* page = dynamic_cast<FBSubPage*>(screen.get())) {
        const auto cells = page->cells();
        for (const auto& cell : cells) {
            press(cell->button());
            cell->setIsSelected(true);
            const auto one = base::make<engine::events::Touch>(0, 0, 0, "ended", cell);
            const auto event = base::make<engine::events::TouchEvent>(
                engine::events::TouchEvent::TOUCH, std::make_shared<const engine::events::TouchEvent::TouchList>(
                                                       engine::events::TouchEvent::TouchList{one}));
            cell->dispatchEvent(event.get());
            cell->setIsSelected(false);
        }
        page->reAddToStage();
        kit::core::PopUpManager::reset();
        for (int i = 0; i < 3; ++i) kit.frame();
        const auto row = base::make<FBSubListCell>();
        row->setOwner(page->scroller());
        kit.stage->addChild(row);
        std::vector<base::Value> rows = json.isArray() ? json.elements() : std::vector<base::Value>{json};
        for (const auto& one : rows) {
            row->setData(one);
            row->setIsSelected(true);
            press(row->button());
            row->setIsSelected(false);
        }
        kit.frame();
        kit::core::PopUpManager::reset();
        row->removeFromParent(true);
    }
}

// The reforging page's piece and its stored stages: the JSON's "selectEquip" handed over (a grade-S
// weapon when it is no object), and the stored bag a plain object holding that piece with the JSON's
// "recasts" (the JSON itself when it has none), as the page reads the bag.
static void chongZhuData(const base::Value& json)
{
    const base::Value chosen = json.isObject() ? json.get("selectEquip") : base::Value();
    qz::ui::ScreenHandOvers::apply("selectEquip.chongZhu",
                                   chosen.isObject() ? chosen : base::Json::parse(R"({"equip_id": 22010041, "apt": 1,
                                                           "uid": "eq-1", "teamMember": 0, "memberPos": 1})"));
    const base::Value uid = chosen.isObject() ? chosen.get("uid") : base::Value("eq-1");
    const base::Value recasts = json.isObject() && json.has("recasts") ? json.get("recasts") : json;
    qz::ui::data::ManagerSupport::save(
        "EquipBagData",
        base::Value::object({{"equips", base::Value::array({base::Value::object(
                                            {{"uid", uid}, {"itemid", 22010041}, {"recasts", recasts}})})}}));
}

// Every stage button and the forge button after it, every stage picture tapped, the keys again.
static void chongZhu(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen,
                     const std::function<void()>& handKeys)
{
    auto* page = dynamic_cast<qz::ui::displays::chongzhu::ChongZhuPage*>(screen.get());
    if (!page || !page->duanZaoBtn()) return;
    for (std::size_t i = 0; i < 3; ++i) {
        press(page->stageBtn(i));
        press(page->duanZaoBtn());
        touchOn(page->stagePicture(i), "ended");
        kit.frame();
    }
    handKeys();
    for (int i = 0; i < 3; ++i) kit.frame();
}

// The refining page's piece and bag: the JSON's "selectEquip" as the equipment row hands it over
// (building the candidate), its "BagData" stored as the bag.
static void refiningData(const base::Value& json)
{
    qz::ui::ScreenHandOvers::apply("selectEquip.jingLian", json.isObject() && json.get("selectEquip").isObject()
                                                               ? json.get("selectEquip")
                                                               : base::Value::object());
    if (auto bag = base::make<qz::net::data::player::ItemBagData>();
        json.isObject() && bag->fromObject(json.get("BagData")))
        qz::ui::data::ManagerSupport::save("BagData", base::Value(bag));
}

// The refining page's taps: each material cell twice, give-up, each cell again, refine, a reply
// of the JSON (a raised grade opens the result), then give-up twice under it (the second leaves
// for the equipment page, which is recorded).
static void refiningSteps(Kit& kit, const std::shared_ptr<engine::display::DisplayObject>& screen,
                          const base::Value& json)
{
    auto* window = dynamic_cast<qz::ui::displays::equip::jinglian::EquipJingLianWindow*>(screen.get());
    if (!window) return;
    const auto tap = [&](const std::shared_ptr<engine::display::DisplayObject>& target) {
        touchOn(target, "ended");
        kit.frame();
    };
    const auto cells = window->cailiaos();
    for (int round = 0; round < 2; ++round) {
        for (const auto& cell : cells) tap(cell);
    }
    tap(window->cancleBtn());
    for (const auto& cell : window->cailiaos()) tap(cell);
    tap(window->jinglianBtn());
    if (auto* equips = qz::ui::data::manager<qz::ui::data::EquipDataManager>()) equips->onReslutJingLIian(json);
    for (int i = 0; i < 3; ++i) kit.frame();
    // Left with the result open above it.
    tap(window->cancleBtn());
    tap(window->cancleBtn());
}

// The ninja-way pages' state as their openers leave it: the JSON's "openRenDaoPage" stored (the
// whole JSON when it has none), the level-up target its "shengji_item" (else the first item owned),
// the equip page's slot its "slot".
static void renDaoPagesData(const base::Value& json)
{
    auto* rendao = qz::ui::data::manager<qz::ui::data::RenDaoManager>();
    if (!rendao) return;
    const auto member = [&](const char* key) { return json.isObject() && json.has(key) ? json.get(key) : json; };
    if (auto panel = base::make<qz::net::data::player::SpiritPanelData>(); panel->fromObject(member("openRenDaoPage")))
        qz::ui::data::ManagerSupport::save("openRenDaoPage", base::Value(panel));
    auto target = qz::common::RenDaoItem::of(json.isObject() ? json.get("shengji_item") : base::Value());
    if (!target) {
        const auto owned = rendao->getOwenRenDaoItems(0, nullptr);
        if (owned->length() > 0) target = qz::common::RenDaoItem::of(owned->getItemAt(0));
    }
    qz::ui::ScreenHandOvers::apply("shengji_item", base::Value::object({{"enterType", "0503"}}));
    rendao->chooseForLevelUp(target);
    qz::ui::ScreenHandOvers::apply(
        "rendaoSlot", json.isObject() && json.get("slot").isObject() ? json.get("slot") : base::Value::object());
}

// The level-up page: every feed cell tapped, each toggle pressed twice, confirm and cancel, the JSON
// as the reply, cells tapped again and the page left with them chosen; the equip page's first row
// picked and confirmed.
static void renDaoPages(Kit& kit, const base::Value& json,
                        const std::shared_ptr<engine::display::DisplayObject>& screen)
{
    if (auto* select = dynamic_cast<qz::ui::displays::rendao::RenDaoSelectPage*>(screen.get())) {
        if (select->list()) select->list()->setSelectedIndex(0);
        kit.frame();
        press(select->sureBtn());
        return;
    }
    auto* page = dynamic_cast<qz::ui::displays::rendao::RenDaoShengJiPage*>(screen.get());
    if (!page || !page->list()) return;
    const auto tapCells = [&] {
        for (std::int32_t i = 0; i < 8; ++i) {
            const auto r = page->list() ? page->list()->getRenderByIndex(i) : nullptr;
            auto* row = dynamic_cast<qz::ui::displays::rendao::RenDaoShengJiListRender*>(r.get());
            if (!row) break;
            const auto cells = row->cells();
            for (const std::shared_ptr<engine::display::DisplayObject> cell : cells) {
                touchOn(cell, "began");
                touchOn(cell, "ended");
            }
        }
        kit.frame();
    };
    tapCells();
    for (const auto& toggle : {page->cBtn(), page->dBtn(), page->cBtn(), page->dBtn()}) press(toggle);
    press(page->sureBtn());
    press(page->backBtn());
    tapCells();
    press(page->sureBtn());
    page->setData("shengJiRenDaoSuccess", json);
    if (auto reply = base::make<qz::net::data::player::SpiritData>(); reply->fromObject(json))
        page->setData("shengJiRenDaoSuccess", base::Value(reply));
    tapCells();
    press(page->dBtn());
    kit.frame();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kit& kit = screenKit();
    if (size == 0) return 0;
    // Rows 0 to 254 by the first byte; 0xFF and a second byte reach 255 to 510.
    const bool escaped = data[0] == 0xFF && size > 1;
    const std::size_t picked = escaped ? 255u + data[1] : data[0];
    const std::size_t skipped = escaped ? 2 : 1;
    const Row& row = rows()[picked % rows().size()];
    base::Value json;
    try {
        json = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data + skipped), size - skipped));
    } catch (const base::Error&) {
        return 0;
    }

    qz::common::Services::reset();
    qz::common::Constants::StageWidth = 640;
    qz::common::Constants::StageHeight = 960;
    qz::common::Constants::refreshRatioScreen();
    kit::core::ValidationQueue::resetInstance();
    kit::core::PopUpManager::reset();
    kit::core::CurrentEngine::use(kit.stage, kit.juggler);
    auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
    qz::ui::pages::PagePlaceholders::addTo(directory);
    qz::ui::displays::pop::PopWindows::addTo(directory);
    qz::ui::GameScreens::addTo(directory);
    qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
    // The arena page reads its tab and builds its rows through the arena data manager; the
    // member-development pages read their member and bags, and the equipment pages their piece, kind
    // and lists, through the data managers.
    std::shared_ptr<engine::display::Sprite> game;
    const std::string_view named(row.name);
    const bool gems = named.rfind("Gem", 0) == 0;
    const bool seals = named == "TaBenSelectPopWindow";
    const bool growth = growthPage(row.name);
    const bool strengthPage = named == "EquipStrengthenWindow" || named == "EquipStrengthResultPage";
    const bool equipPage =
        named == "EquipAdvancePage" || named == "EquipSellPage" || named == "EquipPage" || strengthPage;
    const bool guild = named == "FamilyMemberPage" || named == "FamilyShenQingPage";
    const bool ninjaWayRow = named == "RenDaoInfoPopWindow";
    const bool ninjaWayPages = named == "RenDaoShengJiPage" || named == "RenDaoSelectPage";
    const bool welfare = named == "ContinuousLandingCell" || named == "PlayerGrowCell" || named == "LevelPrizeCell";
    const bool fingerGuessing = named.rfind("CaiQuan", 0) == 0;
    const bool titles = named == "ChengHaoInfoWindow" || named == "ChengHaoUpGrade";
    const bool dungeon = named == "FBPage" || named == "FBSubPage" || named == "EnterFBWindow";
    const bool refining = named == "EquipJingLianWindow" || named == "JingLianReslutPopWindow";
    if (titles || named == "PkPage" || named == "GongGaoPopWindow" || named == "SettingPage" || gems || seals ||
        growth || equipPage || thinkPage(named) || named == "KouYeFightPage" || named == "KouYePaiHangWindow" ||
        guild || ninjaWayRow || welfare || named == "BagPanel" || fingerGuessing || named == "JuQingView" ||
        named == "SuZhanPopWindow" || named == "WarBookPage" || !slotHandOver(named).empty() ||
        named == "DarTorqDaoPage" || named == "RecruitRankPopWindow" || named == "RecruitCell" ||
        named == "RecruitHelpPopWindow" || named == "BuZhenPage" || named == "RoleSelectPage" || dungeon ||
        named == "StorePage" || named == "SkillPage" || named == "FumoPage" || named == "FumoStrengthenWindow" ||
        named == "ChongZhuPage" || refining || ninjaWayPages) {
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        kit.stage->addChild(game);
        qz::game::handlers::GameHandle::getInstance().init(game, 0);
    }
    if (gems) gemData(json);
    if (named == "JuQingView") storyTalk(json);
    if (named == "SuZhanPopWindow") sweepRows(kit, json);
    if (named == "WarBookPage") bookHistories(json);
    if (welfare) welfareRecords(json);
    if (named == "RecruitRankPopWindow") recruitRanking(kit, json);
    if (named == "RecruitHelpPopWindow") recruitPreview(kit, json);
    if (fingerGuessing) guessingPairs(json);
    if (auto* bag = named == "BagPanel" ? qz::ui::data::manager<qz::ui::data::BagDataManager>() : nullptr)
        bag->selectedType =
            json.isObject() && json.get("selectedType").isNumber() ? json.get("selectedType").toInt() : 0;
    if (growth) handOverMember(json);
    if (named == "DisciplePage" || named == "RonghePopWindow") fusionData(json);
    if (const auto slot = slotHandOver(named); !slot.empty())
        qz::ui::ScreenHandOvers::apply(slot, json.isObject() && json.get("slot").isObject() ? json.get("slot")
                                                                                            : base::Value::object());
    if (named == "BuZhenPage") qz::ui::data::ManagerSupport::save("teamRes", json);
    if (auto* team = named == "RoleSelectPage" ? qz::ui::data::manager<qz::ui::data::TeamDataManager>() : nullptr) {
        team->isSubTeam = json.isObject() && json.get("isSubTeam").toBool();
        team->subTeamPos = json.isObject() ? json.get("subTeamPos").toInt() : 0;
    }
    if (dungeon) dungeonData(json);
    if (named == "ChongZhuPage") chongZhuData(json);
    if (refining) refiningData(json);
    if (ninjaWayPages) renDaoPagesData(json);
    if (named == "SkillPage" || named == "FumoPage") bagPageSetUp(named, json);
    if (named == "FumoStrengthenWindow") {
        if (auto* fumo = qz::ui::data::manager<qz::ui::data::FumoDataManager>())
            fumo->setSelectFumo(json.isObject() ? json.get("selectFumo") : base::Value(nullptr));
        if (auto bag = base::make<qz::net::data::player::FumoBagData>();
            json.isObject() && bag->fromObject(json.get("fumo_bag_data")))
            qz::ui::data::ManagerSupport::save("fumo_bag_data", base::Value(bag));
    }
    if (auto* skills = thinkPage(named) ? qz::ui::data::manager<qz::ui::data::SkillDataManager>() : nullptr) {
        skills->selectThinkSkill = json.isObject() ? json.get("selectThinkSkill") : base::Value(nullptr);
        skills->thinkResultSkill = nullptr;
    }
    if (auto* equip = equipPage ? qz::ui::data::manager<qz::ui::data::EquipDataManager>() : nullptr) {
        equip->setSelectEquip(json.get("selectEquip"));
        equip->selectType = json.get("selectType").isNumber() ? json.get("selectType").toInt() : -1;
        equip->strengthResult = nullptr;
        if (auto step = base::make<qz::net::data::player::EquipData>();
            strengthPage && json.isObject() && step->fromObject(json.get("strengthResult")))
            equip->strengthResult = step;
        // The equipment page lists what the store holds.
        if (named == "EquipPage") {
            for (const char* key : {"EquipBagData", "FragmentBagData"})
                qz::ui::data::ManagerSupport::save(key, json.isObject() ? json.get(key) : json);
        }
    }
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    if (named == "GongGaoPopWindow" && handle.data()) handle.data()->noticeData = base::make<FuzzNotices>(json);
    if (named == "SettingPage") qz::common::SwitchConfig::checkSwitch(json);
    // The seal picker's bag: the JSON, or the last element of an array (after the arguments).
    if (seals) {
        const base::Value bagJson = json.isArray() && json.length() > 0 ? json.at(json.length() - 1) : json;
        if (auto bag = base::make<qz::net::data::player::SkillBagData>(); bag->fromObject(bagJson))
            qz::ui::data::ManagerSupport::save("SkillBagData", base::Value(bag));
    }
    if (guild) {
        guildViewer(json);
        // The rows' confirmations are real pop-ups (the root stays the recorded one).
        qz::ui::common::InterfaceShellLink::install();
    }

    {
        const base::Value args = named == "JuQingView" ? base::Value::array({kFuzzTalk})
                                 : json.isArray()      ? json
                                                       : base::Value::array({json});
        const auto screen =
            qz::ui::data::Screens::make(row.name, row.given == Given::Arguments ? args
                                                  : row.given == Given::Record  ? base::Value::array({nullptr, json})
                                                                                : base::Value::array());
        if (!screen) std::abort(); // a row names a screen the directory holds
        const auto handKeys = [&] {
            if (row.given != Given::Keys) return;
            if (auto* target = dynamic_cast<qz::game::handlers::DataScreen*>(screen.get())) {
                for (const char* key : row.keys) target->setData(key, json.isObject() && *key ? json.get(key) : json);
            }
        };
        handKeys();
        if (row.popUp) {
            qz::ui::common::QZPopUpManager::addPopUp(screen, true);
        } else {
            kit.stage->addChild(screen);
            // A hub cell is built when its hub shows it.
            if (auto* cell = dynamic_cast<qz::ui::components::QzLayerPageListRender*>(screen.get()))
                cell->createUIWidthData();
        }
        for (int i = 0; i < row.frames; ++i) kit.frame();
        if (row.given == Given::Keys) {
            handKeys(); // built now: the keys reach the screen's handling
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        // The arena page also takes the whole JSON as the arena panel, which reaches the ranking,
        // and the views of its other tabs each take it as their data (made beside it, as the page
        // makes them): the prizes a score, the cross-server arena a panel and a count of
        // challenges, the reports a list of reports; their rows are built from it.
        if (std::string_view(row.name) == "PkPage") {
            if (auto* target = dynamic_cast<qz::game::handlers::DataScreen*>(screen.get()))
                target->setData("AreanPanelData", json);
            for (int i = 0; i < 3; ++i) kit.frame();
            const std::pair<std::shared_ptr<qz::ui::displays::pk::PkTabView>, const char*> views[] = {
                {base::make<qz::ui::displays::pk::PkPrizeListView>(), "ArenaScore"},
                {base::make<qz::ui::displays::kuafu::KuaFuPkView>(), "kuaFuPkPlayer"},
                {base::make<qz::ui::displays::kuafu::ZhanBaoView>(), "kuaFuPkZhanBao"}};
            for (const auto& [view, key] : views) {
                kit.stage->addChild(view);
                for (int i = 0; i < 5; ++i) kit.frame();
                view->setData(key, json);
                view->updateChallenge(
                    qz::ui::components::listRender::recordOf<qz::net::data::arena::ArenaChallenge>(json));
                for (int i = 0; i < 3; ++i) kit.frame();
                view->removeFromParent(true);
            }
        }
        // The join page's rows are replaced while a strip is open.
        if (auto* join = dynamic_cast<qz::ui::displays::family::FamilyJoinPage*>(screen.get());
            join && !join->cells().empty()) {
            join->cells().front()->showbtn();
            join->updateFamilyList();
            handKeys();
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        if (auto* members = dynamic_cast<qz::ui::displays::family::FamilyMemberPage*>(screen.get()))
            memberStrips(kit, *members, handKeys);
        if (auto* order = dynamic_cast<qz::ui::displays::team::BuZhenPage*>(screen.get());
            order && !order->cells().empty()) {
            order->cells().front()->dispatchEventWith(qz::ui::displays::team::BuZhenCell::CHANGE);
            for (int i = 0; i < 2; ++i) kit.frame();
        }
        if (auto* picker = dynamic_cast<qz::ui::displays::team::RoleSelectPage*>(screen.get())) {
            const auto tap = [&](const std::shared_ptr<qz::ui::components::QZButton>& button) {
                if (button) touchOn(button, "ended");
                kit.frame();
            };
            if (picker->list()) picker->list()->setSelectedIndex(0);
            tap(picker->rankBtn());
            tap(picker->rankBtn());
            tap(picker->okBtn());
        }
        if (auto* applied = dynamic_cast<qz::ui::displays::family::FamilyShenQingPage*>(screen.get()))
            applications(kit, *applied);
        if (auto* window = dynamic_cast<qz::ui::data::EquipStrengthenWindowCalls*>(screen.get())) {
            for (int i = 0; i < 2; ++i, kit.frame()) window->refreshData();
        }
        if (auto* result = dynamic_cast<qz::ui::data::EquipStrengthResultPageCalls*>(screen.get())) {
            for (int i = 0; i < 2; ++i, kit.frame()) result->refreshData();
        }
        if (auto* fumo = dynamic_cast<qz::ui::displays::fumo::FumoStrengthenWindow*>(screen.get())) {
            for (int i = 0; i < 2; ++i, kit.frame()) fumo->getThesameFumo();
            if (fumo->okBtn()) fumo->okBtn()->dispatchEventWith(engine::events::Event::TRIGGERED);
        }
        fusionSteps(kit, screen, json);
        refiningSteps(kit, screen, json);
        guildGuessing(kit, screen);
        guildChallenge(kit, screen);
        guildSpoils(kit, screen, json);
        // A screen the managers refresh with a list (the skill panel's seals) takes the JSON as that list.
        if (auto* seals = dynamic_cast<qz::ui::data::SkillInfoPanelCalls*>(screen.get())) {
            seals->updateTabenData(json);
            kit.frame();
        }
        // The awakening view of another player's member is selected mid-fade and handed its member again.
        if (auto* train = dynamic_cast<qz::ui::data::OtherTrainPageCalls*>(screen.get())) {
            train->setSelected(true);
            for (int i = 0; i < 10; ++i) kit.frame();
            train->setSelected(false);
            handKeys();
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        // The guild page's row also hands the JSON to the guild lists' builders (as the list, and as
        // the member list) and shows each event row built.
        if (dynamic_cast<qz::ui::displays::family::FamilyPage*>(screen.get())) guildLists(kit, json);
        if (std::string_view(row.name) == "XueZhanRankWindow") warRanking(kit, json, screen);
        if (std::string_view(row.name) == "MailPage") mailPage(kit, json, screen);
        if (std::string_view(row.name) == "RewardPage") rewardEvents(kit, json, screen);
        if (std::string_view(row.name) == "EnYuanPage") friendsPage(kit, json, screen);
        if (row.given == Given::Record) {
            pressWarButtons(*screen);
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        if (fingerGuessing) pressGuessing(kit, screen);
        if (std::string_view(row.name) == "LeitaiTopPaiHangWindow") ringReplies(kit, json);
        if (named == "RecruitRankPopWindow" || named == "RecruitHelpPopWindow") closeRecruitRankings();
        if (named == "RecruitCell") recruitCell(kit, screen);
        if (named == "BaMenCell") bamenCell(kit, json, screen);
        if (named == "ZhiDianCell" || named == "LaMianCell" || named == "CanBaiCell") everydayCells(kit, json, screen);
        if (named == "TanBaoCell" || named == "TanBaoPage") tanBao(kit, json, screen);
        if (std::string_view(row.name) == "GemstonePage") gemPage(kit, json, screen);
        if (auto* equips = dynamic_cast<qz::ui::displays::equip::EquipPage*>(screen.get())) equipTabs(kit, *equips);
        if (std::string_view(row.name) == "CanJuanCell2") fragmentPage(kit, json, screen);
        if (std::string_view(row.name) == "CanjuanOwnerListView") ownersPage(kit, json, screen);
        luckyCatAndWish(kit, json, screen);
        if (std::string_view(row.name) == "GemstoneSelectPopWindow") pressPicker(kit);
        if (std::string_view(row.name) == "GemstoneLevelUpPopWindow") pressMerge(kit);
        if (std::string_view(row.name).rfind("Leitai", 0) == 0 && std::string_view(row.name) != "LeitaiHelpPopWindow")
            ringRows(kit, json);
        if (named == "KouYePaiHangWindow") {
            bossRankViews(kit, json, screen); // while the window is open: its rows draw from its atlas
            bossReplies(kit, json);
        }
        if (named == "BagPanel") bagRows(kit, screen);
        if (named == "DarTorqDaoPage") secretShop(kit, json, screen);
        if (dungeon) dungeonScreens(kit, json, screen);
        if (named == "StorePage") storePage(kit, json, screen);
        if (named == "SkillPage" || named == "FumoPage") bagPages(kit, screen, handKeys);
        if (named == "ChongZhuPage") chongZhu(kit, screen, handKeys);
        if (named == "KouYeFightPage") bossLog(kit, json, screen);
        if (named == "KouYeCell") {
            if (const auto open = qz::ui::data::Screens::calls<qz::ui::data::CellOpenCalls>(screen))
                open->requestOpen();
            for (int i = 0; i < 30; ++i) kit.frame(); // the open request's half second
        }
        if (growth) tapGrowthButtons(kit, screen);
        if (thinkPage(named)) thinkPages(kit, json, screen);
        if (!slotHandOver(named).empty()) slotPicker(kit, screen);
        if (const auto pick = named == "RoleGetView"
                                  ? qz::ui::data::Screens::calls<qz::ui::data::RoleGetViewCalls>(screen)
                                  : nullptr) {
            pick->onEffectEnd();
            pick->startSoulSelectAnimation();
            for (int i = 0; i < 130; ++i) kit.frame(); // 21 hops 100 ms apart, the board 300 ms later
        }
        if (welfare) welfarePage(kit, json, screen);
        if (titles) titleScreens(kit, json, named);
        if (named == "JuQingView") touchThroughTalk(kit, screen);
        if (named == "WarBookPage") bookTabs(kit, screen);
        if (const auto substitutes = qz::ui::data::Screens::calls<qz::ui::data::SubTeamCellRenderCalls>(screen)) {
            substitutes->updateView(json);
            substitutes->updateView(json.isObject() ? json.get("formation") : base::Value());
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        if (named == "SubTeamPopWindow") {
            const auto row = base::make<qz::ui::displays::subTeam::MemberAttrListRender>();
            kit.stage->addChild(row);
            row->setData(json);
            for (const auto& record : json.isArray() ? json.elements() : std::vector<base::Value>{})
                row->setData(record);
            kit.frame();
            row->removeFromParent(true);
        }
        settingRows(kit, screen);
        if (std::string_view(row.name) == "GemstoneItemInfoPopWindow") gemInfoModes(kit, json);
        // The picker's first rows chosen in turn, the last confirmed.
        if (auto* picker = dynamic_cast<qz::ui::displays::taben::TaBenSelectPopWindow*>(screen.get());
            picker && picker->list()) {
            for (int i = 0; i < 2; ++i) {
                picker->list()->setSelectedIndex(i);
                kit.frame();
            }
            press(picker->okButton());
        }
        if (ninjaWayRow) ninjaWay(kit, json, screen);
        // The training cell's help, then the shown pane's button (the picker, or the collect request).
        if (auto* training = dynamic_cast<qz::ui::displays::qiyu::xiulian::XiuLianCell*>(screen.get())) {
            using namespace qz::ui::displays::qiyu::xiulian;
            press(training->helpBtn());
            if (auto* start = dynamic_cast<XiuLianStartPane*>(training->currentPage().get()))
                press(start->xiulianBtn());
            if (auto* pane = dynamic_cast<XiuLianPane*>(training->currentPage().get())) press(pane->completeBtn());
            for (int i = 0; i < 3; ++i) kit.frame();
        }
        if (named == "RenDaoPage") ninjaWayPage(kit, json, screen);
        if (ninjaWayPages) renDaoPages(kit, json, screen);
        // The card deal deals from each card in turn, once face down and again after a deal.
        if (auto* cards = dynamic_cast<qz::ui::displays::pop::CanJuanSuccessPopWindow2*>(screen.get())) {
            const auto touches = base::make<engine::core::TouchProcessor>(kit.stage);
            for (const auto& card : cards->cells()) {
                const auto b = card->getBounds(kit.stage.get());
                for (const char* phase : {"began", "ended"}) {
                    touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 3);
                    touches->advanceTime(1.0 / 60);
                    kit.frame();
                }
            }
            touches->dispose();
        }
        if (auto* centre = dynamic_cast<qz::ui::displays::chongzhi::ChongZhiCenterPage*>(screen.get())) {
            centre->updateCount(args.at(2).toInt());
            for (const auto& icon : centre->icons()) touchOn(icon, "ended");
            kit.frame();
        }
        if (auto* form = dynamic_cast<qz::ui::displays::chongzhi::ChongZhiKaPage*>(screen.get())) {
            for (const auto& face : form->faceButtons()) press(face->button());
            const auto text = [&](std::size_t i) { return args.at(i).isString() ? args.at(i).toString() : ""; };
            if (form->moneyInput()) form->moneyInput()->setText(text(2));
            if (form->nameInput()) form->nameInput()->setText(text(3));
            if (form->passwordInput()) form->passwordInput()->setText(text(4));
            press(form->continueButton());
            kit.frame();
        }
        if (auto* sure = dynamic_cast<qz::ui::displays::chongzhi::ChongZhiSurePage*>(screen.get())) {
            press(sure->confirmButton());
            kit.frame();
        }
        if (auto* confirm = dynamic_cast<qz::ui::displays::chongzhi::ChongZhiPage*>(screen.get()))
            rechargeConfirmation(kit, *confirm, args);
        if (std::string_view(row.name) == "ChatPage") {
            for (const auto& entry : args.elements()) {
                const auto line =
                    qz::ui::components::QzLayerElementRender::make<qz::ui::displays::chat::ChatElementRender>(entry);
                line->dispose();
            }
        }
        if (!qz::ui::data::Screens::close(screen)) screen->removeFromParent(true);
        for (int i = 0; i < 3; ++i) kit.frame();
    }
    kit::core::PopUpManager::reset();
    kit.stage->removeAllChildren(true);
    kit.frame();
    expectNothingLeft();
    qz::common::Services::reset(); // while the stage they know is alive
    return 0;
}
