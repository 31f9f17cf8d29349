#pragma once
// A hero's training progress: carried by each team member and by the training module's replies.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <string>

namespace qz::net::data::train {

class PracticeInfoData : public Record<PracticeInfoData> {
public:
    std::int32_t step = 0;
    std::int32_t level = 0;
    // The attribute totals gained, as received: a list in type order (type 1 first) or an object
    // keyed by type ("1" to "10"); attributeTotal reads either. An empty list until one comes.
    base::Value incAttr = base::Value::array();
    // The talents gained (numbers, as received).
    ArrayObj<base::Value> telants;

    QZ_FIELDS(step, level, incAttr, telants);

    // The total of attribute type `type` (1 to 10); null when it is not there.
    base::Value attributeTotal(std::int32_t type) const
    {
        if (incAttr.isArray()) return type >= 1 ? incAttr.at(std::size_t(type - 1)) : base::Value(nullptr);
        if (incAttr.isObject()) return incAttr.get(std::to_string(type));
        return base::Value(nullptr);
    }
};

} // namespace qz::net::data::train
