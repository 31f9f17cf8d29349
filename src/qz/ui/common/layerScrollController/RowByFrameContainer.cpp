/*
 * Spreads the building of rows over frames with one ENTER_FRAME listener, the counter _drawIndex
 * and the limit count_; a limit of 0 makes a late frame call do nothing.
 */
#include "qz/ui/common/layerScrollController/RowByFrameContainer.h"

#include "engine/events/Event.h"

namespace qz::ui::common::layerScrollController {

using engine::events::EventDispatcher;

void RowByFrameContainer::startDrawing(std::int32_t count)
{
    _drawIndex = 0;
    count_ = count;
    // A restart while listening goes back to row 0 under the listener already there; a second one
    // would draw two rows a frame.
    if (count_ <= 0 || listening_) return;
    addEventListener(engine::events::Event::ENTER_FRAME,
                     EventDispatcher::Listener(this, &RowByFrameContainer::enterFramehandler));
    listening_ = true;
}

void RowByFrameContainer::stopDrawing()
{
    count_ = 0;
    if (!listening_) return;
    removeEventListener(engine::events::Event::ENTER_FRAME,
                        EventDispatcher::Listener(this, &RowByFrameContainer::enterFramehandler));
    listening_ = false;
}

void RowByFrameContainer::enterFramehandler(engine::events::Event*)
{
    if (_drawIndex >= count_) return;
    drawRow(_drawIndex);
    ++_drawIndex;
    if (_drawIndex < count_) return;
    // Before drawn(), so that a startDrawing made from there is not cancelled.
    stopDrawing();
    drawn();
}

void RowByFrameContainer::dispose()
{
    stopDrawing();
    _drawIndex = 0;
    LayerScrollContainer::dispose();
}

} // namespace qz::ui::common::layerScrollController
