#pragma once
// The adapter of channel 1 (also made for the test id 999). It keeps every default of PlatformBase;
// the channel's SDK has no binding in this client.
#include "qz/PlatformBase.h"

#include <cstdint>

namespace qz {

class Platform_91 : public PlatformBase {
public:
    // Kept for a binding of the channel's SDK; nothing reads or writes them.
    static inline bool isAppForeground = true;
    static inline bool isShowJiXu = true;
    static inline std::int32_t dishiqi = 0;
};

} // namespace qz
