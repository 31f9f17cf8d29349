#pragma once
// The adapter of channel 2. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_9133 : public PlatformBase {
public:
    // The status codes the channel's SDK reports; nothing reads them yet.
    static constexpr const char* STATUS_CODE_INIT_CALLBACK = "Call_YAInitFunction";
    static constexpr const char* STATUS_CODE_LOGIN_CALLBACK = "YALoginFunction_callBack";
    static constexpr const char* STATUS_CODE_CENTER_CALLBACK = "YACenterFunction_callBack";
    static constexpr const char* STATUS_CODE_PAY_CALLBACK = "YAPayFunction_callBack";
    static constexpr const char* STATUS_CODE_SHARE_CALLBACK = "YAShareFunction_callBack";
};

} // namespace qz
