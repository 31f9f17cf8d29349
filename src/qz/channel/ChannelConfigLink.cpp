/*
 * Forwards the shared channel interface to the adapter of the current channel, so callers need
 * neither the adapter classes nor a null test. It holds no adapter or callback itself: both live
 * in the object that PlatformConfig keeps, which is why callbacks set in one call are still there
 * for a later login or payment.
 */
#include "qz/channel/ChannelConfigLink.h"

#include "qz/channel/IPlatform.h"
#include "qz/channel/PlatformConfig.h"

namespace qz {

void ChannelConfigLink::install()
{
    common::ChannelLink::install(std::make_shared<ChannelConfigLink>());
}

bool ChannelConfigLink::hasAdapter() const
{
    // Not a mere look: the first call makes the adapter if the channel has one.
    return PlatformConfig::platform() != nullptr;
}

bool ChannelConfigLink::isIOSPlatform() const
{
    return PlatformConfig::isIOSPlatform();
}

bool ChannelConfigLink::initialized() const
{
    const auto adapter = PlatformConfig::platform();
    // False means either no adapter or one that is not ready; hasAdapter() tells the two apart.
    // Waiting for true without that test would not end on a channel that has no adapter.
    return adapter && adapter->initialized();
}

void ChannelConfigLink::platformInit()
{
    // PlatformBase's version sets its menu flags to false, so an adapter that wants a menu has to
    // set its flag after that.
    if (const auto adapter = PlatformConfig::platform()) adapter->platformInit();
}

void ChannelConfigLink::login()
{
    if (const auto adapter = PlatformConfig::platform()) adapter->login();
}

bool ChannelConfigLink::islogin()
{
    const auto adapter = PlatformConfig::platform();
    // The null test comes first, so the adapter is asked only if there is one.
    return adapter && adapter->islogin();
}

void ChannelConfigLink::switchAccount()
{
    if (const auto adapter = PlatformConfig::platform()) adapter->switchAccount();
}

void ChannelConfigLink::userCenter()
{
    if (const auto adapter = PlatformConfig::platform()) adapter->userCenter();
}

void ChannelConfigLink::bbs()
{
    if (const auto adapter = PlatformConfig::platform()) adapter->bbs();
}

bool ChannelConfigLink::needUserCenterMenu() const
{
    const auto adapter = PlatformConfig::platform();
    return adapter && adapter->needUserCenterMenu();
}

bool ChannelConfigLink::needSwitchAccountMenu() const
{
    const auto adapter = PlatformConfig::platform();
    return adapter && adapter->needSwitchAccountMenu();
}

bool ChannelConfigLink::needBBSMenu() const
{
    const auto adapter = PlatformConfig::platform();
    return adapter && adapter->needBBSMenu();
}

void ChannelConfigLink::setInitCallback(Notify callback)
{
    // Without an adapter the callback is dropped and will not be called, so nothing should depend
    // on its arrival.
    if (const auto adapter = PlatformConfig::platform()) adapter->setInitCallback(std::move(callback));
}

void ChannelConfigLink::setLoginCallback(LoginCallback callback)
{
    if (const auto adapter = PlatformConfig::platform()) adapter->setLoginCallback(std::move(callback));
}

void ChannelConfigLink::setLogoutCallback(Notify callback)
{
    if (const auto adapter = PlatformConfig::platform()) adapter->setLogoutCallback(std::move(callback));
}

void ChannelConfigLink::setPayCallback(Notify callback)
{
    if (const auto adapter = PlatformConfig::platform()) adapter->setPayCallback(std::move(callback));
}

void ChannelConfigLink::pay(const base::Value& order)
{
    // An order on a channel without an adapter ends here with no callback and no error.
    if (const auto adapter = PlatformConfig::platform()) adapter->pay(order);
}

} // namespace qz
