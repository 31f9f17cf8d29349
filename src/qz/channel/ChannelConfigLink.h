#pragma once
// The shell's common::ChannelLink: every call goes to the adapter of the build's channel,
// PlatformConfig::platform(), asked anew each time; without an adapter it answers as the link
// without adapter does (nothing done, false).
#include "qz/common/ChannelLink.h"

namespace qz {

class ChannelConfigLink final : public common::ChannelLink {
public:
    // Made and installed by the shell at start-up, once the settings are read.
    static void install();

    bool hasAdapter() const override;
    bool isIOSPlatform() const override;
    bool initialized() const override;
    void platformInit() override;
    void login() override;
    bool islogin() override;
    void switchAccount() override;
    void userCenter() override;
    void bbs() override;
    bool needUserCenterMenu() const override;
    bool needSwitchAccountMenu() const override;
    bool needBBSMenu() const override;
    void setInitCallback(Notify callback) override;
    void setLoginCallback(LoginCallback callback) override;
    void setLogoutCallback(Notify callback) override;
    void setPayCallback(Notify callback) override;
    void pay(const base::Value& order) override;
};

} // namespace qz
