// The account module over HTTP against the stand-in: the exact request addresses and bodies, and
// the replies as typed records.
#include "ClientFixture.h"

#include "base/Json.h"

#include <optional>
#include <regex>

using namespace netclient_test;
using base::Json;
using base::Value;
using qz::net::client::handlers::AccountProcessor;

namespace {

// The query with the time replaced by "N".
std::string shownQuery(const std::string& query)
{
    return std::regex_replace(query, std::regex("ts=[0-9]+&"), "ts=N&");
}

using AccountTest = ClientTest;

// The game client's shape: it owns the network client and is both its listener and the account
// module's.
class GameClientLike final : public qz::net::client::IQzClientListener,
                             public qz::net::client::listeners::IAccountListener {
public:
    std::shared_ptr<qz::net::client::QzClient> client;
    std::int32_t logins = 0;

    void onConnection() override {}
    void onConnectionLost(bool) override {}
    void onDecodingError(const base::Error&) override {}
    void onVersion(std::int32_t) override {}
    void onLoginResult(const std::shared_ptr<qz::net::data::account::LoginRes>&) override { ++logins; }
    void onRandomName(const std::string&) override {}
    void onCreatePlayerResult(const std::shared_ptr<qz::net::data::account::ErrorCode>&) override {}
    void onCreateAccountResult(const std::shared_ptr<qz::net::data::account::ErrorCode>&) override {}
    void onChangePassResult(const std::shared_ptr<qz::net::data::account::ErrorCode>&) override {}
};

} // namespace

TEST_F(AccountTest, DroppingTheOwnerOfAClientFreesBothTheOwnerAndTheClient)
{
    auto owner = std::make_shared<GameClientLike>();
    owner->client = base::make<qz::net::client::QzClient>("127.0.0.1", 8000);
    owner->client->setClientListener(owner);
    owner->client->modAccount()->listener = owner;
    owner->client->modAccount()->processAction(AccountProcessor::ACT_LOGIN, Json::parse(R"({"result":1001})"));
    ASSERT_EQ(owner->logins, 1);

    const std::weak_ptr<GameClientLike> ownerLeft = owner;
    const std::weak_ptr<qz::net::client::QzClient> clientLeft = owner->client;
    const std::weak_ptr<AccountProcessor> processorLeft = owner->client->modAccount();
    owner.reset();
    EXPECT_TRUE(ownerLeft.expired());
    EXPECT_TRUE(clientLeft.expired());
    EXPECT_TRUE(processorLeft.expired());
}

TEST_F(AccountTest, RequestsCarryTheExactAddressAndBody)
{
    struct Case {
        const char* name;
        std::optional<std::string> session;
        std::optional<std::string> token;
        std::int32_t version;
        std::function<void(AccountProcessor&)> send;
        const char* query;
        const char* data; // the form field `data` as decoded JSON, compact
    } cases[] = {
        {"version without session sends no object", std::nullopt, std::nullopt, 24,
         [](AccountProcessor& p) { p.requestVersion(); }, "moduleId=2&actId=1&version=24&ts=N&", "null"},
        {"an empty session is held", "", std::nullopt, 24, [](AccountProcessor& p) { p.requestVersion(); },
         "moduleId=2&actId=1&version=24&ts=N&", R"({"session":""})"},
        {"login: five keys, the token in the address", std::nullopt, "tok", 24,
         [](AccountProcessor& p) { p.requestLogin("acc", 12, "sig", "promo", Value::object(), std::nullopt); },
         "moduleId=2&actId=2&token=tok&version=24&ts=N&",
         R"({"account":"acc","server_id":12,"signature":"sig","promotion":"promo","extra":{}})"},
        {"login: its session argument last, the held session in the address", "s/1 +=&", std::nullopt, 24,
         [](AccountProcessor& p) { p.requestLogin("acc", 12, std::nullopt, "", Value::object(), "arg"); },
         "moduleId=2&actId=2&version=24&ts=N&_session=s%2F1%20%2B%3D%26&",
         R"({"account":"acc","server_id":12,"signature":null,"promotion":"","extra":{},"session":"arg"})"},
        {"random name: gender m, no version", std::nullopt, std::nullopt, 0,
         [](AccountProcessor& p) { p.requestRandomName(); }, "moduleId=2&actId=3&ts=N&", R"({"gender":"m"})"},
        {"random name with session", "S", std::nullopt, 24, [](AccountProcessor& p) { p.requestRandomName("f"); },
         "moduleId=2&actId=3&version=24&ts=N&_session=S&", R"({"gender":"f","session":"S"})"},
        {"create player without session: no invitation", std::nullopt, std::nullopt, 24,
         [](AccountProcessor& p) { p.requestCreatePlayer(3, "林风", "inv"); }, "moduleId=2&actId=4&version=24&ts=N&",
         R"({"role_id":3,"name":"林风"})"},
        {"create player with session and invitation", "S", std::nullopt, 24,
         [](AccountProcessor& p) { p.requestCreatePlayer(3, "林风", "inv"); },
         "moduleId=2&actId=4&version=24&ts=N&_session=S&", R"({"role_id":3,"name":"林风","session":"S","invid":"inv"})"},
        {"create account", "S", "t k&=", 24, [](AccountProcessor& p) { p.requestCreateAccount("a", "pw", "139"); },
         "moduleId=2&actId=5&token=t%20k%26%3D&version=24&ts=N&_session=S&",
         R"({"account_name":"a","account_pass":"pw","mobile":"139","session":"S"})"},
        {"change password", std::nullopt, std::nullopt, 24,
         [](AccountProcessor& p) { p.requestChangePass("a", "old", "new"); }, "moduleId=2&actId=6&version=24&ts=N&",
         R"({"account_name":"a","old_pass":"old","new_pass":"new"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        shell->session = c.session;
        shell->token = c.token;
        shell->version = c.version;
        c.send(*client->modAccount());
        ASSERT_TRUE(waitForRequests(1));
        const auto r = server->requests().at(0);
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/game/cmd.php");
        EXPECT_EQ(shownQuery(r.query), c.query);
        EXPECT_TRUE(r.dataError.empty()) << r.dataError;
        EXPECT_EQ(Json::stringify(r.data).value_or("undefined"), c.data);
        ASSERT_TRUE(settle(*client->modAccount()));
    }
}

TEST_F(AccountTest, TheBodyIsTheFormFieldDataHoldingIndentedJson)
{
    shell->session = "S";
    client->modAccount()->requestRandomName();
    ASSERT_TRUE(waitForRequests(1));
    const auto r = server->requests().at(0);
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(r.formValue("data"), std::optional<std::string>("{\n  \"gender\": \"m\",\n  \"session\": \"S\"\n}"));
    EXPECT_EQ(r.body, "data=%7B%0A%20%20%22gender%22%3A%20%22m%22%2C%0A%20%20%22session%22%3A%20%22S%22%0A%7D");

    // An empty object and no object at all.
    std::vector<std::string> log;
    auto probe = base::make<ProbeProcessor>(3, log);
    client->registerProcessors({probe});
    probe->sendWithKeys(1, {});
    ASSERT_TRUE(waitForRequests(2)); // one at a time: the server may record parallel requests in either order
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(3));
    const auto all = server->requests();
    EXPECT_EQ(all.at(1).formValue("data"), std::optional<std::string>("{}"));
    shell->session.reset();
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(server->requests().at(3).formValue("data"), std::optional<std::string>("null"));
}

TEST_F(AccountTest, LoginReplyReachesTheListenerAndItsTokenRidesOnLaterRequests)
{
    client->modAccount()->requestLogin("standin", 1, "sig", "", Value::object());
    ASSERT_TRUE(pumpUntil([&] { return account->login != nullptr; }));
    const auto& res = *account->login;
    EXPECT_EQ(res.result, AccountProcessor::CONST_LOGIN_OK);
    EXPECT_EQ(res.token, std::optional<std::string>("standin-game-token"));
    EXPECT_EQ(res.player_id, 10001);
    EXPECT_EQ(res.err_msg, std::optional<std::string>(""));
    EXPECT_TRUE(res.setting["openFB"].toBool());
    EXPECT_EQ(account->log, (std::vector<std::string>{"login 1001"}));

    client->modAccount()->requestRandomName();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(server->requests().at(0).queryValue("token"), std::nullopt);
    EXPECT_EQ(server->requests().at(1).queryValue("token"), std::optional<std::string>("standin-game-token"));
    ASSERT_TRUE(pumpUntil([&] { return account->log.size() == 2; }));
    EXPECT_EQ(account->log.back(), "name 林风");
}

TEST_F(AccountTest, EveryReplyReachesItsListenerOperation)
{
    server->scriptData(2, 5, Json::parse(R"({"result":2002,"err_msg":"账号已存在"})"));
    server->scriptData(2, 6, Json::parse(R"({"result":1})"));
    auto& p = *client->modAccount();
    p.requestVersion();
    ASSERT_TRUE(settle(p));
    p.requestCreatePlayer(1, "n", "");
    ASSERT_TRUE(settle(p));
    p.requestCreateAccount("a", "b", "c");
    ASSERT_TRUE(settle(p));
    p.requestChangePass("a", "b", "c");
    ASSERT_TRUE(settle(p));
    EXPECT_EQ(account->log,
              (std::vector<std::string>{"version 24", "create player 2001", "create account 2002", "change pass 1"}));
}

TEST_F(AccountTest, RepliesWithoutDataCallNothingAndAMissingNameIsEmpty)
{
    auto& p = *client->modAccount();
    p.processAction(AccountProcessor::ACT_VERSION, Value(nullptr));
    p.processAction(AccountProcessor::ACT_RANDOM_NAME, Value());
    EXPECT_TRUE(account->log.empty());
    p.processAction(AccountProcessor::ACT_RANDOM_NAME, Value::object());
    p.processAction(AccountProcessor::ACT_VERSION, Json::parse(R"({"v":"25"})"));
    EXPECT_EQ(account->log, (std::vector<std::string>{"name ", "version 25"}));
}

TEST_F(AccountTest, AReplyWhoseListenerIsAbsentOrGoneIsTracedAndSkipped)
{
    auto& p = *client->modAccount();
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "absent");
        auto listener = std::make_shared<AccountLog>();
        p.listener = listener;
        if (gone) {
            listener.reset(); // the processor did not keep it
        } else {
            p.listener.reset();
        }
        traces.clear();
        const Value data = Json::parse(R"({"result":1,"v":1,"name":"x"})");
        for (std::int32_t act = 1; act <= 6; ++act) p.processAction(act, data);
        if (listener) {
            EXPECT_TRUE(listener->log.empty());
        }
        EXPECT_TRUE(account->log.empty());
        for (std::int32_t act = 1; act <= 6; ++act) {
            EXPECT_TRUE(traced("No listener mod = 2, act = " + std::to_string(act))) << act;
        }
    }
}

TEST_F(AccountTest, LoginOnTheXdwanChannelKeepsTheServerId)
{
    shell->flag = qz::common::ShellLink::PLATFORM_XDWAN;
    client->modAccount()->requestLogin("a", 12, "s", "p", Value::object());
    EXPECT_EQ(shell->serverId, 12);
    ASSERT_TRUE(settle(*client->modAccount()));

    shell->flag = 1005;
    client->modAccount()->requestLogin("a", 13, "s", "p", Value::object());
    EXPECT_EQ(shell->serverId, 12);
    ASSERT_TRUE(settle(*client->modAccount()));
}

TEST_F(AccountTest, SecretsNeverReachTheTrace)
{
    shell->session = "SESSION-SECRET";
    shell->token = "TOKEN-SECRET";
    server->scriptData(2, 6, Json::parse(R"({"result":1,"token":"REPLY-TOKEN-SECRET"})"));
    auto& p = *client->modAccount();
    p.requestLogin("acc", 1, "SIGNATURE-SECRET", "", Value::object(), "ARG-SESSION-SECRET");
    ASSERT_TRUE(settle(p));
    p.requestCreateAccount("acc", "PASS-SECRET", "139");
    ASSERT_TRUE(settle(p));
    p.requestChangePass("acc", "OLD-SECRET", "NEW-SECRET");
    ASSERT_TRUE(settle(p));

    // The secrets did travel...
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].queryValue("token"), std::optional<std::string>("TOKEN-SECRET"));
    EXPECT_EQ(requests[0].queryValue("_session"), std::optional<std::string>("SESSION-SECRET"));
    EXPECT_EQ(requests[2].data["old_pass"].toString(), "OLD-SECRET");
    // ...and every trace line about them is there, without them.
    EXPECT_TRUE(traced("sendRequest_2_2: {"));
    EXPECT_TRUE(traced("tempURL:" + server->baseUrl() + "game/cmd.php?moduleId=2&actId=6&token=***"));
    EXPECT_TRUE(traced("onPacket_2_6: {"));
    for (const auto& line : traces) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        if (line.rfind("tempURL:", 0) == 0) {
            EXPECT_EQ(line.find("&ts="), std::string::npos) << line;
            EXPECT_EQ(line.find("_session"), std::string::npos) << line;
        }
    }
}
