/*
 * Makes a scaled image from the shared icon atlas.
 */
#include "qz/ui/displays/qiyu/IconImage.h"

#include "engine/display/Image.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"

#include <string>

namespace qz::ui::displays::qiyu {

std::shared_ptr<engine::display::Image> iconImage(std::string_view name, double scale)
{
    const auto& icons = GameUI::atlas_icon();
    // Callers must test the result: the atlas may not be there yet, and a later call can succeed
    // once it is.
    if (!icons) {
        qz::common::Debug::qzTrace("no icon atlas for \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto image = qz::common::QZUtil::getImage(name, icons, false);
    image->setScale(scale);
    return image;
}

} // namespace qz::ui::displays::qiyu
