#pragma once
// One row of a list of items (the gift pack window's, and the guild guessing result's): the item's
// framed icon, its name and "x" + its count. The entry is a record (ItemData, SimpleItemData) or a
// plain object with `itemid`, `quantity` and optionally `extra.name`, which names the row whatever
// the kind. An id -3 is shown as gold, and -1 is written back into the entry itself. The name
// follows BagItemRules' table: "元宝", "银币", a record's `name`, "{0}碎片" of a fragment's
// equipment, "{0}的魂魄" of a soul's hero, a rubbing fragment's rubbing + " 碎片", else `info.name`.
//
//   auto row = LiBaoItemRanderer::create(entry, poolId); // complete, with its render size
//   row->setY(i * (row->renderHeight() + 15 * uiScale));
//   list->addElement(row);
//
// A null or non-object entry shows the empty row (no icon, an empty name, "x0"), traced.
#include "base/Value.h"
#include "qz/ui/components/QzLayerElementRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz::ui::displays::bag {

// What the item rows of the bag's windows share: their layer names ("gameIcon", "layerItemBg", the
// ten icon layers, "layerText") and their text lines, "Verdana", not bold, left and top aligned,
// filed into "layerText" at pixels (x, y).
std::vector<std::string> itemRowLayerNames();
std::shared_ptr<engine::text::TextField> addRowText(components::QzLayerElementRender& row, const std::string& text,
                                                    double x, double y, double width, double height, std::int32_t size,
                                                    std::uint32_t color);

class LiBaoItemRanderer : public components::QzLayerElementRender {
public:
    LiBaoItemRanderer(const base::Value& item, std::int32_t poolId);

    // A row, built.
    static std::shared_ptr<LiBaoItemRanderer> create(const base::Value& item, std::int32_t poolId);

    const base::Value& item() const { return _itemData; }
    const std::string& name() const { return name_; }
    const std::shared_ptr<engine::text::TextField>& nameField() const { return nameField_; }
    const std::shared_ptr<engine::text::TextField>& countField() const { return countField_; }

    void initUI() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    base::Value _itemData;
    std::int32_t _poolId;
    std::string name_;
    std::shared_ptr<engine::text::TextField> nameField_;
    std::shared_ptr<engine::text::TextField> countField_;
};

} // namespace qz::ui::displays::bag
