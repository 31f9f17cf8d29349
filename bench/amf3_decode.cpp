// Decoding a game-data-table-like AMF3 object of about 1 MB: records keyed by id, each with texts
// (many repeated, so the string references are exercised), numbers, a nested object and an array.
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Value.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// The table is built on the first call and kept in a function-local static, so both benchmarks
// share the same bytes. Each calls this before its timed loop, which keeps the building out of the
// measurement.
const std::string& encodedTable()
{
    static const std::string bytes = [] {
        const char* kinds[] = {"weapon", "armour", "ring", "scroll", "stone"};
        base::Value table = base::Value::object();
        std::string out;
        for (int k = 0; out.size() < (1u << 20); ++k) {
            const int id = 21010001 + k;
            // Names differ for every record, while descriptions repeat after 40 records and types
            // after 5. For k = 47 the description uses 7, the type is "ring" and the rate is 0.05
            // * 7 + 0.01 = 0.36.
            base::Value rec = base::Value::object({
                {"id", id},
                {"name", "忍术卷轴" + std::to_string(k)},
                {"desc", "提升攻击力" + std::to_string(k % 40) + "点，持续三回合。"},
                {"aptitude", k % 5},
                {"price", 1000 + 10 * k},
                {"rate", 0.05 * (k % 20) + 0.01},
                {"spec", base::Value::object({{"type", kinds[k % 5]}, {"level", k % 90}})},
                {"drops", base::Value::array({id + 1, id + 2, id + 3})},
            });
            table.set(std::to_string(id), rec);
            // Encoding the whole table after every record would make the set-up quadratic, so the
            // size is only renewed every 256 records. The record count is therefore a multiple of
            // 256.
            if (k % 256 == 255) {
                out.clear();
                base::Amf3::write(table, out);
            }
        }
        return out;
    }();
    return bytes;
}

void BM_Amf3DecodeTable(benchmark::State& state)
{
    const std::string& encoded = encodedTable();
    base::ByteArray bytes(encoded.data(), encoded.size());
    std::size_t records = 0;
    for (auto _ : state) {
        // Reading moves the position to the end of the object, so each iteration has to rewind
        // first.
        bytes.setPosition(0);
        // The table dies at the end of the iteration, so freeing it is timed too.
        const base::Value table = bytes.readObject();
        records = table.keys().size();
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(encoded.size()));
    state.counters["records"] = double(records);
    state.counters["bytes"] = double(encoded.size());
}
BENCHMARK(BM_Amf3DecodeTable)->Unit(benchmark::kMillisecond);

void BM_Amf3EncodeTable(benchmark::State& state)
{
    base::ByteArray bytes(encodedTable().data(), encodedTable().size());
    const base::Value table = bytes.readObject();
    std::string out;
    for (auto _ : state) {
        // Emptied each time so that the size read after the loop is that of one encoding.
        out.clear();
        base::Amf3::write(table, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(out.size()));
}
BENCHMARK(BM_Amf3EncodeTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
