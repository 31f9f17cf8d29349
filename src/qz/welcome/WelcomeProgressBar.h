#pragma once
// The update page's progress bar: the welcome atlas's "progress_bar", clipped from the left to the
// share of its length that the progress shows.
//
// The share follows a fixed curve: a fifth of the progress fills four fifths of the bar and the
// rest creeps over the last fifth (`shownShare`: 10 shows 40 %, 20 shows 80 %, 21 shows 80.25 %,
// 60 shows 90 %, 100 the whole bar). The clip is in stage pixels: the texture's size times
// Constants_Welcome::uiScale(), as the page scales the bar by it.
//
// `value` ignores what lies outside 0..100 and the value it already holds. Made at 0, so the bar
// starts empty; before `initialize` (the bar's first arrival on the stage) a value is only kept.
//
// Ownership: borrows the atlas (the welcome screen owns it); owns the bar image.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::welcome {

class WelcomeProgressBar : public kit::core::KitControl {
public:
    static constexpr const char* TEXTURE = "progress_bar";

    explicit WelcomeProgressBar(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~WelcomeProgressBar() override;

    std::int32_t value() const { return _value; }
    void setValue(std::int32_t value);

    // The shown share of the bar, in percent, for a progress of `value` percent.
    static double shownShare(std::int32_t value);

    // Removes and disposes the bar image, forgets the atlas, then disposes the control.
    void dispose() override;

protected:
    void initialize() override;

private:
    void clipToValue();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _image;
    std::int32_t _value = 0;
};

} // namespace qz::welcome
