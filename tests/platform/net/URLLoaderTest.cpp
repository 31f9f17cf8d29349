/*
 * Exercises URLLoader from the request as the server receives it to the events and data that come
 * back, including refusals, cancelling, size limits and time-outs. A test points a loader at a
 * LoopbackHttpServer, has an EventLog turn its events into strings, pumps the loop until ended()
 * holds and compares the strings. load() only starts the work, and events arrive while the loop
 * turns. Two clocks matter: network traffic needs real time, spent in pumpUntil and pumpFor, while
 * the time-outs move only with loop->step(). The HttpTransfers settings are shared between loads,
 * and NetFixture restores them after each test.
 */
#include "platform/net/URLLoader.h"

#include "NetFixture.h"
#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/HTTPStatusEvent.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLVariables.h"
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

using platform::URLLoader;
using platform::URLRequest;
using testsupport::LoopbackHttpServer;

namespace {

// Writes every event of a loader into a log: "httpStatus 200", "progress 3/10", "complete",
// "ioError 2032", "securityError 2048".
struct EventLog {
    std::vector<std::string> lines;
    // One message for each error event, in the order of their lines; kept apart so that the
    // expected lists need only the type and ID.
    std::vector<std::string> errorTexts;

    // The listeners keep a bare pointer to this log, so it must neither move nor be destroyed
    // while the loader can still send events.
    void watch(URLLoader& l)
    {
        for (const char* type : {"httpStatus", "progress", "complete", "ioError", "securityError"}) {
            l.addEventListener(type, platform::EventDispatcher::Listener([this](platform::Event& e) { note(e); }));
        }
    }
    void note(platform::Event& e)
    {
        if (auto* s = dynamic_cast<platform::HTTPStatusEvent*>(&e)) {
            lines.push_back("httpStatus " + std::to_string(s->status()));
        } else if (auto* p = dynamic_cast<platform::ProgressEvent*>(&e)) {
            lines.push_back("progress " + std::to_string(long(p->bytesLoaded())) + "/" +
                            std::to_string(long(p->bytesTotal())));
        } else if (auto* err = dynamic_cast<platform::ErrorEvent*>(&e)) {
            lines.push_back(e.type() + " " + std::to_string(err->errorID()));
            errorTexts.push_back(err->text());
        } else {
            lines.push_back(e.type());
        }
    }
    bool ended() const
    {
        // The prefix match covers any error ID. Status and progress lines are passed over because
        // a final event is still to come after them.
        for (const auto& l : lines) {
            if (l == "complete" || l.rfind("ioError", 0) == 0 || l.rfind("securityError", 0) == 0) return true;
        }
        return false;
    }
    // The lines other than progress.
    std::vector<std::string> milestones() const
    {
        // How many progress events there are depends on how the body is cut up on its way, so most
        // comparisons use this list, which does not vary with that.
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.rfind("progress", 0) != 0) out.push_back(l);
        }
        return out;
    }
};

using Strings = std::vector<std::string>;
using URLLoaderTest = NetFixture;

LoopbackHttpServer::Reply text(std::string body, int status = 200)
{
    LoopbackHttpServer::Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// A port on loopback where nothing listens.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // bind was given port 0, so the system chose a free one and getsockname reads it back. The
    // socket never listens and is closed, and the copy of the address keeps the number.
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

} // namespace

TEST_F(URLLoaderTest, GetCompletesInsideTheLoopWithStatusProgressThenComplete)
{
    LoopbackHttpServer server([](const auto&) { return text("hello, 世界"); });
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest(server.url("/greeting?x=1")));
    EXPECT_TRUE(log.lines.empty()) << "nothing may be delivered outside the loop";
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
    EXPECT_EQ(log.milestones(), (Strings{"httpStatus 200", "complete"}));
    // Progress counts bytes, not characters: "hello, " is 7 and the two Chinese characters take 3
    // each in UTF-8, which makes 13. It also has to stand between the status and "complete".
    EXPECT_EQ(log.lines.at(1), "progress 13/13");
    EXPECT_EQ(loader->data().asString(), "hello, 世界");
    EXPECT_FALSE(loader->loading());
    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].target, "/greeting?x=1");
}

TEST_F(URLLoaderTest, FormPostSendsTheVariablesEncoded)
{
    LoopbackHttpServer server([](const auto&) { return text("ok"); });
    auto vars = base::make<platform::URLVariables>();
    // The value contains the characters that separate a form, a space, a slash and a character
    // outside ASCII, so it survives only if it is escaped properly.
    vars->set("token", "a b&c=d/中");
    vars->set("apnsid", "5");
    URLRequest req(server.url("/push/push.php"));
    // Given in lower case; the server must see "POST".
    req.setMethod("post");
    req.setData(base::Value(vars));
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(req);
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
    EXPECT_EQ(log.milestones(), (Strings{"httpStatus 200", "complete"}));
    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    const auto& r = reqs[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.header("content-type"), "application/x-www-form-urlencoded");
    // The space becomes %20 and not a plus sign, 中 becomes its three UTF-8 bytes, and the
    // variables keep the order in which they were set.
    EXPECT_EQ(r.body, "token=a%20b%26c%3Dd%2F%E4%B8%AD&apnsid=5");
    // Parsing the body again must give back the values that were put in, which checks encoding and
    // decoding against each other.
    platform::URLVariables back(r.body);
    EXPECT_EQ(back.get("token"), "a b&c=d/中");
    EXPECT_EQ(back.get("apnsid"), "5");
}

TEST_F(URLLoaderTest, GetAppendsDataAsQueryAndPostSendsTextAsIs)
{
    LoopbackHttpServer server([](const auto&) { return text("ok"); });
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);

    URLRequest get(server.url("/a?k=1"));
    // The address already has a query, so the data is joined with an ampersand: /a?k=1 and q=2
    // give /a?k=1&q=2. The body stays empty.
    get.setData(base::Value(base::make<platform::URLVariables>("q=2")));
    loader->load(get);
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));

    // Without this, the "complete" of the first load would satisfy ended() at once and the second
    // would be judged before it had run.
    log.lines.clear();
    URLRequest post(server.url("/b"));
    post.setMethod("POST");
    post.setData(base::Value("raw text"));
    post.setContentType("text/plain");
    post.setRequestHeaders({{"X-Client", "qz"}});
    loader->load(post);
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));

    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].target, "/a?k=1&q=2");
    EXPECT_EQ(reqs[0].body, "");
    EXPECT_EQ(reqs[1].body, "raw text");
    EXPECT_EQ(reqs[1].header("content-type"), "text/plain");
    EXPECT_EQ(reqs[1].header("x-client"), "qz");
}

TEST_F(URLLoaderTest, ProgressFollowsTheBodyAsItArrives)
{
    LoopbackHttpServer server([](const auto&) {
        LoopbackHttpServer::Reply r;
        // The pause between pieces makes them arrive apart, so progress has to be reported along
        // the way and not once at the end.
        r.pieces = {std::string(1000, 'a'), std::string(1000, 'b'), std::string(1000, 'c')};
        r.pauseMs = 60;
        return r;
    });
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest(server.url("/big")));
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
    std::vector<std::string> progress;
    for (const auto& l : log.lines) {
        if (l.rfind("progress", 0) == 0) progress.push_back(l);
    }
    ASSERT_GE(progress.size(), 3u) << "one event per piece at least";
    // The total is known from the first event on, before the rest of the body has arrived.
    EXPECT_EQ(progress.front(), "progress 1000/3000");
    EXPECT_EQ(progress.back(), "progress 3000/3000");
    EXPECT_EQ(log.lines.back(), "complete");
    EXPECT_EQ(loader->data().asString().size(), 3000u);
    EXPECT_EQ(loader->bytesLoaded(), 3000);
    EXPECT_EQ(loader->bytesTotal(), 3000);
}

TEST_F(URLLoaderTest, ErrorStatusGivesHttpStatusThenIoError)
{
    struct Case {
        int status;
        Strings expected;
    };
    const Case cases[] = {
        {500, {"httpStatus 500", "ioError 2032"}},
        {404, {"httpStatus 404", "ioError 2032"}},
        {400, {"httpStatus 400", "ioError 2032"}},
        {204, {"httpStatus 204", "complete"}},
        {299, {"httpStatus 299", "complete"}},
        // A final answer that is not a success is no data: a redirect without a place to go, one
        // that was not asked to be followed, anything else outside 200 to 299.
        {302, {"httpStatus 302", "ioError 2032"}},
        {304, {"httpStatus 304", "ioError 2032"}},
        {399, {"httpStatus 399", "ioError 2032"}},
    };
    for (const Case& c : cases) {
        // HTTP allows no body in a 204 or 304 answer, so those two get an empty one; the others
        // send a page, which a failed load must not hand out as data.
        LoopbackHttpServer server(
            [&](const auto&) { return text(c.status == 204 || c.status == 304 ? "" : "page", c.status); });
        auto loader = base::make<URLLoader>();
        EventLog log;
        log.watch(*loader);
        loader->load(URLRequest(server.url("/s")));
        ASSERT_TRUE(pumpUntil([&] { return log.ended(); })) << c.status;
        // More turns after the final event would show a second one, such as "complete" after an
        // error.
        pumpFor(20);
        EXPECT_EQ(log.milestones(), c.expected) << c.status;
        // In this table the cases from 300 upward are exactly the ones that fail.
        if (c.status >= 300) {
            EXPECT_TRUE(loader->data().isUndefined()) << "a failed load sets no data";
        }
    }
}

TEST_F(URLLoaderTest, RefusedConnectionGivesIoErrorOnly)
{
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest("http://127.0.0.1:" + std::to_string(closedPort()) + "/x"));
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
    // The full list is compared here, not the milestones: no answer came, so there is neither a
    // status nor any progress.
    EXPECT_EQ(log.lines, (Strings{"ioError 2032"}));
}

TEST_F(URLLoaderTest, StalledBodyTimesOutOnTheLoopClock)
{
    platform::HttpTransfers::setTimeouts(30000, 5000);
    LoopbackHttpServer server([](const auto&) {
        LoopbackHttpServer::Reply r;
        // Ten bytes of a declared hundred are sent and nothing after them, so the body is neither
        // complete nor cut off and only a time-out can end the load.
        r.pieces = {"half of it"};
        r.declaredLength = 100;
        r.hold = true;
        return r;
    });
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest(server.url("/stall")));
    // Status and first progress must be in before the clock is stepped, so that the steps measure
    // the silence after the last bytes and not the time to connect.
    ASSERT_TRUE(pumpUntil([&] { return log.lines.size() >= 2; }));
    EXPECT_EQ(log.lines, (Strings{"httpStatus 200", "progress 10/100"}));
    // 4900 ms is below the stall time-out of 5000, and the 200 that follow pass it. The pumping in
    // between uses real time only and must not bring the error nearer.
    loop->step(4900);
    pumpFor(30);
    EXPECT_FALSE(log.ended()) << "not stalled long enough yet";
    loop->step(200);
    EXPECT_EQ(log.lines.back(), "ioError 2032");
    EXPECT_TRUE(traced("stall time-out"));
    // The transfer must be gone as well as reported, or it would go on holding its connection.
    EXPECT_EQ(platform::HttpTransfers::active(), 0u);
}

TEST_F(URLLoaderTest, ABodyTrickledForEverFailsAtItsDeadline)
{
    // A byte every 5 ms of real time for ten seconds: never quiet for the stall time-out, never done.
    LoopbackHttpServer server([](const auto&) {
        LoopbackHttpServer::Reply r;
        r.pieces.assign(2000, "x");
        r.pauseMs = 5;
        return r;
    });
    struct Case {
        const char* name;
        double setting;            // the transfers' deadline
        std::optional<double> own; // the request's
        double end;                // when the load fails, on the loop's clock
    };
    // A request's own deadline replaces the setting whether it is longer or shorter, and a setting
    // of 0 means none, which still leaves the request's own in force.
    const Case cases[] = {
        {"the transfers' deadline", 6000, std::nullopt, 6000},
        {"a request's own, longer", 2000, 5000, 5000},
        {"a request's own, shorter", 6000, 3000, 3000},
        {"a request's own with the setting off", 0, 4000, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HttpTransfers::setTimeouts(30000, 1000);
        platform::HttpTransfers::setDeadline(c.setting);
        // traced() looks through these lines, so a message left by the previous case would make
        // this one pass without its own.
        traces.clear();
        auto loader = base::make<URLLoader>();
        EventLog log;
        log.watch(*loader);
        URLRequest request(server.url("/trickle"));
        if (c.own) request.setDeadline(*c.own);
        loader->load(request);
        ASSERT_TRUE(pumpUntil([&] { return log.lines.size() >= 2; }));
        // Steps of half a second, each after a byte more has arrived: the stall time-out of one
        // second never passes.
        const auto aByteMore = [&] {
            // A new line in the log proves that a byte was received since the last step, which is
            // what starts the stall time-out afresh.
            const std::size_t seen = log.lines.size();
            ASSERT_TRUE(pumpUntil([&] { return log.lines.size() > seen; }));
        };
        // Follows the loop's clock since the load began, so that the last steps can land exactly
        // on the deadline.
        double clock = 0;
        while (clock + 500 < c.end) {
            aByteMore();
            loop->step(500);
            clock += 500;
            ASSERT_FALSE(log.ended()) << "at " << clock << " ms";
        }
        aByteMore();
        // For an end at 3000 the loop above stops at 2500; this step goes to 2999, where the load
        // must still be running, and the next single millisecond must end it.
        loop->step(c.end - clock - 1);
        EXPECT_FALSE(log.ended());
        loop->step(1);
        EXPECT_EQ(log.lines.back(), "ioError 2032");
        EXPECT_TRUE(traced("not finished within the deadline")) << c.name;
        EXPECT_EQ(platform::HttpTransfers::active(), 0u);
    }
}

TEST_F(URLLoaderTest, ConnectionThatIsNeverAcceptedTimesOut)
{
    platform::HttpTransfers::setTimeouts(3000, 0);
    // A listener that never accepts, its queue filled so that further connections hang.
    const int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(lfd, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(lfd, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<int> fillers;
    // Three non-blocking connections occupy the queue. They stay open until the end of the test,
    // since closing one could make room for the loader's connection.
    for (int i = 0; i < 3; ++i) {
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(f);
    }
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/never"));
    // This real time lets the connection attempt begin while the loop's clock stands still, so
    // nothing may be reported yet.
    pumpFor(200);
    EXPECT_TRUE(log.lines.empty());
    // The whole connect time-out passes in one step, and the error is expected in the log as soon
    // as the step returns, with no further pumping.
    loop->step(3000);
    EXPECT_EQ(log.lines, (Strings{"ioError 2032"}));
    EXPECT_TRUE(traced("connect time-out"));
    for (int f : fillers) ::close(f);
    ::close(lfd);
}

TEST_F(URLLoaderTest, CloseCancelsWithoutALateEvent)
{
    LoopbackHttpServer server([](const auto&) {
        LoopbackHttpServer::Reply r;
        r.pieces = {"first", "second", "third"};
        r.pauseMs = 50;
        return r;
    });
    // Closed while the body arrives.
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest(server.url("/slow")));
    // Two lines mean the status and the first piece are in, with two pieces still to come.
    ASSERT_TRUE(pumpUntil([&] { return log.lines.size() >= 2; }));
    loader->close();
    const auto seen = log.lines;
    // Two pauses of 50 ms remained in the reply, so 250 ms is long enough for the other pieces to
    // have arrived if the load were still alive.
    pumpFor(250);
    EXPECT_EQ(log.lines, seen);
    EXPECT_FALSE(loader->loading());

    // Closed before the loop ever turned.
    auto early = base::make<URLLoader>();
    EventLog earlyLog;
    earlyLog.watch(*early);
    early->load(URLRequest(server.url("/slow")));
    early->close();
    pumpFor(250);
    EXPECT_TRUE(earlyLog.lines.empty());

    // Closed from a progress listener: the rest of that delivery is dropped too.
    auto inside = base::make<URLLoader>();
    EventLog insideLog;
    insideLog.watch(*inside);
    // The listener takes the loader by reference and not as a shared pointer, which would make the
    // loader hold itself.
    inside->addEventListener("progress", platform::EventDispatcher::Listener([&] { inside->close(); }));
    inside->load(URLRequest(server.url("/slow")));
    ASSERT_TRUE(pumpUntil([&] { return insideLog.lines.size() >= 2; }));
    pumpFor(250);
    // The pieces have 5, 6 and 5 bytes, hence 16 in all; the load stops after the first, with no
    // "complete" and no error.
    EXPECT_EQ(insideLog.lines, (Strings{"httpStatus 200", "progress 5/16"}));
    EXPECT_EQ(platform::HttpTransfers::active(), 0u);
}

TEST_F(URLLoaderTest, ANewLoadFromTheCompleteListenerReusesTheLoader)
{
    // Numbering the answers ties each one to its load, so data left over from an earlier load
    // would show up as a repeated number.
    int served = 0;
    LoopbackHttpServer server([&](const auto&) { return text("answer " + std::to_string(++served)); });
    auto loader = base::make<URLLoader>();
    std::vector<std::string> got;
    loader->addEventListener("complete", platform::EventDispatcher::Listener([&] {
                                 got.push_back(loader->data().asString());
                                 // load() runs here while the loader is still sending "complete",
                                 // so the loader must have finished with the old load before it
                                 // sends the event, and must not clear the new one afterwards. The
                                 // third answer ends the chain.
                                 if (got.size() < 3) loader->load(URLRequest(server.url("/again")));
                             }));
    loader->load(URLRequest(server.url("/again")));
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (Strings{"answer 1", "answer 2", "answer 3"}));
}

TEST_F(URLLoaderTest, ALoaderNobodyHoldsStillFinishes)
{
    LoopbackHttpServer server([](const auto&) { return text("ok"); });
    bool completed = false;
    std::weak_ptr<URLLoader> weak;
    {
        auto loader = base::make<URLLoader>();
        weak = loader;
        loader->addEventListener("complete", platform::EventDispatcher::Listener([&] { completed = true; }));
        loader->load(URLRequest(server.url("/fire-and-forget")));
    }
    EXPECT_FALSE(weak.expired()) << "the loop holds a running loader";
    ASSERT_TRUE(pumpUntil([&] { return completed; }));
    // pumpUntil looks at the flag only between turns, so the loader must have been released by the
    // end of the turn that delivered "complete".
    EXPECT_TRUE(weak.expired()) << "and lets it go once it is done";
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(URLLoaderTest, ALoaderStillRunningWhenTheLoopGoesIsFreedWithoutAnEvent)
{
    LoopbackHttpServer server([](const auto&) {
        LoopbackHttpServer::Reply r;
        // Fifteen bytes of a declared hundred: the load cannot finish by itself and is certain to
        // be running when the loop goes.
        r.pieces = {"never all of it"};
        r.declaredLength = 100;
        r.hold = true;
        return r;
    });
    bool heard = false;
    std::weak_ptr<URLLoader> weak;
    {
        auto loader = base::make<URLLoader>();
        weak = loader;
        loader->addEventListener("complete", platform::EventDispatcher::Listener([&] { heard = true; }));
        loader->addEventListener("ioError", platform::EventDispatcher::Listener([&] { heard = true; }));
        loader->load(URLRequest(server.url("/held")));
    }
    // Waiting until the server has the request makes sure that a transfer is really under way, not
    // merely queued in the loop.
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }));
    restart();
    EXPECT_TRUE(weak.expired()) << "the old loop let go of the loader it held";
    EXPECT_FALSE(heard);
}

TEST_F(URLLoaderTest, DataFormats)
{
    // The length is given because the first byte is a NUL, at which a plain C string would end.
    const std::string bytes("\x00\xFF\xFE\x80 a=1", 8);
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& r) {
        if (r.target == "/bytes") return text(bytes);
        if (r.target == "/vars") return text("a=1&b=two%20words&a=3");
        if (r.target == "/bom") return text("\xEF\xBB\xBFtext\xFF");
        return text("not variables");
    });
    // Returns the loader together with its last milestone, so that the data can be examined
    // afterwards. The log ends with this call while its listeners stay on the loader, so a
    // returned loader must not load again.
    auto run = [&](const char* format, const char* path) {
        auto loader = base::make<URLLoader>();
        loader->setDataFormat(format);
        EventLog log;
        log.watch(*loader);
        loader->load(URLRequest(server.url(path)));
        EXPECT_TRUE(pumpUntil([&] { return log.ended(); }));
        return std::make_pair(loader, log.milestones().back());
    };
    auto [bin, binEnd] = run("binary", "/bytes");
    EXPECT_EQ(binEnd, "complete");
    ASSERT_TRUE(bin->data().isByteArray());
    EXPECT_EQ(bin->data().asByteArray()->view(), bytes);

    auto [vars, varsEnd] = run("variables", "/vars");
    EXPECT_EQ(varsEnd, "complete");
    auto v = vars->data().asObject<platform::URLVariables>();
    ASSERT_TRUE(v);
    // A name that occurs twice keeps both values in the order of the answer.
    EXPECT_EQ(v->getAll("a"), (Strings{"1", "3"}));
    EXPECT_EQ(v->get("b"), "two words");

    auto [txt, txtEnd] = run("text", "/bom");
    EXPECT_EQ(txtEnd, "complete");
    EXPECT_EQ(txt->data().asString(), "text\xEF\xBF\xBD") << "the mark is dropped, a bad byte becomes U+FFFD";

    // The answer contains no name and value pair. The failure shows up only when the answer is
    // decoded, inside the loop, where no caller could catch an exception.
    auto [bad, badEnd] = run("variables", "/other");
    EXPECT_EQ(badEnd, "ioError 2032") << "an answer that is no form is reported, not thrown";

    auto loader = base::make<URLLoader>();
    // A wrong format name, by contrast, is the caller's mistake and is refused in the setter,
    // before a load exists.
    EXPECT_THROW(loader->setDataFormat("xml"), base::ArgumentError);
}

TEST_F(URLLoaderTest, OnlyHttpAddressesAreLoaded)
{
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& r) {
        LoopbackHttpServer::Reply rep;
        rep.status = 302;
        // /to-file is sent on to a file address, /to-http to a path on this server; /landed itself
        // returns a page below, so the redirect ends there.
        rep.headers = {{"Location", r.target == "/to-file" ? "file:///etc/passwd" : "/landed"}};
        if (r.target == "/landed") return text("landed");
        return rep;
    });
    struct Case {
        std::string url;
        Strings expected;
    };
    // The rule holds for the target of a redirect as well as for the first address. A redirect
    // that is followed reports only the final 200, and one that is refused reports the
    // securityError without the 302.
    const Case cases[] = {
        {"file:///etc/passwd", {"securityError 2048"}},
        {"app:/QZCONFIG.json", {"securityError 2048"}},
        {"ftp://127.0.0.1/x", {"securityError 2048"}},
        {server.url("/to-file"), {"securityError 2048"}},
        {server.url("/to-http"), {"httpStatus 200", "complete"}},
    };
    for (const Case& c : cases) {
        auto loader = base::make<URLLoader>();
        EventLog log;
        log.watch(*loader);
        loader->load(URLRequest(c.url));
        EXPECT_TRUE(log.lines.empty()) << "refusals arrive through the loop too";
        ASSERT_TRUE(pumpUntil([&] { return log.ended(); })) << c.url;
        EXPECT_EQ(log.milestones(), c.expected) << c.url;
    }
}

TEST_F(URLLoaderTest, HeadersThatWouldChangeTheRequestAreRefused)
{
    auto loader = base::make<URLLoader>();
    // The entries fall into three kinds: line breaks, a NUL or a space where a header may not have
    // them, an empty name, and headers that decide where the request goes or how its body is
    // measured. The length in the last entry keeps the part after the NUL.
    const std::vector<platform::URLRequestHeader> bad = {
        {"X-A", "v\r\nInjected: 1"},
        {"X-B\r\n", "v"},
        {"Host", "elsewhere"},
        {"Content-Length", "1"},
        {"", "v"},
        {"Bad Name", "v"},
        {"Transfer-Encoding", "chunked"},
        {"X-C", std::string("a\0b", 3)},
    };
    for (const auto& h : bad) {
        // Nothing needs to listen at this address, since load() must throw before it connects.
        URLRequest req("http://127.0.0.1:1/");
        req.setRequestHeaders({h});
        EXPECT_THROW(loader->load(req), base::ArgumentError) << h.name;
    }
    URLRequest typed("http://127.0.0.1:1/");
    typed.setMethod("POST");
    // The content type ends up in a header too, so a line break in it has to be refused like one
    // in a header's value.
    typed.setContentType("text/plain\r\nX-Injected: 1");
    EXPECT_THROW(loader->load(typed), base::ArgumentError);
    URLRequest req;
    EXPECT_THROW(req.setMethod("TRACE"), base::ArgumentError);
    // A load() that throws must leave the loader idle, or it would seem busy with a request that
    // was never sent.
    EXPECT_FALSE(loader->loading());
}

TEST_F(URLLoaderTest, ErrorTextsAndTraceLeaveOutTheQuery)
{
    LoopbackHttpServer server([](const auto&) { return text("no", 500); });
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    // The address carries a user name with a password, a query and a fragment; the error text
    // expected below keeps only scheme, host, port and path.
    loader->load(
        URLRequest("http://user:pw@127.0.0.1:" + std::to_string(server.port()) + "/cmd.php?_session=SECRET#frag"));
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
    ASSERT_EQ(log.errorTexts.size(), 1u);
    EXPECT_EQ(log.errorTexts[0],
              "Error #2032: Stream Error. URL: http://127.0.0.1:" + std::to_string(server.port()) + "/cmd.php");
    for (const auto& t : traces) {
        EXPECT_EQ(t.find("SECRET"), std::string::npos) << t;
        EXPECT_EQ(t.find("pw@"), std::string::npos) << t;
    }
}

TEST_F(URLLoaderTest, AnswerLargerThanTheLimitFails)
{
    platform::HttpTransfers::setMaxBodyBytes(1000);
    LoopbackHttpServer server([](const auto&) { return text(std::string(5000, 'x')); });
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    loader->load(URLRequest(server.url("/huge")));
    ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
    EXPECT_EQ(log.milestones().back(), "ioError 2032");
    // Whatever was received before the limit struck is not offered as data.
    EXPECT_TRUE(loader->data().isUndefined());
}

TEST_F(URLLoaderTest, ARequestCarriesItsOwnBodyLimitAndIdleTimeout)
{
    platform::HttpTransfers::setMaxBodyBytes(1000);
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
        if (r.target == "/stall") {
            LoopbackHttpServer::Reply stalled;
            stalled.pieces = {"half of it"};
            stalled.declaredLength = 100;
            stalled.hold = true;
            return stalled;
        }
        return text(std::string(r.target == "/hundred" ? 100 : 5000, 'x'));
    });
    struct Case {
        const char* path;
        std::optional<std::size_t> limit;
        const char* end;
    };
    // A body exactly as long as the limit is accepted: 100 passes with 100 and fails with 99.
    // Where the request and the transfers both set one, the smaller holds, so 5000 bytes fail
    // against the 1000 set above.
    const Case cases[] = {
        {"/hundred", 100, "complete"},
        {"/hundred", 99, "ioError 2032"},         // refused on its announced length
        {"/five-thousand", 5000, "ioError 2032"}, // the transfers' own limit stays above it
    };
    for (const Case& c : cases) {
        // Two cases share a path, so the limit is needed to tell them apart in a failure message.
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit.value_or(0)));
        auto loader = base::make<URLLoader>();
        EventLog log;
        log.watch(*loader);
        URLRequest request(server.url(c.path));
        request.setMaxBodyBytes(c.limit);
        loader->load(request);
        ASSERT_TRUE(pumpUntil([&] { return log.ended(); }));
        EXPECT_EQ(log.milestones().back(), c.end);
        if (std::string(c.end) != "complete") {
            // The two lists are equal only if there was no progress event, which means the load
            // failed before it counted any of the body.
            EXPECT_EQ(log.lines, log.milestones()) << "no byte of the body is taken";
        }
    }

    // Its own idle time-out, shorter than the transfers' stall time-out.
    platform::HttpTransfers::setTimeouts(30000, 60000);
    auto loader = base::make<URLLoader>();
    EventLog log;
    log.watch(*loader);
    URLRequest request(server.url("/stall"));
    request.setIdleTimeout(2000);
    loader->load(request);
    ASSERT_TRUE(pumpUntil([&] { return log.lines.size() >= 2; }));
    // 1990 and then 10 more make exactly the request's 2000 ms. The transfers' own stall time-out
    // is 60000, so it cannot be what ends this load.
    loop->step(1990);
    pumpFor(30);
    EXPECT_FALSE(log.ended()) << "not stalled long enough yet";
    loop->step(10);
    EXPECT_EQ(log.lines.back(), "ioError 2032");
}
