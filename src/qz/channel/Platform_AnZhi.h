#pragma once
// The adapter of channel 8. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_AnZhi : public PlatformBase {
public:
    // The status codes the channel's SDK reports; nothing reads them yet.
    static constexpr const char* STATUS_CODE_INIT_CALLBACK = "Call_AZInitFunction";
    static constexpr const char* STATUS_LEVEL_INIT_SUCCESS = "end";
    static constexpr const char* STATUS_CODE_LOGIN_CALLBACK = "AZLoginFunction_callback";
    static constexpr const char* STATUS_CODE_PAY_CALLBACK = "AZPayFunction_callback";
    static constexpr const char* STATUS_CODE_SWITCH_ACCOUNT_CALLBACK = "AZLogoutFunction_callback";
};

} // namespace qz
