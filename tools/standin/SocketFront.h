#pragma once
// The stand-in game server's socket mode: a TCP listener beside the HTTP one that speaks the frame
// protocol of the socket transport. It cuts what each connection sends into frames with the
// client's own frame parser and hands every whole frame body to `onFrame`, whose answer (whole
// reply frames) goes back on the same connection. A frame length outside the parser's range is
// reported to `onRefused` and ends the connection, as there is no next frame to find.
//
// One thread accepts and one serves each connection (at most kMaxConnections at once; more are
// closed at once). The callbacks run on those threads. Every call is safe from any thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace base {
class ByteArray;
}

namespace tools::standin {

class SocketFront {
public:
    static constexpr std::size_t kMaxConnections = 16;

    struct Handling {
        std::string reply; // bytes to send back (whole frames)
        bool close = false; // end the connection after sending them
    };
    using OnFrame = std::function<Handling(base::ByteArray& body)>;
    using OnRefused = std::function<void(const std::string& why)>;

    SocketFront(std::uint32_t maxFrameLength, OnFrame onFrame, OnRefused onRefused);
    ~SocketFront();
    SocketFront(const SocketFront&) = delete;
    SocketFront& operator=(const SocketFront&) = delete;

    // Binds host:port (0 picks a free port), listens and returns the port. Throws base::IOError
    // when it cannot bind.
    int start(const std::string& host, int port);
    // Tells every thread to end: the listener and the connections close. Returns at once.
    void wake();
    // wake(), then waits for the threads. Idempotent.
    void stop();

    int port() const;
    // Connections open now.
    std::size_t connections() const;
    bool waitForConnections(std::size_t count, std::chrono::milliseconds timeout) const;
    // Sends bytes as they are to every open connection; returns how many it reached.
    std::size_t send(std::string_view bytes);
    // Closes every open connection (the client sees the server close it).
    void closeConnections();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tools::standin
