#pragma once
// A skill fragment cell of the fragment pop-up, in its least form: the background "cellSkin" and
// the kind's icon "icon_" + `fruitType` ("icon_1" without one) of the icon atlas given, with the
// number held (`count`) at the bottom right. It keeps the data it was made with (`count`, `id`,
// `skillId`, `fruitType`).
//
//   auto cell = base::make<CanJuanBookCell2>(base::Value::object({{"count", 2}, {"fruitType", 3}}), atlas);
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu {

class CanJuanBookCell2 : public engine::display::Sprite {
public:
    CanJuanBookCell2(base::Value data, const std::shared_ptr<engine::textures::TextureAtlas>& iconAtlas);

    const base::Value& data() const { return data_; }
    const std::shared_ptr<engine::display::Image>& background() const { return bg_; }
    const std::shared_ptr<engine::display::Image>& icon() const { return icon_; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return count_; }

    void dispose() override;

private:
    base::Value data_;
    std::shared_ptr<engine::display::Image> bg_, icon_;
    std::shared_ptr<engine::text::TextField> count_;
};

} // namespace qz::ui::displays::qiyu
