#include "tools/standin/Server.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "qz/net/client/packet/PacketFrame.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/FormFields.h"
#include "tools/standin/GameModules.h"
#include "tools/standin/SocketFront.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace tools::standin {

namespace {

// How long a connection may wait for its next request, and a read or a write may wait.
constexpr std::chrono::seconds kConnectionWait{60};

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

struct CannedResponse {
    std::string body;
    std::string contentType;
    int status = 200;
};

struct ArmedFault {
    Fault fault;
    int remaining = 0; // 0: until cleared
};

std::optional<std::string> firstValue(const Fields& fields, std::string_view name)
{
    for (const auto& [k, v] : fields)
        if (k == name) return v;
    return std::nullopt;
}

// A script's answer with the form fields it names: "${FORM:NAME}" quoted is the field's value as
// a bare number when it is one (digits, at most nine) and as a JSON string otherwise; a field the
// request lacks is null. Anything else stays as written.
std::string withFormFields(std::string body, const Fields& fields)
{
    static const std::regex named(R"re("\$\{FORM:([A-Za-z0-9_]+)\}")re");
    std::string out;
    std::size_t from = 0;
    for (std::sregex_iterator it(body.begin(), body.end(), named), end; it != end; ++it) {
        out.append(body, from, std::size_t(it->position()) - from);
        const auto value = firstValue(fields, (*it)[1].str());
        const bool number = value && !value->empty() && value->size() <= 9 &&
                            value->find_first_not_of("0123456789") == std::string::npos;
        out += !value ? "null" : number ? *value : base::Json::stringify(base::Value(*value)).value_or("null");
        from = std::size_t(it->position() + it->length());
    }
    out.append(body, from, std::string::npos);
    return out;
}

int parseId(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return -1;
    int value = -1;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc{} || end != text->data() + text->size() || value < 0) return -1;
    return value;
}

// The web payment's completion address, which the payment page's link leads to: the charge is
// done, and the game server tells its result as it does for a card.
constexpr std::string_view kWebPaymentCompletion = "/alipay/callback";

bool endsWith(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

} // namespace

std::string RecordedRequest::logLine() const
{
    std::string line = method + " " + path;
    if (moduleId >= 0) line += " module " + std::to_string(moduleId) + " action " + std::to_string(actId);
    return line + " -> " + std::to_string(status);
}

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const
{
    return firstValue(queryFields, name);
}

std::optional<std::string> RecordedRequest::formValue(std::string_view name) const
{
    return firstValue(formFields, name);
}

std::filesystem::path Options::defaultFixtures()
{
    return QZ_STANDIN_FIXTURES;
}

std::filesystem::path Options::newAccountFixtures()
{
    return std::filesystem::path(QZ_STANDIN_FIXTURES).parent_path() / "worlds" / "new-account";
}

std::filesystem::path Options::worldFixtures(std::string_view name)
{
    const auto worlds = std::filesystem::path(QZ_STANDIN_FIXTURES).parent_path() / "worlds";
    // A world is named by its folder alone: no separators, no way out of the worlds' folder.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." || name == ".." ||
        !std::filesystem::is_directory(worlds / name))
        throw base::IOError("stand-in: no world named \"" + std::string(name) + "\" in " + worlds.string());
    return worlds / name;
}

std::vector<std::string> Options::worldNames()
{
    std::vector<std::string> names;
    const auto worlds = std::filesystem::path(QZ_STANDIN_FIXTURES).parent_path() / "worlds";
    for (const auto& entry : std::filesystem::directory_iterator(worlds))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::filesystem::path> Options::defaultFixtureList()
{
    return {defaultFixtures()};
}

struct Server::Impl {
    explicit Impl(Options o) : options(std::move(o)), fixtures(options.fixtures), game(fixtures) {}

    Options options;
    Fixtures fixtures;
    GameModules game;
    httplib::Server http;
    int port = 0;
    bool started = false;

    std::unique_ptr<SocketFront> socket;
    std::thread listener;
    std::thread watchdog;
    std::once_flag stopOnce;

    mutable std::mutex mutex;
    mutable std::condition_variable changed; // requests recorded, stop requested
    bool stopping = false;
    std::size_t seen = 0;
    std::vector<RecordedRequest> recorded;
    std::map<std::string, ArmedFault> faults;
    std::map<std::string, CannedResponse> canned;
    std::optional<std::string> cardChargeResult = std::string("game/3-10.json");

    // Waits up to d, or less when the server is stopping. Returns false when it is stopping.
    bool pause(std::chrono::milliseconds d)
    {
        d = std::clamp(d, std::chrono::milliseconds{0}, options.maxFaultWait);
        std::unique_lock lock(mutex);
        return !changed.wait_for(lock, d, [&] { return stopping; });
    }

    void requestStop()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
    }

    void runWatchdog()
    {
        auto deadline = std::chrono::steady_clock::now() + options.maxLifetime;
        {
            std::unique_lock lock(mutex);
            changed.wait_until(lock, deadline, [&] { return stopping; });
            stopping = true;
        }
        changed.notify_all();
        // Only the listening ends here: an answer under way (the refusal past the request bound)
        // still goes out; stop() ends the connections.
        http.stop();
        if (socket) socket->wake();
    }

    // Stops listening, then ends every connection the server accepted, so that no worker keeps
    // waiting on one for its next request, a read or a write (each of which may wait long).
    void stopHttp()
    {
        http.stop();
        endConnections();
    }

    // The accepted connections are this process's sockets whose own end is the server's port
    // (the listener's too, which has no peer and is left alone; a client's own end never has
    // that port). Shutting one down wakes the worker blocked on it.
    void endConnections() const
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
            int fd = -1;
            const std::string name = entry.path().filename().string();
            if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
            sockaddr_storage own{}, peer{};
            socklen_t ownLength = sizeof own, peerLength = sizeof peer;
            if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLength) != 0) continue;
            if (portOf(own) != port) continue;
            if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
            ::shutdown(fd, SHUT_RDWR);
        }
    }

    static int portOf(const sockaddr_storage& address)
    {
        if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
        if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
        return -1;
    }

    std::optional<Fault> takeFault(const std::string& path)
    {
        std::lock_guard lock(mutex);
        auto it = faults.find(path);
        if (it == faults.end()) return std::nullopt;
        Fault f = it->second.fault;
        if (it->second.remaining > 0 && --it->second.remaining == 0) faults.erase(it);
        return f;
    }

    static bool isGameRequest(const RecordedRequest& r) { return endsWith(r.path, "/cmd.php"); }

    // Reads the module, the action and the data of a game request, whatever it is answered with.
    static void readGameRequest(RecordedRequest& r)
    {
        r.moduleId = parseId(r.queryValue("moduleId"));
        r.actId = parseId(r.queryValue("actId"));
        if (auto text = r.formValue("data")) r.data = GameModules::readRequestData(*text, r.dataError);
    }

    Answer answerGame(const RecordedRequest& r)
    {
        if (!r.dataError.empty()) return {400, "the field data is not JSON: " + r.dataError + "\n"};
        if (r.moduleId < 0 || r.actId < 0) return {400, "moduleId and actId must be given as numbers\n"};
        auto answer = game.answerHttp(r.moduleId, r.actId, options.host, port, r.data);
        if (!answer.error.empty()) return {500, answer.error + "\n"};
        return {200, std::move(answer.body), "application/json; charset=utf-8"};
    }

    // Counts a request against the bound; false (and the server stops) once it is reached.
    bool admit()
    {
        bool overLimit = false;
        {
            std::lock_guard lock(mutex);
            overLimit = stopping || ++seen > options.maxRequests;
        }
        if (overLimit) requestStop();
        return !overLimit;
    }

    void record(const RecordedRequest& r)
    {
        if (options.onRequest) options.onRequest(r);
        {
            std::lock_guard lock(mutex);
            recorded.push_back(r);
        }
        changed.notify_all();
    }

    static RecordedRequest frameRequest()
    {
        RecordedRequest r;
        r.method = "FRAME";
        r.path = "/socket";
        r.received = std::chrono::steady_clock::now();
        return r;
    }

    // The largest request frame of the socket mode.
    std::uint32_t maxFrame() const
    {
        return static_cast<std::uint32_t>(std::min<std::size_t>(options.maxBodyBytes, INT32_MAX));
    }

    // One request frame of the socket mode: recorded, then answered with one reply frame per message.
    SocketFront::Handling handleFrame(base::ByteArray& body)
    {
        using qz::net::client::packet::PacketFrame;
        RecordedRequest r = frameRequest();
        r.body.assign(body.view());
        bool readable = false;
        try {
            const PacketFrame::Request request = PacketFrame::readRequest(body, maxFrame());
            r.sequence = request.sequence;
            r.moduleId = request.module;
            if (request.check.ok()) {
                r.actId = request.action;
                r.data = request.data;
                readable = true;
            } else {
                r.dataError = "checksum " + std::to_string(request.check.checksum) + ", expected " +
                              std::to_string(request.check.expected);
            }
        } catch (const base::Error& e) {
            r.dataError = e.toString();
        }

        SocketFront::Handling h;
        if (!admit()) {
            r.status = 503;
            h.close = true;
        } else if (!readable) {
            r.status = 400; // dropped; the connection goes on
        } else {
            auto answer = game.answerSocket(r.moduleId, r.actId, options.host, port, r.data);
            if (!answer.error.empty()) {
                r.status = 500;
                r.dataError = answer.error;
            } else {
                r.status = 200;
                base::ByteArray out;
                for (const auto& m : answer.messages) PacketFrame::writeReply(out, m.mod, m.act, m.data);
                h.reply.assign(out.view());
            }
        }
        record(r);
        return h;
    }

    void refusedFrame(const std::string& why)
    {
        RecordedRequest r = frameRequest();
        r.status = 413;
        r.dataError = why;
        record(r);
    }

    // The card's outcome, as the game server tells it once the card service has taken the card.
    void pushCardChargeResult()
    {
        std::optional<std::string> fixture;
        {
            std::lock_guard lock(mutex);
            fixture = cardChargeResult;
        }
        if (!fixture) return;
        try {
            game.pushFixture(*fixture, options.host, port);
        } catch (const base::Error& e) {
            std::fprintf(stderr, "stand-in: the card's charge result: %s\n", e.toString().c_str());
        }
    }

    Answer fromFixture(std::string_view relative)
    {
        if (auto file = fixtures.load(relative, options.host, port))
            return {200, std::move(file->body), std::move(file->contentType)};
        return {404, "not found\n"};
    }

    // A payment order's answer: "${ORDER}" quoted is the serial of a new order of the game server
    // for the request's form field `value` (the price), or null without that field.
    std::string withOrder(std::string body, const RecordedRequest& r)
    {
        static constexpr std::string_view kOrder = "\"${ORDER}\"";
        const auto at = body.find(kOrder);
        if (at == std::string::npos) return body;
        const auto price = r.formValue("value");
        const std::string serial =
            price ? base::Json::stringify(base::Value(game.placeOrder(*price))).value_or("null") : "null";
        body.replace(at, kOrder.size(), serial);
        return body;
    }

    Answer route(const RecordedRequest& r)
    {
        {
            std::lock_guard lock(mutex);
            if (auto it = canned.find(r.path); it != canned.end())
                return {it->second.status, it->second.body, it->second.contentType};
        }
        if (isGameRequest(r)) return answerGame(r);
        // The entrance mirrors: /cdn/entrance/, /entrance/, /entrance3/ ... all serve entrance/.
        static const std::regex mirror(R"(^/(?:cdn/)?entrance[0-9]*/([^/]+\.html)$)");
        std::smatch m;
        if (std::regex_match(r.path, m, mirror)) return fromFixture("entrance/" + m[1].str());
        // A service script answers from the file of the same name with .json or .txt, with the
        // request's form fields where it names them.
        if (endsWith(r.path, ".php")) {
            auto stem = r.path.substr(0, r.path.size() - 4);
            if (auto found = fixtures.findFirst({stem + ".json", stem + ".txt", stem + ".html"})) {
                Answer a = fromFixture(*found);
                a.body = withOrder(withFormFields(std::move(a.body), r.formFields), r);
                return a;
            }
            return {404, "not found\n"};
        }
        // A page without an extension (the web payment's completion address) answers from PATH.html.
        if (std::filesystem::path(r.path).extension().empty()) {
            if (auto found = fixtures.findFirst({r.path + ".html"})) return fromFixture(*found);
        }
        return fromFixture(r.path);
    }

    void handle(const httplib::Request& req, httplib::Response& res, std::string body, bool tooLarge)
    {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        if (auto q = req.target.find('?'); q != std::string::npos) r.query = req.target.substr(q + 1);
        r.queryFields = FormFields::decode(r.query);
        r.contentType = req.get_header_value("Content-Type");
        if (r.contentType.rfind("application/x-www-form-urlencoded", 0) == 0) r.formFields = FormFields::decode(body);
        r.body = std::move(body);
        r.received = std::chrono::steady_clock::now();
        if (isGameRequest(r)) readGameRequest(r);

        if (!admit()) {
            res.status = 503;
            res.set_content("the stand-in has reached its request limit\n", "text/plain");
            return;
        }

        Answer a = tooLarge ? Answer{413, "body too large\n"} : route(r);
        auto fault = takeFault(r.path);
        if (fault && fault->status) a.status = fault->status;
        r.status = a.status;
        record(r);
        if ((r.path == "/account/req.php" || r.path == kWebPaymentCompletion) && r.status == 200)
            pushCardChargeResult();

        if (fault) {
            if (fault->body) a.body = *fault->body;
            if (fault->malformedJson) a.body.resize(a.body.size() / 2);
            if (fault->corruptBytes)
                for (char& c : a.body) c = static_cast<char>(~static_cast<unsigned char>(c));
            if (fault->delay.count() > 0 && !pause(fault->delay)) {
                res.status = 503;
                return;
            }
        }
        res.status = a.status;
        if (fault && fault->padTo && !fault->stallAfter && !fault->truncateAt) {
            pad(res, std::move(a), *fault);
            return;
        }
        if (fault && fault->trickleEvery.count() > 0 && !a.body.empty()) {
            trickle(res, std::move(a), fault->trickleEvery);
            return;
        }
        if (!fault || (!fault->stallAfter && !fault->truncateAt) || a.body.empty()) {
            res.set_content(std::move(a.body), a.contentType);
            return;
        }
        // Announce the whole body, send part of it, then stall or close.
        auto shared = std::make_shared<std::string>(std::move(a.body));
        std::size_t part = std::min(fault->stallAfter ? *fault->stallAfter : *fault->truncateAt, shared->size());
        auto stallFor = fault->stallAfter ? fault->stallFor : std::chrono::milliseconds{0};
        res.set_content_provider(
            shared->size(), a.contentType,
            [this, shared, part, stallFor](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset < part && !sink.write(shared->data() + offset, part - offset)) return false;
                if (stallFor.count() > 0) holdWhileHeard(stallFor, sink);
                if (part == shared->size()) return true;
                return false; // closes the connection short of the announced length
            });
    }

    // Waits up to d (at most the fault bound) while the client keeps the connection and the server runs.
    void holdWhileHeard(std::chrono::milliseconds d, httplib::DataSink& sink)
    {
        const auto until = std::chrono::steady_clock::now() + std::min(d, options.maxFaultWait);
        while (std::chrono::steady_clock::now() < until) {
            if (sink.is_writable && !sink.is_writable()) return;
            if (!pause(std::chrono::milliseconds(20))) return;
        }
    }

    // The body a byte at a time, `every` apart, until it is sent, the client goes or the fault bound
    // passes (the connection then closes short of the announced length).
    void trickle(httplib::Response& res, Answer a, std::chrono::milliseconds every)
    {
        auto body = std::make_shared<std::string>(std::move(a.body));
        const auto until = std::chrono::steady_clock::now() + options.maxFaultWait;
        res.set_content_provider(body->size(), a.contentType,
                                 [this, body, every, until](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset >= body->size()) return true;
                                     if (std::chrono::steady_clock::now() >= until || !pause(every)) return false;
                                     return sink.write(body->data() + offset, 1);
                                 });
    }

    // The body, then filler up to `fault.padTo` bytes, a piece at a time.
    void pad(httplib::Response& res, Answer a, const Fault& fault)
    {
        static constexpr std::size_t kPiece = 64 * 1024;
        auto body = std::make_shared<std::string>(std::move(a.body));
        const std::size_t total = std::max(*fault.padTo, body->size());
        auto filler = std::make_shared<std::string>(kPiece, 'x');
        // Writes the piece at `offset`: the bytes written, or none once the client (or the server) is gone.
        auto piece = [this, body, filler, total](std::size_t offset,
                                                 httplib::DataSink& sink) -> std::optional<std::size_t> {
            if (!running()) return std::nullopt;
            const std::string_view bytes = offset < body->size()
                                               ? std::string_view(*body).substr(offset)
                                               : std::string_view(*filler).substr(0, std::min(kPiece, total - offset));
            if (!sink.write(bytes.data(), bytes.size())) return std::nullopt;
            return bytes.size();
        };
        if (!fault.unannounced) {
            res.set_content_provider(total, a.contentType,
                                     [piece, total](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return offset >= total || piece(offset, sink).has_value();
                                     });
            return;
        }
        auto sent = std::make_shared<std::size_t>(0);
        res.set_chunked_content_provider(a.contentType, [piece, sent, total](std::size_t, httplib::DataSink& sink) {
            if (*sent >= total) {
                sink.done();
                return true;
            }
            const auto wrote = piece(*sent, sink);
            if (!wrote) return false;
            *sent += *wrote;
            return true;
        });
    }

    bool running() const
    {
        std::lock_guard lock(mutex);
        return !stopping;
    }
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server()
{
    stop();
}

int Server::start()
{
    auto& d = *impl_;
    if (d.listener.joinable()) return d.port;
    if (d.started) throw base::IllegalOperationError("stand-in: a stopped server cannot start again");
    d.started = true;
    // Reuse an address in TIME_WAIT, but never share a port with another listener.
    d.http.set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (d.options.port == 0) {
        d.port = d.http.bind_to_any_port(d.options.host);
        if (d.port <= 0) throw base::IOError("stand-in: cannot bind to " + d.options.host);
    } else {
        if (!d.http.bind_to_port(d.options.host, d.options.port))
            throw base::IOError("stand-in: cannot bind to " + d.options.host + ":" + std::to_string(d.options.port));
        d.port = d.options.port;
    }
    // Stalled answers and idle kept-alive connections each hold a worker: have plenty.
    d.http.new_task_queue = [] { return new httplib::ThreadPool(64); };
    // A client on a busy machine may connect and then send its request (or read the answer)
    // seconds later: the waits are as long as a web server's, so that how fast the client runs
    // never decides whether it is answered. Stopping ends the connections, however long their
    // waits (stopHttp).
    d.http.set_keep_alive_timeout(kConnectionWait.count());
    d.http.set_read_timeout(kConnectionWait.count());
    d.http.set_write_timeout(kConnectionWait.count());
    d.http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("stand-in: internal error\n", "text/plain");
    });
    d.http.Get(".*", [&d](const httplib::Request& req, httplib::Response& res) { d.handle(req, res, {}, false); });
    d.http.Post(".*", [&d](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        bool tooLarge = false;
        read([&](const char* data, std::size_t n) {
            if (body.size() + n > d.options.maxBodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, n);
            return true;
        });
        d.handle(req, res, std::move(body), tooLarge);
    });
    if (d.options.socket) {
        d.socket = std::make_unique<SocketFront>(
            d.maxFrame(), [&d](base::ByteArray& body) { return d.handleFrame(body); },
            [&d](const std::string& why) { d.refusedFrame(why); });
        d.socket->start(d.options.host, d.options.socketPort);
    }
    d.listener = std::thread([&d] { d.http.listen_after_bind(); });
    // stop() before the loop runs would be lost: wait until it does.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!d.http.is_running() && d.listener.joinable() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!d.http.is_running()) {
        d.http.stop();
        d.listener.join();
        throw base::IOError("stand-in: the server did not start");
    }
    d.watchdog = std::thread([&d] { d.runWatchdog(); });
    return d.port;
}

void Server::stop()
{
    auto& d = *impl_;
    if (!d.listener.joinable()) return;
    std::call_once(d.stopOnce, [&d] {
        d.requestStop();
        if (d.watchdog.joinable()) d.watchdog.join();
        d.stopHttp();
        d.listener.join();
        if (d.socket) d.socket->stop();
    });
}

bool Server::running() const
{
    return impl_->http.is_running();
}

bool Server::waitUntilStopped(std::chrono::milliseconds timeout) const
{
    auto& d = *impl_;
    auto until = std::chrono::steady_clock::now() + timeout;
    while (d.http.is_running()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int Server::port() const
{
    return impl_->port;
}

std::string Server::baseUrl() const
{
    return "http://" + impl_->options.host + ":" + std::to_string(impl_->port) + "/";
}

void Server::setFault(std::string path, Fault fault)
{
    std::lock_guard lock(impl_->mutex);
    int times = std::max(fault.times, 0);
    impl_->faults[std::move(path)] = ArmedFault{std::move(fault), times};
}

void Server::clearFault(const std::string& path)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.erase(path);
}

void Server::clearFaults()
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
}

void Server::setResponse(std::string path, std::string body, std::string contentType, int status)
{
    std::lock_guard lock(impl_->mutex);
    impl_->canned[std::move(path)] = CannedResponse{std::move(body), std::move(contentType), status};
}

void Server::clearResponses()
{
    std::lock_guard lock(impl_->mutex);
    impl_->canned.clear();
}

void Server::setCardChargeResult(std::optional<std::string> fixture)
{
    std::lock_guard lock(impl_->mutex);
    impl_->cardChargeResult = std::move(fixture);
}

void Server::script(int module, int action, std::vector<Message> reply)
{
    impl_->game.script(module, action, std::move(reply));
}

void Server::scriptData(int module, int action, base::Value data)
{
    std::vector<Message> reply;
    reply.push_back(Message{module, action, std::move(data)});
    impl_->game.script(module, action, std::move(reply));
}

void Server::clearScripts()
{
    impl_->game.clearScripts();
}

void Server::push(Message message)
{
    impl_->game.push(std::move(message));
}

void Server::pushFixture(const std::string& relative)
{
    impl_->game.pushFixture(relative, impl_->options.host, impl_->port);
}

int Server::socketPort() const
{
    return impl_->socket ? impl_->socket->port() : 0;
}

std::size_t Server::socketConnections() const
{
    return impl_->socket ? impl_->socket->connections() : 0;
}

bool Server::waitForSocketConnections(std::size_t count, std::chrono::milliseconds timeout) const
{
    return impl_->socket && impl_->socket->waitForConnections(count, timeout);
}

std::size_t Server::sendSocketFrame(const Message& message)
{
    if (!impl_->socket) return 0;
    base::ByteArray out;
    qz::net::client::packet::PacketFrame::writeReply(out, message.mod, message.act,
                                                     message.data.isUndefined() ? base::Value(nullptr) : message.data);
    return impl_->socket->send(out.view());
}

std::size_t Server::sendSocketBytes(std::string_view bytes)
{
    return impl_->socket ? impl_->socket->send(bytes) : 0;
}

void Server::closeSocketConnections()
{
    if (impl_->socket) impl_->socket->closeConnections();
}

std::vector<RecordedRequest> Server::requests() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

std::vector<RecordedRequest> Server::requestsFrom(std::size_t from) const
{
    std::lock_guard lock(impl_->mutex);
    if (from >= impl_->recorded.size()) return {};
    return {impl_->recorded.begin() + std::ptrdiff_t(from), impl_->recorded.end()};
}

std::size_t Server::requestCount() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded.size();
}

std::vector<RecordedRequest> Server::requestsTo(std::string_view path) const
{
    std::lock_guard lock(impl_->mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : impl_->recorded)
        if (r.path == path) out.push_back(r);
    return out;
}

bool Server::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->recorded.size() >= count; });
}

void Server::clearRequests()
{
    std::lock_guard lock(impl_->mutex);
    impl_->recorded.clear();
}

} // namespace tools::standin
