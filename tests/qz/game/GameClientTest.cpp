// The game client: entering a server, the login and its replies through the account listener, the
// loss of the connection and a logout, moving to another server over the socket, and the secrets
// kept out of the trace.
#include "GameClientFixture.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/mod/ModAccount.h"
#include "qz/game/mod/ModPlayer.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/client/handlers/PlayerProcessor.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace game_test {
namespace {

using base::Json;
using qz::common::SwitchConfig;
using qz::game::GameClient;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The texts are compared whole, so a test using this pins the order of the fields as well as their
// values. Where stringify gives no text, the word "undefined" stands in, and the comparison then
// fails readably instead of throwing.
std::string compact(const base::Value& v)
{
    return Json::stringify(v).value_or("undefined");
}

// The lines of the ordered log from `from` on.
std::vector<std::string> linesFrom(const RecordedUi& ui, std::size_t from)
{
    // A copy of the log, so that both iterators below belong to the same container.
    const auto all = ui.lines();
    // The start is limited to the log's size: with 5 lines, `from` 3 gives the last two, and
    // `from` 9 gives an empty list instead of an iterator beyond the end.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

TEST_F(GameClientTest, ListenersAreMadeWithTheClassAndWiredOnceByInit)
{
    GameClient& c = client();
    // The class alone makes no network client, yet the listeners checked below exist already; init
    // has only to connect the two.
    ASSERT_EQ(c.client(), nullptr);
    EXPECT_TRUE(c.isAutoConnected);
    EXPECT_FALSE(c.isConnected);
    ASSERT_NE(c.listenerOf<qz::game::mod::ModAccount>(), nullptr);
    ASSERT_NE(c.listenerOf<qz::game::mod::ModPlayer>(), nullptr);

    c.init("127.0.0.1", 8000);
    // A copy, not a reference, so that the check after the second init compares with the pointer
    // held before it.
    const auto net = c.client();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->baseListener().get(), &c);
    // The processor holds its listener through something that has to be locked, so it does not
    // keep it alive. What it locks must be the very instance listenerOf returns, not a second one.
    EXPECT_EQ(net->modAccount()->listener.lock(), c.listenerOf<qz::game::mod::ModAccount>());
    EXPECT_EQ(net->modPlayer()->listener.lock(), c.listenerOf<qz::game::mod::ModPlayer>());
    // Repeating init must leave the network client in place; a new one would come without the
    // state and wiring of the first.
    c.init("127.0.0.1", 8000);
    EXPECT_EQ(c.client(), net);
    // The instance behind client() exists at this point, so making another one directly throws.
    EXPECT_THROW(GameClient(), base::Error);

    // Before init nothing connects; the two no-ops change nothing.
    qz::common::Services::reset();
    // Fetched again after the reset; `c` was bound before it and must not be used from here on.
    GameClient& fresh = client();
    fresh.connect();
    EXPECT_TRUE(traced("GameClient.connect: no network client before init"));
    fresh.requestConnectAndLogin();
    fresh.onDecodingError(base::Error("bad record"));
    EXPECT_TRUE(traced("GameClient.onDecodingError: bad record"));
    EXPECT_EQ(fresh.client(), nullptr);
    EXPECT_FALSE(fresh.isConnected);
}

TEST_F(GameClientTest, EnteringSendsTheLoginAndTellsTheGameRootBeforeItReturns)
{
    server->script(2, 2, {}); // no answer: the login alone
    client()._signature = "sig-secret-1";
    // The log only grows, so its length is noted first and the checks look at what the call added.
    const std::size_t from = ui->lines().size();
    client().requestEnterGame();
    // Checked before settle(), so all four lines must have been written inside requestEnterGame
    // itself. Whether the login reached the server is looked at only afterwards.
    EXPECT_THAT(linesFrom(*ui, from), ElementsAre("showLoading 10 ''", GameClient::EVENT_GAME_LOGINED,
                                                  "showLoading 10 ''", "NoticeDataManager.loadNotice"));
    EXPECT_TRUE(client().isConnected);
    EXPECT_TRUE(traced("connected "));
    ASSERT_TRUE(settle());
    const auto logins = asked(*server, 2, 2);
    ASSERT_EQ(logins.size(), 1u);
    // The whole text is compared: a field added, dropped or moved fails as well. The signature is
    // the one set on the client above, and the promotion repeats the account.
    EXPECT_EQ(compact(logins[0].data),
              R"({"account":"u1","server_id":12,"signature":"sig-secret-1","promotion":"u1","extra":{},)"
              R"("session":"S-secret-1"})");
}

class GameClientWithoutAccountTest : public GameClientTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already false when
    // SetUp runs. Setting it in the test body would be too late for that.
    GameClientWithoutAccountTest() { withAccount = false; }
};

TEST_F(GameClientWithoutAccountTest, TheLoginNamesNoAccount)
{
    server->script(2, 2, {});
    client().requestEnterGame();
    ASSERT_TRUE(settle());
    const auto logins = asked(*server, 2, 2);
    ASSERT_EQ(logins.size(), 1u);
    // Without an account both fields are sent as JSON null, not as an empty string.
    EXPECT_EQ(logins[0].data["account"], base::Value(nullptr));
    EXPECT_EQ(logins[0].data["promotion"], base::Value(nullptr));
}

// One reply with result 1001 sets off the whole chain: switches, token and ids are stored, the
// home page is shown, and two more requests go out. A second login then shows which of the stored
// values a later reply may not undo.
TEST_F(GameClientTest, ASuccessfulLoginTakesTheSwitchesTokenAndIdsAndAsksForThePlayer)
{
    server->scriptData(2, 2,
                       Json::parse(R"({"result":1001,"token":"t1","popNotice":1,"player_id":77,)"
                                   R"("setting":{"openFamily":1,"openFB":0}})"));
    // Both follow-up requests get empty answers, so the chain ends there and the log holds nothing
    // caused by their replies.
    server->script(3, 3, {});
    server->script(3, 6, {});
    const std::size_t from = ui->lines().size();
    client().requestEnterGame();
    // The two requests travel on connections of their own: the server may take them in either order.
    ASSERT_TRUE(pumpUntil([&] { return asked(*server, 3, 3).size() == 1 && asked(*server, 3, 6).size() == 1; }));
    ASSERT_TRUE(settle());

    // The switches arrive as numbers and are kept as booleans: openFamily 1 becomes true, openFB 0
    // becomes false.
    EXPECT_TRUE(SwitchConfig::values().openFamily);
    EXPECT_FALSE(SwitchConfig::values().openFB);
    EXPECT_EQ(shell->token, std::optional<std::string>("t1"));
    EXPECT_TRUE(shell->ispopNotice());
    const auto& data = GameHandle::getInstance().data();
    // The id kept is the listener's constant, not the 12 that the login request carries. The next
    // line pins the number itself, so that a changed constant is noticed.
    EXPECT_EQ(data->serverId, qz::game::mod::ModAccount::LOGIN_SERVER_ID);
    EXPECT_EQ(data->serverId, 999001);
    EXPECT_EQ(data->playerId, 77);
    const auto lines = linesFrom(*ui, from);
    // Entering writes lines of its own before the reply arrives, so the order is checked from the
    // home page on and not from `from`.
    const auto home = std::find(lines.begin(), lines.end(), "swapPage 01");
    ASSERT_NE(home, lines.end());
    // The home page first, then the two requests (each showing the busy indicator), then the
    // sign-in notice.
    EXPECT_EQ(std::vector<std::string>(home, std::min(home + 4, lines.end())),
              (std::vector<std::string>{"swapPage 01", "showLoading 10 ''", "showLoading 10 ''",
                                        "QianDaoManager.openNoticePopWindow false"}));
    const auto enter = asked(*server, 3, 3);
    const auto flags = asked(*server, 3, 6);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(compact(enter[0].data), "{}");
    EXPECT_EQ(compact(flags[0].data), "{}");
    // The request already carries the token from the reply, so the token has to be stored before
    // the requests are sent.
    EXPECT_EQ(enter[0].queryValue("token"), std::optional<std::string>("t1"));

    // A later login cannot turn a switch off, and an empty token keeps the one held.
    server->scriptData(2, 2, Json::parse(R"({"result":1001,"token":"","player_id":77,"setting":{"openFamily":0}})"));
    client().requestEnterGame();
    // The server's list of requests is not cleared in between, so the second round is recognised
    // by a count of 2.
    ASSERT_TRUE(pumpUntil([&] { return asked(*server, 3, 6).size() == 2; }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(SwitchConfig::values().openFamily);
    EXPECT_EQ(shell->token, std::optional<std::string>("t1"));
}

TEST_F(GameClientTest, TheAccountRepliesByResult)
{
    client().init("127.0.0.1", 8000);
    // The replies are handed straight to the processor without a login, so the log and the server
    // show only what each reply itself causes.
    auto& account = *client().client()->modAccount();
    struct Case {
        const char* name;
        std::int32_t act;
        const char* data;
        std::vector<std::string> lines; // what follows in the ordered log
        int enterRequests;              // enter-game requests sent
        // The id held after the reply, starting from 0. Result 1002 carries player_id 3 but leaves
        // 0, while 1003 carries 5 and stores it.
        std::int32_t playerId;
    } cases[] = {
        {"1002 shows the error",
         2,
         R"({"result":1002,"err_msg":"账号错误","player_id":3})",
         {"showSystemNotice 账号错误"},
         0,
         0},
        {"1003 starts character creation",
         2,
         R"({"result":1003,"player_id":5})",
         {"PlayerCreateManager.showCreatePlayerView"},
         0,
         5},
        {"another result is ignored", 2, R"({"result":1500})", {}, 0, 0},
        {"2001 enters the game",
         4,
         R"({"result":2001})",
         {"showLoading 10 ''", "PlayerCreateManager.onCreatePlayerSuccess", "hideLoading"},
         1,
         0},
        {"2002 shows the error",
         4,
         R"({"result":2002,"err_msg":"名字已存在"})",
         {"showSystemNotice 名字已存在", "hideLoading"},
         0,
         0},
        {"a random name", 3, R"({"name":"林风"})", {"PlayerCreateManager.onRandomName 林风"}, 0, 0},
        {"account and password replies are only traced", 5, R"({"result":1})", {}, 0, 0},
        {"", 6, R"({"result":1})", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests are counted per case, so those of the case before must go first.
        server->clearRequests();
        server->script(3, 3, {});
        // Without this the 5 stored by the 1003 case would still be there in the cases after it,
        // which expect 0.
        GameHandle::getInstance().data()->playerId = 0;
        const std::size_t from = ui->lines().size();
        account.processAction(c.act, Json::parse(c.data));
        // Compared before the loop is turned by settle(): the lines are written while the reply is
        // processed. The enter-game request needs the loop and is counted after it.
        EXPECT_EQ(linesFrom(*ui, from), c.lines);
        ASSERT_TRUE(settle());
        EXPECT_EQ(asked(*server, 3, 3).size(), static_cast<std::size_t>(c.enterRequests));
        EXPECT_EQ(GameHandle::getInstance().data()->playerId, c.playerId);
    }
    // The name from the random-name case is still held after the replies that followed it.
    EXPECT_EQ(client().listenerOf<qz::game::mod::ModAccount>()->createName(), "林风");
    EXPECT_TRUE(traced("createplayer {\"result\":2002,\"err_msg\":\"名字已存在\""));
    account.processAction(1, Json::parse(R"({"v":24})"));
    EXPECT_TRUE(traced("version = 24"));
}

TEST_F(GameClientTest, UnzipModeWritesTheZipFlagOnlyFromALoginThatSendsSwitches)
{
    client().init("127.0.0.1", 8000);
    shell->unzip = true;
    auto& account = *client().client()->modAccount();
    auto& params = qz::common::LocalParams::getInstance();
    account.processAction(2, Json::parse(R"({"result":1500})"));
    // A reply without "setting" leaves the flag unwritten, and it reads -1. The next reply brings
    // a "setting" and the flag becomes 0, although both have result 1500.
    EXPECT_EQ(params.readInt("appstoreZip"), -1);
    // The comma after 1500 counts: the reply had no other field, so the trace shows a record with
    // its remaining fields and not the bare reply.
    EXPECT_TRUE(traced("login = {\"result\":1500,"));
    account.processAction(2, Json::parse(R"({"result":1500,"setting":{"openFB":1}})"));
    EXPECT_EQ(params.readInt("appstoreZip"), 0);
    // The switches are taken although the result is one that otherwise leads to nothing.
    EXPECT_TRUE(SwitchConfig::values().openFB);
}

TEST_F(GameClientTest, ALogoutIsSilentAndTheNextLossIsShown)
{
    server->script(2, 2, {});
    client().requestEnterGame();
    ASSERT_TRUE(settle());
    const auto& net = client().client();

    // The flag announces one intended loss. It must be set before disconnect, which clears it
    // again, so the second disconnect below, made without it, shows the notice.
    client().nineOneZhuXiao = true;
    std::size_t from = ui->lines().size();
    net->disconnect();
    EXPECT_FALSE(client().nineOneZhuXiao);
    EXPECT_FALSE(client().isConnected);
    // No loop turn lies between disconnect and this check, so the loss is handled within the call.
    EXPECT_EQ(linesFrom(*ui, from), std::vector<std::string>{});

    // Entering again after the loss needs no further init.
    client().requestEnterGame();
    ASSERT_TRUE(settle());
    from = ui->lines().size();
    net->disconnect();
    EXPECT_THAT(linesFrom(*ui, from), ElementsAre("hideLoading", "showSystemNotice 网络连接失败！"));
    EXPECT_EQ(client().client(), net);
}

TEST_F(GameClientTest, TheRoadOfALoginTracesNoSecret)
{
    // Each secret has a text of its own, so a failure names the one that leaked into the trace.
    shell->signature = "sig-of-account-secret";
    client()._signature = "signature-secret-2";
    server->scriptData(2, 2, Json::parse(R"({"result":1001,"token":"token-secret-3","player_id":7})"));
    client().requestEnterGame();
    // Waiting for the 3/6 request lets the trace cover the road past the login reply, including
    // requests sent once the token is held.
    ASSERT_TRUE(pumpUntil([&] { return asked(*server, 3, 6).size() == 1; }));
    ASSERT_TRUE(settle());
    // These two checks keep the loop below from passing for nothing: the token did arrive, and the
    // login reply was traced.
    ASSERT_EQ(shell->token, std::optional<std::string>("token-secret-3"));
    ASSERT_TRUE(traced("login = "));
    for (const char* secret : {"S-secret-1", "signature-secret-2", "token-secret-3", "sig-of-account-secret"}) {
        EXPECT_FALSE(traced(secret)) << secret;
    }
}

// Over the socket (channel -1): entering server A, logging out and entering server B sends B the
// login and A nothing more; entering B while still connected to A ends A's connection silently.
TEST_F(GameClientTest, AnotherServerGetsTheNextLoginOverTheSocket)
{
    shell->flag = qz::common::ShellLink::PLATFORM_SV;
    tools::standin::Options options;
    options.maxLifetime = std::chrono::seconds(30);
    options.socket = true;
    // Replaces the fixture's server with one that also accepts socket connections; the second
    // server is its equal.
    server = std::make_unique<tools::standin::Server>(options);
    server->start();
    other = std::make_unique<tools::standin::Server>(options);
    other->start();
    for (auto* s : {server.get(), other.get()}) {
        s->script(2, 2, {});
        s->script(3, 3, {});
        s->script(3, 6, {});
    }

    // Both passes use the same client and servers. The first logs out of A before choosing B, the
    // second goes to B with A's connection still open.
    for (const bool logout : {true, false}) {
        SCOPED_TRACE(logout ? "after a logout" : "while connected");
        server->clearRequests();
        other->clearRequests();
        choose(*server, server->socketPort());
        client().requestEnterGame();
        ASSERT_TRUE(pumpUntil([&] { return asked(*server, 2, 2).size() == 1; }));
        // Taken once A has the login. The same count at the end proves that A received neither B's
        // login nor the request after it.
        const std::size_t fromA = server->requests().size();
        const std::size_t from = ui->lines().size();
        if (logout) {
            client().nineOneZhuXiao = true;
            client().client()->disconnect();
        }
        choose(*other, other->socketPort());
        client().requestEnterGame();
        ASSERT_TRUE(pumpUntil([&] { return asked(*other, 2, 2).size() == 1; }));
        // B answers the login with nothing, so no enter-game request follows by itself. Sending
        // one here shows that later requests go to B too.
        client().client()->modPlayer()->requestEnterGame();
        ASSERT_TRUE(pumpUntil([&] { return asked(*other, 3, 3).size() == 1; }));
        EXPECT_EQ(server->requests().size(), fromA);
        // The server learns of the closed connection only while the loop turns, so this waits for
        // the count instead of reading it once.
        EXPECT_TRUE(pumpUntil([&] { return server->socketConnections() == 0; }));
        EXPECT_THAT(linesFrom(*ui, from), Not(Contains("showSystemNotice 网络连接失败！")));
        // After a logout the loss has cleared the flag. In the other pass the silent change of
        // servers must not leave it set, or the next real loss would go unshown.
        EXPECT_FALSE(client().nineOneZhuXiao);
        EXPECT_TRUE(client().isConnected);
        EXPECT_EQ(client().client()->port(), other->socketPort());
        // Ends the pass with a silent logout, so that the next one starts unconnected.
        client().nineOneZhuXiao = true;
        client().client()->disconnect();
    }
}

} // namespace
} // namespace game_test
