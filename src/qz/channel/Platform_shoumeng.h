#pragma once
// The adapter of channel 11. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_shoumeng : public PlatformBase {
public:
    // The status codes the channel's SDK reports; nothing reads them yet.
    static constexpr const char* STATUS_CODE_INIT_CALLBACK = "InitFunction";
    static constexpr const char* STATUS_LEVEL_INIT_SUCCESS = "call";
    static constexpr const char* STATUS_CODE_LOGIN_SUCCESS = "LoginSucess";
    static constexpr const char* STATUS_CODE_LOGIN_CANCEL = "LoginCancel";
    static constexpr const char* STATUS_CODE_PAY_CALLBACK = "PayFinish";
};

} // namespace qz
