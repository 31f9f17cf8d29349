#pragma once
// The guide's arrow: the image "arrow" of the guide's atlas at (0, 0), bobbing forever on the
// kit's juggler: 0.8 s "linear" up to (0, -40 u), 0.8 s back down, and again (u =
// Constants::uiScale()). One tween that repeats without end, every second cycle backwards, so the
// bob keeps its time exactly whatever the frames (a new tween at each end would start a frame
// late). Without a juggler it stays still.
//
// Ownership: holds its image and the running tween; dispose takes the tween off the juggler.
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::animation {
class Juggler;
class Tween;
} // namespace engine::animation
namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::guide {

class GuideArrow : public engine::display::Sprite {
public:
    static constexpr double BOB_SECONDS = 0.8;
    static constexpr double BOB_HEIGHT = 40; // design units

    explicit GuideArrow(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    ~GuideArrow() override;

    const std::shared_ptr<engine::display::Image>& arrow() const { return _arrow; }
    // The tween under way; null after dispose.
    const std::shared_ptr<engine::animation::Tween>& tween() const { return tween_; }

    void dispose() override;

private:
    void startEffect();

    std::shared_ptr<engine::display::Image> _arrow;
    std::shared_ptr<engine::animation::Tween> tween_;
    std::weak_ptr<engine::animation::Juggler> juggler_; // the one the tween runs on
};

} // namespace qz::ui::displays::guide
