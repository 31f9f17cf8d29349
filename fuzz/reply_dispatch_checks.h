#pragma once
// What the reply-dispatch target's module listeners do with what reaches them: read it back as
// JSON. A record must always read back; a value read back may be nothing (an absent data member).
#include "base/Json.h"
#include "base/Value.h"
#include "qz/net/data/ProtoObj.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

inline void checkRecord(const qz::net::data::ProtoObj& record)
{
    if (!base::Json::stringify(record.toValue())) std::abort();
}

template <class R>
void checkRecord(const std::shared_ptr<R>& record)
{
    if (!record) std::abort(); // the handlers hand over a record, even one filled in part
    checkRecord(*record);
}

// For the operations that are handed a null record when a reply carries no data.
template <class R>
void checkRecordOrNull(const std::shared_ptr<R>& record)
{
    if (record) checkRecord(*record);
}

inline void checkValue(const base::Value& value)
{
    (void)base::Json::stringify(value);
}

} // namespace reply_dispatch
