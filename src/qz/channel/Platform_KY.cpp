/*
 * Passes the game's login, user centre and payment requests to the channel service and turns the
 * service's delegate reports into the callbacks held by the base class. platformInit comes first,
 * because it registers this object as the delegate through which results return. Neither login nor
 * pay waits for a result: each asks for a view and returns.
 */
#include "qz/channel/Platform_KY.h"

#include "base/Ecma.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/native/AnalyticsNativeExtension.h"
#include "platform/native/KY_ChannelSDK.h"
#include "qz/AppConfig.h"
#include "qz/channel/ChannelPaySheet.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ClientSettings.h"

namespace qz {

Platform_KY::Platform_KY() = default;
Platform_KY::~Platform_KY() = default;

void Platform_KY::platformInit()
{
    const auto& sdk = platform::KY_ChannelSDK::instance();
    // Set before initSDK, so a report made during start-up already has a receiver.
    sdk->setDelegate(sharedAs<Platform_KY>());
    sdk->setISShowForgetGamePwd("1");
    sdk->initSDK();
    // The channel's service is a stand-in here: its payment view is the sheet drawn over the game.
    ChannelPaySheet::install();
    _needUserCenterMenu = true;
    // The flag belongs to this object: a second platformInit on it repeats the service set-up
    // above but not the analytics.
    if (!justOne) {
        platform::AnalyticsNativeExtension::manager()->startWithAppKeyAndReportPolicyAndChannelId(
            common::ClientSettings::values().analyticsKey, 0,
            "AppStore_" + base::numberToString(PlatformConfig::values().platformFlag));
        justOne = true;
    }
    // During the first start a callback that reads _initialized still finds it false.
    if (_initCallback) _initCallback();
    _initialized = true;
}

void Platform_KY::login()
{
    const auto& sdk = platform::KY_ChannelSDK::instance();
    sdk->changeLogOption("1");
    sdk->showUserView();
    // The stand-in's world has no channel behind the view: it answers with the set token.
    const std::string& token = common::ClientSettings::values().standinChannelToken;
    if (!token.empty()) sdk->injectStatus("loginCallBack", token);
}

void Platform_KY::userCenter()
{
    platform::KY_ChannelSDK::instance()->setUpUser();
}

void Platform_KY::pay(const base::Value& data)
{
    const base::Value serial = data["CooOrderSerial"];
    // A null or missing serial stays nullopt instead of being turned into text, and it also
    // replaces the previous pending order in AppConfig.
    const std::optional<std::string> order = serial.isNullish() ? std::nullopt : std::optional(serial.toString());
    AppConfig::values()._cooOrderSerial = order;
    // A price of 6.9 is passed on as "6".
    const std::string fee = base::numberToString(data["productPrice"].toInt());
    const common::ClientSettings::Values& settings = common::ClientSettings::values();
    platform::KY_ChannelSDK::instance()->showPay(order, fee, settings.channelGameId, "", kPaySubject,
                                                 settings.paySigningKey, settings.bundleId);
}

void Platform_KY::userLoginWithserviceTokenKey(const std::string& key)
{
    loginCallBack(key);
}

void Platform_KY::loginCallBack(const std::string& key)
{
    // Stored before the callback runs, so the callback can already read it here.
    tokenKey = key;
    if (_loginCallback) _loginCallback({std::string(), key});
}

void Platform_KY::quickLogCallBack(const std::string& key)
{
    loginCallBack(key);
}

void Platform_KY::gameLoginCallback(const std::string&, const std::string&) {}

void Platform_KY::logOutCallBack(const std::string&)
{
    if (_logoutCallback) _logoutCallback();
}

void Platform_KY::cancelUpdateCallBack()
{
    base::trace("asdasdssss");
}

void Platform_KY::gameLoginSuc()
{
    base::trace("sdsdsd");
}

void Platform_KY::closePayCallback()
{
    base::trace("wwwwwww");
}

void Platform_KY::UPPayPluginResult(const std::string& state)
{
    base::trace(state);
    // Only the exact text "0" counts as paid; any other state is just traced and the pending order
    // stays as it was.
    if (state == "0" && _payCallback) _payCallback();
}

void Platform_KY::backCheckDel(const std::vector<std::string>& ret)
{
    std::string line;
    for (std::size_t i = 0; i < ret.size(); ++i) {
        if (i) line += ",";
        line += ret[i];
    }
    base::trace(line);
}

void Platform_KY::callBackForgetGamePwd()
{
    base::trace("callBackForgetGamePwd");
}

} // namespace qz
