#pragma once
// The game side's fixed numbers, live screen measures, server fields, service addresses and the
// resolution of content paths.
//
// Content files (game data tables, per-id pictures, sounds) live under "quillframe/" in
// application storage; `getSafeFile` confines every content path given to it there. Service
// addresses are built on every call from the bases that the application shell holds (ShellLink).
// The live values are set by the shell at start-up: StageWidth and StageHeight, then
// refreshRatioScreen(), then DeviceDPI, RatioDPI and RatioDPIPC. The stage size and the ratios are
// the shell's (engine::core::Constants_Welcome), read here rather than copied.
#include "base/Numbers.h"
#include "engine/core/Constants_Welcome.h"
#include "qz/common/ClientSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class Object;
}
namespace platform {
class File;
}

namespace qz::common {

class Constants {
public:
    Constants() = delete;

    static constexpr std::int32_t DEFAULT_DPI = 326;
    static constexpr std::int32_t DEFAULT_PC_DPI = 72;
    static constexpr std::int32_t DESIGN_STAGE_WIDTH = 640;
    static constexpr std::int32_t DESIGN_STAGE_HEIGHT = 960;

    // Settings of the build, from the client's settings file (ClientSettings), never written into
    // the program: the channel SDK's id and key, and the web payment's addresses. The content bases
    // and the messenger page are read there too (Config_WebServer, openWeiXin).
    static std::int32_t ppAppId() { return ClientSettings::values().ppAppId; }
    static const std::string& ppAppKey() { return ClientSettings::values().ppAppKey; }
    static const std::string& ZhiFuBao_ChongZhi_Url() { return ClientSettings::values().zhiFuBaoUrl; }
    static const std::string& ZhiFuBao_ChongZhi_Complete_Url() { return ClientSettings::values().zhiFuBaoCompleteUrl; }

    // Live values.
    static inline std::int32_t DeviceDPI = 326;
    static inline double RatioDPI = base::NaN;
    static inline double RatioDPIPC = base::NaN;
    // The stage size and the screen ratios live once, in the shell's Constants_Welcome; these are
    // those members (the ratios read-only: refreshRatioScreen() computes them there).
    static inline std::int32_t& StageWidth = engine::core::Constants_Welcome::StageWidth;
    static inline std::int32_t& StageHeight = engine::core::Constants_Welcome::StageHeight;
    static inline std::int32_t MainBoardHeight = 0;
    static inline const double& RationScreenWidth = engine::core::Constants_Welcome::RationScreenWidth;
    static inline const double& RationScreenHeight = engine::core::Constants_Welcome::RationScreenHeight;
    static inline const double& RationScreenMax = engine::core::Constants_Welcome::RationScreenMax;
    static inline const double& RationScreenMin = engine::core::Constants_Welcome::RationScreenMin;
    static inline bool ShowNewFunctionTip = false;
    static inline std::int32_t Config_Channel = 0;
    // The skill information panel that is open, set by that panel (not kept alive from here).
    static inline std::weak_ptr<base::Object> currentSkillInfoPanel;

    // Files.
    static platform::File storageDir();
    static platform::File libDir();
    // The file "quillframe/" + `path` in application storage when it exists; else, in unzip mode,
    // the same path in the application directory when it exists; else none. A path that could
    // leave its root (absolute, "..", backslashes, colons, NUL) gives none and is traced.
    static std::optional<platform::File> getSafeFile(std::string_view path);
    static std::string imageExtension() { return "ctf"; }

    // Service addresses on the account service's base.
    static std::string config_authUrl();
    static std::string config_regUrl();
    static std::string config_changePassUrl();
    static std::string Recent_login_Url();
    static std::string Channel_Url();
    static std::string ChongZhi_Url();
    static std::string AppStoreVerify_Url();
    static std::string Exchange_CDKey_Url();
    static std::string YiBao_ChongZhi_Url();
    // None on the socket platform (flag -1), after telling the player "支付请求错误".
    static std::optional<std::string> YiBao_Refresh_Url();
    // The password reset page of the account web site; none while its base is not known.
    static std::optional<std::string> forget_accountUrl();
    static std::string Config_WebServer();

    // Screen measures. refreshRatioScreen() recomputes the shared ratios from StageWidth and
    // StageHeight and traces them.
    static void refreshRatioScreen();
    static double uiScale() { return RationScreenMin; }
    // DeviceDPI / 326 (1 / RatioDPI), computed once RatioDPI is known and then kept.
    static double scaleDPI();
    static double uiscaleWidthDPITransfer();

    // The chosen game server.
    static const std::optional<std::string>& Config_ServerIP() { return config_ServerIP_; }
    static void setConfig_ServerIP(std::optional<std::string> v) { config_ServerIP_ = std::move(v); }
    static const std::optional<std::string>& Config_BaseURL() { return config_BaseURL_; }
    static void setConfig_BaseURL(std::optional<std::string> v) { config_BaseURL_ = std::move(v); }
    static const std::optional<std::string>& Config_Base() { return config_Base_; }
    static void setConfig_Base(std::optional<std::string> v) { config_Base_ = std::move(v); }
    static std::int32_t Config_ServerID() { return config_ServerID_; }
    static void setConfig_ServerID(std::int32_t v) { config_ServerID_ = v; }
    static std::int32_t Config_ServerPort() { return config_ServerPort_; }
    static void setConfig_ServerPort(std::int32_t v) { config_ServerPort_ = v; }
    static std::int32_t ServerIndex() { return serverIndex_; }
    static void setServerIndex(std::int32_t v) { serverIndex_ = v; }

    // Raises a runtime error carrying `message`, with error id 0.
    [[noreturn]] static void getStacKtrace(const std::string& message);
    // Opens weiXinUrl in the system browser; nothing happens while it is not configured (or is
    // not an http(s) address).
    static void openWeiXin();

    // Puts every live value back to its initial state. For tests.
    static void resetLiveValues();

private:
    static inline std::int32_t serverIndex_ = 0;
    static inline double scaleDPI_ = -1;
    static inline double uiscaleWidthDPITransfer_ = -1;
    static inline std::optional<std::string> config_BaseURL_;
    static inline std::optional<std::string> config_Base_;
    static inline std::optional<std::string> config_ServerIP_;
    static inline std::int32_t config_ServerID_ = 0;
    static inline std::int32_t config_ServerPort_ = 0;
};

} // namespace qz::common
