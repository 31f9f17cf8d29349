#include "qz/ui/common/layerScrollController/RowWindowContainer.h"

#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "qz/ui/common/layerScrollController/ILayerElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::common::layerScrollController {

using engine::events::EventDispatcher;

RowWindowContainer::RowWindowContainer() = default;

RowWindowContainer::~RowWindowContainer() = default;

void RowWindowContainer::showRows(std::int32_t count, double step, double rowHeight, MakeRow makeRow)
{
    dropAll();
    count_ = std::max(count, 0);
    // Rows one on another (no step) are all within reach together: a step of a pixel at the least.
    step_ = step >= 1 ? step : 1;
    makeRow_ = std::move(makeRow);
    if (!extent_) {
        extent_ = base::make<engine::display::Sprite>();
        extent_->setTouchable(false);
        addChildInternal(extent_);
    }
    extent_->setY(count_ > 0 ? double(count_ - 1) * step_ + std::max(rowHeight, 0.0) : 0);
    if (!following_) {
        addEventListener(engine::events::Event::SCROLL, EventDispatcher::Listener(this, [this] { follow(); }));
        following_ = true;
    }
    follow();
}

RowWindowContainer::ElementPtr RowWindowContainer::rowAt(std::int32_t index) const
{
    if (index < first_ || index >= end_) return nullptr;
    return held_[std::size_t(index - first_)];
}

void RowWindowContainer::follow()
{
    if (!makeRow_) return;
    // Within reach: the window and one window's height above and below it.
    const double window = std::max(height(), 0.0);
    const double top = verticalScrollPosition();
    const auto row = [&](double y) {
        const double index = std::floor(y / step_);
        return std::int32_t(std::clamp(index, 0.0, double(count_)));
    };
    const std::int32_t from = row(top - window);
    const std::int32_t to = std::clamp(row(top + 2 * window) + 1, from, count_);
    if (from >= end_ || to <= first_) {
        dropAll();
        first_ = end_ = from;
    }
    while (first_ < from) dropFront();
    while (end_ > to) dropBack();
    while (first_ > from) makeAtFront();
    while (end_ < to) makeAtBack();
    cullLayers();
}

void RowWindowContainer::makeAtFront()
{
    ElementPtr made = makeRow_(first_ - 1);
    --first_;
    held_.push_front(made);
    if (made) addElementAt(made, 0);
}

void RowWindowContainer::makeAtBack()
{
    ElementPtr made = makeRow_(end_);
    ++end_;
    held_.push_back(made);
    if (made) pushElement(made);
}

void RowWindowContainer::dropFront()
{
    const ElementPtr row = std::move(held_.front());
    held_.pop_front();
    ++first_;
    if (row) dropRow(row, 0);
}

void RowWindowContainer::dropBack()
{
    const ElementPtr row = std::move(held_.back());
    held_.pop_back();
    --end_;
    if (row) dropRow(row, numElements() - 1);
}

void RowWindowContainer::dropAll()
{
    while (!held_.empty()) dropBack();
    first_ = end_ = 0;
}

void RowWindowContainer::dropRow(const ElementPtr& row, std::int32_t elementIndex)
{
    // The row first, which lets go of what no layer holds; then its objects go with their layers.
    row->dispose();
    removeElementAt(elementIndex, true);
}

void RowWindowContainer::dispose()
{
    makeRow_ = nullptr; // a "scroll" from here on changes nothing
    held_.clear();
    first_ = end_ = count_ = 0;
    LayerScrollContainer::dispose(); // the rows and their objects
    if (extent_) extent_->dispose();
    extent_.reset();
}

} // namespace qz::ui::common::layerScrollController
