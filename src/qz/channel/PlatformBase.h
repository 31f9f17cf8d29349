#pragma once
// The adapter every channel starts from: each operation of IPlatform does nothing (or answers
// false or none), the callbacks are stored and handed back as given, `exit` calls the game's exit
// function at once and `destroy` ends the application. An adapter that talks to a real channel
// overrides what its channel offers.
//
// `platformInit` here only clears the menu switches: it neither marks the SDK as started nor calls
// the init callback, so a caller of an adapter that keeps this default must go on by itself.
#include "base/Object.h"
#include "qz/channel/IPlatform.h"

namespace qz {

class PlatformBase : public base::Object, public IPlatform {
public:
    PlatformBase();
    ~PlatformBase() override;

    void platformInit() override;
    bool initialized() const override { return _initialized; }
    void setInitCallback(Notify callback) override { _initCallback = std::move(callback); }
    Notify initCallback() const override { return _initCallback; }

    void login() override {}
    bool islogin() override { return false; }
    void setLoginCallback(LoginCallback callback) override { _loginCallback = std::move(callback); }
    LoginCallback loginCallback() const override { return _loginCallback; }
    std::optional<std::string> uid() const override { return _uid; }
    void setLogoutCallback(Notify callback) override { _logoutCallback = std::move(callback); }
    Notify logoutCallback() const override { return _logoutCallback; }

    void pay(const base::Value& data) override {}
    void setPayCallback(Notify callback) override { _payCallback = std::move(callback); }
    Notify payCallback() const override { return _payCallback; }

    void pause() override {}
    void exit(Notify gameExitFunc) override;
    void setExitCallback(Notify callback) override { _exitCallback = std::move(callback); }

    void switchAccount() override {}
    bool needSwitchAccountMenu() const override { return _needSwitchAccountMenu; }
    void userCenter() override {}
    bool needUserCenterMenu() const override { return _needUserCenterMenu; }
    void showDropzone() override {}
    void hideDropzone() override {}
    void showUI() override {}
    void hideUI() override {}
    void bbs() override {}
    bool needBBSMenu() const override { return _needBBSMenu; }

    void antiAddictionQuery(std::string_view userId, const base::Value& extData) override {}
    void setAntiAddictionQueryCallback(QueryCallback callback) override
    {
        _antiAddictionQueryCallback = std::move(callback);
    }
    QueryCallback antiAddictionQueryCallback() const override { return _antiAddictionQueryCallback; }
    void realNameRegister(std::string_view userId, const base::Value& extData) override {}
    void bindPhone() override {}

    void setPlatformData(const base::Value& data) override {}
    void setValidUser(const base::Value& data) override {}
    void sendUserInfo(const base::Value& data) override {}
    void sendChannelInfo(const base::Value& data) override {}
    void destroy() override;

protected:
    bool _initialized = false;
    std::optional<std::string> _uid;
    Notify _initCallback;
    LoginCallback _loginCallback;
    Notify _logoutCallback;
    Notify _payCallback;
    Notify _exitCallback;                      // stored only
    QueryCallback _antiAddictionQueryCallback; // stored only
    bool _needSwitchAccountMenu = false;
    bool _needUserCenterMenu = false;
    bool _needBBSMenu = false;
};

} // namespace qz
