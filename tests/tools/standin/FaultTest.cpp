/*
 * Drives a real `Server` over HTTP and checks what a client observes when an answer is delayed,
 * stalled, padded, truncated, corrupted or replaced, and when the server itself ends. The
 * `StandinFaults` tests share a fixture that starts a server and gives `/r.json` a known body;
 * each test then sets a `Fault` on a path and fetches that path. The `StandinLifetime` tests build
 * their own servers, since they vary the bounds or stop the server themselves. Results are judged
 * from the client's side through `fetch::get`, and in places from the server's own record of
 * requests.
 */
#include "base/Error.h"
#include "tools/standin/Server.h"
#include "tools/standin/testing/HttpFetch.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace std::chrono_literals;
using tools::standin::Fault;
using tools::standin::Options;
using tools::standin::Server;
namespace fetch = tools::standin::testing;

namespace {

// Bounds that end a hung test: the server stops by itself after 20 s, and no single fault holds an
// answer much beyond 10 s, even where a test asks for a stall of 20000 ms.
Options testOptions()
{
    Options o;
    o.maxLifetime = 20s;
    o.maxFaultWait = 10s;
    return o;
}

// Googletest builds a new fixture for each test, so faults, canned answers and the request record
// never carry over from one test to the next.
class StandinFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start();
        server.setResponse("/r.json", body, "application/json");
    }
    // `baseUrl()` already ends in a slash, so paths are given here without a leading one, while
    // `setFault` and `setResponse` take them with it.
    std::string url(const std::string& path) const { return server.baseUrl() + path; }

    const std::string body = R"([{"mod":3,"act":1,"data":{"name":"standin"}}])";
    Server server{testOptions()};
};

} // namespace

TEST_F(StandinFaults, StatusCodeKeepsTheBody)
{
    for (int status : {404, 500, 503}) {
        // Setting a fault on a path replaces the one before it, so each round sees its own status.
        server.setFault("/r.json", Fault{.status = status});
        auto r = fetch::get(url("r.json"));
        EXPECT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.body, body);
    }
    EXPECT_EQ(server.requests().back().status, 503);
}

TEST_F(StandinFaults, DelayHoldsTheWholeAnswer)
{
    server.setFault("/r.json", Fault{.delay = 300ms});
    auto r = fetch::get(url("r.json"));
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_GE(r.elapsed, 300ms);
    EXPECT_EQ(r.body, body);
    // A client that gives up sooner sees a time-out with nothing received.
    server.setFault("/r.json", Fault{.delay = 2000ms});
    auto early = fetch::get(url("r.json"), 200ms);
    EXPECT_TRUE(early.timedOut) << early.error;
    // Status 0 means that not even a status line arrived, which tells a delay from a stall, where
    // the status comes first.
    EXPECT_EQ(early.status, 0);
}

TEST_F(StandinFaults, StallAfterPartOfTheBodyTimesTheClientOut)
{
    // The client's patience leaves a busy machine time to deliver the first bytes; the stall is
    // far longer than both.
    server.setFault("/r.json", Fault{.stallAfter = 10, .stallFor = 20000ms});
    auto r = fetch::get(url("r.json"), 1500ms);
    EXPECT_TRUE(r.timedOut) << r.error;
    EXPECT_EQ(r.status, 200); // the status line and the first bytes came
    // The ten bytes are `[{"mod":3,`.
    EXPECT_EQ(r.body, body.substr(0, 10));
    EXPECT_LT(r.elapsed, 10000ms);
    // A patient client gets the first part and then a connection closed short.
    server.setFault("/r.json", Fault{.stallAfter = 10, .stallFor = 300ms});
    // With 5000 ms of patience the client outlasts the 300 ms stall. The rest of the body is not
    // sent afterwards, so this ends as `cutShort` and not as `timedOut`.
    auto patient = fetch::get(url("r.json"), 5000ms);
    EXPECT_TRUE(patient.cutShort) << patient.error;
    EXPECT_GE(patient.elapsed, 300ms);
    EXPECT_EQ(patient.body, body.substr(0, 10));
}

TEST_F(StandinFaults, StalledAnswersDoNotHoldUpOthers)
{
    server.setFault("/r.json", Fault{.stallAfter = 1, .stallFor = 3000ms});
    std::vector<std::thread> stalled;
    for (int i = 0; i < 10; ++i) stalled.emplace_back([&] { fetch::get(url("r.json"), 1500ms); });
    // Waits until the server has seen all ten requests; otherwise the next fetch could overtake
    // them and prove nothing.
    ASSERT_TRUE(server.waitForRequests(10, 5s));
    // The limit of 1000 ms is below both the stalled clients' 1500 ms and the 3000 ms stall, so an
    // answer queued behind them would be late.
    auto r = fetch::get(url("static/version.json"), 1000ms);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_LT(r.elapsed, 1000ms);
    for (auto& t : stalled) t.join();
}

TEST_F(StandinFaults, AStallEndsWhenTheClientGoes)
{
    // More stalled answers than the server has threads, each given up by its client at once: the
    // threads come back for the next requests long before the stalls would have ended.
    server.setFault("/r.json", Fault{.stallAfter = 1, .stallFor = 10000ms});
    for (int i = 0; i < 24; ++i) {
        const auto r = fetch::get(url("r.json"), 100ms);
        EXPECT_TRUE(r.timedOut) << r.error;
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 24; ++i) {
        const auto r = fetch::get(url("static/version.json"), 3000ms);
        EXPECT_TRUE(r.ok()) << r.error;
    }
    // Twenty-four answers within 5 s are possible only if threads were released early, as one full
    // stall alone lasts 10 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5000ms);
}

TEST_F(StandinFaults, PaddingMakesAnOversizedBodyWithOrWithoutItsLength)
{
    // 1048576 + 3 = 1048579 bytes, just over 1 MiB and not a round size.
    constexpr std::size_t kTotal = (std::size_t(1) << 20) + 3;
    for (const bool unannounced : {false, true}) {
        SCOPED_TRACE(unannounced ? "in chunks" : "with its length");
        server.setFault("/r.json", Fault{.padTo = kTotal, .unannounced = unannounced});
        const auto r = fetch::get(url("r.json"));
        EXPECT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(r.body.size(), kTotal);
        EXPECT_EQ(r.body.substr(0, body.size()), body);
        // Everything after the original body must be the filler `x`; `npos` means no other byte
        // was found.
        EXPECT_EQ(r.body.find_first_not_of('x', body.size()), std::string::npos);
    }
}

TEST_F(StandinFaults, TruncationClosesShortOfTheAnnouncedLength)
{
    server.setFault("/r.json", Fault{.truncateAt = 7});
    auto r = fetch::get(url("r.json"));
    EXPECT_TRUE(r.cutShort) << r.error;
    EXPECT_EQ(r.body, body.substr(0, 7));
    // Truncating at the full length or beyond sends the body whole.
    server.setFault("/r.json", Fault{.truncateAt = body.size() + 5});
    auto whole = fetch::get(url("r.json"));
    EXPECT_TRUE(whole.ok()) << whole.error;
    EXPECT_EQ(whole.body, body);
}

TEST_F(StandinFaults, MalformedJsonArrivesCompleteButCutInHalf)
{
    server.setFault("/r.json", Fault{.malformedJson = true});
    auto r = fetch::get(url("r.json"));
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    // Half of the 45 bytes is 22, ending at `"dat`. Unlike a truncation, the transfer itself is
    // complete, so `ok()` holds and only parsing the body would fail.
    EXPECT_EQ(r.body, body.substr(0, body.size() / 2));
}

TEST_F(StandinFaults, WrongBytesKeepTheLength)
{
    server.setFault("/static/up1/standin/readme.txt", Fault{.corruptBytes = true});
    auto r = fetch::get(url("static/up1/standin/readme.txt"));
    // The fault has no count and would spoil the reference copy too, so it is cleared before the
    // second fetch.
    server.clearFaults();
    auto good = fetch::get(url("static/up1/standin/readme.txt"));
    ASSERT_TRUE(r.ok() && good.ok());
    EXPECT_EQ(r.body.size(), good.body.size());
    EXPECT_NE(r.body, good.body);
    // Each side is cast to `unsigned char` because a plain `char` may be negative. As an example
    // of the inversion, 0x41 would arrive as 0xBE.
    EXPECT_EQ(static_cast<unsigned char>(r.body[0]), 0xFFu ^ static_cast<unsigned char>(good.body[0]));

    server.setFault("/r.json", Fault{.body = std::string("<html>proxy error</html>")});
    EXPECT_EQ(fetch::get(url("r.json")).body, "<html>proxy error</html>");
}

TEST_F(StandinFaults, CountedFaultsHitOnlyTheNextRequestsOfTheirPath)
{
    // The first mirror fails twice, then recovers; the second is untouched.
    server.setFault("/cdn/entrance/1005.html", Fault{.status = 500, .times = 2});
    EXPECT_EQ(fetch::get(url("cdn/entrance/1005.html")).status, 500);
    EXPECT_EQ(fetch::get(url("entrance/1005.html")).status, 200);
    // The query is not part of the path a fault matches, so this request uses up the second of the
    // two failures. The fetch of `entrance/1005.html` in between used none.
    EXPECT_EQ(fetch::get(url("cdn/entrance/1005.html?again")).status, 500);
    EXPECT_EQ(fetch::get(url("cdn/entrance/1005.html")).status, 200);

    server.setFault("/r.json", Fault{.status = 500});
    // Without `times` the fault stays until it is cleared.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fetch::get(url("r.json")).status, 500);
    server.clearFault("/r.json");
    EXPECT_EQ(fetch::get(url("r.json")).status, 200);
}

TEST(StandinLifetime, StopsByItselfAfterItsLifetime)
{
    Options o;
    // Long enough for the first request to be served on a busy machine.
    o.maxLifetime = 1500ms;
    Server server(o);
    server.start();
    auto base = server.baseUrl();
    EXPECT_EQ(fetch::get(base + "static/version.json").status, 200);
    EXPECT_TRUE(server.waitUntilStopped(6000ms));
    EXPECT_FALSE(server.running());
    // `refused` shows that the port no longer accepts connections, beyond `running()` being false.
    EXPECT_TRUE(fetch::get(base + "static/version.json", 1000ms).refused);
}

TEST(StandinLifetime, StopsByItselfAfterItsRequestBound)
{
    Options o;
    o.maxLifetime = 20s;
    o.maxRequests = 2;
    Server server(o);
    server.start();
    auto base = server.baseUrl();
    EXPECT_EQ(fetch::get(base + "static/version.json").status, 200);
    EXPECT_EQ(fetch::get(base + "static/version.json").status, 200);
    // The request past the bound gets 503 and is left out of the record, which is why `requests()`
    // still holds two below. The 20 s lifetime cannot explain a stop within 3 s.
    EXPECT_EQ(fetch::get(base + "static/version.json").status, 503);
    EXPECT_TRUE(server.waitUntilStopped(3000ms));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(StandinLifetime, DestructorEndsAStalledAnswerAtOnce)
{
    fetch::FetchResult r;
    std::chrono::steady_clock::duration stopTook{};
    {
        Options o;
        o.maxLifetime = 20s;
        auto server = std::make_unique<Server>(o);
        server->start();
        server->setFault("/static/version.json", Fault{.stallAfter = 5, .stallFor = 15s});
        std::thread client([&] { r = fetch::get(server->baseUrl() + "static/version.json", 10s); });
        // The client thread calls `server->baseUrl()`, so its request must have arrived before
        // `reset()` empties the pointer.
        ASSERT_TRUE(server->waitForRequests(1, 5s));
        std::this_thread::sleep_for(300ms); // the first bytes are on their way
        auto start = std::chrono::steady_clock::now();
        server.reset();
        stopTook = std::chrono::steady_clock::now() - start;
        // Joining before the checks makes it safe to read `r`, which the client thread writes.
        client.join();
    }
    // The stall asked for is 15 s and the client waits up to 10 s, so under 3 s means the
    // destructor broke the stall off.
    EXPECT_LT(stopTook, 3s);
    EXPECT_TRUE(r.cutShort) << r.error;
    EXPECT_EQ(r.body.size(), 5u);
}

TEST(StandinLifetime, AStoppedServerDoesNotStartAgain)
{
    Options o;
    o.maxLifetime = 5s;
    Server server(o);
    int port = server.start();
    EXPECT_EQ(server.start(), port); // already running: the same port
    server.stop();
    server.stop();
    EXPECT_FALSE(server.running());
    // Stopping is final: `start()` may be repeated while running and `stop()` at any time, but a
    // start after a stop throws.
    EXPECT_THROW(server.start(), base::IllegalOperationError);
}

TEST(StandinLifetime, FaultWaitsAreBounded)
{
    Options o;
    o.maxLifetime = 20s;
    o.maxFaultWait = 200ms;
    Server server(o);
    server.start();
    server.setFault("/static/version.json", Fault{.delay = 60s});
    auto r = fetch::get(server.baseUrl() + "static/version.json", 5s);
    // The 60 s delay is cut to 200 ms and the answer is then sent whole; uncut, it would exceed
    // the client's 5 s.
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_LT(r.elapsed, 3s);
}

TEST(StandinLifetime, BindingATakenPortFails)
{
    Options o;
    o.maxLifetime = 5s;
    Server first(o);
    // `start()` returns the port in use, which the second server is then told to bind while the
    // first still holds it.
    o.port = first.start();
    Server second(o);
    EXPECT_THROW(second.start(), std::exception);
    second.stop(); // harmless on a server that never ran
}
