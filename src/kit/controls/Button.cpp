/*
 * Runs a push or toggle button that shows a skin, an icon and a label chosen by its current state
 * and selection. Setters and the touch handler record a change and raise an invalidation flag;
 * draw later reads the flags and refreshes the label, the looks, the size and the placement in
 * that order. Skins, icons and label properties come from three selectors, unless a hook function
 * is set, which then takes the selector's place. A press is followed by its touch id from the
 * moment it begins until it ends, leaves with the button or is dropped by disabling.
 */
#include "kit/controls/Button.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/utils/ScopeExit.h"
#include "kit/core/ITextRenderer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"

#include <algorithm>
#include <utility>

namespace kit::controls {

using engine::display::DisplayObject;
using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;

namespace {

// The touches of one event on one button. Shared by every button so that touch handling
// allocates nothing once the list has grown; emptied before the handler dispatches anything.
TouchEvent::TouchList& helperTouches()
{
    // Created on first use and kept until the program ends. Clearing leaves the list object in
    // place for the next button.
    static TouchEvent::TouchList touches;
    return touches;
}

std::shared_ptr<DisplayObject> rendererObject(const std::shared_ptr<core::ITextRenderer>& renderer)
{
    // Shares ownership with the renderer and gives null both for no renderer and for one that is
    // not a display object; createLabel relies on that to refuse such a renderer.
    return std::dynamic_pointer_cast<DisplayObject>(renderer);
}

core::KitControl* asControl(DisplayObject* object)
{
    // Null for plain display objects, so callers validate a skin or icon only when it is a kit
    // control.
    return dynamic_cast<core::KitControl*>(object);
}

// Writes every named value of a property bag or plain object that the target has as a writable
// property; other names are skipped.
void applyProperties(const base::Value& properties, base::Object& target)
{
    const auto write = [&](const std::string& name, const base::Value& value) {
        const base::PropertyTable::Entry* entry = base::PropertyTable::find(target, name);
        if (entry && entry->writable()) entry->write(target, value);
    };
    // A value that is neither a bag nor an object writes nothing, so the target keeps its
    // properties.
    if (auto proxy = properties.asObject<core::PropertyProxy>()) {
        const std::vector<std::string> names = proxy->names(); // a setter may write into the bag
        // The value is fetched at the moment it is written, so a setter that changes a later name
        // in the bag is taken into account.
        for (const std::string& name : names) write(name, proxy->get(name));
    } else if (properties.isObject()) {
        for (const auto& [name, value] : properties.entries()) write(name, value);
    }
}

} // namespace

// NaN in the two original skin sizes means "not measured yet"; autoSizeIfNeeded replaces each
// once, from the first skin it meets.
Button::Button()
    : _stateNames{STATE_UP, STATE_DOWN, STATE_HOVER, STATE_DISABLED}, _originalSkinWidth(base::NaN),
      _originalSkinHeight(base::NaN)
{
    setIsQuickHitAreaEnabled(true);
    // The button listens to its own events, so touches on the label, icon or skin that reach it
    // are handled in one place.
    addEventListener(TouchEvent::TOUCH, Listener(this, &Button::touchHandler));
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &Button::removedFromStageHandler));
}

Button::~Button() = default;

// ---- state, label, selection

void Button::setCurrentState(std::string_view value)
{
    // Setting the current state again raises no flag, which matters because touchHandler repeats
    // the same state on every move.
    if (_currentState == value) return;
    if (std::find(_stateNames.begin(), _stateNames.end(), value) == _stateNames.end()) {
        throw base::ArgumentError("Invalid state: " + std::string(value) + ".");
    }
    // The text is copied, since the view may point to a string that does not outlive the call.
    _currentState.assign(value);
    invalidate(INVALIDATION_FLAG_STATE);
}

void Button::setLabel(std::optional<std::string> value)
{
    // No label and an empty label count as different here, though hasLabel treats both as nothing
    // to show.
    if (_label == value) return;
    _label = std::move(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setIsToggle(bool value)
{
    // Needs no redraw, as the value is read only when a press completes. Switching it off leaves
    // the selection as it is.
    _isToggle = value;
}

void Button::setIsSelected(bool value)
{
    // An unchanged value ends here, so CHANGE is sent only for a real change and a listener that
    // sets the same value again causes no loop.
    if (_isSelected == value) return;
    _isSelected = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
    // Sent last, so listeners already find the new selection and the redraw is already requested.
    dispatchEventWith(Event::CHANGE);
}

void Button::setIsEnabled(bool value)
{
    // Returning early protects the state: enabling a button that is already enabled must not
    // disturb a press in progress.
    if (isEnabled() == value) return;
    KitControl::setIsEnabled(value);
    if (!value) {
        setTouchable(false);
        setCurrentState(STATE_DISABLED);
        // Forgets a press in progress, so its release cannot trigger the button once it is enabled
        // again.
        _touchPointID = -1;
    } else {
        // Only the disabled state is replaced; another state set in the meantime stays.
        if (_currentState == STATE_DISABLED) setCurrentState(STATE_UP);
        setTouchable(true);
    }
}

// ---- layout properties

KIT_PROPERTY_SETTER(Button, setIconPosition, _iconPosition, std::string_view, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setGap, _gap, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setHorizontalAlign, _horizontalAlign, std::string_view, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setVerticalAlign, _verticalAlign, std::string_view, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setPaddingTop, _paddingTop, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setPaddingRight, _paddingRight, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setPaddingBottom, _paddingBottom, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setPaddingLeft, _paddingLeft, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setLabelOffsetX, _labelOffsetX, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setLabelOffsetY, _labelOffsetY, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setIconOffsetX, _iconOffsetX, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setIconOffsetY, _iconOffsetY, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setStateToSkinFunction, _stateToSkinFunction, StateToDisplayObjectFunction,
                    INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setStateToIconFunction, _stateToIconFunction, StateToDisplayObjectFunction,
                    INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setStateToLabelPropertiesFunction, _stateToLabelPropertiesFunction,
                    StateToPropertiesFunction, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(Button, setLabelFactory, _labelFactory, TextRendererFactory, INVALIDATION_FLAG_TEXT_RENDERER)

void Button::setAutoFlatten(bool value)
{
    if (_autoFlatten == value) return;
    _autoFlatten = value;
    // The old flattened form is dropped in both directions, then built anew only when the option
    // is on.
    unflatten();
    if (_autoFlatten) flatten();
}

// ---- slots of the selectors

Button::DisplayObjectPtr Button::objectAt(const skins::StateWithToggleValueSelector& selector, const char* state,
                                          bool selected)
{
    // A null state stands for the default slots, which are plain fields of the selector and not
    // entries under a state name.
    if (!state) return (selected ? selector.defaultSelectedValue : selector.defaultValue).asObject<DisplayObject>();
    return selector.getValueForState(state, selected).asObject<DisplayObject>();
}

void Button::setObjectAt(skins::StateWithToggleValueSelector& selector, const char* state, bool selected,
                         DisplayObjectPtr value)
{
    // Compares by identity, so putting the same object back requests no redraw.
    if (objectAt(selector, state, selected) == value) return;
    // A null pointer is stored as an explicit null value, which is how a slot is cleared.
    base::Value stored = value ? base::Value(std::move(value)) : base::Value(nullptr);
    if (!state) {
        (selected ? selector.defaultSelectedValue : selector.defaultValue) = std::move(stored);
    } else {
        selector.setValueForState(std::move(stored), state, selected);
    }
    // The object on display is not exchanged here; refreshSkin or refreshIcon does that during the
    // next draw.
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Reading a slot without a bag creates one and stores it, so callers can write into the result at
// once. Nothing is invalidated here; later writes into the bag do that through the callback.
std::shared_ptr<core::PropertyProxy> Button::labelPropertiesAt(const char* state, bool selected)
{
    skins::StateWithToggleValueSelector& selector = _labelPropertiesSelector;
    const base::Value held = !state ? (selected ? selector.defaultSelectedValue : selector.defaultValue)
                                    : selector.getValueForState(state, selected);
    if (auto proxy = held.asObject<core::PropertyProxy>()) return proxy;
    auto proxy =
        base::make<core::PropertyProxy>(core::PropertyProxy::ChangeCallback(this, &Button::childProperties_onChange));
    if (!state) {
        (selected ? selector.defaultSelectedValue : selector.defaultValue) = base::Value(proxy);
    } else {
        selector.setValueForState(base::Value(proxy), state, selected);
    }
    return proxy;
}

// Replaces the bag of one slot and moves the change callback from the old bag to the new one, so
// that writes into a bag that is no longer used here stop causing redraws.
void Button::setLabelPropertiesAt(const char* state, bool selected, const base::Value& value)
{
    // A bag is kept as it is and can therefore be shared between buttons; anything else is first
    // turned into one.
    std::shared_ptr<core::PropertyProxy> proxy = value.asObject<core::PropertyProxy>();
    if (!proxy) proxy = core::PropertyProxy::fromObject(value);
    // Built afresh from the same object and method, it has to match the one registered earlier for
    // the removal below to work.
    const core::PropertyProxy::ChangeCallback onChange(this, &Button::childProperties_onChange);

    skins::StateWithToggleValueSelector& selector = _labelPropertiesSelector;
    base::Value* defaultSlot = !state ? &(selected ? selector.defaultSelectedValue : selector.defaultValue) : nullptr;
    // Holds the old bag by value, so it is still alive when its callback is removed.
    const base::Value old = defaultSlot ? *defaultSlot : selector.getValueForState(state, selected);
    if (auto oldProxy = old.asObject<core::PropertyProxy>()) oldProxy->removeOnChangeCallback(onChange);
    if (defaultSlot) {
        *defaultSlot = base::Value(proxy);
    } else {
        selector.setValueForState(base::Value(proxy), state, selected);
    }
    // Added after the removal above. In the other order, setting the same bag again would take
    // away the callback just added.
    proxy->addOnChangeCallback(onChange);
    invalidate(INVALIDATION_FLAG_STYLES);
}

// Defines one getter and setter pair per use, so a slot differs from the others only in its
// selector, state name and selection.
#define QZ_BUTTON_OBJECT_SLOT(Getter, Setter, selector, state, selected)                                               \
    Button::DisplayObjectPtr Button::Getter() const                                                                    \
    {                                                                                                                  \
        return objectAt(selector, state, selected);                                                                    \
    }                                                                                                                  \
    void Button::Setter(DisplayObjectPtr value)                                                                        \
    {                                                                                                                  \
        setObjectAt(selector, state, selected, std::move(value));                                                      \
    }

// A null state picks the default slots and the last argument picks the selected half. The label
// property pairs further down take their state and selection in the same way, without a selector
// argument.
QZ_BUTTON_OBJECT_SLOT(defaultSkin, setDefaultSkin, _skinSelector, nullptr, false)
QZ_BUTTON_OBJECT_SLOT(defaultSelectedSkin, setDefaultSelectedSkin, _skinSelector, nullptr, true)
QZ_BUTTON_OBJECT_SLOT(upSkin, setUpSkin, _skinSelector, STATE_UP, false)
QZ_BUTTON_OBJECT_SLOT(downSkin, setDownSkin, _skinSelector, STATE_DOWN, false)
QZ_BUTTON_OBJECT_SLOT(hoverSkin, setHoverSkin, _skinSelector, STATE_HOVER, false)
QZ_BUTTON_OBJECT_SLOT(disabledSkin, setDisabledSkin, _skinSelector, STATE_DISABLED, false)
QZ_BUTTON_OBJECT_SLOT(selectedUpSkin, setSelectedUpSkin, _skinSelector, STATE_UP, true)
QZ_BUTTON_OBJECT_SLOT(selectedDownSkin, setSelectedDownSkin, _skinSelector, STATE_DOWN, true)
QZ_BUTTON_OBJECT_SLOT(selectedHoverSkin, setSelectedHoverSkin, _skinSelector, STATE_HOVER, true)
QZ_BUTTON_OBJECT_SLOT(selectedDisabledSkin, setSelectedDisabledSkin, _skinSelector, STATE_DISABLED, true)

QZ_BUTTON_OBJECT_SLOT(defaultIcon, setDefaultIcon, _iconSelector, nullptr, false)
QZ_BUTTON_OBJECT_SLOT(defaultSelectedIcon, setDefaultSelectedIcon, _iconSelector, nullptr, true)
QZ_BUTTON_OBJECT_SLOT(upIcon, setUpIcon, _iconSelector, STATE_UP, false)
QZ_BUTTON_OBJECT_SLOT(downIcon, setDownIcon, _iconSelector, STATE_DOWN, false)
QZ_BUTTON_OBJECT_SLOT(hoverIcon, setHoverIcon, _iconSelector, STATE_HOVER, false)
QZ_BUTTON_OBJECT_SLOT(disabledIcon, setDisabledIcon, _iconSelector, STATE_DISABLED, false)
QZ_BUTTON_OBJECT_SLOT(selectedUpIcon, setSelectedUpIcon, _iconSelector, STATE_UP, true)
QZ_BUTTON_OBJECT_SLOT(selectedDownIcon, setSelectedDownIcon, _iconSelector, STATE_DOWN, true)
QZ_BUTTON_OBJECT_SLOT(selectedHoverIcon, setSelectedHoverIcon, _iconSelector, STATE_HOVER, true)
QZ_BUTTON_OBJECT_SLOT(selectedDisabledIcon, setSelectedDisabledIcon, _iconSelector, STATE_DISABLED, true)

#undef QZ_BUTTON_OBJECT_SLOT

#define QZ_BUTTON_PROPERTIES_SLOT(Getter, Setter, state, selected)                                                     \
    std::shared_ptr<core::PropertyProxy> Button::Getter()                                                              \
    {                                                                                                                  \
        return labelPropertiesAt(state, selected);                                                                     \
    }                                                                                                                  \
    void Button::Setter(const base::Value& value)                                                                      \
    {                                                                                                                  \
        setLabelPropertiesAt(state, selected, value);                                                                  \
    }

QZ_BUTTON_PROPERTIES_SLOT(defaultLabelProperties, setDefaultLabelProperties, nullptr, false)
QZ_BUTTON_PROPERTIES_SLOT(upLabelProperties, setUpLabelProperties, STATE_UP, false)
QZ_BUTTON_PROPERTIES_SLOT(downLabelProperties, setDownLabelProperties, STATE_DOWN, false)
QZ_BUTTON_PROPERTIES_SLOT(hoverLabelProperties, setHoverLabelProperties, STATE_HOVER, false)
QZ_BUTTON_PROPERTIES_SLOT(disabledLabelProperties, setDisabledLabelProperties, STATE_DISABLED, false)
QZ_BUTTON_PROPERTIES_SLOT(defaultSelectedLabelProperties, setDefaultSelectedLabelProperties, nullptr, true)
QZ_BUTTON_PROPERTIES_SLOT(selectedUpLabelProperties, setSelectedUpLabelProperties, STATE_UP, true)
QZ_BUTTON_PROPERTIES_SLOT(selectedDownLabelProperties, setSelectedDownLabelProperties, STATE_DOWN, true)
QZ_BUTTON_PROPERTIES_SLOT(selectedHoverLabelProperties, setSelectedHoverLabelProperties, STATE_HOVER, true)
QZ_BUTTON_PROPERTIES_SLOT(selectedDisabledLabelProperties, setSelectedDisabledLabelProperties, STATE_DISABLED, true)

#undef QZ_BUTTON_PROPERTIES_SLOT

void Button::childProperties_onChange(core::PropertyProxy*, const std::string&)
{
    // Which name changed does not matter, because refreshLabelStyles applies the whole bag again.
    invalidate(INVALIDATION_FLAG_STYLES);
}

// ---- validation

void Button::draw()
{
    // All flags are read before any work starts, so the steps below share one view of what changed
    // even if one of them invalidates something.
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    const bool selectedInvalid = isInvalid(INVALIDATION_FLAG_SELECTED);
    const bool textRendererInvalid = isInvalid(INVALIDATION_FLAG_TEXT_RENDERER);
    const bool looksInvalid = stylesInvalid || stateInvalid || selectedInvalid;

    // Comes first because the steps below write into the renderer. A new one has neither text nor
    // properties, which is why this flag also leads to refreshing the data, the styles and the
    // layout.
    if (textRendererInvalid) createLabel();
    if (textRendererInvalid || dataInvalid) refreshLabelData();
    if (looksInvalid) {
        // Skin and icon are settled before the size, since measuring reads the width and height of
        // both.
        refreshSkin();
        refreshIcon();
    }
    if (textRendererInvalid || looksInvalid) refreshLabelStyles();
    // The call stands left of the operator so that it always runs; the other way round, a size
    // flag already raised would skip the measuring.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    // Needs the final size from the line above.
    if (looksInvalid || sizeInvalid) scaleSkin();
    if (textRendererInvalid || looksInvalid || dataInvalid || sizeInvalid) layoutContent();
    // Done last and on every draw, so the flattened form takes in the changes made by the steps
    // above.
    if (_autoFlatten) {
        unflatten();
        flatten();
    }
}

void Button::createLabel()
{
    if (_labelTextRenderer) {
        // A renderer is stored only if it is a display object, so the cast succeeds here. Unlike
        // skins and icons, the old renderer is disposed of, because the button made it and does
        // not show it again.
        removeChild(rendererObject(_labelTextRenderer), true);
        _labelTextRenderer.reset();
    }
    // A factory set on this button goes before the shared default; with neither, the renderer
    // stays null.
    const TextRendererFactory& factory = _labelFactory ? _labelFactory : defaultTextRendererFactory();
    std::shared_ptr<core::ITextRenderer> renderer = factory ? factory() : nullptr;
    auto object = rendererObject(renderer);
    if (!object) return; // no renderer installed: the button shows no label
    _labelTextRenderer = std::move(renderer);
    _labelTextRenderer->nameList()->add(labelName);
    // Added on top of the children present now, while refreshSkin puts skins at index 0 and so
    // behind the label.
    addChild(std::move(object));
}

void Button::refreshLabelData()
{
    if (!_labelTextRenderer) return;
    // A missing label is written as empty text, so that text from an earlier label does not
    // remain.
    _labelTextRenderer->setText(_label ? std::string_view(*_label) : std::string_view());
    // Hidden under the same condition by which hasLabel leaves it out of measuring and layout.
    _labelTextRenderer->displayObject().setVisible(_label && !_label->empty());
}

// Finds the object to show for the current state. The old object is handed along so that a hook or
// the selector can return it again, which the callers take as "no change".
Button::DisplayObjectPtr Button::lookFor(const StateToDisplayObjectFunction& hook,
                                         const skins::StateWithToggleValueSelector& selector,
                                         const DisplayObjectPtr& old)
{
    if (hook) return hook(this, _currentState, old);
    return selector.updateValue(this, _currentState, old ? base::Value(old) : base::Value(nullptr))
        .asObject<DisplayObject>();
}

void Button::refreshSkin()
{
    const DisplayObjectPtr old = _currentSkin;
    _currentSkin = lookFor(_stateToSkinFunction, _skinSelector, old);
    // The same object stays in its place among the children.
    if (_currentSkin == old) return;
    // Removed but not disposed of, because a slot may still hold it and show it again when the
    // state returns, as with an up skin after a press.
    if (old) removeChild(old, false);
    // Index 0 keeps the skin behind the label and the icon.
    if (_currentSkin) addChildAt(_currentSkin, 0);
}

void Button::refreshIcon()
{
    const DisplayObjectPtr old = _currentIcon;
    _currentIcon = lookFor(_stateToIconFunction, _iconSelector, old);
    if (_currentIcon == old) return;
    if (old) removeChild(old, false);
    // Goes on top of the present children, so a newly shown icon lies above the label if the two
    // overlap.
    if (_currentIcon) addChild(_currentIcon);
}

void Button::refreshLabelStyles()
{
    if (!_labelTextRenderer) return;
    // The hook replaces the selector entirely; the two results are not merged.
    const base::Value properties = _stateToLabelPropertiesFunction
                                       ? _stateToLabelPropertiesFunction(this, _currentState)
                                       : _labelPropertiesSelector.updateValue(this, _currentState);
    // Writes only the names present in the result. A property given for one state keeps its value
    // in the next unless that state's result names it too.
    applyProperties(properties, _labelTextRenderer->displayObject());
}

// ---- measuring and layout

bool Button::hasLabel() const
{
    // The one test for whether the label takes part in measuring, placing and offsetting.
    return _labelTextRenderer && _label && !_label->empty();
}

double Button::effectiveGap(double paddingA, double paddingB) const
{
    // An infinite gap means that label and icon sit at opposite edges. Measuring needs a finite
    // number, so the smaller padding stands in: paddings of 10 and 6 count as a gap of 6.
    return _gap == base::Infinity ? std::min(paddingA, paddingB) : _gap;
}

// Works out each dimension that has no explicit value from the content, the paddings and the skin.
// The result tells draw whether the size changed, and with it whether the skin and layout need
// another pass.
bool Button::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    // With both dimensions fixed there is nothing to measure, and the original skin size stays
    // unread.
    if (!needsWidth && !needsHeight) return false;

    if (_currentSkin) {
        // A control may still have changes waiting, so it is brought up to date before its size is
        // read.
        if (auto* control = asControl(_currentSkin.get())) control->validate();
        // Read only once, because scaleSkin later stretches the skin to the button. Measuring
        // again would take the button's own size as the minimum and keep it from shrinking.
        if (base::isNaN(_originalSkinWidth)) _originalSkinWidth = _currentSkin->width();
        if (base::isNaN(_originalSkinHeight)) _originalSkinHeight = _currentSkin->height();
    }
    if (_currentIcon) {
        if (auto* control = asControl(_currentIcon.get())) control->validate();
    }
    // The limit has to be set before measureText, as it can change the measured size.
    refreshMaxLabelWidth(true);
    const bool label = hasLabel();
    const base::Point text = _labelTextRenderer ? _labelTextRenderer->measureText() : base::Point{};
    const std::string& position = _iconPosition;

    double newWidth = explicitWidth;
    if (needsWidth) {
        // NaN stands for "no content". It survives the addition of the paddings below, so the test
        // after that still recognises it.
        newWidth = base::NaN;
        if (_currentIcon && label) {
            // Stacked or freely placed, the icon and label share the width, so the wider one
            // counts.
            if (position == ICON_POSITION_TOP || position == ICON_POSITION_BOTTOM || position == ICON_POSITION_MANUAL) {
                newWidth = std::max(_currentIcon->width(), text.x);
            } else {
                // Side by side the widths add up: icon 20, gap 5, text 60 and paddings of 10 each
                // come to 105 once the paddings are added.
                newWidth = _currentIcon->width() + effectiveGap(_paddingLeft, _paddingRight) + text.x;
            }
        } else if (_currentIcon) {
            newWidth = _currentIcon->width();
        } else if (label) {
            newWidth = text.x;
        }
        newWidth += _paddingLeft + _paddingRight;
        if (base::isNaN(newWidth)) {
            // Without content the skin alone decides. Without a skin as well the width stays NaN,
            // which scaleSkin and refreshMaxLabelWidth allow for.
            newWidth = _originalSkinWidth;
        } else if (!base::isNaN(_originalSkinWidth)) {
            // The skin's original width acts as a minimum: content of 105 on a skin of 120 gives
            // 120, and on one of 80 gives 105.
            newWidth = std::max(newWidth, _originalSkinWidth);
        }
    }

    double newHeight = explicitHeight;
    if (needsHeight) {
        newHeight = base::NaN;
        if (_currentIcon && label) {
            // Mirrors the width rule: stacked heights add up, while icons beside the label or
            // placed manually take the larger height.
            if (position == ICON_POSITION_TOP || position == ICON_POSITION_BOTTOM) {
                newHeight = _currentIcon->height() + effectiveGap(_paddingTop, _paddingBottom) + text.y;
            } else {
                newHeight = std::max(_currentIcon->height(), text.y);
            }
        } else if (_currentIcon) {
            newHeight = _currentIcon->height();
        } else if (label) {
            newHeight = text.y;
        }
        newHeight += _paddingTop + _paddingBottom;
        if (base::isNaN(newHeight)) {
            newHeight = _originalSkinHeight;
        } else if (!base::isNaN(_originalSkinHeight)) {
            newHeight = std::max(newHeight, _originalSkinHeight);
        }
    }
    // A dimension with an explicit value is passed on unchanged.
    return setSizeInternal(newWidth, newHeight, false);
}

void Button::scaleSkin()
{
    // With no skin the button's size affects only the placing of its content.
    if (!_currentSkin) return;
    // A size that was never measured (no skin size, no content) is not forced onto the skin.
    if (!base::isNaN(actualWidth) && _currentSkin->width() != actualWidth) _currentSkin->setWidth(actualWidth);
    // Each dimension is tested alone, so one that is unknown does not stop the other from being
    // applied.
    if (!base::isNaN(actualHeight) && _currentSkin->height() != actualHeight) _currentSkin->setHeight(actualHeight);
}

// Runs twice in a full draw: before measuring, with the widest the button may become, and before
// placing, with the width it really has.
void Button::refreshMaxLabelWidth(bool forMeasurement)
{
    if (!hasLabel()) return;
    double available = actualWidth;
    // A fixed width is the limit while measuring; otherwise the button may grow up to its maximum
    // width.
    if (forMeasurement) available = base::isNaN(explicitWidth) ? maxWidth() : explicitWidth;
    double labelWidth = available - _paddingLeft - _paddingRight;
    const std::string& position = _iconPosition;
    // Only an icon beside the label takes width from it; above, below or placed manually it does
    // not.
    if (_currentIcon && (position == ICON_POSITION_LEFT || position == ICON_POSITION_LEFT_BASELINE ||
                         position == ICON_POSITION_RIGHT || position == ICON_POSITION_RIGHT_BASELINE)) {
        // With 200 available, paddings of 10, an icon of 30 and a gap of 5, the label may take
        // 145.
        labelWidth -= _currentIcon->width() + effectiveGap(_paddingLeft, _paddingRight);
    }
    // The renderer refuses NaN; an unmeasurable width leaves its limit as it was.
    if (!base::isNaN(labelWidth)) _labelTextRenderer->setMaxWidth(labelWidth);
}

// Places one child as if it were alone on the button. For a label with an icon this is only the
// starting point, which positionLabelAndIcon then shifts.
void Button::positionSingleChild(DisplayObject& child)
{
    if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
        child.setX(_paddingLeft);
    } else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
        child.setX(actualWidth - _paddingRight - child.width());
    } else {
        // Centred between the paddings, not on the whole button: width 100, paddings 10 and 20 and
        // a child of 30 give x = 10 + 40 / 2 = 30. Any value other than left or right ends up
        // here.
        child.setX(_paddingLeft + (actualWidth - _paddingLeft - _paddingRight - child.width()) / 2);
    }
    if (_verticalAlign == VERTICAL_ALIGN_TOP) {
        child.setY(_paddingTop);
    } else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
        child.setY(actualHeight - _paddingBottom - child.height());
    } else {
        child.setY(_paddingTop + (actualHeight - _paddingTop - _paddingBottom - child.height()) / 2);
    }
}

void Button::layoutContent()
{
    if (_currentIcon) {
        // Repeated here because autoSizeIfNeeded returns before validating the icon when both
        // dimensions are explicit.
        if (auto* control = asControl(_currentIcon.get())) control->validate();
    }
    // Applied before the label is validated, so the label takes its final size within the real
    // width of the button.
    refreshMaxLabelWidth(false);
    const bool label = hasLabel();
    if (label) {
        // The placing below reads the label's width and height, which must be up to date by then.
        _labelTextRenderer->validate();
        positionSingleChild(_labelTextRenderer->displayObject());
        // The label must already be placed, since the icon is set relative to it.
        if (_currentIcon && _iconPosition != ICON_POSITION_MANUAL) positionLabelAndIcon();
    } else if (_currentIcon && _iconPosition != ICON_POSITION_MANUAL) {
        positionSingleChild(*_currentIcon);
    }
    // Comes last because the steps above derive the icon's place from the label's; offsets applied
    // earlier would carry over from one to the other.
    offsetIconAndLabel(_iconPosition != ICON_POSITION_MANUAL, label);
}

// Adds the offsets to the positions just laid out. For the icon positions handled here, each
// layout sets those positions anew, so the offsets do not add up over repeated draws.
void Button::offsetIconAndLabel(bool iconInLayout, bool label)
{
    if (_currentIcon) {
        if (!iconInLayout) {
            // A manually placed icon skipped the layout, so it is first put at the top left inside
            // the paddings.
            _currentIcon->setX(_paddingLeft);
            _currentIcon->setY(_paddingTop);
        }
        _currentIcon->setX(_currentIcon->x() + _iconOffsetX);
        _currentIcon->setY(_currentIcon->y() + _iconOffsetY);
    }
    // False when there is no renderer, so the renderer is not used then.
    if (label) {
        DisplayObject& text = _labelTextRenderer->displayObject();
        text.setX(text.x() + _labelOffsetX);
        text.setY(text.y() + _labelOffsetY);
    }
}

// Starts from the label placed as if alone, shifts it to make room, then sets the icon beside it
// so that the pair is aligned as one block. The first part handles the direction in which the two
// are lined up, and the second sets the icon on the other axis.
void Button::positionLabelAndIcon()
{
    DisplayObject& icon = *_currentIcon;
    DisplayObject& text = _labelTextRenderer->displayObject();
    const std::string& position = _iconPosition;
    // Kept apart from the ordinary cases because an infinite gap in the sums below would give
    // infinite positions.
    const bool opposite = _gap == base::Infinity;

    if (position == ICON_POSITION_TOP) {
        if (opposite) {
            icon.setY(_paddingTop);
            text.setY(actualHeight - _paddingBottom - text.height());
        } else {
            // Top alignment moves the label down by the icon and gap, middle by half of that. At
            // the bottom the label is already right and the icon goes above it.
            if (_verticalAlign == VERTICAL_ALIGN_TOP) {
                text.setY(text.y() + icon.height() + _gap);
            } else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) {
                text.setY(text.y() + (icon.height() + _gap) / 2);
            }
            // Uses the label's y after the shift, so this line has to follow it.
            icon.setY(text.y() - icon.height() - _gap);
        }
    } else if (position == ICON_POSITION_RIGHT || position == ICON_POSITION_RIGHT_BASELINE) {
        if (opposite) {
            text.setX(_paddingLeft);
            icon.setX(actualWidth - _paddingRight - icon.width());
        } else {
            if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
                text.setX(text.x() - icon.width() - _gap);
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
                // On a button 100 wide without paddings, a label of 20 starts at 40. An icon of 10
                // and a gap of 4 move it to 33 and put the icon at 57, so the pair spans 33 to 67,
                // centred on 50.
                text.setX(text.x() - (icon.width() + _gap) / 2);
            }
            icon.setX(text.x() + text.width() + _gap);
        }
    } else if (position == ICON_POSITION_BOTTOM) {
        if (opposite) {
            text.setY(_paddingTop);
            icon.setY(actualHeight - _paddingBottom - icon.height());
        } else {
            // The mirror of the top case: here the bottom and middle alignments move the label up,
            // and top leaves it in place.
            if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
                text.setY(text.y() - icon.height() - _gap);
            } else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) {
                text.setY(text.y() - (icon.height() + _gap) / 2);
            }
            icon.setY(text.y() + text.height() + _gap);
        }
    } else if (position == ICON_POSITION_LEFT || position == ICON_POSITION_LEFT_BASELINE) {
        if (opposite) {
            icon.setX(_paddingLeft);
            text.setX(actualWidth - _paddingRight - text.width());
        } else {
            // The label moves right to make room on its left; with right alignment it stays and
            // the icon is set before it.
            if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
                text.setX(text.x() + _gap + icon.width());
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
                text.setX(text.x() + (_gap + icon.width()) / 2);
            }
            icon.setX(text.x() - _gap - icon.width());
        }
    }

    // Beside the label, the icon follows the vertical alignment by its own height, whatever the
    // label's height is.
    if (position == ICON_POSITION_LEFT || position == ICON_POSITION_RIGHT) {
        if (_verticalAlign == VERTICAL_ALIGN_TOP) {
            icon.setY(_paddingTop);
        } else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
            icon.setY(actualHeight - _paddingBottom - icon.height());
        } else {
            icon.setY(_paddingTop + (actualHeight - _paddingTop - _paddingBottom - icon.height()) / 2);
        }
    } else if (position == ICON_POSITION_LEFT_BASELINE || position == ICON_POSITION_RIGHT_BASELINE) {
        // Puts the icon's lower edge on the text's baseline: a label at y 10 with baseline 14 and
        // an icon 16 high give y 8, so the icon ends at 24.
        icon.setY(text.y() + _labelTextRenderer->baseline() - icon.height());
    } else {
        // Above or below the label, the icon follows the horizontal alignment by its own width.
        if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
            icon.setX(_paddingLeft);
        } else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
            icon.setX(actualWidth - _paddingRight - icon.width());
        } else {
            icon.setX(_paddingLeft + (actualWidth - _paddingLeft - _paddingRight - icon.width()) / 2);
        }
    }
}

// ---- touches and the stage

void Button::removedFromStageHandler(Event*)
{
    // A press does not survive removal, so its end cannot trigger the button after it has been
    // added again.
    _touchPointID = -1;
    setCurrentState(isEnabled() ? STATE_UP : STATE_DISABLED);
}

void Button::touchHandler(Event* event)
{
    // Keeps the disabled state, as every path below would set another one.
    if (!isEnabled()) return;
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent) return;

    TouchEvent::TouchList& touches = helperTouches();
    // Clears the list on each way out, exceptions included. It holds shared pointers, so touches
    // left in it would live on after the event.
    engine::utils::ScopeExit empty([&touches] { touches.clear(); });
    touches.clear();
    touchEvent->getTouches(this, {}, touches);
    if (touches.empty()) {
        // The pointer left the button without pressing: the end of a hover.
        setCurrentState(STATE_UP);
        return;
    }

    // An id of 0 or more means a press is being followed, and other touches are ignored until it
    // ends; -1 means the button is free.
    if (_touchPointID >= 0) {
        // A copy of the shared pointer, so the touch stays valid after the list is cleared.
        std::shared_ptr<Touch> touch;
        for (const auto& t : touches) {
            if (t->id() == _touchPointID) {
                touch = t;
                break;
            }
        }
        // The list is shared: emptied before anything below can run another button's handler.
        touches.clear();
        // The event concerns other touches only. The id is kept, so later events of the followed
        // touch are still handled.
        if (!touch) {
            setCurrentState(STATE_UP);
            return;
        }
        const base::Point local = touch->getLocation(*this);
        // The touch is tested in the button's own coordinates, and a hit on any of its children
        // counts as inside.
        const bool inside = hitTest(local, true) != nullptr;
        if (touch->phase() == TouchPhase::MOVED) {
            // The condition covers both parts before the question mark: the down state stays if
            // the touch is inside or if the option is on.
            setCurrentState(inside || keepDownStateOnRollOut ? STATE_DOWN : STATE_UP);
        } else if (touch->phase() == TouchPhase::ENDED) {
            // Reset before any event is sent, so the button is ready for the next press even if a
            // listener throws.
            _touchPointID = -1;
            // Released outside: the press is given up and TRIGGERED is not sent.
            if (!inside) {
                setCurrentState(STATE_UP);
                return;
            }
            if (_isHoverSupported) {
                const base::Point global = localToGlobal(touch->getLocation(*this));
                engine::display::Stage* onStage = stage();
                // Asks the whole stage, so an object covering the button at that point prevents
                // the hover state. Without a stage the result is null and the button goes to up.
                DisplayObject* hit = onStage ? onStage->hitTest(global, true) : nullptr;
                setCurrentState(hit && contains(hit) ? STATE_HOVER : STATE_UP);
            } else {
                setCurrentState(STATE_UP);
            }
            // Sent before the toggle, so its listeners still find the old selection; the CHANGE
            // event from setIsSelected follows.
            dispatchEventWith(Event::TRIGGERED);
            // Reads the selection after the listeners have run, so it reverses whatever value they
            // left.
            if (_isToggle) setIsSelected(!_isSelected);
        }
        return;
    }

    // The first touch in the list that begins or hovers decides, and the rest are not looked at.
    for (const auto& touch : touches) {
        if (touch->phase() == TouchPhase::BEGAN) {
            setCurrentState(STATE_DOWN);
            _touchPointID = touch->id();
            break;
        }
        if (touch->phase() == TouchPhase::HOVER) {
            setCurrentState(STATE_HOVER);
            // Remembered from then on, so that a release over the button returns to hover; with
            // touches that never hover it returns to up.
            _isHoverSupported = true;
            break;
        }
    }
}

// ---- disposal and properties

void Button::dispose()
{
    // Bags can be shared and outlive the button, so its callback is removed from each one;
    // otherwise a later write would call into a button that is gone.
    const core::PropertyProxy::ChangeCallback onChange(this, &Button::childProperties_onChange);
    const auto release = [&](const base::Value& held) {
        if (auto proxy = held.asObject<core::PropertyProxy>()) proxy->removeOnChangeCallback(onChange);
    };
    release(_labelPropertiesSelector.defaultValue);
    release(_labelPropertiesSelector.defaultSelectedValue);
    // Covers both selection halves of every state name, in addition to the two default slots
    // above.
    for (const std::string& state : _stateNames) {
        release(_labelPropertiesSelector.getValueForState(state, false));
        release(_labelPropertiesSelector.getValueForState(state, true));
    }
    KitControl::dispose();
}

namespace {

// keepDownStateOnRollOut is a plain field: its entry reads and writes it directly.
base::PropertyTable::Entry keepDownStateOnRollOutEntry()
{
    // The value and number forms reach the same field, so either kind of access gives the same
    // result: true reads as 1 and false as 0.
    base::PropertyTable::Entry e;
    e.name = "keepDownStateOnRollOut";
    e.getValue = [](const base::Object& o) -> base::Value {
        // The unchecked cast holds because the entry stands in Button's own table, which must be
        // used only with buttons.
        return static_cast<const Button&>(o).keepDownStateOnRollOut;
    };
    e.getNumber = [](const base::Object& o) -> double {
        return static_cast<const Button&>(o).keepDownStateOnRollOut ? 1 : 0;
    };
    e.setValue = [](base::Object& o, const base::Value& v) {
        static_cast<Button&>(o).keepDownStateOnRollOut = v.toBool();
    };
    e.setNumber = [](base::Object& o, double v) {
        // Goes through a Value so that numbers follow the same rule for truth as the general
        // setter above.
        static_cast<Button&>(o).keepDownStateOnRollOut = base::Value(v).toBool();
    };
    return e;
}

} // namespace

const base::PropertyTable& Button::properties()
{
    using P = base::PropertyTable;
    using C = Button;
    // Built on the first call and linked to the parent's table. A property added to the class
    // needs an entry here to be found by name, for example by applyProperties; the hooks, the
    // label factory and the label property bags have none in this list.
    static const P table(&KitControl::properties(),
                         {
                             P::property<&C::label, &C::setLabel>("label"),
                             keepDownStateOnRollOutEntry(),
                             P::property<&C::isToggle, &C::setIsToggle>("isToggle"),
                             P::property<&C::isSelected, &C::setIsSelected>("isSelected"),
                             P::property<&C::currentState, &C::setCurrentState>("currentState"),
                             P::property<&C::iconPosition, &C::setIconPosition>("iconPosition"),
                             P::property<&C::gap, &C::setGap>("gap"),
                             P::property<&C::horizontalAlign, &C::setHorizontalAlign>("horizontalAlign"),
                             P::property<&C::verticalAlign, &C::setVerticalAlign>("verticalAlign"),
                             P::property<&C::paddingTop, &C::setPaddingTop>("paddingTop"),
                             P::property<&C::paddingRight, &C::setPaddingRight>("paddingRight"),
                             P::property<&C::paddingBottom, &C::setPaddingBottom>("paddingBottom"),
                             P::property<&C::paddingLeft, &C::setPaddingLeft>("paddingLeft"),
                             P::property<&C::labelOffsetX, &C::setLabelOffsetX>("labelOffsetX"),
                             P::property<&C::labelOffsetY, &C::setLabelOffsetY>("labelOffsetY"),
                             P::property<&C::iconOffsetX, &C::setIconOffsetX>("iconOffsetX"),
                             P::property<&C::iconOffsetY, &C::setIconOffsetY>("iconOffsetY"),
                             P::property<&C::defaultSkin, &C::setDefaultSkin>("defaultSkin"),
                             P::property<&C::defaultSelectedSkin, &C::setDefaultSelectedSkin>("defaultSelectedSkin"),
                             P::property<&C::upSkin, &C::setUpSkin>("upSkin"),
                             P::property<&C::downSkin, &C::setDownSkin>("downSkin"),
                             P::property<&C::hoverSkin, &C::setHoverSkin>("hoverSkin"),
                             P::property<&C::disabledSkin, &C::setDisabledSkin>("disabledSkin"),
                             P::property<&C::selectedUpSkin, &C::setSelectedUpSkin>("selectedUpSkin"),
                             P::property<&C::selectedDownSkin, &C::setSelectedDownSkin>("selectedDownSkin"),
                             P::property<&C::selectedHoverSkin, &C::setSelectedHoverSkin>("selectedHoverSkin"),
                             P::property<&C::selectedDisabledSkin, &C::setSelectedDisabledSkin>("selectedDisabledSkin"),
                             P::property<&C::defaultIcon, &C::setDefaultIcon>("defaultIcon"),
                             P::property<&C::defaultSelectedIcon, &C::setDefaultSelectedIcon>("defaultSelectedIcon"),
                             P::property<&C::upIcon, &C::setUpIcon>("upIcon"),
                             P::property<&C::downIcon, &C::setDownIcon>("downIcon"),
                             P::property<&C::hoverIcon, &C::setHoverIcon>("hoverIcon"),
                             P::property<&C::disabledIcon, &C::setDisabledIcon>("disabledIcon"),
                             P::property<&C::selectedUpIcon, &C::setSelectedUpIcon>("selectedUpIcon"),
                             P::property<&C::selectedDownIcon, &C::setSelectedDownIcon>("selectedDownIcon"),
                             P::property<&C::selectedHoverIcon, &C::setSelectedHoverIcon>("selectedHoverIcon"),
                             P::property<&C::selectedDisabledIcon, &C::setSelectedDisabledIcon>("selectedDisabledIcon"),
                             P::property<&C::autoFlatten, &C::setAutoFlatten>("autoFlatten"),
                         });
    return table;
}

} // namespace kit::controls
