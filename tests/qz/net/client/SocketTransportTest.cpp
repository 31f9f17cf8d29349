// The network client over the socket transport (channel -1) against the stand-in's socket mode:
// login frames both ways, sequence numbers, and a receive stream cut in every awkward way.
#include "ClientFixture.h"

#include "base/ByteArray.h"
#include "base/Json.h"
#include "platform/net/HttpTransfers.h"
#include "qz/common/Debug.h"
#include "qz/common/ShellLink.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "support/HostilePeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>
#include <thread>

using namespace netclient_test;
using namespace std::chrono_literals;
using base::Value;
using qz::net::client::QzClient;
using qz::net::client::packet::PacketFrame;
using Strings = std::vector<std::string>;

namespace {

std::string replyFrame(int module, int action, const Value& data)
{
    base::ByteArray out;
    PacketFrame::writeReply(out, module, action, data);
    return std::string(out.view());
}

// A reply frame whose data travels as the bytes given.
std::string rawReplyFrame(int module, int action, const std::string& payload)
{
    base::ByteArray out;
    PacketFrame::writeReplyBytes(out, module, action, base::ByteArray(payload));
    return std::string(out.view());
}

std::string lengthPrefix(std::uint32_t n)
{
    return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
}

// A loopback port that nobody listens on.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

class SocketTransportTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        shell->flag = qz::common::ShellLink::PLATFORM_SV;
        tools::standin::Options options;
        options.maxLifetime = std::chrono::seconds(30);
        options.socket = true;
        server = std::make_unique<tools::standin::Server>(options);
        server->start();
        makeClient(server->socketPort());
    }

    void makeClient(int port)
    {
        client = base::make<QzClient>("127.0.0.1", port);
        client->modAccount()->listener = account;
        client->setClientListener(owner);
    }

    bool connectNow()
    {
        client->connect();
        return pumpUntil([&] { return client->connected(); }) && server->waitForSocketConnections(1, 5s);
    }

    // Turns the loop for a while, for what should not happen.
    void pumpFor(std::chrono::milliseconds d)
    {
        pumpUntil([] { return false; }, int(d.count()));
    }

    std::vector<tools::standin::RecordedRequest> frames() const { return server->requestsTo("/socket"); }
};

} // namespace

TEST_F(SocketTransportTest, LoginFramesTravelBothWays)
{
    client->connect();
    EXPECT_FALSE(client->connected()) << "the connection comes up from the loop";
    EXPECT_TRUE(owner->log.empty());
    ASSERT_TRUE(pumpUntil([&] { return client->connected(); }));
    EXPECT_EQ(owner->log, std::vector<std::string>{"connection"});

    client->modAccount()->requestLogin("standin", 1, "sig", "", Value::object());
    ASSERT_TRUE(pumpUntil([&] { return !account->log.empty(); }));
    EXPECT_EQ(account->log, std::vector<std::string>{"login 1001"});
    ASSERT_TRUE(account->login);
    EXPECT_EQ(account->login->token, std::optional<std::string>("standin-game-token"));
    EXPECT_TRUE(ui->calls.empty()) << "no busy indicator on the socket";
    EXPECT_TRUE(traced("onPacket_2_2: {"));

    client->modAccount()->requestVersion();
    ASSERT_TRUE(pumpUntil([&] { return account->log.size() == 2; }));
    EXPECT_EQ(account->log[1], "version 24");

    const auto sent = frames();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sequence, 1);
    EXPECT_EQ(sent[0].moduleId, 2);
    EXPECT_EQ(sent[0].actId, 2);
    EXPECT_EQ(sent[0].data["account"], Value("standin"));
    EXPECT_EQ(sent[0].data["server_id"], Value(1));
    EXPECT_EQ(sent[1].sequence, 2);
    EXPECT_EQ(sent[1].actId, 1);
    EXPECT_TRUE(sent[1].data.isNull()) << "a request without object carries only its action";
    EXPECT_EQ(sent[1].body.size(), 8u);
}

TEST_F(SocketTransportTest, SequenceNumbersStartAtOneOnEveryConnectAndWrapAt16Bits)
{
    EXPECT_EQ(client->nextSeqId(), 1);
    for (int i = 2; i <= 0xFFFF; ++i) ASSERT_EQ(client->nextSeqId(), i);
    EXPECT_EQ(client->nextSeqId(), 0);
    EXPECT_EQ(client->nextSeqId(), 1);

    ASSERT_TRUE(connectNow());
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(1));
    client->disconnect();
    EXPECT_EQ(owner->log.back(), "lost true");
    ASSERT_TRUE(connectNow());
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(frames()[0].sequence, 1);
    EXPECT_EQ(frames()[1].sequence, 1);
}

TEST_F(SocketTransportTest, SendingWhileNotConnectedIsTracedAndTakesNoSequenceNumber)
{
    client->modAccount()->requestVersion();
    EXPECT_TRUE(traced("client has been closed, this = [object QzClient]"));
    ASSERT_TRUE(connectNow());
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(frames()[0].sequence, 1);
    pumpFor(100ms);
    EXPECT_EQ(frames().size(), 1u) << "the request sent before the connection is lost, not queued";
}

TEST_F(SocketTransportTest, FramesAreHandledHoweverTheStreamIsCut)
{
    addProbe(3, /*throwOn=*/9);
    ASSERT_TRUE(connectNow());
    const std::string a = replyFrame(3, 1, Value::object({{"n", 1}}));
    const std::string b = replyFrame(3, 2, Value("two"));
    std::string damaged = replyFrame(3, 5, Value(5));
    damaged[5] ^= 0x01; // the checksum's low byte

    struct Case {
        const char* name;
        std::vector<std::string> writes; // each sent on its own, the loop turning in between
        std::vector<std::string> handled;
        const char* trace;
    } cases[] = {
        {"a reply split inside its length and inside its body",
         {a.substr(0, 3), a.substr(3, 6), a.substr(9)},
         {"3/1 [object Object]"},
         nullptr},
        {"two frames in one read", {a + b}, {"3/1 [object Object]", "3/2 two"}, nullptr},
        {"a bad checksum drops only its frame", {damaged + b}, {"3/2 two"}, "checksum = "},
        {"a frame without data gives null", {replyFrame(3, 4, Value(nullptr))}, {"3/4 null"}, nullptr},
        {"a module without processor", {replyFrame(16, 1, Value(1)) + b}, {"3/2 two"}, "no such module = 16"},
        {"a failing handler does not stop the next frame",
         {replyFrame(3, 9, Value(9)) + b},
         {"3/9 9", "3/2 two"},
         "socket frame failed: handler failed on purpose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probeLog.clear();
        traces.clear();
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            ASSERT_EQ(server->sendSocketBytes(c.writes[i]), 1u);
            if (i + 1 < c.writes.size()) {
                pumpFor(50ms);
                EXPECT_TRUE(probeLog.empty()) << "nothing before the frame is whole";
            }
        }
        ASSERT_TRUE(pumpUntil([&] { return probeLog.size() >= c.handled.size(); }));
        pumpFor(30ms);
        EXPECT_EQ(probeLog, c.handled);
        if (c.trace) {
            EXPECT_TRUE(traced(c.trace)) << c.trace;
        }
        EXPECT_TRUE(client->connected());
    }
    EXPECT_EQ(owner->log, std::vector<std::string>{"connection"});
}

TEST_F(SocketTransportTest, AFrameLengthOutsideTheSaneRangeEndsTheConnection)
{
    addProbe(3);
    for (std::uint32_t length : {0xFFFFFFFFu, 0u, 5u, 1025u}) {
        SCOPED_TRACE(length);
        traces.clear();
        owner->log.clear();
        client->setMaxFrameLength(1024);
        ASSERT_TRUE(connectNow());
        // A good frame first: it is handled before the stream goes bad.
        ASSERT_EQ(server->sendSocketBytes(replyFrame(3, 1, Value(1)) + lengthPrefix(length) + "garbage"), 1u);
        ASSERT_TRUE(pumpUntil([&] { return !client->connected(); }));
        EXPECT_EQ(owner->log, (std::vector<std::string>{"connection", "lost true"}));
        EXPECT_TRUE(traced("socket stream refused, closing the connection: socket frame length"));
        ASSERT_TRUE(pumpUntil([&] { return server->socketConnections() == 0; }));
    }
    EXPECT_EQ(probeLog.size(), 4u);
}

TEST_F(SocketTransportTest, TheServerClosingIsALossTheClientDidNotAskFor)
{
    ASSERT_TRUE(connectNow());
    server->closeSocketConnections();
    ASSERT_TRUE(pumpUntil([&] { return !client->connected(); }));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"connection", "lost false"}));
    // Connecting again works with a new socket.
    ASSERT_TRUE(connectNow());
    EXPECT_EQ(owner->log.back(), "connection");
}

TEST_F(SocketTransportTest, NobodyListeningEndsInALossAndDisconnectingWhileConnectingStaysQuiet)
{
    makeClient(closedPort());
    client->connect();
    ASSERT_TRUE(pumpUntil([&] { return !owner->log.empty(); }));
    EXPECT_EQ(owner->log, std::vector<std::string>{"lost true"});

    makeClient(server->socketPort());
    owner->log.clear();
    client->connect();
    client->disconnect();
    pumpFor(200ms);
    EXPECT_EQ(owner->log, std::vector<std::string>{"lost true"}) << "a connection given up is never reported";
    EXPECT_FALSE(client->connected());
}

TEST_F(SocketTransportTest, AWriteThatFailsDisconnects)
{
    ASSERT_TRUE(connectNow());
    // The server goes away while the loop is not turning, so the client still counts as connected.
    server->closeSocketConnections();
    for (int i = 0; i < 500 && server->socketConnections() > 0; ++i) std::this_thread::sleep_for(2ms);
    ASSERT_EQ(server->socketConnections(), 0u);
    // The first write may still be taken by the system; the peer's reset makes a later one fail.
    for (int i = 0; i < 50 && client->connected(); ++i) {
        client->modAccount()->requestVersion();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(client->connected());
    EXPECT_TRUE(traced("socket write error: "));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"connection", "lost true"}));
}

TEST_F(SocketTransportTest, AFrameBegunAndNotFinishedInTheStallTimeOutEndsTheConnection)
{
    addProbe(3);
    const double stall = platform::HttpTransfers::stallTimeout();
    ASSERT_GT(stall, 1000.0);
    const std::string a = replyFrame(3, 1, Value(1));
    const std::string b = replyFrame(3, 2, Value(2));

    // Each step is sent, the bytes are let in, then the loop's clock moves on by `wait` ms.
    struct Step {
        std::string bytes;
        double wait;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Strings handled;
        bool lost;
    } cases[] = {
        {"half a frame, then nothing", {{a.substr(0, 9), stall}}, {}, true},
        {"three bytes of a length, then nothing", {{a.substr(0, 3), stall}}, {}, true},
        {"the rest just in time", {{a.substr(0, 9), stall - 10}, {a.substr(9), 20}}, {"3/1 1"}, false},
        // The time-out runs from when a frame begins: a frame that ends starts the clock again
        // for the next one, a trickle of bytes does not.
        {"a new frame begun as one ends",
         {{a.substr(0, 9), stall - 10}, {a.substr(9) + b.substr(0, 5), stall - 10}},
         {"3/1 1"},
         false},
        {"the same frame trickling in", {{a.substr(0, 5), stall / 2}, {a.substr(5, 3), stall / 2}}, {}, true},
        {"whole frames only", {{a, stall}, {b, stall}}, {"3/1 1", "3/2 2"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probeLog.clear();
        traces.clear();
        owner->log.clear();
        ASSERT_TRUE(connectNow());
        for (const auto& step : c.steps) {
            ASSERT_EQ(server->sendSocketBytes(step.bytes), 1u);
            pumpFor(50ms);
            loop->step(step.wait);
        }
        pumpFor(20ms);
        EXPECT_EQ(probeLog, c.handled);
        EXPECT_EQ(!client->connected(), c.lost);
        EXPECT_EQ(owner->log, c.lost ? (Strings{"connection", "lost true"}) : (Strings{"connection"}));
        EXPECT_EQ(traced("socket frame stalled, closing the connection"), c.lost);
        client->disconnect();
        ASSERT_TRUE(pumpUntil([&] { return server->socketConnections() == 0; }));
    }
}

TEST_F(SocketTransportTest, TheTraceOfAFrameIsCutHoweverLargeTheDataItStandsFor)
{
    addProbe(3);
    ASSERT_TRUE(connectNow());
    // An object holding the level below twice, 200 levels deep: a few bytes of AMF3 that stand
    // for a text of 2^200 members.
    Value data = Value::object({{"leaf", 1}});
    for (int k = 0; k < 200; ++k) data = Value::object({{"a", data}, {"b", data}});
    ASSERT_EQ(server->sendSocketBytes(replyFrame(3, 1, data) + replyFrame(3, 2, Value("next"))), 1u);
    ASSERT_TRUE(pumpUntil([&] { return probeLog.size() == 2; }));
    EXPECT_EQ(probeLog, (Strings{"3/1 [object Object]", "3/2 next"}));
    std::size_t longest = 0;
    for (const auto& t : traces) longest = std::max(longest, t.size());
    EXPECT_LT(longest, 2 * qz::common::Debug::kMaxDataText);
    EXPECT_TRUE(traced("onPacket_3_1: {\n  \"a\": {\n    \"a\": {"));
    EXPECT_TRUE(client->connected());
}

TEST_F(SocketTransportTest, ABurstIsHandedOutOneFramePerTurnOfTheLoop)
{
    addProbe(3);
    ASSERT_TRUE(connectNow());
    ASSERT_EQ(
        server->sendSocketBytes(replyFrame(3, 1, Value(1)) + replyFrame(3, 2, Value(2)) + replyFrame(3, 3, Value(3))),
        1u);
    ASSERT_TRUE(pumpUntil([&] { return !probeLog.empty(); }));
    EXPECT_EQ(probeLog, Strings{"3/1 1"});
    loop->runOnce(0);
    EXPECT_EQ(probeLog, (Strings{"3/1 1", "3/2 2"}));
    loop->runOnce(0);
    EXPECT_EQ(probeLog, (Strings{"3/1 1", "3/2 2", "3/3 3"}));
}

TEST_F(SocketTransportTest, FramesThatUnpackPastTheirBudgetAreRefusedOnePerTurnAndTheLoopGoesOn)
{
    addProbe(3);
    ASSERT_TRUE(connectNow());
    // 306 KB inflating to 256 MiB, then 3 KB decoding to a million empty objects, then a burst of
    // six more of those, then a good frame: all sent at once.
    std::string stream = rawReplyFrame(3, 1, hostile::zlibBomb(std::size_t(256) << 20));
    const std::string objects = rawReplyFrame(3, 2, hostile::emptyObjects(1'000'000));
    EXPECT_LT(objects.size(), 8000u);
    for (int k = 0; k < 7; ++k) stream += objects;
    stream += replyFrame(3, 3, Value("good"));

    const auto refused = [&] {
        std::size_t n = 0;
        for (const auto& t : traces) n += t.find("socket frame failed: ") != std::string::npos;
        return n;
    };
    hostile::TurnWatch watch;
    ASSERT_EQ(server->sendSocketBytes(stream), 1u);
    const auto until = std::chrono::steady_clock::now() + 20s;
    std::size_t mostInATurn = 0;
    while (probeLog.empty() && std::chrono::steady_clock::now() < until) {
        const std::size_t before = refused();
        watch.turn(*loop, 5);
        mostInATurn = std::max(mostInATurn, refused() - before);
    }
    EXPECT_EQ(probeLog, Strings{"3/3 good"});
    EXPECT_EQ(mostInATurn, 1u);
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(owner->log, Strings{"connection"});
    std::size_t inflated = 0;
    std::size_t decoded = 0;
    for (const auto& t : traces) {
        if (t.find("socket frame failed: the data would inflate to more than 4194304 bytes") != std::string::npos)
            ++inflated;
        if (t.find("socket frame failed: Error #2173: Unable to read object in stream: the data would decode to "
                   "more than the limit of 16777216 bytes.") != std::string::npos)
            ++decoded;
    }
    EXPECT_EQ(inflated, 1u);
    EXPECT_EQ(decoded, 7u);
    // What each turn costs the loop's thread (not the stand-in's): the burst never holds the loop.
    if (hostile::TurnWatch::kMeaningful) {
        EXPECT_LT(watch.longestTurnMs(), 100.0);
        EXPECT_LT(watch.peakGrowthMb(), 100.0);
    }
    std::cout << "longest turn " << watch.longestTurnMs() << " ms, peak memory +" << watch.peakGrowthMb() << " MB\n";
}
