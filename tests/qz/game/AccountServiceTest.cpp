// The account service through the game client against the stand-in: the forms each operation
// posts on each platform, what every reply code shows, the server list with its advert and the
// login page, the replies that cannot be read, failed transfers, and no secret in the trace.
#include "GameClientFixture.h"

#include "base/Json.h"
#include "qz/common/CredentialLink.h"
#include "qz/game/handlers/ScreenDirectory.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game_test {
namespace {

using qz::game::GameClient;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using tools::standin::Fields;

const char* const AUTH = "/account/auth.php";
const char* const REG = "/account/reg.php";
const char* const CHANGE = "/account/change_pass.php";
const char* const LIST = "/account/server_status2.php";
const char* const RECENT = "/account/recent_login.php";
const char* const RESET = "/sns/account/resetPassword.php";

class AccountServiceTest : public GameClientTest {
protected:
    void SetUp() override
    {
        GameClientTest::SetUp();
        // The constants above have to match these bases: api plus auth.php gives AUTH, sns plus
        // account/resetPassword.php gives RESET.
        shell->api = server->baseUrl() + "account/";
        shell->sns = server->baseUrl() + "sns/";
        shell->channelId = "c7";
        // Emptied so that a session found later can only come from a login reply.
        shell->session.reset();
    }

    // Turns the loop until every account request has been handled.
    bool handled()
    {
        // A request sent from a reply's handler counts as well, so the list request that follows a
        // login is waited for too.
        return pumpUntil([&] { return client().accountRequestsInFlight() == 0; });
    }

    // Runs `call` and the replies it leads to; the ordered log's lines written meanwhile.
    std::vector<std::string> run(const std::function<void(GameClient&)>& call)
    {
        // The log's size at this point marks where this call's lines begin.
        const std::size_t from = ui->lines().size();
        call(client());
        // EXPECT and not ASSERT, which would need a function returning void.
        EXPECT_TRUE(handled());
        // One copy supplies both iterators; taking them from two calls of lines() could mix two
        // vectors.
        const auto all = ui->lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    // The form of the only request the stand-in received at `path`.
    Fields formAt(const char* path)
    {
        const auto got = server->requestsTo(path);
        // Earlier requests count too, so a test that repeats an operation calls clearRequests()
        // first.
        EXPECT_EQ(got.size(), 1u) << path;
        // EXPECT does not return, so the empty case is caught here before front().
        return got.empty() ? Fields{} : got.front().formFields;
    }

    // The server list is shown only while this page is on the stage; without it a readable list
    // reply brings up the advert at most.
    void putLoginPage()
    {
        auto page = qz::game::handlers::ScreenDirectory::getInstance().find("LoginPage2").newInstance();
        GameHandle::getInstance().ui()->stageView()->addChild(page);
    }
};

TEST_F(AccountServiceTest, EachOperationPostsItsFormToItsAddressOnEachPlatform)
{
    // Not a successful login on these platforms, so no login case goes on to request the list.
    server->setResponse(AUTH, "5");
    server->setResponse(LIST, "{}");
    struct Case {
        std::string name;
        std::int32_t flag;
        std::function<void(GameClient&)> call;
        const char* path;
        Fields form;
    };
    // Space, &, =, + and % have a meaning in a form body and the first characters are not ASCII;
    // the name must come through encoding and decoding unchanged.
    const std::string name = "忍者 a&b=c+%";
    // requestLogin numbers its arguments param1, param2 and so on, and with none sends an empty
    // form. requestLogin1 names its fields, and on flag 4 calls them level and code. The list and
    // the last server go by openid, except on -1, where they go by account_name.
    const std::vector<Case> cases = {
        {"login",
         1005,
         [](GameClient& c) {
             c.requestLogin({"a", "p", "c"});
         },
         AUTH,
         {{"param1", "a"}, {"param2", "p"}, {"param3", "c"}}},
        {"login, no argument", 1005, [](GameClient& c) { c.requestLogin(); }, AUTH, {}},
        {"login, any text", 1005, [&](GameClient& c) { c.requestLogin({name}); }, AUTH, {{"param1", name}}},
        {"plain login",
         1005,
         [](GameClient& c) { c.requestLogin1("u", "pw"); },
         AUTH,
         {{"account", "u"}, {"server_id", ""}, {"password", "pw"}}},
        {"plain login on 999",
         999,
         [](GameClient& c) { c.requestLogin1("u", "pw"); },
         AUTH,
         {{"account", "u"}, {"server_id", ""}, {"password", "pw"}}},
        {"plain login on 4",
         4,
         [](GameClient& c) { c.requestLogin1("u", "pw"); },
         AUTH,
         {{"level", "u"}, {"server_id", ""}, {"code", "pw"}}},
        {"registration",
         1005,
         [&](GameClient& c) { c.requestCreateAccount(name, "p", ""); },
         REG,
         {{"account_name", name}, {"account_pass", "p"}, {"channel", "c7"}, {"mobile", ""}}},
        {"password change",
         1005,
         [](GameClient& c) { c.requestChangePass("a", "o", "n"); },
         CHANGE,
         {{"account_name", "a"}, {"old_pass", "o"}, {"new_pass", "n"}}},
        {"reset", 1005, [](GameClient& c) { c.forgetAccount("u"); }, RESET, {{"username", "u"}}},
        {"server list", 1005, [](GameClient& c) { c.requestChannelList("S1"); }, LIST, {{"openid", "S1"}}},
        {"server list on 504", 504, [](GameClient& c) { c.requestChannelList("S1"); }, LIST, {{"openid", "S1"}}},
        {"server list on -1",
         -1,
         [](GameClient& c) { c.requestChannelList("u"); },
         LIST,
         {{"account_name", "u"}, {"platform", "android"}, {"game_id", "1"}}},
        {"last server",
         1005,
         [](GameClient& c) { c.requestWriteRecentChannel("3", "S1"); },
         RECENT,
         {{"openid", "S1"}, {"server_id", "3"}}},
        {"last server on -1",
         -1,
         [](GameClient& c) { c.requestWriteRecentChannel("3", "u"); },
         RECENT,
         {{"account_name", "u"}, {"server_id", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell->flag = c.flag;
        // formAt expects exactly one request per path, and several cases share AUTH.
        server->clearRequests();
        run(c.call);
        EXPECT_EQ(formAt(c.path), c.form);
        const auto got = server->requestsTo(c.path);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front().method, "POST");
        EXPECT_EQ(got.front().contentType, "application/x-www-form-urlencoded");
    }
}

TEST_F(AccountServiceTest, LoginRepliesShowTheirCodesTextAndOnlyASuccessAsksForTheList)
{
    server->setResponse(LIST, "{}");
    struct Case {
        std::string reply;
        bool plain; // through requestLogin1
        std::vector<std::string> log;
    };
    // The log of a login refused by a readable reply: the loading goes first, then the text
    // appears.
    const auto failing = [](const char* text) {
        return std::vector<std::string>{"showLoading 20 ''", "hideLoading", std::string("showSystemNotice ") + text};
    };
    // An unreadable reply logs the notice before hideLoading, the reverse of a readable refusal.
    const std::vector<std::string> unreadable = {"showLoading 20 ''", "showSystemNotice 无法连接登陆服务器~",
                                                 "hideLoading"};
    // The same reply can read differently on the two paths: with err 1 and msg m1, requestLogin
    // shows its fixed text and requestLogin1 shows m1. A code with its own text, such as 3, wins
    // over msg. With no err at all, requestLogin shows the general failure while requestLogin1
    // just hides the loading.
    const std::vector<Case> cases = {
        {R"({"err":2})", false, failing("db 错误")},
        {R"({"err":3})", false, failing("密码错误")},
        {R"({"err":4})", false, failing("账号不存在")},
        {R"({"err":5})", false, failing("参数错误")},
        {R"({"err":1,"msg":"m1"})", false, failing("登陆失败~")},
        {R"({"err":"7"})", false, failing("登陆失败~")},
        // No code is no success.
        {R"({"openid":"S9"})", false, failing("登陆失败~")},
        {R"({"err":null,"openid":"S9"})", false, failing("登陆失败~")},
        {R"({"err":"x"})", false, failing("登陆失败~")},
        {R"({"err":1,"msg":"m1"})", true, failing("m1")},
        {R"({"err":3,"msg":"m1"})", true, failing("密码错误")},
        {R"({"err":9})", true, failing("登陆失败~")},
        {R"({"msg":"m1"})", true, {"showLoading 20 ''", "hideLoading"}},
        {R"({"err":null})", true, {"showLoading 20 ''", "hideLoading"}},
        // Not the JSON object expected: as a failed transfer.
        {"<html>", false, unreadable},
        {"[0]", false, unreadable},
        {"", true, unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply + (c.plain ? " (plain)" : ""));
        server->setResponse(AUTH, c.reply);
        server->clearRequests();
        const auto log = run([&](GameClient& g) { c.plain ? g.requestLogin1("u", "p") : g.requestLogin({"u", "p"}); });
        // A refused requestLogin also tells the login page, last.
        std::vector<std::string> expected = c.log;
        if (!c.plain) expected.push_back("loginRefused");
        EXPECT_THAT(log, ElementsAreArray(expected));
        EXPECT_THAT(server->requestsTo(LIST), IsEmpty());
        // _signature holds the whole reply text, unreadable or empty included, and not the sig
        // field.
        EXPECT_EQ(client()._signature, std::optional<std::string>(c.reply));
    }
    // requestLogin keeps the session whatever the code says.
    server->setResponse(AUTH, R"({"err":3,"openid":"S3"})");
    run([](GameClient& g) { g.requestLogin({"u", "p"}); });
    EXPECT_EQ(shell->session, std::optional<std::string>("S3"));
}

TEST_F(AccountServiceTest, ASuccessfulLoginStoresTheSessionAndAsksForTheList)
{
    server->setResponse(LIST, "{}");
    server->setResponse(AUTH, R"({"err":0,"openid":"S1","sig":"G1"})");
    run([](GameClient& g) { g.requestLogin({"u", "p", "c"}); });
    EXPECT_EQ(shell->session, std::optional<std::string>("S1"));
    EXPECT_EQ(shell->signature, std::nullopt) << "only the plain login keeps the sig";
    EXPECT_EQ(formAt(LIST), (Fields{{"openid", "S1"}}));
    EXPECT_TRUE(shell->reports.empty());

    server->clearRequests();
    // New values for each field, so a session left over from the first login would show.
    server->setResponse(AUTH, R"({"err":0,"openid":"S2","sig":"G2"})");
    const auto log = run([](GameClient& g) { g.requestLogin1("u", "p"); });
    // The loading of the list stays last: {} has no advert and there is no login page, so nothing
    // follows.
    EXPECT_THAT(log, ElementsAre("showLoading 20 ''", "hideLoading", "showLoading 10 ''"));
    EXPECT_EQ(shell->session, std::optional<std::string>("S2"));
    EXPECT_EQ(shell->signature, std::optional<std::string>("G2"));
    EXPECT_EQ(formAt(LIST), (Fields{{"openid", "S2"}}));
}

TEST_F(AccountServiceTest, TheChannelsOf360HandTheReplyToTheAdapter)
{
    server->setResponse(LIST, "{}");
    server->setResponse(AUTH, R"({"err":0,"openid":"S1","snsid":"q1","token":"t1"})");
    // 4 and 504 pass the reply on, 1005 is the counter-example.
    for (const std::int32_t flag : {4, 504, 1005}) {
        SCOPED_TRACE(flag);
        shell->flag = flag;
        shell->reports.clear();
        run([](GameClient& g) { g.requestLogin({"a"}); });
        if (flag == 1005) {
            EXPECT_TRUE(shell->reports.empty());
            continue;
        }
        ASSERT_EQ(shell->reports.size(), 1u);
        EXPECT_EQ(shell->reports[0].operation, "setPlatformData");
        // The adapter gets the reply plus two fields at its end: qihooUserId repeats snsid and
        // accessToken repeats token.
        EXPECT_EQ(base::Json::stringify(shell->reports[0].data).value_or(""),
                  R"({"err":0,"openid":"S1","snsid":"q1","token":"t1","qihooUserId":"q1","accessToken":"t1"})");
    }
}

TEST_F(AccountServiceTest, OnTheSocketPlatformThePlainLoginIsATokenOrACode)
{
    shell->flag = -1;
    server->setResponse(LIST, "{}");
    // Thirty-two characters make a reply a token on this platform; the 31 and 33 below are
    // refused.
    const std::string token(32, 'k');
    server->setResponse(AUTH, token);
    auto log = run([](GameClient& g) { g.requestLogin1("user1", "p"); });
    // No hideLoading between the two, unlike a JSON login: the list's loading follows straight on.
    EXPECT_THAT(log, ElementsAre("showLoading 20 ''", "showLoading 10 ''"));
    // The list is asked for with the account name given to requestLogin1; the token is kept in
    // _signature and not sent.
    EXPECT_EQ(formAt(LIST), (Fields{{"account_name", "user1"}, {"platform", "android"}, {"game_id", "1"}}));
    EXPECT_EQ(client()._signature, std::optional<std::string>(token));

    // A reply of another length is read as a code: " 4\n" gives 4 in spite of the white space, and
    // text that is no number gets the general message.
    for (const auto& [reply, text] :
         std::vector<std::pair<std::string, std::string>>{{"3", "密码错误"},
                                                          {" 4\n", "账号不存在"},
                                                          {std::string(31, 'k'), "登陆失败~"},
                                                          {std::string(33, 'k'), "登陆失败~"}}) {
        SCOPED_TRACE(reply);
        server->clearRequests();
        server->setResponse(AUTH, reply);
        log = run([](GameClient& g) { g.requestLogin1("user1", "p"); });
        EXPECT_THAT(log, ElementsAre("showLoading 20 ''", "hideLoading", "showSystemNotice " + text));
        EXPECT_THAT(server->requestsTo(LIST), IsEmpty());
    }
}

TEST_F(AccountServiceTest, ChannelTokensAreATokenOrACode)
{
    server->setResponse(LIST, "{}");
    // The token comes from the caller here and not from a reply, but the rule is the same: 4 is a
    // code, abc is no number and 33 characters are one too many.
    for (const auto& entry : std::vector<std::pair<std::string, std::string>>{
             {"4", "账号不存在"}, {"abc", "登陆失败~"}, {std::string(33, 't'), "登陆失败~"}}) {
        const std::string& token = entry.first;
        const std::string& text = entry.second;
        SCOPED_TRACE(token);
        const auto log = run([&](GameClient& g) { g.onLoginByPP("pp1", token); });
        EXPECT_THAT(log, ElementsAre("hideLoading", "showSystemNotice " + text));
        EXPECT_EQ(client()._signature, std::optional<std::string>(token));
    }
    EXPECT_THAT(server->requestsTo(LIST), IsEmpty());
    // Stored although each of the tokens was refused.
    EXPECT_EQ(qz::common::LocalParams::getInstance().readString("account"), std::optional<std::string>("pp1"));

    run([](GameClient& g) { g.onLoginByPP("pp2", std::string(32, 't')); });
    EXPECT_EQ(formAt(LIST), (Fields{{"openid", "pp2"}}));

    server->clearRequests();
    // This login goes on to the list with a second argument that is neither 32 characters long nor
    // a number, so that argument is not checked here.
    const auto log = run([](GameClient& g) { g.onLoginBy360("q2", "unused"); });
    EXPECT_THAT(log, ElementsAre("hideLoading", "showLoading 10 ''"));
    EXPECT_EQ(formAt(LIST), (Fields{{"openid", "q2"}}));
}

TEST_F(AccountServiceTest, RegistrationRemembersTheAccountAndSignsInOrShowsWhyNot)
{
    // Refusing the sign-in that follows keeps the log short: it ends with loginRefused and no list
    // request.
    server->setResponse(AUTH, R"({"err":4})");
    server->setResponse(REG, "0");
    auto log = run([](GameClient& g) { g.requestCreateAccount("new1", "pw1", "138"); });
    EXPECT_EQ(qz::common::LocalParams::getInstance().readString("account"), std::optional<std::string>("new1"));
    // The password goes to CredentialLink, while the account name goes to LocalParams.
    EXPECT_EQ(qz::common::CredentialLink::current().getItem("password"), std::optional<std::string>("pw1"));
    EXPECT_EQ(formAt(AUTH), (Fields{{"param1", "new1"}, {"param2", "pw1"}}));
    // A refused registration below logs no showLoading, so both of these come after the reply 0,
    // one of them from the sign-in.
    EXPECT_THAT(log, ElementsAre("showLoading 20 ''", "showLoading 20 ''", "hideLoading", "showSystemNotice 账号不存在",
                                 "loginRefused"));
    EXPECT_TRUE(traced("result = 0"));

    // The codes are not the login's: 1 is a taken account, and 4 has no text of its own, so it
    // falls to the general one, as do an empty reply and text that is no number.
    for (const auto& [reply, text] : std::vector<std::pair<std::string, std::string>>{{"1", "账号已经存在"},
                                                                                      {"2", "db 错误"},
                                                                                      {"3", "注册失败~"},
                                                                                      {"4", "注册失败~"},
                                                                                      {"5", "参数错误"},
                                                                                      {"", "注册失败~"},
                                                                                      {"ok", "注册失败~"}}) {
        SCOPED_TRACE(reply);
        server->clearRequests();
        server->setResponse(REG, reply);
        log = run([](GameClient& g) { g.requestCreateAccount("new2", "pw2", ""); });
        EXPECT_THAT(log, ElementsAre("showSystemNotice " + text, "hideLoading"));
        EXPECT_THAT(server->requestsTo(AUTH), IsEmpty());
    }
    // new2 was refused each time and has not replaced the remembered account.
    EXPECT_EQ(qz::common::LocalParams::getInstance().readString("account"), std::optional<std::string>("new1"));
}

TEST_F(AccountServiceTest, APasswordChangeShowsTheSettingsOrWhyNot)
{
    server->setResponse(CHANGE, "0");
    auto log = run([](GameClient& g) { g.requestChangePass("a", "o", "n"); });
    EXPECT_THAT(log, ElementsAre("swapPage 0108", "hideLoading"));
    // A successful change does not store the new password, unlike a registration.
    EXPECT_EQ(qz::common::CredentialLink::current().getItem("password"), std::nullopt);

    // Here 4 has its own text and 1 is the general failure. "null" and an empty reply hold no
    // number and count as that failure too.
    for (const auto& [reply, text] : std::vector<std::pair<std::string, std::string>>{{"1", "修改失败~"},
                                                                                      {"2", "db 错误"},
                                                                                      {"3", "密码错误"},
                                                                                      {"4", "账号不存在"},
                                                                                      {"5", "参数错误"},
                                                                                      {"", "修改失败~"},
                                                                                      {"null", "修改失败~"}}) {
        SCOPED_TRACE(reply);
        server->setResponse(CHANGE, reply);
        log = run([](GameClient& g) { g.requestChangePass("a", "o", "n"); });
        EXPECT_THAT(log, ElementsAre("showSystemNotice " + text, "hideLoading"));
    }
}

TEST_F(AccountServiceTest, APasswordResetShowsItsStatusText)
{
    // These replies are JSON objects with a status. 7, a missing status and one that is no number
    // all end in the same text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"status":0})", "系统已经向你绑定的游戏发去邮件"},
        {R"({"status":1})", "账户已存在"},
        {R"({"status":2})", "数据库错误"},
        {R"({"status":3})", "密码错误"},
        {R"({"status":4})", "账号不存在"},
        {R"({"status":5})", "参数错误"},
        {R"({"status":6})", "邮箱已存在"},
        {R"({"status":7})", "该帐号还没有绑定邮箱~"},
        {R"({})", "该帐号还没有绑定邮箱~"},
        {R"({"status":"no"})", "该帐号还没有绑定邮箱~"},
    };
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(reply);
        server->setResponse(RESET, reply);
        const auto log = run([](GameClient& g) { g.forgetAccount("u"); });
        EXPECT_THAT(log, ElementsAre("showLoading 20 ''", "hideLoading", "showSystemNotice " + text));
        // The reset writes its raw reply to the same member as a login does.
        EXPECT_EQ(client()._signature, std::optional<std::string>(reply));
    }
}

TEST_F(AccountServiceTest, ATransferThatFailsShowsItsTextAndHides)
{
    tools::standin::Fault down;
    down.status = 500;
    for (const char* path : {AUTH, REG, CHANGE, LIST, RECENT, RESET}) server->setFault(path, down);
    struct Case {
        std::string name;
        std::function<void(GameClient&)> call;
        std::vector<std::string> log;
    };
    // requestLogin adds loginRefused after the common failure lines and requestLogin1 does not.
    // The last server's failure puts nothing in the ui log; the trace checked after the loop is
    // what shows it.
    const std::vector<Case> cases = {
        {"login",
         [](GameClient& g) { g.requestLogin({"u"}); },
         {"showLoading 20 ''", "showSystemNotice 无法连接登陆服务器~", "hideLoading", "loginRefused"}},
        {"plain login",
         [](GameClient& g) { g.requestLogin1("u", "p"); },
         {"showLoading 20 ''", "showSystemNotice 无法连接登陆服务器~", "hideLoading"}},
        {"registration",
         [](GameClient& g) { g.requestCreateAccount("u", "p", ""); },
         {"showSystemNotice 注册失败~", "hideLoading"}},
        {"password change",
         [](GameClient& g) { g.requestChangePass("u", "o", "n"); },
         {"showSystemNotice 修改失败~", "hideLoading"}},
        {"reset",
         [](GameClient& g) { g.forgetAccount("u"); },
         {"showLoading 20 ''", "showSystemNotice 无法连接登陆服务器~", "hideLoading"}},
        {"server list",
         [](GameClient& g) { g.requestChannelList("S"); },
         {"showLoading 10 ''", "showSystemNotice 请求服务器列表失败~", "hideLoading"}},
        {"last server", [](GameClient& g) { g.requestWriteRecentChannel("1", "S"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(run(c.call), ElementsAreArray(c.log));
    }
    EXPECT_TRUE(traced("the account service's recent_login.php failed"));

    // Before the account web site's base is known the reset fails the same way, a turn later.
    server->clearFaults();
    // With the faults and records gone, the failure can only come from the missing base, and an
    // empty record shows that nothing was sent.
    server->clearRequests();
    shell->sns.reset();
    const std::size_t from = ui->lines().size();
    client().forgetAccount("u");
    // Only showLoading so far: the failure is not reported from inside the call.
    EXPECT_EQ(ui->lines().size(), from + 1);
    ASSERT_TRUE(pumpUntil([&] { return ui->lines().size() == from + 3; }));
    EXPECT_THAT(ui->lines().back(), "hideLoading");
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(AccountServiceTest, TheServerListShowsTheAdvertThenTheListWhenTheLoginPageIsThere)
{
    server->setResponse(LIST, R"({"servers":{"1":{"name":"s"}},"adinfo":{"image":"i.png","url":"u"}})");
    auto log = run([](GameClient& g) { g.requestChannelList("S"); });
    EXPECT_THAT(log, ElementsAre("showLoading 10 ''", R"(open ADPopWindow {"image":"i.png","url":"u"} | modal)"));
    // Without the login page the list is neither shown nor traced, though its advert opens.
    EXPECT_FALSE(traced("result = {"));

    putLoginPage();
    log = run([](GameClient& g) { g.requestChannelList("S"); });
    EXPECT_THAT(log,
                ElementsAre("showLoading 10 ''", R"(open ADPopWindow {"image":"i.png","url":"u"} | modal)",
                            R"(showChanelView {"servers":{"1":{"name":"s"}},"adinfo":{"image":"i.png","url":"u"}})",
                            "NoticeDataManager.loadGongGao"));
    EXPECT_TRUE(traced(R"(result = {"servers")"));

    // An empty advert is none; a list that cannot be read is a failed request.
    for (const char* reply : {R"({"adinfo":""})", R"({"adinfo":{}})", R"({"adinfo":null})"}) {
        SCOPED_TRACE(reply);
        server->setResponse(LIST, reply);
        log = run([](GameClient& g) { g.requestChannelList("S"); });
        EXPECT_THAT(log, ElementsAre("showLoading 10 ''", "showChanelView " + std::string(reply),
                                     "NoticeDataManager.loadGongGao"));
    }
    server->setResponse(LIST, "servers");
    log = run([](GameClient& g) { g.requestChannelList("S"); });
    EXPECT_THAT(log, ElementsAre("showLoading 10 ''", "showSystemNotice 请求服务器列表失败~", "hideLoading"));
}

TEST_F(AccountServiceTest, TheLastServerIsTracedAndNothingElse)
{
    server->setResponse(RECENT, "0");
    EXPECT_THAT(run([](GameClient& g) { g.requestWriteRecentChannel("1", "S"); }), IsEmpty());
    EXPECT_TRUE(traced("result = 0"));
    // Not a number, so the trace says none instead of a value.
    server->setResponse(RECENT, "x");
    EXPECT_THAT(run([](GameClient& g) { g.requestWriteRecentChannel("1", "S"); }), IsEmpty());
    EXPECT_TRUE(traced("result = none"));
}

TEST_F(AccountServiceTest, AFullSignInTracesNoPasswordSessionSigOrToken)
{
    // The list is traced only with this page there, so more of the sign-in reaches the traces
    // being searched.
    putLoginPage();
    server->setResponse(REG, "0");
    // Each value that must stay out of the traces carries the word SECRET, so one search finds any
    // of them.
    server->setResponse(AUTH, R"({"err":0,"openid":"sess-SECRET","sig":"sig-SECRET","token":"tok-SECRET"})");
    // Prepares the answer to request 2, 2, which requestEnterGame sends with the session.
    server->script(2, 2, {});
    run([](GameClient& g) { g.requestCreateAccount("acc1", "pw-SECRET", ""); });
    // Shows that the chain ran through: registration, login, list. Had it stopped early, the
    // search below would pass for want of anything to find.
    ASSERT_EQ(server->requestsTo(LIST).size(), 1u);
    run([](GameClient& g) {
        g.requestEnterGame();
        g.requestWriteRecentChannel("1", qz::common::ShellLink::current().accountSession());
    });
    ASSERT_TRUE(settle());
    ASSERT_EQ(asked(*server, 2, 2).size(), 1u);
    // The session did travel, so its absence from the traces is no accident.
    EXPECT_EQ(asked(*server, 2, 2)[0].data["session"].toString(), "sess-SECRET");
    for (const auto& t : traces) EXPECT_EQ(t.find("SECRET"), std::string::npos) << t;
}

} // namespace
} // namespace game_test
