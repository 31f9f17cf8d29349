#pragma once
// The records of tutoring: visiting teachers tutor the members for a while, then are thanked, and
// the members of the battle line-up gain experience.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/huodong/RoleExp.h"

#include <cstdint>

namespace qz::net::data::huodong {

// One teacher.
class Zhidian : public Record<Zhidian> {
public:
    std::int32_t id = 0;
    // The experience each fighting member gains when the teacher is thanked.
    std::int32_t exp = 0;
    // Seconds of tutoring left, from the reply.
    std::int32_t time = 0;

    QZ_FIELDS(id, exp, time);
};

// The teachers present, in slot order.
class ZhidianQueryResult : public Record<ZhidianQueryResult> {
public:
    std::int32_t now = 0;
    ArrayObj<Zhidian> zhidians;

    QZ_FIELDS(now, zhidians);
};

// A thanks, refused or not.
class ZhidianGainResult : public Record<ZhidianGainResult> {
public:
    // The teacher's slot.
    std::int32_t index = 0;
    // The teacher.
    std::int32_t npc = 0;
    bool succ = false;
    // The experience each member gained.
    ArrayObj<RoleExp> expGains;

    QZ_FIELDS(index, npc, succ, expGains);
};

} // namespace qz::net::data::huodong
