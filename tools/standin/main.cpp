// standin: runs the stand-in server on 127.0.0.1 until its time is up or it is interrupted.
//   standin [--port N] [--fixtures DIR]... [--max-seconds S] [--max-requests N] [--socket [--socket-port N]] [--quiet]
// --fixtures may be given several times: the folders are searched in that order.
// Prints the chosen port on the first line and the base address on the second; with --socket, the
// port of the socket mode on a third.
#include "tools/standin/Server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <string>

namespace {

void usage()
{
    std::cerr << "usage: standin [--port N] [--fixtures DIR]... [--max-seconds S] [--max-requests N]\n"
                 "               [--socket [--socket-port N]] [--quiet]\n"
                 "  --port N          port on 127.0.0.1 (default 0: a free one)\n"
                 "  --fixtures DIR    a fixture folder; several are searched in the order given, the first\n"
                 "                    that has a file serves it (default: the fixture world in the source tree)\n"
                 "  --max-seconds S   stop after S seconds (default 3600)\n"
                 "  --max-requests N  stop after N requests (default 100000)\n"
                 "  --socket          also serve the game modules as socket frames\n"
                 "  --socket-port N   the socket mode's port (default 0: a free one)\n"
                 "  --quiet           do not print a line per request\n";
}

bool readNumber(const char* text, long min, long max, long& out)
{
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < min || v > max) return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    tools::standin::Options options;
    options.maxLifetime = std::chrono::seconds(3600);
    options.maxRequests = 100'000;
    bool quiet = false;
    bool fixturesGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        long n = 0;
        bool hasValue = i + 1 < argc;
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--socket") {
            options.socket = true;
        } else if (arg == "--socket-port" && hasValue && readNumber(argv[i + 1], 0, 65535, n)) {
            options.socketPort = static_cast<int>(n);
            ++i;
        } else if (arg == "--port" && hasValue && readNumber(argv[i + 1], 0, 65535, n)) {
            options.port = static_cast<int>(n);
            ++i;
        } else if (arg == "--fixtures" && hasValue) {
            if (!fixturesGiven) options.fixtures.clear();
            fixturesGiven = true;
            options.fixtures.emplace_back(argv[++i]);
        } else if (arg == "--max-seconds" && hasValue && readNumber(argv[i + 1], 1, 7 * 24 * 3600, n)) {
            options.maxLifetime = std::chrono::seconds(n);
            ++i;
        } else if (arg == "--max-requests" && hasValue && readNumber(argv[i + 1], 1, 100'000'000, n)) {
            options.maxRequests = static_cast<std::size_t>(n);
            ++i;
        } else {
            usage();
            return arg == "--help" || arg == "-h" ? 0 : 2;
        }
    }
    if (!quiet) {
        options.onRequest = [](const tools::standin::RecordedRequest& r) {
            std::fputs((r.logLine() + "\n").c_str(), stderr);
        };
    }

    // Signals are taken by sigtimedwait below, never by a handler; block them before any thread starts.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    tools::standin::Server server(options);
    try {
        int port = server.start();
        std::cout << port << "\n" << server.baseUrl() << "\n";
        if (options.socket) std::cout << server.socketPort() << "\n";
        std::cout << std::flush;
    } catch (const std::exception& e) {
        std::cerr << "standin: " << e.what() << "\n";
        return 1;
    }
    while (server.running()) {
        timespec slice{0, 200'000'000};
        int sig = sigtimedwait(&signals, nullptr, &slice);
        if (sig == SIGINT || sig == SIGTERM) break;
    }
    server.stop();
    return 0;
}
