#pragma once
// A player as a list of recorded fights shows him: server, id, name, level and the faces of the
// members.
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::player {

class PlayerSimpleInfo : public Record<PlayerSimpleInfo> {
public:
    // The player's game server and id.
    std::int32_t sid = 0;
    std::int32_t pid = 0;
    std::optional<std::string> name;
    std::int32_t level = 0;
    // The face ids of the player's members joined by ","; null when not sent.
    std::optional<std::string> faces;

    QZ_FIELDS(sid, pid, name, level, faces);
};

} // namespace qz::net::data::player
