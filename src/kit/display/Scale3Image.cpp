/*
 * Lays out three texture pieces along one axis and stamps them into the batch that the base class
 * empties and passes in. Setters only record changes; fillBatch runs at the next validation and
 * computes the layout afresh from the source frame, the region sizes and the current size. The
 * stamping image is static, so its state carries over from one image to the next and is set again
 * before each use.
 */
#include "kit/display/Scale3Image.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/textures/Texture.h"
#include "kit/textures/Scale3Textures.h"

namespace kit::display {

using engine::display::Image;
using engine::display::QuadBatch;
using engine::textures::Texture;
using kit::textures::Scale3Textures;

std::shared_ptr<Image> Scale3Image::sHelperImage;

Scale3Image::Scale3Image(std::shared_ptr<Scale3Textures> textures, double textureScale)
{
    // The textures come first because they supply the frame, which readjustSize multiplies by the
    // texture scale to get the first size.
    setTextures(std::move(textures));
    setTextureScale(textureScale);
    readjustSize();
    createBatch();
}

Scale3Image::~Scale3Image() = default;

void Scale3Image::setTextures(std::shared_ptr<Scale3Textures> value)
{
    if (!value) throw base::IllegalOperationError("Scale3Image textures cannot be null.");
    if (value == _textures) return;
    _textures = std::move(value);
    texturesChanged(_textures->texture()->frame());
}

void Scale3Image::fillBatch(QuadBatch& batch)
{
    if (!sHelperImage) sHelperImage = base::make<Image>(_textures->first());
    Image& helper = *sHelperImage;
    helper.setSmoothing(smoothing());
    helper.setColor(color());

    const base::Rectangle& F = frame();
    const double first = _textures->firstRegionSize();
    const double second = _textures->secondRegionSize();
    const double w = width();
    const double h = height();

    const auto add = [&](const std::shared_ptr<Texture>& piece, double x, double y, double pieceWidth,
                         double pieceHeight) {
        helper.setTexture(piece);
        // Drops the size left by the previous piece before the new position and size are applied.
        helper.readjustSize();
        helper.setX(x);
        helper.setY(y);
        helper.setWidth(pieceWidth);
        helper.setHeight(pieceHeight);
        batch.addImage(helper, 1.0, nullptr, {});
    };

    if (_textures->direction() == Scale3Textures::DIRECTION_VERTICAL) {
        // Written as a negation so that a NaN width also draws nothing.
        if (!(w > 0)) return;
        // Example: a 20 by 30 frame with regions 8 and 10, drawn 40 by 100, gives k = 2, ends of
        // 16 and 24, and a middle of 60. At height 30 the middle would be -10, so it is skipped
        // and the ends overlap.
        const double k = w / F.width;
        const double a = first * k;
        const double e = (F.height - first - second) * k;
        const double m = h - a - e;
        if (a > 0) add(_textures->first(), 0, 0, w, a);
        if (m > 0) add(_textures->second(), 0, a, w, m);
        if (e > 0) add(_textures->third(), 0, h - e, w, e);
    } else {
        if (!(h > 0)) return;
        const double k = h / F.height;
        const double a = first * k;
        const double e = (F.width - first - second) * k;
        const double m = w - a - e;
        if (a > 0) add(_textures->first(), 0, 0, a, h);
        if (m > 0) add(_textures->second(), a, 0, m, h);
        if (e > 0) add(_textures->third(), w - e, 0, e, h);
    }
}

void Scale3Image::dispose()
{
    if (sHelperImage) {
        sHelperImage->dispose();
        sHelperImage = nullptr;
    }
    // Runs while the batch is still a child, so that it is disposed with the children;
    // releaseBatch then detaches it.
    Sprite::dispose();
    releaseBatch();
}

} // namespace kit::display
