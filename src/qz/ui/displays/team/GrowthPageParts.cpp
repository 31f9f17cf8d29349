/*
 * Small layout and touch helpers shared by the member-development pages. They keep no state: the
 * images go to the page passed in, and null atlases, images or stages are tolerated.
 */
#include "qz/ui/displays/team/GrowthPageParts.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QZTitlePanel.h"

#include <cmath>
#include <cstdint>

namespace qz::ui::displays::team::growth {

using qz::common::Constants;

double dpi(double n)
{
    // A NaN or infinite length would spread into every position computed from it, so n is used
    // unscaled: dpi(40) is then 40.
    const double length = qz::common::QZUtil::numberDPITrans(n);
    return std::isfinite(length) ? length : n;
}

std::shared_ptr<engine::display::Image> staticImage(components::QZKitControl& page,
                                                    const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    std::string_view name, double mx, double my, double scale,
                                                    double scaleY)
{
    if (!atlas) return nullptr;
    // A negative scaleY means "same as scale", so a caller mirroring with a negative scale must
    // pass scaleY itself.
    return page.addStaticImageMXY(atlas, name, mx, my, scale, scaleY < 0 ? scale : scaleY);
}

void centre(const std::shared_ptr<engine::display::Image>& image)
{
    if (!image) return;
    auto* layer = dynamic_cast<engine::display::Sprite*>(image->parent());
    if (layer) layer->unflatten();
    // The layer is open during the move so that the recompiled drawing has the new place. A stage
    // of 640 and a width of 201 give 439 / 2 = 219.5.
    image->setX(double(std::int32_t(Constants::StageWidth - image->width())) / 2);
    if (layer) layer->flatten();
}

std::shared_ptr<components::QZTitlePanel> titlePlate()
{
    auto plate = base::make<components::QZTitlePanel>("txt_disciplefoster");
    plate->setMy(120);
    return plate;
}

bool endedAlone(engine::events::Event* event, const engine::display::DisplayObject* stage)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // With two fingers down the count is 2 and the result is false, even if one of them has just
    // lifted.
    return touch && stage && touch->touches().size() == 1 && touch->getTouch(stage, engine::events::TouchPhase::ENDED);
}

} // namespace qz::ui::displays::team::growth
