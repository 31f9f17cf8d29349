/*
 * Extends the kit's button by overriding its skin setters, so that each skin is scaled as it
 * arrives, and by swapping skins to show selection. Text and icon are extra children laid over the
 * skins. The icon is added by setIcon but gets its final place in draw, once the skin flag is
 * raised. One object can sit in two skin slots at a time, which dispose has to allow for.
 */
#include "qz/ui/components/QZButton.h"

#include "engine/display/DisplayObject.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qz::ui::components {

using qz::common::Constants;

QZButton::QZButton() = default;

void QZButton::setCurrentState(std::string_view value)
{
    // Setting "down" again while already down stops here, so one press clicks once.
    if (_currentState == value) return;
    Button::setCurrentState(value); // refuses an unknown name before anything changes
    if (value == STATE_DOWN && hasSound) {
        qz::common::sound::SoundPlayer::getInstance().play(qz::common::sound::SoundPlayer::SOUND_BTN_CLICK);
    }
}

void QZButton::setIsSelected(bool value)
{
    // Without this check a second true would store the down skin in _tempSkin, and the original
    // default skin would be lost.
    if (_isSelected == value) return;
    Button::setIsSelected(value);
    if (_isSelected) {
        _tempSkin = defaultSkin();
        setDefaultSkin(downSkin());
    } else {
        // The skin passes through the scaling setter a second time; the scale is set and not
        // multiplied, so its size stays the same.
        setDefaultSkin(_tempSkin);
        _tempSkin.reset();
    }
}

namespace {

void scaleToScreen(const kit::controls::Button::DisplayObjectPtr& skin)
{
    if (skin) skin->setScale(Constants::uiScale());
}

} // namespace

void QZButton::setDefaultSkin(DisplayObjectPtr value)
{
    Button::setDefaultSkin(value);
    scaleToScreen(value);
}

void QZButton::setDownSkin(DisplayObjectPtr value)
{
    Button::setDownSkin(value);
    scaleToScreen(value);
}

void QZButton::setDisabledSkin(DisplayObjectPtr value)
{
    Button::setDisabledSkin(value);
    scaleToScreen(value);
}

void QZButton::setSelectedUpSkin(DisplayObjectPtr value)
{
    Button::setSelectedUpSkin(value);
    scaleToScreen(value);
}

void QZButton::setSelectedDownSkin(DisplayObjectPtr value)
{
    Button::setSelectedDownSkin(value);
    scaleToScreen(value);
}

void QZButton::setSelectedHoverSkin(DisplayObjectPtr value)
{
    Button::setSelectedHoverSkin(value);
    scaleToScreen(value);
}

void QZButton::setText(std::string_view value)
{
    if (_txt) {
        _txt->setText(value);
        return;
    }
    // The button's size is in pixels already (its skins are scaled to the screen): scaled once more,
    // the centred text would move right and down of the button's centre on every screen but 640 wide.
    _txt = base::make<engine::text::TextField>(std::int32_t(width()), std::int32_t(height()), value, "Verdana",
                                               fonts::FontSize::H2(), 0x5C442A, true);
    addChild(_txt);
}

void QZButton::setIcon(DisplayObjectPtr value)
{
    if (_icon) removeChild(_icon, false);
    if (!value) return;
    _icon = std::move(value);
    // A cell scales its own layers, so scaling it here as well would apply the screen scale twice.
    if (dynamic_cast<QZCell*>(_icon.get())) {
        _icon->setMx(5);
        _icon->setMy(5);
    } else {
        _icon->setScale(Constants::uiScale());
    }
    _icon->setTouchable(false);
    addChild(_icon);
    // Has draw run its placement step, which works only while the skin flag is raised.
    invalidate(INVALIDATION_FLAG_SKIN);
}

double QZButton::width() const
{
    // The default skin decides the size and the down skin stands in for it. A skin 200 wide on a
    // button scaled to 0.5 gives 100.
    const DisplayObjectPtr skin = defaultSkin() ? defaultSkin() : downSkin();
    return skin ? skin->width() * scale() : 0;
}

double QZButton::height() const
{
    const DisplayObjectPtr skin = defaultSkin() ? defaultSkin() : downSkin();
    return skin ? skin->height() * scale() : 0;
}

void QZButton::validateSize()
{
    if (const DisplayObjectPtr skin = defaultSkin()) {
        setWidth(skin->width());
        setHeight(skin->height());
    }
}

void QZButton::draw()
{
    // Read before the base draws, so the result does not depend on what the base does with the
    // flags.
    const bool skinInvalid = isInvalid(INVALIDATION_FLAG_SKIN);
    Button::draw();
    if (!skinInvalid || !_icon) return;
    if (dynamic_cast<QZCell*>(_icon.get())) {
        _icon->setMx(-2);
        _icon->setMy(-2);
    } else if (const DisplayObjectPtr skin = defaultSkin(); skin && _isIconPadding) {
        // A skin 200 wide and an icon 120 wide give x = 40. An icon larger than the skin gets a
        // negative offset and hangs over equally on both sides.
        _icon->setX((skin->width() - _icon->width()) * 0.5);
        _icon->setY((skin->height() - _icon->height()) * 0.5);
    }
}

void QZButton::dispose()
{
    // While the button is selected its default skin is its down skin: each object goes once.
    std::vector<DisplayObjectPtr> done;
    // The list holds references, so a released object stays alive until the end and its address
    // cannot be reused by another one and be mistaken for it.
    const auto release = [&](const DisplayObjectPtr& object) {
        if (!object || std::find(done.begin(), done.end(), object) != done.end()) return;
        done.push_back(object);
        object->removeFromParent(true);
    };
    // For a selected button this is the original default skin. The default slot then releases the
    // down skin, and the down slot finds it already done.
    release(std::exchange(_tempSkin, nullptr));
    release(defaultSkin());
    // Empties the slot through the base setter, so that Button::dispose no longer finds the skin
    // there.
    Button::setDefaultSkin(nullptr);
    release(downSkin());
    Button::setDownSkin(nullptr);
    release(std::exchange(_icon, nullptr));
    release(std::exchange(_txt, nullptr));
    Button::dispose();
}

} // namespace qz::ui::components
