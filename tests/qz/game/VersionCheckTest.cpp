// The version check against the stand-in web server: the installed version from the application
// directory, the published one from the server, and the way out to a new installation.
#include "GameFixture.h"

#include "platform/native/NativeApplication.h"
#include "platform/net/NavigateToURL.h"
#include "qz/common/ClientSettings.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

namespace game_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VersionCheckTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::NativeApplication::resetForTests();
        previousOpener =
            platform::setUrlOpener([this](const std::string& url, const std::string&) { opened.push_back(url); });
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
    }

    void TearDown() override
    {
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        platform::setUrlOpener(std::move(previousOpener));
        platform::NativeApplication::resetForTests();
        GameTest::TearDown();
    }

    // Runs a check with the published version `served` and turns the loop until it has ended.
    void check(const std::string& served)
    {
        qz::common::ClientSettings::values().generalContentBase = server->baseUrl() + "static/";
        server->setResponse("/static/iosversion.json", served, "text/plain");
        GameHandle& handle = GameHandle::getInstance();
        handle.checkIOSVersion();
        ASSERT_TRUE(handle.checkingVersion());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (handle.checkingVersion() && std::chrono::steady_clock::now() < until) loop->runOnce(5);
        ASSERT_FALSE(handle.checkingVersion()) << "the check did not end";
    }

    std::vector<std::string> popUps() const
    {
        std::vector<std::string> out;
        for (const auto& line : ui->lines()) {
            if (line.rfind("open NoticePopWindow", 0) == 0) out.push_back(line);
        }
        return out;
    }

    std::unique_ptr<tools::standin::Server> server;
    std::vector<std::string> opened;
    platform::UrlOpener previousOpener;
};

TEST_F(VersionCheckTest, OnlyANewerPublishedVersionOffersTheUpdate)
{
    struct Case {
        const char* installed; // null: no file
        const char* served;
        bool offered;
    };
    const Case cases[] = {
        {nullptr, "4", false}, {"3", "4", true},  {"3", "x1", false}, {"3", "3", false},
        {"3", " 12\n", true},  {"0", "4", false}, {"3", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed ? c.installed : "none") + " / " + c.served);
        restart();
        std::filesystem::remove(tmp / "app" / "iosversion.json");
        if (c.installed) putApp("iosversion.json", c.installed);
        check(c.served);
        if (c.offered) {
            EXPECT_THAT(popUps(),
                        ElementsAre("open NoticePopWindow 版本有更新 | 请到游戏官网重新下载安装 | ok | 1 | modal"));
        } else {
            EXPECT_THAT(popUps(), IsEmpty());
        }
    }
    // The query keeps caches out of the way.
    const auto asked = server->requestsTo("/static/iosversion.json");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().query.rfind("r=0.", 0), 0u) << asked.back().query;
}

TEST_F(VersionCheckTest, TheInstalledVersionIsReadUntilKnown)
{
    check("4");
    EXPECT_EQ(GameHandle::version(), 0);
    putApp("iosversion.json", "3");
    check("4");
    EXPECT_EQ(GameHandle::version(), 3);
    putApp("iosversion.json", "9");
    check("4");
    EXPECT_EQ(GameHandle::version(), 3);
    EXPECT_EQ(popUps().size(), 2u);
}

TEST_F(VersionCheckTest, AFailedCheckShowsNothing)
{
    putApp("iosversion.json", "3");
    server->setFault("/static/iosversion.json", tools::standin::Fault{.status = 404});
    check("4");
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(VersionCheckTest, APublishedVersionPastItsLimitFailsTheCheckWithoutBeingRead)
{
    putApp("iosversion.json", "3");
    // A number followed by 4 MiB of blanks would read as 4; the transfer ends at 64 KiB instead.
    check("4" + std::string(4 * 1024 * 1024, ' '));
    EXPECT_THAT(popUps(), IsEmpty());
    check("4" + std::string(60 * 1024, ' '));
    EXPECT_EQ(popUps().size(), 1u);
}

TEST_F(VersionCheckTest, OkOpensTheUpdateAddressAndLeaves)
{
    putApp("iosversion.json", "3");
    check("4");
    const auto ok = ui->lastOk();
    ASSERT_TRUE(ok);

    // The built-in install address is no web address: opening it is refused, and the game ends.
    ok();
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_TRUE(traced("the update address was not opened: SecurityError: Error #2148"));
    EXPECT_THAT(platform::NativeApplication::nativeApplication()->calls(), ElementsAre("exit 0"));

    // The game configuration's address, when it gives one.
    platform::NativeApplication::resetForTests();
    putApp("QZCONFIG.json", R"({"iosupdateurl": "http://127.0.0.1:9/update.html"})");
    ok();
    EXPECT_THAT(opened, ElementsAre("http://127.0.0.1:9/update.html"));
    EXPECT_THAT(platform::NativeApplication::nativeApplication()->calls(), ElementsAre("exit 0"));
}

} // namespace
} // namespace game_test
