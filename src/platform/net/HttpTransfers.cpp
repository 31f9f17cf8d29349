/*
 * Runs HTTP transfers on the application's loop through libcurl's multi interface. `start` files a
 * transfer under a ticket; curl then asks for socket and timer watches through callbacks, and the
 * loop calls back when one is due. Curl's callbacks only store what arrived in the transfer, and
 * `deliver` hands it to the client afterwards as status, progress and done, in that order. Clients
 * may cancel or start transfers during such a call, so tickets are looked up again after it. One
 * driver serves the current loop and goes with it.
 */
#include "platform/net/HttpTransfers.h"

#include "base/Callback.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// These three are in milliseconds, and 0 turns the timer off. A request can override the stall
// time-out and the deadline, but not the connect time-out.
double gConnectTimeout = 30000.0;
double gStallTimeout = 60000.0;
double gDeadline = 60000.0;
std::size_t gMaxBodyBytes = std::size_t(256) << 20;
// Counts across all drivers, so a ticket from an earlier loop never matches a transfer of the
// current one.
std::atomic<HttpTransfers::Ticket> gNextTicket{1};
constexpr std::size_t kBodyPiece = std::size_t(256) << 10;

// Real time, which runs on even when the loop's clock is manual; curl's own delays and `lively`
// are measured on it.
double steadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Curl's global set-up must come before its other calls and is needed once per process, however
// many drivers are made.
void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Together with a Location header, these statuses mark an answer that curl follows, so
// `onCurlHeader` does not report it.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // `tolower` is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the argument, so the text must be copied before the header line goes: "
// text/html\r\n" gives "text/html".
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// http:// or https://, in any case.
bool fetchable(std::string_view url)
{
    auto starts = [&](std::string_view p) {
        return url.size() >= p.size() && equalsIgnoringCase(url.substr(0, p.size()), p);
    };
    return starts("http://") || starts("https://");
}

// The loop's transfers. Owned by the loop through its poll hook, so it goes with the loop.
class Driver : public base::Object {
public:
    // Curl holds raw pointers to this object, so it lives behind a unique_ptr and keeps its
    // address while the map changes. Curl does not copy `requestBody`, `errorText` or `headerList`
    // either; they must last as long as the easy handle uses them.
    struct Transfer {
        HttpTransfers::Ticket ticket = 0;
        Driver* driver = nullptr;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        std::shared_ptr<HttpTransfers::Client> client;
        std::string what; // the method and the address without its query, for underWay()
        std::string requestBody;
        char errorText[CURL_ERROR_SIZE] = {};

        int status = 0;
        HttpTransfers::Headers headers; // of the answer being received
        bool statusReady = false;
        bool statusDelivered = false;
        // The body so far in pieces of at most kBodyPiece bytes, joined when the transfer ends: what
        // has arrived never moves while more arrives, so a turn of the loop copies no more than it
        // read, however large the body grows.
        std::vector<std::string> bodyPieces;
        std::size_t bodySize = 0;
        bool progressPending = false;

        bool connected = false;
        double lastActivity = 0.0; // on the loop's clock
        double lastLife = 0.0;     // on the steady clock: started, connected, a byte received
        double stallTimeout = 0.0;
        double deadline = 0.0;
        std::size_t maxBodyBytes = 0;
        TimerQueue::Id connectTimer = 0;
        TimerQueue::Id stallTimer = 0;
        TimerQueue::Id deadlineTimer = 0;

        bool done = false;
        CURLcode code = CURLE_OK;
        // A failure set by this code takes precedence over curl's `code` when `finish` builds the
        // result.
        HttpTransfers::Failure failure = HttpTransfers::Failure::None;
        std::string detail;
    };

    explicit Driver(Loop& loop) : loop_(&loop), manual_(loop.clock().isManual())
    {
        initLibrary();
        multi_ = curl_multi_init();
        if (!multi_) throw base::Error("The URL loader could not start its transfer engine.");
        // Curl names the sockets and delays it wants through these two callbacks instead of
        // waiting itself. They must be in place before the first handle is added.
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Driver::onCurlSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Driver::onCurlTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }

    ~Driver() override
    {
        // The loop is going: touch none of its parts from here on.
        dying_ = true;
        // Clients are collected first and told last, when the transfers and the engine are gone. A
        // cancel they make then finds no driver, since the weak pointer has already expired.
        std::vector<std::shared_ptr<HttpTransfers::Client>> abandoned;
        for (auto& [ticket, t] : transfers_) {
            release(*t);
            if (t->client) abandoned.push_back(std::move(t->client));
        }
        transfers_.clear();
        // `release` has taken out every easy handle by now, as curl wants before the multi handle
        // is cleaned up.
        curl_multi_cleanup(multi_);
        // A client may hold its loader, which holds the client back: break that ring.
        for (auto& c : abandoned) c->httpAbandoned();
    }

    // The current loop's driver, made on first use when `create`.
    static std::shared_ptr<Driver> current(bool create)
    {
        std::shared_ptr<Driver> d = gDriver.lock();
        // A live driver belongs to the live loop (it goes with its loop). Without one, asking for
        // the loop is left to starting a transfer: a loader released while a loop is being
        // replaced must not make a loop of its own.
        if (!create) return d;
        Loop& loop = Loop::instance();
        // A driver made for another loop is not reused, because its timers and socket watches
        // belong to that loop.
        if (d && d->loop_ == &loop) return d;
        d = std::make_shared<Driver>(loop);
        gDriver = d;
        // The hook holds the driver: it lives as long as the loop does.
        loop.addPollHook(Loop::PollHook([d] { d->onTurn(); }));
        return d;
    }

    // Makes no client call itself: even a refused address is stored as done and reported from a
    // posted wake, so the caller has its ticket before `httpDone` arrives.
    HttpTransfers::Ticket start(HttpTransfers::Request&& request, std::shared_ptr<HttpTransfers::Client> client)
    {
        auto t = std::make_unique<Transfer>();
        t->ticket = gNextTicket++;
        t->driver = this;
        t->client = std::move(client);
        t->what = request.method + " " + request.url.substr(0, request.url.find_first_of("?#"));
        t->requestBody = std::move(request.body);
        t->lastLife = steadyMs();
        // Only a missing value takes the default; an explicit 0 or a negative number turns the
        // timer off for this request.
        t->stallTimeout = request.stallTimeout ? std::max(*request.stallTimeout, 0.0) : gStallTimeout;
        t->deadline = request.deadline ? std::max(*request.deadline, 0.0) : gDeadline;
        // A request can lower the limit but not raise it: against a general limit of 256 MiB,
        // asking for 1 GiB still gives 256 MiB.
        t->maxBodyBytes = std::min(request.maxBodyBytes.value_or(gMaxBodyBytes), gMaxBodyBytes);
        if (!fetchable(request.url)) {
            t->done = true;
            t->failure = HttpTransfers::Failure::Refused;
            t->detail = "only http and https addresses are loaded";
            const auto ticket = t->ticket;
            transfers_.emplace(ticket, std::move(t));
            wakeSoon();
            return ticket;
        }
        // Curl takes the address as a C string, which would end at the NUL and name a different,
        // shorter address.
        if (request.url.find('\0') != std::string::npos) {
            t->done = true;
            t->failure = HttpTransfers::Failure::Network;
            t->detail = "the address holds a NUL character";
            const auto ticket = t->ticket;
            transfers_.emplace(ticket, std::move(t));
            wakeSoon();
            return ticket;
        }

        CURL* e = curl_easy_init();
        if (!e) throw base::Error("The URL loader could not start a transfer.");
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        // `collectDone` reads this pointer back to get from a finished handle to its transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same schemes, so an answer cannot send the transfer on to a
        // file or another protocol.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        // Requests to this machine go direct even when the environment names a proxy.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Driver::onCurlWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Driver::onCurlHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        // Curl calls this once the connection stands and before it sends the request, the point
        // where the connect time-out ends and the stall check begins.
        curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Driver::onCurlConnected);
        curl_easy_setopt(e, CURLOPT_PREREQDATA, t.get());
        // An announced length past the limit ends the transfer before any of the body is read.
        curl_easy_setopt(
            e, CURLOPT_MAXFILESIZE_LARGE,
            static_cast<curl_off_t>(std::min<std::size_t>(t->maxBodyBytes, std::numeric_limits<curl_off_t>::max())));

        const std::string& m = request.method;
        if (m == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (m == "HEAD") {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else {
            // A custom method replaces only the word in the request line; the other options decide
            // the shape. A PUT with a body is sent like a POST labelled PUT, and a DELETE without
            // one like a GET labelled DELETE.
            if (m != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m.c_str());
            if (m == "POST" || request.hasBody) {
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                // With the size given, the body may hold NUL bytes or be empty.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
            }
        }
        // No waiting for "100 Continue" before a large body.
        t->headerList = curl_slist_append(t->headerList, "Expect:");
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            // The list keeps its own copy of the text, so the local string may go.
            t->headerList = curl_slist_append(t->headerList, line.c_str());
        }
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

        // The map must own the transfer before curl gets the handle, because adding it can already
        // call `onCurlTimer`. The raw pointer stays valid after the move.
        Transfer* raw = t.get();
        const auto ticket = t->ticket;
        transfers_.emplace(ticket, std::move(t));
        // Timer functions carry the ticket and not a pointer, so one that runs after its transfer
        // ended finds nothing and returns.
        if (gConnectTimeout > 0.0)
            raw->connectTimer = addTimer(gConnectTimeout, [this, ticket] { connectTimedOut(ticket); });
        if (raw->deadline > 0.0)
            raw->deadlineTimer = addTimer(raw->deadline, [this, ticket] { deadlinePassed(ticket); });
        if (CURLMcode rc = curl_multi_add_handle(multi_, e); rc != CURLM_OK) {
            raw->done = true;
            raw->failure = HttpTransfers::Failure::Network;
            raw->detail = curl_multi_strerror(rc);
            // The engine did not take the handle, so it is cleaned up here and cleared; otherwise
            // `release` would remove and clean it again.
            curl_easy_cleanup(e);
            raw->easy = nullptr;
            wakeSoon();
        }
        return ticket;
    }

    // Drops a transfer without telling its client. An unknown or finished ticket does nothing, so
    // a client may cancel late or twice.
    void cancel(HttpTransfers::Ticket ticket)
    {
        auto it = transfers_.find(ticket);
        if (it == transfers_.end()) return;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        release(*t);
    }

    std::size_t active() const { return transfers_.size(); }

    std::size_t lively(double withinMs) const
    {
        // With the steady clock at 10000 and a window of 3000, a transfer last alive at 7500
        // counts and one at 6900 does not.
        const double since = steadyMs() - withinMs;
        return std::size_t(std::count_if(transfers_.begin(), transfers_.end(),
                                         [since](const auto& entry) { return entry.second->lastLife >= since; }));
    }

    std::vector<std::string> underWay() const
    {
        std::vector<std::string> out;
        out.reserve(transfers_.size());
        for (const auto& [ticket, t] : transfers_) out.push_back(t->what);
        return out;
    }

private:
    static inline std::weak_ptr<Driver> gDriver;

    // Adds a one-shot timer on the loop's clock. Each timer function sets its stored id to 0 when
    // it runs, so that `removeTimer` is not given a spent id.
    template <class F>
    TimerQueue::Id addTimer(double ms, F&& f)
    {
        base::Callback<void()> cb(this, std::forward<F>(f));
        return loop_->timers()->add(ms, false, TimerQueue::Task{cb.target(), [cb] { cb(); }, nullptr});
    }

    void removeTimer(TimerQueue::Id& id)
    {
        // While the driver is being destroyed the queue is left alone, since the loop's parts may
        // be gone. The id is zeroed in either case, so a second call does nothing.
        if (id != 0 && !dying_) {
            if (auto& timers = loop_->timers()) timers->remove(id);
        }
        id = 0;
    }

    // Takes a transfer out of the engine; delivers nothing.
    void release(Transfer& t)
    {
        removeTimer(t.connectTimer);
        removeTimer(t.stallTimer);
        removeTimer(t.deadlineTimer);
        // The order matters: the handle leaves the engine before its cleanup, and the header list
        // is freed last because the handle still points to it.
        if (t.easy) {
            curl_multi_remove_handle(multi_, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) {
            curl_slist_free_all(t.headerList);
            t.headerList = nullptr;
        }
    }

    // Makes the loop turn soon, to deliver what is pending or act on a due timer.
    void wakeSoon()
    {
        // One posted wake serves all requests made before it runs.
        if (dying_ || wakePosted_) return;
        wakePosted_ = true;
        // A weak pointer, so a wake still queued does not keep the driver alive past its loop.
        std::weak_ptr<Driver> weak = std::static_pointer_cast<Driver>(shared_from_this());
        loop_->post([weak] {
            if (auto d = weak.lock()) {
                // Cleared before the work, so a wake asked for during delivery is posted anew.
                d->wakePosted_ = false;
                d->checkCurlTimer();
                d->deliver();
            }
        });
    }

    void onTurn()
    {
        checkCurlTimer();
        deliver();
    }

    void checkCurlTimer()
    {
        if (!curlDeadline_ || steadyMs() < *curlDeadline_) return;
        // Cleared before the call, because curl can set its next deadline from inside it.
        curlDeadline_.reset();
        int running = 0;
        curl_multi_socket_action(multi_, CURL_SOCKET_TIMEOUT, 0, &running);
        collectDone();
    }

    void onSocket(int fd, unsigned events)
    {
        int mask = 0;
        // A hang-up is passed on as readable, so that curl reads and finds the end of the
        // connection.
        if (events & (Loop::Readable | Loop::Hangup)) mask |= CURL_CSELECT_IN;
        if (events & Loop::Writable) mask |= CURL_CSELECT_OUT;
        if (events & Loop::Error) mask |= CURL_CSELECT_ERR;
        int running = 0;
        curl_multi_socket_action(multi_, fd, mask, &running);
        collectDone();
        deliver();
    }

    // Only marks transfers as done; `deliver` finishes them. The message is not kept, as curl
    // drops it once its handle is removed.
    void collectDone()
    {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            t->done = true;
            t->code = msg->data.result;
        }
    }

    // Hands what arrived to the clients, outside any call into the transfer library. Each
    // client call is a delivery boundary of the loop.
    void deliver()
    {
        if (dying_) return;
        pending_.clear();
        for (const auto& [ticket, t] : transfers_) {
            if ((t->statusReady && !t->statusDelivered) || t->progressPending || t->done) pending_.push_back(ticket);
        }
        // Client calls can change `transfers_`, and a nested `deliver` refills `pending_`, so this
        // pass walks its own copy. Transfers started meanwhile wait for a later pass.
        const std::vector<HttpTransfers::Ticket> batch = pending_;
        for (HttpTransfers::Ticket ticket : batch) {
            Transfer* t = find(ticket);
            if (!t) continue; // cancelled by an earlier client in this pass
            // Keeps the client alive through its calls, since a cancel or `finish` destroys the
            // transfer and the reference it holds.
            std::shared_ptr<HttpTransfers::Client> client = t->client;
            if (t->statusReady && !t->statusDelivered) {
                // Set before the call, so a nested pass does not report the status again.
                t->statusDelivered = true;
                std::string url;
                if (t->easy) {
                    char* effective = nullptr;
                    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
                    // The address that gave the final answer, which differs from the requested one
                    // after a redirect.
                    if (effective) url = effective;
                }
                guarded([&] { client->httpStatus(t->status, url, t->headers); });
                // The client may have cancelled this ticket, which leaves the old pointer
                // dangling; nothing more is sent for it then.
                if (!(t = find(ticket))) continue;
            }
            // All writes since the last pass merge into one notice with the running total. It goes
            // out before done, so the last bytes are reported too.
            if (t->progressPending) {
                t->progressPending = false;
                curl_off_t length = -1;
                if (t->easy) curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
                const double loaded = static_cast<double>(t->bodySize);
                // An unknown length stays -1 and is passed on as a total of 0. A known one is
                // raised to at least `loaded`: 500 announced with 600 received gives 600.
                const double total = length >= 0 ? std::max(static_cast<double>(length), loaded) : 0.0;
                guarded([&] { client->httpProgress(loaded, total); });
                if (!(t = find(ticket))) continue;
            }
            if (t->done) {
                // The transfer leaves the map before the client hears of its end, so `active()` no
                // longer counts it during `httpDone`.
                HttpTransfers::Result result = finish(ticket);
                guarded([&] { client->httpDone(result); });
            }
        }
    }

    // Hands a client's exception to the loop's report instead of letting it cut off the rest of
    // the batch.
    template <class F>
    static void guarded(F&& f)
    {
        try {
            f();
        } catch (...) {
            Loop::reportUncaught("a URL loader's listener");
        }
    }

    Transfer* find(HttpTransfers::Ticket ticket)
    {
        auto it = transfers_.find(ticket);
        return it == transfers_.end() ? nullptr : it->second.get();
    }

    // Settles the outcome in a fixed order: a failure noted by this code, then curl's error, then
    // the status. A time-out thus stays a time-out, and an intact transfer that answered 404
    // becomes a status failure. The ticket must be in the map.
    HttpTransfers::Result finish(HttpTransfers::Ticket ticket)
    {
        auto it = transfers_.find(ticket);
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        HttpTransfers::Result r;
        r.failure = t->failure;
        r.detail = t->detail;
        // This is the case of an announced length over the limit. A body that outgrows the limit
        // while arriving already has its failure from `onCurlWrite`.
        if (r.failure == HttpTransfers::Failure::None && t->code == CURLE_FILESIZE_EXCEEDED) {
            r.failure = HttpTransfers::Failure::TooLarge;
            r.detail = "the answer announces more than " + std::to_string(t->maxBodyBytes) + " bytes";
        } else if (r.failure == HttpTransfers::Failure::None && t->code != CURLE_OK) {
            r.failure = t->code == CURLE_UNSUPPORTED_PROTOCOL ? HttpTransfers::Failure::Refused
                                                              : HttpTransfers::Failure::Network;
            // Curl's message for this transfer is the more exact one; the general text for the
            // code steps in when it is empty.
            r.detail = t->errorText[0] ? t->errorText : curl_easy_strerror(t->code);
        }
        // 0 means that no final answer got to the end of its headers.
        r.status = t->statusReady ? t->status : 0;
        if (r.failure == HttpTransfers::Failure::None && (r.status < 200 || r.status > 299)) {
            r.failure = HttpTransfers::Failure::Status;
            r.detail = r.status ? "status " + std::to_string(r.status) : "no status";
        }
        // Only a successful transfer hands over its body; with a failure, such as a 404, the
        // client gets an empty one.
        if (r.failure == HttpTransfers::Failure::None) r.body = joinBody(*t);
        release(*t);
        return r;
    }

    void connectTimedOut(HttpTransfers::Ticket ticket)
    {
        Transfer* t = find(ticket);
        if (!t) return;
        t->connectTimer = 0;
        if (t->connected || t->done) return;
        fail(*t, HttpTransfers::Failure::Timeout, "no connection within the connect time-out");
    }

    // The timer is not restarted for every byte. When it fires it measures the idle time and sets
    // itself for the rest: with 60000 ms allowed and the last data 20000 ms ago, it returns in
    // 40000.
    void stallCheck(HttpTransfers::Ticket ticket)
    {
        Transfer* t = find(ticket);
        if (!t) return;
        t->stallTimer = 0;
        if (t->done) return;
        const double idle = loop_->clock().now() - t->lastActivity;
        if (idle < t->stallTimeout) {
            t->stallTimer = addTimer(t->stallTimeout - idle, [this, ticket] { stallCheck(ticket); });
            return;
        }
        fail(*t, HttpTransfers::Failure::Timeout, "nothing received within the stall time-out");
    }

    void deadlinePassed(HttpTransfers::Ticket ticket)
    {
        Transfer* t = find(ticket);
        if (!t) return;
        t->deadlineTimer = 0;
        if (t->done) return;
        fail(*t, HttpTransfers::Failure::Timeout,
             "not finished within the deadline of " + std::to_string(std::llround(t->deadline)) + " ms");
    }

    // Delivers at once, and that normally finishes and destroys the transfer, so callers must not
    // use it after this returns.
    void fail(Transfer& t, HttpTransfers::Failure failure, std::string detail)
    {
        t.done = true;
        t.failure = failure;
        t.detail = std::move(detail);
        deliver();
    }

    // Stamps both clocks: the stall check follows the loop's clock, which may be manual, while
    // `lively` asks about real time.
    void activity(Transfer& t)
    {
        t.lastActivity = loop_->clock().now();
        t.lastLife = steadyMs();
    }

    // --- Called by the transfer library: store, never deliver. ---

    static int onCurlSocket(CURL*, curl_socket_t s, int what, void* userp, void*)
    {
        auto* d = static_cast<Driver*>(userp);
        // Curl can still report sockets while it is being torn down, when the loop must no longer
        // be touched.
        if (d->dying_) return 0;
        auto it = d->sockets_.find(s);
        if (what == CURL_POLL_REMOVE) {
            if (it != d->sockets_.end()) {
                // The watch goes now, because the descriptor may be closed and its number reused
                // for another connection.
                d->loop_->removeSource(it->second);
                d->sockets_.erase(it);
            }
            return 0;
        }
        unsigned interest = 0;
        if (what == CURL_POLL_IN || what == CURL_POLL_INOUT) interest |= Loop::Readable;
        if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT) interest |= Loop::Writable;
        if (it != d->sockets_.end()) {
            // A known socket keeps its source and only changes direction, for example from sending
            // the request to reading the answer.
            d->loop_->setSourceInterest(it->second, interest);
        } else {
            d->sockets_[s] = d->loop_->addSource(
                s, interest, Loop::FdCallback(d, [d](int fd, unsigned events) { d->onSocket(fd, events); }));
        }
        return 0;
    }

    static int onCurlTimer(CURLM*, long timeoutMs, void* userp)
    {
        auto* d = static_cast<Driver*>(userp);
        if (d->dying_) return 0;
        // Curl has one timer for the whole multi handle, so each call replaces the earlier one and
        // a negative delay cancels it. A delay of 200 at 5000 sets the deadline to 5200.
        d->removeTimer(d->wakeTimer_);
        if (timeoutMs < 0) {
            d->curlDeadline_.reset();
            return 0;
        }
        d->curlDeadline_ = steadyMs() + static_cast<double>(timeoutMs);
        if (timeoutMs == 0) {
            // Even a delay of 0 is posted, since curl must not be entered again from its own
            // callback.
            d->wakeSoon();
        } else if (!d->manual_) {
            // On the real clock the loop sleeps until this timer; on a manual one each turn checks.
            d->wakeTimer_ = d->addTimer(static_cast<double>(timeoutMs), [d] {
                d->wakeTimer_ = 0;
                d->checkCurlTimer();
                d->deliver();
            });
        }
        return 0;
    }

    static int onCurlConnected(void* userp, char*, char*, int, int)
    {
        auto* t = static_cast<Transfer*>(userp);
        Driver* d = t->driver;
        t->connected = true;
        d->removeTimer(t->connectTimer);
        d->activity(*t);
        // Curl can call this again for the request after a redirect; a stall timer that already
        // runs is kept.
        if (t->stallTimeout > 0.0 && t->stallTimer == 0) {
            const auto ticket = t->ticket;
            t->stallTimer = d->addTimer(t->stallTimeout, [d, ticket] { d->stallCheck(ticket); });
        }
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onCurlHeader(char* data, std::size_t size, std::size_t count, void* userp)
    {
        auto* t = static_cast<Transfer*>(userp);
        const std::size_t n = size * count;
        t->driver->activity(*t);
        std::string_view line(data, n);
        if (line.size() >= 5 && line.substr(0, 5) == "HTTP/") {
            // A new answer: an interim one, a redirect or the final one.
            t->headers.clear();
            t->statusReady = false;
            t->status = 0;
            const std::size_t sp = line.find(' ');
            if (sp != std::string_view::npos) {
                int code = 0;
                // Reads up to three digits after the first space: "HTTP/1.1 404 Not Found" gives
                // 404 and "HTTP/2 200" gives 200.
                for (std::size_t i = sp + 1; i < line.size() && i < sp + 4; ++i) {
                    if (line[i] < '0' || line[i] > '9') break;
                    code = code * 10 + (line[i] - '0');
                }
                t->status = code;
            }
        } else if (trimmed(line).empty()) {
            bool redirected = false;
            if (isRedirect(t->status)) {
                for (const auto& h : t->headers) {
                    if (equalsIgnoringCase(h.first, "location")) redirected = true;
                }
            }
            // The empty line ends one answer's headers. Interim 1xx answers and redirects with a
            // Location are passed over, while a 302 without one counts as final.
            if (t->status >= 200 && !redirected) t->statusReady = true;
        } else {
            // Splits at the first colon only, so a value may hold more of them, as a time does.
            // Past 1000 headers, further lines are dropped to bound the memory.
            const std::size_t colon = line.find(':');
            if (colon != std::string_view::npos && t->headers.size() < 1000)
                t->headers.emplace_back(std::string(trimmed(line.substr(0, colon))),
                                        std::string(trimmed(line.substr(colon + 1))));
        }
        // Any other count would make curl end the transfer with an error.
        return n;
    }

    static std::size_t onCurlWrite(char* data, std::size_t size, std::size_t count, void* userp)
    {
        auto* t = static_cast<Transfer*>(userp);
        const std::size_t n = size * count;
        t->driver->activity(*t);
        // Compares with the room left, so no sum can overflow: with a limit of 1000 and 900
        // stored, 100 more bytes pass and 101 fail.
        if (n > t->maxBodyBytes - std::min(t->bodySize, t->maxBodyBytes)) {
            t->failure = HttpTransfers::Failure::TooLarge;
            t->detail = "the answer is larger than " + std::to_string(t->maxBodyBytes) + " bytes";
            return 0; // ends the transfer with an error
        }
        for (std::size_t done = 0; done < n;) {
            if (t->bodyPieces.empty() || t->bodyPieces.back().size() == kBodyPiece) {
                t->bodyPieces.emplace_back();
                // The first piece grows as it fills; the body is large once there is a second.
                if (t->bodyPieces.size() > 1) t->bodyPieces.back().reserve(kBodyPiece);
            }
            std::string& piece = t->bodyPieces.back();
            // Fills the last piece before opening another: if it holds 262000 of its 262144 bytes,
            // 1000 arriving bytes split into 144 and 856.
            const std::size_t take = std::min(n - done, kBodyPiece - piece.size());
            piece.append(data + done, take);
            done += take;
        }
        t->bodySize += n;
        if (n) t->progressPending = true;
        return n;
    }

    // A single piece is moved out without a copy, and no pieces give an empty string. Either way
    // the transfer's body is used up.
    static std::string joinBody(Transfer& t)
    {
        if (t.bodyPieces.size() == 1) return std::move(t.bodyPieces.front());
        std::string body;
        body.reserve(t.bodySize);
        for (const std::string& piece : t.bodyPieces) body += piece;
        t.bodyPieces.clear();
        return body;
    }

    // Not owned: the loop holds the driver. In the destructor `dying_` keeps this pointer from
    // being used.
    Loop* loop_;
    bool manual_;
    bool dying_ = false;
    bool wakePosted_ = false;
    CURLM* multi_ = nullptr;
    std::map<HttpTransfers::Ticket, std::unique_ptr<Transfer>> transfers_;
    // The loop's source for each socket curl has asked to watch, needed to change or remove that
    // watch.
    std::map<curl_socket_t, Loop::SourceId> sockets_;
    std::optional<double> curlDeadline_; // on the steady clock
    TimerQueue::Id wakeTimer_ = 0;
    // Scratch list of `deliver`, a member so that its storage is reused from turn to turn.
    std::vector<HttpTransfers::Ticket> pending_;
};

} // namespace

HttpTransfers::Ticket HttpTransfers::start(Request request, std::shared_ptr<Client> client)
{
    return Driver::current(true)->start(std::move(request), std::move(client));
}

void HttpTransfers::cancel(Ticket ticket)
{
    // No driver means no transfers, so there is nothing to cancel; `active`, `lively` and
    // `underWay` answer as empty in the same way.
    if (auto d = Driver::current(false)) d->cancel(ticket);
}

std::size_t HttpTransfers::active()
{
    auto d = Driver::current(false);
    return d ? d->active() : 0;
}

std::size_t HttpTransfers::lively(double withinMs)
{
    auto d = Driver::current(false);
    return d ? d->lively(withinMs) : 0;
}

std::vector<std::string> HttpTransfers::underWay()
{
    auto d = Driver::current(false);
    return d ? d->underWay() : std::vector<std::string>{};
}

double HttpTransfers::connectTimeout()
{
    return gConnectTimeout;
}
double HttpTransfers::stallTimeout()
{
    return gStallTimeout;
}

// NaN, infinity, zero and negative values all become 0, which means off. Transfers already running
// keep the times they started with.
void HttpTransfers::setTimeouts(double connectMs, double stallMs)
{
    gConnectTimeout = std::isfinite(connectMs) && connectMs > 0.0 ? connectMs : 0.0;
    gStallTimeout = std::isfinite(stallMs) && stallMs > 0.0 ? stallMs : 0.0;
}

double HttpTransfers::deadline()
{
    return gDeadline;
}

// Applies to transfers started afterwards that bring no deadline of their own.
void HttpTransfers::setDeadline(double ms)
{
    gDeadline = std::isfinite(ms) && ms > 0.0 ? ms : 0.0;
}

std::size_t HttpTransfers::maxBodyBytes()
{
    return gMaxBodyBytes;
}
// Unlike the time-outs, 0 does not mean off here: `onCurlWrite` then fails a transfer at its first
// body byte.
void HttpTransfers::setMaxBodyBytes(std::size_t bytes)
{
    gMaxBodyBytes = bytes;
}

} // namespace platform
