#pragma once
// The records of the guild's everyday replies (module 34): the guild home, the guild lists and a
// guild inspected, members and applicants, posts, constructions (donations), the event log and the
// plain result values. The contest's and the challenge's records are in BangWarRecords.h.
//
// Posts (`rank` of a member, `myrank`): 0 trainee, 1 leader, 2 vice-leader, 3 elite, 4 ordinary.
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::banghui {

// One entry of the guild log. The kinds (`type`): 1, 2 a construction (`value` the guild
// experience it added); 3 a challenge sign-up; 4 `value` challenge tokens used; 5 joined; 6 left;
// 7 a finger-guessing result (`value` 0 a draw with `otherName`, above 0 a win over `otherName`);
// 8 the leader gave `value` challenge chests. Other kinds carry no text.
class BangEvent : public Record<BangEvent> {
public:
    std::optional<std::string> memberName;
    std::optional<std::string> otherName;
    std::int32_t type = 0;
    std::int32_t value = 0;
    // The event's age in seconds.
    std::int32_t seconds = 0;

    QZ_FIELDS(memberName, otherName, type, value, seconds);
};

class BangEvents : public Record<BangEvents> {
public:
    ArrayObj<BangEvent> events;

    QZ_FIELDS(events);
};

// One guild as a list shows it.
class Banghui : public Record<Banghui> {
public:
    std::int32_t banghui_id = 0;
    std::int32_t leader_server_id = 0;
    std::int32_t leader_player_id = 0;
    // The guild's place in the guild ranking.
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::optional<std::string> name;
    std::optional<std::string> leader_name;
    std::int32_t memberCount = 0;
    // The player's application state for this guild, as in BangApplyRes.
    std::int32_t applied = 0;
    std::optional<std::string> notice;

    QZ_FIELDS(banghui_id, leader_server_id, leader_player_id, rank, level, name, leader_name, memberCount, applied,
              notice);
};

class BanghuiList : public Record<BanghuiList> {
public:
    ArrayObj<Banghui> banghuis;

    QZ_FIELDS(banghuis);
};

// The guild home.
class BanghuiOpenInfo : public Record<BanghuiOpenInfo> {
public:
    // The player's guild; below 1 the player belongs to none.
    std::int32_t banghui_id = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::optional<std::string> name;
    std::int32_t memberCount = 0;
    std::optional<std::string> notice;
    std::int32_t myrank = 0;
    ArrayObj<BangEvent> events;

    QZ_FIELDS(banghui_id, level, exp, name, memberCount, notice, myrank, events);
};

class BanghuiMember : public Record<BanghuiMember> {
public:
    std::int32_t server_id = 0;
    std::int32_t player_id = 0;
    std::optional<std::string> name;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::int32_t arena_rank = 0;
    std::int32_t total_contrib = 0;
    // As the server sends it.
    std::int32_t last_login = 0;

    QZ_FIELDS(server_id, player_id, name, rank, level, arena_rank, total_contrib, last_login);
};

// The member list, and the list of applicants.
class BanghuiMemberList : public Record<BanghuiMemberList> {
public:
    std::int32_t myrank = 0;
    ArrayObj<BanghuiMember> members;

    QZ_FIELDS(myrank, members);
};

class BangMemberSimpleInfo : public Record<BangMemberSimpleInfo> {
public:
    std::optional<std::string> name;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::int32_t arena_rank = 0;

    QZ_FIELDS(name, rank, level, arena_rank);
};

// Another guild inspected: the guild is made by the constructor and filled in place.
class BanghuiDetail : public Record<BanghuiDetail> {
public:
    std::shared_ptr<Banghui> banghui = base::make<Banghui>();
    ArrayObj<BangMemberSimpleInfo> members;

    QZ_FIELDS(banghui, members);
};

class BangApplyRes : public Record<BangApplyRes> {
public:
    // The guild applied to, and the player's new application state for it.
    std::int32_t banghuiId = 0;
    std::int32_t applied = 0;

    QZ_FIELDS(banghuiId, applied);
};

// The member whose post changed, and the new post.
class ChangeRankRes : public Record<ChangeRankRes> {
public:
    std::int32_t server_id = 0;
    std::int32_t player_id = 0;
    std::int32_t rank = 0;

    QZ_FIELDS(server_id, player_id, rank);
};

// After a construction: the player's contribution, the guild's level and experience.
class BangContribRes : public Record<BangContribRes> {
public:
    std::int32_t contrib = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;

    QZ_FIELDS(contrib, level, exp);
};

class BangContribStatus : public Record<BangContribStatus> {
public:
    // Constructions made today; from 1 on the screen allows none more that day.
    std::int32_t contrib = 0;
    ArrayObj<BangEvent> events;

    QZ_FIELDS(contrib, events);
};

// One result value, whose meaning is the action's.
class BangRes : public Record<BangRes> {
public:
    std::int32_t value = 0;

    QZ_FIELDS(value);
};

} // namespace qz::net::data::banghui
