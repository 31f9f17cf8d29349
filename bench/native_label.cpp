// Drawing a native label the way the display engine draws one: the shared text field takes the
// label's format, size and text, is measured, and is drawn into a new transparent bitmap through a
// translation that centres the text; then its text is cleared. Chinese and Latin labels, short
// one-line captions and a wrapped description.
#include "platform/bitmap/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

using namespace platform;

namespace {

void drawLabel(benchmark::State& state, const std::string& text, int w, int h, double size)
{
    TextField field;
    TextFormat format("Verdana", size, 0xFFFFFFu, false, false, false, std::string(), std::string(), "center");
    format.setKerning(true);
    for (auto _ : state) {
        field.setDefaultTextFormat(format);
        field.setWidth(w);
        field.setHeight(h);
        field.setAntiAliasType("advanced");
        field.setSelectable(false);
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setText(text);
        double yOffset = (h - field.textHeight()) / 2;
        BitmapData bitmap(w, h, true, 0);
        bitmap.draw(field, base::Matrix{1, 0, 0, 1, 0, std::trunc(yOffset) - 2});
        field.setText("");
        benchmark::DoNotOptimize(bitmap.getPixel32(w / 2, h / 2));
    }
}

void BM_NativeLabelCaption(benchmark::State& state)
{
    drawLabel(state, "确定", 120, 40, 20);
}
BENCHMARK(BM_NativeLabelCaption);

void BM_NativeLabelName(benchmark::State& state)
{
    drawLabel(state, "Lv.42 忍者·旋涡鸣人", 200, 30, 18);
}
BENCHMARK(BM_NativeLabelName);

void BM_NativeLabelDescription(benchmark::State& state)
{
    drawLabel(state,
              "释放螺旋丸，对敌方单体造成大量伤害，并有30%几率使目标眩晕一回合。"
              "Deals heavy damage to one enemy and may stun it for one round.",
              400, 120, 16);
}
BENCHMARK(BM_NativeLabelDescription);

} // namespace

BENCHMARK_MAIN();
