/*
 * Gives channel adapters their defaults: no extra menus, an exit that hands straight back to the
 * caller's function, and a destroy that quits the main loop.
 */
#include "qz/PlatformBase.h"

#include "base/Value.h"
#include "platform/Loop.h"

namespace qz {

PlatformBase::PlatformBase() = default;
PlatformBase::~PlatformBase() = default;

void PlatformBase::platformInit()
{
    _needSwitchAccountMenu = false;
    _needUserCenterMenu = false;
    _needBBSMenu = false;
    _needSwitchAccountBtn = false;
}

void PlatformBase::exit(Notify gameExitFunc)
{
    if (gameExitFunc) gameExitFunc();
}

void PlatformBase::destroy()
{
    platform::Loop::instance().quit();
}

} // namespace qz
