#pragma once
// What the nine- and three-slice images share: a sprite that draws one stretchable picture at
// any width and height through a single quad batch child, rebuilt only after a change.
//
// Setters record what changed in two flags (properties: textures, smoothing, colour; layout:
// textures, size, texture scale); a setter given the current value changes nothing. The batch is
// rebuilt at the next render, flatten(), "flatten" event or validate() call when either flag is
// set. The size is the drawn size, not measured bounds; hit tests and bounds use the rectangle
// (0, 0, width, height), wherever pieces were drawn.
//
// Ownership: holds its batch child; the subclasses hold their pieces.
#include "base/Rectangle.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class QuadBatch;
}
namespace engine::events {
class Event;
}

namespace kit::display {

class SliceImage : public engine::display::Sprite {
public:
    ~SliceImage() override;

    // The drawn size. Setting it leaves the natural size behind until readjustSize().
    double width() const override { return _width; }
    void setWidth(double value) override;
    double height() const override { return _height; }
    void setHeight(double value) override;
    // The factor applied to the fixed edges and to the natural size (readjustSize applies it).
    double textureScale() const { return _textureScale; }
    void setTextureScale(double value);
    const std::string& smoothing() const { return _smoothing; }
    // "none", "bilinear" or "trilinear"; another value raises ArgumentError "Invalid smoothing
    // mode: " + value and changes nothing.
    void setSmoothing(std::string_view value);
    // The tint 0xRRGGBB of every piece.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t value);

    // The natural size: the untrimmed source's frame at the texture scale.
    void readjustSize();
    // Rebuilds the batch when anything changed since the last validation.
    void validate();
    // Validates, then flattens as a sprite does.
    void flatten();

    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    // The image itself when the rectangle contains the point (for touch: only while visible and
    // touchable); never the batch child.
    engine::display::DisplayObject* hitTest(const base::Point& localPoint, bool forTouch = false) override;
    // The rectangle (0, 0, width, height) in the target space.
    base::Rectangle getBounds(const engine::display::DisplayObject* targetSpace) const override;

protected:
    SliceImage();

    // The batch child, made by the constructors of the subclasses after their textures are set.
    void createBatch();
    // Records the source frame of new textures and sets both flags.
    void texturesChanged(const base::Rectangle& frame);
    // Fills the emptied batch with the pieces.
    virtual void fillBatch(engine::display::QuadBatch& batch) = 0;

    const base::Rectangle& frame() const { return _frame; }
    const std::shared_ptr<engine::display::QuadBatch>& batch() const { return _batch; }
    // Disposes the batch child as a sprite disposes its children, then removes it.
    void releaseBatch();

private:
    void flattenHandler(engine::events::Event* event);

    bool _propertiesChanged = true;
    bool _layoutChanged = true;
    base::Rectangle _frame;
    double _width;
    double _height;
    double _textureScale = 1;
    std::string _smoothing = "bilinear";
    std::uint32_t _color = 0xFFFFFF;
    base::Rectangle _hitArea;
    std::shared_ptr<engine::display::QuadBatch> _batch;
};

} // namespace kit::display
