#include "qz/ui/displays/qiyu/CanJuanBookCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/ui/components/CellPictures.h"

#include <string>

namespace qz::ui::displays::qiyu {

CanJuanBookCell::CanJuanBookCell(base::Value data, const std::shared_ptr<engine::textures::TextureAtlas>& iconAtlas)
    : CanJuanBookCell2(std::move(data), iconAtlas)
{
    if (!background()) return;
    const base::Value id = this->data().isObject() ? this->data().get("id") : base::Value();
    label_ = base::make<engine::text::TextField>(std::int32_t(background()->width()), 24,
                                                 "CanJuanBookCell " + (id.isNullish() ? std::string() : id.toString()),
                                                 "Verdana", 12, 0xFFFFFF, false);
    label_->setHAlign("left");
    label_->setVAlign("top");
    label_->setX(4);
    label_->setY(4);
    label_->setTouchable(false);
    addChild(label_);
}

void CanJuanBookCell::dispose()
{
    components::cellPictures::release(label_);
    CanJuanBookCell2::dispose();
}

} // namespace qz::ui::displays::qiyu
