/*
 * Chooses the channel adapter for platformFlag and asks the channel directory for the address of
 * the channel's web service. platform() searches a fixed table of factories and keeps what it
 * makes in the shared Values, so later calls skip the search. requestApiUrl() gets its outcome
 * through listeners: they either store the address in AppConfig and run the callback, or put up a
 * failure notice.
 */
#include "qz/channel/PlatformConfig.h"

#include "base/Ecma.h"
#include "base/Object.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "qz/AppConfig.h"
#include "qz/channel/IPlatform.h"
#include "qz/channel/Platform_360.h"
#include "qz/channel/Platform_91.h"
#include "qz/channel/Platform_9133.h"
#include "qz/channel/Platform_AnZhi.h"
#include "qz/channel/Platform_AppStore.h"
#include "qz/channel/Platform_CHONG.h"
#include "qz/channel/Platform_CHW.h"
#include "qz/channel/Platform_Duoku.h"
#include "qz/channel/Platform_KY.h"
#include "qz/channel/Platform_UC.h"
#include "qz/channel/Platform_XDWan.h"
#include "qz/channel/Platform_qixiazi.h"
#include "qz/channel/Platform_shoumeng.h"
#include "qz/channel/Platform_wandouJ.h"
#include "qz/channel/Platform_xiaomi.h"
#include "qz/common/Debug.h"
#include "qz/common/GameLink.h"
#include "qz/common/Services.h"

#include <string_view>

namespace qz {

namespace {

// Gives every adapter class a factory of the same signature, so the table can hold plain function
// pointers and no adapter is built until its entry is chosen.
template <class T>
std::shared_ptr<IPlatform> makeAdapter()
{
    return base::make<T>();
}

// Ties a channel id to its factory. One class may serve several ids, as Platform_XDWan does for 5
// and 9.
struct AdapterEntry {
    std::int32_t id;
    std::shared_ptr<IPlatform> (*make)();
};

// The channels that have an adapter class; every other id has none.
constexpr AdapterEntry kAdapters[] = {
    {PlatformConfig::PLATFORM_91, makeAdapter<Platform_91>},
    {PlatformConfig::PLATFORM_9133, makeAdapter<Platform_9133>},
    {PlatformConfig::PLATFORM_MI, makeAdapter<Platform_xiaomi>},
    {PlatformConfig::PLATFORM_360, makeAdapter<Platform_360>},
    {PlatformConfig::PLATFORM_XDWAN, makeAdapter<Platform_XDWan>},
    {PlatformConfig::PLATFORM_DUOKU, makeAdapter<Platform_Duoku>},
    {PlatformConfig::PLATFORM_CHONG, makeAdapter<Platform_CHONG>},
    {PlatformConfig::PLATFORM_ANZHI, makeAdapter<Platform_AnZhi>},
    {PlatformConfig::PLATFORM_51, makeAdapter<Platform_XDWan>},
    {PlatformConfig::PLATFORM_UC, makeAdapter<Platform_UC>},
    {PlatformConfig::PLATFORM_SHOUMENG, makeAdapter<Platform_shoumeng>},
    {PlatformConfig::PLATFORM_WANDOUJIA, makeAdapter<Platform_wandouJ>},
    {PlatformConfig::PLATFORM_QIXIAZI, makeAdapter<Platform_qixiazi>},
    {PlatformConfig::PLATFORM_CHAOHAOWAN, makeAdapter<Platform_CHW>},
    {PlatformConfig::PLATFORM_APPSTORE, makeAdapter<Platform_AppStore>},
    {PlatformConfig::PLATFORM_KY, makeAdapter<Platform_KY>},
    {PlatformConfig::PLATFORM_TEST, makeAdapter<Platform_91>},
};

// Whether a channel directory's answer can serve as the web-service base address.
bool isWebAddress(std::string_view text)
{
    if (!text.starts_with("http://") && !text.starts_with("https://")) return false;
    // Read as unsigned, so bytes from 0x80 up do not turn negative and fall under the 0x20 test.
    // Spaces and control characters are refused anywhere, so even an address followed by a line
    // break fails.
    for (unsigned char c : text) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

void requestFailed()
{
    static constexpr const char* kNotice = "请求服务器失败！";
    common::GameLink::current().addSystemNotice(kNotice);
    base::trace(kNotice);
}

} // namespace

void PlatformConfig::requestApiUrl(base::Callback<void(const base::Value&)> callback, const base::Value& myTextureAtlas)
{
    const Values& config = values();
    // For the default flag 1005 the request goes to "channle.php?sns=1005" under the directory's
    // base.
    platform::URLRequest request(channelDirectoryBase() +
                                 "channle.php?sns=" + base::numberToString(config.platformFlag));
    request.setMethod(platform::URLRequestMethod::POST);
    auto loader = base::make<platform::URLLoader>();
    // The loop holds the loader while it loads; its listeners hold what the answer needs.
    platform::URLLoader* raw = loader.get();
    // The listener captures the raw pointer, since a shared one kept by the loader's own listener
    // would make the loader hold itself. The callback and the atlas value are captured as copies,
    // because the caller's references may be gone when the answer arrives.
    loader->addEventListener(
        platform::Event::COMPLETE,
        platform::EventDispatcher::Listener(raw, [raw, callback, myTextureAtlas](platform::Event&) {
            const std::string answer = raw->data().toString();
            // An empty body or an HTML error page ends here, and ApiURL keeps its former value.
            if (!isWebAddress(answer)) {
                base::trace("the channel directory did not answer with an address");
                requestFailed();
                return;
            }
            // Stored before the callback runs, so whatever the callback starts already sees the
            // new address.
            AppConfig::values().ApiURL = answer;
            common::Debug::qzTrace("AppConfig.ApiURL:" + common::Debug::cut(answer));
            if (callback) callback(myTextureAtlas);
        }));
    const platform::EventDispatcher::Listener failed(raw, [](platform::Event&) { requestFailed(); });
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR, failed);
    loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failed);
    // Started last, with all the listeners in place, so no outcome can be missed.
    loader->load(request);
}

PlatformConfig::Values& PlatformConfig::values()
{
    return common::Services::get<Values>();
}

std::shared_ptr<IPlatform> PlatformConfig::platform()
{
    Values& config = values();
    // The kept adapter is returned without comparing ids, so a platformFlag changed after the
    // first successful call has no effect here.
    if (config._platform) return config._platform;
    for (const AdapterEntry& entry : kAdapters) {
        if (entry.id == config.platformFlag) {
            config._platform = entry.make();
            return config._platform;
        }
    }
    // A channel without an adapter speaks to the built-in account service, every time it is asked.
    AppConfig::values().ApiURL = AppConfig::builtInApiURL();
    // Nothing is kept for such an id, so the next call searches the table again.
    return nullptr;
}

bool PlatformConfig::isIOSPlatform()
{
    // The ids are listed one by one: a new iOS channel counts as non-iOS until it is added here.
    switch (values().platformFlag) {
    case PLATFORM_PP:
    case PLATFORM_TB:
    case PLATFORM_APPSTORE:
    case PLATFORM_91IOS:
    case PLATFORM_KY:
    case PLATFORM_HM:
    case PLATFORM_ITOOL:
    case PLATFORM_91IOS2:
    case PLATFORM_IOS_TEST: return true;
    default: return false;
    }
}

} // namespace qz
