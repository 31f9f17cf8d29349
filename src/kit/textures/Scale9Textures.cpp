/*
 * Cuts a texture into a three by three set of sub-textures that still measure their grid sizes
 * when the source's edges were trimmed. The constructor registers with the source and then cuts;
 * dispose() undoes both. Sizes are worked out twice, once in the frame and once in the remaining
 * pixels, and a piece gets a frame where the two differ.
 */
#include "kit/textures/Scale9Textures.h"

#include "engine/textures/Texture.h"

#include <optional>

namespace kit::textures {

using base::Rectangle;
using engine::textures::Texture;

Scale9Textures::Scale9Textures(std::shared_ptr<Texture> texture, const Rectangle& scale9Grid)
    : _texture(std::move(texture)), _scale9Grid(scale9Grid)
{
    _texture->addImage(*this);
    initialize();
}

Scale9Textures::~Scale9Textures() = default;

void Scale9Textures::initialize()
{
    const Rectangle F = _texture->frame();
    const double W = _texture->width();
    const double H = _texture->height();
    const Rectangle& G = _scale9Grid;

    // L and T are the left column and top row in real pixels; F.x and F.y are negative when those
    // sides were trimmed.
    const double L = G.x + F.x;
    const double T = G.y + F.y;
    const double Rf = F.width - G.width - G.x;
    // Removes just the right side's trim. With F.x -3, F.width 40, W 35, G.x 10 and G.width 20: L
    // is 7, Rf is 10 and R is 10 - 5 + 3 = 8, which together with the 20 make up W.
    const double R = Rf - (F.width - W) - F.x;
    const double Bf = F.height - G.height - G.y;
    const double Bt = Bf - (F.height - H) - F.y;

    // The frame when the piece lost pixels to trimming, none otherwise.
    const auto frameUnless = [](bool untrimmed, const Rectangle& frame) -> std::optional<Rectangle> {
        if (untrimmed) return std::nullopt;
        return frame;
    };
    const auto cut = [this](const Rectangle& region, const std::optional<Rectangle>& frame) {
        return Texture::fromTexture(_texture, region, frame);
    };

    _topLeft = cut({0, 0, L, T}, frameUnless(L == G.x && T == G.y, {F.x, F.y, G.x, G.y}));
    _topCenter = cut({L, 0, G.width, T}, frameUnless(T == G.y, {0, F.y, G.width, G.y}));
    // Pixels lost on the right or bottom need no offset, only a frame larger than the region,
    // hence the 0 for x.
    _topRight = cut({L + G.width, 0, R, T}, frameUnless(T == G.y && R == Rf, {0, F.y, Rf, G.y}));
    _middleLeft = cut({0, T, L, G.height}, frameUnless(L == G.x, {F.x, 0, G.x, G.height}));
    _middleCenter = cut({L, T, G.width, G.height}, std::nullopt);
    _middleRight = cut({L + G.width, T, R, G.height}, frameUnless(R == Rf, {0, 0, Rf, G.height}));
    _bottomLeft = cut({0, T + G.height, L, Bt}, frameUnless(L == G.x && Bt == Bf, {F.x, 0, G.x, Bf}));
    _bottomCenter = cut({L, T + G.height, G.width, Bt}, frameUnless(Bt == Bf, {0, 0, G.width, Bf}));
    _bottomRight = cut({L + G.width, T + G.height, R, Bt}, frameUnless(R == Rf && Bt == Bf, {0, 0, Rf, Bf}));
}

void Scale9Textures::dispose()
{
    if (_texture) {
        // removeImage may already dispose the source; disposing again is harmless.
        _texture->removeImage(*this);
        _texture->dispose();
        _texture = nullptr;
    }
    // Runs outside the check on the source, and clearing each pointer lets a repeated call skip
    // it.
    for (auto* piece : {&_topLeft, &_topCenter, &_topRight, &_middleLeft, &_middleCenter, &_middleRight, &_bottomLeft,
                        &_bottomCenter, &_bottomRight}) {
        if (*piece) {
            (*piece)->dispose();
            *piece = nullptr;
        }
    }
}

} // namespace kit::textures
