#pragma once
// The selectable rows of the picker pages (EquipSelectListRender, SelectRoleListRender): a
// background that follows the selection ("list_bg", "list_select"), a radio point and the item's
// icon. A tap on the icon opens the item's details and stops the list's scrolling; a tap anywhere
// else selects the row through its owner list, or clears the selection (-1) when it is the one
// selected, and the list then sets isSelected, which swaps the background and the point. A row
// that refuses the selection (takesSelection) leaves the list's selection as it was.
//
// The first row of a picker with a guide step shows it (FirstRowGuide); finishing it selects the
// row and, 200 ms later, asks the picker page for its next step. Disposing the row, moving it to
// another index or giving it another record drops what the guide has pending.
#include "qz/ui/components/listRender/FirstRowGuide.h"
#include "qz/ui/components/listRender/RowParts.h"

#include "kit/controls/List.h"

#include <cstdint>
#include <memory>

namespace qz::ui::components {
class PointRadioBox;
class QZCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class PickerRow : public RecordRow {
public:
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    void setIndex(std::int32_t value) override;
    void dispose() override;

    // The guide hooks of the picker's step.
    void showGuideView();
    void onFinishGuide();
    // Asks the picker page for its next step (nothing without a guide step).
    virtual void nextGuide() {}

    const std::shared_ptr<engine::display::DisplayObject>& bg() const { return _bg; }
    const std::shared_ptr<PointRadioBox>& check() const { return _check; }

protected:
    // `guideStep` 0: the picker has none.
    explicit PickerRow(std::int32_t guideStep = 0);

    void onTouch(engine::events::TouchEvent* event) override;

    // The icon, whose tap opens the details; null before the first record.
    virtual QZCell* icon() const = 0;
    virtual void openDetails() = 0;
    // Makes, places and adds the background of the selection state (nothing when it is missing).
    virtual void makeBackground() = 0;
    // Whether the row takes a change of selection now.
    virtual bool takesSelection() { return true; }

    // The owner list's parent as the page's interface; null when it is none.
    template <class Page>
    Page* page() const
    {
        const auto list = ownerList();
        return list ? dynamic_cast<Page*>(list->parent()) : nullptr;
    }

    bool _isSelected = false;
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<PointRadioBox> _check;
    FirstRowGuide _guide;

private:
    bool guided_;
};

} // namespace qz::ui::components::listRender
