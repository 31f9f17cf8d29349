#pragma once
// One row of the equipment sell list, a layered row (160 s high) of the sell page's layered scroll
// container: the plain or the selected background ("list_bg", "list_select"), the piece's icon, its
// name, "已装备于" + the wearer's name when it is worn, the grade ("label_quality" and
// "icon_apt_" + apt), the strengthen level, the attribute (its integer part, with the mark of its
// kind), the refine badge "dengjie_" + level for levels 1 to 10, the price and a check box.
//
//   auto row = EquipSellElementRender::create(page->getAtlas("ui_selectlist"), record);
//   row->setY(i * (row->renderHeight() + 5 * uiScale));
//   list->addElement(row);
//   ... if (row->selected()) uids.push(row->data().get("uid"));
//
// The record is a row of EquipDataManager::getEquipSellList: content (the EquipData), equip_id,
// poolid, name, teamMember (-1: worn by nobody), teamMemberName, apt, level, attrType, attr,
// jingLianLevel, price, uid. A tap on either background or on the check box selects or deselects
// the row (the box and the background always follow `selected`); a tap on the icon opens the
// equipment detail panel of the piece in type 0 ("装备信息") and stops the container's scrolling,
// leaving the selection alone. The row never calls its page: the selection lives in the row.
//
// Layers, bottom first: "layerBg", "layerAtlas", "gameIcon", "layerItemBg", "layerBadge" (the
// refine badge, whose atlas would break the page atlas's batch), "layerRI_0" to "layerRI_9",
// "layerText". The page's atlas is used only while the row builds.
#include "base/Value.h"
#include "qz/ui/components/SelectRow.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace qz::ui::components {
class LeafCheckBox;
}

namespace qz::ui::displays::equip {

class EquipSellElementRender : public components::SelectRow {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    static constexpr const char* LAYER_BADGE = "layerBadge";

    EquipSellElementRender(AtlasPtr atlas, base::Value data);

    // A row, built.
    static std::shared_ptr<EquipSellElementRender> create(AtlasPtr atlas, base::Value data);

    const std::shared_ptr<engine::text::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<engine::text::TextField>& wornText() const { return wornText_; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return levelText_; }
    const std::shared_ptr<engine::text::TextField>& attrText() const { return attrText_; }
    const std::shared_ptr<engine::text::TextField>& priceText() const { return priceText_; }
    const std::shared_ptr<engine::display::Image>& gradeIcon() const { return gradeIcon_; }
    const std::shared_ptr<engine::display::Image>& refineBadge() const { return refineBadge_; }

    void initUI() override;

protected:
    std::vector<std::string> makeLayerNames() const override;
    // The selection flipped, the box and the backgrounds following it.
    void onRowTap() override;
    void onIconTap() override;

private:
    AtlasPtr pageAtlas_;
    std::shared_ptr<engine::text::TextField> nameText_, wornText_, levelText_, attrText_, priceText_;
    std::shared_ptr<engine::display::Image> gradeIcon_, refineBadge_;
};

} // namespace qz::ui::displays::equip
