/*
 * Keeps the root's size and colour, sends the frame tick down the tree and answers hit tests for
 * the whole area. One event object serves every tick, so its state is renewed before each
 * broadcast. The inherited setters for size, position, scale and rotation throw; the stage size
 * has its own accessors.
 */
#include "engine/display/Stage.h"

#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/events/EnterFrameEvent.h"

namespace engine::display {

Stage::Stage(std::int32_t width, std::int32_t height, std::uint32_t color)
    : mWidth(width), mHeight(height), mColor(color),
      mEnterFrameEvent(base::make<events::EnterFrameEvent>(events::Event::ENTER_FRAME, 0.0))
{
}

Stage::~Stage() = default;

void Stage::advanceTime(double passedTime)
{
    // Renews the time and clears the targets and stop flags left by the last frame. A listener
    // that keeps the event would see its time change on the next tick.
    mEnterFrameEvent->reset(events::Event::ENTER_FRAME, false, base::Value(passedTime));
    broadcastEvent(mEnterFrameEvent.get());
}

DisplayObject* Stage::hitTest(const base::Point& localPoint, bool forTouch)
{
    // Visibility and touchability count only for touches; other hit tests ignore them here.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Outside the stage; the edges themselves belong to it.
    if (localPoint.x < 0 || localPoint.x > mWidth || localPoint.y < 0 || localPoint.y > mHeight) return nullptr;
    // Children are asked only about points inside the stage: at width 800, x = 800 still reaches
    // them, while x = 801 has already returned null.
    if (DisplayObject* target = DisplayObjectContainer::hitTest(localPoint, forTouch)) return target;
    return this;
}

void Stage::setWidth(double)
{
    throw base::IllegalOperationError("Cannot set width of stage");
}

void Stage::setHeight(double)
{
    throw base::IllegalOperationError("Cannot set height of stage");
}

void Stage::setX(double)
{
    throw base::IllegalOperationError("Cannot set x-coordinate of stage");
}

void Stage::setY(double)
{
    throw base::IllegalOperationError("Cannot set y-coordinate of stage");
}

void Stage::setScaleX(double)
{
    throw base::IllegalOperationError("Cannot scale stage");
}

void Stage::setScaleY(double)
{
    throw base::IllegalOperationError("Cannot scale stage");
}

void Stage::setRotation(double)
{
    throw base::IllegalOperationError("Cannot rotate stage");
}

const base::PropertyTable& Stage::properties()
{
    using P = base::PropertyTable;
    // Built on the first call and chained to the display object's table.
    static const P table(&DisplayObject::properties(), {
        P::property<&Stage::stageWidth, &Stage::setStageWidth>("stageWidth"),
        P::property<&Stage::stageHeight, &Stage::setStageHeight>("stageHeight"),
        P::property<&Stage::color, &Stage::setColor>("color"),
    });
    return table;
}

} // namespace engine::display
