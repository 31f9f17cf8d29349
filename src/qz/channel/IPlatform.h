#pragma once
// What the game asks of the distribution channel a build is published through: starting the
// channel's SDK, the channel's login and logout, its user centre and forum, payment, reports of
// the player to the channel, pause and exit, and whether the settings page lists the channel's
// menu entries.
//
// One adapter serves the process (PlatformConfig::platform()). Callbacks handed to an adapter are
// kept as given and read again whenever the channel reports something, so a caller may replace
// them at any time. PlatformBase gives the do-nothing defaults every adapter starts from.
#include "base/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Value;
}

namespace qz {

class IPlatform {
public:
    // Called with the channel's login result: any number of texts, which the account service
    // posts as the form fields "param1", "param2", ...
    using LoginCallback = base::Callback<void(const std::vector<std::string>&)>;
    using Notify = base::Callback<void()>;
    using QueryCallback = base::Callback<void(const base::Value&)>;

    virtual ~IPlatform() = default;

    // Starts the channel's SDK; the init callback follows when the channel has one.
    virtual void platformInit() = 0;
    virtual bool initialized() const = 0;
    virtual void setInitCallback(Notify callback) = 0;
    virtual Notify initCallback() const = 0;

    virtual void login() = 0;
    virtual bool islogin() = 0;
    virtual void setLoginCallback(LoginCallback callback) = 0;
    virtual LoginCallback loginCallback() const = 0;
    // The channel's user id; none until a channel sets it.
    virtual std::optional<std::string> uid() const = 0;
    // The handler takes no arguments and takes the game back to the login screen.
    virtual void setLogoutCallback(Notify callback) = 0;
    virtual Notify logoutCallback() const = 0;

    // `data` is the order the web service answered for a recharge.
    virtual void pay(const base::Value& data) = 0;
    // The handler takes no arguments and asks the game server for the charge result.
    virtual void setPayCallback(Notify callback) = 0;
    virtual Notify payCallback() const = 0;

    virtual void pause() = 0;
    // Leaves the game through the channel; `gameExitFunc` ends the game.
    virtual void exit(Notify gameExitFunc) = 0;
    virtual void setExitCallback(Notify callback) = 0;

    virtual void switchAccount() = 0;
    virtual bool needSwitchAccountMenu() const = 0;
    virtual void userCenter() = 0;
    virtual bool needUserCenterMenu() const = 0;
    virtual void showDropzone() = 0;
    virtual void hideDropzone() = 0;
    virtual void showUI() = 0;
    virtual void hideUI() = 0;
    virtual void bbs() = 0;
    virtual bool needBBSMenu() const = 0;

    virtual void antiAddictionQuery(std::string_view userId, const base::Value& extData) = 0;
    virtual void setAntiAddictionQueryCallback(QueryCallback callback) = 0;
    virtual QueryCallback antiAddictionQueryCallback() const = 0;
    virtual void realNameRegister(std::string_view userId, const base::Value& extData) = 0;
    virtual void bindPhone() = 0;

    // The parsed login reply of the account service.
    virtual void setPlatformData(const base::Value& data) = 0;
    // The player-state update that changed the player's level.
    virtual void setValidUser(const base::Value& data) = 0;
    // {name, level, channel, type}: type "init" on entering the game, "update" on a level-up.
    virtual void sendUserInfo(const base::Value& data) = 0;
    virtual void sendChannelInfo(const base::Value& data) = 0;
    // Ends the application.
    virtual void destroy() = 0;
};

} // namespace qz
