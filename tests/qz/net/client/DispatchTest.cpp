// Reply dispatch, the busy indicator, failures and the connection, against the stand-in.
#include "ClientFixture.h"

#include "base/Error.h"
#include "base/Json.h"
#include "platform/net/HttpTransfers.h"
#include "qz/common/Debug.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/PHPEvent.h"
#include "tools/standin/Fault.h"

using namespace netclient_test;
using base::Json;
using base::Value;
using qz::net::client::PHPEvent;
using Strings = std::vector<std::string>;

namespace {

using DispatchTest = ClientTest;

const char* const kCmd = "/game/cmd.php";

} // namespace

// One reply mixes messages that can be handled with ones that cannot, to show that a bad entry
// costs only itself. The order of the list matters, because the entry with text codes sits behind
// the throwing handler and the entries that are no objects.
TEST_F(DispatchTest, MixedModuleRepliesDispatchInOrderAndSkipWhatHasNoHandler)
{
    addProbe(qz::net::client::ModuleCodes::MOD_PLAYER);
    // The second argument makes this probe throw on act 5, after it has logged the message.
    addProbe(qz::net::client::ModuleCodes::MOD_ROLE, 5);
    server->setResponse(kCmd, R"([
        {"mod": 3, "act": 1, "data": "a"},
        {"mod": 16, "act": 1, "data": "sign"},
        {"mod": 2, "act": 3, "data": {"name": "林风"}},
        {"mod": 8, "act": 5, "data": "throws"},
        {"mod": 2, "act": 99, "data": {}},
        null,
        7,
        {"mod": "3", "act": "2"},
        {"mod": 3.5, "act": 1},
        {"act": 1}
    ])");
    client->modAccount()->requestVersion();
    ASSERT_TRUE(settle(*client->modAccount()));

    // The third entry proves two things: dispatch goes on after the handler of 8/5 threw, and the
    // codes "3" and "2" sent as text find the same handler as numbers would. That message has no
    // data, which the probe logs as "-".
    EXPECT_EQ(probeLog, (Strings{"3/1 a", "8/5 throws", "3/2 -"}));
    EXPECT_EQ(account->log, (Strings{"name 林风"}));
    EXPECT_TRUE(traced("no such module = 16"));
    // Messages are counted from 0, so the failing 8/5, fourth in the list, is reported as message
    // 3.
    EXPECT_TRUE(traced("reply message 3 failed: handler failed on purpose"));
    // Module 2 does have a processor, so the missing action is reported by that processor's trace
    // and not as a missing module.
    EXPECT_TRUE(traced("Unknown action mod = 2, act = 99"));
    EXPECT_TRUE(traced("not an object: null"));
    EXPECT_TRUE(traced("not an object: 7"));
    // A fractional code is not cut down to 3. If it were, the probe would have logged a second
    // 3/1.
    EXPECT_TRUE(traced("no such module = 3.5"));
    EXPECT_TRUE(traced("no such module = undefined"));
    // Every message was traced on arrival, in order.
    std::vector<std::string> packets;
    for (const auto& t : traces) {
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test. Cutting at the colon drops the data and leaves the name with its two codes.
        if (t.rfind("onPacket_", 0) == 0) packets.push_back(t.substr(0, t.find(':')));
    }
    // Ten entries give ten names, including those that were not dispatched. Null and 7 have no
    // codes to read and appear as undefined twice over.
    EXPECT_EQ(packets, (Strings{"onPacket_3_1", "onPacket_16_1", "onPacket_2_3", "onPacket_8_5", "onPacket_2_99",
                                "onPacket_undefined_undefined", "onPacket_undefined_undefined", "onPacket_3_2",
                                "onPacket_3.5_1", "onPacket_undefined_1"}));
}

// The request goes out as 2/1, but its scripted answer begins with a message for module 3. That
// one must reach the probe and the second one the account processor, so the sender has no claim on
// the reply.
TEST_F(DispatchTest, AReplyIsDispatchedByItsOwnModulesWhicheverProcessorSent)
{
    addProbe(3);
    server->script(2, 1, {{3, 4, Value("p")}, {2, 1, Json::parse(R"({"v":30})")}});
    client->modAccount()->requestVersion();
    ASSERT_TRUE(settle(*client->modAccount()));
    EXPECT_EQ(probeLog, (Strings{"3/4 p"}));
    EXPECT_EQ(account->log, (Strings{"version 30"}));
}

// Replacing has two sides: lookup must return the newcomer, and the displaced processor must lose
// its listener so that it can no longer report to the client's owner. A module nobody registered
// gives null.
TEST_F(DispatchTest, ALaterProcessorOfTheSameModuleReplacesTheEarlier)
{
    auto first = addProbe(3);
    auto second = addProbe(3, 1);
    EXPECT_EQ(client->processorFor(3), second);
    EXPECT_EQ(client->processorFor(16), nullptr);
    EXPECT_EQ(first->baseListener(), nullptr); // it left the client
    EXPECT_EQ(second->channelListener(), owner);
}

// The action is run directly through processAction, without a request. An empty probeLog shows
// that the probe's own handler for act 3 was replaced and not merely followed by the second one.
TEST_F(DispatchTest, RegisteringAnActionAgainKeepsTheLastHandler)
{
    std::vector<std::string> log;
    auto probe = addProbe(3);
    probe->registerAction(3, qz::net::client::AbstractProcessor::Handler(
                                 probe.get(), [&log](std::int32_t act, const Value&) { log.push_back("second"); }));
    probe->processAction(3, Value(1));
    EXPECT_EQ(log, (Strings{"second"}));
    EXPECT_TRUE(probeLog.empty());
}

// These bodies are valid JSON without a single message, so they count as successful but empty: the
// indicator goes away and no notice appears. Text that is not JSON takes the failure path in the
// next test.
TEST_F(DispatchTest, RepliesThatAreNoListHideTheIndicatorAndDispatchNothing)
{
    for (const char* body : {"[]", "{}", "null", "5", "true", "\"text\""}) {
        SCOPED_TRACE(body);
        ui->calls.clear();
        server->setResponse(kCmd, body);
        client->modAccount()->requestVersion();
        ASSERT_TRUE(settle(*client->modAccount()));
        EXPECT_EQ(ui->calls, (Strings{"show 10 ''", "hide"}));
        EXPECT_TRUE(account->log.empty());
        EXPECT_TRUE(notices->notices.empty());
    }
}

// Some of the cases carry a complete, well-formed reply under a bad status. Its messages address
// both the probe and the account processor, so the logs would show it if the body were dispatched
// regardless of the status.
TEST_F(DispatchTest, AnAnswerThatIsNoSuccessOrNoJsonIsAFailedRequest)
{
    addProbe(3);
    std::size_t broadcasts = 0;
    auto watcher = base::make<base::Object>();
    qz::common::Eventer::getInstance().addEventListener(
        PHPEvent::DATA_BACK, platform::EventDispatcher::Listener(watcher, [&](platform::Event&) { ++broadcasts; }));
    const std::string reply = R"([{"mod":3,"act":1,"data":"a"},{"mod":2,"act":1,"data":{"v":30}}])";
    struct Case {
        const char* name;
        int status;       // 0: the usual 200
        std::string body; // of the answer
        const char* trace;
    } cases[] = {
        {"a redirect without a location", 302, reply, "status 302"},
        {"not modified", 304, "", "status 304"},
        {"not found", 404, reply, "status 404"},
        {"an error page", 0, "<html><body>Service Unavailable</body></html>", "reply is not JSON"},
        {"half a reply", 0, reply.substr(0, reply.size() / 2), "reply is not JSON"},
        {"an empty body", 0, "", "reply is not JSON"},
    };
    // The traces must be cleared for each case. Three cases expect "reply is not JSON", and a line
    // left over from the first would satisfy the other two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui->calls.clear();
        notices->notices.clear();
        traces.clear();
        server->setResponse(kCmd, c.body, "application/json", c.status ? c.status : 200);
        client->modAccount()->requestVersion();
        ASSERT_TRUE(settle(*client->modAccount()));
        EXPECT_EQ(ui->calls, (Strings{"show 10 ''", "hide"}));
        EXPECT_EQ(notices->notices, (Strings{"网络连接失败！"}));
        EXPECT_TRUE(traced(c.trace)) << c.trace;
    }
    // The count runs over the whole table, so 0 means that none of the failures was broadcast.
    EXPECT_EQ(broadcasts, 0u);
    EXPECT_TRUE(probeLog.empty());
    EXPECT_TRUE(account->log.empty());
}

// Two places can make a trace huge: the data of a handled message and the module code of one that
// finds no processor. The reply contains one of each, and both must be cut in the trace while the
// handler still gets its message.
TEST_F(DispatchTest, TracesOfAHugeReplyAreCut)
{
    addProbe(3);
    const std::string big(200000, 'x');
    const Value reply = Value::array({Value::object({{"mod", 3}, {"act", 1}, {"data", Value::object({{"text", big}})}}),
                                      Value::object({{"mod", big}, {"act", 1}})});
    server->setResponse(kCmd, *Json::stringify(reply));
    client->modAccount()->requestVersion();
    ASSERT_TRUE(settle(*client->modAccount()));
    ASSERT_EQ(probeLog.size(), 1u) << "the message is handled whole";
    std::size_t longest = 0;
    for (const auto& t : traces) longest = std::max(longest, t.size());
    // A trace line holds more than the data text, for instance the onPacket prefix, so the bound
    // is a multiple of the cut length and not the length itself.
    EXPECT_LT(longest, 3 * qz::common::Debug::kMaxDataText);
    EXPECT_TRUE(traced("onPacket_3_1: {\n  \"text\": \"xxx"));
    EXPECT_TRUE(traced("xxx ..."));
    EXPECT_TRUE(traced("no such module = xxx"));
}

// The two messages belong to different modules, and neither has a processor here. The broadcast
// still carries the whole list in a single event, so it does not depend on dispatch finding a
// handler.
TEST_F(DispatchTest, TheReplyIsBroadcastOnTheEventerAsOneEvent)
{
    std::vector<std::string> seen;
    auto watcher = base::make<base::Object>();
    qz::common::Eventer::getInstance().addEventListener(
        PHPEvent::DATA_BACK, platform::EventDispatcher::Listener(watcher, [&seen](platform::Event& e) {
            // Casting to a reference throws if the event is of another type, so a wrong event
            // class cannot pass unnoticed.
            const auto& php = dynamic_cast<PHPEvent&>(e);
            EXPECT_TRUE(php.bubbles());
            EXPECT_FALSE(php.cancelable());
            seen.push_back(Json::stringify(php.data()).value_or(""));
        }));
    server->setResponse(kCmd, R"([{"mod":3,"act":1,"data":1},{"mod":7,"act":2,"data":2}])");
    client->modAccount()->requestVersion();
    ASSERT_TRUE(settle(*client->modAccount()));
    EXPECT_EQ(seen, (Strings{R"([{"mod":3,"act":1,"data":1},{"mod":7,"act":2,"data":2}])"}));
}

TEST_F(DispatchTest, AFailedRequestHidesTheIndicatorAndTellsThePlayer)
{
    tools::standin::Fault fault;
    fault.status = 500;
    server->setFault(kCmd, fault);
    client->modAccount()->requestLogin("a", 1, "s", "p", Value::object());
    ASSERT_TRUE(settle(*client->modAccount()));
    EXPECT_EQ(ui->calls, (Strings{"show 10 ''", "hide"}));
    EXPECT_EQ(notices->notices, (Strings{"网络连接失败！"}));
    EXPECT_TRUE(account->log.empty());
    EXPECT_EQ(server->requests().size(), 1u); // not repeated
}

// The body is a valid empty list followed by spaces, so only its duration can make it fail. Two
// clocks are at work: the bytes arrive in real time, while the deadline is reached by stepping the
// loop's own clock.
TEST_F(DispatchTest, AReplyTrickledForEverFailsAtTheTransfersDeadline)
{
    // A byte every 5 ms of real time for ten seconds: never quiet, never finished.
    server->setResponse(kCmd, "[]" + std::string(2000, ' '));
    tools::standin::Fault trickle;
    trickle.trickleEvery = std::chrono::milliseconds(5);
    server->setFault(kCmd, trickle);
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(1));
    const double deadline = platform::HttpTransfers::deadline();
    ASSERT_GT(deadline, 0);
    double clock = 0;
    // The strict comparison leaves a remainder above zero for the last step. With a deadline of
    // 5000 the loop would step to 2000 and 4000, and the final step would add 1000; with 4000 it
    // would stop at 2000 and leave 2000.
    while (clock + 2000 < deadline) {
        // A condition that is never true makes the pump run for its full limit, which lets real
        // bytes come in between the steps.
        pumpUntil([] { return false; }, 10);
        loop->step(2000);
        clock += 2000;
        ASSERT_TRUE(notices->notices.empty()) << "at " << clock << " ms";
    }
    pumpUntil([] { return false; }, 10);
    loop->step(deadline - clock);
    ASSERT_TRUE(settle(*client->modAccount()));
    EXPECT_EQ(ui->calls, (Strings{"show 10 ''", "hide"}));
    EXPECT_EQ(notices->notices, (Strings{"网络连接失败！"}));
    EXPECT_TRUE(traced("not finished within the deadline"));
    EXPECT_TRUE(account->log.empty());
    EXPECT_EQ(server->requests().size(), 1u); // not repeated
}

// Without a base URL nothing reaches the server, yet the caller sees the usual sequence: the
// indicator is shown and hidden again, and the player gets the same notice as for a broken
// transfer.
TEST_F(DispatchTest, ARequestWithoutAChosenServerFailsLikeATransfer)
{
    qz::common::Constants::setConfig_BaseURL(std::nullopt);
    client->modAccount()->requestVersion();
    ASSERT_TRUE(settle(*client->modAccount()));
    EXPECT_EQ(ui->calls, (Strings{"show 10 ''", "hide"}));
    EXPECT_EQ(notices->notices, (Strings{"网络连接失败！"}));
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(DispatchTest, RequestsUnderWayShareTheIndicatorAndTheFirstReplyHidesIt)
{
    tools::standin::Fault slow;
    slow.delay = std::chrono::milliseconds(300);
    // Only one request is delayed. Waiting until the first has arrived before sending the second
    // makes sure that the delay falls on the version request, so the name overtakes it.
    slow.times = 1;
    server->setFault(kCmd, slow);
    auto& p = *client->modAccount();
    p.requestVersion();
    ASSERT_TRUE(waitForRequests(1));
    p.requestRandomName();
    EXPECT_EQ(p.requestsInFlight(), 2u);
    ASSERT_TRUE(pumpUntil([&] { return account->log.size() == 1; }));
    EXPECT_EQ(account->log, (Strings{"name 林风"}));
    // The indicator does not count requests: the first reply hides it while another is still under
    // way, and the later reply calls hide once more.
    EXPECT_FALSE(ui->shown);
    EXPECT_EQ(p.requestsInFlight(), 1u);
    ASSERT_TRUE(settle(p));
    EXPECT_EQ(account->log, (Strings{"name 林风", "version 24"}));
    EXPECT_EQ(ui->calls, (Strings{"show 10 ''", "show 10 ''", "hide", "hide"}));
}

TEST_F(DispatchTest, TheTransportHoldsItsRequestsAndTheirEndReleasesThem)
{
    std::weak_ptr<qz::net::client::QzClient> weakClient = client;
    client->modAccount()->requestVersion();
    EXPECT_EQ(client->modAccount()->requestsInFlight(), 1u);
    ASSERT_TRUE(settle(*client->modAccount()));
    EXPECT_EQ(account->log, (Strings{"version 24"}));

    // A client released with a request under way calls nothing back.
    tools::standin::Fault slow;
    slow.delay = std::chrono::milliseconds(200);
    server->setFault(kCmd, slow);
    client->modAccount()->requestVersion();
    ASSERT_TRUE(waitForRequests(2));
    client.reset();
    // The test held the only lasting reference, so an expired pointer proves that a request under
    // way does not keep the client alive.
    EXPECT_TRUE(weakClient.expired());
    ui->calls.clear();
    // The server's delay of 200 ms passes in real time, hence the steady clock. Running the loop
    // for 500 ms gives the late answer time to arrive and to show any callback it might still
    // trigger.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) loop->runOnce(5);
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_EQ(account->log, (Strings{"version 24"}));
}

// On this platform a request is traced and then dropped while there is no connection, so nothing
// counts as in flight. Connecting only starts the attempt: connected() stays false and the owner
// hears nothing before the loop has run.
TEST_F(DispatchTest, TheSocketPlatformSendsNothingOverHttpAndShowsNoIndicator)
{
    shell->flag = qz::common::ShellLink::PLATFORM_SV;
    client->modAccount()->requestVersion();
    EXPECT_EQ(client->modAccount()->requestsInFlight(), 0u);
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_TRUE(traced("sendRequest_2_1: null"));
    EXPECT_TRUE(traced("client has been closed, this = [object QzClient]")) << "not connected: dropped";
    client->connect();
    EXPECT_FALSE(client->connected()) << "the socket connects from the loop";
    EXPECT_TRUE(owner->log.empty());
}

// Over HTTP there is no connection to wait for, so connect reports from within the call. Neither
// direction filters repeats: a second connect or disconnect tells the listener again, and a
// listener must cope with that.
TEST_F(DispatchTest, HttpConnectReportsAtOnceAndDisconnectAlwaysTellsTheListener)
{
    client->connect();
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(owner->log, (Strings{"connection"}));
    client->connect();
    EXPECT_EQ(owner->log, (Strings{"connection", "connection"}));
    client->disconnect();
    EXPECT_FALSE(client->connected());
    client->disconnect();
    EXPECT_EQ(owner->log, (Strings{"connection", "connection", "lost true", "lost true"}));

    // The client does not keep its owner alive.
    owner.reset();
    client->connect();
    EXPECT_EQ(client->baseListener(), nullptr);
}

// An empty address is a legal value and is accepted; only the absence of one raises the error. The
// last two lines show that the client still takes a new address after refusing.
TEST_F(DispatchTest, MacAddressRefusesNone)
{
    EXPECT_EQ(client->macAddress(), "");
    client->setMacAddress("");
    try {
        client->setMacAddress(std::nullopt);
        FAIL() << "no error";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "mac == null");
        EXPECT_EQ(e.errorID(), 6);
    }
    client->setMacAddress("00:11");
    EXPECT_EQ(client->macAddress(), "00:11");
}
