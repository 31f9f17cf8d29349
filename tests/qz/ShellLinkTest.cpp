// The shell's live values through its link: what game code writes through common::ShellLink is the
// shell's own member, and reaches the transport; the channel reports reach the adapter; the
// settings file reaches every place that reads it.
#include "qz/net/client/ClientFixture.h"

#include "base/Json.h"
#include "qz/AppConfig.h"
#include "qz/Game.h"
#include "qz/ShellConfigLink.h"
#include "qz/channel/PlatformBase.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Services.h"
#include "qz/welcome/RequestConfig.h"

#include <filesystem>
#include <fstream>

using namespace netclient_test;
using base::Value;
using qz::AppConfig;
using qz::PlatformConfig;
using qz::common::ShellLink;

namespace {

// ShellConfigLink is installed after the base set-up, so that ShellLink::current() works on the
// values of AppConfig, PlatformConfig, RequestConfig and Game in the tests below.
class ShellLinkTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        qz::ShellConfigLink::install();
    }
};

// The channel adapter, as far as the reports go.
class RecordingAdapter final : public qz::PlatformBase {
public:
    // Holds one line per report in call order, so a test can check both the routing and the
    // sequence.
    std::vector<std::string> log;
    void sendChannelInfo(const Value& v) override { log.push_back("sendChannelInfo " + text(v)); }
    void sendUserInfo(const Value& v) override { log.push_back("sendUserInfo " + text(v)); }
    void setValidUser(const Value& v) override { log.push_back("setValidUser " + text(v)); }
    void setPlatformData(const Value& v) override { log.push_back("setPlatformData " + text(v)); }

private:
    // stringify gives an optional; a value that cannot be written shows as a question mark, which
    // then fails the comparison of the log.
    static std::string text(const Value& v) { return base::Json::stringify(v).value_or("?"); }
};

} // namespace

TEST_F(ShellLinkTest, ATokenWrittenByTheAccountModuleRidesOnTheNextRequest)
{
    // The account listener keeps the login reply's token through the link, as the game's account
    // module does; the shell's member holds it and the next request carries it.
    ShellLink::current().setAccountSession("standin-session-1");
    client->modAccount()->requestLogin("standin", 1, "sig", "", Value::object());
    // The token checked below comes from the login reply, so nothing further holds until the
    // listener has received it.
    ASSERT_TRUE(pumpUntil([&] { return account->login != nullptr; }));
    EXPECT_EQ(AppConfig::values()._token, std::optional<std::string>("standin-game-token"));
    EXPECT_EQ(AppConfig::values()._session, std::optional<std::string>("standin-session-1"));

    client->modAccount()->requestRandomName();
    // Only the sending matters here: the second request is looked at as the server received it,
    // whatever its reply.
    ASSERT_TRUE(waitForRequests(2));
    const auto requests = server->requests();
    // The login went out before there was a token, so the parameter is absent, not empty.
    EXPECT_EQ(requests.at(0).queryValue("token"), std::nullopt);
    EXPECT_EQ(requests.at(1).queryValue("token"), std::optional<std::string>("standin-game-token"));
    EXPECT_EQ(requests.at(1).queryValue("_session"), std::optional<std::string>("standin-session-1"));
    EXPECT_EQ(requests.at(1).queryValue("version"), std::optional<std::string>("24"));

    // The shell's own writes are read the same way.
    AppConfig::values()._token = "shell-token";
    // Changing both values between two requests shows that they are read when a request is made
    // and not kept from an earlier one: the third request carries shell-token and 25 where the
    // second had standin-game-token and 24.
    PlatformConfig::values()._verison = 25;
    client->modAccount()->requestRandomName();
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(server->requests().at(2).queryValue("token"), std::optional<std::string>("shell-token"));
    EXPECT_EQ(server->requests().at(2).queryValue("version"), std::optional<std::string>("25"));
    ASSERT_TRUE(settle(*client->modAccount()));
}

TEST_F(ShellLinkTest, EveryMemberIsTheShellsOwnValue)
{
    ShellLink& link = ShellLink::current();
    // Written through the link, read from the shell's member.
    link.setApiUrl("http://api.invalid/qz/");
    // Each string member gets a different value, so that two members swapped in the link would
    // show up.
    link.setAccountSession("S");
    link.setSig("G");
    link.setGameToken("T");
    link.setUserName("U");
    link.setIspopNotice(true);
    link.setCooOrderSerial("O");
    link.setGameServerId(7);
    EXPECT_EQ(AppConfig::values().ApiURL, "http://api.invalid/qz/");
    EXPECT_EQ(AppConfig::values()._session, std::optional<std::string>("S"));
    EXPECT_EQ(AppConfig::values()._sig, std::optional<std::string>("G"));
    EXPECT_EQ(AppConfig::values()._token, std::optional<std::string>("T"));
    EXPECT_EQ(AppConfig::values().UserName, std::optional<std::string>("U"));
    EXPECT_TRUE(AppConfig::values()._ispopNotice);
    EXPECT_EQ(AppConfig::values()._cooOrderSerial, std::optional<std::string>("O"));
    EXPECT_EQ(AppConfig::values()._server_id, 7);

    // Written by the shell, read through the link.
    EXPECT_EQ(link.snsUrl(), std::nullopt);
    // Read before the shell writes these members, so the values found further down must come from
    // those writes.
    EXPECT_EQ(link.cid(), "");
    EXPECT_FALSE(link.unZipMode());
    // Cleared in the shell after the link had set it to T: the link has to answer with no token
    // rather than a remembered T.
    AppConfig::values()._token.reset();
    AppConfig::values().unZipMode = true;
    AppConfig::values().ApiURL = "http://other.invalid/";
    PlatformConfig::values().platformFlag = PlatformConfig::PLATFORM_SV;
    qz::welcome::RequestConfig::values().snsUrl = "http://sns.invalid/";
    qz::Game::values().CID = "1005001";
    EXPECT_EQ(link.gameToken(), std::nullopt);
    EXPECT_TRUE(link.unZipMode());
    EXPECT_EQ(link.apiUrl(), "http://other.invalid/");
    EXPECT_EQ(link.platformFlag(), -1);
    EXPECT_EQ(link.clientVersion(), 24);
    EXPECT_EQ(link.snsUrl(), std::optional<std::string>("http://sns.invalid/"));
    EXPECT_EQ(link.cid(), "1005001");
    // Still the 7 written through the link above, now read back the same way.
    EXPECT_EQ(link.gameServerId(), 7);
    // Both addresses are built on values the shell wrote: snsUrl starts this one and ApiURL the
    // next, which follows other.invalid, the latest value, and not the api.invalid set first.
    EXPECT_EQ(qz::common::Constants::forget_accountUrl(),
              std::optional<std::string>("http://sns.invalid/account/resetPassword.php"));
    EXPECT_EQ(qz::common::Constants::config_authUrl(), "http://other.invalid/auth.php");
}

TEST_F(ShellLinkTest, ChannelReportsGoToTheAdapterAndNowhereWithoutOne)
{
    ShellLink& link = ShellLink::current();
    // A channel without an adapter: the reports go nowhere, and nothing fails.
    PlatformConfig::values().platformFlag = PlatformConfig::PLATFORM_PP;
    link.sendChannelInfo(Value::object({{"type", "init"}}));
    link.setValidUser(Value::object());

    auto adapter = base::make<RecordingAdapter>();
    // The flag stays at PLATFORM_PP; setting _platform is all it takes for the reports to arrive.
    PlatformConfig::values()._platform = adapter;
    // Mixes a name outside ASCII with numbers: the text expected below needs the name unescaped,
    // the numbers without decimals and the members in the order given here.
    const Value player = Value::object({{"name", "忍者"}, {"level", 10}, {"channel", 1}, {"type", "update"}});
    link.setValidUser(Value::object({{"7", 10}}));
    link.sendUserInfo(player);
    link.sendChannelInfo(player);
    link.setPlatformData(Value::object({{"result", 1}}));
    EXPECT_EQ(adapter->log, (std::vector<std::string>{
                                R"(setValidUser {"7":10})",
                                R"(sendUserInfo {"name":"忍者","level":10,"channel":1,"type":"update"})",
                                R"(sendChannelInfo {"name":"忍者","level":10,"channel":1,"type":"update"})",
                                R"(setPlatformData {"result":1})",
                            }));
}

TEST_F(ShellLinkTest, TheSettingsFileReachesEveryPlaceThatReadsIt)
{
    const auto file = std::filesystem::temp_directory_path() / ("qz-shell-settings-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // applyFile reads it.
    std::ofstream(file) << R"({"builtInApiUrl": "http://api.invalid/qz/", "channelDirectoryBase": "http://dir.invalid/",
        "generalContentBase": "http://cdn.invalid/", "ppAppKey": "0123456789abcdef0123456789abcdef"})";
    // As at start-up: the settings are read before anything makes the shell's values.
    qz::common::Services::remove<AppConfig::Values>();
    // ApiURL starts out as the built-in address, so Values made earlier would still hold the old
    // one; with Values removed, the first read below makes them from the new settings.
    qz::common::ClientSettings::applyFile(file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(AppConfig::values().ApiURL, "http://api.invalid/qz/");
    EXPECT_EQ(AppConfig::builtInApiURL(), "http://api.invalid/qz/");
    // The link was installed before Values was removed, so it has to look Values up at the time of
    // the call and not hold on to the old object.
    EXPECT_EQ(ShellLink::current().apiUrl(), "http://api.invalid/qz/");
    EXPECT_EQ(qz::common::Constants::Channel_Url(), "http://api.invalid/qz/server_status2.php");
    EXPECT_EQ(PlatformConfig::channelDirectoryBase(), "http://dir.invalid/");
    EXPECT_EQ(qz::common::Constants::Config_WebServer(), "http://cdn.invalid/");
    EXPECT_EQ(qz::common::Constants::ppAppKey(), "0123456789abcdef0123456789abcdef");
}
