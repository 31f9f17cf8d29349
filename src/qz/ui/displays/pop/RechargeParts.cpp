/*
 * Makes and places the parts that pop-ups with a close and a pay button share, working from the
 * window size the caller passes in.
 */
#include "qz/ui/displays/pop/RechargeParts.h"

#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"

namespace qz::ui::displays::pop::rechargeParts {

using qz::common::Constants;

std::shared_ptr<common::layerScrollController::LayerScrollContainer> makeList(double my, double windowWidth,
                                                                              double windowHeight)
{
    auto list = base::make<common::layerScrollController::LayerScrollContainer>();
    list->setMy(my);
    list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    list->setWidth(windowWidth);
    // The list's y is read here, so it must be placed before its height is set. At y 100 in a
    // window of 800 and a scale of 1 the height is 680.
    list->setHeight(windowHeight - list->y() - 20 * Constants::uiScale());
    return list;
}

void placeCloseAndPay(components::QZButton& close, components::QZButton& pay, double windowWidth, double windowHeight,
                      double bottomGap)
{
    close.setMx(80);
    close.setY(windowHeight - close.height() - bottomGap * Constants::uiScale());
    // Mirrors the close button's left margin on the right: with close at 80, a window of 640 and a
    // pay button of 180, pay starts at 380 and ends at 560. The close button must be placed first.
    pay.setX(windowWidth - pay.width() - close.x());
    pay.setY(close.y());
}

} // namespace qz::ui::displays::pop::rechargeParts
