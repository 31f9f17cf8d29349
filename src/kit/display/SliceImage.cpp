/*
 * Keeps the size, tint and smoothing of a sliced picture and decides when its batch must be
 * rebuilt. Setters store a value and raise a flag; validate, reached from render, flatten or the
 * flatten event, empties the batch, has the subclass fill it and lowers the flags. Hit tests and
 * bounds read only the stored rectangle, so they are right even before a rebuild.
 */
#include "kit/display/SliceImage.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/display/QuadBatch.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureSmoothing.h"
#include "engine/utils/MatrixUtil.h"

#include <limits>
#include <string>

namespace kit::display {

using engine::display::DisplayObject;
using engine::display::QuadBatch;

// NaN equals nothing, so the first setWidth and setHeight are never mistaken for unchanged values,
// even when given 0.
SliceImage::SliceImage() : _width(base::NaN), _height(base::NaN)
{
    addEventListener(engine::events::Event::FLATTEN, Listener(this, &SliceImage::flattenHandler));
}

SliceImage::~SliceImage() = default;

void SliceImage::createBatch()
{
    _batch = base::make<QuadBatch>();
    _batch->setTouchable(false);
    addChild(_batch);
}

void SliceImage::texturesChanged(const base::Rectangle& frame)
{
    // The size is left alone here; a caller wanting the natural size of the new frame calls
    // readjustSize afterwards.
    _frame = frame;
    _propertiesChanged = true;
    _layoutChanged = true;
}

void SliceImage::releaseBatch()
{
    if (!_batch) return;
    removeChild(_batch);
    _batch = nullptr;
}

void SliceImage::setWidth(double value)
{
    if (_width == value) return;
    _width = value;
    // The hit area follows at once, without waiting for the next validation.
    _hitArea.width = value;
    _layoutChanged = true;
}

void SliceImage::setHeight(double value)
{
    if (_height == value) return;
    _height = value;
    _hitArea.height = value;
    _layoutChanged = true;
}

void SliceImage::setTextureScale(double value)
{
    if (_textureScale == value) return;
    // Does not resize the image: only the layout inside the current size changes until
    // readjustSize is called.
    _textureScale = value;
    _layoutChanged = true;
}

void SliceImage::setSmoothing(std::string_view value)
{
    if (_smoothing == value) return;
    // Refused here rather than at every later render.
    if (!engine::textures::TextureSmoothing::isValid(value))
        throw base::ArgumentError("Invalid smoothing mode: " + std::string(value));
    _smoothing.assign(value);
    _propertiesChanged = true;
}

void SliceImage::setColor(std::uint32_t value)
{
    if (_color == value) return;
    _color = value;
    _propertiesChanged = true;
}

void SliceImage::readjustSize()
{
    // Example: a 50 by 20 frame at texture scale 2 gives 100 by 40. Going through the setters
    // keeps the hit area and the layout flag in step.
    setWidth(_frame.width * _textureScale);
    setHeight(_frame.height * _textureScale);
}

void SliceImage::validate()
{
    if (!_propertiesChanged && !_layoutChanged) return;
    if (!_batch) return; // disposed: nothing left to draw into
    // fillBatch only adds pieces, so without the reset the old ones would remain beneath the new.
    _batch->reset();
    fillBatch(*_batch);
    // Lowered only after the fill, so if fillBatch throws, the next validation tries again.
    _propertiesChanged = false;
    _layoutChanged = false;
}

void SliceImage::flatten()
{
    // The batch must be up to date before the sprite flattens its content.
    validate();
    Sprite::flatten();
}

void SliceImage::flattenHandler(engine::events::Event*) { validate(); }

void SliceImage::render(engine::core::RenderSupport& support, double parentAlpha)
{
    validate();
    Sprite::render(support, parentAlpha);
}

DisplayObject* SliceImage::hitTest(const base::Point& localPoint, bool forTouch)
{
    // Visibility and touchability matter only for touches; other hit tests look at the rectangle
    // alone.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return _hitArea.containsPoint(localPoint) ? this : nullptr;
}

base::Rectangle SliceImage::getBounds(const DisplayObject* targetSpace) const
{
    if (targetSpace == this) return _hitArea;
    const base::Matrix m = getTransformationMatrix(targetSpace);
    // Starts from inverted extremes so that the first corner replaces all four limits.
    double minX = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double minY = minX;
    double maxY = maxX;
    const double x = _hitArea.x, y = _hitArea.y, w = _hitArea.width, h = _hitArea.height;
    // All four corners are needed because a rotation can make any of them the extreme. A 100 by 40
    // image turned a quarter about its origin yields bounds 40 wide and 100 high.
    const double corners[4][2] = {{x, y}, {x, y + h}, {x + w, y}, {x + w, y + h}};
    for (const auto& c : corners) {
        const base::Point p = engine::utils::MatrixUtil::transformCoords(m, c[0], c[1]);
        if (minX > p.x) minX = p.x;
        if (maxX < p.x) maxX = p.x;
        if (minY > p.y) minY = p.y;
        if (maxY < p.y) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace kit::display
