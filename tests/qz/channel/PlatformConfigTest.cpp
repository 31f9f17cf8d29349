/*
 * Checks how the channel id in PlatformConfig::values().platformFlag decides which adapter
 * PlatformConfig::platform() returns, and how those adapters behave before any channel service is
 * involved. The first platform() call that finds an adapter class makes the object, and later
 * calls return that same one until Services::reset() drops it. An id without an adapter yields
 * null and puts AppConfig's ApiURL back to the built-in address on each call. Settings and adapter
 * are shared by the whole process, so the fixture resets them around every test, and the flag has
 * to be set before the first platform() call.
 */
#include "qz/channel/PlatformConfig.h"

#include "base/Value.h"
#include "qz/AppConfig.h"
#include "qz/channel/IPlatform.h"
#include "qz/channel/PlatformBase.h"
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
#include "qz/common/Services.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using qz::PlatformConfig;

// The reset before a test matters as much as the one after it: the test of the build's defaults
// sets nothing itself and would read whatever flag was left behind.
struct PlatformConfigTest : ::testing::Test {
    void SetUp() override { qz::common::Services::reset(); }
    void TearDown() override { qz::common::Services::reset(); }
};

// A typeid object lives until the program ends, so the table can hold its address. Compare the
// objects and not the pointers, because one type may have more than one type_info object.
struct Channel {
    std::int32_t id;
    const std::type_info* adapter; // null: none
};

// Every channel id the client knows, with the adapter class it gets.
const Channel kChannels[] = {
    {PlatformConfig::PLATFORM_YD_TEST, nullptr},
    {PlatformConfig::PLATFORM_NO, nullptr},
    {PlatformConfig::PLATFORM_91, &typeid(qz::Platform_91)},
    {PlatformConfig::PLATFORM_9133, &typeid(qz::Platform_9133)},
    {PlatformConfig::PLATFORM_MI, &typeid(qz::Platform_xiaomi)},
    {PlatformConfig::PLATFORM_360, &typeid(qz::Platform_360)},
    {PlatformConfig::PLATFORM_XDWAN, &typeid(qz::Platform_XDWan)},
    {PlatformConfig::PLATFORM_DUOKU, &typeid(qz::Platform_Duoku)},
    {PlatformConfig::PLATFORM_CHONG, &typeid(qz::Platform_CHONG)},
    {PlatformConfig::PLATFORM_ANZHI, &typeid(qz::Platform_AnZhi)},
    {PlatformConfig::PLATFORM_51, &typeid(qz::Platform_XDWan)},
    {PlatformConfig::PLATFORM_UC, &typeid(qz::Platform_UC)},
    {PlatformConfig::PLATFORM_SHOUMENG, &typeid(qz::Platform_shoumeng)},
    {PlatformConfig::PLATFORM_WANDOUJIA, &typeid(qz::Platform_wandouJ)},
    {PlatformConfig::PLATFORM_QIXIAZI, &typeid(qz::Platform_qixiazi)},
    {PlatformConfig::PLATFORM_CHAOHAOWAN, &typeid(qz::Platform_CHW)},
    {PlatformConfig::PLATFORM_COOGUO, nullptr},
    {PlatformConfig::PLATFORM_MM, nullptr},
    {PlatformConfig::PLATFORM_YD, nullptr},
    {PlatformConfig::PLATFORM_MMY, nullptr},
    {PlatformConfig::PLATFORM_291, nullptr},
    {PlatformConfig::PLATFORM_OPPO, nullptr},
    {PlatformConfig::PLATFORM_DANGLE, nullptr},
    {PlatformConfig::PLATFORM_LENOVO, nullptr},
    {PlatformConfig::PLATFORM_MCHD, nullptr},
    {PlatformConfig::PLATFORM_JIFENG, nullptr},
    {PlatformConfig::PLATFORM_MZW, nullptr},
    {PlatformConfig::PLATFORM_SOGOU, nullptr},
    {PlatformConfig::PLATFORM_HUAWEI, nullptr},
    {PlatformConfig::PLATFORM_MEIZU, nullptr},
    {PlatformConfig::PLATFORM_CODOO, nullptr},
    {PlatformConfig::PLATFORM_MI_2, nullptr},
    {PlatformConfig::PLATFORM_360_2, nullptr},
    {PlatformConfig::PLATFORM_UC_2, nullptr},
    {PlatformConfig::PLATFORM_ZOLK, nullptr},
    {PlatformConfig::PLATFORM_PP, nullptr},
    {PlatformConfig::PLATFORM_TB, nullptr},
    {PlatformConfig::PLATFORM_APPSTORE, &typeid(qz::Platform_AppStore)},
    {PlatformConfig::PLATFORM_91IOS, nullptr},
    {PlatformConfig::PLATFORM_KY, &typeid(qz::Platform_KY)},
    {PlatformConfig::PLATFORM_HM, nullptr},
    {PlatformConfig::PLATFORM_ITOOL, nullptr},
    {PlatformConfig::PLATFORM_91IOS2, nullptr},
    {PlatformConfig::PLATFORM_IOS_TEST, nullptr},
    {PlatformConfig::PLATFORM_TEST, &typeid(qz::Platform_91)},
    {PlatformConfig::PLATFORM_SV, nullptr},
};

TEST_F(PlatformConfigTest, EachChannelIdGetsItsAdapterOnceAndKeepsIt)
{
    // Stops the build when a row is added or lost without this number being changed too. It counts
    // the table's rows only and does not compare them with the ids that PlatformConfig declares.
    static_assert(std::size(kChannels) == 46);
    for (const Channel& c : kChannels) {
        SCOPED_TRACE("channel " + std::to_string(c.id));
        // The adapter is kept once made, so without a reset for each row every row after the first
        // one with an adapter would get that same object back.
        qz::common::Services::reset();
        PlatformConfig::values().platformFlag = c.id;
        // An entrance configuration gave another account service.
        qz::AppConfig::values().ApiURL = "http://channel.example/api/";
        const auto first = PlatformConfig::platform();
        if (!c.adapter) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(qz::AppConfig::values().ApiURL, qz::AppConfig::builtInApiURL()) << "back to the built-in one";
            // Spoils the address again before the second call. Otherwise the check after it would
            // pass on what the first call had restored, and would not show that every call does
            // it.
            qz::AppConfig::values().ApiURL = "http://channel.example/api/";
            EXPECT_EQ(PlatformConfig::platform(), nullptr);
            EXPECT_EQ(qz::AppConfig::values().ApiURL, qz::AppConfig::builtInApiURL()) << "on every call";
            continue;
        }
        EXPECT_EQ(qz::AppConfig::values().ApiURL, "http://channel.example/api/") << "an adapter leaves it alone";
        ASSERT_NE(first, nullptr);
        const qz::IPlatform& adapter = *first;
        // typeid on a reference to a polymorphic class gives the class of the object itself, so a
        // subclass of the expected adapter would fail here. Two ids can share a class: PLATFORM_51
        // and PLATFORM_XDWAN both expect Platform_XDWan, as separate objects.
        EXPECT_EQ(typeid(adapter), *c.adapter);
        EXPECT_EQ(PlatformConfig::platform(), first) << "made once, the same object afterwards";
        // The build's channel is a setting read once: changing it later does not replace the adapter.
        PlatformConfig::values().platformFlag = PlatformConfig::PLATFORM_NO;
        // PLATFORM_NO has no adapter in the table, so this call would return null if the flag were
        // looked up again.
        EXPECT_EQ(PlatformConfig::platform(), first);
    }
}

TEST_F(PlatformConfigTest, TheBuildIsTheKyChannelOverHttpWithClientVersion24)
{
    // Nothing sets the flag in this test: 1005 is the default after a reset, and it leads both to
    // Platform_KY below and to a true isIOSPlatform().
    EXPECT_EQ(PlatformConfig::values().platformFlag, 1005);
    EXPECT_EQ(PlatformConfig::values()._verison, 24);
    EXPECT_NE(std::dynamic_pointer_cast<qz::Platform_KY>(PlatformConfig::platform()), nullptr);
    EXPECT_TRUE(PlatformConfig::isIOSPlatform());
}

TEST_F(PlatformConfigTest, IosChannelsAreTheIosStoreIdsAndTheIosTestId)
{
    // The range 1001 to 1007 is closed, while 1504 and 9002 stand alone. Unlike platform(),
    // isIOSPlatform() follows the flag on each call, so the loop needs no reset in between.
    for (std::int32_t id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1504, 9002}) {
        PlatformConfig::values().platformFlag = id;
        EXPECT_TRUE(PlatformConfig::isIOSPlatform()) << id;
    }
    // Holds the neighbours on both sides of each accepted id, such as 1000 and 1008 or 1503 and
    // 1505, so a range made one too wide is caught. Zero and a negative id must be refused as
    // well.
    for (std::int32_t id : {1000, 1008, 1503, 1505, 9001, 9003, 999, 0, -1}) {
        PlatformConfig::values().platformFlag = id;
        EXPECT_FALSE(PlatformConfig::isIOSPlatform()) << id;
    }
}

// One counter can stand behind several callbacks, so the count is the total over all of them.
struct Calls : base::Object {
    int count = 0;
    void hit() { ++count; }
};

TEST_F(PlatformConfigTest, AShellAdapterStartsNothingAndShowsNoMenus)
{
    PlatformConfig::values().platformFlag = PlatformConfig::PLATFORM_UC;
    const auto adapter = PlatformConfig::platform();
    auto calls = base::make<Calls>();
    adapter->setInitCallback(qz::IPlatform::Notify(calls.get(), &Calls::hit));
    adapter->platformInit();
    // platformInit() leaves such an adapter uninitialized and does not report back, so code that
    // waits for the init callback would not go on with this channel.
    EXPECT_FALSE(adapter->initialized());
    EXPECT_EQ(calls->count, 0) << "the init callback is not called";
    EXPECT_FALSE(adapter->needSwitchAccountMenu());
    EXPECT_FALSE(adapter->needUserCenterMenu());
    EXPECT_FALSE(adapter->needBBSMenu());
    EXPECT_FALSE(adapter->islogin());
    EXPECT_FALSE(adapter->uid().has_value());
    // The rest does nothing and never fails.
    adapter->login();
    // The arguments are filled like real orders and user reports, so that it is not missing data
    // that makes these calls do nothing.
    adapter->pay(base::Value::object({{"CooOrderSerial", "A1"}, {"productPrice", 6}}));
    adapter->switchAccount();
    adapter->userCenter();
    adapter->showUI();
    adapter->hideUI();
    adapter->bbs();
    adapter->sendUserInfo(base::Value::object({{"name", "x"}, {"level", 3}, {"type", "init"}}));
    EXPECT_EQ(calls->count, 0);
}

TEST_F(PlatformConfigTest, CallbacksAreKeptAsGivenAndExitCallsTheGameAtOnce)
{
    qz::PlatformBase adapter;
    auto calls = base::make<Calls>();
    const qz::IPlatform::Notify hit(calls.get(), &Calls::hit);
    // The same callback goes into two slots while the login slot stays empty, which shows that
    // setting one slot does not fill another.
    adapter.setPayCallback(hit);
    adapter.setLogoutCallback(hit);
    EXPECT_TRUE(adapter.payCallback() == hit);
    EXPECT_TRUE(adapter.logoutCallback() == hit);
    EXPECT_FALSE(adapter.loginCallback());
    adapter.setPayCallback(nullptr);
    EXPECT_FALSE(adapter.payCallback()) << "callbacks may be replaced at any time";

    // exit() calls the function passed to it, not one of the stored callbacks: the logout callback
    // is still set here, yet the count rises by one only.
    adapter.exit(hit);
    EXPECT_EQ(calls->count, 1) << "exit calls the game's exit function once, before returning";
    adapter.exit(nullptr); // nothing to call: nothing happens
    EXPECT_EQ(calls->count, 1);
}

} // namespace
