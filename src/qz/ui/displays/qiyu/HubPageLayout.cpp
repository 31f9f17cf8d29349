/*
 * Gives page cells a common height, a covering background and uniform text fields. addCover
 * measures the page by the stage width and pageHeight, so a background added before the hub sets
 * its height is fitted to the fallback height and is not refitted later.
 */
#include "qz/ui/displays/qiyu/HubPageLayout.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>

namespace qz::ui::displays::qiyu {

using qz::common::Constants;

double pageHeight()
{
    const double height = data::QiYuDataManager::pageHeight;
    return std::isfinite(height) ? height : Constants::MainBoardHeight;
}

std::shared_ptr<engine::display::Image> addCover(engine::display::DisplayObjectContainer& page,
                                                 const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                 std::string_view name)
{
    auto image = qz::common::QZUtil::getImage(name, atlas);
    const double w = Constants::StageWidth, h = pageHeight();
    // The larger ratio wins, so no edge stays bare and the excess hangs over. A 320 by 320 picture
    // at scale 1 on a 640 by 960 page gets max(2, 3) = 3 and becomes 960 by 960. Pictures without
    // size are skipped, as the ratio would divide by zero.
    if (image->width() > 0 && image->height() > 0) image->setScale(std::max(w / image->width(), h / image->height()));
    // The offset is negative on the side that hangs over: (640 - 960) * 0.5 = -160.
    image->setX((w - image->width()) * 0.5);
    image->setY((h - image->height()) * 0.5);
    page.addChild(image);
    return image;
}

std::shared_ptr<engine::text::TextField> pageText(double width, double height, const std::string& value,
                                                  const char* hAlign, const char* vAlign, std::uint32_t colour)
{
    // Fractions of the size are cut off: a width of 99.9 makes a field 99 wide.
    auto field = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana",
                                                     fonts::FontSize::NORMAL(), colour);
    field->setBold(false);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    field->setTouchable(false);
    return field;
}

} // namespace qz::ui::displays::qiyu
