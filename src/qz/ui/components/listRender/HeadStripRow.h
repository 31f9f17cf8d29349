#pragma once
// The heads of the horizontal head strips: one display element, `_dis`, made anew for every record
// (also the one the row holds), the element it replaces disposed.
//
// - HeadListRender (DiscipleListRender.h): a line-up head strip's entry.
// - RongHeHeadListRender: one fusion target of the fusion panel, the head of the hero the recipe
//   makes; a tap has the hero page (DisciplePageCalls) select that recipe by the row's index.
// - OtherHeadListRender: one slot of another player's team: a member's head (framed in gold once
//   the member has ascended, `isRealm`) or the slot's picture (`bgImage`); a tap dispatches
//   "change" with {index}.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>

namespace qz::ui::components::listRender {

class HeadStripRow : public QzListRender {
public:
    double width() const override;
    void setIsSelected(bool value) override { QzListRender::setIsSelected(value); }
    void setData(const base::Value& value) override;
    using QzListRender::setData;
    void dispose() override;

    // Flattens the head (the row itself is not flattened).
    void flattenHead();
    const std::shared_ptr<engine::display::DisplayObject>& dis() const { return _dis; }

protected:
    HeadStripRow();
    // The element shown for the record `r` (not null).
    virtual std::shared_ptr<engine::display::DisplayObject> makeDis(const base::Value& r) = 0;
    // The picture of a slot without a member, scaled u: the record's `bgImage`; null when it has none.
    static std::shared_ptr<engine::display::DisplayObject> slotPicture(const base::Value& r);

    std::shared_ptr<engine::display::DisplayObject> _dis;
};

class RongHeHeadListRender : public HeadStripRow {
public:
    // The flag is not used.
    explicit RongHeHeadListRender(bool = false) {}
    double height() const override;

protected:
    std::shared_ptr<engine::display::DisplayObject> makeDis(const base::Value& r) override;
    void onTouch(engine::events::TouchEvent* event) override;
};

class OtherHeadListRender : public HeadStripRow {
protected:
    std::shared_ptr<engine::display::DisplayObject> makeDis(const base::Value& r) override;
    void onTouch(engine::events::TouchEvent* event) override;
};

} // namespace qz::ui::components::listRender
