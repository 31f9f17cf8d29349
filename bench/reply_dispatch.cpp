// Decoding and dispatching a game server reply of about 100 KB whose messages become records: the
// whole road (JSON, the per-message trace, the broadcast, dispatch, records handed to a listener),
// the dispatch of an already decoded reply, and the record copy alone.
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/URLLoaderApi.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/ProtoObj.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

using qz::net::data::ArrayObj;
using qz::net::data::ProtoObj;

// A bag item as the item module's list replies carry it.
class Owner : public ProtoObj {
public:
    std::int32_t uid = 0;
    std::optional<std::string> nick;
    std::int32_t lv = 0;

    static const base::PropertyTable& fields()
    {
        static const base::PropertyTable table(&ProtoObj::fields(), {
            field<&Owner::uid>("uid"),
            field<&Owner::nick>("nick"),
            field<&Owner::lv>("lv"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

class Item : public ProtoObj {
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

    static const base::PropertyTable& fields()
    {
        static const base::PropertyTable table(&ProtoObj::fields(), {
            field<&Item::id>("id"),
            field<&Item::tid>("tid"),
            field<&Item::name>("name"),
            field<&Item::count>("count"),
            field<&Item::quality>("quality"),
            field<&Item::rate>("rate"),
            field<&Item::expire>("expire"),
            field<&Item::attrs>("attrs"),
            field<&Item::owner>("owner"),
            field<&Item::flags>("flags"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

class Bag : public ProtoObj {
public:
    std::int32_t result = 0;
    std::optional<std::string> err_msg;
    ArrayObj<Item> items;
    std::int32_t total = 0;

    static const base::PropertyTable& fields()
    {
        static const base::PropertyTable table(&ProtoObj::fields(), {
            field<&Bag::result>("result"),
            field<&Bag::err_msg>("err_msg"),
            field<&Bag::items>("items"),
            field<&Bag::total>("total"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

class BagSink {
public:
    virtual ~BagSink() = default;
    virtual void onBag(const std::shared_ptr<Bag>& bag) = 0;
};

class Counter final : public BagSink {
public:
    std::int64_t items = 0;
    void onBag(const std::shared_ptr<Bag>& bag) override { items += static_cast<std::int64_t>(bag->items.size()); }
};

class BagProcessor final : public qz::net::client::AbstractProcessor {
public:
    BagProcessor() : AbstractProcessor(7) {}
    std::shared_ptr<BagSink> listener;

protected:
    void onInit() override { registerRecord<Bag>(1, &BagProcessor::listener, &BagSink::onBag); }
};

base::Value item(int i)
{
    return base::Value::object({
        {"id", 100000 + i},
        {"tid", 2000 + i % 37},
        {"name", i % 3 ? "\xE8\x8B\xA6\xE6\x97\xA0" : "scroll of the hidden leaf"},
        {"count", i % 99},
        {"quality", i % 5},
        {"rate", 0.125 * (i % 8)},
        {"expire", 1394010423.5 + i},
        {"attrs", base::Value::array({i % 7, i % 11, i % 13, -(i % 17)})},
        {"owner", base::Value::object({{"uid", 88000 + i}, {"nick", "ninja_" + std::to_string(i)}, {"lv", 1 + i % 80}})},
        {"flags", base::Value::object({{"bound", i % 2 == 0}, {"locked", false}, {"note", nullptr}})},
        {"unused", "a key the record does not declare"},
    });
}

// About 100 KB: 36 messages of 12 items each, all for the bag processor.
std::string makeReply()
{
    const base::Value reply = base::Value::array();
    int next = 0;
    for (int m = 0; m < 36; ++m) {
        const base::Value items = base::Value::array();
        for (int k = 0; k < 12; ++k) items.push(item(next++));
        reply.push(base::Value::object({
            {"mod", 7},
            {"act", 1},
            {"data", base::Value::object({{"result", 1}, {"err_msg", ""}, {"items", items}, {"total", 12}})},
        }));
    }
    return *base::Json::stringify(reply);
}

struct Road {
    std::shared_ptr<qz::net::client::QzClient> client;
    std::shared_ptr<BagProcessor> bags = base::make<BagProcessor>();
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
    std::string text = makeReply();

    Road()
    {
        base::setTraceSink([](std::string_view) {});
        client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
        client->registerProcessors({bags});
        bags->listener = counter;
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
        const base::Value reply = qz::net::client::URLLoaderApi::decodeReply(r.text);
        r.bags->sucFunction(reply);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(r.text.size()));
    state.counters["reply_bytes"] = static_cast<double>(r.text.size());
    state.counters["items"] = static_cast<double>(r.counter->items);
}
BENCHMARK(BM_DecodeAndDispatchReply)->Unit(benchmark::kMicrosecond);

void BM_DispatchDecodedReply(benchmark::State& state)
{
    Road& r = road();
    const base::Value reply = base::Json::parse(r.text);
    for (auto _ : state) r.bags->sucFunction(reply);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(r.text.size()));
}
BENCHMARK(BM_DispatchDecodedReply)->Unit(benchmark::kMicrosecond);

void BM_FillRecords(benchmark::State& state)
{
    Road& r = road();
    const base::Value reply = base::Json::parse(r.text);
    for (auto _ : state) {
        for (std::size_t i = 0; i < reply.length(); ++i) {
            auto bag = base::make<Bag>();
            bag->fromObject(reply.at(i)["data"]);
            benchmark::DoNotOptimize(bag);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(r.text.size()));
}
BENCHMARK(BM_FillRecords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
