#pragma once
// A layered scroll container that builds its rows one per display frame, so that a long list
// never stalls a frame: `startDrawing(count)` listens to "enterFrame", each frame builds the row
// of `_drawIndex` (drawRow, which places and adds it), and after the last row it stops listening
// and calls `drawn()`. Until then the container scrolls the rows it holds.
//
// Disposing it (or stopDrawing) stops the drawing at once: a list left while it was building
// makes no row after that, even if a frame listener copy taken before the dispose still runs.
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"

#include <cstdint>

namespace engine::events {
class Event;
}

namespace qz::ui::common::layerScrollController {

class RowByFrameContainer : public LayerScrollContainer {
public:
    // The index of the next row to build.
    std::int32_t drawIndex() const { return _drawIndex; }
    // Whether rows are still being built (the frame listener is on).
    bool drawing() const { return listening_; }

    void dispose() override;

protected:
    // Builds rows 0 to count - 1, one per frame from the next one; nothing for a count of 0.
    void startDrawing(std::int32_t count);
    void stopDrawing();
    // Builds, places and adds the row of `index`.
    virtual void drawRow(std::int32_t index) = 0;
    // After the last row was added.
    virtual void drawn() = 0;

    std::int32_t _drawIndex = 0;

private:
    void enterFramehandler(engine::events::Event* event);

    std::int32_t count_ = 0;
    bool listening_ = false;
};

} // namespace qz::ui::common::layerScrollController
