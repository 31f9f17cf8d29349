/*
 * Shows a face value on a skinned button and reports presses to its owner. A press does not change
 * the selection by itself; that happens through setSelected(), either directly or by way of a
 * short timer. At most one timer is pending, and a selectTimer_ of 0 means none. After dispose()
 * the parts, the callback and the timer are gone, and a delayed selection can no longer be
 * started.
 */
#include "qz/ui/displays/chongzhi/RadioButton.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/Timers.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::chongzhi {

RadioButton::RadioButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t count,
                         TouchFunction callback)
    : count(count), _touchFun(std::move(callback))
{
    _btn = common::QZCommonUI::getButton(atlas, "btn1_upSkin", "btn1_downSkin", "", "");
    // One skin serves all three selected states, so a selected button looks the same when pressed
    // or hovered.
    _btn->setSelectedUpSkin(qz::common::QZUtil::getImage("btn1_selectSkin", atlas));
    _btn->setSelectedDownSkin(qz::common::QZUtil::getImage("btn1_selectSkin", atlas));
    _btn->setSelectedHoverSkin(qz::common::QZUtil::getImage("btn1_selectSkin", atlas));
    addChild(_btn);

    _label = base::make<engine::text::TextField>(std::int32_t(_btn->width()), std::int32_t(_btn->height()),
                                                 std::to_string(count) + "元", "Verdana", fonts::FontSize::NORMAL(),
                                                 0x646363, false);
    _label->setHAlign("center");
    _label->setVAlign("center");
    // The label lies over the button at the same size and would otherwise take the touches meant
    // for it.
    _label->setTouchable(false);
    addChild(_label);

    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RadioButton::onTouchHandler));
}

RadioButton::~RadioButton()
{
    // Covers a button destroyed without dispose(), which would have set the timer to 0.
    if (selectTimer_) platform::clearTimeout(selectTimer_);
}

void RadioButton::onTouchHandler(engine::events::Event*)
{
    if (_touchFun) _touchFun(*this);
}

void RadioButton::setSelected(bool value)
{
    // An unchanged value leaves the skin button alone. After dispose() only the flag can still
    // change.
    if (value == _selected) return;
    _selected = value;
    if (_btn) _btn->setIsSelected(value);
}

void RadioButton::setSelectedButton()
{
    if (disposed_) return;
    // A repeated call restarts the delay: calls at 0 ms and 30 ms select once, at 80 ms.
    if (selectTimer_) platform::clearTimeout(selectTimer_);
    selectTimer_ = platform::setTimeout(base::Callback<void()>(this,
                                                               [this] {
                                                                   // The timer has fired, so its id is forgotten before
                                                                   // anything could try to clear it.
                                                                   selectTimer_ = 0;
                                                                   if (!disposed_) callUpdateButton();
                                                               }),
                                        SELECT_DELAY_MS);
}

void RadioButton::callUpdateButton()
{
    setSelected(true);
}

void RadioButton::dispose()
{
    if (disposed_) return;
    // Set before the teardown, so a nested call returns at once.
    disposed_ = true;
    if (selectTimer_) {
        platform::clearTimeout(selectTimer_);
        selectTimer_ = 0;
    }
    // Releases whatever the callback captured; onTouchHandler tests for an empty one.
    _touchFun = nullptr;
    if (_btn) {
        _btn->removeFromParent(true);
        _btn.reset();
    }
    if (_label) {
        _label->removeFromParent(true);
        _label.reset();
    }
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::chongzhi
