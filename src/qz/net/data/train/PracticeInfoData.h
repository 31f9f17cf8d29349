#pragma once
// A hero's training progress: carried by each team member and by the training module's replies.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>

namespace qz::net::data::train {

class PracticeInfoData : public Record<PracticeInfoData> {
public:
    std::int32_t step = 0;
    std::int32_t level = 0;
    // The attribute increments gained (numbers, as received).
    ArrayObj<base::Value> incAttr;
    // The talents gained (numbers, as received).
    ArrayObj<base::Value> telants;

    QZ_FIELDS(step, level, incAttr, telants);
};

} // namespace qz::net::data::train
