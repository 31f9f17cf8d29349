#pragma once
// One digit reel of the lucky cat: a still digit ("0" to "9" of the digit atlas) centred on its
// background ("num_bg"), which rolls like a slot machine's reel when started. The roll is a strip of
// four digit images moving up through a clipped window, one frame at a time on the display engine's
// juggler: it passes the ten digits `maxLoopTime` times from a random start digit, slows down over
// the last nine digits (1 unit a frame, to 5 units or less) and stops with the top of its digit
// inside the window; on the next frame the strip goes, the still digit shows and `effectEndFun` is
// called once.
//
//   reel->setCount(7);
//   reel->maxLoopTime = 2;          // 1 or more
//   reel->startEffect();            // effectEndFun() once it has stopped
//
// The roll is counted in frames, not in time. A reel disposed mid-roll leaves the juggler and calls
// no one. Start digits come from `randomSource` (Math.random unless a test sets it).
//
// Ownership: owns its still digit, background, window and strip; the juggler holds the reel while
// it rolls.
#include "base/Callback.h"
#include "engine/animation/IAnimatable.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu {

class ZhaoCaiNumber : public components::QZKitControl, public engine::animation::IAnimatable {
public:
    using Atlas = std::shared_ptr<engine::textures::TextureAtlas>;

    ZhaoCaiNumber(Atlas digits, const Atlas& background, std::int32_t count);
    ~ZhaoCaiNumber() override;

    std::int32_t count() const { return _count; }
    // Replaces the still digit (shown, also during a roll, above the strip).
    void setCount(std::int32_t value);
    // The background's width.
    double width() const override;

    void startEffect();
    void advanceTime(double seconds) override;
    void onEffectEnd();
    void clearEffect();
    void dispose() override;

    base::Callback<void()> effectEndFun;
    std::int32_t maxLoopTime = 0;

    bool rolling() const { return !_images.empty(); }
    const std::vector<std::shared_ptr<engine::display::Image>>& images() const { return _images; }
    // The digits the strip shows, top to bottom.
    const std::vector<std::int32_t>& stripDigits() const { return _digits; }
    const std::shared_ptr<engine::display::Image>& numberImage() const { return _numberImage; }
    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    std::int32_t playCount() const { return _playCount; }
    std::int32_t loopTime() const { return _loopTime; }
    std::int32_t speed() const { return _speed; }

    static std::function<double()>& randomSource();

private:
    std::shared_ptr<engine::display::Image> digitImage(std::int32_t digit) const;
    // The window's rectangle in the pane's coordinates.
    double clipY() const;
    double clipHeight() const;

    Atlas _atlas;
    std::shared_ptr<engine::display::Image> _numberImage;
    std::vector<std::shared_ptr<engine::display::Image>> _images;
    std::vector<std::int32_t> _digits;
    std::shared_ptr<components::QZKitControl> _effectPane;
    std::shared_ptr<engine::display::Image> _bg;
    std::int32_t _count = 0;
    std::int32_t _playCount = 0;
    std::int32_t _speed = 50;
    std::int32_t _loopTime = 0;
    // The end asked for in this roll (asked once per roll).
    bool _endAsked = false;
};

} // namespace qz::ui::displays::qiyu
