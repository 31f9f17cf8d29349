#include "tools/standin/Server.h"
#include "tools/standin/testing/HttpFetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;
using tools::standin::Fault;
using tools::standin::Options;
using tools::standin::Server;
namespace fetch = tools::standin::testing;

namespace {

Options testOptions()
{
    Options o;
    o.maxLifetime = 20s; // never outlives a test, even a hung one
    o.maxFaultWait = 10s;
    return o;
}

class StandinServer : public ::testing::Test {
protected:
    void SetUp() override { port = server.start(); }
    std::string url(const std::string& path) const { return server.baseUrl() + path; }

    Server server{testOptions()};
    int port = 0;
};

} // namespace

TEST_F(StandinServer, ListensOnLoopbackWithAnEphemeralPort)
{
    EXPECT_GT(port, 0);
    EXPECT_EQ(server.baseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_TRUE(server.running());
}

TEST_F(StandinServer, ServesTheFixtureWorld)
{
    const std::string base = server.baseUrl();
    struct Case {
        const char* path;
        bool post;
        const char* contains;
    } cases[] = {
        // Every entrance mirror serves the configuration of the platform id, pointing back at us.
        {"cdn/entrance/1005.html", false, "static/version.json"},
        {"entrance/1005.html", false, "\"channel\": \"http://127.0.0.1:"},
        {"entrance3/1005.html", false, "account/"},
        {"entrance4/1005.html", false, "sns/"},
        {"entrance5/1005.html", false, "notice.json"},
        // The version file, whatever cache-busting query it carries, and an update file in its folder.
        {"static/version.json?r=0.12345", false, "\"flag\": \"up1\""},
        {"static/up1/standin/readme.txt", false, "content update"},
        {"static/notice.json?rnd=0.5", false, "\"notice\""},
        // The account service.
        {"account/auth.php", true, "\"openid\""},
        {"account/server_status2.php", true, "\"servers\""},
        {"account/reg.php", true, "0"},
        {"account/change_pass.php", true, "0"},
        {"account/recent_login.php", true, "0"},
        {"account/gonggao.php?cid=1005&rnd=0.25", false, "\"gonggao\""},
        {"sns/account/resetPassword.php", true, "\"status\""},
        // The feedback page on the server's web base, whatever its query.
        {"game/faqin.php?_session=standin-session-1&server_id=1", false, "意见反馈"},
    };
    for (const auto& c : cases) {
        auto r = c.post ? fetch::postForm(url(c.path), {{"openid", "standin-session-1"}}) : fetch::get(url(c.path));
        EXPECT_TRUE(r.ok()) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, 200) << c.path;
        EXPECT_NE(r.body.find(c.contains), std::string::npos) << c.path << ": " << r.body;
        EXPECT_EQ(r.body.find("${"), std::string::npos) << c.path << " still holds a placeholder";
    }
    auto list = fetch::postForm(url("account/server_status2.php"), {{"openid", "x"}});
    EXPECT_NE(list.body.find("\"port\": " + std::to_string(port) + ","), std::string::npos) << list.body;
    EXPECT_NE(list.body.find("\"base\": \"" + base + "game/\""), std::string::npos) << list.body;
}

TEST_F(StandinServer, RefusesPathsOutsideTheFixtureFolder)
{
    for (const char* path :
         {"nothing/here.json", "../Server.cpp", "static/../../Server.cpp", "static/%2e%2e/%2e%2e/Server.cpp",
          "static/..%2f..%2fServer.cpp", "static/", "static", "account/missing.php", "static//version.json"}) {
        auto r = fetch::get(url(path));
        EXPECT_TRUE(r.ok()) << path << ": " << r.error;
        EXPECT_NE(r.status, 200) << path;
        EXPECT_EQ(r.body.find("namespace"), std::string::npos) << path;
    }
}

TEST_F(StandinServer, RecordsEveryRequestWithItsQueryAndForm)
{
    auto r = fetch::postForm(url("account/auth.php?x=1&y=a%20b"),
                             {{"param1", "hero"}, {"param2", "p&ss=word"}, {"param3", "1005"}});
    ASSERT_EQ(r.status, 200);
    fetch::get(url("static/version.json?r=0.5"));

    auto all = server.requests();
    ASSERT_EQ(all.size(), 2u);
    const auto& login = all[0];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.path, "/account/auth.php");
    EXPECT_EQ(login.query, "x=1&y=a%20b");
    ASSERT_EQ(login.queryFields.size(), 2u);
    EXPECT_EQ(login.queryFields[1], (std::pair<std::string, std::string>{"y", "a b"}));
    ASSERT_EQ(login.formFields.size(), 3u);
    EXPECT_EQ(login.formFields[0].first, "param1");
    EXPECT_EQ(login.formValue("param2"), "p&ss=word");
    EXPECT_EQ(login.formValue("param3"), "1005");
    EXPECT_FALSE(login.formValue("param4"));
    EXPECT_EQ(login.status, 200);
    EXPECT_EQ(all[1].method, "GET");
    EXPECT_EQ(all[1].queryValue("r"), "0.5");
    EXPECT_EQ(server.requestsTo("/static/version.json").size(), 1u);

    server.clearRequests();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(StandinServer, AnswersACannedResponseInPlaceOfTheFixture)
{
    server.setResponse("/account/auth.php", R"({"err":3})", "application/json", 200);
    server.setResponse("/anything/else", "gone", "text/plain", 410);
    EXPECT_EQ(fetch::postForm(url("account/auth.php"), {}).body, R"({"err":3})");
    auto gone = fetch::get(url("anything/else"));
    EXPECT_EQ(gone.status, 410);
    EXPECT_EQ(gone.body, "gone");
    server.clearResponses();
    EXPECT_NE(fetch::postForm(url("account/auth.php"), {}).body, R"({"err":3})");
}

namespace {

void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

// The content build's overlay comes first in the search list, the fixture world after it: the
// first folder that has a path serves it, also for the ".php" scripts, whose .json or .txt is looked
// for folder by folder.
TEST(StandinFixtureList, TheFirstFolderThatHasAPathServesIt)
{
    const auto overlay = std::filesystem::path(::testing::TempDir()) / "standin-overlay";
    std::filesystem::remove_all(overlay);
    writeFile(overlay / "static/version.json", R"({"flag": "up9", "UpDataUrl": "${BASE}store/"})");
    writeFile(overlay / "static/up9/dat/Exp.json", "${BASE} stays as it is");
    writeFile(overlay / "account/reg.json", R"({"from": "the overlay"})");
    writeFile(overlay / "account/auth.txt", "7");

    Options o = testOptions();
    o.fixtures = {overlay, Options::defaultFixtures()};
    Server server(o);
    server.start();
    const std::string base = server.baseUrl();
    struct Case {
        const char* path;
        std::string body; // whole, or a part when `part` is set
        bool part;
    } cases[] = {
        {"static/version.json?r=0.5", R"({"flag": "up9", "UpDataUrl": ")" + base + R"(store/"})", false},
        // Update files below static/FLAG/ are served byte for byte: their digests are published.
        {"static/up9/dat/Exp.json", "${BASE} stays as it is", false},
        // Not in the overlay: from the fixture world.
        {"static/notice.json", "\"notice\"", true},
        {"entrance/1005.html", "\"channel\": \"" + base + "account/\"", true},
        // The overlay's .json and its .txt win over the fixture world's; its .txt over the world's .json.
        {"account/reg.php", R"({"from": "the overlay"})", false},
        {"account/auth.php", "7", false},
        {"account/change_pass.php", "0", true},
    };
    for (const auto& c : cases) {
        auto r = fetch::get(base + c.path);
        EXPECT_EQ(r.status, 200) << c.path;
        if (c.part)
            EXPECT_NE(r.body.find(c.body), std::string::npos) << c.path << ": " << r.body;
        else
            EXPECT_EQ(r.body, c.body) << c.path;
    }
    EXPECT_EQ(fetch::get(base + "static/up9/missing.zip").status, 404);
    EXPECT_EQ(fetch::get(base + "account/nothing.php").status, 404);
}

// The root object posts each device token to the push web server; the stand-in records it and
// answers nothing.
TEST_F(StandinServer, RecordsPushesAndAnswersThemEmpty)
{
    auto r = fetch::postForm(url("push/push.php"), {{"token", "device-token"}, {"apnsid", "5"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "");
    auto pushes = server.requestsTo("/push/push.php");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].formValue("token"), "device-token");
    EXPECT_EQ(pushes[0].formValue("apnsid"), "5");
}
