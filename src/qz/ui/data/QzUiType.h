/*
 * Keeps the page codes in one macro list and expands that list twice inside a class that has no
 * state: first into one named constant per row, then into an array holding the same codes in the
 * same order. A new row therefore reaches both results, and they can't drift apart. Everything is
 * fixed at compile time, so no setup or order of calls is needed. The list is a single macro
 * joined by backslashes: a row added at the end needs a backslash on the row before it, and a //
 * comment inside the list would swallow the rows after it.
 */
#pragma once
// The page codes: each names one page of the game, two digits per menu level ("00" login, "01"
// home, "07" fight, "9901" dungeon). Screens switch pages by code through the interface root, the
// page registry maps each code to its page classes (UiTypeTable) and the page cache lists the
// codes whose pages it keeps. Codes are compared only as whole strings, never taken apart; the
// empty string stands for no page.
//
// The class holds the constants and nothing else. Code elsewhere may write a code as a literal: it
// is the same string. Six codes are declared and registered to no page (SWITCH_ACCOUNT,
// ROLE_INFO_POP_WINDOW, SKILL_INFO_POP_WINDOW, EQUIP_INFO_POP_WINDOW, FUMO_INFO_POP_WINDOW,
// TEAM_TRAIN_PAGE): a switch to them does nothing.
#include <array>
#include <string_view>

namespace qz::ui::data {

// Every code, in order of declaration, as CODE(constant, code).
#define QZ_UI_TYPES(CODE)                                                                                              \
    CODE(INDEX_PAGE, "01")                                                                                             \
    CODE(TEAM_PAGE, "02")                                                                                              \
    CODE(WAR_PAGE, "03")                                                                                               \
    CODE(PK_PAGE, "05")                                                                                                \
    CODE(STORE_PAGE, "06")                                                                                             \
    CODE(BUZHEN_PAGE, "0201")                                                                                          \
    CODE(DISCIPLE_PAGE, "0101")                                                                                        \
    CODE(EQUIP_PAGE, "0102")                                                                                           \
    CODE(FUMO_PAGE, "0111")                                                                                            \
    CODE(FUMO_STRENGTH_PAGE, "02011101")                                                                               \
    CODE(FUMO_SELECT_LIST_PAGE, "02011107")                                                                            \
    CODE(SKILL_PAGE, "0103")                                                                                           \
    CODE(XINFA_PAGE, "0104")                                                                                           \
    CODE(ROLE_SELECT_LIST_PAGE, "0203")                                                                                \
    CODE(SKILL_SELELCT_LIST_PAGE, "0205")                                                                              \
    CODE(EQUIP_SELECT_LIST_PAGE, "0207")                                                                               \
    CODE(BAG_PAGE, "0105")                                                                                             \
    CODE(MAIL_PAGE, "0107")                                                                                            \
    CODE(SETTING_PAGE, "0108")                                                                                         \
    CODE(WARBOOK_PAGE, "0106")                                                                                         \
    CODE(SKILL_THINK_PAGE, "02010301")                                                                                 \
    CODE(SKILL_THINK_SELECT_PAGE, "02010302")                                                                          \
    CODE(SKILL_THINK_RESULT_PAGE, "02010303")                                                                          \
    CODE(EQUIP_STRENGTH_PAGE, "02010201")                                                                              \
    CODE(EQUIP_JINGLIAN_PAGE, "02010204")                                                                              \
    CODE(EQUIP_STRENGTH_RESULT_PAGE, "02010202")                                                                       \
    CODE(DISCIPLE_FOSTER_PAGE, "01010101")                                                                             \
    CODE(DISCIPLE_FOSTER_RESULT_PAGE, "01010102")                                                                      \
    CODE(DISCIPLE_TRANFORM_PAGE, "01010103")                                                                           \
    CODE(DISCIPLE_TRANSFORM_SELECT_PAGE, "01010104")                                                                   \
    CODE(ENYUAN_PAGE, "0109")                                                                                          \
    CODE(DISCIPLE_GET_PAGE, "06010105")                                                                                \
    CODE(DISCIPLE_BREAK_PAGE, "01010106")                                                                              \
    CODE(DISCIPLE_REALM_BREAK_PAGE, "01010107")                                                                        \
    CODE(XINFA_UP_PAGE, "01010401")                                                                                    \
    CODE(FIGHT_PAGE, "07")                                                                                             \
    CODE(FIGHT_RESULT_PAGE, "0701")                                                                                    \
    CODE(QIYU_PAGE, "04")                                                                                              \
    CODE(FIRE_PAGE, "09")                                                                                              \
    CODE(CANJUAN_OWNER_LIST_VIEW, "0401")                                                                              \
    CODE(LOGIN_PAGE, "00")                                                                                             \
    CODE(LOGIN_GAME_PAGE, "0003")                                                                                      \
    CODE(MODIFY_PASSWORD_PAGE, "0001")                                                                                 \
    CODE(REGISTER_PAGE, "0002")                                                                                        \
    CODE(SELECT_PLAYER_PAGE, "08")                                                                                     \
    CODE(EQUIP_SELL_PAGE, "02010203")                                                                                  \
    CODE(XUYUAN_SELECT_ROLE_PAGE, "0402")                                                                              \
    CODE(FIGHT_START_STORY, "0702")                                                                                    \
    CODE(CHAT_PAGE, "0110")                                                                                            \
    CODE(TANBAO_PAGE, "0501")                                                                                          \
    CODE(KOUYE_FIGHT_PAGE, "0502")                                                                                     \
    CODE(RENDAO_PAGE, "0503")                                                                                          \
    CODE(RENDAO_SHENGJI_PAGE, "0504")                                                                                  \
    CODE(RENDAO_SELECT_PAGE, "0505")                                                                                   \
    CODE(FB_PAGE, "9901")                                                                                              \
    CODE(FBSUB_PAGE, "9902")                                                                                           \
    CODE(DARTORQDAO_PAGE, "0902")                                                                                      \
    CODE(FAMILY_PAGE, "0506")                                                                                          \
    CODE(FAMILY_JOIN_PAGE, "0507")                                                                                     \
    CODE(FAMILY_GUANLI_PAGE, "0508")                                                                                   \
    CODE(FAMILY_RANK_PAGE, "0509")                                                                                     \
    CODE(FAMILY_MEMBER_PAGE, "0510")                                                                                   \
    CODE(FAMILY_JIANSHE_PAGE, "0511")                                                                                  \
    CODE(FAMILY_CAIQUAN_PAGE, "0512")                                                                                  \
    CODE(FAMILY_CHUANGGUAN_PAGE, "0513")                                                                               \
    CODE(FAMILY_BUZHEN_PAGE, "0514")                                                                                   \
    CODE(FAMILY_FIGHT_PAGE, "0515")                                                                                    \
    CODE(FAMILY_ZHANLIPIN, "0516")                                                                                     \
    CODE(GEMSTONE_XIANGQIAN, "0517")                                                                                   \
    CODE(EQUIP_ADVANCE_PAGE, "0208")                                                                                   \
    CODE(CHONGZHU_EQUIP, "0600")                                                                                       \
    CODE(REWARD_PAGE, "0901")                                                                                          \
    CODE(LEITAI_ROLE_SELECT_LIST_PAGE, "0903")                                                                         \
    CODE(SWITCH_ACCOUNT, "0004")                                                                                       \
    CODE(ROLE_INFO_POP_WINDOW, "0202")                                                                                 \
    CODE(SKILL_INFO_POP_WINDOW, "0204")                                                                                \
    CODE(EQUIP_INFO_POP_WINDOW, "0206")                                                                                \
    CODE(FUMO_INFO_POP_WINDOW, "02011102")                                                                             \
    CODE(TEAM_TRAIN_PAGE, "01010108")

// Each row gives two things: INDEX_PAGE with "01" becomes QzUiType::INDEX_PAGE and also all[0],
// while the last row, TEAM_TRAIN_PAGE with "01010108", becomes the last element of all. Two rows
// with the same constant name fail to compile as a redeclaration. Two rows with the same code do
// compile: both constants then compare equal and the code stands twice in the array, so a new code
// has to be checked against the list by hand. The static constexpr members are implicitly inline,
// so several source files can include the header without clashing definitions.
class QzUiType {
public:
    // The class serves as a named scope, with its members static and reached as
    // QzUiType::INDEX_PAGE, so there is nothing an object of it could hold. Deleting the default
    // constructor makes a declaration such as "QzUiType types;" a compile error instead of an
    // object without a purpose.
    QzUiType() = delete;

// The list takes the name of a macro and applies it to each row, so this helper decides what a row
// turns into: CODE(BAG_PAGE, "0105") becomes a string_view constant BAG_PAGE equal to "0105". The
// semicolon belongs to the helper because the list puts no separator between its rows. A view
// carries the length of its literal, so "07" has size 2 and differs from "0701" although it is a
// prefix of it. The views point at string literals, which live as long as the program, so a
// constant may be kept or passed on without copying its text.
#define QZ_UI_TYPE(constant, code) static constexpr std::string_view constant = code;
    // This expansion declares the constants. The helper is undefined straight after it because the
    // array needs the same name with another body, and redefining a macro differently while it is
    // still defined is an error. In the second body each row ends in a comma, the last one too,
    // which a braced list allows. The explicit string_view there matters: std::array deduces its
    // element type and size from the rows, and bare literals would deduce plain pointers, whose ==
    // compares addresses and not text. The array isn't sorted, as "0701" stands before "04", so a
    // search has to be linear.
    QZ_UI_TYPES(QZ_UI_TYPE)
#undef QZ_UI_TYPE

#define QZ_UI_TYPE(constant, code) std::string_view(code),
    // Every code, in order of declaration.
    static constexpr std::array all{QZ_UI_TYPES(QZ_UI_TYPE)};
#undef QZ_UI_TYPE
};

} // namespace qz::ui::data
