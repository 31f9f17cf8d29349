#pragma once
// One row of the seal picker: a free seal of the skill (the skill manager's row {skill_id, name,
// skillName, desc, type, value, apt, atlas, poolid, uid, skillPos}) on the picker's plate
// "taben_cell_bg": the skill's name above the plate, the seal's icon, name, grade ("品质：" and the
// grade's image) and description, the exchange value beside "keying_icon" and the selection point.
// A tap on the plate (or the icon) selects the row in its list, a tap on the selected row clears
// the selection. The selection is the row's and the record's (`itemSelected`) only: the skill
// page's choice of seals to exchange is not touched.
//
// Ownership: builds its parts from its record's atlas; a new record replaces the icon, the grade
// image and the value label.
#include "qz/ui/components/listRender/TaBenListRender.h"

#include <memory>

namespace qz::ui::components {
class PointRadioBox;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::taben {

class TaBenSelectListRender : public components::listRender::TaBenRowBase {
public:
    TaBenSelectListRender();

    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    // The plate's width; 480 s while there is none.
    double width() const override;
    void dispose() override;

    const std::shared_ptr<engine::display::DisplayObject>& plate() const { return _bg; }
    const std::shared_ptr<components::PointRadioBox>& check() const { return _check; }
    const std::shared_ptr<components::QZIconLabel>& priceIcon() const { return _priceIcon; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    bool _isSelected = false;
    std::shared_ptr<components::PointRadioBox> _check;
    std::shared_ptr<components::QZIconLabel> _priceIcon;
};

} // namespace qz::ui::displays::taben
