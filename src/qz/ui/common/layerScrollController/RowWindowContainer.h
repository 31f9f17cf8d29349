#pragma once
// A layered scroll container over a long list of rows of one height that holds only the rows
// within reach of its window: those that lie in the window or within one window's height above or
// below it. Each row is made (`makeRow(index)`) as it comes within reach and disposed as it goes
// out of it, so a list of any length costs what its window does; the content measures as the whole
// list, so the scroller moves over all of it.
//
//   list->setSize(w, h);                        // before the rows: the window and the culling
//   list->setVerticalScrollPosition(p);         // where the rows are made first
//   list->showRows(count, step, rowHeight, [&](std::int32_t i) { return rowOf(i); });
//
// Row i sits at y = i * step: `makeRow` places it there (the container places nothing) and may
// give null for a row that cannot be made, whose slot then stays empty (and it is asked again when
// the row comes within reach again). The elements are the rows held, in index order: element k is
// no longer row k; `rowAt(i)` is the row of index i while it is held. The rows are the container's
// own: screens add no elements themselves. The rows held follow every "scroll" of the container
// (a position set or a move of the scroller) and are culled against the window at once.
//
// Ownership: owns the rows held (and, through its layers, their objects); a row going out of
// reach is disposed with its objects, as all of them are with the container.
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace engine::display {
class Sprite;
}

namespace qz::ui::common::layerScrollController {

class RowWindowContainer : public LayerScrollContainer {
public:
    using MakeRow = std::function<ElementPtr(std::int32_t index)>;

    RowWindowContainer();
    ~RowWindowContainer() override;

    // Shows `count` rows, row i at y = i * step and `rowHeight` high, in place of any before.
    void showRows(std::int32_t count, double step, double rowHeight, MakeRow makeRow);
    std::int32_t rowCount() const { return count_; }
    // The row of `index` while it is held (within reach and made), else null.
    ElementPtr rowAt(std::int32_t index) const;
    // The indices of the rows held: [first, end).
    std::int32_t firstHeld() const { return first_; }
    std::int32_t endHeld() const { return end_; }

    void dispose() override;

private:
    // Makes and drops rows so that those within reach of the window are held, then culls.
    void follow();
    void makeAtFront();
    void makeAtBack();
    void dropFront();
    void dropBack();
    void dropAll();
    // Disposes a held row and the objects it put into the layers.
    void dropRow(const ElementPtr& row, std::int32_t elementIndex);

    std::int32_t count_ = 0;
    double step_ = 1;
    MakeRow makeRow_;
    // The rows of [first_, end_), null where one could not be made.
    std::deque<ElementPtr> held_;
    std::int32_t first_ = 0;
    std::int32_t end_ = 0;
    // An empty sprite at the bottom of the whole list, so the content measures as all of it.
    std::shared_ptr<engine::display::Sprite> extent_;
    bool following_ = false;
};

} // namespace qz::ui::common::layerScrollController
