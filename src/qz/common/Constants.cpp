/*
 * Resolves content files, builds service addresses and derives the screen scales. Addresses are
 * put together on each call from the shell's current link or the client settings, so a changed
 * base takes effect at the next call. The two DPI scales work the other way: the first read that
 * gives a number keeps it until resetLiveValues(). Stage size and ratios are shared with the shell
 * through references, so writes on either side are seen by both.
 */
#include "qz/common/Constants.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "platform/files/File.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/URLRequest.h"
#include "qz/common/Debug.h"
#include "qz/common/GameLink.h"
#include "qz/common/ShellLink.h"

namespace qz::common {

namespace {

// Ends in a slash because getSafeFile() appends the caller's path directly: "dat/Role.dat" becomes
// "quillframe/dat/Role.dat".
constexpr std::string_view kContentFolder = "quillframe/";

// Nothing is put between the two parts, so the shell's base has to end in "/" for the script name
// to stand as its own path segment.
std::string apiUrl(std::string_view path)
{
    return ShellLink::current().apiUrl() + std::string(path);
}

} // namespace

platform::File Constants::storageDir()
{
    return platform::File::applicationStorageDirectory();
}

platform::File Constants::libDir()
{
    return platform::File::applicationStorageDirectory();
}

std::optional<platform::File> Constants::getSafeFile(std::string_view path)
{
    const std::string relative = std::string(kContentFolder) + std::string(path);
    std::optional<platform::File> inStorage;
    try {
        // Checked on its own too: joined after the folder, "/x" would read as "quillframe//x".
        if (!path.empty() && path.front() == '/') (void)storageDir().resolvePath(path);
        // A path that resolvePath() refuses raises ArgumentError, so it ends as none here, before
        // either root is asked whether the file exists.
        inStorage = storageDir().resolvePath(relative);
    } catch (const base::ArgumentError& e) {
        Debug::qzTrace("getSafeFile: refused " + e.message());
        return std::nullopt;
    }
    // Storage is asked first, so a file there takes precedence over the application's copy of the
    // same path.
    if (inStorage->exists()) return inStorage;
    if (!ShellLink::current().unZipMode()) return std::nullopt;
    try {
        platform::File inApp = platform::File::applicationDirectory().resolvePath(relative);
        if (inApp.exists()) return inApp;
    } catch (const base::IllegalOperationError&) {
        // No application directory has been set: nothing can be there.
    }
    return std::nullopt;
}

std::string Constants::config_authUrl()
{
    return apiUrl("auth.php");
}
std::string Constants::config_regUrl()
{
    return apiUrl("reg.php");
}
std::string Constants::config_changePassUrl()
{
    return apiUrl("change_pass.php");
}
std::string Constants::Recent_login_Url()
{
    return apiUrl("recent_login.php");
}
std::string Constants::Channel_Url()
{
    return apiUrl("server_status2.php");
}
std::string Constants::ChongZhi_Url()
{
    return apiUrl("charge.php");
}
std::string Constants::AppStoreVerify_Url()
{
    return apiUrl("charge_ios.php");
}
std::string Constants::Exchange_CDKey_Url()
{
    return apiUrl("activate.php");
}
std::string Constants::YiBao_ChongZhi_Url()
{
    return apiUrl("req.php");
}

std::optional<std::string> Constants::YiBao_Refresh_Url()
{
    // Tested before any address is built. Callers must handle the empty result, and each such call
    // adds the notice again.
    if (ShellLink::current().platformFlag() == -1) {
        GameLink::current().addSystemNotice("支付请求错误");
        return std::nullopt;
    }
    return apiUrl("get_money.php");
}

std::optional<std::string> Constants::forget_accountUrl()
{
    auto sns = ShellLink::current().snsUrl();
    if (!sns) return std::nullopt;
    return *sns + "account/resetPassword.php";
}

std::string Constants::Config_WebServer()
{
    const ClientSettings::Values& settings = ClientSettings::values();
    // The server index is tested before the platform flag: index 2 with flag -1 gives the
    // development base, not the socket one.
    if (serverIndex_ == 1 || serverIndex_ == 2) return settings.devContentBase;
    if (ShellLink::current().platformFlag() == -1) return settings.socketContentBase;
    return settings.generalContentBase;
}

void Constants::refreshRatioScreen()
{
    // The shell computes the ratios from the stage size, so StageWidth and StageHeight must be set
    // first. The traces below then show the new numbers through the references.
    engine::core::Constants_Welcome::refreshRatioScreen();
    Debug::qzTrace("/////RATIO/////RationScreenWidth = " + base::numberToString(RationScreenWidth));
    Debug::qzTrace("/////RATIO/////RationScreenHeight = " + base::numberToString(RationScreenHeight));
    Debug::qzTrace("/////RATIO/////RationScreenMax = " + base::numberToString(RationScreenMax));
    Debug::qzTrace("/////RATIO/////RationScreenMin = " + base::numberToString(RationScreenMin));
}

// The value -1 means not computed yet. A RatioDPI of 2 gives 0.5, and later changes to RatioDPI
// have no effect on the kept value.
double Constants::scaleDPI()
{
    // Kept once known; a read before RatioDPI is set gives NaN without keeping it.
    if (scaleDPI_ == -1) {
        const double v = 1 / RatioDPI;
        if (base::isNaN(v)) return v;
        scaleDPI_ = v;
    }
    return scaleDPI_;
}

double Constants::uiscaleWidthDPITransfer()
{
    if (uiscaleWidthDPITransfer_ == -1) {
        const double v = scaleDPI() * RationScreenMin;
        // NaN means that RatioDPI or the screen ratio is still unset; returning without keeping it
        // lets a later read compute the real value.
        if (base::isNaN(v)) return v;
        uiscaleWidthDPITransfer_ = v;
    }
    return uiscaleWidthDPITransfer_;
}

void Constants::getStacKtrace(const std::string& message)
{
    throw base::Error(message, 0);
}

void Constants::openWeiXin()
{
    const std::string& weiXinUrl = ClientSettings::values().weiXinUrl;
    if (!platform::isOpenableUrl(weiXinUrl)) {
        Debug::qzTrace("openWeiXin: no messenger page configured");
        return;
    }
    platform::navigateToURL(platform::URLRequest(weiXinUrl));
}

void Constants::resetLiveValues()
{
    DeviceDPI = 326;
    RatioDPI = RatioDPIPC = base::NaN;
    StageWidth = StageHeight = MainBoardHeight = 0;
    using engine::core::Constants_Welcome;
    // Written through the shell's class because the names in Constants are const references to
    // these members.
    Constants_Welcome::RationScreenWidth = Constants_Welcome::RationScreenHeight = base::NaN;
    Constants_Welcome::RationScreenMax = Constants_Welcome::RationScreenMin = base::NaN;
    ShowNewFunctionTip = false;
    Config_Channel = 0;
    currentSkillInfoPanel.reset();
    serverIndex_ = 0;
    // Back to the mark for "not computed", so that the next read uses the new ratios instead of
    // the earlier scale.
    scaleDPI_ = uiscaleWidthDPITransfer_ = -1;
    config_BaseURL_.reset();
    config_Base_.reset();
    config_ServerIP_.reset();
    config_ServerID_ = config_ServerPort_ = 0;
}

} // namespace qz::common
