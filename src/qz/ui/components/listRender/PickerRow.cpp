/*
 * Keeps a picker row in step with its list's selection. A tap does not change the row directly:
 * onTouch sets the list's selected index, and setIsSelected redraws the row when it is told of the
 * change. The guide reaches the same path by calling onTouch without an event.
 */
#include "qz/ui/components/listRender/PickerRow.h"

#include "engine/events/TouchEvent.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZCell.h"

namespace qz::ui::components::listRender {

// A null event cannot match the icon, so the guide's finish is handled like a tap beside it.
PickerRow::PickerRow(std::int32_t guideStep)
    : RecordRow(false), _guide(*this, guideStep, base::Callback<void()>(this, &PickerRow::showGuideView),
                               base::Callback<void()>(this, [this] { onTouch(nullptr); }),
                               base::Callback<void()>(this, [this] { nextGuide(); })),
      guided_(guideStep > 0)
{
}

void PickerRow::setIsSelected(bool value)
{
    if (value == _isSelected || !takesSelection()) return;
    // Set before makeBackground, which picks the picture by this state.
    _isSelected = value;
    if (_check) _check->setSelected(value);
    cellPictures::release(_bg);
    makeBackground();
    if (auto* cell = icon()) cell->flatten();
    flatten();
}

void PickerRow::setIndex(std::int32_t value)
{
    // Read before the base class overwrites it, since the guide needs both the old and the new
    // index.
    const std::int32_t previous = _index;
    RecordRow::setIndex(value);
    if (guided_) _guide.indexChanged(previous, value);
}

void PickerRow::showGuideView()
{
    _guide.show(_bg ? _bg->width() : 0, _bg ? _bg->height() : 0);
}

void PickerRow::onFinishGuide()
{
    _guide.finished();
}

void PickerRow::onTouch(engine::events::TouchEvent* event)
{
    const auto list = ownerList();
    if (event && icon() && event->currentTarget() == icon()) {
        openDetails();
        if (list) list->stopScrolling();
        return;
    }
    if (!list) return;
    // Row 3 tapped while the list has 3 selected gives -1, which clears; with any other selection
    // it gives 3.
    const std::int32_t next = list->selectedIndex() == _index ? -1 : _index;
    // A row that refuses the selection keeps the list's as it was: moving the list's index to it
    // would leave its record the one the page's OK reads while the row shows itself unselected.
    if (next == _index && !takesSelection()) return;
    list->setSelectedIndex(next);
}

void PickerRow::dispose()
{
    // Pending guide steps are dropped first, as they would call back into a row whose parts are
    // being released.
    _guide.cancel();
    cellPictures::release(_bg);
    cellPictures::release(_check);
    RecordRow::dispose();
}

} // namespace qz::ui::components::listRender
