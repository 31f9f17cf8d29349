// The channel directory request, against a loopback server.
#include "qz/channel/PlatformConfig.h"

#include "base/Trace.h"
#include "base/Value.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "qz/AppConfig.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/GameLink.h"
#include "qz/common/Services.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using qz::AppConfig;
using qz::PlatformConfig;
using testsupport::LoopbackHttpServer;

struct Notices : qz::common::GameLink {
    std::vector<std::string> shown;
    void addSystemNotice(const std::string& text) override { shown.push_back(text); }
};

struct Answers : base::Object {
    std::vector<base::Value> atlases;
    void onAddress(const base::Value& atlas) { atlases.push_back(atlas); }
};

class ChannelDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ask() takes its five second limit from steady_clock and not from this manual clock, so
        // the wait ends even if nothing moves the loop's time.
        platform::Loop::reset(std::make_shared<platform::ManualClock>());
        qz::common::Services::reset();
        notices = std::make_shared<Notices>();
        qz::common::GameLink::install(notices);
        // The sink gets a string_view and stores its own copy of the text, since the viewed
        // characters need not outlive the call. It captures this, so TearDown has to put the
        // earlier sink back before the fixture is destroyed.
        previousSink = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override
    {
        base::setTraceSink(std::move(previousSink));
        qz::common::Services::reset();
        platform::Loop::reset();
    }

    static LoopbackHttpServer::Reply reply(int status, std::string body)
    {
        LoopbackHttpServer::Reply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }

    // Asks the directory served by `reply` and turns the loop until the answer was handled.
    void ask(LoopbackHttpServer::Reply reply)
    {
        // The handler holds a copy of the reply and gives it to every request. A second ask()
        // builds the new server before the old one is destroyed, so the address can differ each
        // time and the next line must set the directory base again.
        server = std::make_unique<LoopbackHttpServer>([reply](const LoopbackHttpServer::Request&) { return reply; });
        qz::common::ClientSettings::values().channelDirectoryBase = server->url("/dir/");
        // The callback is made from a plain pointer; the fixture's answers member keeps the object
        // alive for it. The value after it is handed back to onAddress on success, which is how a
        // caller can tell its requests apart.
        PlatformConfig::requestApiUrl(base::Callback<void(const base::Value&)>(answers.get(), &Answers::onAddress),
                                      base::Value("the atlas"));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Either an answer or a notice ends the wait. Entries left from an earlier ask() would end
        // it before the loop turns once, so a test that asks repeatedly must clear them first.
        // Running out of time reports nothing here; the caller's checks then fail.
        while (answers->atlases.empty() && notices->shown.empty() && std::chrono::steady_clock::now() < until)
            platform::Loop::instance().runOnce(5);
    }

    std::shared_ptr<Notices> notices;
    std::shared_ptr<Answers> answers = base::make<Answers>();
    std::unique_ptr<LoopbackHttpServer> server;
    std::vector<std::string> traces;
    base::TraceSink previousSink;
};

TEST_F(ChannelDirectoryTest, TheAnsweredAddressBecomesTheAccountServiceBase)
{
    PlatformConfig::values().platformFlag = 1003;
    ask(reply(200, "https://accounts.example/qz/"));
    ASSERT_EQ(answers->atlases.size(), 1u);
    EXPECT_EQ(answers->atlases[0].toString(), "the atlas");
    EXPECT_EQ(AppConfig::values().ApiURL, "https://accounts.example/qz/");
    EXPECT_TRUE(notices->shown.empty());
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The target is the base path "/dir/" set by ask(), the script name, and platformFlag as the
    // sns parameter, here 1003. The spelling "channle" is what the client sends.
    EXPECT_EQ(requests[0].target, "/dir/channle.php?sns=1003");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_NE(std::find(traces.begin(), traces.end(), "AppConfig.ApiURL:https://accounts.example/qz/"), traces.end());
}

TEST_F(ChannelDirectoryTest, TheTracedAnswerHasItsSecretsBlottedOut)
{
    ask(reply(200, "https://accounts.example/qz/?openid=o-77&sig=5d41&x=1"));
    ASSERT_EQ(answers->atlases.size(), 1u);
    EXPECT_EQ(AppConfig::values().ApiURL, "https://accounts.example/qz/?openid=o-77&sig=5d41&x=1");
    // Only the trace is masked: the line above expects ApiURL to keep the full answer. The values
    // of openid and sig become "***", while x=1 stays readable.
    EXPECT_NE(
        std::find(traces.begin(), traces.end(), "AppConfig.ApiURL:https://accounts.example/qz/?openid=***&sig=***&x=1"),
        traces.end());
    for (const auto& t : traces) EXPECT_EQ(t.find("o-77"), std::string::npos) << t;
}

TEST_F(ChannelDirectoryTest, AFailedRequestOrAnAnswerThatIsNoAddressTellsThePlayerAndChangesNothing)
{
    // The first two bodies would be usable addresses, so the status alone must reject them. The
    // other four come with status 200 and must be rejected for their content; the last one even
    // starts like a proper address.
    const std::vector<std::pair<const char*, LoopbackHttpServer::Reply>> cases = {
        {"server error", reply(500, "http://a/")},
        {"a redirect without a location", reply(302, "http://a/")},
        {"empty answer", reply(200, "")},
        {"not a web address", reply(200, "file:///etc/")},
        {"an error page", reply(200, "<html>down for maintenance</html>")},
        {"an address with a line break", reply(200, "http://a/\r\nX: y")},
    };
    for (const auto& [what, answer] : cases) {
        SCOPED_TRACE(what);
        notices->shown.clear();
        ask(answer);
        // Comparing the whole list also proves that the player is told once per failure, not
        // several times.
        EXPECT_EQ(notices->shown, std::vector<std::string>{"请求服务器失败！"});
        EXPECT_TRUE(answers->atlases.empty());
        EXPECT_EQ(AppConfig::values().ApiURL, AppConfig::builtInApiURL());
    }
}

} // namespace
