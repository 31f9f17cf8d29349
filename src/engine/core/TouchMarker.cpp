/*
 * Draws one round marker picture and shows it twice, at a point and at its mirror image through a
 * centre. The constructor makes the texture first because both images and their pivots depend on
 * it. Later moves go through moveMarker, which keeps the two positions symmetric about mCenter.
 */
#include "engine/core/TouchMarker.h"

#include "engine/core/RenderContext.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/Shape.h"

namespace engine::core {

TouchMarker::TouchMarker() : mTexture(createTexture())
{
    mRealMarker = base::make<display::Image>(mTexture);
    mMockMarker = base::make<display::Image>(mTexture);
    for (const auto& marker : {mRealMarker, mMockMarker}) {
        marker->setPivotX(mTexture->width() / 2);
        marker->setPivotY(mTexture->height() / 2);
        marker->setTouchable(false);
        addChild(marker);
    }
}

TouchMarker::~TouchMarker() = default;

void TouchMarker::dispose()
{
    mTexture->dispose();
    Sprite::dispose();
}

std::shared_ptr<textures::Texture> TouchMarker::createTexture()
{
    const double scale = RenderContext::currentContentScaleFactor();
    // At scale 1.5 the bitmap is 48 pixels wide with its middle at 24; the dark ring's outer edge
    // lies at 18 + 2.25 + 1.125 = 21.375, so it fits.
    const int size = int(32 * scale);
    const double radius = 12 * scale;
    const double thickness = 1.5 * scale;
    const double middle = size / 2.0;

    platform::Shape shape;
    auto& graphics = shape.graphics();
    graphics.lineStyle(thickness, 0x000000, 0.3);
    graphics.drawCircle(middle, middle, radius + thickness);
    graphics.beginFill(0xFFFFFF, 0.4);
    graphics.lineStyle(thickness, 0xFFFFFF, 1.0);
    graphics.drawCircle(middle, middle, radius);
    graphics.endFill();

    auto bitmap = std::make_shared<platform::BitmapData>(size, size, true, 0x00000000);
    bitmap->draw(shape);
    return textures::Texture::fromBitmapData(bitmap, false, false, scale);
}

void TouchMarker::moveMarker(double x, double y, bool moveCenter)
{
    if (moveCenter) {
        // Must run before the real marker is moved, as the shift is measured from its old
        // position.
        mCenter.x += x - realX();
        mCenter.y += y - realY();
    }
    mRealMarker->setX(x);
    mRealMarker->setY(y);
    // With the centre at 100 and x = 130, the mock marker lands at 70.
    mMockMarker->setX(2 * mCenter.x - x);
    mMockMarker->setY(2 * mCenter.y - y);
}

void TouchMarker::moveCenter(double x, double y)
{
    mCenter.x = x;
    mCenter.y = y;
    // The real marker is put back where it is, so only the mock one changes place.
    moveMarker(realX(), realY());
}

double TouchMarker::realX() const
{
    return mRealMarker->x();
}

double TouchMarker::realY() const
{
    return mRealMarker->y();
}

double TouchMarker::mockX() const
{
    return mMockMarker->x();
}

double TouchMarker::mockY() const
{
    return mMockMarker->y();
}

} // namespace engine::core
