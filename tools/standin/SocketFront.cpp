/*
 * Runs a TCP listener that cuts the incoming byte stream into frames, hands each frame to a
 * callback and writes the callback's reply back on the same connection. One thread accepts, and
 * each accepted connection gets a thread of its own, which alone reads from its socket and closes
 * it. Pushes come from other threads through send(), so writing and closing share a lock per
 * connection, while a second lock guards the connection list. Threads sleep in poll() on their
 * socket together with one shared eventfd, so a single write to it ends them all. start() comes
 * first, and stop() joins the threads before it closes the descriptors they poll.
 */
#include "tools/standin/SocketFront.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "qz/net/client/packet/PacketFrameParser.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tools::standin {

namespace {

using qz::net::client::packet::PacketFrame;
using qz::net::client::packet::PacketFrameParser;

struct Connection {
    explicit Connection(int f) : fd(f) {}
    int fd;
    // Closing under this lock matters because the system may give a closed descriptor's number to
    // a new connection, and a late writer would then send to the wrong client.
    std::mutex writeMutex; // held while writing, and while the serving thread closes fd
    bool open = true;      // under writeMutex
    std::atomic<bool> finished{false};
    std::thread thread;

    // Sends all of `bytes` unless the connection is closed or broken.
    bool write(std::string_view bytes)
    {
        std::lock_guard lock(writeMutex);
        while (open && !bytes.empty()) {
            // send() may take only part: of 10 bytes it may accept 4, and the next round sends the
            // other 6. MSG_NOSIGNAL turns a vanished client into an error return instead of a
            // SIGPIPE that would end the process.
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            // A send that times out on a full socket buffer also ends here.
            if (n <= 0) return false;
            bytes.remove_prefix(std::size_t(n));
        }
        return open;
    }
};

} // namespace

struct SocketFront::Impl {
    Impl(std::uint32_t max, OnFrame f, OnRefused r) : maxFrame(max), onFrame(std::move(f)), onRefused(std::move(r)) {}

    std::uint32_t maxFrame;
    OnFrame onFrame;
    OnRefused onRefused;
    int listenFd = -1;
    int wakeFd = -1; // an eventfd, readable once everything should end
    int port = 0;
    std::thread acceptor;
    std::once_flag stopOnce;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::shared_ptr<Connection>> connections; // joined when finished, or at stop

    // False means it is time to end. The wake descriptor wins even when fd has data too, so a busy
    // client cannot delay stopping.
    bool waitReadable(int fd) const
    {
        pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        for (;;) {
            const int n = ::poll(p, 2, -1);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || p[1].revents) return false;
            return true;
        }
    }

    // Runs on the connection's own thread, so onFrame can be called from several threads at once.
    void serve(const std::shared_ptr<Connection>& c)
    {
        PacketFrameParser parser(PacketFrame::MIN_REQUEST_LENGTH, maxFrame);
        base::ByteArray body;
        char chunk[16384];
        bool going = true;
        while (going && waitReadable(c->fd)) {
            const ssize_t n = ::recv(c->fd, chunk, sizeof chunk, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) break;
            parser.append(chunk, std::size_t(n));
            try {
                // One recv() may bring several frames or only part of one; this drains the
                // complete ones, and the parser keeps the rest for the next chunk.
                while (going && parser.next(body)) {
                    Handling h = onFrame(body);
                    if (!h.reply.empty() && !c->write(h.reply)) going = false;
                    // Checked after the write, so a reply that comes with a close request is still
                    // sent first.
                    if (h.close) going = false;
                }
            } catch (const base::IOError& e) {
                onRefused(e.message());
                going = false;
            } catch (...) {
                // An exception leaving a thread's function would terminate the process, so
                // anything else ends just this connection.
                going = false;
            }
        }
        {
            std::lock_guard lock(c->writeMutex);
            c->open = false;
            ::close(c->fd);
        }
        {
            // Set under the list lock so that waitForConnections() cannot miss the change between
            // testing its condition and going to sleep.
            std::lock_guard lock(mutex);
            c->finished = true;
        }
        changed.notify_all();
    }

    void reapFinished()
    {
        std::vector<std::shared_ptr<Connection>> done;
        {
            std::lock_guard lock(mutex);
            for (auto it = connections.begin(); it != connections.end();) {
                if ((*it)->finished) {
                    done.push_back(*it);
                    it = connections.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Joined outside the lock, so other users of the list need not wait for threads to exit.
        for (auto& c : done) c->thread.join();
    }

    void acceptLoop()
    {
        while (waitReadable(listenFd)) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            // Done before the limit is checked, so connections that have ended do not take up
            // places.
            reapFinished();
            std::lock_guard lock(mutex);
            if (connections.size() >= kMaxConnections) {
                ::close(fd);
                continue;
            }
            timeval limit{5, 0}; // a client that stops reading cannot hold a writer forever
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            auto c = std::make_shared<Connection>(fd);
            connections.push_back(c);
            c->thread = std::thread([this, c] { serve(c); });
            changed.notify_all();
        }
    }

    // Returns a copy, so callers can do slow writes without holding the list lock; the shared
    // pointers keep each Connection alive meanwhile.
    std::vector<std::shared_ptr<Connection>> openConnections() const
    {
        std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<Connection>> out;
        for (const auto& c : connections)
            if (!c->finished) out.push_back(c);
        return out;
    }
};

SocketFront::SocketFront(std::uint32_t maxFrameLength, OnFrame onFrame, OnRefused onRefused)
    : impl_(std::make_unique<Impl>(maxFrameLength, std::move(onFrame), std::move(onRefused)))
{
}

SocketFront::~SocketFront()
{
    stop();
}

int SocketFront::start(const std::string& host, int port)
{
    auto& d = *impl_;
    // A second call while running changes nothing and returns the port already in use.
    if (d.acceptor.joinable()) return d.port;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw base::IOError("stand-in: the socket front needs a numeric IPv4 host, not " + host);
    d.wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    d.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (d.wakeFd < 0 || d.listenFd < 0) throw base::IOError("stand-in: no socket for the socket front");
    int yes = 1;
    ::setsockopt(d.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(d.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(d.listenFd, 16) != 0)
        throw base::IOError("stand-in: cannot bind the socket front to " + host + ":" + std::to_string(port));
    // With port 0 the system picks the port at bind time, so the real number has to be read back.
    socklen_t size = sizeof address;
    ::getsockname(d.listenFd, reinterpret_cast<sockaddr*>(&address), &size);
    d.port = ntohs(address.sin_port);
    d.acceptor = std::thread([&d] { d.acceptLoop(); });
    return d.port;
}

// Nothing reads the eventfd, so after one write it stays readable for every thread, including one
// that polls later. It joins nothing, so a frame callback can use it where stop() would have to
// join the calling thread.
void SocketFront::wake()
{
    if (impl_->wakeFd < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(impl_->wakeFd, &one, sizeof one);
}

void SocketFront::stop()
{
    auto& d = *impl_;
    std::call_once(d.stopOnce, [this, &d] {
        wake();
        // Once the acceptor is gone the list can no longer grow, so the swap below catches every
        // connection.
        if (d.acceptor.joinable()) d.acceptor.join();
        std::vector<std::shared_ptr<Connection>> all;
        {
            std::lock_guard lock(d.mutex);
            all.swap(d.connections);
        }
        // Must run without the list lock, since each ending thread takes it to mark itself
        // finished.
        for (auto& c : all) c->thread.join();
        if (d.listenFd >= 0) ::close(d.listenFd);
        if (d.wakeFd >= 0) ::close(d.wakeFd);
        d.listenFd = d.wakeFd = -1;
    });
}

int SocketFront::port() const
{
    return impl_->port;
}

std::size_t SocketFront::connections() const
{
    return impl_->openConnections().size();
}

bool SocketFront::waitForConnections(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] {
        std::size_t open = 0;
        for (const auto& c : impl_->connections) open += !c->finished;
        return open >= count;
    });
}

std::size_t SocketFront::send(std::string_view bytes)
{
    std::size_t reached = 0;
    // Each successful write adds 1: with three open connections and one failed write the result is
    // 2. Success means the system accepted the bytes, not that the client has read them.
    for (const auto& c : impl_->openConnections()) reached += c->write(bytes);
    return reached;
}

void SocketFront::closeConnections()
{
    for (const auto& c : impl_->openConnections()) {
        std::lock_guard lock(c->writeMutex);
        // Only shuts the socket down: the serving thread's recv() then returns 0, and that thread
        // closes the descriptor itself.
        if (c->open) ::shutdown(c->fd, SHUT_RDWR);
    }
}

} // namespace tools::standin
