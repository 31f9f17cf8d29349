#pragma once
// A module's requests and replies as two tables, against the stand-in (ClientFixture.h).
//
//   using PlayerTest = ModuleTable;
//
//   TEST_F(PlayerTest, Requests)
//   {
//       checkRequests(*client->modPlayer(), {
//           {[](auto& p) { p.requestLoadTeam(1, 10001); }, query(3, 2), R"({"sid":1,"pid":10001})"},
//       });
//   }
//
//   TEST_F(PlayerTest, Replies)
//   {
//       auto& player = listen<MockPlayerListener>(*client->modPlayer(), &PlayerProcessor::listener);
//       checkReplies(*client->modPlayer(), {
//           {fixture(2), [&] { EXPECT_CALL(player, onLoadTeamRes(RecordWith(Field(&TeamRes::team_capacity, 3)))); }},
//           {data(2, "null"), [&] {
//                InSequence s;
//                EXPECT_CALL(*clientListener, onDecodingError(_));
//                EXPECT_CALL(player, onLoadTeamRes(At("team_capacity", "0")));
//            }},
//           {pushes({"3-4"}), [&] { EXPECT_CALL(player, onUpdateStat(JsonIs(R"({"1":35})"))); }},
//           {data(23, "{}"), [&] { expectTrace("Unknown action mod = 3, act = 23"); }},
//       });
//   }
//
// A request row is the call, the query the stand-in recorded without its "ts=...&" pair (`query(mod,
// act)` under the fixture's shell values), and the request object (the form field `data`) as
// compact JSON; each row must send exactly one request.
// The stand-in answers every request row with an empty reply, so only what was sent is checked.
//
// A reply row is what the stand-in sends and the expectations set before it arrives. The row
// sends a request of its action and waits for the answer, which travels the whole road (decoding,
// the broadcast, the dispatch, the handler) to the listeners:
// - fixture(act): the fixture answer game/MODULE-ACT.json;
// - data(act, json): one message of the module and action with this data;
// - pushes({"3-4", "11-0"}): no message of its own, then the messages of these fixture files, in
//   order, queued with Server::pushFixture; `.then("3-9")` queues pushes after the other two kinds.
// Listener mocks are strict: a call no row expects fails. The client's listener is the strict
// mock `clientListener` (decoding errors). `expectTrace(part)` asks for a trace line holding part.
// After each row every mock is verified and cleared.
//
// Matchers: RecordWith(Field(&R::f, m), ...) matches a record held by shared_ptr by its fields;
// At("team.members.0.role.level", "35") matches a record or a Value by what it reads back as JSON
// at a dotted path (array indexes as numbers); JsonIs(json) is At("", json).
#include "ClientFixture.h"

#include "base/Json.h"
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/data/ProtoObj.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::net::data {

// Records print as the JSON they read back as, in the messages of failed expectations.
inline std::ostream& operator<<(std::ostream& os, const ProtoObj& record)
{
    return os << base::Json::stringify(record.toValue()).value_or("undefined");
}

} // namespace qz::net::data

namespace netclient_test {

// The network client's owner, as a mock.
class MockClientListener : public qz::net::client::IQzClientListener {
public:
    MOCK_METHOD(void, onConnection, (), (override));
    MOCK_METHOD(void, onConnectionLost, (bool flag), (override));
    MOCK_METHOD(void, onDecodingError, (const base::Error& error), (override));
};

// One request row of processor P.
template <class P>
struct RequestRow {
    std::function<void(P&)> call;
    std::string query; // as recorded, without its "ts=...&" pair
    std::string data;  // the form field `data` as compact JSON
};

// What the stand-in sends in one reply row (see above).
struct Reply {
    std::int32_t act = 0;
    bool own = true;                    // false: the answer has no message of its own
    std::optional<std::string> data;    // none: the fixture answer
    std::vector<std::string> pushes;    // fixture names ("3-4" is game/3-4.json), queued after the answer
    std::optional<std::string> request; // the request's data as JSON (none: null), for fixtures that answer by it

    // The same answer with the messages of one more fixture file pushed after it.
    Reply then(std::string name) const
    {
        Reply r = *this;
        r.pushes.push_back(std::move(name));
        return r;
    }

    // The same answer to a request carrying this data.
    Reply asking(std::string json) const
    {
        Reply r = *this;
        r.request = std::move(json);
        return r;
    }
};

inline Reply fixture(std::int32_t act)
{
    return Reply{act, true, std::nullopt, {}, std::nullopt};
}

inline Reply data(std::int32_t act, std::string json)
{
    return Reply{act, true, std::move(json), {}, std::nullopt};
}

inline Reply pushes(std::initializer_list<std::string> names)
{
    return Reply{0, false, std::nullopt, names, std::nullopt};
}

struct ReplyRow {
    Reply reply;
    std::function<void()> expect;
};

// `json` in the compact form JSON.stringify gives it; the text itself when it does not parse.
inline std::string compactJson(std::string_view json)
{
    try {
        return base::Json::stringify(base::Json::parse(json)).value_or("undefined");
    } catch (const std::exception&) {
        return std::string(json);
    }
}

// What a record or a Value reads back as JSON.
inline base::Value readBack(const base::Value& v)
{
    return v;
}

inline base::Value readBack(const qz::net::data::ProtoObj& record)
{
    return record.toValue();
}

template <class R>
base::Value readBack(const std::shared_ptr<R>& record)
{
    return record ? record->toValue() : base::Value(nullptr);
}

// The value at a dotted path ("" is the whole), as compact JSON ("undefined" when absent).
inline std::string jsonAt(base::Value v, std::string_view path)
{
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        const bool index =
            v.isArray() && !step.empty() && step.find_first_not_of("0123456789") == std::string_view::npos;
        v = index ? v.get(static_cast<std::size_t>(std::stoul(std::string(step)))) : v.get(step);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return base::Json::stringify(v).value_or("undefined");
}

MATCHER_P2(At, path, json, "reads " + compactJson(json) + " at \"" + std::string(path) + "\"")
{
    const std::string got = jsonAt(readBack(arg), path);
    *result_listener << "which reads " << got;
    return got == compactJson(json);
}

MATCHER_P(JsonIs, json, "reads " + compactJson(json))
{
    const std::string got = jsonAt(readBack(arg), "");
    *result_listener << "which reads " << got;
    return got == compactJson(json);
}

// A record held by shared_ptr whose fields match all of `matchers`.
template <class... M>
auto RecordWith(M&&... matchers)
{
    return ::testing::Pointee(::testing::AllOf(std::forward<M>(matchers)...));
}

class ModuleTable : public ClientTest {
protected:
    static constexpr const char* kCmdPath = "/game/cmd.php";

    void SetUp() override
    {
        ClientTest::SetUp();
        clientListener = std::make_shared<::testing::StrictMock<MockClientListener>>();
        client->setClientListener(clientListener);
        mocks_.push_back(clientListener.get());
    }

    // A strict listener mock of type Mock, set as `processor.*field` and kept for the test.
    template <class Mock, class P, class L>
    ::testing::StrictMock<Mock>& listen(P& processor, std::weak_ptr<L> P::*field)
    {
        auto mock = std::make_shared<::testing::StrictMock<Mock>>();
        processor.*field = mock;
        mocks_.push_back(mock.get());
        held_.push_back(mock);
        return *mock;
    }

    // The recorded query of a request of (mod, act) under the fixture's shell values (client version
    // 24, no token, no session), without its "ts=...&" pair.
    static std::string query(std::int32_t mod, std::int32_t act)
    {
        return "moduleId=" + std::to_string(mod) + "&actId=" + std::to_string(act) + "&version=24&";
    }

    // Within a reply row's expectations: a trace line holding `part` must be written.
    void expectTrace(std::string part) { expectedTraces_.push_back(std::move(part)); }

    template <class P>
    void checkRequests(P& processor, std::initializer_list<RequestRow<P>> rows)
    {
        server->setResponse(kCmdPath, "[]");
        int n = 0;
        for (const auto& row : rows) {
            SCOPED_TRACE("request row " + std::to_string(++n) + " (" + row.query + ")");
            server->clearRequests();
            row.call(processor);
            ASSERT_TRUE(waitForRequests(1)) << "the row sent no request";
            ASSERT_TRUE(settle(processor));
            const auto sent = server->requests();
            ASSERT_EQ(sent.size(), 1u) << "a row sends one request";
            EXPECT_EQ(recordedQuery(sent[0].query), row.query);
            EXPECT_EQ(sent[0].dataError, "");
            EXPECT_EQ(base::Json::stringify(sent[0].data).value_or("undefined"), compactJson(row.data));
        }
        server->clearResponses();
    }

    void checkReplies(qz::net::client::AbstractProcessor& processor, std::initializer_list<ReplyRow> rows)
    {
        const std::int32_t mod = processor.moduleId();
        for (const auto& row : rows) {
            const Reply& r = row.reply;
            SCOPED_TRACE(label(mod, r));
            server->clearScripts();
            traces.clear();
            expectedTraces_.clear();
            if (row.expect) row.expect();
            if (!r.own) {
                server->script(mod, r.act, {});
            } else if (r.data) {
                server->scriptData(mod, r.act, base::Json::parse(*r.data));
            } else {
                ASSERT_TRUE(std::filesystem::exists(fixtureFile(mod, r.act)))
                    << "no fixture " << fixtureName(mod, r.act);
            }
            for (const auto& name : r.pushes) server->pushFixture("game/" + name + ".json");
            processor.sendRequest(r.act, r.request ? base::Json::parse(*r.request) : base::Value(nullptr));
            ASSERT_TRUE(settle(processor));
            for (const auto& part : expectedTraces_) EXPECT_TRUE(traced(part)) << "no trace holds: " << part;
            for (void* mock : mocks_) ::testing::Mock::VerifyAndClearExpectations(mock);
        }
        server->clearScripts();
    }

    std::shared_ptr<::testing::StrictMock<MockClientListener>> clientListener;

private:
    static std::string recordedQuery(const std::string& query)
    {
        return std::regex_replace(query, std::regex("ts=[0-9]+&"), "");
    }

    static std::string fixtureName(std::int32_t mod, std::int32_t act)
    {
        return "game/" + std::to_string(mod) + "-" + std::to_string(act) + ".json";
    }

    std::filesystem::path fixtureFile(std::int32_t mod, std::int32_t act) const
    {
        return tools::standin::Options::defaultFixtures() / fixtureName(mod, act);
    }

    static std::string label(std::int32_t mod, const Reply& r)
    {
        std::string s = !r.own   ? "no message"
                        : r.data ? std::to_string(mod) + "/" + std::to_string(r.act) + " " + *r.data
                                 : fixtureName(mod, r.act);
        for (const auto& name : r.pushes) s += ", push " + name;
        return "reply row: " + s;
    }

    std::vector<void*> mocks_;
    std::vector<std::shared_ptr<void>> held_;
    std::vector<std::string> expectedTraces_;
};

} // namespace netclient_test
