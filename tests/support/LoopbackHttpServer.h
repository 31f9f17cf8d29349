#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the URL loaders. It runs on its own thread,
// answers each request with what the handler returns (at once, in timed pieces, or never
// finishing), keeps connections alive, and records every request it read.
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string target; // path and query, as sent
        Headers headers;
        std::string body;
        // The first header of that name (any case), or empty.
        std::string header(std::string_view name) const;
    };

    struct Reply {
        int status = 200;
        Headers headers;
        std::string body;
        // When not empty, the body is sent in these pieces, `pauseMs` apart (the first at once).
        std::vector<std::string> pieces;
        int pauseMs = 0;
        // The Content-Length sent, when it should differ from the bytes sent.
        std::optional<std::size_t> declaredLength;
        // After the last piece, keep the connection open without finishing the answer.
        bool hold = false;
        // Close the connection without answering at all.
        bool closeWithoutAnswer = false;
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string url(std::string_view path = "/") const;
    std::vector<Request> requests() const;
    std::size_t connectionsAccepted() const;

private:
    void run();

    Handler handler_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::size_t accepted_ = 0;
    std::thread thread_;
};

} // namespace testsupport
