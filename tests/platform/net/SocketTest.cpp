/*
 * Checks a Socket against a real loopback connection: byte order, buffered writes, closing, failed
 * connects and holding back a fast sender. Peer makes plain socket calls on the test's own thread,
 * so a test has to pump the loop before the Socket can notice what the peer did. Tests that
 * exchange data begin with connectTo, which gives both ends a connection. One log collects the
 * events, and comparing it whole shows their order as well as the absence of others. The connect
 * time-out is reached by stepping the loop's manual clock.
 */
#include "platform/net/Socket.h"

#include "NetFixture.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/ErrorEvent.h"
#include "platform/ProgressEvent.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

using platform::Socket;

namespace {

using Strings = std::vector<std::string>;

// The far end: a loopback listener and the one connection it accepted.
struct Peer {
    int listenFd = -1;
    // Below zero means there is nothing to close. A test that closes the descriptor itself must
    // set this back to -1, or the destructor would close the same number again.
    int conn = -1;
    int port = 0;

    // The backlog can be chosen so that a test can make the queue of waiting connections as short
    // as possible.
    explicit Peer(int backlog = 8)
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listenFd, backlog);
        // The address was bound with port 0, which lets the system pick a free port; getsockname
        // reads back which one it was.
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Peer()
    {
        if (conn >= 0) ::close(conn);
        ::close(listenFd);
    }
    bool accept()
    {
        // Polling first bounds the wait to two seconds of real time; a plain accept would block
        // the test for ever if no connection came.
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 2000) != 1) return false;
        conn = ::accept(listenFd, nullptr, nullptr);
        return conn >= 0;
    }
    void send(const std::string& bytes) const
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the test program. A failed ASSERT leaves only this helper, not
        // the calling test.
        ASSERT_EQ(::send(conn, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
    }
    // Whatever has arrived, without waiting.
    std::string drain() const
    {
        std::string out;
        char buf[65536];
        for (;;) {
            const ssize_t n = ::recv(conn, buf, sizeof buf, MSG_DONTWAIT);
            // Zero is the end of the stream and a negative result usually means nothing is
            // waiting; both stop the loop, so a caller cannot tell them apart.
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }
};

struct SocketTest : NetFixture {
    std::shared_ptr<Socket> socket = base::make<Socket>();
    Strings log;

    void SetUp() override
    {
        NetFixture::SetUp();
        for (const char* type : {"connect", "close", "socketData", "ioError", "securityError"}) {
            socket->addEventListener(type, platform::EventDispatcher::Listener([this](platform::Event& e) {
                                         if (auto* err = dynamic_cast<platform::ErrorEvent*>(&e)) {
                                             log.push_back(e.type() + " " + std::to_string(err->errorID()));
                                         } else {
                                             log.push_back(e.type());
                                         }
                                     }));
        }
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    // Connects to `peer` and accepts on its side.
    void connectTo(Peer& peer)
    {
        socket->connect("127.0.0.1", peer.port);
        EXPECT_TRUE(log.empty()) << "connecting reports nothing before the loop turns";
        // The system completes the connection while it sits in the listener's queue, so "connect"
        // is logged before the peer has accepted.
        ASSERT_TRUE(pumpUntil([&] { return logged("connect"); }));
        ASSERT_TRUE(peer.accept());
        EXPECT_TRUE(socket->connected());
    }
};

} // namespace

TEST_F(SocketTest, DataArrivesInChunksAndReadsInEitherByteOrder)
{
    Peer peer;
    connectTo(peer);
    // A big-endian length, then part of a little-endian body.
    peer.send(std::string("\x00\x00\x00\x06\x34\x12", 6));
    ASSERT_TRUE(pumpUntil([&] { return socket->bytesAvailable() == 6; }));
    EXPECT_EQ(log, (Strings{"connect", "socketData"}));
    // No order was set yet, so 00 00 00 06 reads big-endian as 6. The remaining 34 12 gives 0x1234
    // after the switch, which shows that the order applies to bytes already received.
    EXPECT_EQ(socket->readInt(), 6);
    socket->setEndian("littleEndian");
    EXPECT_EQ(socket->readShort(), 0x1234);
    EXPECT_THROW(socket->readInt(), base::EOFError) << "only what arrived can be read";
    EXPECT_EQ(socket->bytesAvailable(), 0u);

    peer.send(std::string("\x78\x56\x34\x12", 4));
    ASSERT_TRUE(pumpUntil([&] { return socket->bytesAvailable() == 4; }));
    EXPECT_EQ(log, (Strings{"connect", "socketData", "socketData"}));
    // readBytes moves the bytes unchanged, so the order that matters is that of dest: 78 56 34 12
    // read little-endian is 0x12345678.
    base::ByteArray dest;
    socket->readBytes(dest, 0, 4);
    dest.setEndian("littleEndian");
    EXPECT_EQ(dest.readUnsignedInt(), 0x12345678u);
}

TEST_F(SocketTest, WritesWaitForFlushAndPartialWritesGoOutLater)
{
    Peer peer;
    connectTo(peer);

    socket->setEndian("bigEndian");
    socket->writeInt(0x01020304);
    socket->writeShort(-2);
    socket->writeUTFBytes("hé");
    pumpFor(30);
    EXPECT_EQ(peer.drain(), "") << "nothing leaves before flush";
    socket->flush();
    ASSERT_TRUE(pumpUntil([&] { return socket->bytesPending() == 0; }));
    // Four bytes for the int, FF FE for -2 and three for the text, whose é takes two in UTF-8:
    // nine in all, with no length in front of the text.
    EXPECT_EQ(peer.drain(), std::string("\x01\x02\x03\x04\xFF\xFE" "h\xC3\xA9", 9));

    // More than the connection takes at once: the rest goes out from the loop as the peer reads.
    std::string big(16 << 20, '\0');
    // i * 7 alone would repeat every 256 bytes. Adding i >> 13 shifts the pattern by one every 8
    // KiB, so neighbouring blocks differ and a swapped or lost one shows.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + (i >> 13));
    socket->writeBytes(big.data(), big.size());
    socket->flush();
    EXPECT_GT(socket->bytesPending(), 0u) << "the connection cannot take 16 MiB at once";
    std::string got;
    // The peer has to read inside the condition: as long as it does not, the connection stays full
    // and the rest cannot leave.
    ASSERT_TRUE(pumpUntil([&] {
        got += peer.drain();
        return got.size() == big.size();
    }, 20000)) << got.size() << " pending " << socket->bytesPending();
    EXPECT_EQ(socket->bytesPending(), 0u);
    EXPECT_TRUE(got == big) << "every byte, in order";
}

TEST_F(SocketTest, PeerClosingDeliversTheLastBytesThenClose)
{
    Peer peer;
    connectTo(peer);
    peer.send("bye");
    ::close(peer.conn);
    // The data and the end of the stream are both on their way before the loop turns again, so the
    // socket has to hand over the bytes before it reports the close.
    peer.conn = -1;
    std::string read;
    socket->addEventListener("socketData", platform::EventDispatcher::Listener([&] {
                                 read += socket->readUTFBytes(socket->bytesAvailable());
                             }));
    ASSERT_TRUE(pumpUntil([&] { return logged("close"); }));
    EXPECT_EQ(log, (Strings{"connect", "socketData", "close"}));
    EXPECT_EQ(read, "bye");
    EXPECT_FALSE(socket->connected());
    EXPECT_THROW(socket->writeByte(1), base::IOError);
}

TEST_F(SocketTest, FailuresToConnect)
{
    struct Case {
        std::string host;
        int port;
        std::string expected;
    };
    // A port where nothing listens.
    int closed;
    {
        Peer p;
        // The destructor closes the listener at the end of this block, which leaves a valid port
        // number that refuses connections.
        closed = p.port;
    }
    // Ports outside 1 to 65535 are a securityError; a usable port with a host that cannot be
    // reached, the empty name included, is an ioError.
    const Case cases[] = {
        {"127.0.0.1", closed, "ioError 2031"},
        {"localhost", closed, "ioError 2031"},
        {"", 80, "ioError 2031"},
        {"127.0.0.1", 0, "securityError 2003"},
        {"127.0.0.1", 70000, "securityError 2003"},
        {"127.0.0.1", -1, "securityError 2003"},
    };
    for (const Case& c : cases) {
        log.clear();
        // One socket runs through all cases, so a failed connect must leave it fit for the next.
        socket->connect(c.host, c.port);
        EXPECT_TRUE(log.empty()) << "failures too arrive through the loop";
        ASSERT_TRUE(pumpUntil([&] { return !log.empty(); })) << c.host << ":" << c.port;
        // Further turns after the first event would bring out a second one for the same failure.
        pumpFor(20);
        EXPECT_EQ(log, (Strings{c.expected})) << c.host << ":" << c.port;
        EXPECT_FALSE(socket->connected());
    }
}

TEST_F(SocketTest, ConnectThatIsNeverAcceptedTimesOut)
{
    Peer peer(0);
    std::vector<int> fillers;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(peer.port));
    // These connections take up the queue, so the socket's own attempt gets no answer instead of a
    // refusal. They are non-blocking because some cannot complete, and stay open until the end to
    // keep the queue full.
    for (int i = 0; i < 3; ++i) {
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(f);
    }
    socket->setTimeout(2000);
    socket->connect("127.0.0.1", peer.port);
    pumpFor(150);
    EXPECT_TRUE(log.empty());
    // Real time has passed but the loop's clock has not moved. 1999 ms stays just under the limit
    // of 2000, and one more reaches it; the error is logged inside that step, without pumping.
    loop->step(1999);
    EXPECT_TRUE(log.empty());
    loop->step(1);
    EXPECT_EQ(log, (Strings{"ioError 2031"}));
    for (int f : fillers) ::close(f);
}

TEST_F(SocketTest, UseWithoutAConnectionThrowsIOError)
{
    base::ByteArray dest;
    EXPECT_THROW(socket->writeInt(1), base::IOError);
    EXPECT_THROW(socket->flush(), base::IOError);
    EXPECT_THROW(socket->readByte(), base::IOError);
    EXPECT_THROW(socket->readBytes(dest), base::IOError);
    socket->close(); // harmless
    EXPECT_TRUE(log.empty());
}

TEST_F(SocketTest, CloseStopsEverythingWithoutAnEvent)
{
    Peer peer;
    connectTo(peer);
    socket->close();
    peer.send("late");
    ::shutdown(peer.conn, SHUT_RDWR);
    pumpFor(100);
    EXPECT_EQ(log, (Strings{"connect"}));
    EXPECT_FALSE(socket->connected());

    // A connection under way, closed before it was reported.
    Peer other;
    // The same socket connects again. The single "connect" expected below is still the one from
    // the first connection.
    socket->connect("127.0.0.1", other.port);
    socket->close();
    pumpFor(100);
    EXPECT_EQ(log, (Strings{"connect"}));
}

TEST_F(SocketTest, UnreadBytesHoldBackTheConnectionUntilRead)
{
    // NetFixture does not restore this limit, which applies beyond this one socket, so the test
    // saves it and puts it back itself.
    const std::size_t saved = Socket::maxUnreadBytes();
    Socket::setMaxUnreadBytes(1000);
    Peer peer;
    connectTo(peer);
    peer.send(std::string(5000, 'x'));
    ASSERT_TRUE(pumpUntil([&] { return socket->bytesAvailable() == 1000; }));
    pumpFor(50);
    EXPECT_EQ(socket->bytesAvailable(), 1000u) << "no more is taken while the buffer is full";
    std::size_t total = 0;
    base::ByteArray sink;
    // Each read makes room for more. With at most 1000 bytes held at a time, the 5000 need five
    // rounds or more; only the count is checked, not the content.
    ASSERT_TRUE(pumpUntil([&] {
        const std::uint32_t n = socket->bytesAvailable();
        if (n) socket->readBytes(sink, 0, n);
        total += n;
        return total == 5000;
    }));
    Socket::setMaxUnreadBytes(saved);
}
