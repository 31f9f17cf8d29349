#include "engine/core/StatsDisplay.h"

#include "base/Ecma.h"
#include "engine/display/BlendMode.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/utils/HAlign.h"
#include "engine/utils/VAlign.h"
#include "platform/native/System.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine::core {

namespace {

constexpr double kBytesToMegabytes = 0.000000954;

// The runtime's fixed-point text of a number with 0 or 1 decimals: the digits of the nearest
// multiple of 10^-digits, the larger magnitude when the number lies exactly halfway; NaN, the
// infinities and magnitudes of 1e21 and more print as the runtime prints any number.
std::string toFixed(double value, int digits)
{
    if (std::isnan(value) || std::fabs(value) >= 1e21) return base::numberToString(value);
    std::string sign = value < 0 ? "-" : "";
    const double magnitude = std::fabs(value); // -0 prints as "0"

    // A double halfway between two multiples of 10^-digits is an odd multiple of 2^-(digits+1).
    const double halves = std::ldexp(magnitude, digits + 1);
    if (halves < 0x1p53 && std::floor(halves) == halves && std::fmod(halves, 2.0) == 1.0) {
        std::uint64_t scaled = std::uint64_t(halves);
        for (int i = 0; i < digits; ++i) scaled *= 5;
        std::string text = std::to_string((scaled + 1) / 2);
        if (digits > 0) {
            if (text.size() <= std::size_t(digits)) text.insert(0, std::size_t(digits) + 1 - text.size(), '0');
            text.insert(text.size() - std::size_t(digits), ".");
        }
        return sign + text;
    }
    // Elsewhere the correctly rounded digits are the runtime's.
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", digits, magnitude);
    return sign + text;
}

std::string withDecimalBelow100(double value)
{
    return toFixed(value, value < 100 ? 1 : 0);
}

} // namespace

StatsDisplay::StatsDisplay()
{
    mBackground = base::make<display::Quad>(50, 25, 0x000000, true);
    mTextField = base::make<text::TextField>(48, 25, "", text::BitmapFont::MINI, text::BitmapFont::NATIVE_SIZE,
                                             0xFFFFFF);
    mTextField->setX(2);
    mTextField->setHAlign(utils::HAlign::LEFT);
    mTextField->setVAlign(utils::VAlign::TOP);

    addChild(mBackground);
    addChild(mTextField);

    addEventListener(events::Event::ENTER_FRAME, events::EventDispatcher::Listener(this, &StatsDisplay::onEnterFrame));

    updateText(0, getMemory(), 0);
    setBlendMode(display::BlendMode::NONE);
}

StatsDisplay::~StatsDisplay() = default;

void StatsDisplay::updateText(double fps, double memory, double drawCount)
{
    mTextField->setText("FPS: " + withDecimalBelow100(fps) + "\nMEM: " + withDecimalBelow100(memory) +
                        "\nDRW: " + base::numberToString(drawCount));
}

double StatsDisplay::getMemory()
{
    return platform::System::totalMemory() * kBytesToMegabytes;
}

void StatsDisplay::onEnterFrame(events::Event* event)
{
    mTotalTime += event->data().toNumber();
    mFrameCount = std::int32_t(std::uint32_t(mFrameCount) + 1); // wraps as the runtime's int does

    if (mTotalTime > 1.0) {
        // Subtracted as numbers: a draw count near the int range's end does not wrap.
        updateText(mFrameCount / mTotalTime, getMemory(), double(mDrawCount) - 2);
        mFrameCount = 0;
        mTotalTime = 0;
    }
}

} // namespace engine::core
