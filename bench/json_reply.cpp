// Reading and writing a game server reply of about 100 KB: an array of {mod, act, data} messages
// whose data holds lists of nested records, as the network client receives them.
#include "base/Json.h"
#include "base/Value.h"
#include "support/BagReply.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string makeReply()
{
    return benchdata::bagReply(
        [](int m) { return std::pair<base::Value, base::Value>(3 + m % 9, m % 2 ? "bagList" : "heroInfo"); },
        [](base::Value&) {});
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
