#pragma once
// The adapter of channel 4. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_360 : public PlatformBase {
public:
    // The status codes the channel's SDK reports; nothing reads them yet.
    static constexpr const char* STATUS_CODE_INIT_CALLBACK = "QHInitFunction_Callback";
    static constexpr const char* STATUS_CODE_LOGIN_CALLBACK = "QHLoginFunction_Callback";
    static constexpr const char* STATUS_CODE_SWITCH_ACCOUNT_CALLBACK = "QHSwitchAccountFunction_Callback";
    static constexpr const char* STATUS_CODE_PAY_CALLBACK = "QHPayFunction_Callback";
    static constexpr const char* STATUS_CODE_QUIT_CALLBACK = "QHQuitFunction_Callback";
};

} // namespace qz
