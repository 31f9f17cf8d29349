#pragma once
// One owned ninja-way item of the equip selection page's column (RenDaoManager::getOwenRenDaoItems,
// worn or not): on the row plate ("rendao_cell_bg" of the item's atlas, 192 u high) the item's
// cell, its name, "装备于" + the wearer when worn, "品质：" with the grade icon, "级别：" + level, the
// attribute values ("+" + base + (level - 1) × gain; two on one line, the second 100 u further, for
// a two-attribute item) and the radio point ("radio_0"/"radio_1" of the item's atlas).
//
// Only the radio point takes taps (the row base's rule: no more than 10 pixels sideways, no
// scrolling): a tap picks the row through its owner list, or clears the pick when the row is the one
// picked; the list then gives each row its isSelected, which the point shows.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::common {
class RenDaoItem;
}
namespace qz::ui::components {
class PointRadioBox;
}

namespace qz::ui::displays::rendao {

class RenDaoCell;

class RenDaoSelectListRender : public components::listRender::RecordRow {
public:
    RenDaoSelectListRender();

    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double width() const override;
    // The plate's, once built; 202 u before.
    double height() const override;

    void removeDis();
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<RenDaoCell>& rendao() const { return _rendao; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<engine::text::TextField>& zhuangBeiZheTf() const { return _zhuangBeiZheTf; }
    const std::shared_ptr<engine::text::TextField>& levelTf() const { return _levelTf; }
    const std::shared_ptr<components::QZIconLabel>& att() const { return _att; }
    const std::shared_ptr<components::QZIconLabel>& att2() const { return _att2; }
    const std::shared_ptr<components::PointRadioBox>& check() const { return _check; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    bool _isSelected = false;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<RenDaoCell> _rendao;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _zhuangBeiZheTf;
    std::shared_ptr<engine::text::TextField> _levelTf;
    std::shared_ptr<engine::text::TextField> _aptTf;
    std::shared_ptr<engine::display::Image> _aptIcon;
    std::shared_ptr<components::QZIconLabel> _att;
    std::shared_ptr<components::QZIconLabel> _att2;
    std::shared_ptr<components::PointRadioBox> _check;
};

} // namespace qz::ui::displays::rendao
