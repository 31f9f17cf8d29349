#pragma once
// HTTP transfers on the main loop, for the URL loader and the picture loader.
//
// Every transfer runs inside the loop: the sockets are the loop's sources, the transfer library's
// own timers are the loop's (or, on a manual clock, checked each turn), and its callbacks only
// store what arrived. What a client hears (status, progress, the end) is delivered afterwards,
// from the loop, never from inside the transfer library, so a client may start or cancel
// transfers from its handlers. A cancelled transfer delivers nothing more.
//
// The engine holds each client while its transfer runs (an unreferenced loader still finishes);
// it belongs to the loop that was current when it started and goes with it.
//
// Time-outs are settings, measured on the loop's clock: `connectTimeout` from the start until the
// connection is open, `stallTimeout` from then on whenever no byte arrives for that long, and
// `deadline` from the start to the end, however the answer comes (a server that sends a byte now
// and then holds a transfer no longer than that). 0 turns one off. Bodies larger than `maxBodyBytes` end the transfer with a failure as soon as they pass
// it (an announced length past it, before any byte is read), and so does a final
// status outside 200 to 299 (its body is not handed out). A request may carry its own stall
// time-out, deadline and body limit. Only http and https addresses are fetched, and redirects may lead only
// to those.
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class HttpTransfers {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string url;
        std::string method = "GET";
        Headers headers;
        std::string body;
        bool hasBody = false;
        // This transfer's own stall time-out and deadline (milliseconds, in place of the settings
        // below, longer or shorter) and body limit (below the setting's).
        std::optional<double> stallTimeout;
        std::optional<double> deadline;
        std::optional<std::size_t> maxBodyBytes;
    };

    enum class Failure {
        None,
        Network,  // could not connect, connection broken, malformed answer
        Timeout,  // connect or stall time-out, or the deadline
        TooLarge, // body larger than maxBodyBytes
        Refused,  // an address that is not http or https
        Status,   // a final status that is not a success (a redirect not followed, 4xx, 5xx)
    };

    struct Result {
        Failure failure = Failure::None;
        std::string detail; // what went wrong, for the trace
        int status = 0;     // 0 when no answer arrived
        std::string body;
    };

    // Implemented by the loaders. Called from the loop only.
    class Client : public base::Object {
    public:
        // The final answer's status line and headers arrived (not sent for 1xx or followed redirects).
        virtual void httpStatus(int status, const std::string& responseUrl, const Headers& headers) = 0;
        // More of the body arrived. `total` is 0 when the answer did not give its length.
        virtual void httpProgress(double loaded, double total) = 0;
        // The transfer ended; nothing more is delivered.
        virtual void httpDone(Result& result) = 0;
        // The loop went before the transfer ended: nothing is delivered, and the client lets go
        // of whatever it keeps alive for the transfer.
        virtual void httpAbandoned() {}
    };

    using Ticket = std::uint64_t;

    // Starts a transfer (nothing is delivered before the next loop turn). Never 0.
    static Ticket start(Request request, std::shared_ptr<Client> client);
    // Stops a transfer; nothing more is delivered for it. Unknown or ended tickets are ignored.
    static void cancel(Ticket ticket);
    // Transfers under way on the current loop.
    static std::size_t active();
    // Of those, the ones that showed a sign of life (started, connected, or received a byte)
    // within the last `withinMs` of real time: what a stepped clock waits for, where a transfer
    // that has gone quiet is left to its time-outs.
    static std::size_t lively(double withinMs);
    // The same transfers, oldest first, each as its method and its address without the query
    // (which may carry a token): "GET http://127.0.0.1:8080/static/GAMECONFIG.json".
    static std::vector<std::string> underWay();

    static double connectTimeout();
    static double stallTimeout();
    // Milliseconds; negative or not finite counts as 0 (no time-out).
    static void setTimeouts(double connectMs, double stallMs);
    static double deadline();
    static void setDeadline(double ms);
    static std::size_t maxBodyBytes();
    static void setMaxBodyBytes(std::size_t bytes);
};

} // namespace platform
