// 1,000 small loopback requests through the loop's URL loaders, eight at a time; the
// "requests_per_second" counter is the figure to watch.
#include "platform/Loop.h"
#include "platform/RealClock.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Answers every GET with "ok", keeping connections alive.
class TinyServer {
public:
    TinyServer()
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 64);
        // The port was left at zero, so the kernel picked a free one at bind; it is read back here
        // for url() to use.
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        wake_ = ::eventfd(0, EFD_CLOEXEC);
        // Started last, because run() reads listen_ and wake_ straight away on the new thread.
        thread_ = std::thread([this] { run(); });
    }
    ~TinyServer()
    {
        // Writing to the eventfd makes wake_ readable, which ends the endless poll in run(). Both
        // descriptors are closed only after the join, while nothing polls them any more.
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(wake_, &one, sizeof one);
        thread_.join();
        ::close(listen_);
        ::close(wake_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ping"; }

private:
    void run()
    {
        // The Content-Length tells the client where the body ends, as the connection stays open
        // after it.
        static const std::string kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        std::map<int, std::string> conns;
        for (;;) {
            // Rebuilt each round: slots 0 and 1 are fixed, clients follow from 2. A client
            // accepted below is first polled in the next round, and erasing from conns does not
            // disturb the walk over fds.
            std::vector<pollfd> fds{{wake_, POLLIN, 0}, {listen_, POLLIN, 0}};
            for (const auto& [fd, in] : conns) fds.push_back({fd, POLLIN, 0});
            ::poll(fds.data(), fds.size(), -1);
            if (fds[0].revents) break;
            if (fds[1].revents) {
                // The listening socket is non-blocking, so this takes every waiting connection and
                // stops at -1; conns[fd] creates its empty input buffer.
                for (int fd; (fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) conns[fd];
            }
            for (std::size_t i = 2; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                const int fd = fds[i].fd;
                char buf[4096];
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    ::close(fd);
                    conns.erase(fd);
                    continue;
                }
                std::string& in = conns[fd];
                in.append(buf, std::size_t(n));
                // A request counts once its blank line has arrived. One read may hold several
                // requests, each answered in turn, or only part of one, which stays in the buffer
                // for the next read.
                for (std::size_t end; (end = in.find("\r\n\r\n")) != std::string::npos;) {
                    in.erase(0, end + 4);
                    [[maybe_unused]] ssize_t w = ::send(fd, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
                }
            }
        }
        for (const auto& [fd, in] : conns) ::close(fd);
    }

    int listen_ = -1;
    int wake_ = -1;
    int port_ = 0;
    std::thread thread_;
};

void BM_LoopbackRequests(benchmark::State& state)
{
    constexpr int kRequests = 1000;
    constexpr int kInFlight = 8;
    TinyServer server;
    platform::Loop& loop = platform::Loop::reset(std::make_shared<platform::RealClock>());
    const platform::URLRequest request(server.url());
    for (auto _ : state) {
        int started = 0;
        int done = 0;
        std::vector<std::shared_ptr<platform::URLLoader>> loaders;
        for (int i = 0; i < kInFlight; ++i) {
            auto l = base::make<platform::URLLoader>();
            platform::URLLoader* raw = l.get();
            // A loader starts its next request as its last one ends. The first eight come from the
            // loop below and 992 from here; the last eight to finish start nothing, and the
            // thousandth quits the loop. The raw pointer keeps the listener from owning its own
            // loader; the vector does.
            auto next = [&, raw] {
                ++done;
                if (started < kRequests) {
                    ++started;
                    raw->load(request);
                }
                if (done == kRequests) loop.quit();
            };
            l->addEventListener("complete", platform::EventDispatcher::Listener(next));
            // A failed request also counts as done, otherwise the total would never be reached and
            // run() would not return.
            l->addEventListener("ioError", platform::EventDispatcher::Listener(next));
            loaders.push_back(l);
        }
        for (auto& l : loaders) {
            ++started;
            l->load(request);
        }
        loop.run();
        if (done != kRequests) state.SkipWithError("not every request finished");
    }
    state.counters["requests_per_second"] =
        benchmark::Counter(double(kRequests) * double(state.iterations()), benchmark::Counter::kIsRate);
    platform::Loop::reset();
}
BENCHMARK(BM_LoopbackRequests)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
