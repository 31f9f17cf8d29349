// Game data table lookups: a warm lookup is one cache access; a cold one reads the table file and
// decodes the record; a first lookup in a loaded table decodes one packed record; reading a whole
// table decodes every record once (its cost must grow with the table, not with its square).
#include "base/Json.h"
#include "base/Value.h"
#include "platform/files/File.h"
#include "qz/common/dat/DatTool.h"
#include "tools/dattool/DatTableWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using base::Value;
using qz::common::dat::DatTool;

namespace {

constexpr int kRecords = 2000;

// A skill table of kRecords records like the game's, every one packed, in a fresh storage root.
class Storage {
public:
    Storage()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qz-bench-dat-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root_ = tmpl;
        std::filesystem::create_directories(root_ / "quillframe" / "dat");
        platform::File::setApplicationStorageDirectory(root_.string());

        const Value entries = Value::object();
        for (int i = 0; i < kRecords; ++i) {
            entries.set(std::to_string(21010001 + i),
                        Value::object({{"name", "技能" + std::to_string(i)},
                                       {"aptitude", i % 5},
                                       {"desc", "对敌方单体造成大量伤害，并有一定几率使其眩晕一回合"},
                                       {"levels", Value::array({10, 20, 40, 80, 160})},
                                       {"spec", Value::object({{"type", "gongji"}, {"cd", 3}})}}));
        }
        const std::string bytes =
            tools::dattool::DatTableWriter::build(Value::object({{"compress", "all"}, {"entries", entries}}));
        std::ofstream(root_ / "quillframe" / "dat" / "Skill.dat", std::ios::binary) << bytes;
    }
    ~Storage()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

Storage& storage()
{
    static Storage s;
    return s;
}

void BM_WarmLookup(benchmark::State& state)
{
    storage();
    DatTool::clearCaches();
    for (int i = 0; i < 64; ++i) DatTool::getDatObj("Skill", 21010001 + i);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DatTool::getDatObj("Skill", 21010001 + (i++ & 63)));
    }
}
BENCHMARK(BM_WarmLookup);

void BM_ColdTableLookup(benchmark::State& state)
{
    storage();
    for (auto _ : state) {
        DatTool::clearCaches();
        benchmark::DoNotOptimize(DatTool::getDatObj("Skill", 21010500));
    }
}
BENCHMARK(BM_ColdTableLookup)->Unit(benchmark::kMillisecond);

// The table is loaded again before each lookup; only the lookups are timed, by the clock itself
// (pausing and resuming the benchmark's timer costs more than a lookup and would be counted).
template <class F>
double timed(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstRecordOfLoadedTable(benchmark::State& state)
{
    storage();
    for (auto _ : state) {
        DatTool::clearCaches();
        DatTool::getDatFileObj("Skill");
        state.SetIterationTime(timed([] { benchmark::DoNotOptimize(DatTool::getDatObj("Skill", 21010500)); }));
    }
}
BENCHMARK(BM_FirstRecordOfLoadedTable)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_ReadWholeTable(benchmark::State& state)
{
    storage();
    for (auto _ : state) {
        DatTool::clearCaches();
        DatTool::getDatFileObj("Skill");
        state.SetIterationTime(timed([] {
            for (int i = 0; i < kRecords; ++i) benchmark::DoNotOptimize(DatTool::getDatObj("Skill", 21010001 + i));
        }));
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadWholeTable)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
