#pragma once
// A channel link that writes down the orders handed to its payment and answers everything else as
// a signed-in channel does; `ios` makes it an iOS channel.
#include "base/Json.h"
#include "qz/common/ChannelLink.h"

#include <string>
#include <vector>

namespace ui_test {

class PayChannel final : public qz::common::ChannelLink {
public:
    std::vector<std::string> orders;
    bool ios = false;

    void pay(const base::Value& order) override { orders.push_back(base::Json::stringify(order).value_or("")); }
    bool hasAdapter() const override { return true; }
    bool isIOSPlatform() const override { return ios; }
    bool initialized() const override { return true; }
    void platformInit() override {}
    void login() override {}
    bool islogin() override { return true; }
    void switchAccount() override {}
    void userCenter() override {}
    void bbs() override {}
    bool needUserCenterMenu() const override { return false; }
    bool needSwitchAccountMenu() const override { return false; }
    bool needBBSMenu() const override { return false; }
    void setInitCallback(Notify) override {}
    void setLoginCallback(LoginCallback) override {}
    void setLogoutCallback(Notify) override {}
    void setPayCallback(Notify) override {}
};

} // namespace ui_test
