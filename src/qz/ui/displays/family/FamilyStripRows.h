#pragma once
// What the guild pages whose rows open a strip do with their rows in the page's scroll container
// (the join page, the member list); included by those pages' sources. Cell is the row class: a
// display object with hidebtn, showbtn and strip() (FamilyStripParts).
//
//   stripRows::replace(_cells, _list.get(), Listener(this, &Page::onListHandler), records,
//                      [&](const auto& record) { return base::make<Cell>(atlas, record); });
//   if (stripRows::open(_cells, _tap.follow(event), _list.get()))   // a tap on a row
//       callater(Callater(this, [this] { stripRows::disposeClosed(_cells); }));
#include "engine/display/DisplayObject.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchEvent.h"
#include "kit/controls/ScrollContainer.h"

#include <memory>
#include <vector>

namespace qz::ui::displays::family::stripRows {

// Every row taken out of the list and added again, in order, so that the list lays out anew.
template <class Cell>
void relayout(kit::controls::ScrollContainer* list, const std::vector<std::shared_ptr<Cell>>& cells)
{
    if (!list) return;
    for (const auto& cell : cells) list->removeChild(cell, false);
    for (const auto& cell : cells) list->addChild(cell);
}

// The rows replaced: the old ones stop listening, leave the list and are disposed; then one row
// per record, made by `make`, listening to `onTouch`, added in order. Without a list, none.
template <class Cell, class Record, class Make>
void replace(std::vector<std::shared_ptr<Cell>>& cells, kit::controls::ScrollContainer* list,
             const engine::events::EventDispatcher::Listener& onTouch, const std::vector<Record>& records, Make make)
{
    const auto old = std::move(cells);
    cells.clear();
    for (const auto& cell : old) {
        cell->removeEventListener(engine::events::TouchEvent::TOUCH, onTouch);
        if (list) list->removeChild(cell, false);
        cell->dispose();
    }
    if (!list) return;
    cells.reserve(records.size());
    for (const auto& record : records) {
        std::shared_ptr<Cell> cell = make(record);
        cell->addEventListener(engine::events::TouchEvent::TOUCH, onTouch);
        list->addChild(cell);
        cells.push_back(std::move(cell));
    }
}

// A tap that ended on `row` (null: none): every strip closed, the row's opened, the list laid
// out again. True when it did; the closed strips then wait for disposeClosed.
template <class Cell>
bool open(const std::vector<std::shared_ptr<Cell>>& cells, const engine::display::DisplayObject* row,
          kit::controls::ScrollContainer* list)
{
    if (!row) return false;
    for (const auto& cell : cells) cell->hidebtn();
    for (const auto& cell : cells) {
        if (cell.get() == row) cell->showbtn();
    }
    relayout(list, cells);
    return true;
}

// Disposes the parts of the strips closed so far.
template <class Cell>
void disposeClosed(const std::vector<std::shared_ptr<Cell>>& cells)
{
    for (const auto& cell : cells) cell->strip().disposeClosed();
}

// The rows taken off the list undisposed and out of `cells`, for the page to dispose after the
// list (each once).
template <class Cell>
std::vector<std::shared_ptr<Cell>> detach(std::vector<std::shared_ptr<Cell>>& cells)
{
    auto taken = std::move(cells);
    cells.clear();
    for (const auto& cell : taken) cell->removeFromParent(false);
    return taken;
}

} // namespace qz::ui::displays::family::stripRows
