#pragma once
// What the recharge pop-ups lay out alike: a vertical list filling the window below a design y,
// and the close button on the left with the pay button mirrored on the right.
#include <memory>

namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::pop::rechargeParts {

// A list at design y `my`, as wide as the window, down to 20 units above its bottom; it does not
// scroll sideways.
std::shared_ptr<common::layerScrollController::LayerScrollContainer> makeList(double my, double windowWidth,
                                                                              double windowHeight);

// The close button at design x 80 and `bottomGap` units above the window's bottom, the pay button
// at the same y, as far from the right edge as the close button is from the left.
void placeCloseAndPay(components::QZButton& close, components::QZButton& pay, double windowWidth, double windowHeight,
                      double bottomGap);

} // namespace qz::ui::displays::pop::rechargeParts
