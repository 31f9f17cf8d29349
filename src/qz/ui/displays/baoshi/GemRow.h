#pragma once
// What the rows of the gem tabs share (GemstoneLevelUpRender of the merge tab,
// GemstoneXiangQianRender of the inlay tab): the plate, the gem cell, the level and attribute
// labels and the button, with their getters; a null row leaves the row as it is; the size is the
// plate's (570 x 120 u without one); each record, and dispose, first drop all that the row showed
// (removeAllDis, which each row extends with its own parts). Each row builds its parts itself.
#include "qz/ui/components/QzListRender.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

class GemStoneCell;

class GemRow : public components::QzListRender {
public:
    using QzListRender::setData;
    void setData(const base::Value& value) override;

    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<components::QZButton>& button() const { return _btn; }
    const std::shared_ptr<GemStoneCell>& gemCell() const { return _itemIcon; }
    const std::shared_ptr<components::QZIconLabel>& levelIcon() const { return _levelIcon; }
    const std::shared_ptr<components::QZIconLabel>& attrIcon() const { return _attrIcon; }

protected:
    GemRow();

    // Takes every part off the row with disposal and drops it.
    virtual void removeAllDis();

    std::shared_ptr<engine::display::Image> _cellBg;
    std::shared_ptr<GemStoneCell> _itemIcon;
    std::shared_ptr<components::QZIconLabel> _levelIcon;
    std::shared_ptr<components::QZIconLabel> _attrIcon;
    std::shared_ptr<components::QZButton> _btn;
};

} // namespace qz::ui::displays::baoshi
