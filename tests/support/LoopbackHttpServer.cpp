/*
 * Serves canned HTTP answers over real loopback sockets from one background thread. The
 * constructor opens the sockets and starts the thread, whose poll loop accepts connections,
 * collects request bytes, calls the handler and sends its reply piece by piece as each falls due.
 * Connection state lives inside that loop and needs no lock; the request log and the accept count
 * are shared with the test's thread under `mutex_`. The destructor wakes the loop through an
 * eventfd and joins the thread before it closes the descriptors.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // The size check comes first because this form of std::equal reads as many characters of `b`
    // as `a` has. The casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const char* reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A stretch of an answer with the earliest moment it may be sent. `closeAfter` marks the last
// piece of an answer whose request asked for "Connection: close".
struct Piece {
    Clock::time_point due;
    std::string bytes;
    bool closeAfter = false;
};

// Bytes travel from `in` through the parser to `queue`, and from there to `out` when due. A new
// piece enters `out` only once the previous one has been sent in full, so answers keep their
// order.
struct Connection {
    int fd = -1;
    std::string in;
    std::string out;         // being written
    std::deque<Piece> queue; // waiting for their time
    bool holding = false;    // an answer that never finishes: read nothing more
    bool closing = false;    // close once `out` and `queue` are empty
};

} // namespace

std::string LoopbackHttpServer::Request::header(std::string_view name) const
{
    for (const auto& [n, v] : headers) {
        if (sameIgnoringCase(n, name)) return v;
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler))
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("test server: socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("test server: bind or listen failed");
    // Port 0 let the kernel pick a free port, so the number has to be read back from the bound
    // socket.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The thread starts last, since run() uses both descriptors at once. `port_` is already final
    // here, which lets port() and url() read it without the lock.
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // An eventfd takes writes of exactly eight bytes. The write makes it readable, which ends the
    // poll in run() even when that waits without a timeout.
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
    thread_.join();
    ::close(listenFd_);
    ::close(wakeFd_);
}

std::string LoopbackHttpServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    // The result is a copy made under the lock, so the caller can go through it while the server
    // records more.
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackHttpServer::connectionsAccepted() const
{
    std::lock_guard lock(mutex_);
    return accepted_;
}

void LoopbackHttpServer::run()
{
    std::map<int, std::unique_ptr<Connection>> conns;

    // Parses every complete request in `c.in` and queues its answer.
    auto serve = [&](Connection& c) {
        // One read can bring several requests, so parsing goes on until the buffer holds no
        // complete one, or the connection is held or closing.
        while (!c.holding && !c.closing) {
            const std::size_t end = c.in.find("\r\n\r\n");
            if (end == std::string::npos) return;
            Request req;
            std::string head = c.in.substr(0, end);
            std::size_t lineEnd = head.find("\r\n");
            const std::string first = head.substr(0, lineEnd);
            // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
            // characters from position 4.
            const std::size_t s1 = first.find(' ');
            const std::size_t s2 = first.find(' ', s1 + 1);
            req.method = first.substr(0, s1);
            req.target = first.substr(s1 + 1, s2 - s1 - 1);
            std::size_t contentLength = 0;
            // `lineEnd` is the position of the line break before the next header line; it becomes
            // npos once the last line has been taken.
            while (lineEnd != std::string::npos) {
                const std::size_t next = head.find("\r\n", lineEnd + 2);
                const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
                lineEnd = next;
                const std::size_t colon = line.find(':');
                if (colon == std::string::npos) continue;
                std::string name = line.substr(0, colon);
                std::string value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                // This must come before the next line, which moves `name` and `value` away.
                if (sameIgnoringCase(name, "content-length")) contentLength = std::stoul(value);
                req.headers.emplace_back(std::move(name), std::move(value));
            }
            // The body has not fully arrived. Nothing was removed from `c.in`, so the next read
            // parses this request again from its start.
            if (c.in.size() < end + 4 + contentLength) return;
            req.body = c.in.substr(end + 4, contentLength);
            c.in.erase(0, end + 4 + contentLength);
            {
                // The request is recorded before the handler runs, and the lock is released first,
                // so a handler may itself call requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(req);
            }
            Reply reply = handler_(req);
            // Pieces already queued for earlier requests are still sent, because the loop closes
            // only when `out` and `queue` are empty.
            if (reply.closeWithoutAnswer) {
                c.closing = true;
                return;
            }
            std::vector<std::string> pieces = reply.pieces;
            // With at least one piece in the list, even an empty body has a `pieces[0]` to carry
            // the head below.
            if (pieces.empty()) pieces.push_back(reply.body);
            std::size_t length = 0;
            for (const auto& p : pieces) length += p.size();
            std::string headText = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) + "\r\n";
            headText += "Content-Length: " + std::to_string(reply.declaredLength.value_or(length)) + "\r\n";
            for (const auto& [n, v] : reply.headers) headText += n + ": " + v + "\r\n";
            headText += "\r\n";
            const bool closeAfter = sameIgnoringCase(req.header("connection"), "close");
            Clock::time_point due = Clock::now();
            // The head goes out with the first piece. With three pieces and `pauseMs` 50 they fall
            // due at 0, 50 and 100 ms.
            c.queue.push_back(Piece{due, headText + pieces[0], false});
            for (std::size_t i = 1; i < pieces.size(); ++i) {
                due += std::chrono::milliseconds(reply.pauseMs);
                c.queue.push_back(Piece{due, pieces[i], false});
            }
            // `hold` wins over a "Connection: close" from the client.
            if (reply.hold) {
                c.holding = true;
            } else if (closeAfter) {
                c.queue.back().closeAfter = true;
            }
        }
    };

    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back(pollfd{wakeFd_, POLLIN, 0});
        fds.push_back(pollfd{listenFd_, POLLIN, 0});
        // Poll waits without limit unless some connection has a piece waiting for its time; then
        // the nearest one sets the timeout.
        int timeout = -1;
        const auto now = Clock::now();
        for (auto& [fd, c] : conns) {
            short ev = 0;
            if (!c->holding && !c->closing) ev |= POLLIN;
            if (!c->out.empty()) ev |= POLLOUT;
            // While `out` still has bytes, POLLOUT wakes the loop, so the time of the next piece
            // does not matter yet.
            if (!c->queue.empty() && c->out.empty()) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(c->queue.front().due - now).count();
                const int w = static_cast<int>(std::max<long long>(0, wait));
                timeout = timeout < 0 ? w : std::min(timeout, w);
            }
            fds.push_back(pollfd{fd, ev, 0});
        }
        ::poll(fds.data(), fds.size(), timeout);
        if (fds[0].revents & POLLIN) break;
        if (fds[1].revents & POLLIN) {
            // The listening socket does not block, so this takes every waiting connection and
            // stops when accept4 fails. They are polled from the next round on.
            for (;;) {
                const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) break;
                auto c = std::make_unique<Connection>();
                c->fd = fd;
                conns.emplace(fd, std::move(c));
                std::lock_guard lock(mutex_);
                ++accepted_;
            }
        }
        std::vector<int> dead;
        for (std::size_t i = 2; i < fds.size(); ++i) {
            auto it = conns.find(fds[i].fd);
            if (it == conns.end()) continue;
            Connection& c = *it->second;
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buf[16384];
                const ssize_t n = ::read(c.fd, buf, sizeof buf);
                // Zero means the peer closed. The `continue` skips the closing check below, so a
                // descriptor enters `dead` only once.
                if (n <= 0) {
                    dead.push_back(c.fd);
                    continue;
                }
                c.in.append(buf, static_cast<std::size_t>(n));
                serve(c);
            }
            // Move due pieces to the output and write what can be written.
            const auto t = Clock::now();
            // A piece with bytes fills `out` and ends the loop; an empty piece lets the next due
            // one follow at once.
            while (!c.queue.empty() && c.out.empty() && c.queue.front().due <= t) {
                c.out = std::move(c.queue.front().bytes);
                if (c.queue.front().closeAfter) c.closing = true;
                c.queue.pop_front();
            }
            while (!c.out.empty()) {
                // MSG_NOSIGNAL keeps a vanished client from killing the test process with SIGPIPE.
                // What a full socket buffer does not take stays in `out` for the next POLLOUT.
                const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                if (n <= 0) break;
                c.out.erase(0, static_cast<std::size_t>(n));
            }
            if (c.closing && c.out.empty() && c.queue.empty()) dead.push_back(c.fd);
        }
        for (int fd : dead) {
            ::close(fd);
            // The entry goes before the next accept, which may get the same descriptor number
            // again; emplace would not replace an old entry.
            conns.erase(fd);
        }
    }
    // Connections still open at shutdown, held ones among them, end here.
    for (auto& [fd, c] : conns) ::close(fd);
}

} // namespace testsupport
