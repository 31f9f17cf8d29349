/*
 * Checks the game's shared constants against a shell that each test controls: stage ratios,
 * density factors, content file lookup, service addresses and the content base. The fixture
 * installs one ShellSettings object and the tests change its fields afterwards, so Constants sees
 * new values through the same pointer. Stage size, ratios and DPI values are static, so a test
 * sets its inputs before it refreshes or reads a result derived from them.
 */
#include "qz/common/Constants.h"

#include "base/Error.h"
#include "platform/net/NavigateToURL.h"
#include "qz/common/GameLink.h"
#include "qz/common/ShellSettings.h"
#include "qz/common/UIConfig.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using qz::common::Constants;
using qz::common::ShellLink;
using qz::common::ShellSettings;

namespace {

class ConstantsTest : public CommonServicesTest {
protected:
    std::shared_ptr<ShellSettings> shell = std::make_shared<ShellSettings>();
    void SetUp() override
    {
        // The base SetUp runs before the install, so nothing it does can replace this test's
        // shell.
        CommonServicesTest::SetUp();
        ShellLink::install(shell);
    }
};

class RecordedNotices : public qz::common::GameLink {
public:
    // Collects the text instead of showing it, so a test can compare the whole list of notices in
    // order.
    void addSystemNotice(const std::string& text) override { notices.push_back(text); }
    std::vector<std::string> notices;
};

TEST_F(ConstantsTest, ScreenRatiosFollowTheStage)
{
    // This has to come before the first refreshRatioScreen below, because the ratios are static
    // and that call ends the not-a-number state.
    EXPECT_TRUE(std::isnan(Constants::uiScale())) << "before the shell has measured the stage";
    struct Case {
        int w, h;
        double width, height, max, min;
    };
    // The ratios are width / 640 and height / 960: 768x1024 gives 1.2 and 1.06667. There the width
    // ratio is the larger, while in 640x1136 it is the smaller, so max and min cannot be tied to
    // one axis.
    const Case cases[] = {
        {640, 1136, 1, 1.18333, 1.18333, 1},
        {768, 1024, 1.2, 1.06667, 1.2, 1.06667},
        {640, 960, 1, 1, 1, 1},
        {1536, 2048, 2.4, 2.13333, 2.4, 2.13333},
        {320, 960, 0.5, 1, 1, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Constants::StageWidth = c.w;
        Constants::StageHeight = c.h;
        // Cleared for each case so that the four lines counted below come from a single refresh.
        traces.clear();
        Constants::refreshRatioScreen();
        EXPECT_NEAR(Constants::RationScreenWidth, c.width, 1e-5);
        EXPECT_NEAR(Constants::RationScreenHeight, c.height, 1e-5);
        EXPECT_NEAR(Constants::RationScreenMax, c.max, 1e-5);
        EXPECT_NEAR(Constants::RationScreenMin, c.min, 1e-5);
        EXPECT_EQ(Constants::uiScale(), Constants::RationScreenMin);
        // ASSERT rather than EXPECT, because the indexing below would run past the end of a
        // shorter list.
        ASSERT_EQ(traces.size(), 4u);
        // rfind with position 0 can match only at the start, so this compares the prefix and
        // ignores the number, which differs per case.
        EXPECT_EQ(traces[0].rfind("/////RATIO/////RationScreenWidth = ", 0), 0u);
        EXPECT_EQ(traces[3].rfind("/////RATIO/////RationScreenMin = ", 0), 0u);
    }
    Constants::StageWidth = 768;
    Constants::StageHeight = 1024;
    traces.clear();
    Constants::refreshRatioScreen();
    EXPECT_EQ(traces[0], "/////RATIO/////RationScreenWidth = 1.2");

    // One stage size and one set of ratios: the shell's measure is the game's, both ways.
    using engine::core::Constants_Welcome;
    EXPECT_EQ(Constants_Welcome::StageWidth, 768);
    EXPECT_DOUBLE_EQ(Constants_Welcome::RationScreenWidth, 1.2);
    // Set through the other class and read back through Constants: 640 / 640 = 1 and 1136 / 960 =
    // 1.18333, so the smaller ratio, and with it uiScale, is 1.
    Constants_Welcome::StageWidth = 640;
    Constants_Welcome::StageHeight = 1136;
    Constants_Welcome::refreshRatioScreen();
    EXPECT_EQ(Constants::StageHeight, 1136);
    EXPECT_DOUBLE_EQ(Constants::RationScreenWidth, 1);
    EXPECT_NEAR(Constants::RationScreenMax, 1.18333, 1e-5);
    EXPECT_EQ(Constants::uiScale(), 1);
}

TEST_F(ConstantsTest, DeviceDensityFactorsWaitForTheShell)
{
    // Set directly, without a refresh, to give the width factor below a known multiplier.
    engine::core::Constants_Welcome::RationScreenMin = 1.25;
    // Read before the shell set RatioDPI: not a number, and not kept.
    EXPECT_TRUE(std::isnan(Constants::scaleDPI()));
    EXPECT_TRUE(std::isnan(Constants::uiscaleWidthDPITransfer()));
    Constants::DeviceDPI = 489;
    // The expected 1.5 is the inverse of this ratio, 489 / 326. The width factor multiplies it by
    // RationScreenMin: 1.5 * 1.25 = 1.875.
    Constants::RatioDPI = 326.0 / 489;
    EXPECT_DOUBLE_EQ(Constants::scaleDPI(), 1.5);
    EXPECT_DOUBLE_EQ(Constants::uiscaleWidthDPITransfer(), 1.875);
    // Once known, both are kept.
    Constants::RatioDPI = 1;
    EXPECT_DOUBLE_EQ(Constants::scaleDPI(), 1.5);
    EXPECT_DOUBLE_EQ(Constants::uiscaleWidthDPITransfer(), 1.875);
}

TEST_F(ConstantsTest, SafeFilePrefersStorageAndReachesTheApplicationDirectoryOnlyInUnzipMode)
{
    // Both.dat lies in both roots and AppOnly.dat in the application directory alone, so the
    // origin of the returned file shows which root was chosen.
    putStorage("quillframe/dat/Both.dat", "s");
    putApp("quillframe/dat/Both.dat", "a");
    putApp("quillframe/dat/AppOnly.dat", "a");

    auto both = Constants::getSafeFile("dat/Both.dat");
    ASSERT_TRUE(both);
    EXPECT_FALSE(both->isInApplicationDirectory());
    EXPECT_EQ(both->relativePath(), "quillframe/dat/Both.dat");
    EXPECT_FALSE(Constants::getSafeFile("dat/AppOnly.dat"));
    EXPECT_FALSE(Constants::getSafeFile("dat/Nowhere.dat"));

    shell->unzip = true;
    auto appOnly = Constants::getSafeFile("dat/AppOnly.dat");
    ASSERT_TRUE(appOnly);
    EXPECT_TRUE(appOnly->isInApplicationDirectory());
    // Turning unzip on adds a fallback and does not change the order: a file present in storage is
    // still taken from there.
    EXPECT_FALSE(Constants::getSafeFile("dat/Both.dat")->isInApplicationDirectory());
    EXPECT_FALSE(Constants::getSafeFile("dat/Nowhere.dat"));
}

TEST_F(ConstantsTest, SafeFileRefusesPathsThatLeaveTheContentFolder)
{
    // Each refused path names a file that does exist, so only the refusal can make it none.
    putStorage("quillframe/dat/Role.dat", "role");
    putStorage("localParams.json", "{}");
    put(tmp / "outside" / "secret.txt", "secret");
    // A link inside the content folder that leads out of it. The path text "away/secret.txt" has
    // no climbing parts, so the refusal must come from resolving where it leads.
    std::filesystem::create_directory_symlink(tmp / "outside", tmp / "storage" / "quillframe" / "away");
    shell->unzip = true;
    // The explicit length 17 keeps the NUL and the ".png" after it: 12 characters, the NUL, then 4
    // more. Without the length the string would end at the NUL and become the accepted path
    // "dat/Role.dat".
    const std::string refused[] = {
        "../localParams.json",
        "dat/../../localParams.json",
        "/" + (tmp / "storage" / "quillframe" / "dat" / "Role.dat").string(),
        "dat\\Role.dat",
        std::string("dat/Role.dat\0.png", 17),
        "file:dat/Role.dat",
        "away/secret.txt",
    };
    for (const auto& path : refused) {
        SCOPED_TRACE(path);
        traces.clear();
        EXPECT_FALSE(Constants::getSafeFile(path));
        // The link is a real folder name; only where it leads is refused.
        if (path != "away/secret.txt") {
            EXPECT_TRUE(traced("getSafeFile: refused"));
        }
    }
    EXPECT_TRUE(Constants::getSafeFile("dat/Role.dat"));
    // A leading "./" and a doubled slash stay within the folder, so they are accepted.
    EXPECT_TRUE(Constants::getSafeFile("./dat//Role.dat"));
}

TEST_F(ConstantsTest, ServiceAddressesAreBuiltOnTheConfiguredBases)
{
    shell->api = "http://127.0.0.1:8100/api/";
    // The addresses are built here, while api still holds the first base. YiBao_Refresh_Url may be
    // empty; "none" then shows up as a plain mismatch.
    const std::pair<std::string, std::string> cases[] = {
        {Constants::config_authUrl(), "auth.php"},
        {Constants::config_regUrl(), "reg.php"},
        {Constants::config_changePassUrl(), "change_pass.php"},
        {Constants::Recent_login_Url(), "recent_login.php"},
        {Constants::Channel_Url(), "server_status2.php"},
        {Constants::ChongZhi_Url(), "charge.php"},
        {Constants::AppStoreVerify_Url(), "charge_ios.php"},
        {Constants::Exchange_CDKey_Url(), "activate.php"},
        {Constants::YiBao_ChongZhi_Url(), "req.php"},
        {Constants::YiBao_Refresh_Url().value_or("none"), "get_money.php"},
    };
    for (const auto& [url, path] : cases) EXPECT_EQ(url, shell->api + path);

    // Built on every call: a new base shows at once.
    shell->api = "http://127.0.0.1:8200/";
    EXPECT_EQ(Constants::config_authUrl(), "http://127.0.0.1:8200/auth.php");

    // The reset page waits for the entrance configuration.
    EXPECT_FALSE(Constants::forget_accountUrl());
    shell->sns = "http://127.0.0.1:8300/";
    // An empty optional is unequal to every string, so this checks presence and text at once.
    EXPECT_EQ(Constants::forget_accountUrl(), "http://127.0.0.1:8300/account/resetPassword.php");
}

TEST_F(ConstantsTest, BalanceRefreshIsRefusedOnTheSocketPlatform)
{
    auto notices = std::make_shared<RecordedNotices>();
    qz::common::GameLink::install(notices);
    // With this flag the refresh address comes back empty and the player gets exactly one notice,
    // so the recorder must already be installed.
    shell->flag = -1;
    EXPECT_FALSE(Constants::YiBao_Refresh_Url());
    EXPECT_EQ(notices->notices, (std::vector<std::string>{"支付请求错误"}));
}

TEST_F(ConstantsTest, ContentBaseFollowsServerIndexThenPlatform)
{
    qz::common::ClientSettings::values().devContentBase = "dev/";
    qz::common::ClientSettings::values().socketContentBase = "socket/";
    qz::common::ClientSettings::values().generalContentBase = "general/";
    struct Case {
        int serverIndex, flag;
        const char* base;
    };
    // Indexes 1 and 2 give the dev base, even with flag -1. Index 0 leaves the choice to the flag:
    // -1 gives the socket base, 1005 the general one.
    const Case cases[] = {
        {1, 1005, "dev/"}, {2, -1, "dev/"}, {3, 1005, "general/"}, {0, -1, "socket/"}, {0, 1005, "general/"}};
    for (const auto& c : cases) {
        Constants::setServerIndex(c.serverIndex);
        shell->flag = c.flag;
        EXPECT_EQ(Constants::Config_WebServer(), c.base) << c.serverIndex << " " << c.flag;
    }
}

TEST_F(ConstantsTest, StackTraceRaisesTheMessage)
{
    try {
        Constants::getStacKtrace("where am I");
        // Reached only if the call returns, so a version that merely logged the message would fail
        // here.
        FAIL();
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "where am I");
        EXPECT_EQ(e.errorID(), 0);
    }
    // Checked while compiling: the constant is one below 0xFFFFFF.
    static_assert(qz::common::UIConfig::COLOR_WHITE == 0xFFFFFE);
}

} // namespace

TEST_F(ConstantsTest, MessengerPageOpensOnlyWhenConfigured)
{
    std::vector<std::string> opened;
    // The opener is replaced globally, so the previous one is kept for the end. The lambda refers
    // to the local list and must not stay installed after this test.
    auto previous = platform::setUrlOpener([&](const std::string& url, const std::string&) { opened.push_back(url); });
    const std::string saved = qz::common::ClientSettings::values().weiXinUrl;

    qz::common::ClientSettings::values().weiXinUrl.clear();
    Constants::openWeiXin();
    // Being non-empty is not enough: a file address must not reach the opener either.
    qz::common::ClientSettings::values().weiXinUrl = "file:///etc/passwd";
    Constants::openWeiXin();
    EXPECT_TRUE(opened.empty());

    qz::common::ClientSettings::values().weiXinUrl = "https://weixin.example/qz";
    Constants::openWeiXin();
    EXPECT_EQ(opened, std::vector<std::string>{"https://weixin.example/qz"});

    // The checks above are EXPECT, so a failed one still lets these restoring lines run.
    qz::common::ClientSettings::values().weiXinUrl = saved;
    platform::setUrlOpener(std::move(previous));
}
