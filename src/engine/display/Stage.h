#pragma once
// The root of the display tree. The engine makes one with the viewport's size, advances it once a
// frame (which broadcasts "enterFrame" through the tree) and renders it. It cannot be moved,
// sized, scaled or rotated: those writes raise IllegalOperationError.
#include "engine/display/DisplayObjectContainer.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class EnterFrameEvent;
}

namespace engine::display {

class Stage : public DisplayObjectContainer {
public:
    Stage(std::int32_t width, std::int32_t height, std::uint32_t color = 0);
    ~Stage() override;

    // Broadcasts the stage's one enter-frame event, carrying the passed time in seconds.
    void advanceTime(double passedTime);

    // The container hit test within the stage's area (edges included); the stage itself when no
    // child is hit.
    DisplayObject* hitTest(const base::Point& localPoint, bool forTouch = false) override;

    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t value) { mColor = value; }
    std::int32_t stageWidth() const { return mWidth; }
    void setStageWidth(std::int32_t value) { mWidth = value; }
    std::int32_t stageHeight() const { return mHeight; }
    void setStageHeight(std::int32_t value) { mHeight = value; }

    void setWidth(double value) override;
    void setHeight(double value) override;
    void setX(double value) override;
    void setY(double value) override;
    void setScaleX(double value) override;
    void setScaleY(double value) override;
    void setRotation(double value) override;

    // The display object's properties and the stage's size and colour.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

private:
    std::int32_t mWidth;
    std::int32_t mHeight;
    std::uint32_t mColor;
    std::shared_ptr<events::EnterFrameEvent> mEnterFrameEvent;
};

} // namespace engine::display
