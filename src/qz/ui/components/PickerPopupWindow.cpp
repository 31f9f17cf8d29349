/*
 * Runs the shared life of a picker window: it takes a texture pool on construction, offers
 * subclasses the steps to place two buttons and lay out the list, and gives everything back on
 * closing. The pool reports back through faceLoadComplete, which may come when there is no list.
 * Closing and disposal both go through releasePool, whose flag keeps the pool from being released
 * twice.
 */
#include "qz/ui/components/PickerPopupWindow.h"

#include "engine/events/Event.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"

namespace qz::ui::components {

namespace {

using qz::common::image::ResTexturePool;
using Listener = engine::events::EventDispatcher::Listener;

} // namespace

PickerPopupWindow::PickerPopupWindow() : QZPopupWindow(true, NORMAL)
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &PickerPopupWindow::faceLoadComplete));
}

PickerPopupWindow::~PickerPopupWindow() = default;

void PickerPopupWindow::makeButtons(double y)
{
    const double s = qz::common::Constants::uiScale();
    _quitBtn = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    for (const auto& button : {_quitBtn, _okBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &PickerPopupWindow::onTrigger));
        button->setY(y);
    }
    // At scale 1 a window 620 wide gives halved(190) = 95 for the close button and 325 for the
    // confirm button.
    _quitBtn->setX(halved(_width - 430 * s));
    _okBtn->setX(_quitBtn->x() + 230 * s);
}

void PickerPopupWindow::layOutList(std::string_view horizontalAlign)
{
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(horizontalAlign);
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
}

void PickerPopupWindow::faceLoadComplete()
{
    // The list is null until a subclass builds it and again after closeWindow.
    if (_list) _list->childrenFlatten();
}

void PickerPopupWindow::closeWindow()
{
    // Goes over the addresses of the members, so that reset empties the members themselves and not
    // copies. The listener is built from the same object and method as in makeButtons, to match
    // the one added there.
    for (auto* part : {&_okBtn, &_quitBtn}) {
        if (*part) {
            (*part)->removeEventListener(engine::events::Event::TRIGGERED,
                                         Listener(this, &PickerPopupWindow::onTrigger));
            (*part)->removeFromParent(true);
            part->reset();
        }
    }
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    releasePool();
    QZPopupWindow::closeWindow();
}

void PickerPopupWindow::dispose()
{
    releasePool();
    QZPopupWindow::dispose();
}

void PickerPopupWindow::releasePool()
{
    // The flag outlives the first release: closing releases the pool, and the dispose that follows
    // finds nothing left to do.
    if (!poolReleased_) ResTexturePool::getInstance().releaseOnePool(_poolid);
    poolReleased_ = true;
}

} // namespace qz::ui::components
