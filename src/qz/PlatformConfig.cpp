/*
 * Turns the channel id in platformFlag into that channel's adapter, made on first use and then
 * shared by its callers. A constant table pairs ids with maker functions, so an adapter is built
 * only when its id is chosen.
 */
#include "qz/PlatformConfig.h"

#include "base/Object.h"
#include "qz/IPlatform.h"
#include "qz/Platform_360.h"
#include "qz/Platform_91.h"
#include "qz/Platform_9133.h"
#include "qz/Platform_AnZhi.h"
#include "qz/Platform_AppStore.h"
#include "qz/Platform_CHONG.h"
#include "qz/Platform_CHW.h"
#include "qz/Platform_Duoku.h"
#include "qz/Platform_KY.h"
#include "qz/Platform_UC.h"
#include "qz/Platform_XDWan.h"
#include "qz/Platform_qixiazi.h"
#include "qz/Platform_shoumeng.h"
#include "qz/Platform_wandouJ.h"
#include "qz/Platform_xiaomi.h"

namespace qz {

namespace {

// Gives the makers one common signature, whatever class they build, so that they fit
// AdapterEntry::make.
template <class T>
std::shared_ptr<IPlatform> makeAdapter()
{
    return base::make<T>();
}

// Two ids may name the same class, as PLATFORM_XDWAN and PLATFORM_51 do; the first entry with a
// matching id wins.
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

} // namespace

std::shared_ptr<IPlatform> PlatformConfig::platform()
{
    // Once made, the adapter is kept even if platformFlag changes, so the flag must be set before
    // the first call. With PLATFORM_KY the first call makes a Platform_KY and later calls return
    // that object. PLATFORM_YD_TEST has no entry: the result is null and the table is searched
    // again next time.
    if (_platform) return _platform;
    for (const AdapterEntry& entry : kAdapters) {
        if (entry.id == platformFlag) {
            _platform = entry.make();
            break;
        }
    }
    return _platform;
}

bool PlatformConfig::isIOSPlatform()
{
    // Depends on the id alone, not on an adapter: PLATFORM_PP counts here without having one.
    switch (platformFlag) {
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

void PlatformConfig::resetForTests()
{
    // Without this the adapter of the former flag would still be returned after the reset.
    _platform.reset();
    _useBuiltInApiUrl = false;
    _jiami = false;
    platformFlag = PLATFORM_KY;
    _verison = 24;
}

} // namespace qz
