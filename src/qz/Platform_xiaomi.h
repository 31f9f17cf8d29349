#pragma once
// The adapter of channel 3. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/PlatformBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz {

class Platform_xiaomi : public PlatformBase {
public:
    // Kept for a binding of the channel's SDK; nothing reads or writes them.
    static inline bool isAppForeground = true;
    static inline bool isShowJiXu = true;
    static inline std::int32_t dishiqi = 0;
    static inline std::optional<std::string> loginUin;
};

} // namespace qz
