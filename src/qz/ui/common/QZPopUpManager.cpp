#include "qz/ui/common/QZPopUpManager.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "kit/core/KitControl.h"
#include "qz/common/Assets.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/Services.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZKitControl.h"

#include <algorithm>
#include <exception>
#include <string>

namespace qz::ui::common {

namespace {

using engine::display::DisplayObject;
using kit::core::KitControl;

// The delayed-pop-up queue, head first; popDelay takes from the tail.
struct DelayQueue {
    std::vector<std::shared_ptr<KitControl>> controls;
};

DelayQueue& delayQueue()
{
    return qz::common::Services::get<DelayQueue>();
}

bool disposedScreen(const KitControl& control)
{
    const auto* screen = dynamic_cast<const components::QZKitControl*>(&control);
    return screen && screen->disposed();
}

std::string describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

} // namespace

void QZPopUpManager::addPopUp(const std::shared_ptr<DisplayObject>& popUp, bool isModal)
{
    if (!popUp) return;
    try {
        Loading::showLoading(10, "");
        PopUpManager::addPopUp(popUp, isModal, true, OverlayFactory(&QZPopUpManager::qzOverlayFactory));
        centerPopUp(*popUp);
        // A pop-up that goes before its build ends hides the indicator shown for it.
        if (auto* screen = dynamic_cast<components::QZKitControl*>(popUp.get())) {
            screen->holdBusyIndicatorUntilBuilt();
        }
    } catch (...) {
        const DisplayObject& shown = *popUp;
        qz::common::Debug::qzTrace("QZPopUpManager: the pop-up " + base::classNameOf(typeid(shown)) +
                                   " failed while it was added: " + describe(std::current_exception()));
        Loading::hideLoading();
        if (isPopUp(popUp.get())) {
            removePopUp(popUp, true);
        } else {
            popUp->removeFromParent(true);
        }
    }
}

std::shared_ptr<DisplayObject> QZPopUpManager::qzOverlayFactory()
{
    auto image = base::make<engine::display::Image>(qz::common::Assets::BlackTexture());
    image->setAlpha(0.5);
    auto overlay = base::make<engine::display::Sprite>();
    overlay->addChild(image);
    image->setScaleX(qz::common::Constants::StageWidth * 0.125);
    image->setScaleY(qz::common::Constants::StageHeight * 0.125);
    overlay->flatten();
    return overlay;
}

void QZPopUpManager::addDelayPop(const std::shared_ptr<KitControl>& control, bool first)
{
    auto& queue = delayQueue().controls;
    if (!control || std::find(queue.begin(), queue.end(), control) != queue.end()) return;
    if (first) {
        queue.insert(queue.begin(), control);
    } else {
        queue.push_back(control);
    }
}

void QZPopUpManager::popDelay()
{
    auto& queue = delayQueue().controls;
    while (!queue.empty() && disposedScreen(*queue.back())) queue.pop_back();
    if (queue.empty()) return;
    Loading::showLoading(10, "");
    const std::shared_ptr<KitControl> control = queue.back();
    queue.pop_back();
    addPopUp(control, true);
}

const std::vector<std::shared_ptr<KitControl>>& QZPopUpManager::delayPopWindow()
{
    return delayQueue().controls;
}

std::shared_ptr<DisplayObject> QZPopUpManager::getPopUpByClassName(const PopUpClass& popUpClass)
{
    for (const auto& popUp : popUps()) {
        if (popUpClass.isInstance(popUp.get())) return popUp;
    }
    return nullptr;
}

void QZPopUpManager::removePopUpExceptClassName(const PopUpClass& popUpClass)
{
    // A copy: every removal shortens the open list at once.
    const std::vector<std::shared_ptr<DisplayObject>> open = popUps();
    for (const auto& popUp : open) {
        if (!popUpClass.isInstance(popUp.get())) removePopUp(popUp, true);
    }
}

} // namespace qz::ui::common
