#pragma once
// The fragment book icon of the fragment pop-up (SkillInfoPanel2): a CanJuanBookCell whose parts
// are laid out again after its build, the frame at the screen's scale, the picture centred on it,
// the badge and the count at its top right.
//
//   auto cell = base::make<CanJuanBookCell2>(base::Value::object({{"count", 2}, {"fruitType", 3}}), atlas);
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"

namespace qz::ui::displays::qiyu {

class CanJuanBookCell2 : public CanJuanBookCell {
public:
    CanJuanBookCell2(base::Value data, const AtlasPtr& iconAtlas);
};

} // namespace qz::ui::displays::qiyu
