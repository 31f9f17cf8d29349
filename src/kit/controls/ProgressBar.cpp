/*
 * Draws a value as a fill skin stretched over a background skin. The setters shown here only store
 * what they are given and mark the bar invalid; the visible work waits for draw. There the order
 * matters: the skins are chosen and their first sizes recorded, the bar then takes its size from
 * those records, the background is stretched to that size, and the fill is laid out last. The two
 * skin pairs share replaceSkin for attaching and showPair for choosing.
 */
#include "kit/controls/ProgressBar.h"

#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/display/DisplayObject.h"
#include "kit/utils/math/MathUtils.h"

#include <utility>

namespace kit::controls {

using engine::display::DisplayObject;

// NaN marks a size as not recorded yet; showPair replaces each one the first time it shows a skin
// of that pair.
ProgressBar::ProgressBar()
    : _originalBackgroundWidth(base::NaN), _originalBackgroundHeight(base::NaN), _originalFillWidth(base::NaN),
      _originalFillHeight(base::NaN)
{
}

ProgressBar::~ProgressBar() = default;

// The data flag is enough here, because the direction affects only layoutFill and neither the
// background nor the bar's size.
KIT_PROPERTY_SETTER(ProgressBar, setDirection, _direction, std::string_view, INVALIDATION_FLAG_DATA)

void ProgressBar::setValue(double value)
{
    // The range has to be set before the value: with the default range 0 to 1, setValue(50) stores
    // 1, and raising the maximum to 100 afterwards leaves it at 1.
    value = utils::math::clamp(value, _minimum, _maximum);
    if (_value == value) return;
    _value = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

KIT_PROPERTY_SETTER(ProgressBar, setMinimum, _minimum, double, INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(ProgressBar, setMaximum, _maximum, double, INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(ProgressBar, setPaddingTop, _paddingTop, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(ProgressBar, setPaddingRight, _paddingRight, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(ProgressBar, setPaddingBottom, _paddingBottom, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(ProgressBar, setPaddingLeft, _paddingLeft, double, INVALIDATION_FLAG_STYLES)

// ---- skins

void ProgressBar::replaceSkin(DisplayObjectPtr& slot, const DisplayObjectPtr& partner, DisplayObjectPtr value,
                              bool atBottom)
{
    if (slot == value) return;
    // The other skin of the pair may be the same object: it stays attached for that slot.
    if (slot && slot != partner) removeChild(slot, false);
    slot = std::move(value);
    // A skin that already fills the partner slot is a child by now, so its depth and visibility
    // are left as they are.
    if (slot && slot->parent() != this) {
        slot->setVisible(false);
        slot->setTouchable(false);
        if (atBottom) {
            // Index 0 keeps a background beneath the fill even when it is set after the fill.
            addChildAt(slot, 0);
        } else {
            addChild(slot);
        }
    }
    // Until the next draw, the current background or fill may still point to the skin just
    // removed.
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ProgressBar::setBackgroundSkin(DisplayObjectPtr value)
{
    replaceSkin(_backgroundSkin, _backgroundDisabledSkin, std::move(value), true);
}

void ProgressBar::setBackgroundDisabledSkin(DisplayObjectPtr value)
{
    replaceSkin(_backgroundDisabledSkin, _backgroundSkin, std::move(value), true);
}

void ProgressBar::setFillSkin(DisplayObjectPtr value)
{
    replaceSkin(_fillSkin, _fillDisabledSkin, std::move(value), false);
}

void ProgressBar::setFillDisabledSkin(DisplayObjectPtr value)
{
    replaceSkin(_fillDisabledSkin, _fillSkin, std::move(value), false);
}

ProgressBar::DisplayObjectPtr ProgressBar::showPair(const DisplayObjectPtr& normal, const DisplayObjectPtr& disabled,
                                                    double& originalWidth, double& originalHeight)
{
    // An enabled bar with only a disabled skin shows nothing for that pair, as the normal skin is
    // null.
    DisplayObjectPtr current = normal;
    if (disabled) {
        if (isEnabled()) {
            disabled->setVisible(false);
        } else {
            current = disabled;
            if (normal) normal->setVisible(false);
        }
    }
    if (current) {
        // Must be read before draw or layoutFill stretches the skin, or the stretched size would
        // be recorded. The pair shares one record, so the skin shown second does not add its own.
        if (base::isNaN(originalWidth)) originalWidth = current->width();
        if (base::isNaN(originalHeight)) originalHeight = current->height();
        // Comes after the hiding above, so that one object filling both slots ends up visible.
        current->setVisible(true);
    }
    return current;
}

void ProgressBar::refreshBackground()
{
    _currentBackground =
        showPair(_backgroundSkin, _backgroundDisabledSkin, _originalBackgroundWidth, _originalBackgroundHeight);
}

void ProgressBar::refreshFill()
{
    _currentFill = showPair(_fillSkin, _fillDisabledSkin, _originalFillWidth, _originalFillHeight);
}

// ---- validation

bool ProgressBar::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;
    return setSizeInternal(needsWidth ? _originalBackgroundWidth : explicitWidth,
                           needsHeight ? _originalBackgroundHeight : explicitHeight, false);
}

void ProgressBar::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);

    if (stylesInvalid || stateInvalid) {
        refreshBackground();
        refreshFill();
    }
    // The call stands first so that it runs even when the size is already invalid; the other way
    // round, || would skip it.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    // Styles and state count too, since a skin that has just become current still has its own
    // size.
    if ((sizeInvalid || stylesInvalid || stateInvalid) && _currentBackground) {
        _currentBackground->setWidth(actualWidth);
        _currentBackground->setHeight(actualHeight);
    }
    if (dataInvalid || sizeInvalid || stateInvalid || stylesInvalid) layoutFill();
}

void ProgressBar::layoutFill()
{
    // Nothing to place without a fill: the bar shows its background alone.
    if (!_currentFill) return;

    double share = 1; // an empty range counts as complete
    // For example, 50 in a range of 0 to 200 gives 0.25. A value of 80 whose maximum was lowered
    // to 50 gives 1.6, which is cut to 1 below.
    if (_maximum != _minimum) share = (_value - _minimum) / (_maximum - _minimum);
    // A value left outside a range changed since it was set (or NaN) draws as the nearer end.
    if (!(share >= 0)) share = 0;
    if (share > 1) share = 1;

    const double contentWidth = actualWidth - _paddingLeft - _paddingRight;
    const double contentHeight = actualHeight - _paddingTop - _paddingBottom;
    _currentFill->setX(_paddingLeft);
    _currentFill->setY(_paddingTop);
    // Any direction other than "vertical" is drawn as horizontal.
    if (_direction == DIRECTION_VERTICAL) {
        _currentFill->setWidth(contentWidth);
        _currentFill->setHeight(_originalFillHeight + share * (contentHeight - _originalFillHeight));
    } else {
        // With a recorded width of 20, a content width of 220 and a share of 0.25, the fill is 20
        // + 0.25 * 200 = 70 wide.
        _currentFill->setWidth(_originalFillWidth + share * (contentWidth - _originalFillWidth));
        _currentFill->setHeight(contentHeight);
    }
}

const base::PropertyTable& ProgressBar::properties()
{
    using P = base::PropertyTable;
    using C = ProgressBar;
    // Built once, on the first call, on top of the base control's table.
    static const P table(
        &KitControl::properties(),
        {
            P::property<&C::direction, &C::setDirection>("direction"),
            P::property<&C::value, &C::setValue>("value"),
            P::property<&C::minimum, &C::setMinimum>("minimum"),
            P::property<&C::maximum, &C::setMaximum>("maximum"),
            P::property<&C::backgroundSkin, &C::setBackgroundSkin>("backgroundSkin"),
            P::property<&C::backgroundDisabledSkin, &C::setBackgroundDisabledSkin>("backgroundDisabledSkin"),
            P::property<&C::fillSkin, &C::setFillSkin>("fillSkin"),
            P::property<&C::fillDisabledSkin, &C::setFillDisabledSkin>("fillDisabledSkin"),
            P::property<&C::paddingTop, &C::setPaddingTop>("paddingTop"),
            P::property<&C::paddingRight, &C::setPaddingRight>("paddingRight"),
            P::property<&C::paddingBottom, &C::setPaddingBottom>("paddingBottom"),
            P::property<&C::paddingLeft, &C::setPaddingLeft>("paddingLeft"),
        });
    return table;
}

} // namespace kit::controls
