// Reading and writing a game server reply of about 100 KB: an array of {mod, act, data} messages
// whose data holds lists of nested records, as the network client receives them.
#include "base/Json.h"
#include "base/Value.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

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
    });
}

std::string makeReply()
{
    const base::Value reply = base::Value::array();
    int next = 0;
    for (int m = 0; m < 36; ++m) {
        const base::Value items = base::Value::array();
        for (int k = 0; k < 12; ++k) items.push(item(next++));
        reply.push(base::Value::object({
            {"mod", 3 + m % 9},
            {"act", m % 2 ? "bagList" : "heroInfo"},
            {"data", base::Value::object({{"result", 1}, {"err_msg", ""}, {"items", items}, {"total", 12}})},
        }));
    }
    return *base::Json::stringify(reply);
}

const std::string& reply()
{
    static const std::string text = makeReply();
    return text;
}

void BM_ParseReply(benchmark::State& state)
{
    const std::string& text = reply();
    for (auto _ : state) {
        base::Value v = base::Json::parse(text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseReply);

void BM_StringifyReply(benchmark::State& state)
{
    const base::Value v = base::Json::parse(reply());
    for (auto _ : state) {
        auto text = base::Json::stringify(v);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(reply().size()));
}
BENCHMARK(BM_StringifyReply);

void BM_ReadFieldsByName(benchmark::State& state)
{
    // What typed reply records do: copy fields by name out of each message.
    const base::Value v = base::Json::parse(reply());
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t m = 0; m < v.length(); ++m) {
            const base::Value items = v[m]["data"]["items"];
            for (std::size_t k = 0; k < items.length(); ++k) {
                const base::Value it = items[k];
                sum += it["id"].toNumber() + it["rate"].toNumber() + it["owner"]["lv"].toInt();
                benchmark::DoNotOptimize(it["name"].toString());
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFieldsByName);

} // namespace

BENCHMARK_MAIN();
