#pragma once
// The distribution channel's adapter as the game below the shell reaches it: the start screen's
// channel sign-in (start, sign-in view, the callbacks it answers through), the server list's check
// that the channel is signed in, and the system page's channel entries (user centre, account
// switch, forum).
//
// The shell installs its link (qz::ChannelConfigLink) at start-up over PlatformConfig::platform(),
// the adapter of the build's channel. Until then, and in tests, a link without adapter answers:
// `hasAdapter()` false, every call does nothing, every question answers false. Callbacks handed
// over are kept by the adapter as given; a callback made from an object and a member holds the
// object weakly, so a late call on a disposed screen does nothing.
#include "base/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace base {
class Value;
}

namespace qz::common {

class ChannelLink {
public:
    using Notify = base::Callback<void()>;
    // The channel's login values, passed to the account service's sign-in unchanged.
    using LoginCallback = base::Callback<void(const std::vector<std::string>&)>;

    virtual ~ChannelLink() = default;

    // Whether the build's channel has an adapter.
    virtual bool hasAdapter() const = 0;
    // Whether the build's channel is an iOS channel (1001 to 1007, 1504) or the iOS test id (9002).
    virtual bool isIOSPlatform() const = 0;

    virtual bool initialized() const = 0;
    virtual void platformInit() = 0;
    virtual void login() = 0;
    virtual bool islogin() = 0;
    virtual void switchAccount() = 0;
    virtual void userCenter() = 0;
    virtual void bbs() = 0;
    virtual bool needUserCenterMenu() const = 0;
    virtual bool needSwitchAccountMenu() const = 0;
    virtual bool needBBSMenu() const = 0;

    // Null clears a slot.
    virtual void setInitCallback(Notify callback) = 0;
    virtual void setLoginCallback(LoginCallback callback) = 0;
    virtual void setLogoutCallback(Notify callback) = 0;
    virtual void setPayCallback(Notify callback) = 0;

    // Opens the channel's payment view for a payment order of the web API (its `CooOrderSerial`
    // and `productPrice`, with what the caller added); nothing without an adapter.
    virtual void pay(const base::Value& /*order*/) {}

    // The installed link.
    static ChannelLink& current();
    // Installs `link` in the services registry; null puts back the link without adapter.
    static void install(std::shared_ptr<ChannelLink> link);
};

} // namespace qz::common
