#pragma once
// What the member-development pages (training, its result, breakthrough) share beside the member
// block: design lengths of the device's density, static captions placed in design units and
// centred on the stage.
#include <memory>
#include <string_view>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZKitControl;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::team::growth {

// QZUtil::numberDPITrans(n); n itself while the density is not measured yet.
double dpi(double n);
// A static image of the page at design units (mx, my), at `scale` both ways (scaleY when given);
// null when the atlas holds no stand-ins for a missing region.
std::shared_ptr<engine::display::Image> staticImage(components::QZKitControl& page,
                                                    const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                    std::string_view name, double mx, double my, double scale,
                                                    double scaleY = -1);
// Centres a static image across the stage: x = int(StageWidth - width) / 2.
void centre(const std::shared_ptr<engine::display::Image>& image);
// The training pages' title plate "txt_disciplefoster" at design y 120, for the page to add below
// its other children.
std::shared_ptr<components::QZTitlePanel> titlePlate();
// Whether a button's touch event is a touch that ended while it was the only one on `stage`.
bool endedAlone(engine::events::Event* event, const engine::display::DisplayObject* stage);

} // namespace qz::ui::displays::team::growth
