/*
 * Computes a three by three layout from the scale grid and stamps the pieces with a positive
 * extent into the batch supplied by the base class. The grid and frame give the fixed border
 * sizes, and the centre column and row take what remains of the current size. Two lambdas do the
 * work: one stamps a single piece, the other places a row of three through it. The stamping image
 * is static and shared, so its texture, size and tint are set again for each use.
 */
#include "kit/display/Scale9Image.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/Texture.h"
#include "kit/textures/Scale9Textures.h"

namespace kit::display {

using engine::display::Image;
using engine::display::QuadBatch;
using engine::textures::Texture;

std::shared_ptr<Image> Scale9Image::sHelperImage;

Scale9Image::Scale9Image(std::shared_ptr<textures::Scale9Textures> textures, double textureScale)
{
    // This order matters: the frame from the textures and the texture scale must both be in place
    // before readjustSize derives the first size from them.
    setTextures(std::move(textures));
    setTextureScale(textureScale);
    readjustSize();
    createBatch();
}

Scale9Image::~Scale9Image() = default;

void Scale9Image::setTextures(std::shared_ptr<textures::Scale9Textures> value)
{
    if (!value) throw base::IllegalOperationError("Scale9Image textures cannot be null.");
    if (value == _textures) return;
    _textures = std::move(value);
    // A set whose source is gone has no frame to offer, so the last known one is kept.
    texturesChanged(_textures->texture() ? _textures->texture()->frame() : frame());
}

void Scale9Image::fillBatch(QuadBatch& batch)
{
    // Disposed pieces leave nothing to draw.
    if (!_textures || !_textures->texture()) return;
    if (!sHelperImage) sHelperImage = base::make<Image>(_textures->topLeft());
    Image& helper = *sHelperImage;
    helper.setSmoothing(smoothing());
    helper.setColor(color());

    const base::Rectangle& G = _textures->scale9Grid();
    const base::Rectangle& F = frame();
    const double s = textureScale();
    const double w = width();
    const double h = height();
    // Example: a 100 by 60 frame, grid (20, 10, 50, 30) and s = 2 give l = 40, r = 60, t = 20 and
    // b = 40. At width 300 the centre is 200 wide; at width 80 it would be -20 and is left out,
    // while the right column starts at 20 and overlaps the left.
    const double l = G.x * s;
    const double t = G.y * s;
    const double r = (F.width - G.x - G.width) * s;
    const double b = (F.height - G.y - G.height) * s;
    const double c = w - l - r;
    const double m = h - t - b;

    // Points the helper at the piece at its natural size (frame times s), lets `place` position
    // and size it, and stamps it into the batch.
    const auto add = [&](const std::shared_ptr<Texture>& piece, auto&& place) {
        helper.setTexture(piece);
        // Clears the stretch left by the previous piece; without it a corner could inherit the
        // width or height of an edge.
        helper.readjustSize();
        helper.setScaleY(s);
        helper.setScaleX(s);
        place(helper);
        batch.addImage(helper, 1.0, nullptr, {});
    };
    // One row of pieces: its y (from the helper at its natural size) and its height (NaN: natural).
    const auto row = [&](const std::shared_ptr<Texture>& left, const std::shared_ptr<Texture>& centre,
                         const std::shared_ptr<Texture>& right, auto&& rowY, double rowHeight) {
        const auto placeY = [&](Image& img) {
            // False only for NaN, which compares unequal to itself and so keeps the natural
            // height. The height is set before rowY is called, since the top row derives its y
            // from it.
            if (rowHeight == rowHeight) img.setHeight(rowHeight);
            img.setY(rowY(img));
        };
        // Aligned by its right edge, so the piece meets the centre at l even when its own width
        // differs from l.
        if (l > 0) add(left, [&](Image& img) { img.setX(l - img.width()); placeY(img); });
        if (c > 0) add(centre, [&](Image& img) { img.setX(l); img.setWidth(c); placeY(img); });
        if (r > 0) add(right, [&](Image& img) { img.setX(w - r); placeY(img); });
    };
    if (t > 0) {
        row(_textures->topLeft(), _textures->topCenter(), _textures->topRight(),
            [&](Image& img) { return t - img.height(); }, base::NaN);
    }
    if (m > 0) {
        row(_textures->middleLeft(), _textures->middleCenter(), _textures->middleRight(), [&](Image&) { return t; }, m);
    }
    if (b > 0) {
        row(_textures->bottomLeft(), _textures->bottomCenter(), _textures->bottomRight(),
            [&](Image&) { return h - b; }, base::NaN);
    }
}

void Scale9Image::dispose()
{
    Sprite::dispose();
    if (_textures) {
        // Disposes the set itself, not just this image's reference, so other images holding the
        // same set are affected too.
        _textures->dispose();
        _textures = nullptr;
    }
    if (sHelperImage) {
        sHelperImage->dispose();
        sHelperImage = nullptr;
    }
    releaseBatch();
}

} // namespace kit::display
