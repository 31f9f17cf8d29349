#pragma once
// The scroll benchmark of a window's list: from its top to its end and back, kStep pixels a frame
// (not a divisor of a row's height, so rows change on most frames, not all), each frame validated
// and drawn, turning at either end.
//
// scrollListBenchmark runs ten passes before timing (the live display objects below the window and
// the GPU resources after ten passes must equal those after one, otherwise the benchmark fails),
// then one frame an iteration. Counters: rows, renderers (the rows that exist), pass_frames,
// frame_us (the mean frame), the objects and resources after one and ten passes.
//
// The setting (a RecordingKit) has `window` (with list()), frame(), draw() and resources().
#include "RecordingKit.h"

#include "kit/controls/supportClasses/ListDataViewPort.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/components/QzList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

template <class Setting>
class ListScroll {
public:
    static constexpr double kStep = 37;

    explicit ListScroll(Setting& setting) : setting_(setting) {}

    // One frame of the scroll, turning at either end; whether it turned at the top.
    bool step()
    {
        const auto& list = setting_.window->list();
        const double end = list->maxVerticalScrollPosition();
        y_ += direction_ * kStep;
        bool home = false;
        if (y_ >= end) {
            y_ = end;
            direction_ = -1;
        } else if (y_ <= 0) {
            y_ = 0;
            direction_ = 1;
            home = true;
        }
        list->setVerticalScrollPosition(y_);
        setting_.frame();
        setting_.draw();
        return home;
    }

    // The top to the end and back; the frames it took.
    std::size_t pass()
    {
        std::size_t frames = 1;
        while (!step()) ++frames;
        return frames;
    }

private:
    Setting& setting_;
    double y_ = 0;
    double direction_ = 1;
};

// `rows` is the length the list must have; `wrongRows` the error when it has another.
template <class Setting>
void scrollListBenchmark(benchmark::State& state, Setting& setting, std::size_t rows, const char* wrongRows)
{
    ListScroll<Setting> scroll(setting);
    const std::size_t passFrames = scroll.pass();
    const std::size_t objectsAfterOne = objectsIn(*setting.window);
    const std::size_t resourcesAfterOne = setting.resources();
    for (int i = 1; i < 10; ++i) scroll.pass();
    const std::size_t objectsAfterTen = objectsIn(*setting.window);
    const std::size_t resourcesAfterTen = setting.resources();

    double seconds = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scroll.step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    const auto& list = setting.window->list();
    state.counters["rows"] = double(list->dataProvider()->length());
    state.counters["renderers"] = double(list->dataViewPort()->activeRenderers().size());
    state.counters["pass_frames"] = double(passFrames);
    state.counters["frame_us"] = frames ? seconds * 1e6 / double(frames) : 0;
    state.counters["objects_1_pass"] = double(objectsAfterOne);
    state.counters["objects_10_passes"] = double(objectsAfterTen);
    state.counters["resources_1_pass"] = double(resourcesAfterOne);
    state.counters["resources_10_passes"] = double(resourcesAfterTen);
    if (std::size_t(list->dataProvider()->length()) != rows) state.SkipWithError(wrongRows);
    if (objectsAfterOne != objectsAfterTen || resourcesAfterOne != resourcesAfterTen)
        state.SkipWithError("display objects or GPU resources grow with the passes");
}
