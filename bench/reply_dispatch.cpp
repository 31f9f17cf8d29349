// Decoding and dispatching a game server reply of about 100 KB whose messages become records: the
// whole road (JSON, the per-message trace, the broadcast, dispatch to the modules of the client's
// table, their records; no listener is set, so each is traced as a reply to nobody), the dispatch
// of an already decoded reply, and the record copy alone (bag items with nested records and lists).
// Then one fight report of 3 rounds of 10 actions on 5 targets each, two teams of 5 a round: its
// whole road through the fight module, and its record copy alone.
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/URLLoaderApi.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/fight/fight.h"
#include "support/BagReply.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using qz::net::data::ArrayObj;
using qz::net::data::ProtoObj;
using qz::net::data::Record;

// A bag item as the item module's list replies carry it.
class Owner : public Record<Owner> {
public:
    std::int32_t uid = 0;
    std::optional<std::string> nick;
    std::int32_t lv = 0;

    QZ_FIELDS(uid, nick, lv);
};

class Item : public Record<Item> {
public:
    std::int32_t id = 0;
    std::int32_t tid = 0;
    std::optional<std::string> name;
    std::int32_t count = 0;
    std::int32_t quality = 0;
    double rate = base::NaN;
    double expire = base::NaN;
    ArrayObj<std::int32_t> attrs;
    std::shared_ptr<Owner> owner = base::make<Owner>();
    base::Value flags = base::Value::object();

    QZ_FIELDS(id, tid, name, count, quality, rate, expire, attrs, owner, flags);
};

class Bag : public Record<Bag> {
public:
    std::int32_t result = 0;
    std::optional<std::string> err_msg;
    ArrayObj<Item> items;
    std::int32_t total = 0;

    QZ_FIELDS(result, err_msg, items, total);
};

// A reply of about 100 KB made of the stand-in's fixture replies of every module of the client's
// table, for each action whose handler fills a record, over and over.
std::string makeModulesReply(const qz::net::client::QzClient& client)
{
    std::vector<base::Value> messages;
    for (const auto& module : qz::net::client::QzClient::modules()) {
        for (const std::int32_t act : client.processorFor(module.id)->recordActions()) {
            const auto path = std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game" /
                              (std::to_string(module.id) + "-" + std::to_string(act) + ".json");
            std::ifstream in(path, std::ios::binary);
            if (!in) continue;
            const base::Value fixture = base::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
            fixture.forEachElement([&](const base::Value& m) { messages.push_back(m); });
        }
    }
    if (messages.empty()) std::abort(); // the table has no module with a fixture
    const base::Value reply = base::Value::array();
    std::size_t bytes = 0;
    for (std::size_t i = 0; bytes < 100 * 1024; ++i) {
        const base::Value& m = messages[i % messages.size()];
        reply.push(m);
        bytes += base::Json::stringify(m)->size();
    }
    return *base::Json::stringify(reply);
}

struct Road {
    std::shared_ptr<qz::net::client::QzClient> client;
    std::shared_ptr<qz::net::client::AbstractProcessor> first;
    std::string text;

    Road()
    {
        base::setTraceSink([](std::string_view) {});
        client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
        first = client->processorFor(qz::net::client::QzClient::modules().front().id);
        text = makeModulesReply(*client);
    }
};

Road& road()
{
    static Road r;
    return r;
}

void BM_DecodeAndDispatchReply(benchmark::State& state)
{
    Road& r = road();
    for (auto _ : state) {
        const base::Value reply = *qz::net::client::URLLoaderApi::decodeReply(r.text);
        r.first->sucFunction(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(r.text.size()));
    state.counters["reply_bytes"] = static_cast<double>(r.text.size());
}
BENCHMARK(BM_DecodeAndDispatchReply)->Unit(benchmark::kMicrosecond);

void BM_DispatchDecodedReply(benchmark::State& state)
{
    Road& r = road();
    const base::Value reply = base::Json::parse(r.text);
    for (auto _ : state) r.first->sucFunction(reply);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(r.text.size()));
}
BENCHMARK(BM_DispatchDecodedReply)->Unit(benchmark::kMicrosecond);

// About 100 KB of bag replies, each item with a key the record does not declare.
std::string makeBagReply()
{
    return benchdata::bagReply([](int) { return std::pair<base::Value, base::Value>(7, 1); },
                               [](base::Value& item) { item.set("unused", "a key the record does not declare"); });
}

void BM_FillRecords(benchmark::State& state)
{
    const std::string text = makeBagReply();
    const base::Value reply = base::Json::parse(text);
    for (auto _ : state) {
        for (std::size_t i = 0; i < reply.length(); ++i) {
            auto bag = base::make<Bag>();
            bag->fromObject(reply.at(i)["data"]);
            benchmark::DoNotOptimize(bag);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FillRecords)->Unit(benchmark::kMicrosecond);

// A fight report of 3 rounds × 10 actions × 5 targets, each action with a rebound, a buff and a
// removed buff, the teams of 5 full members.
base::Value makeFightReport()
{
    using base::Value;
    const auto team = [](int id) {
        const Value members = Value::array();
        for (int m = 0; m < 5; ++m)
            members.push(Value::object({{"face", 1000 * id + m},
                                        {"name", "成员"},
                                        {"hp", 5000},
                                        {"atk", 800},
                                        {"def", 400},
                                        {"mp", 300},
                                        {"passiveSkills", Value::array({301, 302})},
                                        {"curhp", 4200},
                                        {"curmp", 120}}));
        return Value::object({{"teamid", id},
                              {"serverId", 1},
                              {"playerId", 10000 + id},
                              {"qishi", 20},
                              {"name", "队伍"},
                              {"members", members}});
    };
    const auto damage = [](int pos, int team) {
        return Value::object(
            {{"pos", pos}, {"damage", -320}, {"effect", 1}, {"buffType", 0}, {"relife", 0}, {"team", team}});
    };
    const Value rounds = Value::array();
    for (int r = 0; r < 3; ++r) {
        const Value fight = Value::array();
        for (int a = 0; a < 10; ++a) {
            const Value targets = Value::array();
            for (int t = 0; t < 5; ++t) targets.push(damage(t, 2 - a % 2));
            fight.push(Value::object({{"fromTeam", 1 + a % 2},
                                      {"fromPos", a % 5},
                                      {"skill", 10101 + a},
                                      {"talent", 0},
                                      {"toTeam", 2 - a % 2},
                                      {"toList", targets},
                                      {"Rebound", damage(a % 5, 1 + a % 2)},
                                      {"buffList", Value::array({Value::object({{"pos", 0}, {"buffType", 1}})})},
                                      {"effect", 0},
                                      {"removedBuff", Value::array({2})}}));
        }
        rounds.push(Value::object({{"isSpecial", r == 2}, {"team1", team(1)}, {"team2", team(2)}, {"fight", fight}}));
    }
    const Value members = Value::array();
    const Value gains = Value::array();
    for (int m = 0; m < 5; ++m) {
        members.push(Value::object({{"role", 1001 + m}, {"rounds", 3}}));
        gains.push(Value::object({{"role", 1001 + m}, {"exp", 60}, {"level_before", 39}, {"level_after", 40}}));
    }
    return Value::object(
        {{"rounds", rounds},
         {"result", Value::object({{"winner", 1}, {"round", 3}, {"members", members}})},
         {"reward", Value::object({{"weiwang", 0}, {"exp", 120}, {"meso", 860}, {"itemid", 0}, {"quantity", 0}})},
         {"expGains", gains},
         {"type", 4},
         {"extra", Value::object()},
         {"star", 3}});
}

void BM_DecodeAndDispatchFightReport(benchmark::State& state)
{
    Road& r = road();
    const std::string text = *base::Json::stringify(
        base::Value::array({base::Value::object({{"mod", 11}, {"act", 0}, {"data", makeFightReport()}})}));
    for (auto _ : state) {
        const base::Value reply = *qz::net::client::URLLoaderApi::decodeReply(text);
        r.first->sucFunction(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeAndDispatchFightReport)->Unit(benchmark::kMicrosecond);

void BM_FillFightReport(benchmark::State& state)
{
    const base::Value data = makeFightReport();
    for (auto _ : state) {
        auto report = base::make<qz::net::data::fight::FightReport>();
        report->fromObject(data);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_FillFightReport)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
