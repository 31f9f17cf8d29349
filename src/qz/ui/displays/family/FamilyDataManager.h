#pragma once
// The guild screens' shared helpers (DataCenter::familyData), one instance for the run: the
// player's own post and the last notice sent, the counts the guild challenge screens keep, the
// post names, the event lines, the guild level table and the list builders of the guild pages.
// It sends no requests and opens no windows.
//
//   auto* family = data::manager<FamilyDataManager>();
//   const std::string line = family->getFamilyEventStr(event);   // "sentence&&age"
//   list->setDataProvider(family->getEventsInfoList(atlas, info->events.toValue(), 0));
//
// Sources are reply records or plain objects alike (fields read by name), arrays of them as
// `toValue()` of the record's list gives them; a null or non-array source builds an empty list.
// A missing text field (a null name) reads as "". Rows are plain objects built in the source's
// order; the sorting builders keep that order among equal keys.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/IFamilyDataManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}
namespace qz::net::data::banghui {
class Banghui;
class BanghuiMember;
} // namespace qz::net::data::banghui

namespace qz::ui::displays::family {

// The numbers of one guild level of "Banghui"/"levelup"; both 0 for a level the table lacks.
class FamilyCurLevelInfo {
public:
    // Experience the guild needs for its next level.
    std::int32_t exp = 0;
    // Member cap of the level.
    std::int32_t maxMemmber = 0;
};

// One column of the guild tables (the join page's and the ranking's header, rows and own line):
// x and width in stage pixels, the width cut to an integer.
struct FamilyTableColumn {
    double x = 0;
    std::int32_t width = 0;
};

class FamilyDataManager final : public base::Object, public game::dataCenter::managers::IFamilyDataManager {
public:
    using Atlas = std::shared_ptr<engine::textures::TextureAtlas>;
    using List = std::shared_ptr<kit::data::ListCollection>;

    // The player's own post; set by the guild home each time it is built.
    std::int32_t myRank = 0;
    // The notice text the notice editor sent last (kept also when the server refuses it).
    std::string curNotice;
    // Kept for the guild challenge screens (prize distribution).
    std::int32_t fenpeiNum = 0;
    static constexpr std::int32_t MEMBER_POST_JIANXI = 0;
    static constexpr std::int32_t MEMBER_POST_ZUZHANG = 1;
    static constexpr std::int32_t MEMBER_POST_FUZUZHANG = 2;
    static constexpr std::int32_t MEMBER_POST_JINGYING = 3;
    static constexpr std::int32_t MEMBER_POST_PUTONG = 4;
    // Kept for the guild challenge screens (prize chests).
    std::int32_t baoxiangNum = 0;

    // The table is read where it is used; nothing to load.
    void loadFamilyDat() {}
    // Rows {atlas, text (the event line), zhanji} of an array of BangEvent, in order.
    List getEventsInfoList(const Atlas& atlas, const base::Value& events, std::int32_t zhanji);
    // Rows {atlas, rank, familyname, zuzhangname, level, renshu, banghui_id, leader_server_id,
    // leader_player_id} of an array of Banghui, in order.
    List getFamilyRankList(const Atlas& atlas, const base::Value& banghuis);
    // Rows {index, atlas, membername, zhiwu (the post's name), level, rank (the arena rank)} of an
    // array of BangMemberSimpleInfo, in order.
    List getFamilyInfoList(const Atlas& atlas, const base::Value& members);
    // Rows {atlas, sname, level, rank (the arena rank), server_id, player_id} of an array of
    // applicants (BanghuiMember): by level ascending, then, for the key "rank" only, by rank
    // ascending (equal ranks keep the level order).
    List getFamilyShenQingList(const Atlas& atlas, const base::Value& applicants, std::string_view sortKey);
    // The event line: sentence + "&&" + age (see the .cpp for both tables).
    static std::string getFamilyEventStr(const base::Value& event);
    // The age part of an event line for `seconds` ago.
    static std::string eventAge(double seconds);
    // "见习成员", "族长", "副族长", "精英", "普通成员" for posts 0 to 4; "" for any other.
    static std::string getFamilyMemberPost(std::int32_t post);
    // The level's row of "Banghui"/"levelup" (exp, memberLimit); zeros without the table or row.
    static FamilyCurLevelInfo getCurLevelFamilyInfoByCurFamilyLevel(std::int32_t level);
    // The guilds of a guild list (a BanghuiList, or its plain object): `banghuis` in order, the
    // record's own guilds by reference, plain objects read into new ones; null in the place of an
    // entry that is no guild. Empty for a missing or non-array `banghuis`.
    static std::vector<std::shared_ptr<net::data::banghui::Banghui>> guildsOf(const base::Value& list);
    // The members of a member list (a BanghuiMemberList, or its plain object): `members` in order,
    // the record's own by reference, plain objects read into new ones; an entry that is no member
    // is left out. Empty for a missing or non-array `members`.
    static std::vector<std::shared_ptr<net::data::banghui::BanghuiMember>> membersOf(const base::Value& list);
    // Column `index` (0 rank, 1 name, 2 leader, 3 level, 4 members) of the guild tables on a stage
    // W wide: x 6, W/5 - 20, 2W/5 + 60, 3W/5 + 40, 4W/5 + 20, each W/5 - 20 wide but the name's
    // W/5 + 80 and the leader's, which is `leaderExtra` wider.
    static FamilyTableColumn tableColumn(std::int32_t index, double leaderExtra = 0);
    // Rows {server_id, player_id, name, rank (the post), level, arena_rank, total_contrib,
    // last_login, atlas, poolid} of a BanghuiMemberList's `members`: by last_login descending, then
    // level descending, then post ascending. Empty for a null list.
    List getMemberInfo(const base::Value& list, const Atlas& atlas, std::int32_t poolid);
};

} // namespace qz::ui::displays::family
