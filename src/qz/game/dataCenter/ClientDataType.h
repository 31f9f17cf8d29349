/*
 * Lists the data keys once, in a macro that takes another macro as its argument, and expands that
 * list twice inside a class that is never instantiated: first into one named text constant per
 * key, then into an array of the same texts in the same order. As both come from a single list, a
 * constant and its place in the array cannot drift apart. The binding table is compared with that
 * array at compile time, so a key added, removed or moved here stops the build until the table's
 * rows follow. The list macro stays defined after this header, and macros ignore namespaces, so
 * its name is taken in the files that include it.
 */
#pragma once
// The data keys: each names one kind of data that travels from the data layer to the screens. A
// producer (a module listener or a data manager) delivers under a key with
// GameHandle::sendDataToUI; the value is stored in the data centre under that key, as the whole
// current state for it, and handed to the shown screens bound to the key (see
// DataCenter::initClientData for the bindings). Keys are compared exactly, case included, and
// spelt as the server and the screens spell them ("AreanPanelData", "mailNewMessege").
//
// The class holds the constants and nothing else. Some producers store under texts that are not
// constants here (the secret shop under its page code "0902"): nothing is bound to those, so they
// are only stored.
#include <array>
#include <string_view>

namespace qz::game::dataCenter {

// Every key, in order of declaration, as KEY(constant, key).
#define QZ_CLIENT_DATA_TYPES(KEY)                                                                                      \
    KEY(PLAYER_DATA, "playerData")                                                                                     \
    KEY(TEAM_RES, "teamRes")                                                                                           \
    KEY(CHAPTER_DATA, "ChapterData")                                                                                   \
    KEY(ROLE_BAG_DATA, "RoleBagData")                                                                                  \
    KEY(SKILL_BAG_DATA, "SkillBagData")                                                                                \
    KEY(EQUIP_BAG_DATA, "EquipBagData")                                                                                \
    KEY(TEAM_MEMBER_DATA, "TeamMemberData")                                                                            \
    KEY(ARENA_PANEL_DATA, "AreanPanelData")                                                                            \
    KEY(SKILL_DATA, "SkillData")                                                                                       \
    KEY(BAG_DATA, "BagData")                                                                                           \
    KEY(MAIL_DATA, "MailData")                                                                                         \
    KEY(MAIL_SYSTEM_PRIZE, "MailSystemPrize")                                                                          \
    KEY(EQUIP_STRENGTH_DATA, "EquipStrengthData")                                                                      \
    KEY(SKILL_LEVEL_UP_DATA, "SkillLevelUpData")                                                                       \
    KEY(ROLE_TRAN_RESULT_DATA, "RoleTrainRes")                                                                         \
    KEY(FEIRND_DATA, "FriendData")                                                                                     \
    KEY(ENRMY_DATA, "EnemyData")                                                                                       \
    KEY(ATTENTION_DATA, "AttentionData")                                                                               \
    KEY(ADD_FRIEND_DATA, "AddFriendData")                                                                              \
    KEY(SOUL_BREAK_DATA, "SoulBreakData")                                                                              \
    KEY(SOUL_REALM_BREAK_DATA, "SoulRealmBreakData")                                                                   \
    KEY(XIN_FA_LIST_DATA, "XinFaListData")                                                                             \
    KEY(RECRUIT_INFO, "RecruitInfoRes")                                                                                \
    KEY(CAN_JUAN_BAG_DATA, "CanjuanBag")                                                                               \
    KEY(CAN_JUAN_OWNER_LIST, "CanjuanOwnerList")                                                                       \
    KEY(CAN_JUAN_NUM, "CanjuanNum")                                                                                    \
    KEY(XUE_ZHAN_INDEX, "xueZhanIndex")                                                                                \
    KEY(XUE_ZHAN_YESTERDAY_BUFFER, "xueZhanYesterdayBuffer")                                                           \
    KEY(XUE_ZHAN_NODE_BUFFER, "xueZhanNodeBuffer")                                                                     \
    KEY(XUE_ZHAN_NODE_PRIZE, "xueZhanNodePrize")                                                                       \
    KEY(XUE_ZHAN_GATE_INFO, "xueZhanGateInfo")                                                                         \
    KEY(CAN_JUAN_SINGLE_DATA, "CanjuanSkill")                                                                          \
    KEY(LA_MIAN_DATA, "laMian")                                                                                        \
    KEY(XU_YUAN_DATA, "xuYuan")                                                                                        \
    KEY(ARENA_SCORE, "ArenaScore")                                                                                     \
    KEY(ARENA_JINJI_COUNT, "ArenaJinJiCount")                                                                          \
    KEY(USER_DATA, "UserData")                                                                                         \
    KEY(ZHIDIAN_DATA, "ZhiDianData")                                                                                   \
    KEY(HISTORY_RES_ROLE, "HistoryRes0")                                                                               \
    KEY(HISTORY_RES_EQUIP, "HistoryRes1")                                                                              \
    KEY(HISTORY_RES_SKILL, "HistoryRes2")                                                                              \
    KEY(SKILL_THINK_PRO_DATA, "Skill_ProbData")                                                                        \
    KEY(LEVEL_PRIZE_DATA, "LevelPrizeData")                                                                            \
    KEY(LEVEL_GAIN_RES, "LevelPrizeGainRes")                                                                           \
    KEY(ROLE_SINGLE_DATA, "RoleData")                                                                                  \
    KEY(LIBAO_LIST_DATA, "LevelPrizeQueryRes")                                                                         \
    KEY(CANBAI_QUERY_RESULT, "CanBaiQueryResult")                                                                      \
    KEY(MAIL_NEW_MESSEGE, "mailNewMessege")                                                                            \
    KEY(CHAT_ITEM, "MessageChatItem")                                                                                  \
    KEY(CHAT_LIST, "ChatListData")                                                                                     \
    KEY(ZHAOCAI_QUERY, "zhaocaiQuery")                                                                                 \
    KEY(ZHAOCAI_RESULT, "zhaocaiResult")                                                                               \
    KEY(ZHAOCAI_MSG, "zhaocaiMsg")                                                                                     \
    KEY(LANGHUANFUDI_QUERY, "langhuanfudiQuery")                                                                       \
    KEY(LANGHUANFUDI_RESULT, "langhuanfudiResult")                                                                     \
    KEY(EQUIP_FRAGMENT_BAG_DATA, "FragmentBagData")                                                                    \
    KEY(EQUIP_JINGLIAN, "equipJingLian")                                                                               \
    KEY(KOUYELAIXI_OPEN, "kouYeLaiXiOpen")                                                                             \
    KEY(KOUYELAIXI_ENTERFIGHT, "kouYeLaiXiEnterFight")                                                                 \
    KEY(KOUYELAIXI_ACTIVEPAIHANG, "kouYeLaiXiActivePaiHang")                                                           \
    KEY(KOUYELAIXI_PLAYERINFO, "kouYeLaiXiPlayerInfo")                                                                 \
    KEY(TANBAO_OPEN, "tanBaoOpen")                                                                                     \
    KEY(TANBAO_REQUEST, "tanBaoRequest")                                                                               \
    KEY(TANBAO_DIE, "tanBaoDie")                                                                                       \
    KEY(TANBAO_GAIN, "tanBaoGain")                                                                                     \
    KEY(CAI_QUAN_DATA, "caiQuan")                                                                                      \
    KEY(CAI_QUAN_RESULT, "caiQuanResult")                                                                              \
    KEY(KUAFU_PK_PLAYER, "kuaFuPkPlayer")                                                                              \
    KEY(KUAFU_PK_ZHANBAO, "kuaFuPkZhanBao")                                                                            \
    KEY(OPEN_RENDAO_PAGE, "openRenDaoPage")                                                                            \
    KEY(REQUEST_JINGQI_RENDAO_PAGE, "requestJingQiRenDaoPage")                                                         \
    KEY(DUIHUAN_JINGQI_SUCCESS, "duihuanJingQiSuccess")                                                                \
    KEY(SHENGJI_RENDAO_SUCCESS, "shengJiRenDaoSuccess")                                                                \
    KEY(XIUXI_RENDAO_SUCCESS, "xiuXiRenDaoSuccess")                                                                    \
    KEY(XIUXI_RENDAO_TEN_SUCCESS, "xiuXiRenDaoTenSuccess")                                                             \
    KEY(KAOROU_FIRST_PAGE, "kaorouFirstPage")                                                                          \
    KEY(KAOROU_DIANCAN, "kaorouDianCan")                                                                               \
    KEY(KAOROU_DIANCAN_RES, "kaorouDianCanRes")                                                                        \
    KEY(KAOROU_DUIHUAN, "kaorouDuiHuan")                                                                               \
    KEY(KAOROU_DUIHUAN_RES, "kaorouDuiHuanRes")                                                                        \
    KEY(KAOROU_KAICHI_RES, "kaorouKaiChiRes")                                                                          \
    KEY(FAMILY_OPEN, "familyopen")                                                                                     \
    KEY(FAMILY_RANK_LIST, "familyRankList")                                                                            \
    KEY(FAMILY_SHENGQING, "familyGuanli")                                                                              \
    KEY(FAMILY_MEMBER, "familyMember")                                                                                 \
    KEY(FAMILY_MEMBER_RES, "familyMemberRes")                                                                          \
    KEY(FAMILY_JIANSHE, "familyJianShe")                                                                               \
    KEY(FAMILY_JIANSHE_RES, "familyJianSheRes")                                                                        \
    KEY(FAMILY_JOIN_SEARCH_RES, "familyJoinSearchRes")                                                                 \
    KEY(FAMILY_DETAIL, "familyDetail")                                                                                 \
    KEY(FAMILY_CAIQUAN_OPEN, "familyCaiQuanOpen")                                                                      \
    KEY(FAMILY_START_CAIQUAN, "familyStartCaiQuan")                                                                    \
    KEY(FAMILY_CAIQUAN_PRIZE, "familyCaiQuanPrize")                                                                    \
    KEY(FAMILY_CAIQUAN_ZHANJI, "familyCaiQuanZhanJi")                                                                  \
    KEY(FAMILY_CHANGE_NOTICE_RES, "familyChangeNoticeRes")                                                             \
    KEY(FAMILY_APPLY_RES, "FamilyApplyRes")                                                                            \
    KEY(FAMILY_CHUANGGUAN_OPEN, "familyChuangGuanOpen")                                                                \
    KEY(FAMILY_ADDBUFF_VIEW, "familyAddBuffView")                                                                      \
    KEY(FAMILY_GUANZHAN_LINGJIANG_VIEW, "familyGuanZhanOrLingJiangView")                                               \
    KEY(FAMILY_BUZHEN_OPEN, "familyBuZhenOpen")                                                                        \
    KEY(FAMILY_GUANZHAN_RES, "familyGuanZhanRes")                                                                      \
    KEY(FAMILY_GUANZHAN_AND_LINGJIANG, "familyGuanZhanAndLingJiang")                                                   \
    KEY(FAMILY_ZHANLI_PIN_OPEN, "familyZhanLiPinOpen")                                                                 \
    KEY(FAMILY_ZHANLI_PIN__FENPEI_JILU, "familyZhanLiPinFenPeiJiLu")                                                   \
    KEY(FAMILY_ZHANKONG_RES, "familyZhanKuangRes")                                                                     \
    KEY(XIULIAN_OPEN, "xiulianOpen")                                                                                   \
    KEY(XIULIAN_SELECT_ROLE, "xiulianSelectRole")                                                                      \
    KEY(XIULIAN_RESULT, "xiulianResult")                                                                               \
    KEY(BAOSHI_OPEN_RES, "baoshiOpenRes")                                                                              \
    KEY(BAOSHI_XIANGQIAN_RES, "baoshiXiangQianRes")                                                                    \
    KEY(BAOSHI_CHAIQU_RES, "baoshiChaiChuRes")                                                                         \
    KEY(CONTINUOUS_LANDING_RESULT, "continuousLoginResult")                                                            \
    KEY(CONTINUOUS_PRIZE_RESULT, "continuousPrizeResult")                                                              \
    KEY(CONTINUOUS_LANDING_STATE, "continuousLoginState")                                                              \
    KEY(CONSUME_REBATE_QUERY, "consumeRebateQuery")                                                                    \
    KEY(CONSUME_REBATE_GAIN, "consumeRebateGain")                                                                      \
    KEY(PLAYERGROW_OPEN, "playergrowOpen")                                                                             \
    KEY(EQUIP_FENJIE_RES, "equipFenJieRes")                                                                            \
    KEY(CHONGZHU_PAGE_RES, "chongZhuRes")                                                                              \
    KEY(MONTH_CARD_QUERY, "monthCardQuery")                                                                            \
    KEY(MONTH_CARD_GAIN, "monthCardGain")                                                                              \
    KEY(INVITATION_CODE_QUERY, "InvitationCodeQuery")                                                                  \
    KEY(INVITATION_CODE_GAIN, "InvitationCodeGain")                                                                    \
    KEY(REWARD_PAGE, "rewardPage")                                                                                     \
    KEY(REWARD_GET_GAIN, "rewardGetGain")                                                                              \
    KEY(REWARD_UPDATE, "reward_update")                                                                                \
    KEY(REWARD_ITEMS_UPDATE, "reward_items_update")                                                                    \
    KEY(MIANZHAN_TIME, "mianzhan_time")                                                                                \
    KEY(FB_DATA, "FBData")                                                                                             \
    KEY(FBSUB_DATA, "FBSubData")                                                                                       \
    KEY(BAMEN_OPEN, "bamenOpen")                                                                                       \
    KEY(BAMEN_TRAIN, "timeroom_train")                                                                                 \
    KEY(BAMEN_CONTINUE, "timeroom_continue")                                                                           \
    KEY(BAMEN_PRACTICE, "timeroom_practice")                                                                           \
    KEY(BAMEN_QUERY_TRAIN, "timeroom_query_train")                                                                     \
    KEY(BAMEN_QUERY_TELANT, "timeroom_query_telant")                                                                   \
    KEY(BAMEN_ADD_TIMES, "timeroom_add_times")                                                                         \
    KEY(EQUIP_ADVANCE_RES, "equipAdvanceRes")                                                                          \
    KEY(RECRUIT_QUERY, "recruit_query")                                                                                \
    KEY(RECRUIT_GAIN, "recruit_gain")                                                                                  \
    KEY(RECRUIT_RANK_QUERY_PREVIEW, "recruit_rank_gain_preview")                                                       \
    KEY(RECRUIT_RANK_QUERY, "recruit_rank_query")                                                                      \
    KEY(FUMO_BAG_DATA, "fumo_bag_data")                                                                                \
    KEY(LEITAI_ZHAN_INDEX, "leitaiZhanIndex")                                                                          \
    KEY(LEITAI_GUANZHAN_RES, "leitaiGuanZhanRes")                                                                      \
    KEY(LEITAI_ZHANKONG_RES, "leitaiZhanKuangRes")

// Use the constant, not a text guessed from its name, since the two can differ widely: BAMEN_TRAIN
// is "timeroom_train" and FAMILY_SHENGQING is "familyGuanli". A new key needs an entry in the list
// and a row at the same position in the binding table, with an empty class list if it is only
// stored. Two entries with the same constant do not compile, but two constants with the same text
// do, because the table check compares position by position and does not look for repeats;
// distinct texts have to be kept by hand.
class ClientDataType {
public:
    // The members are all static, so an object would carry nothing; with the constructor deleted,
    // a declaration such as "ClientDataType key;" does not compile. A key is passed around as a
    // std::string_view, not as this type, which serves only as a scope for the names. Being a
    // class rather than a namespace, it can be given a short name with a using alias, as the
    // binding table does to write Key::TEAM_RES.
    ClientDataType() = delete;

// Turns one list entry into one member declaration: KEY(TEAM_RES, "teamRes") becomes a static
// constexpr std::string_view named TEAM_RES that holds "teamRes", its length of 7 worked out at
// compile time. The semicolon belongs to this macro because the list puts no separator between
// entries. Static constexpr members are implicitly inline, so the header can be included in many
// source files without a definition elsewhere. The views point at string literals, which live as
// long as the program, so a key can be copied or kept without owning its characters.
#define QZ_CLIENT_DATA_TYPE(constant, key) static constexpr std::string_view constant = key;
    // The helper's name goes in without parentheses, so it is expanded only once the list has put
    // it before each entry's arguments; it must therefore be defined here, not where the list is
    // written. It is undefined straight after, because the array below reuses the name with a
    // different body, giving std::string_view("playerData"), std::string_view("teamRes") and so
    // on. There the trailing comma is legal in a braced list, and std::array deduces its element
    // type and size from the entries. If TEAM_RES and CHAPTER_DATA were swapped in the list,
    // all[1] would be "ChapterData" against "teamRes" in the binding table's second row, and the
    // static_assert would fail.
    QZ_CLIENT_DATA_TYPES(QZ_CLIENT_DATA_TYPE)
#undef QZ_CLIENT_DATA_TYPE

#define QZ_CLIENT_DATA_TYPE(constant, key) std::string_view(key),
    // Every key, in order of declaration.
    static constexpr std::array all{QZ_CLIENT_DATA_TYPES(QZ_CLIENT_DATA_TYPE)};
#undef QZ_CLIENT_DATA_TYPE
};

} // namespace qz::game::dataCenter
