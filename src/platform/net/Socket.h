#pragma once
// A TCP connection, non-blocking, driven by the loop.
//
// `connect(host, port)` resolves the host (numeric addresses and "localhost" at once, names on a
// helper thread) and connects without waiting; "connect" follows from the loop, or "ioError" when
// no address could be reached within `timeout` milliseconds (a setting; 20 s unless changed).
// Arriving bytes are kept in the input buffer and announced with "socketData" (a ProgressEvent);
// read them with the read methods (DataStream), in the socket's byte order. Writes collect in the
// output buffer and leave only on `flush`; what the connection does not take at once goes out as soon as
// it can, from the loop (`bytesPending` tells how much waits). When the peer closes the
// connection, the bytes that came first are delivered, then "close". A port outside 1..65535
// gives "securityError". `close` ends the connection without any event.
//
// Reading past the buffered bytes throws EOFError; writing, flushing or reading while the socket
// was never connected throws IOError #2002. The input buffer stops reading from the connection
// once `maxUnreadBytes` wait unread, and resumes when they are read.
#include "base/DataStream.h"
#include "platform/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}

namespace platform {

class Socket : public EventDispatcher, public base::DataStream<Socket> {
public:
    Socket();
    ~Socket() override;

    void connect(const std::string& host, int port);
    void close();
    bool connected() const { return state_ == State::Connected; }

    // The connect time-out of this socket, in milliseconds (0: none).
    double timeout() const { return timeout_; }
    void setTimeout(double ms);
    static double defaultTimeout();
    static void setDefaultTimeout(double ms);
    static std::size_t maxUnreadBytes();
    static void setMaxUnreadBytes(std::size_t bytes);

    std::uint32_t bytesAvailable() const;
    std::uint32_t bytesPending() const;
    // Sends what was written. Throws IOError #2002 when not connected or when the connection
    // broke (the socket is then closed and "close" follows from the loop).
    void flush();

private:
    enum class State { Idle, Resolving, Connecting, Connected };
    struct Resolver;
    struct Binding;

    void begin();
    void tryNextAddress();
    void onReady(int fd, unsigned events);
    void onConnectTimeout();
    void onResolved();
    void failConnect(const std::string& detail);
    void receive();
    bool sendPending(); // false when the connection broke
    void updateInterest();
    void shut();       // closes the descriptor and forgets the loop's parts; no event
    void peerClosed(); // shut, then "close"
    // What the reads and writes stand on (see DataStream): the input and output buffers.
    friend class base::DataStream<Socket>;
    void checkReadable() const;
    void checkWritable() const;
    void afterRead();
    std::uint32_t readMark() const;
    void rewindTo(std::uint32_t mark);
    void takeBytes(void* out, std::size_t n);
    void putBytes(const void* bytes, std::size_t n);
    void compactInput();

    State state_ = State::Idle;
    int fd_ = -1;
    std::string host_;
    int port_ = 0;
    double timeout_;
    std::unique_ptr<Binding> binding_;
    std::shared_ptr<Resolver> resolver_;
    std::shared_ptr<base::ByteArray> in_;
    std::shared_ptr<base::ByteArray> out_;
    std::uint32_t sent_ = 0; // bytes of out_ already sent
    bool readPaused_ = false;
    std::uint64_t generation_ = 0; // changes on connect and close
    bool littleEndian_ = false;
};

} // namespace platform
