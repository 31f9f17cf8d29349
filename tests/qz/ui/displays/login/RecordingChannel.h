#pragma once
// A recording channel adapter: every call on it goes into `calls`, and platformInit calls the init
// callback before it marks the adapter initialised (as the KY adapter does); `adapter`, `ios` and
// the three menu flags say what it answers about itself. The callbacks handed over are kept.
#include "qz/common/ChannelLink.h"

#include <string>
#include <vector>

namespace login_test {

class RecordingChannel final : public qz::common::ChannelLink {
public:
    std::vector<std::string> calls;
    bool ready = false;
    bool signedIn = false;
    bool adapter = true;
    bool ios = false;
    // The menus it asks the system page for.
    bool userCenterMenu = false;
    bool switchAccountMenu = false;
    bool bbsMenu = false;
    Notify init, logout, pay;
    LoginCallback loginCb;

    bool hasAdapter() const override { return adapter; }
    bool isIOSPlatform() const override { return ios; }
    bool initialized() const override { return ready; }
    void platformInit() override
    {
        calls.push_back("platformInit");
        if (init) init();
        ready = true;
    }
    void login() override { calls.push_back("login"); }
    bool islogin() override { return signedIn; }
    void switchAccount() override { calls.push_back("switchAccount"); }
    void userCenter() override { calls.push_back("userCenter"); }
    void bbs() override { calls.push_back("bbs"); }
    bool needUserCenterMenu() const override { return userCenterMenu; }
    bool needSwitchAccountMenu() const override { return switchAccountMenu; }
    bool needBBSMenu() const override { return bbsMenu; }
    void setInitCallback(Notify callback) override
    {
        calls.push_back(callback ? "initCallback" : "initCallback null");
        init = std::move(callback);
    }
    void setLoginCallback(LoginCallback callback) override
    {
        calls.push_back(callback ? "loginCallback" : "loginCallback null");
        loginCb = std::move(callback);
    }
    void setLogoutCallback(Notify callback) override
    {
        calls.push_back(callback ? "logoutCallback" : "logoutCallback null");
        logout = std::move(callback);
    }
    void setPayCallback(Notify callback) override
    {
        calls.push_back(callback ? "payCallback" : "payCallback null");
        pay = std::move(callback);
    }
};

} // namespace login_test
