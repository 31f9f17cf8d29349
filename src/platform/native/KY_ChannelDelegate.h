#pragma once
// What the channel's account and payment service reports back to the game, one operation per
// status code of KY_ChannelSDK. The adapter of the channel implements it.
#include <string>
#include <vector>

namespace platform {

class KY_ChannelDelegate {
public:
    virtual ~KY_ChannelDelegate() = default;

    // The player logged in (or logged in quickly as the last user); the token key stands for the
    // login at the account service. A secret: never trace it.
    virtual void loginCallBack(const std::string& tokenKey) = 0;
    virtual void quickLogCallBack(const std::string& tokenKey) = 0;
    // The player logged in with a game account; the password is a secret.
    virtual void gameLoginCallback(const std::string& username, const std::string& password) = 0;
    virtual void logOutCallBack(const std::string& guid) = 0;
    virtual void cancelUpdateCallBack() = 0;
    virtual void gameLoginSuc() = 0;
    // The payment view was closed.
    virtual void closePayCallback() = 0;
    // The payment's result; "0" is paid.
    virtual void UPPayPluginResult(const std::string& state) = 0;
    virtual void backCheckDel(const std::vector<std::string>& ret) = 0;
    virtual void callBackForgetGamePwd() = 0;
};

} // namespace platform
