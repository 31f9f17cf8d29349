#pragma once
// The fragment book icon that the robbery success pop-up shows, in its least form until the events
// hub's own is built: CanJuanBookCell2's picture ("cellSkin", "icon_1", the count) with a label
// naming the cell and the fragment number it was given.
//
//   auto cell = base::make<CanJuanBookCell>(
//       base::Value::object({{"count", 1}, {"id", "3"}, {"skillId", 21000003}}), atlas);
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"

namespace qz::ui::displays::qiyu {

class CanJuanBookCell : public CanJuanBookCell2 {
public:
    CanJuanBookCell(base::Value data, const std::shared_ptr<engine::textures::TextureAtlas>& iconAtlas);

    const std::shared_ptr<engine::text::TextField>& label() const { return label_; }

    void dispose() override;

private:
    std::shared_ptr<engine::text::TextField> label_;
};

} // namespace qz::ui::displays::qiyu
