#pragma once
// The adapter of the KY channel (1005), the channel of this build: the channel's account and
// payment service (platform::KY_ChannelSDK) for login, user centre and payment, and the analytics
// extension, started once.
//
// The channel reports back through the delegate operations below (called from the loop). A login
// hands the login callback two texts, an empty one and the token key; a payment result "0" calls
// the pay callback, which asks the game server for the charge; a logout calls the logout callback.
// The channel's payment view is its stand-in's sheet over the game (ChannelPaySheet, installed at
// the adapter's start): its pay and cancel report as the channel does.
// Everything else the channel reports is only traced. The token key and the game account's
// password are never traced.
#include "platform/native/KY_ChannelDelegate.h"
#include "qz/channel/PlatformBase.h"

namespace qz {

class Platform_KY : public PlatformBase, public platform::KY_ChannelDelegate {
public:
    // The subject of every payment: "buy yuanbao".
    static constexpr const char* kPaySubject = "购买元宝";

    Platform_KY();
    ~Platform_KY() override;

    // Starts the channel's service, lists the user centre in the settings, starts the analytics
    // (the first time only), then calls the init callback and only after it marks the adapter as
    // initialized. The channel's own start-up result is not awaited.
    void platformInit() override;
    // The channel's login view; with the setting standinChannelToken, its "loginCallBack" with that
    // token follows a loop turn later.
    void login() override;
    // The channel's user centre.
    void userCenter() override;
    // Opens the channel's payment view for the order: its number ("CooOrderSerial", kept as the
    // pending order in AppConfig; none passes on as none) and its price ("productPrice", the whole
    // part; not a number gives 0). The order is not checked here: the game server checks it.
    void pay(const base::Value& data) override;

    // Same as loginCallBack; nothing calls it.
    void userLoginWithserviceTokenKey(const std::string& tokenKey);

    void loginCallBack(const std::string& tokenKey) override;
    void quickLogCallBack(const std::string& tokenKey) override;
    void gameLoginCallback(const std::string& username, const std::string& password) override;
    void logOutCallBack(const std::string& guid) override;
    void cancelUpdateCallBack() override;
    void gameLoginSuc() override;
    void closePayCallback() override;
    void UPPayPluginResult(const std::string& state) override;
    void backCheckDel(const std::vector<std::string>& ret) override;
    void callBackForgetGamePwd() override;

    // The analytics has been started.
    bool justOne = false;
    // The last token key a login reported; stored only. A secret.
    std::optional<std::string> tokenKey;
};

} // namespace qz
