#pragma once
// The distribution channel of this build and its adapter.
//
// One build serves exactly one channel, `platformFlag`. The PLATFORM_ constants name every
// channel id the client knows; an id with an adapter class gets that adapter from `platform()`,
// made on first request and kept for the run. Id -1 (PLATFORM_SV) is the one channel whose game
// requests go over the framed socket instead of HTTP.
#include "base/Callback.h"
#include "qz/common/ClientSettings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace base {
class Value;
}

namespace qz {

class IPlatform;

class PlatformConfig {
public:
    PlatformConfig() = delete;

    static constexpr std::int32_t PLATFORM_YD_TEST = 9003;
    static constexpr std::int32_t PLATFORM_NO = 0;
    static constexpr std::int32_t PLATFORM_91 = 1;
    static constexpr std::int32_t PLATFORM_9133 = 2;
    static constexpr std::int32_t PLATFORM_MI = 3;
    static constexpr std::int32_t PLATFORM_360 = 4;
    static constexpr std::int32_t PLATFORM_XDWAN = 5;
    static constexpr std::int32_t PLATFORM_DUOKU = 6;
    static constexpr std::int32_t PLATFORM_CHONG = 7;
    static constexpr std::int32_t PLATFORM_ANZHI = 8;
    static constexpr std::int32_t PLATFORM_51 = 9;
    static constexpr std::int32_t PLATFORM_UC = 10;
    static constexpr std::int32_t PLATFORM_SHOUMENG = 11;
    static constexpr std::int32_t PLATFORM_WANDOUJIA = 12;
    static constexpr std::int32_t PLATFORM_QIXIAZI = 13;
    static constexpr std::int32_t PLATFORM_CHAOHAOWAN = 14;
    static constexpr std::int32_t PLATFORM_COOGUO = 15;
    static constexpr std::int32_t PLATFORM_MM = 26;
    static constexpr std::int32_t PLATFORM_YD = 100;
    static constexpr std::int32_t PLATFORM_MMY = 24;
    static constexpr std::int32_t PLATFORM_291 = 25;
    static constexpr std::int32_t PLATFORM_OPPO = 27;
    static constexpr std::int32_t PLATFORM_DANGLE = 28;
    static constexpr std::int32_t PLATFORM_LENOVO = 29;
    static constexpr std::int32_t PLATFORM_MCHD = 30;
    static constexpr std::int32_t PLATFORM_JIFENG = 31;
    static constexpr std::int32_t PLATFORM_MZW = 32;
    static constexpr std::int32_t PLATFORM_SOGOU = 33;
    static constexpr std::int32_t PLATFORM_HUAWEI = 34;
    static constexpr std::int32_t PLATFORM_MEIZU = 35;
    static constexpr std::int32_t PLATFORM_CODOO = 38;
    static constexpr std::int32_t PLATFORM_MI_2 = 503;
    static constexpr std::int32_t PLATFORM_360_2 = 504;
    static constexpr std::int32_t PLATFORM_UC_2 = 510;
    static constexpr std::int32_t PLATFORM_ZOLK = 525;
    static constexpr std::int32_t PLATFORM_PP = 1001;
    static constexpr std::int32_t PLATFORM_TB = 1002;
    static constexpr std::int32_t PLATFORM_APPSTORE = 1003;
    static constexpr std::int32_t PLATFORM_91IOS = 1004;
    static constexpr std::int32_t PLATFORM_KY = 1005;
    static constexpr std::int32_t PLATFORM_HM = 1006;
    static constexpr std::int32_t PLATFORM_ITOOL = 1007;
    static constexpr std::int32_t PLATFORM_91IOS2 = 1504;
    static constexpr std::int32_t PLATFORM_IOS_TEST = 9002;
    static constexpr std::int32_t PLATFORM_TEST = 999;
    static constexpr std::int32_t PLATFORM_SV = -1;

    static constexpr bool _bendi = false;

    // The live values: a service (qz/common/Services.h), made with these first values on first use.
    struct Values {
        // The entrance configuration and the update page use the built-in web-service address instead
        // of the channel address of the entrance file.
        bool _useBuiltInApiUrl = false;
        // The first-run unpacking unpacks the packaged archive from the application directory at once
        // instead of copying it into storage first.
        bool _jiami = false;

        // Build settings: the channel id, and the client version that game requests carry as
        // "&version=" (left out when 0). Nothing changes them once the client runs.
        std::int32_t platformFlag = PLATFORM_KY;
        std::int32_t _verison = 24;

        // The adapter, once made.
        std::shared_ptr<IPlatform> _platform;
    };
    static Values& values();

    // The publisher's web server that answers the channel directory ("channle.php"), ending in
    // "/": the settings' "channelDirectoryBase".
    static const std::string& channelDirectoryBase() { return common::ClientSettings::values().channelDirectoryBase; }

    // The adapter of `platformFlag`, made on the first call and the same object afterwards; null
    // for an id without an adapter class (callers look at `platformFlag` before they use it), and
    // then, on every call, AppConfig's ApiURL is put back to the built-in account service.
    static std::shared_ptr<IPlatform> platform();

    // Whether `platformFlag` is one of the iOS channels (1001 to 1007, 1504) or the iOS test id
    // (9002).
    static bool isIOSPlatform();

    // Asks the channel directory for this channel's web-service base address (a POST without body
    // to channelDirectoryBase + "channle.php?sns=" + platformFlag). An answer that is an http or
    // https address becomes AppConfig::ApiURL (traced) and `callback(myTextureAtlas)` follows.
    // A failed request, or an answer that is not such an address, shows the player
    // "请求服务器失败！" and calls nothing.
    static void requestApiUrl(base::Callback<void(const base::Value&)> callback, const base::Value& myTextureAtlas);
};

} // namespace qz
