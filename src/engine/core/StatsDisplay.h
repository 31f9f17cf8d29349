#pragma once
// A small opaque overlay that shows, once a second, the frame rate, the memory in use and the draw
// calls of the last frame, as three lines of the built-in mini font on a black 50 x 25 box:
//
//     FPS: 59.9
//     MEM: 43.2
//     DRW: 12
//
// It counts the "enterFrame" broadcasts it receives (so only while it is on the stage) and the time
// they carry; as soon as more than one second has gathered, the text shows frames / seconds, the
// process's memory in megabytes and the last draw count less the display's own two draws, and the
// counting starts again. Taking it off the stage pauses the counting without resetting it. Numbers
// below 100 show one decimal, larger ones none, rounded as the runtime's fixed-point formatting
// rounds (halves away from zero).
//
// The engine driver makes it on demand, puts it on the stage and hands it the render support's
// draw count after every rendered frame.
//
// Children: the background quad, then the text field. Ownership: holds both.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Quad;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace engine::core {

class StatsDisplay : public display::Sprite {
public:
    // Needs a current GPU context (the mini font's sheet is uploaded on first use).
    StatsDisplay();
    ~StatsDisplay() override;

    // The draw calls of the last rendered frame, the display's own included.
    std::int32_t drawCount() const { return mDrawCount; }
    void setDrawCount(std::int32_t value) { mDrawCount = value; }

private:
    void updateText(double fps, double memory, double drawCount);
    static double getMemory();
    void onEnterFrame(events::Event* event);

    std::shared_ptr<display::Quad> mBackground;
    std::shared_ptr<text::TextField> mTextField;
    std::int32_t mFrameCount = 0;
    std::int32_t mDrawCount = 0;
    double mTotalTime = 0;
};

} // namespace engine::core
