// DataCenter::initClientData and the table it builds: which screen classes each data key is
// delivered to. The table is the contract between the data layer and the screens: a producer needs
// only the key, a screen only the keys it is bound to, and handles each of them in its setData.
#include "qz/game/dataCenter/DataCenter.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::game::dataCenter {

namespace {

using Key = ClientDataType;

// A key and the names of the screen classes bound to it, in the order in which they receive a
// delivery (as many as a key has; the rest of the row is empty).
struct Binding {
    std::string_view key;
    std::array<std::string_view, 6> screens;
};

// One row per key, in the keys' order of declaration. A row with no class declares a key that is
// only stored.
constexpr Binding kBindings[] = {
    {Key::PLAYER_DATA, {"TitleInfoUI", "TitleInfoUI2", "TitleInfoPk", "QiYuPage"}},
    {Key::TEAM_RES, {"FirstPage", "TeamPage"}},
    {Key::CHAPTER_DATA, {"WarPage"}},
    {Key::ROLE_BAG_DATA,
     {"DisciplePage", "RoleSelectPage", "TransformSelectPage", "XinFaUpWindow", "XuYuanSelectRolePage",
      "LeitaiRoleSelectPage"}},
    {Key::SKILL_BAG_DATA, {"SkillPage", "SkillSelectPage", "SkillThinkSelectPage"}},
    {Key::EQUIP_BAG_DATA, {"EquipPage", "EquipSelectPage", "EquipSellPage"}},
    {Key::TEAM_MEMBER_DATA, {"TeamPage"}},
    {Key::ARENA_PANEL_DATA, {"PkPage"}},
    {Key::SKILL_DATA, {"SkillThinkPage"}},
    {Key::BAG_DATA, {"BagPanel"}},
    {Key::MAIL_DATA, {"MailPage"}},
    {Key::MAIL_SYSTEM_PRIZE, {"MailPage"}},
    {Key::EQUIP_STRENGTH_DATA, {"EquipStrengthenWindow"}},
    {Key::SKILL_LEVEL_UP_DATA, {"SkillThinkResultPage"}},
    {Key::ROLE_TRAN_RESULT_DATA, {"FosterResultView"}},
    {Key::FEIRND_DATA, {"EnYuanPage"}},
    {Key::ENRMY_DATA, {"EnYuanPage"}},
    {Key::ATTENTION_DATA, {"EnYuanPage"}},
    {Key::ADD_FRIEND_DATA, {"EnYuanPage"}},
    {Key::SOUL_BREAK_DATA, {"DiscipleBreakPage"}},
    {Key::SOUL_REALM_BREAK_DATA, {"DiscipleBreakPage"}},
    {Key::XIN_FA_LIST_DATA, {"XinFaWindow"}},
    {Key::RECRUIT_INFO, {"StorePage"}},
    {Key::CAN_JUAN_BAG_DATA, {"FirePage"}},
    {Key::CAN_JUAN_OWNER_LIST, {"CanjuanOwnerListView"}},
    {Key::CAN_JUAN_NUM, {"BottomView"}},
    {Key::XUE_ZHAN_INDEX, {"FirePage"}},
    {Key::XUE_ZHAN_YESTERDAY_BUFFER, {"FirePage"}},
    {Key::XUE_ZHAN_NODE_BUFFER, {"FirePage"}},
    {Key::XUE_ZHAN_NODE_PRIZE, {"FirePage"}},
    {Key::XUE_ZHAN_GATE_INFO, {"FirePage"}},
    {Key::CAN_JUAN_SINGLE_DATA, {"FirePage"}},
    {Key::LA_MIAN_DATA, {"QiYuPage"}},
    {Key::XU_YUAN_DATA, {"QiYuPage"}},
    {Key::ARENA_SCORE, {"PkPage"}},
    {Key::ARENA_JINJI_COUNT, {"PkPage"}},
    {Key::USER_DATA, {}},
    {Key::ZHIDIAN_DATA, {"QiYuPage"}},
    {Key::HISTORY_RES_ROLE, {"WarBookPage"}},
    {Key::HISTORY_RES_EQUIP, {"WarBookPage"}},
    {Key::HISTORY_RES_SKILL, {"WarBookPage"}},
    {Key::SKILL_THINK_PRO_DATA, {"SkillThinkPage"}},
    {Key::LEVEL_PRIZE_DATA, {"QiYuPage"}},
    {Key::LEVEL_GAIN_RES, {"QiYuPage"}},
    {Key::ROLE_SINGLE_DATA, {"DiscipleFostePager"}},
    {Key::LIBAO_LIST_DATA, {"StorePage"}},
    {Key::CANBAI_QUERY_RESULT, {"QiYuPage"}},
    {Key::MAIL_NEW_MESSEGE, {"FirstPage"}},
    {Key::CHAT_ITEM, {"ChatPage"}},
    {Key::CHAT_LIST, {"ChatPage"}},
    {Key::ZHAOCAI_QUERY, {"QiYuPage"}},
    {Key::ZHAOCAI_RESULT, {"QiYuPage"}},
    {Key::ZHAOCAI_MSG, {"QiYuPage"}},
    {Key::LANGHUANFUDI_QUERY, {"QiYuPage"}},
    {Key::LANGHUANFUDI_RESULT, {"QiYuPage"}},
    {Key::EQUIP_FRAGMENT_BAG_DATA, {"EquipPage"}},
    {Key::EQUIP_JINGLIAN, {"EquipJingLianWindow"}},
    {Key::KOUYELAIXI_OPEN, {"FirePage", "QiYuPage"}},
    {Key::KOUYELAIXI_ENTERFIGHT, {"KouYeFightPage"}},
    {Key::KOUYELAIXI_ACTIVEPAIHANG, {"KouYeFightPage"}},
    {Key::KOUYELAIXI_PLAYERINFO, {"KouYeFightPage"}},
    {Key::TANBAO_OPEN, {"QiYuPage"}},
    {Key::TANBAO_REQUEST, {"TanBaoPage"}},
    {Key::TANBAO_DIE, {"TanBaoPage"}},
    {Key::TANBAO_GAIN, {"TanBaoPage"}},
    {Key::CAI_QUAN_DATA, {"QiYuPage"}},
    {Key::CAI_QUAN_RESULT, {"QiYuPage"}},
    {Key::KUAFU_PK_PLAYER, {"PkPage"}},
    {Key::KUAFU_PK_ZHANBAO, {"PkPage"}},
    {Key::OPEN_RENDAO_PAGE, {"RenDaoPage", "RenDaoSelectPage"}},
    {Key::REQUEST_JINGQI_RENDAO_PAGE, {"RenDaoPage"}},
    {Key::DUIHUAN_JINGQI_SUCCESS, {"RenDaoPage"}},
    {Key::SHENGJI_RENDAO_SUCCESS, {"RenDaoShengJiPage"}},
    {Key::XIUXI_RENDAO_SUCCESS, {"RenDaoPage"}},
    {Key::XIUXI_RENDAO_TEN_SUCCESS, {"RenDaoPage"}},
    {Key::KAOROU_FIRST_PAGE, {}},
    {Key::KAOROU_DIANCAN, {}},
    {Key::KAOROU_DIANCAN_RES, {"QiYuPage"}},
    {Key::KAOROU_DUIHUAN, {}},
    {Key::KAOROU_DUIHUAN_RES, {"QiYuPage"}},
    {Key::KAOROU_KAICHI_RES, {"QiYuPage"}},
    {Key::FAMILY_OPEN, {"FamilyPage"}},
    {Key::FAMILY_RANK_LIST, {"FamilyRankPage", "FamilyJoinPage"}},
    {Key::FAMILY_SHENGQING, {"FamilyShenQingPage"}},
    {Key::FAMILY_MEMBER, {"FamilyMemberPage", "FamilyZhanLiPinPage"}},
    {Key::FAMILY_MEMBER_RES, {"FamilyMemberPage"}},
    {Key::FAMILY_JIANSHE, {"FamilyJianShePage"}},
    {Key::FAMILY_JIANSHE_RES, {"FamilyJianShePage"}},
    {Key::FAMILY_JOIN_SEARCH_RES, {"FamilyJoinPage"}},
    {Key::FAMILY_DETAIL, {"FamilyJoinPage", "FamilyRankPage"}},
    {Key::FAMILY_CAIQUAN_OPEN, {"FamilyCaiQuanPage"}},
    {Key::FAMILY_START_CAIQUAN, {"FamilyCaiQuanPage"}},
    {Key::FAMILY_CAIQUAN_PRIZE, {"FamilyCaiQuanPage"}},
    {Key::FAMILY_CAIQUAN_ZHANJI, {"FamilyCaiQuanPage"}},
    {Key::FAMILY_CHANGE_NOTICE_RES, {"FamilyPage"}},
    {Key::FAMILY_APPLY_RES, {"FamilyJoinPage"}},
    {Key::FAMILY_CHUANGGUAN_OPEN, {"FamilyChuangGuanPage"}},
    {Key::FAMILY_ADDBUFF_VIEW, {"FamilyChuangGuanPage"}},
    {Key::FAMILY_GUANZHAN_LINGJIANG_VIEW, {"FamilyChuangGuanPage"}},
    {Key::FAMILY_BUZHEN_OPEN, {"FamilyBuZhenPage"}},
    {Key::FAMILY_GUANZHAN_RES, {"FamilyChuangGuanPage"}},
    {Key::FAMILY_GUANZHAN_AND_LINGJIANG, {"FamilyChuangGuanPage"}},
    {Key::FAMILY_ZHANLI_PIN_OPEN, {"FamilyZhanLiPinPage"}},
    {Key::FAMILY_ZHANLI_PIN__FENPEI_JILU, {"FamilyZhanLiPinPage"}},
    {Key::FAMILY_ZHANKONG_RES, {"FamilyChuangGuanPage"}},
    {Key::XIULIAN_OPEN, {"QiYuPage"}},
    {Key::XIULIAN_SELECT_ROLE, {}},
    {Key::XIULIAN_RESULT, {"QiYuPage"}},
    {Key::BAOSHI_OPEN_RES, {"GemstonePage"}},
    {Key::BAOSHI_XIANGQIAN_RES, {"GemstonePage"}},
    {Key::BAOSHI_CHAIQU_RES, {"GemstonePage"}},
    {Key::CONTINUOUS_LANDING_RESULT, {"QiYuPage"}},
    {Key::CONTINUOUS_PRIZE_RESULT, {"QiYuPage"}},
    {Key::CONTINUOUS_LANDING_STATE, {"FirstPage"}},
    {Key::CONSUME_REBATE_QUERY, {"QiYuPage"}},
    {Key::CONSUME_REBATE_GAIN, {"QiYuPage"}},
    {Key::PLAYERGROW_OPEN, {"QiYuPage"}},
    {Key::EQUIP_FENJIE_RES, {"EquipPage"}},
    {Key::CHONGZHU_PAGE_RES, {"ChongZhuPage"}},
    {Key::MONTH_CARD_QUERY, {"QiYuPage"}},
    {Key::MONTH_CARD_GAIN, {"QiYuPage"}},
    {Key::INVITATION_CODE_QUERY, {"QiYuPage"}},
    {Key::INVITATION_CODE_GAIN, {"QiYuPage"}},
    {Key::REWARD_PAGE, {"RewardPage"}},
    {Key::REWARD_GET_GAIN, {"RewardPage"}},
    {Key::REWARD_UPDATE, {"RewardPage"}},
    {Key::REWARD_ITEMS_UPDATE, {"FirstPage"}},
    {Key::MIANZHAN_TIME, {"QiYuPage"}},
    {Key::FB_DATA, {"FBPage"}},
    {Key::FBSUB_DATA, {"FBSubPage"}},
    {Key::BAMEN_OPEN, {}},
    {Key::BAMEN_TRAIN, {"QiYuPage"}},
    {Key::BAMEN_CONTINUE, {"QiYuPage"}},
    // TrainPage has no page code: nothing puts it on the page board or in the instance cache, so in
    // practice it receives nothing. The binding is kept.
    {Key::BAMEN_PRACTICE, {"TrainPage"}},
    {Key::BAMEN_QUERY_TRAIN, {"QiYuPage"}},
    {Key::BAMEN_QUERY_TELANT, {"TeamPage"}},
    {Key::BAMEN_ADD_TIMES, {"QiYuPage"}},
    {Key::EQUIP_ADVANCE_RES, {"EquipAdvancePage"}},
    {Key::RECRUIT_QUERY, {"QiYuPage"}},
    {Key::RECRUIT_GAIN, {"QiYuPage"}},
    // The two recruit pop-ups are shown as pop-ups built with a title: they never reach the instance
    // cache or the page board, so in practice they receive nothing. The bindings are kept.
    {Key::RECRUIT_RANK_QUERY_PREVIEW, {"RecruitHelpPopWindow"}},
    {Key::RECRUIT_RANK_QUERY, {"RecruitRankPopWindow"}},
    {Key::FUMO_BAG_DATA, {"FumoPage", "FumoSelectPage"}},
    {Key::LEITAI_ZHAN_INDEX, {"FirePage"}},
    {Key::LEITAI_GUANZHAN_RES, {}},
    {Key::LEITAI_ZHANKONG_RES, {"PkPage"}},
};

constexpr bool followsTheKeys()
{
    if (std::size(kBindings) != Key::all.size()) return false;
    for (std::size_t i = 0; i < Key::all.size(); ++i) {
        if (kBindings[i].key != Key::all[i]) return false;
    }
    return true;
}
static_assert(followsTheKeys(), "one row per key, in the keys' order");

} // namespace

void DataCenter::initClientData(handlers::GameHandle& handle)
{
    _handle = handle.sharedAs<handlers::GameHandle>();

    // Every class is found before the first is bound: a name the screen directory does not hold
    // stops the start with its error and leaves no binding made.
    const handlers::ScreenDirectory& directory = handlers::ScreenDirectory::getInstance();
    std::vector<std::pair<std::string_view, handlers::ScreenDirectory::ScreenClass>> bindings;
    for (const Binding& row : kBindings) {
        for (std::string_view screen : row.screens) {
            if (!screen.empty()) bindings.emplace_back(row.key, directory.classOf(screen));
        }
    }
    for (auto& [key, screenClass] : bindings) handle.registerUiWithData(key, std::move(screenClass));
}

} // namespace qz::game::dataCenter
