#pragma once
// The records of the team module's own replies (its other replies carry the shared team records of
// PlayerRecords.h).
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

namespace qz::net::data::player {

// The battle order after a rearrangement.
class RearrangeTeamRes : public Record<RearrangeTeamRes> {
public:
    // The members' hero ids in their new order, as received: each member takes the slot at which
    // its hero id stands.
    ArrayObj<base::Value> role_list;

    QZ_FIELDS(role_list);
};

} // namespace qz::net::data::player
