/*
 * Builds small display parts with shared settings, so that callers need only place them and add
 * them to a parent. Nothing is kept here: each call makes a new part.
 */
#include "qz/ui/displays/qiyu/kouye/KouYeParts.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"

#include <algorithm>

namespace qz::ui::displays::qiyu::kouye {

using qz::common::QZUtil;

std::shared_ptr<engine::text::TextField> textField(double width, double height, std::uint32_t color, double size,
                                                   const char* hAlign)
{
    // Sizes are cut to whole numbers and held to at least 1: 120.9 becomes 120, and 0.6 becomes 1
    // instead of 0.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), "", "Verdana", size, color, false);
    field->setHAlign(hAlign);
    field->setVAlign("center");
    field->setTouchable(false);
    return field;
}

std::shared_ptr<engine::display::Image> scaledImage(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const char* name)
{
    auto picture = QZUtil::getImage(name, atlas);
    // Only the scale is set; position stays with the caller.
    picture->setScale(qz::common::Constants::uiScale());
    return picture;
}

std::shared_ptr<components::QZButton> skinnedButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const std::string& name)
{
    auto made = base::make<components::QZButton>();
    // The name "btn" takes the pictures "btn", "btn_clicked" and "btn_disable". Unlike
    // scaledImage, this applies no scale, so the caller has to size the button.
    made->setDefaultSkin(QZUtil::getImage(name, atlas));
    made->setDownSkin(QZUtil::getImage(name + "_clicked", atlas));
    made->setDisabledSkin(QZUtil::getImage(name + "_disable", atlas));
    return made;
}

} // namespace qz::ui::displays::qiyu::kouye
