#pragma once
// The stand-in for every outside service the client talks to, on 127.0.0.1: the entrance
// configuration mirrors, the version file and the update files, the account service with its server
// list and announcements, and the game server's modules (cmd.php). It answers from a fixture folder
// and from what a test scripts, records every request, and injects faults per path.
//
// With Options::socket it also plays the game server over the socket transport: a TCP listener that
// reads request frames and answers each with reply frames (see SocketFront).
//
// It runs on its own threads and stops by itself after a maximum lifetime or a maximum number of
// requests; the destructor stops it too. Every call is safe from any thread. A connection may wait
// a minute for its request, as a web server's would, so that a client on a busy machine that
// connects and writes its request seconds later is still answered; stop() ends the connections at
// once.
#include "tools/standin/Fault.h"
#include "tools/standin/Message.h"
#include "tools/standin/RecordedRequest.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::standin {

struct Options {
    std::string host = "127.0.0.1";
    int port = 0; // 0 picks a free port
    // The fixture folders, searched in order: a path is served from the first that has it (the
    // content build's overlay, then the fixture world).
    std::vector<std::filesystem::path> fixtures = defaultFixtureList();
    std::chrono::milliseconds maxLifetime{60'000};
    std::size_t maxRequests = 10'000;
    // The largest request body over HTTP, and the largest frame over the socket.
    std::size_t maxBodyBytes = 4u << 20;
    // Also serve the game modules over the socket transport, on socketPort (0 picks a free port):
    // each request frame is answered by the same messages as cmd.php, one reply frame each.
    bool socket = false;
    int socketPort = 0;
    // Upper bound of any injected delay or stall, whatever a fault asks for.
    std::chrono::milliseconds maxFaultWait{30'000};
    // Called on a server thread after each request is recorded, before it is answered.
    std::function<void(const RecordedRequest&)> onRequest;

    // The fixture world in the source tree, and the list of it alone.
    static std::filesystem::path defaultFixtures();
    // The new-account world (tools/standin/worlds/new-account), served before the fixture world:
    // the account login answers that the account has no player yet.
    static std::filesystem::path newAccountFixtures();
    // The folder of the stand-in's world NAME (tools/standin/worlds/NAME), served before the
    // fixture world; and the names of the worlds there, sorted. Throws base::IOError for a name
    // with no folder there.
    static std::filesystem::path worldFixtures(std::string_view name);
    static std::vector<std::string> worldNames();
    static std::vector<std::filesystem::path> defaultFixtureList();
};

class Server {
public:
    explicit Server(Options options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds and starts listening; returns the port. Throws base::IOError when it cannot bind.
    int start();
    // Stops listening, ends every connection, wakes every delayed or stalled answer and waits for
    // the threads. Idempotent.
    void stop();
    bool running() const;
    // Waits until the server has stopped (by stop(), its lifetime or its request bound).
    bool waitUntilStopped(std::chrono::milliseconds timeout) const;

    int port() const;
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const;

    // Faults, per request path (without the query).
    void setFault(std::string path, Fault fault);
    void clearFault(const std::string& path);
    void clearFaults();

    // Answers the path with this body instead of the fixture (placeholders are not expanded).
    void setResponse(std::string path, std::string body, std::string contentType = "application/json",
                     int status = 200);
    void clearResponses();

    // The game server's charge result that follows a prepaid card taken by account/req.php (an
    // answer of status 200): the messages of this fixture, queued as pushes. By default
    // "game/3-10.json" (a success); "game/charge_result/sucN.json" holds the other outcomes;
    // nothing leaves the card unanswered.
    void setCardChargeResult(std::optional<std::string> fixture);

    // The game modules: scripted answers per (module, action) and pushes.
    // The answer to (module, action): these messages, instead of the fixture's.
    void script(int module, int action, std::vector<Message> reply);
    // The answer to (module, action): one message of the same module and action with this data.
    void scriptData(int module, int action, base::Value data);
    void clearScripts();
    // A message sent after the answer's own messages with the next answer of cmd.php, whatever its
    // module and action.
    void push(Message message);
    // Queues the messages of the fixture answer at `relative` ("game/3-4.json") as pushes, in
    // order. Throws base::Error when it is missing or malformed. Call it once the server listens.
    void pushFixture(const std::string& relative);

    // The socket mode (Options::socket): its port (0 when off) and its open connections.
    int socketPort() const;
    std::size_t socketConnections() const;
    bool waitForSocketConnections(std::size_t count, std::chrono::milliseconds timeout) const;
    // Sends one message as a reply frame to every open connection now, as a server push; returns
    // how many connections it reached.
    std::size_t sendSocketFrame(const Message& message);
    // Sends bytes as they are to every open connection (split frames, damaged checksums, wrong
    // lengths); returns how many connections it reached.
    std::size_t sendSocketBytes(std::string_view bytes);
    // Closes every open connection from the server's side.
    void closeSocketConnections();

    // What was received, in order of arrival.
    std::vector<RecordedRequest> requests() const;
    // The requests from the `from`th on, and how many there are: a long run asks these every frame.
    std::vector<RecordedRequest> requestsFrom(std::size_t from) const;
    std::size_t requestCount() const;
    std::vector<RecordedRequest> requestsTo(std::string_view path) const;
    // Waits until at least count requests have been recorded.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void clearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tools::standin
