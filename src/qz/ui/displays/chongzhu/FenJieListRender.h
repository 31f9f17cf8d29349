#pragma once
// One row of the equipment page's smelt tab: an unworn piece (icon, name, grade, strengthening
// level, attribute, worth, refine badge) with a tick box. Ticking writes the shared smelt
// selection, EquipDataManager::equipFenJieIds, and the record's `itemSelected`; the three (this
// row's state, the flag, the uid in the selection) are kept equal by setIsselected, the one place
// the selection changes, which adds a uid only once and removes only a uid that is there.
//
//   list->setItemRendererType(QzList::RendererClass::of<FenJieListRender>());
//   list->setDataProvider(handle->getEquipBagDataList(bag, atlas, pool, kind, 3, false));
//
// A tap on the background (plain or ticked) or on the box flips the tick; a tap on the icon opens
// the piece's details (the gem screens' pop-up with the gem switch, else the equipment panel) and
// leaves the tick as it was. A record that comes with `itemSelected` ticks its row when bound.
//
// The row draws from its page's atlases through ScreenAtlases: "EquipPage" ("ui_disciple": plate,
// captions) and SELECT_ATLAS ("ui_selectlist": the ticked plate and the box); a missing atlas or
// texture leaves its part out. Plates, icon, badges and box are made anew for each record, the
// replaced ones disposed; texts and captions are made once.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class EquipIcon;
class LeafCheckBox;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::chongzhu {

class FenJieListRender : public components::listRender::RecordRow {
public:
    // The ScreenAtlases entry under which the equipment page keeps its "ui_selectlist".
    static constexpr const char* SELECT_ATLAS = "EquipPage.sAtlas";

    FenJieListRender();

    // 150 u whatever the record.
    double height() const override;
    bool isselected() const { return _isSelected; }
    void setIsselected(bool value);
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::display::Image>& bgselect() const { return _bgselect; }
    const std::shared_ptr<components::EquipIcon>& cell() const { return _pieces.cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<components::QZIconLabel>& attLabel() const { return _captions.attLabel; }
    const std::shared_ptr<components::QZIconLabel>& levelLabel() const { return _captions.levelLabel; }
    const std::shared_ptr<components::QZIconLabel>& priceTxt() const { return _captions.priceTxt; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _pieces.qualityIcon; }
    const std::shared_ptr<engine::display::Image>& jinglianIcon() const { return _pieces.jinglianIcon; }
    const std::shared_ptr<components::LeafCheckBox>& check() const { return _check; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    // The plain plate "qz_ui_disciple_bg" or the ticked one "list_select" (as wide, in its place),
    // its touches to the tap rule, added below everything else; null when missing.
    std::shared_ptr<engine::display::Image> plate(bool ticked);

    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _bgselect;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    components::listRender::BagRowCaptions _captions;
    components::listRender::BagRowPieces _pieces;
    std::shared_ptr<components::LeafCheckBox> _check;
    bool _isSelected = false;
};

} // namespace qz::ui::displays::chongzhu
