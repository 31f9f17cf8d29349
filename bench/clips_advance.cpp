// Converted movie clips on the animation clock: 200 clips of 30 frames, each frame moving four
// pictures and swapping one in and out, advanced one 60 Hz frame per iteration. Reports the
// allocations per frame, which a warm frame must not need.
#include "base/Object.h"
#include "engine/animation/Juggler.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"

namespace {

// One clip of 30 frames over six sprites: four move every frame, the fifth and sixth take turns.
std::string clipData()
{
    std::string frames;
    for (int k = 0; k < 30; ++k) {
        frames += "<frame>";
        for (int i = 1; i <= 4; ++i)
            frames += "<child object='" + std::to_string(i) + "' name='p" + std::to_string(i) +
                      "'><transform a='1' b='0' c='0' d='1' tx='" + std::to_string(k * i) + "' ty='" +
                      std::to_string(k) + "'/><alpha>0.75</alpha></child>";
        frames += "<child object='" + std::to_string(5 + k % 2) + "' name='swap'/></frame>";
    }
    std::string objects = "<object type='movie clip' name='fx'><frames>" + frames +
                          "</frames><scenes><scene name='s' numFrames='30'/></scenes></object>";
    for (int i = 1; i <= 6; ++i)
        objects += "<object type='sprite' name='p" + std::to_string(i) + "'><children/></object>";
    return "<clip frameRate='30'><atlases/><objects>" + objects + "</objects></clip>";
}

void BM_AdvanceClips(benchmark::State& state)
{
    const auto xml = tarvix::XmlElement::parse(clipData());
    engine::animation::Juggler clock;
    std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>> clips;
    for (int i = 0; i < 200; ++i) {
        auto clip = tarvix::TimelineClipImporter::importFromXML(*xml, {});
        clip->setLoop(true);
        clip->advanceTime(i / 30.0 / 7); // spread the clips over their timelines
        clock.add(clip);
        clips.push_back(clip);
    }
    for (int i = 0; i < 120; ++i) clock.advanceTime(1.0 / 60); // warm up
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        clock.advanceTime(1.0 / 60);
        allocations += gAllocations - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    for (const auto& clip : clips) clip->dispose();
}
BENCHMARK(BM_AdvanceClips);

} // namespace

BENCHMARK_MAIN();
