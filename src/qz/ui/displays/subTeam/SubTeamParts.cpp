/*
 * Stacks an item's picture from back to front as frame, plate and small picture, placing the upper
 * two at one shared offset so that they stay aligned.
 */
#include "qz/ui/displays/subTeam/SubTeamParts.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/RIPicture.h"

namespace qz::ui::displays::subTeam::parts {

std::shared_ptr<engine::display::Sprite> itemIcon(std::int32_t itemId, std::int32_t poolId)
{
    using qz::common::QZUtil;
    const double u = qz::common::Constants::uiScale();
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    auto sprite = base::make<engine::display::Sprite>();
    const auto frame = QZUtil::getImage("head_5", icons);
    frame->setScale(u);
    sprite->addChild(frame);
    // The scale is already set, so width() is the scaled one. The room left beside the square is
    // cut to a whole number and then halved: at u = 1 a frame 121 wide gives 16 >> 1 = 8.
    const double x = std::int32_t(frame->width() - 105 * u) >> 1;
    const double y = std::int32_t(frame->height() - 105 * u) >> 1;
    const auto plate = QZUtil::getImage("icon_item", icons);
    plate->setScale(u);
    plate->setX(x);
    plate->setY(y);
    sprite->addChild(plate);
    const auto picture = qz::common::image::RIItemSmallIcon::create(itemId, poolId);
    picture->setScale(u);
    picture->setX(x);
    picture->setY(y);
    sprite->addChild(picture);
    return sprite;
}

} // namespace qz::ui::displays::subTeam::parts
