/*
 * Cuts a texture into three sub-textures along one axis while allowing for trimmed edges. The
 * constructor stores the sizes and direction, then initialize() works out where the regions fall
 * in the pixels that remain and cuts each piece. A piece that lost pixels also gets a frame giving
 * its full size.
 */
#include "kit/textures/Scale3Textures.h"

#include "base/Rectangle.h"
#include "engine/textures/Texture.h"

#include <optional>

namespace kit::textures {

using base::Rectangle;
using engine::textures::Texture;

Scale3Textures::Scale3Textures(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                               std::string_view direction)
    : _texture(std::move(texture)),
      _firstRegionSize(firstRegionSize),
      _secondRegionSize(secondRegionSize),
      _direction(direction)
{
    initialize();
}

Scale3Textures::~Scale3Textures() = default;

void Scale3Textures::initialize()
{
    const Rectangle F = _texture->frame();
    const double W = _texture->width();
    const double H = _texture->height();
    const double first = _firstRegionSize;
    const double second = _secondRegionSize;

    // An empty optional means the region is already full size and needs no frame.
    const auto frameUnless = [](bool untrimmed, const Rectangle& frame) -> std::optional<Rectangle> {
        if (untrimmed) return std::nullopt;
        return frame;
    };
    const auto cut = [this](const Rectangle& region, const std::optional<Rectangle>& frame) {
        return Texture::fromTexture(_texture, region, frame);
    };

    if (_direction == DIRECTION_VERTICAL) {
        // A negative F.y is the amount trimmed off the top, so the first row has that many fewer
        // pixels.
        const double a = first + F.y;
        const double Tf = F.height - first - second;
        // Takes off only what was trimmed at the bottom. With F.y -2, F.height 20, H 15, first 6
        // and second 8: a is 4, Tf is 6 and Tt is 6 - 5 + 2 = 3, and 4 + 8 + 3 fills the 15
        // pixels.
        const double Tt = Tf - (F.height - H) - F.y;
        const bool untrimmedAcross = F.x == 0 && F.width == W;
        _first = cut({0, 0, W, a}, frameUnless(a == first && untrimmedAcross, {F.x, F.y, F.width, first}));
        _second = cut({0, a, W, second}, frameUnless(untrimmedAcross, {F.x, 0, F.width, second}));
        _third = cut({0, a + second, W, Tt}, frameUnless(untrimmedAcross && Tt == Tf, {F.x, 0, F.width, Tf}));
    } else {
        const double a = first + F.x;
        const double Tf = F.width - first - second;
        const double Tt = Tf - (F.width - W) - F.x;
        const bool untrimmedDown = F.y == 0 && F.height == H;
        _first = cut({0, 0, a, H}, frameUnless(a == first && untrimmedDown, {F.x, F.y, first, F.height}));
        _second = cut({a, 0, second, H}, frameUnless(untrimmedDown, {0, F.y, second, F.height}));
        _third = cut({a + second, 0, Tt, H}, frameUnless(untrimmedDown && Tt == Tf, {0, F.y, Tf, F.height}));
    }
}

} // namespace kit::textures
