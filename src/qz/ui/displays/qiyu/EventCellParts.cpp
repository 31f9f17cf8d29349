/*
 * Small builders and a layout helper that work on what they are given and keep no state of their
 * own.
 */
#include "qz/ui/displays/qiyu/EventCellParts.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"

#include <algorithm>

namespace qz::ui::displays::qiyu::eventCellParts {

std::shared_ptr<engine::text::TextField> textField(double width, double height, std::uint32_t color, double size,
                                                   bool bold, const char* hAlign, const char* vAlign)
{
    // A size below one pixel is cut to 0 by the cast and then raised to 1.
    auto field = base::make<engine::text::TextField>(
        std::max(1, std::int32_t(width)), std::max(1, std::int32_t(height)), "", "Verdana", size, color, bold);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<engine::display::Image> scaledImage(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    const char* name)
{
    auto picture = qz::common::QZUtil::getImage(name, atlas);
    picture->setScale(qz::common::Constants::uiScale());
    return picture;
}

void coverPage(engine::display::Image& background, double width, double height)
{
    // Expects the background still at scale 1, because the measured size includes its scale. The
    // floor of 1 keeps an empty image from dividing by zero.
    const double w = std::max(1.0, background.width()), h = std::max(1.0, background.height());
    // The larger ratio leaves no side uncovered: 320x640 on a 640x960 page gives 2 and 1.5, so
    // scale 2, and y becomes -160.
    background.setScale(std::max(width / w, height / h));
    background.setX(std::int32_t(width - background.width()) >> 1);
    background.setY(std::int32_t(height - background.height()) >> 1);
}

} // namespace qz::ui::displays::qiyu::eventCellParts
