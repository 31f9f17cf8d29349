#pragma once
// The selectable row of the equipment picker page ("EquipSelectPage"): the piece's icon (its frame
// following the record's advance level), name, quality badge, strengthening level, worth,
// attribute, refine badge, its wearer in red and a radio point. A tap on the icon opens the piece's
// details; a tap anywhere else selects the row through its owner list (or clears the selection, -1,
// when it is the one selected), and the list then sets isSelected, which swaps the background.
//
// The first row (index 0) shows guide step 15 (PickerRow).
#include "qz/ui/components/listRender/PickerRow.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {
class EquipIcon;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class EquipSelectListRender : public PickerRow {
public:
    EquipSelectListRender();

    double width() const override;
    double height() const override;
    void dispose() override;
    void nextGuide() override;

    const std::shared_ptr<EquipIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<QZIconLabel>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<QZIconLabel>& attLabel() const { return _attLabel; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<engine::display::Image>& jinglianIcon() const { return _jinglianIcon; }

protected:
    void initialize() override;
    void applyData() override;
    QZCell* icon() const override;
    void openDetails() override;
    void makeBackground() override;

private:
    std::shared_ptr<EquipIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::display::Image> _qualityLabel;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _priceLabel;
    std::shared_ptr<QZIconLabel> _priceTxt;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<QZIconLabel> _attLabel;
    std::shared_ptr<engine::display::Image> _jinglianIcon;
};

} // namespace qz::ui::components::listRender
