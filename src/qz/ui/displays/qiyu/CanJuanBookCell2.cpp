#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::qiyu {

CanJuanBookCell2::CanJuanBookCell2(base::Value data, const std::shared_ptr<engine::textures::TextureAtlas>& iconAtlas)
    : data_(std::move(data))
{
    if (!iconAtlas) return;
    using qz::common::QZUtil;
    bg_ = QZUtil::getImage("cellSkin", iconAtlas, false);
    addChild(bg_);
    const base::Value kind = data_.isObject() ? data_.get("fruitType") : base::Value();
    icon_ = QZUtil::getImage("icon_" + (kind.isNullish() ? std::string("1") : kind.toString()), iconAtlas, false);
    icon_->setX((bg_->width() - icon_->width()) / 2);
    icon_->setY((bg_->height() - icon_->height()) / 2);
    addChild(icon_);
    const base::Value count = data_.isObject() ? data_.get("count") : base::Value();
    count_ = base::make<engine::text::TextField>(std::int32_t(bg_->width() - 8), 30,
                                                 count.isNullish() ? std::string("0") : count.toString(), "Verdana",
                                                 fonts::FontSize::NORMAL(), 0xFFFFFF, true);
    count_->setHAlign("right");
    count_->setVAlign("bottom");
    count_->setY(bg_->height() - 34);
    count_->setTouchable(false);
    addChild(count_);
}

void CanJuanBookCell2::dispose()
{
    components::cellPictures::release(count_);
    components::cellPictures::release(icon_);
    components::cellPictures::release(bg_);
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu
