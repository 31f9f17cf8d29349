// The atlas packer on a sheet of 200 regions of 36 to 95 pixels a side, which packs onto 1024 x
// 1024: drawing and packing the regions, encoding the sheet as DXT5, and the two apart.
#include "AtlasBuilder.h"
#include "AtlasManifest.h"
#include "CtfWriter.h"
#include "ShelfPacker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// 200 regions of every kind with sizes from a fixed sequence, as one fragment.
uiatlas::AtlasSpec spec()
{
    static const char* const kinds[] = {"panel", "background", "button", "button_pressed", "frame", "icon", "caption", "bar"};
    std::uint32_t seed = 7;
    const auto next = [&] {
        seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
        return int(seed);
    };
    std::string json = R"({"atlas": "bench", "regions": [)";
    for (int i = 0; i < 200; ++i) {
        const int w = 36 + next() % 60, h = 36 + next() % 60;
        char name[16];
        std::snprintf(name, sizeof name, "r%03d", i);
        json += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "size": [)" + std::to_string(w) + ", " +
                std::to_string(h) + R"(], "kind": ")" + kinds[i % 8] + R"("})";
    }
    json += "]}";
    return uiatlas::AtlasManifest::merge({{"bench.json", json}});
}

void BM_DrawPackAndEncode(benchmark::State& state)
{
    const uiatlas::AtlasSpec s = spec();
    for (auto _ : state) {
        const uiatlas::AtlasBuilder atlas(s);
        benchmark::DoNotOptimize(atlas.ctf());
        state.counters["side"] = atlas.sheet().width();
    }
}
BENCHMARK(BM_DrawPackAndEncode)->Unit(benchmark::kMillisecond);

void BM_PackOnly(benchmark::State& state)
{
    const uiatlas::AtlasSpec s = spec();
    std::vector<uiatlas::ShelfPacker::Item> items;
    for (const auto& r : s.regions) items.push_back({r.width, r.height});
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.height > b.height; });
    for (auto _ : state) benchmark::DoNotOptimize(uiatlas::ShelfPacker::fit(items, 2, 4, 2048));
}
BENCHMARK(BM_PackOnly)->Unit(benchmark::kMicrosecond);

void BM_EncodeDxt5Only(benchmark::State& state)
{
    const uiatlas::AtlasBuilder atlas(spec());
    for (auto _ : state)
        benchmark::DoNotOptimize(png2ctf::CtfWriter::write(atlas.sheet(), png2ctf::CtfWriter::Encoding::Dxt5, false));
    state.counters["side"] = atlas.sheet().width();
}
BENCHMARK(BM_EncodeDxt5Only)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
