#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Value.h"
#include "qz/net/client/packet/PacketCreator.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "qz/net/client/packet/PacketFrameParser.h"
#include "tools/standin/Server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using qz::net::client::packet::PacketCreator;
using qz::net::client::packet::PacketFrame;
using qz::net::client::packet::PacketFrameParser;
using tools::standin::Message;
using tools::standin::Options;
using tools::standin::Server;

namespace {

// A blocking client of the socket mode that writes request frames and reads reply frames.
class FrameClient {
public:
    explicit FrameClient(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~FrameClient() { ::close(fd_); }

    bool connected() const { return connected_; }

    // The action is the first short of the payload, ahead of the object, while sequence and module
    // go to writeRequest for the frame around it. Returning a string instead of sending lets a
    // test join several frames into one write or damage a byte first.
    static std::string request(std::uint16_t sequence, int module, int action, const base::Value& object)
    {
        auto payload = PacketCreator::getEmptyPacket();
        payload->writeShort(action);
        PacketCreator::writePayloadToPacket(object, *payload);
        base::ByteArray out;
        PacketFrame::writeRequest(out, sequence, module, *payload);
        return std::string(out.view());
    }

    void send(const std::string& bytes)
    {
        // MSG_NOSIGNAL turns a write to a closed connection into a failed assertion; without it
        // SIGPIPE could end the whole test process. A fatal assertion needs a void function, and
        // it leaves only this helper, not the calling test.
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }

    // The next reply frame, or none when the server closed the connection or nothing came in time.
    std::optional<PacketFrame::Reply> reply(std::chrono::milliseconds timeout = 5s)
    {
        base::ByteArray body;
        // The deadline is fixed once, so a frame that trickles in over several reads cannot
        // stretch the wait beyond the timeout.
        const auto until = std::chrono::steady_clock::now() + timeout;
        // The parser is asked before the socket: one recv may bring several frames, and the later
        // ones must be returned by later calls even when nothing more arrives.
        while (!parser_.next(body)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            // Zero is an orderly close and a negative value an error such as a reset; both count
            // as closed. A timeout returns above without setting the flag, which is how tests tell
            // silence from a closed connection.
            if (n <= 0) {
                closedByPeer_ = true;
                return std::nullopt;
            }
            parser_.append(chunk, std::size_t(n));
        }
        return PacketFrame::readReply(body);
    }

    bool closedByPeer() const { return closedByPeer_; }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closedByPeer_ = false;
    PacketFrameParser parser_{PacketFrame::MIN_REPLY_LENGTH};
};

Options socketOptions()
{
    Options o;
    o.maxLifetime = 20s;
    o.socket = true;
    // 64 << 10 is 65536 bytes; the out-of-range test relies on this limit when it sends a length
    // of 65537.
    o.maxBodyBytes = 64 << 10;
    return o;
}

// GoogleTest builds a new fixture for each test, so every test has its own server and an empty
// log, and exact frame counts hold.
class StandinSocket : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start();
        ASSERT_GT(server.socketPort(), 0);
    }

    std::vector<tools::standin::RecordedRequest> frames() const { return server.requestsTo("/socket"); }

    Server server{socketOptions()};
};

} // namespace

TEST_F(StandinSocket, AnswersTheLoginFrameFromTheFixtureWorld)
{
    FrameClient client(server.socketPort());
    ASSERT_TRUE(client.connected());
    client.send(FrameClient::request(1, 2, 2, base::Value::object({{"name", "tester"}, {"password", "secret"}})));
    auto reply = client.reply();
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->check.ok());
    EXPECT_EQ(reply->module, 2);
    EXPECT_EQ(reply->action, 2);
    EXPECT_EQ(reply->data["result"], base::Value(1001));
    EXPECT_EQ(reply->data["token"], base::Value("standin-game-token"));

    const auto recorded = frames();
    ASSERT_EQ(recorded.size(), 1u);
    const auto& r = recorded[0];
    EXPECT_EQ(r.method, "FRAME");
    EXPECT_EQ(r.sequence, 1);
    EXPECT_EQ(r.moduleId, 2);
    EXPECT_EQ(r.actId, 2);
    EXPECT_EQ(r.data["name"], base::Value("tester"));
    EXPECT_EQ(r.status, 200);
}

TEST_F(StandinSocket, EachMessageIsOneFrameAndRequestsMayShareAWrite)
{
    server.script(3, 1, {Message{3, 1, base::Value::object({{"level", 45}})}, Message{8, 4, base::Value()}});
    server.push(Message{10, 0, base::Value("news")});
    FrameClient client(server.socketPort());
    // Two requests in one write, the second without an object.
    client.send(FrameClient::request(1, 3, 1, base::Value::object()) +
                FrameClient::request(2, 98, 5, base::Value(nullptr)));

    // Module 8's message is scripted with a default Value() but expected back as null, the form it
    // has after passing through a frame.
    struct Expected {
        int module;
        int action;
        base::Value data;
    } expected[] = {
        {3, 1, base::Value()}, // checked below
        {8, 4, base::Value(nullptr)},
        {10, 0, base::Value("news")}, // the push follows the first answer's messages
    };
    for (const auto& e : expected) {
        auto reply = client.reply();
        ASSERT_TRUE(reply);
        ASSERT_TRUE(reply->check.ok());
        EXPECT_EQ(reply->module, e.module);
        EXPECT_EQ(reply->action, e.action);
        if (e.module == 3)
            EXPECT_EQ(reply->data["level"], base::Value(45));
        else
            EXPECT_EQ(reply->data, e.data);
    }
    // The expected result is silence, so the whole timeout is spent; 200ms keeps that shorter than
    // the default 5s.
    EXPECT_FALSE(client.reply(200ms)) << "module 98 action 5 has no fixture: no frame";
    ASSERT_EQ(frames().size(), 2u);
    // A request that gets no reply frame is still recorded, with its own sequence number.
    EXPECT_EQ(frames()[1].sequence, 2);
    EXPECT_TRUE(frames()[1].data.isNull());
}

TEST_F(StandinSocket, ABadChecksumDropsTheFrameAndTheConnectionGoesOn)
{
    FrameClient client(server.socketPort());
    std::string bad = FrameClient::request(1, 2, 2, base::Value::object({{"name", "x"}}));
    // Flipping one bit of the last byte breaks the checksum but leaves the length at the front
    // intact, so the server can still find where the next frame starts.
    bad.back() ^= 0x01;
    client.send(bad + FrameClient::request(2, 2, 1, base::Value::object()));
    auto reply = client.reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->action, 1) << "the frame after the bad one is answered";
    ASSERT_EQ(frames().size(), 2u);
    EXPECT_EQ(frames()[0].status, 400);
    EXPECT_NE(frames()[0].dataError.find("checksum"), std::string::npos);
    EXPECT_EQ(frames()[1].status, 200);
}

TEST_F(StandinSocket, ALengthOutOfRangeClosesTheConnection)
{
    // Two lengths are too small and two too large, the last by a single byte.
    for (std::uint32_t length : {0xFFFFFFFFu, 3u, 7u, (64u << 10) + 1}) {
        FrameClient client(server.socketPort());
        // The length goes out with its high byte first: 65537 becomes 00 01 00 01. No body
        // follows, so the server has to refuse on the prefix alone.
        const std::string prefix{char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        client.send(prefix);
        EXPECT_FALSE(client.reply());
        EXPECT_TRUE(client.closedByPeer()) << length;
        ASSERT_FALSE(frames().empty());
        // The server outlives the loop's clients and its log keeps growing, so the newest entry is
        // the one for this length.
        EXPECT_EQ(frames().back().status, 413) << length;
    }
    // The server itself goes on.
    FrameClient client(server.socketPort());
    client.send(FrameClient::request(1, 2, 1, base::Value(nullptr)));
    EXPECT_TRUE(client.reply());
}

TEST_F(StandinSocket, TestsCanPushFramesAndRawBytesAndCloseConnections)
{
    FrameClient client(server.socketPort());
    // connect() can succeed before the server has accepted the connection. Without this wait the
    // frame below could reach 0 connections instead of 1.
    ASSERT_TRUE(server.waitForSocketConnections(1, 5s));
    EXPECT_EQ(server.sendSocketFrame(Message{11, 0, base::Value::object({{"fight", 1}})}), 1u);
    auto pushed = client.reply();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->module, 11);
    EXPECT_EQ(pushed->data["fight"], base::Value(1));

    base::ByteArray frame;
    PacketFrame::writeReply(frame, 3, 2, base::Value(nullptr));
    // These bytes are a complete reply frame built by the test, so the client's parser reads them
    // like any other reply.
    EXPECT_EQ(server.sendSocketBytes(frame.view()), 1u);
    auto raw = client.reply();
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->action, 2);

    server.closeSocketConnections();
    EXPECT_FALSE(client.reply());
    EXPECT_TRUE(client.closedByPeer());
}

TEST(StandinSocketOff, NoSocketUnlessAskedFor)
{
    // The socket option is left at its default here; port 0 and a send that reaches 0 connections
    // show that the mode is off.
    Options o;
    o.maxLifetime = 20s;
    Server server(o);
    server.start();
    EXPECT_EQ(server.socketPort(), 0);
    EXPECT_EQ(server.sendSocketBytes("x"), 0u);
}
