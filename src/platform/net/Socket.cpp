/*
 * Runs one non-blocking TCP connection as a state machine on the loop, from Idle through Resolving
 * and Connecting to Connected. connect only schedules begin, which gets addresses at once or from
 * a lookup thread; tryNextAddress walks them and onReady settles each attempt. Once connected,
 * onReady drives receive, which fills in_, and sendPending, which drains out_, while
 * updateInterest tells the loop what to watch. Failing and closing go through shut before an event
 * is dispatched, so a listener may connect again from inside it, and code after a dispatch must
 * not count on the old binding_ or fd_.
 */
#include "platform/net/Socket.h"

#include "base/DataStreamMethods.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/Loop.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/TimerQueue.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Copied by the constructor, so a new default reaches only sockets made later; gMaxUnread below is
// read at each use and governs existing sockets too.
double gDefaultTimeout = 20000.0;
std::size_t gMaxUnread = std::size_t(64) << 20;
constexpr std::size_t kReadChunk = 64 * 1024;
// Bounds how long one busy connection holds the loop. It is checked before each read, so a turn
// can pass it by less than one chunk.
constexpr std::size_t kMaxReadPerTurn = 4 * 1024 * 1024;

[[noreturn]] void invalidSocket()
{
    throw base::IOError("Error #2002: Operation attempted on invalid socket.", 2002);
}

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// Numeric addresses and "localhost", without asking a resolver.
bool resolveAtOnce(const std::string& host, int port, std::vector<Address>& out)
{
    Address a;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&a.storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
    if (host == "localhost") {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.length = sizeof(sockaddr_in);
        out.push_back(a);
        return true;
    }
    if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<std::uint16_t>(port));
        a.length = sizeof(sockaddr_in);
        out.push_back(a);
        return true;
    }
    std::string h = host;
    // inet_pton takes no brackets, so "[::1]" is parsed as "::1".
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (::inet_pton(AF_INET6, h.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<std::uint16_t>(port));
        a.length = sizeof(sockaddr_in6);
        out.push_back(a);
        return true;
    }
    return false;
}

} // namespace

// A name lookup on a helper thread. The thread touches only this object; it signals the end on
// `wakeFd`, which the loop watches.
struct Socket::Resolver {
    std::mutex mutex;
    bool done = false;
    std::vector<Address> addresses;
    std::string error;
    int wakeFd = -1;

    Resolver() : wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~Resolver()
    {
        // Runs when the last owner lets go, be it the socket or the thread, so the thread's write
        // cannot meet a closed or reused descriptor.
        if (wakeFd >= 0) ::close(wakeFd);
    }

    static void run(std::shared_ptr<Resolver> self, std::string host, int port)
    {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
        std::vector<Address> found;
        for (addrinfo* ai = list; ai; ai = ai->ai_next) {
            if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
            Address a;
            std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
            a.length = ai->ai_addrlen;
            found.push_back(a);
        }
        if (list) ::freeaddrinfo(list);
        {
            std::lock_guard lock(self->mutex);
            self->addresses = std::move(found);
            if (rc != 0) self->error = ::gai_strerror(rc);
            self->done = true;
        }
        // An eventfd is written eight bytes at a time. done is already set under the lock, so the
        // loop finds the result when this wakes it.
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(self->wakeFd, &one, sizeof one);
    }
};

// The socket's parts in the loop: its source, its time-out and where it is in its address list.
// Tied to the loop that was current when connecting began; if that loop is gone, nothing is
// removed from the next one.
struct Socket::Binding {
    Loop* loop = nullptr;
    std::weak_ptr<TimerQueue> loopAlive;
    Loop::SourceId source = 0;
    Loop::SourceId resolverSource = 0;
    TimerQueue::Id timer = 0; // the connect time-out
    TimerQueue::Id kick = 0;  // the start of connecting, on the next turn
    std::vector<Address> addresses;
    std::size_t next = 0;
    std::string lastError;

    Binding() : loop(&Loop::instance()), loopAlive(loop->timers()) {}
    ~Binding()
    {
        // The ids belong to the loop that issued them; once its timer queue is gone, loop may
        // dangle and must not be touched.
        if (loopAlive.expired()) return;
        if (source) loop->removeSource(source);
        if (resolverSource) loop->removeSource(resolverSource);
        if (timer) loop->timers()->remove(timer);
        if (kick) loop->timers()->remove(kick);
    }
};

Socket::Socket()
    : timeout_(gDefaultTimeout), in_(std::make_shared<base::ByteArray>()), out_(std::make_shared<base::ByteArray>())
{
}

Socket::~Socket()
{
    shut();
}

double Socket::defaultTimeout()
{
    return gDefaultTimeout;
}
void Socket::setDefaultTimeout(double ms)
{
    gDefaultTimeout = std::isfinite(ms) && ms > 0.0 ? ms : 0.0;
}
std::size_t Socket::maxUnreadBytes()
{
    return gMaxUnread;
}
void Socket::setMaxUnreadBytes(std::size_t bytes)
{
    // With a limit of 0 the unread count would have reached it from the start, and receive would
    // never read.
    gMaxUnread = bytes < 1 ? 1 : bytes;
}

void Socket::setTimeout(double ms)
{
    timeout_ = std::isfinite(ms) && ms > 0.0 ? ms : 0.0;
}

void Socket::connect(const std::string& host, int port)
{
    // Here and in close, a new number makes a "close" event still queued by flush drop itself.
    ++generation_;
    shut();
    in_->clear();
    out_->clear();
    sent_ = 0;
    host_ = host;
    port_ = port;
    binding_ = std::make_unique<Binding>();
    Loop& loop = *binding_->loop;

    // Whatever happens next is reported from the loop, never from inside this call.
    base::Callback<void()> begin(this, &Socket::begin);
    binding_->kick = loop.timers()->add(0, false, TimerQueue::Task{begin.target(), [begin] { begin(); }, nullptr});
    state_ = State::Resolving;
}

void Socket::begin()
{
    Binding& b = *binding_;
    b.kick = 0;
    // Checked here and not in connect, so that the error comes as an event from the loop. shut
    // destroys b, which must not be used after it.
    if (port_ < 1 || port_ > 65535) {
        shut();
        SecurityErrorEvent e(SecurityErrorEvent::SECURITY_ERROR, false, false,
                             "Error #2003: Invalid socket port number specified.", 2003);
        dispatchEvent(e);
        return;
    }
    // One time-out spans the lookup and all address attempts together, not each attempt.
    if (timeout_ > 0.0) {
        base::Callback<void()> expire(this, &Socket::onConnectTimeout);
        b.timer =
            b.loop->timers()->add(timeout_, false, TimerQueue::Task{expire.target(), [expire] { expire(); }, nullptr});
    }
    // An empty host, or one holding NUL, goes on with no addresses, so tryNextAddress reports the
    // failure; as a C string, "a" followed by NUL and "b" would be looked up as "a".
    if (host_.empty() || host_.find('\0') != std::string::npos || resolveAtOnce(host_, port_, b.addresses)) {
        state_ = State::Connecting;
        tryNextAddress();
        return;
    }
    resolver_ = std::make_shared<Resolver>();
    if (resolver_->wakeFd < 0) {
        resolver_.reset();
        failConnect("could not wait for the name lookup");
        return;
    }
    b.resolverSource =
        b.loop->addSource(resolver_->wakeFd, Loop::Readable, Loop::FdCallback(this, [this] { onResolved(); }));
    // The thread has its own reference and copies of host and port, so shut can drop the lookup
    // without waiting; the result then goes unread.
    std::thread(&Resolver::run, resolver_, host_, port_).detach();
}

void Socket::onResolved()
{
    if (!resolver_ || !binding_) return;
    {
        std::lock_guard lock(resolver_->mutex);
        if (!resolver_->done) return;
        binding_->addresses = std::move(resolver_->addresses);
        if (!resolver_->error.empty()) binding_->lastError = resolver_->error;
    }
    // The source goes before the resolver, whose destructor may close the watched descriptor.
    binding_->loop->removeSource(binding_->resolverSource);
    binding_->resolverSource = 0;
    resolver_.reset();
    state_ = State::Connecting;
    tryNextAddress();
}

// Starts a connection to the next address; reports the failure when none is left. A connection
// that completes at once is still announced from the loop.
void Socket::tryNextAddress()
{
    Binding& b = *binding_;
    if (b.source) {
        b.loop->removeSource(b.source);
        b.source = 0;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    while (b.next < b.addresses.size()) {
        // Advancing first means a failed address is not tried again. With two addresses and the
        // first refused, next is 1 when onReady calls back; if the second fails too, the loop ends
        // and failConnect gets its error.
        const Address& a = b.addresses[b.next++];
        const int fd = ::socket(a.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            b.lastError = std::strerror(errno);
            continue;
        }
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length) != 0 && errno != EINPROGRESS) {
            b.lastError = std::strerror(errno);
            ::close(fd);
            continue;
        }
        fd_ = fd;
        b.source = b.loop->addSource(fd, Loop::Writable, Loop::FdCallback(this, &Socket::onReady));
        return;
    }
    failConnect(b.lastError.empty() ? "no address" : b.lastError);
}

void Socket::failConnect(const std::string& detail)
{
    base::trace("[platform] socket: connecting to port " + std::to_string(port_) + " failed: " + detail);
    shut();
    IOErrorEvent e(IOErrorEvent::IO_ERROR, false, false, "Error #2031: Socket Error. URL: " + host_, 2031);
    dispatchEvent(e);
}

void Socket::onConnectTimeout()
{
    if (binding_) binding_->timer = 0;
    if (state_ == State::Resolving || state_ == State::Connecting) failConnect("no connection within the time-out");
}

void Socket::onReady(int fd, unsigned events)
{
    if (fd != fd_) return;
    if (state_ == State::Connecting) {
        int err = 0;
        socklen_t len = sizeof err;
        // A non-blocking connect turns the descriptor writable whether it worked or not; SO_ERROR
        // tells how it ended, 0 for success.
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err == 0 && !(events & Loop::Error)) {
            state_ = State::Connected;
            if (binding_->timer) {
                binding_->loop->timers()->remove(binding_->timer);
                binding_->timer = 0;
            }
            updateInterest();
            Event e(Event::CONNECT);
            dispatchEvent(e);
            return;
        }
        binding_->lastError = std::strerror(err ? err : ECONNREFUSED);
        tryNextAddress();
        return;
    }
    if (state_ != State::Connected) return;
    if (events & Loop::Writable) {
        if (!sendPending()) {
            peerClosed();
            return;
        }
    }
    // Hangup and Error also lead to a read, since recv hands over bytes still queued before it
    // reports the end or the error.
    if (events & (Loop::Readable | Loop::Hangup | Loop::Error)) receive();
}

// Reads what arrived (up to a bound per turn), announces it, and closes on end of stream.
void Socket::receive()
{
    std::size_t arrived = 0;
    bool ended = false;
    char buf[kReadChunk];
    while (arrived < kMaxReadPerTurn && in_->bytesAvailable() < gMaxUnread) {
        const std::size_t room = std::min(sizeof buf, gMaxUnread - in_->bytesAvailable());
        const ssize_t n = ::recv(fd_, buf, room, 0);
        if (n > 0) {
            compactInput();
            // writeBytes writes at the position, so that moves to the end for the append and then
            // back to where the reader was. It is taken after compactInput, which may change it.
            const std::uint32_t pos = in_->position();
            in_->setPosition(in_->length());
            in_->writeBytes(buf, static_cast<std::size_t>(n));
            in_->setPosition(pos);
            arrived += static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0)
            ended = true;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            ended = true;
        break;
    }
    const int fd = fd_;
    if (arrived > 0) {
        updateInterest();
        ProgressEvent e(ProgressEvent::SOCKET_DATA, false, false, static_cast<double>(arrived), 0);
        dispatchEvent(e);
    }
    // Unless a listener closed or replaced the connection meanwhile.
    if (ended && state_ == State::Connected && fd_ == fd) peerClosed();
}

bool Socket::sendPending()
{
    while (sent_ < out_->length()) {
        // Without MSG_NOSIGNAL, sending on a broken connection would raise SIGPIPE, which ends the
        // process by default.
        const ssize_t n = ::send(fd_, out_->data() + sent_, out_->length() - sent_, MSG_NOSIGNAL);
        if (n > 0) {
            sent_ += static_cast<std::uint32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The kernel's buffer is full: the rest stays in out_ and updateInterest asks for Writable
        // to go on.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        return false;
    }
    if (sent_ == out_->length()) {
        out_->clear();
        sent_ = 0;
    } else if (sent_ >= 1024 * 1024 && sent_ * 2 >= out_->length()) {
        // Drops the sent front once it is at least 1 MiB and half the buffer. With 2 MiB of 3 MiB
        // sent, the last 1 MiB moves to the front; with 1 MiB of 3 MiB sent, nothing moves. The
        // position is left at the end, where putBytes appends.
        const std::uint32_t rest = out_->length() - sent_;
        std::memmove(out_->data(), out_->data() + sent_, rest);
        out_->setLength(rest);
        out_->setPosition(rest);
        sent_ = 0;
    }
    updateInterest();
    return true;
}

void Socket::updateInterest()
{
    if (!binding_ || !binding_->source || state_ != State::Connected) return;
    readPaused_ = in_->bytesAvailable() >= gMaxUnread;
    unsigned interest = readPaused_ ? 0u : unsigned(Loop::Readable);
    // Asked for only while bytes wait, since an idle connection is nearly always writable and
    // could keep waking the loop.
    if (sent_ < out_->length()) interest |= Loop::Writable;
    binding_->loop->setSourceInterest(binding_->source, interest);
}

void Socket::compactInput()
{
    const std::uint32_t pos = in_->position();
    if (pos == 0) return;
    const std::uint32_t rest = in_->length() - pos;
    if (rest == 0) {
        in_->clear();
    } else if (pos >= 64 * 1024 && pos >= rest) {
        // Moves no more bytes than were already read: at position 100 KiB, 60 KiB unread are
        // moved, but 200 KiB unread stay put. A mark from readMark is a plain position and does
        // not survive this.
        std::memmove(in_->data(), in_->data() + pos, rest);
        in_->setLength(rest);
        in_->setPosition(0);
    }
}

void Socket::shut()
{
    // The binding goes first, so that the loop stops watching before the descriptors close. The
    // buffers are left alone: bytes in in_ stay readable after the peer has closed.
    binding_.reset();
    resolver_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    state_ = State::Idle;
    readPaused_ = false;
}

void Socket::peerClosed()
{
    shut();
    out_->clear();
    sent_ = 0;
    Event e(Event::CLOSE);
    dispatchEvent(e);
}

void Socket::close()
{
    ++generation_;
    shut();
    in_->clear();
    out_->clear();
    sent_ = 0;
}

void Socket::flush()
{
    checkWritable();
    if (!sendPending()) {
        // The connection broke: close it now and let "close" follow from the loop.
        shut();
        out_->clear();
        sent_ = 0;
        const std::uint64_t generation = generation_;
        base::Callback<void()> announce(this, [this, generation] {
            if (generation != generation_) return; // closed or connected again meanwhile
            Event e(Event::CLOSE);
            dispatchEvent(e);
        });
        // shut dropped the binding, so the current loop is asked directly. The event is queued
        // before the throw: the caller sees the exception first and "close" later.
        Loop::instance().timers()->add(0, false,
                                       TimerQueue::Task{announce.target(), [announce] { announce(); }, nullptr});
        invalidSocket();
    }
}

std::uint32_t Socket::bytesAvailable() const
{
    return in_->bytesAvailable();
}
std::uint32_t Socket::bytesPending() const
{
    return out_->length() - sent_;
}

void Socket::checkReadable() const
{
    // Bytes left after the connection ended can still be read: with 10 unread there is no error,
    // with none there is.
    if (state_ != State::Connected && in_->bytesAvailable() == 0) invalidSocket();
}

void Socket::checkWritable() const
{
    if (state_ != State::Connected) invalidSocket();
}

void Socket::afterRead()
{
    // Without this, a connection paused at the limit would stay paused after the reader made room.
    if (readPaused_ && in_->bytesAvailable() < gMaxUnread) updateInterest();
}

std::uint32_t Socket::readMark() const
{
    return in_->position();
}
void Socket::rewindTo(std::uint32_t mark)
{
    in_->setPosition(mark);
}
void Socket::takeBytes(void* out, std::size_t n)
{
    in_->readBytes(out, n);
}
void Socket::putBytes(const void* bytes, std::size_t n)
{
    out_->writeBytes(bytes, n);
}

} // namespace platform

template class base::DataStream<platform::Socket>;
