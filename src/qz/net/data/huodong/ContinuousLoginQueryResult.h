#pragma once
// One continuous-login event as the welfare module lists them (keyed by the event, "new" for the
// newcomer event), also the recruit event's ranking preview.
#include "base/Value.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::net::data::huodong {

class ContinuousLoginQueryResult : public Record<ContinuousLoginQueryResult> {
public:
    // The key the entry arrived under; filled by the welfare module only.
    std::optional<std::string> huoDongId;
    // Consecutive login days as the event counts them.
    std::int32_t loginDay = 0;
    // {desc, beginTime, endTime}.
    base::Value info = nullptr;
    // The claim state keyed by the day (or tier) number as text.
    base::Value gainInfo = nullptr;
    // The prize table: one entry per day or tier, each with a numeric `index`.
    base::Value actions = nullptr;

    QZ_FIELDS(huoDongId, loginDay, info, gainInfo, actions);
};

} // namespace qz::net::data::huodong
