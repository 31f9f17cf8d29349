/*
 * Small helpers that build icon images and text fields and halve pixel differences; they keep no
 * state of their own.
 */
#include "qz/ui/displays/qiyu/CellParts.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"

#include <algorithm>
#include <string>

namespace qz::ui::displays::qiyu {

std::shared_ptr<engine::display::Image> iconImage(std::string_view name, double scale)
{
    const auto& icons = GameUI::atlas_icon();
    if (!icons) {
        qz::common::Debug::qzTrace("no icon atlas for \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto image = qz::common::QZUtil::getImage(name, icons, false);
    image->setScale(scale);
    return image;
}

std::shared_ptr<engine::text::TextField> cellText(double width, double height, std::string_view value, double size,
                                                  std::uint32_t color, const char* align, bool bold)
{
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), value, "Verdana", size, color, bold);
    field->setHAlign(align);
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

double halvedPixels(double difference)
{
    // The shift rounds down where a division would round toward zero: 7.9 becomes 7 and then 3,
    // but -7 becomes -4.
    return double(std::int32_t(difference) >> 1);
}

} // namespace qz::ui::displays::qiyu
