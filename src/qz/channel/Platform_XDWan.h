#pragma once
// The adapter of channels 5 and 9. It keeps every default of PlatformBase; the channel's SDK has no
// binding in this client.
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_XDWan : public PlatformBase {
public:
    // The status codes the channel's SDK reports; nothing reads them yet.
    static constexpr const char* STATUS_CODE_INIT_CALLBACK = "XDWInitFunction_Success";
    static constexpr const char* STATUS_CODE_LOGIN_SUCCESS = "XDWLoginFunction_Success";
    static constexpr const char* STATUS_CODE_LOGIN_CLOSE = "XDWLoginFunction_Close";
    static constexpr const char* STATUS_CODE_PASSSERINFO_SUCCESS = "XDWPassSerInfoFunction_Success";
    static constexpr const char* STATUS_CODE_PASSSERINFO_FAIL = "XDWPassSerInfoFunction_Fail";
    static constexpr const char* STATUS_CODE_PAY_CALLBACK = "XDWPayFunction_callBack";
};

} // namespace qz
