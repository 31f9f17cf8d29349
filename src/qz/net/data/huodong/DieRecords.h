#pragma once
// The records of the dice treasure hunt: a token goes round a ring of prize cells, one roll per
// request. The server rolls; no die face is sent, the dice screen shows the distance moved.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::huodong {

class DieOpenRes : public Record<DieOpenRes> {
public:
    // Free rolls left.
    std::int32_t free = 0;

    QZ_FIELDS(free);
};

// The board.
class Die : public Record<Die> {
public:
    std::int32_t free = 0;
    // The token's cell (0 is the start).
    std::int32_t pos = 0;
    // One value per cell, in cell order, as received: the prize lying there, or -1 once taken.
    ArrayObj<base::Value> choices;

    QZ_FIELDS(free, pos, choices);
};

// One roll: the token went from oldPos to pos (past the last cell when pos is below oldPos).
class DieRes : public Record<DieRes> {
public:
    std::int32_t free = 0;
    std::int32_t pos = 0;
    // What the roll won.
    std::optional<std::string> msg;
    std::int32_t oldPos = 0;
    // The board after the roll, as in Die.
    ArrayObj<base::Value> choices;

    QZ_FIELDS(free, pos, msg, oldPos, choices);
};

// The prizes collected in the hunt, as received.
class DieGain : public Record<DieGain> {
public:
    ArrayObj<base::Value> gains;

    QZ_FIELDS(gains);
};

} // namespace qz::net::data::huodong
