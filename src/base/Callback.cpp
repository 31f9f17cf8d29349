/*
 * Makes the keys that set separately made lambdas apart, and logs calls to dead callbacks.
 */
#include "base/Callback.h"

#include "base/Trace.h"

#include <string>

namespace base::callback_detail {

Key uniqueKey(const std::type_info& type)
{
    static std::atomic<std::uint64_t> serial{0};
    Key k;
    k.type = &type;
    // The atomic increment gives concurrent callers different numbers, from 1 up.
    const std::uint64_t n = ++serial;
    std::memcpy(k.bytes.data(), &n, sizeof n);
    return k;
}

void traceDeadCall(const std::type_info& signature)
{
    trace(std::string("[base] call to a callback whose object is gone (") + signature.name() + ")");
}

} // namespace base::callback_detail
