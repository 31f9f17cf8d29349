// The game configuration's download from the stand-in web server, started by the handle's init.
#include "GameFixture.h"

#include "qz/common/ClientSettings.h"
#include "tools/standin/Server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace game_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class GameConfigTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because it provides the clean services; the address set below
        // then holds for the download that init starts.
        GameTest::SetUp();
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        qz::common::ClientSettings::values().generalContentBase = server->baseUrl() + "static/";
    }

    void TearDown() override
    {
        // The order matters: services first, then the loop with its transfers, then the server
        // they talk to, and the base fixture last.
        resetServices();
        platform::Loop::reset(); // the transfers go before the server
        server.reset();
        GameTest::TearDown();
    }

    // Starts the game and turns the loop until the configuration has arrived or failed.
    const base::Value& load()
    {
        const auto& data = initHandle().data();
        EXPECT_TRUE(data->loadingGameConfig());
        // The limit counts real time, because the loop runs on a manual clock that does not
        // advance by itself while the server answers.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (data->loadingGameConfig() && std::chrono::steady_clock::now() < until) loop->runOnce(5);
        EXPECT_FALSE(data->loadingGameConfig()) << "the download did not end";
        // A reference into the data centre, good only until the next restart().
        return data->gameConfig;
    }

    std::unique_ptr<tools::standin::Server> server;
};

TEST_F(GameConfigTest, TheServedConfigurationIsKeptWhole)
{
    std::ifstream in(std::string(QZ_SOURCE_DIR) + "/content/web/GAMECONFIG.json", std::ios::binary);
    server->setResponse("/static/GAMECONFIG.json", std::string(std::istreambuf_iterator<char>(in), {}), "text/plain");
    const base::Value& config = load();
    // Values keep their JSON types: CZ stays a number, while allopen stays the string "0".
    EXPECT_EQ(config.get("CZ"), base::Value(1));
    EXPECT_EQ(config.get("kuafu").get("allopen"), base::Value("0"));
    EXPECT_TRUE(config.get("fuseMembers").isArray());
    EXPECT_TRUE(traced("DataCenter: the game configuration arrived"));
    const auto asked = server->requestsTo("/static/GAMECONFIG.json");
    ASSERT_EQ(asked.size(), 1u);
    // Searching backwards from position 0 can match only there, so this asks whether the query
    // starts with "rnd=0.".
    EXPECT_EQ(asked[0].query.rfind("rnd=0.", 0), 0u) << asked[0].query;
}

TEST_F(GameConfigTest, AMissingOrUnreadableConfigurationLeavesNoneAndIsOnlyTraced)
{
    struct Case {
        const char* body; // null: not found
        const char* traced;
    };
    // "{" is not valid JSON at all, while the last two are valid but hold an array and a string,
    // which are turned down with a message of their own.
    const Case cases[] = {
        {nullptr, "DataCenter: the game configuration did not arrive (ioError)"},
        {"{", "DataCenter: the game configuration could not be read"},
        {"[1, 2]", "DataCenter: the game configuration is not a JSON object"},
        {"\"CZ\"", "DataCenter: the game configuration is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body ? c.body : "404");
        // A new handle is needed per case, since the download is started by its init.
        restart();
        // The last two cases expect the same message, so an old trace would let the second of them
        // pass unearned.
        traces.clear();
        qz::common::ClientSettings::values().generalContentBase = server->baseUrl() + "static/";
        // The 404 set for the first case would otherwise still answer the others.
        server->clearFaults();
        if (c.body) {
            server->setResponse("/static/GAMECONFIG.json", c.body, "text/plain");
        } else {
            server->setFault("/static/GAMECONFIG.json", tools::standin::Fault{.status = 404});
        }
        EXPECT_TRUE(load().isNull());
        // The player is shown nothing; the failure appears in the trace alone.
        EXPECT_THAT(ui->lines(), Not(Contains(HasSubstr("showSystemNotice"))));
        EXPECT_TRUE(traced(c.traced));
        EXPECT_FALSE(traced("DataCenter: the game configuration arrived"));
    }
}

} // namespace
} // namespace game_test
