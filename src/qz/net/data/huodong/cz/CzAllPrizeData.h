#pragma once
// The prizes handed out by a claim-all of the recharge events.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

namespace qz::net::data::huodong::cz {

class CzAllPrizeData : public Record<CzAllPrizeData> {
public:
    ArrayObj<player::SimpleItemData> items;

    QZ_FIELDS(items);
};

} // namespace qz::net::data::huodong::cz
