#pragma once
// The records of the collection and technique modules: the ids collected, and the player's
// techniques (jue), each raising one attribute by its level, with the vigour gathered toward the next
// level (the game data table "Jue" gives what each level needs and gives).
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::player {

// The heroes, skills or equipment collected: their ids, as received.
class CollectData : public Record<CollectData> {
public:
    ArrayObj<base::Value> collects;

    QZ_FIELDS(collects);
};

// One technique.
class JueData : public Record<JueData> {
public:
    // The attribute it raises: "hp", "mp", "atk" or "def".
    std::optional<std::string> attr;
    std::int32_t level = 0;
    // Vigour gathered toward the next level.
    std::int32_t vigour = 0;

    QZ_FIELDS(attr, level, vigour);
};

// Every technique of the player.
class JueListData : public Record<JueListData> {
public:
    ArrayObj<JueData> juelist;

    QZ_FIELDS(juelist);
};

} // namespace qz::net::data::player
