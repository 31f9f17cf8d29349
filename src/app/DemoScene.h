#pragma once
// The program's scene until the game's shell exists: a few images on the engine, each moved by a
// tween of its own with a different transition, and a disc in the middle of the stage that a tap
// changes.
//
// Places are fractions of the stage, on the stage colour 0x202830:
//   the disc          centred, a quarter of the smaller side across; blue (0x3070E0) until
//                     tapped, then red (0xE04040) and a quarter larger; each further tap swaps
//                     back and forth
//   an orange disc    sliding along the top band (0.15 of the height), easeInOut
//   a green square    dropping in the left column, easeOutBounce
//   a purple square   turning in the lower right, linear
//   a cyan disc       pulsing in the lower left, easeOutElastic
//   a yellow square   fading in the upper right, easeInOutBack
// Nothing moves through the stage's corners or within 0.2 of the disc's centre.
//
// Made by the engine as its root, once the context exists; the tweens run on the engine's juggler.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}

class DemoScene : public engine::display::Sprite {
public:
    static constexpr std::uint32_t kBackground = 0x202830;
    static constexpr std::uint32_t kDiscColor = 0x3070E0;
    static constexpr std::uint32_t kTappedColor = 0xE04040;
    // The side of the pictures the images show, before their scale.
    static constexpr int kDiscSide = 128;

    // Builds the scene for a stage of width x height and starts its tweens on the current
    // engine's juggler.
    static std::shared_ptr<DemoScene> make(int width, int height);

    DemoScene();
    ~DemoScene() override;

    const std::shared_ptr<engine::display::Image>& disc() const { return mDisc; }
    int taps() const { return mTaps; }

private:
    void onDiscTouched(engine::events::Event* event);

    std::shared_ptr<engine::display::Image> mDisc;
    int mTaps = 0;
};
