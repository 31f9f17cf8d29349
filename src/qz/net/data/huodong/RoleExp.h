#pragma once
// The experience one team member gained from a fight or an event, with its level before and after:
// the element of the experience lists of fight reports and event replies.
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::huodong {

class RoleExp : public Record<RoleExp> {
public:
    // The member.
    std::int32_t role = 0;
    std::int32_t exp = 0;
    std::int32_t level_before = 0;
    std::int32_t level_after = 0;

    QZ_FIELDS(role, exp, level_before, level_after);
};

} // namespace qz::net::data::huodong
