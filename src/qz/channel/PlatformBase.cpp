/*
 * Holds the adapter defaults that need more than an inline body: start-up, exit and destroy.
 */
#include "qz/channel/PlatformBase.h"

#include "base/Value.h"
#include "platform/native/NativeApplication.h"

namespace qz {

PlatformBase::PlatformBase() = default;
PlatformBase::~PlatformBase() = default;

void PlatformBase::platformInit()
{
    _needSwitchAccountMenu = false;
    _needUserCenterMenu = false;
    _needBBSMenu = false;
}

void PlatformBase::exit(Notify gameExitFunc)
{
    // An empty function is skipped, and the call then does nothing.
    if (gameExitFunc) gameExitFunc();
}

void PlatformBase::destroy()
{
    platform::NativeApplication::nativeApplication()->exit(0);
}

} // namespace qz
