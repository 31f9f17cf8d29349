// The entrance configuration against the stand-in: the mirrors in order, stalls, failures and
// what a document gives.
#include "UpdateFixture.h"

#include "base/Error.h"
#include "qz/AppConfig.h"
#include "qz/channel/PlatformConfig.h"
#include "qz/common/ShellLink.h"
#include "qz/welcome/RequestConfig.h"

#include <gmock/gmock.h>

#include <chrono>
#include <vector>

namespace {

using qz::welcome::RequestConfig;
using ::testing::ElementsAre;
using tools::standin::Fault;

// Keeps every answer instead of the last one, so that a callback called twice shows as a second
// element.
struct Answers : base::Object {
    std::vector<bool> got;
    void onAnswer(bool success) { got.push_back(success); }
};

class RequestConfigTest : public UpdateTest {
protected:
    // The mirrors' paths on the stand-in, in order.
    static constexpr const char* kMirrors[] = {"/cdn/entrance/1005.html", "/entrance/1005.html", "/entrance3/1005.html",
                                               "/entrance4/1005.html", "/entrance5/1005.html"};

    // The id becomes the file name at each mirror, as in /entrance/1005.html. The answer arrives
    // on a later loop turn, so callers turn the loop until `got` has an element.
    void fetch()
    {
        RequestConfig::instance().getRequestConfig("1005",
                                                   base::Callback<void(bool)>(answers.get(), &Answers::onAnswer));
    }

    std::size_t asked(int mirror) const { return server->requestsTo(kMirrors[mirror]).size(); }

    // Long enough (real time) for a request the client makes to reach the stand-in.
    static constexpr std::chrono::milliseconds kQuiet{300};

    std::shared_ptr<Answers> answers = base::make<Answers>();
};

TEST_F(RequestConfigTest, TheFirstMirrorThatServesGivesTheAddresses)
{
    fetch();
    ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
    EXPECT_THAT(answers->got, ElementsAre(true));
    EXPECT_EQ(asked(0), 1u);
    // Counts every path, so no second mirror was tried alongside the first.
    EXPECT_EQ(server->requests().size(), 1u);

    const std::string base = server->baseUrl();
    const RequestConfig::Values& values = RequestConfig::values();
    EXPECT_EQ(values.versionUrl, base + "static/version.json");
    EXPECT_EQ(values.staticUrl, base + "static/");
    EXPECT_EQ(values.channelUrl, base + "account/");
    EXPECT_EQ(values.noticeUrl, base + "static/notice.json");
    EXPECT_EQ(values.snsUrl, base + "sns/");
    // The parsed document is kept as well, under its own keys, next to the named fields.
    EXPECT_EQ(values.responseData.get("static").toString(), base + "static/");
    // The sns address is also handed on to the ShellLink, not just stored in the values.
    EXPECT_EQ(qz::common::ShellLink::current().snsUrl(), base + "sns/");
}

TEST_F(RequestConfigTest, AStalledMirrorIsReloadedTwiceThenTheNextOneServes)
{
    // A 404 moves on at once and is not retried, which is why this mirror is asked once while the
    // stalled one is asked three times.
    server->setFault(kMirrors[0], Fault{.status = 404});
    server->setFault(kMirrors[1], Fault{.delay = std::chrono::seconds(20)});
    fetch();
    // Each attempt has its own 30 s: the stalled mirror is asked again at 30000 ms, twice, and the
    // third stall moves on.
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(turnUntil([&] { return asked(1) == attempt; })) << attempt;
        // 29999 ms must change nothing and 1 ms more must end the attempt, which pins the limit at
        // 30000 from both sides.
        loop->step(29999);
        // Proving that nothing happens takes real waiting. Both ways out are watched: the same
        // mirror asked again, or the next one asked too early.
        EXPECT_FALSE(turnUntil([&] { return asked(1) > attempt || asked(2) > 0; }, kQuiet)) << attempt;
        loop->step(1);
    }
    ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
    loop->step(100000); // nothing of the given-up attempts comes back
    EXPECT_THAT(answers->got, ElementsAre(true));
    EXPECT_EQ(asked(0), 1u);
    EXPECT_EQ(asked(1), 3u);
    EXPECT_EQ(asked(2), 1u);
    EXPECT_EQ(asked(3), 0u);
    EXPECT_EQ(RequestConfig::values().staticUrl, server->baseUrl() + "static/");

    // _retryTimes is never reset in a run: from now on a stall moves on at once.
    server->clearFaults();
    server->setFault(kMirrors[2], Fault{.delay = std::chrono::seconds(20)});
    answers->got.clear();
    fetch(); // reloads the mirror that served, the third
    // Two in total: one request from the first run and one from this one.
    ASSERT_TRUE(turnUntil([&] { return asked(2) == 2; }));
    loop->step(30000);
    ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
    EXPECT_THAT(answers->got, ElementsAre(true));
    EXPECT_EQ(asked(2), 2u);
    // A single stall was enough to reach the fourth mirror, where the first run needed three
    // stalls to leave the second.
    EXPECT_EQ(asked(3), 1u);
}

TEST_F(RequestConfigTest, TheNextMirrorGetsItsOwnThirtySeconds)
{
    // The first mirror fails late (20 s into its attempt); the second still has 30 s from its start.
    server->setFault(kMirrors[0], Fault{.status = 404, .delay = std::chrono::milliseconds(1500)});
    server->setFault(kMirrors[1], Fault{.delay = std::chrono::seconds(20)});
    fetch();
    ASSERT_TRUE(turnUntil([&] { return asked(0) == 1; }));
    loop->step(20000);
    ASSERT_TRUE(turnUntil([&] { return asked(1) == 1; }));
    // Had the limit been counted from the first mirror's start, only 10 s would remain here and
    // this step would trigger a second request.
    loop->step(29999);
    EXPECT_FALSE(turnUntil([&] { return asked(1) > 1; }, kQuiet)) << "timed from the first mirror's start";
    loop->step(1);
    ASSERT_TRUE(turnUntil([&] { return asked(1) == 2; }));
}

TEST_F(RequestConfigTest, FiveFailingMirrorsGiveExactlyOneFalse)
{
    for (const char* mirror : kMirrors) server->setFault(mirror, Fault{.status = 404});
    fetch();
    ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
    // Five attempts of 30 s make 150 s, so 200 s outlasts any timer that was left running.
    loop->step(200000);
    turnUntil([] { return false; }, std::chrono::milliseconds(200)); // a moment for anything late
    EXPECT_THAT(answers->got, ElementsAre(false));
    std::vector<std::string> order;
    for (const auto& r : server->requests()) order.push_back(r.path);
    // The full list shows both the order and that no mirror was asked twice.
    EXPECT_THAT(order, ElementsAre(kMirrors[0], kMirrors[1], kMirrors[2], kMirrors[3], kMirrors[4]));
    // With no document accepted the address stays unset, which differs from the text "undefined"
    // that a missing key gives.
    EXPECT_FALSE(RequestConfig::values().versionUrl);
    EXPECT_TRUE(traced("onIOError"));
}

TEST_F(RequestConfigTest, AReplyThatIsNoJsonObjectMovesOn)
{
    // Each body arrives as a successful reply: one is no JSON, one is JSON but no object, one
    // breaks off within a string. All three have to count as a failed mirror.
    const std::pair<const char*, const char*> bodies[] = {
        {"an error page", "<html><body>502 Bad Gateway</body></html>"},
        {"a list", "[1, 2]"},
        {"a cut document", "{\"version\": \"http://x/"},
    };
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        // A later fetch starts from the mirror that served last, here the second. Without the
        // reset the next round would not begin at the first mirror.
        resetServices();
        pointSettingsAtServer();
        // Starts the counts at zero, since each round expects exactly one request per mirror.
        server->clearRequests();
        answers->got.clear();
        server->setResponse(kMirrors[0], body, "text/html");
        fetch();
        ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
        EXPECT_THAT(answers->got, ElementsAre(true));
        EXPECT_EQ(asked(0), 1u);
        EXPECT_EQ(asked(1), 1u);
        EXPECT_EQ(RequestConfig::values().staticUrl, server->baseUrl() + "static/");
    }
}

TEST_F(RequestConfigTest, TheApplicationVersionChoosesTheVersionKey)
{
    // 1.3.0 is the boundary: from there on `version` is read, below it `version2`. "1" has no
    // minor part and counts as older, while "2.10.1" is newer by its first number.
    const std::pair<const char*, const char*> cases[] = {
        {"1.3.0", "http://new/version.json"},
        {"1.2.9", "http://old/version.json"},
        {"1", "http://old/version.json"},
        {"2.10.1", "http://new/version.json"},
    };
    for (const auto& [version, expected] : cases) {
        SCOPED_TRACE(version);
        resetServices();
        pointSettingsAtServer();
        setAppVersion(version);
        answers->got.clear();
        server->setResponse(kMirrors[0], R"({"version": "http://new/version.json",
                                             "version2": "http://old/version.json", "static": 7})",
                            "text/html");
        fetch();
        ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
        EXPECT_THAT(answers->got, ElementsAre(true));
        const RequestConfig::Values& values = RequestConfig::values();
        EXPECT_EQ(values.versionUrl, expected);
        // Every value is read as text; a missing key gives "undefined".
        EXPECT_EQ(values.staticUrl, "7");
        EXPECT_EQ(values.noticeUrl, "undefined");
        EXPECT_EQ(values.channelUrl, "undefined");
    }
}

TEST_F(RequestConfigTest, TheBuiltInAccountServiceCanStandForTheChannel)
{
    // The flag replaces the channel address alone; the static address still comes from the
    // document.
    qz::PlatformConfig::values()._useBuiltInApiUrl = true;
    fetch();
    ASSERT_TRUE(turnUntil([&] { return !answers->got.empty(); }));
    EXPECT_EQ(RequestConfig::values().channelUrl, qz::AppConfig::builtInApiURL());
    EXPECT_EQ(RequestConfig::values().staticUrl, server->baseUrl() + "static/");
}

TEST_F(RequestConfigTest, TheMirrorsAreTheSettingsAndTheInstanceIsOne)
{
    // These are prefixes ending in a slash. With "1005.html" added they give the paths in
    // kMirrors.
    EXPECT_EQ(RequestConfig::ENTRANCE_URL1(), server->baseUrl() + "cdn/entrance/");
    EXPECT_EQ(RequestConfig::ENTRANCE_URL5(), server->baseUrl() + "entrance5/");
    EXPECT_EQ(&RequestConfig::instance(), &RequestConfig::instance());
    // The single instance exists by now, and constructing another one directly throws.
    EXPECT_THROW(RequestConfig(), base::Error);
}

} // namespace
