#pragma once
// The social lists' records: a player of a list (friends, foes, followed players, friend requests,
// search results), a list, and who was removed from one.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::player {

class FriendInfo : public Record<FriendInfo> {
public:
    // Kinds of entry (`type`).
    static constexpr std::int32_t NORMAL = 1;
    static constexpr std::int32_t ARENA = 2;
    static constexpr std::int32_t OTHER = 3;

    std::int32_t server_id = 0;
    std::int32_t player_id = 0;
    std::optional<std::string> name;
    std::int32_t level = 0;
    std::int32_t type = 0;

    QZ_FIELDS(server_id, player_id, name, level, type);
};

class FriendInfoRes : public Record<FriendInfoRes> {
public:
    ArrayObj<FriendInfo> result;

    QZ_FIELDS(result);
};

// The player removed from a list: server id and player id.
class FriendRemoveInfo : public Record<FriendRemoveInfo> {
public:
    std::int32_t sid = 0;
    std::int32_t pid = 0;

    QZ_FIELDS(sid, pid);
};

} // namespace qz::net::data::player
