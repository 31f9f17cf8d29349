/*
 * Shows progress by clipping one full-size image instead of resizing it. Initialization makes the
 * image and applies whatever value arrived before it; later changes of the value recompute the
 * clip through the same routine, which does nothing until an image exists.
 */
#include "qz/welcome/WelcomeProgressBar.h"

#include "base/Rectangle.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

namespace qz::welcome {

using engine::core::Constants_Welcome;

WelcomeProgressBar::WelcomeProgressBar(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
}

WelcomeProgressBar::~WelcomeProgressBar() = default;

double WelcomeProgressBar::shownShare(std::int32_t value)
{
    // Both branches meet at 20, where each gives 80, so the bar never jumps.
    return value <= 20 ? 4.0 * value : 80 + (value - 20) * 0.25;
}

void WelcomeProgressBar::initialize()
{
    KitControl::initialize();
    const auto texture = _atlas ? _atlas->getTexture(TEXTURE) : nullptr;
    if (!texture) return; // an atlas without the bar shows none
    _image = base::make<engine::display::Image>(texture);
    addChild(_image);
    clipToValue();
}

void WelcomeProgressBar::setValue(std::int32_t value)
{
    if (value == _value || value < 0 || value > 100) return;
    _value = value;
    clipToValue();
}

void WelcomeProgressBar::clipToValue()
{
    if (!_image) return;
    const double scale = Constants_Welcome::uiScale();
    const double width = _image->texture()->width();
    const double height = _image->texture()->height();
    // With a texture 200 wide, a scale of 0.5 and a value of 10, the clip is 200 * 0.5 * 40 / 100
    // = 40 wide.
    setClipRect(base::Rectangle(0, 0, width * scale * shownShare(_value) / 100, height * scale));
}

void WelcomeProgressBar::dispose()
{
    if (_image) {
        _image->removeFromParent(true);
        _image.reset();
    }
    _atlas.reset();
    KitControl::dispose();
}

} // namespace qz::welcome
