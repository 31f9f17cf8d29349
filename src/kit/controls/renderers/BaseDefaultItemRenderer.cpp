/*
 * Turns a data item into the label, icon and accessory of a list-style button, then measures and
 * places the three together. A change to the data or to a setting marks the control invalid;
 * draw() then has commitData() read the item through the configured functions and fields, styles
 * the accessory label, and hands over to Button. Loaders and the accessory label are created on
 * demand, reused from item to item, and disposed when something else takes their place, while
 * objects supplied by the item are detached without disposal. autoSizeIfNeeded() and
 * layoutContent() share the label width limit and the gap rules, so a gap or position rule changed
 * in one usually has to change in the other. Separately, the pressed look is held back by a timer
 * so that a scroll can cancel it before it shows.
 */
#include "kit/controls/renderers/BaseDefaultItemRenderer.h"

#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "kit/controls/ImageLoader.h"
#include "kit/controls/text/BitmapFontTextRenderer.h"
#include "kit/core/ITextRenderer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "platform/Event.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

#include <algorithm>
#include <utility>

namespace kit::controls::renderers {

using engine::display::DisplayObject;
using engine::events::Event;

// How long a press waits before the down look appears. It is read when a renderer first creates
// its timer; that timer is reused afterwards, so a later change does not reach it.
std::int32_t BaseDefaultItemRenderer::DOWN_STATE_DELAY_MS = 250;
// Scratch space shared by all instances: autoSizeIfNeeded() has the label's measured size written
// here and reads it back in the same call. Nothing may count on its content afterwards.
base::Point BaseDefaultItemRenderer::HELPER_POINT{};

namespace {

// Gives null for a plain display object, which has no validate() to call.
core::KitControl* asControl(DisplayObject* object)
{
    return dynamic_cast<core::KitControl*>(object);
}

// Brings a control's size up to date before its width or height is read. Null and objects that are
// not controls are passed over.
void validateIfControl(const Button::DisplayObjectPtr& object)
{
    if (auto* control = object ? asControl(object.get()) : nullptr) control->validate();
}

// Anything but a string gives nullopt and is not converted, so a label function returning the
// number 5 yields no label, whereas a bare item of 5 goes through toString() in itemToLabel().
std::optional<std::string> textOf(const base::Value& value)
{
    if (!value.isString()) return std::nullopt;
    return value.asString();
}

Button::DisplayObjectPtr displayObjectOf(const base::Value& value)
{
    return value.asObject<DisplayObject>();
}

// Gives null both for a null renderer and for one that is not a display object;
// refreshAccessoryLabel() relies on this to turn down unusable renderers.
std::shared_ptr<DisplayObject> objectOf(const std::shared_ptr<core::ITextRenderer>& renderer)
{
    return std::dynamic_pointer_cast<DisplayObject>(renderer);
}

// The baseline variants count as sides too, because they take horizontal room just like plain left
// and right.
bool isSide(std::string_view position)
{
    return position == Button::ICON_POSITION_LEFT || position == Button::ICON_POSITION_LEFT_BASELINE ||
           position == Button::ICON_POSITION_RIGHT || position == Button::ICON_POSITION_RIGHT_BASELINE;
}

} // namespace

// Serves as the initial factory for icons and accessories, and again as the fallback in
// makeLoader() when a factory has been set to empty.
std::shared_ptr<core::KitControl> BaseDefaultItemRenderer::defaultLoaderFactory()
{
    return base::make<ImageLoader>();
}

// A NaN accessory gap means "not set": measurement and layout then use the ordinary gap instead.
BaseDefaultItemRenderer::BaseDefaultItemRenderer()
    : _accessoryGap(base::NaN), _iconLoaderFactory(&BaseDefaultItemRenderer::defaultLoaderFactory),
      _accessoryLoaderFactory(&BaseDefaultItemRenderer::defaultLoaderFactory)
{
    setIsQuickHitAreaEnabled(false);
}

BaseDefaultItemRenderer::~BaseDefaultItemRenderer()
{
    // Ends a pending delay for a renderer that is destroyed without dispose() having been called.
    if (_stateDelayTimer) _stateDelayTimer->stop();
}

// ---- properties

void BaseDefaultItemRenderer::setData(const base::Value& value)
{
    // A value that compares equal is ignored, so commitData() does not read the item again for it.
    if (_data == value) return;
    _data = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

// The flag decides how much work follows. Properties that say where content comes from use the
// data flag, which makes draw() run commitData(); placement, gaps and factories use the styles
// flag, which does not by itself read the item again.
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryPosition, _accessoryPosition, std::string_view,
                    INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setLayoutOrder, _layoutOrder, std::string_view, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryOffsetX, _accessoryOffsetX, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryOffsetY, _accessoryOffsetY, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryGap, _accessoryGap, double, INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setLabelField, _labelField, std::optional<std::string>,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setLabelFunction, _labelFunction, ItemFunction, INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setIconField, _iconField, std::optional<std::string>,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setIconFunction, _iconFunction, ItemFunction, INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setIconSourceField, _iconSourceField, std::optional<std::string>,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setIconSourceFunction, _iconSourceFunction, ItemFunction,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryField, _accessoryField, std::optional<std::string>,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryFunction, _accessoryFunction, ItemFunction,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessorySourceField, _accessorySourceField, std::optional<std::string>,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessorySourceFunction, _accessorySourceFunction, ItemFunction,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryLabelField, _accessoryLabelField, std::optional<std::string>,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryLabelFunction, _accessoryLabelFunction, ItemFunction,
                    INVALIDATION_FLAG_DATA)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setIconLoaderFactory, _iconLoaderFactory, LoaderFactory,
                    INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryLoaderFactory, _accessoryLoaderFactory, LoaderFactory,
                    INVALIDATION_FLAG_STYLES)
KIT_PROPERTY_SETTER(BaseDefaultItemRenderer, setAccessoryLabelFactory, _accessoryLabelFactory, TextRendererFactory,
                    INVALIDATION_FLAG_STYLES)

std::shared_ptr<core::PropertyProxy> BaseDefaultItemRenderer::accessoryLabelProperties()
{
    // Created on first use with the change callback already attached, so edits a caller makes on
    // the returned proxy invalidate the styles.
    if (!_accessoryLabelProperties) {
        _accessoryLabelProperties = base::make<core::PropertyProxy>(
            core::PropertyProxy::ChangeCallback(this, &BaseDefaultItemRenderer::accessoryLabelProperties_onChange));
    }
    return _accessoryLabelProperties;
}

void BaseDefaultItemRenderer::setAccessoryLabelProperties(const base::Value& value)
{
    // Accepts either a ready proxy, which is then shared with the caller, or another value, from
    // which a new proxy is built. Passing the current proxy again changes nothing.
    std::shared_ptr<core::PropertyProxy> proxy = value.asObject<core::PropertyProxy>();
    if (proxy && proxy == _accessoryLabelProperties) return;
    if (!proxy) proxy = core::PropertyProxy::fromObject(value);
    const core::PropertyProxy::ChangeCallback onChange(this,
                                                       &BaseDefaultItemRenderer::accessoryLabelProperties_onChange);
    // The old proxy has to be unhooked before it is replaced; if someone else still holds it, its
    // edits would go on invalidating this renderer.
    if (_accessoryLabelProperties) _accessoryLabelProperties->removeOnChangeCallback(onChange);
    _accessoryLabelProperties = std::move(proxy);
    _accessoryLabelProperties->addOnChangeCallback(onChange);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BaseDefaultItemRenderer::accessoryLabelProperties_onChange(core::PropertyProxy*, const std::string&)
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

// ---- what the item gives

std::optional<base::Value> BaseDefaultItemRenderer::fieldOf(const base::Value& item,
                                                            const std::optional<std::string>& field)
{
    // nullopt means the item does not offer this field, and callers then try their next source. A
    // field that is present is returned whatever its value, so it still wins over the later
    // sources.
    if (!field || item.isNullish() || !item.has(*field)) return std::nullopt;
    return item.get(*field);
}

// The function comes first, then the field, then the item's own text. A null item with neither
// gives an empty string, while a function or field that yields something other than a string gives
// nullopt.
std::optional<std::string> BaseDefaultItemRenderer::itemToLabel(const base::Value& item)
{
    if (_labelFunction) return textOf(_labelFunction(item));
    if (auto value = fieldOf(item, _labelField)) return textOf(*value);
    if (!item.isNullish()) return item.toString();
    return std::string();
}

// Sources for the loader outrank ready-made icons, and within each kind the function outranks the
// field. The choice is made per item: one without the source field falls through to the icon
// function or field. Because the shared loader is returned, two successive items with sources get
// the same object with a new source.
Button::DisplayObjectPtr BaseDefaultItemRenderer::itemToIcon(const base::Value& item)
{
    if (_iconSourceFunction) {
        refreshIconSource(_iconSourceFunction(item));
        return _iconImage;
    }
    if (auto source = fieldOf(item, _iconSourceField)) {
        refreshIconSource(*source);
        return _iconImage;
    }
    if (_iconFunction) return displayObjectOf(_iconFunction(item));
    if (auto icon = fieldOf(item, _iconField)) return displayObjectOf(*icon);
    return nullptr;
}

// Tries three kinds in a fixed order: image source, label text, then a ready-made object, with the
// function ahead of the field in each. An item having both a source field and a label field
// therefore shows the image. The helpers only prepare the loader or label; replaceAccessory() puts
// it on display and drops the kind no longer used.
Button::DisplayObjectPtr BaseDefaultItemRenderer::itemToAccessory(const base::Value& item)
{
    if (_accessorySourceFunction) {
        refreshAccessorySource(_accessorySourceFunction(item));
        return _accessoryImage;
    }
    if (auto source = fieldOf(item, _accessorySourceField)) {
        refreshAccessorySource(*source);
        return _accessoryImage;
    }
    if (_accessoryLabelFunction) {
        refreshAccessoryLabel(textOf(_accessoryLabelFunction(item)));
        return objectOf(_accessoryLabel);
    }
    if (auto text = fieldOf(item, _accessoryLabelField)) {
        refreshAccessoryLabel(textOf(*text));
        return objectOf(_accessoryLabel);
    }
    if (_accessoryFunction) return displayObjectOf(_accessoryFunction(item));
    if (auto accessory = fieldOf(item, _accessoryField)) return displayObjectOf(*accessory);
    return nullptr;
}

// ---- validation

void BaseDefaultItemRenderer::draw()
{
    // The flags are read first and the steps run in this order because commitData() may create the
    // accessory label, which then needs its styles in the same pass even if only the data changed.
    // Button::draw() comes last so that it works with the new label and icon.
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    if (dataInvalid) commitData();
    if (dataInvalid || stylesInvalid) refreshAccessoryLabelStyles();
    Button::draw();
}

void BaseDefaultItemRenderer::commitData()
{
    // The owner is held weakly, so this also covers an owner that has since been destroyed.
    // Without one, the content is cleared instead of read from the item. When _itemHasLabel or
    // _itemHasIcon is off, that part is left as it was set directly on the button.
    if (_owner.lock()) {
        if (_itemHasLabel) _label = itemToLabel(_data);
        if (_itemHasIcon) replaceIcon(itemToIcon(_data));
        replaceAccessory(itemToAccessory(_data));
    } else {
        if (_itemHasLabel) _label = std::string();
        if (_itemHasIcon) replaceIcon(nullptr);
        if (_accessory) replaceAccessory(nullptr);
    }
}

// An empty factory falls back to the default one, but a factory that returns null gives no loader,
// and the callers then show no image. Success and failure share one handler, since both call for a
// new measurement.
std::shared_ptr<core::KitControl> BaseDefaultItemRenderer::makeLoader(const LoaderFactory& factory)
{
    std::shared_ptr<core::KitControl> loader = factory ? factory() : defaultLoaderFactory();
    if (!loader) return nullptr;
    const Listener onLoaded(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler);
    loader->addEventListener(Event::COMPLETE, onLoaded);
    loader->addEventListener(events::KitEventType::ERROR, onLoaded);
    return loader;
}

// Takes the member itself by reference and leaves it null, so the next source creates a fresh
// loader. It must not be called with a null loader; both callers that replace content test for
// that first.
void BaseDefaultItemRenderer::releaseLoader(std::shared_ptr<core::KitControl>& loader)
{
    const Listener onLoaded(this, &BaseDefaultItemRenderer::loader_completeOrErrorHandler);
    loader->removeEventListener(Event::COMPLETE, onLoaded);
    loader->removeEventListener(events::KitEventType::ERROR, onLoaded);
    loader->dispose();
    loader.reset();
}

void BaseDefaultItemRenderer::refreshIconSource(const base::Value& source)
{
    // The factory is consulted only while there is no loader. An existing one just receives the
    // new source.
    if (!_iconImage) _iconImage = makeLoader(_iconLoaderFactory);
    if (!_iconImage) return;
    // A custom factory may return any control, so the source is set by property name. A loader
    // without a writable "source" is left untouched.
    if (const auto* entry = base::PropertyTable::find(*_iconImage, "source"); entry && entry->writable()) {
        entry->write(*_iconImage, source);
    }
}

void BaseDefaultItemRenderer::refreshAccessorySource(const base::Value& source)
{
    if (!_accessoryImage) _accessoryImage = makeLoader(_accessoryLoaderFactory);
    if (!_accessoryImage) return;
    if (const auto* entry = base::PropertyTable::find(*_accessoryImage, "source"); entry && entry->writable()) {
        entry->write(*_accessoryImage, source);
    }
}

// Creates the label once and then only changes its text. Missing text becomes an empty string, so
// the label stays in place as the accessory rather than being removed.
void BaseDefaultItemRenderer::refreshAccessoryLabel(const std::optional<std::string>& text)
{
    if (!_accessoryLabel) {
        const TextRendererFactory& factory =
            _accessoryLabelFactory ? _accessoryLabelFactory : defaultTextRendererFactory();
        std::shared_ptr<core::ITextRenderer> label = factory ? factory() : nullptr;
        if (!objectOf(label)) return; // nothing makes text renderers: no accessory label
        _accessoryLabel = std::move(label);
        // The name is added right at creation, before draw() applies the label properties.
        _accessoryLabel->nameList()->add(accessoryLabelName);
    }
    _accessoryLabel->setText(text ? std::string_view(*text) : std::string_view());
}

void BaseDefaultItemRenderer::replaceIcon(DisplayObjectPtr icon)
{
    // The loader is kept when it is itself the new icon. It is released when the item now brings
    // its own icon or none.
    if (_iconImage && _iconImage != icon) releaseLoader(_iconImage);
    setDefaultIcon(std::move(icon));
}

void BaseDefaultItemRenderer::replaceAccessory(DisplayObjectPtr accessory)
{
    // The usual case when moving between items of the same kind: the reused label or loader is
    // already a child with its listeners set, so there is nothing to do.
    if (_accessory == accessory) return;
    const Listener onTouch(this, &BaseDefaultItemRenderer::accessory_touchHandler);
    // The old accessory may belong to the item, so it is detached without being disposed. Disposal
    // follows below, and only for the label or loader this class created.
    if (_accessory) {
        _accessory->removeEventListener(engine::events::TouchEvent::TOUCH, onTouch);
        _accessory->removeFromParent(false);
    }
    // Switching from label text to an image, for example, ends here with the label disposed; a
    // later item with label text gets a new one from refreshAccessoryLabel().
    if (_accessoryLabel && objectOf(_accessoryLabel) != accessory) {
        _accessoryLabel->displayObject().dispose();
        _accessoryLabel.reset();
    }
    if (_accessoryImage && _accessoryImage != accessory) releaseLoader(_accessoryImage);
    _accessory = std::move(accessory);
    if (!_accessory) return;
    // Only interactive controls need their touches kept away from the button. Plain display
    // objects and bitmap font text get no listener, so touching them acts like touching the
    // renderer.
    if (asControl(_accessory.get()) && !dynamic_cast<text::BitmapFontTextRenderer*>(_accessory.get())) {
        _accessory->addEventListener(engine::events::TouchEvent::TOUCH, onTouch);
    }
    addChild(_accessory);
}

void BaseDefaultItemRenderer::refreshAccessoryLabelStyles()
{
    // Checked first so that no property proxy is created for a renderer without an accessory
    // label.
    if (!_accessoryLabel) return;
    accessoryLabelProperties()->applyTo(_accessoryLabel->displayObject());
}

// ---- events

void BaseDefaultItemRenderer::accessory_touchHandler(Event* event)
{
    if (!event) return;
    if (_accessory && (_accessory == objectOf(_accessoryLabel) || _accessory == _accessoryImage)) return;
    event->stopPropagation();
}

void BaseDefaultItemRenderer::loader_completeOrErrorHandler(Event*)
{
    // An image's dimensions can change once it has loaded or failed, so only size is invalidated.
    // The data flag stays clear, which keeps commitData() from setting the source again.
    invalidate(INVALIDATION_FLAG_SIZE);
}

// ---- the pressed look

void BaseDefaultItemRenderer::setCurrentState(std::string_view value)
{
    // Without toggling, whatever state is asked for becomes up, so a press neither starts the
    // timer nor shows the down look.
    if (!_isToggle) value = STATE_UP;
    if (_useStateDelayTimer) {
        // While the delay runs, the latest request simply replaces the pending one. With a delay
        // of 250 ms, a press at 0 and a release at 100 leave "up" pending, so at 250 the up state
        // is applied and the down look never appears. The view is copied into a string because it
        // has to outlast this call.
        if (_stateDelayTimer && _stateDelayTimer->running()) {
            _delayedCurrentState = std::string(value);
            return;
        }
        if (value == STATE_DOWN) {
            if (_currentState == STATE_DOWN) return;
            _delayedCurrentState = std::string(STATE_DOWN);
            // One timer serves all presses. It is set to fire once, so it has to be reset before
            // it can be started again.
            if (_stateDelayTimer) {
                _stateDelayTimer->reset();
            } else {
                _stateDelayTimer = base::make<platform::Timer>(DOWN_STATE_DELAY_MS, 1);
                _stateDelayTimer->addEventListener(
                    platform::TimerEvent::TIMER_COMPLETE,
                    platform::EventDispatcher::Listener(
                        this, &BaseDefaultItemRenderer::stateDelayTimer_timerCompleteHandler));
            }
            _stateDelayTimer->start();
            return;
        }
    }
    // Reached at once by any state but down when no delay is running, and by all states when the
    // delay is switched off.
    Button::setCurrentState(value);
}

void BaseDefaultItemRenderer::stateDelayTimer_timerCompleteHandler(platform::Event&)
{
    // Moving out of an optional leaves it engaged, hence the explicit reset. Button's setter is
    // called directly because this class's own would answer a pending down by starting the delay
    // again.
    std::optional<std::string> state = std::move(_delayedCurrentState);
    _delayedCurrentState.reset();
    if (state) Button::setCurrentState(*state);
}

// A scroll means the touch was not a press: the touch is forgotten, the pending state dropped, and
// a down look already showing is taken back. Going straight to Button's setter makes this
// immediate.
void BaseDefaultItemRenderer::handleOwnerScroll()
{
    _touchPointID = -1;
    if (_stateDelayTimer && _stateDelayTimer->running()) _stateDelayTimer->stop();
    _delayedCurrentState.reset();
    if (_currentState != STATE_UP) Button::setCurrentState(STATE_UP);
}

// ---- disposal

void BaseDefaultItemRenderer::dispose()
{
    // The listener is removed before the timer is let go, so no late completion can reach a
    // disposed renderer.
    if (_stateDelayTimer) {
        _stateDelayTimer->stop();
        _stateDelayTimer->removeEventListener(
            platform::TimerEvent::TIMER_COMPLETE,
            platform::EventDispatcher::Listener(this, &BaseDefaultItemRenderer::stateDelayTimer_timerCompleteHandler));
        _stateDelayTimer.reset();
    }
    _delayedCurrentState.reset();
    // The icon shown may be the item's own object: it is taken out, not disposed with the
    // button's children, so that the item can still be shown elsewhere.
    const DisplayObjectPtr itemIcon = _itemHasIcon && defaultIcon() != _iconImage ? defaultIcon() : nullptr;
    // This clears the default icon, which is why the item's icon was noted beforehand.
    // _currentIcon may still point to that icon, and the next step removes it from the children.
    replaceIcon(nullptr);
    if (itemIcon && _currentIcon == itemIcon) {
        removeChild(itemIcon, false);
        _currentIcon.reset();
    }
    // Has to come before Button::dispose(), so that an accessory owned by the item is no longer a
    // child when the children are disposed.
    replaceAccessory(nullptr);
    // A caller may still hold the proxy, and its later edits must not call back into this object.
    if (_accessoryLabelProperties) {
        _accessoryLabelProperties->removeOnChangeCallback(
            core::PropertyProxy::ChangeCallback(this, &BaseDefaultItemRenderer::accessoryLabelProperties_onChange));
    }
    Button::dispose();
}

// ---- measurement and placement

double BaseDefaultItemRenderer::addIconWidth(double width, double gap) const
{
    // Adds the icon to a running total. At a side it extends the width: 100 with an icon of 20 and
    // a gap of 5 gives 125. Elsewhere it shares the width, so the larger of the two counts, here
    // 100. An icon whose width is still NaN is left out.
    if (!_currentIcon || base::isNaN(_currentIcon->width())) return width;
    if (isSide(_iconPosition)) return width + _currentIcon->width() + gap;
    return base::maxNum(width, _currentIcon->width());
}

double BaseDefaultItemRenderer::addIconHeight(double height, double gap) const
{
    if (!_currentIcon || base::isNaN(_currentIcon->height())) return height;
    // The reverse of the width rule: only top and bottom stack, while the other positions share
    // the height.
    if (_iconPosition == ICON_POSITION_TOP || _iconPosition == ICON_POSITION_BOTTOM) {
        return height + _currentIcon->height() + gap;
    }
    return base::maxNum(height, _currentIcon->height());
}

double BaseDefaultItemRenderer::addAccessoryWidth(double width, double gap) const
{
    if (!_accessory || base::isNaN(_accessory->width())) return width;
    if (_accessoryPosition == ACCESSORY_POSITION_LEFT || _accessoryPosition == ACCESSORY_POSITION_RIGHT) {
        // NaN takes the caller's gap. Infinity would make the total infinite, so the smallest of
        // the two paddings and the ordinary gap stands in: paddings of 10 and 14 with a gap of 6
        // count as 6.
        double accessoryGap = base::isNaN(_accessoryGap) ? gap : _accessoryGap;
        if (accessoryGap == base::Infinity)
            accessoryGap = base::minNum(base::minNum(_paddingLeft, _paddingRight), _gap);
        return width + _accessory->width() + accessoryGap;
    }
    return base::maxNum(width, _accessory->width());
}

double BaseDefaultItemRenderer::addAccessoryHeight(double height, double gap) const
{
    if (!_accessory || base::isNaN(_accessory->height())) return height;
    if (_accessoryPosition == ACCESSORY_POSITION_TOP || _accessoryPosition == ACCESSORY_POSITION_BOTTOM) {
        // Same replacement as for the width, but with the top and bottom paddings.
        double accessoryGap = base::isNaN(_accessoryGap) ? gap : _accessoryGap;
        if (accessoryGap == base::Infinity)
            accessoryGap = base::minNum(base::minNum(_paddingTop, _paddingBottom), _gap);
        return height + _accessory->height() + accessoryGap;
    }
    return base::maxNum(height, _accessory->height());
}

void BaseDefaultItemRenderer::refreshMaxLabelWidth(bool forMeasurement)
{
    if (!hasLabel()) return;
    double width = actualWidth;
    // Measurement runs before the final width is known, so it uses the explicit width or else the
    // maximum; layout uses the actual width.
    if (forMeasurement) width = base::isNaN(explicitWidth) ? maxWidth() : explicitWidth;
    validateIfControl(_accessory);
    // A gap of +Infinity only sends things to opposite sides; what it takes from the label's room
    // is the smaller side padding, as in the measurement.
    if (_currentIcon && isSide(_iconPosition))
        width -= effectiveGap(_paddingLeft, _paddingRight) + _currentIcon->width();
    // An accessory above, below or placed manually takes nothing from the label's width. At a side
    // it does: a width of 300 less 25 for icon and gap, 45 for accessory and gap, and paddings of
    // 10 and 10 leaves 210.
    if (_accessory &&
        (_accessoryPosition == ACCESSORY_POSITION_LEFT || _accessoryPosition == ACCESSORY_POSITION_RIGHT)) {
        const double accessoryGap = (base::isNaN(_accessoryGap) || _accessoryGap == base::Infinity)
                                        ? effectiveGap(_paddingLeft, _paddingRight)
                                        : _accessoryGap;
        width -= accessoryGap + _accessory->width();
    }
    const double labelWidth = width - _paddingLeft - _paddingRight;
    // The text renderer refuses NaN; an unmeasurable width leaves its limit as it was.
    if (!base::isNaN(labelWidth)) _labelTextRenderer->setMaxWidth(labelWidth);
}

bool BaseDefaultItemRenderer::autoSizeIfNeeded()
{
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;

    if (_currentSkin) {
        validateIfControl(_currentSkin);
        // Read only while unset, so a later change in the skin's size does not by itself alter the
        // minimum used below.
        if (base::isNaN(_originalSkinWidth)) _originalSkinWidth = _currentSkin->width();
        if (base::isNaN(_originalSkinHeight)) _originalSkinHeight = _currentSkin->height();
    }
    // The limit has to be set before measuring, because wrapped or truncated text depends on it.
    refreshMaxLabelWidth(true);
    if (_labelTextRenderer) _labelTextRenderer->measureText(&HELPER_POINT);
    validateIfControl(_accessory);
    validateIfControl(_currentIcon);
    const bool label = hasLabel();
    const bool accessoryFirst = _layoutOrder == LAYOUT_ORDER_LABEL_ACCESSORY_ICON;

    double newWidth = explicitWidth;
    if (needsWidth) {
        newWidth = label ? HELPER_POINT.x : base::NaN;
        const double gap = effectiveGap(_paddingLeft, _paddingRight);
        // The order matters when one part sits beside the label and the other above it. Take a
        // label of 100, an icon of 20 on the left with a gap of 5, and an accessory of 150 on top:
        // icon first gives max(125, 150) = 150, accessory first gives 150 + 25 = 175.
        if (accessoryFirst) {
            newWidth = addIconWidth(addAccessoryWidth(newWidth, gap), gap);
        } else {
            newWidth = addAccessoryWidth(addIconWidth(newWidth, gap), gap);
        }
        newWidth += _paddingLeft + _paddingRight;
        // A NaN total means the content gave no usable width, so the skin's width decides alone.
        // Otherwise the skin acts as a minimum, and 0 is the last resort, so NaN is not passed on
        // as a size.
        if (base::isNaN(newWidth)) {
            newWidth = _originalSkinWidth;
        } else if (!base::isNaN(_originalSkinWidth)) {
            newWidth = std::max(newWidth, _originalSkinWidth);
        }
        if (base::isNaN(newWidth)) newWidth = 0;
    }

    double newHeight = explicitHeight;
    if (needsHeight) {
        newHeight = label ? HELPER_POINT.y : base::NaN;
        const double gap = effectiveGap(_paddingTop, _paddingBottom);
        // Follows the same order as the width, so that both dimensions describe one arrangement.
        if (accessoryFirst) {
            newHeight = addIconHeight(addAccessoryHeight(newHeight, gap), gap);
        } else {
            newHeight = addAccessoryHeight(addIconHeight(newHeight, gap), gap);
        }
        newHeight += _paddingTop + _paddingBottom;
        if (base::isNaN(newHeight)) {
            newHeight = _originalSkinHeight;
        } else if (!base::isNaN(_originalSkinHeight)) {
            newHeight = std::max(newHeight, _originalSkinHeight);
        }
        if (base::isNaN(newHeight)) newHeight = 0;
    }
    return setSizeInternal(newWidth, newHeight, false);
}

void BaseDefaultItemRenderer::layoutContent()
{
    // The label must know its limit before it is validated, and all parts must be validated before
    // their sizes are used for placement.
    refreshMaxLabelWidth(false);
    const bool label = hasLabel();
    if (label) _labelTextRenderer->validate();
    validateIfControl(_accessory);
    validateIfControl(_currentIcon);

    // Manual parts are kept out of the grouping, so they neither shift the others nor are shifted
    // by them.
    const bool iconInLayout = _currentIcon && _iconPosition != ICON_POSITION_MANUAL;
    const bool accessoryInLayout = _accessory && _accessoryPosition != ACCESSORY_POSITION_MANUAL;
    const double accessoryGap = base::isNaN(_accessoryGap) ? _gap : _accessoryGap;

    if (label && iconInLayout && accessoryInLayout) {
        DisplayObject& text = _labelTextRenderer->displayObject();
        // The text is placed alone first; each further part is then set against it and pushes it
        // aside as the alignment requires.
        positionSingleChild(text);
        if (_layoutOrder == LAYOUT_ORDER_LABEL_ACCESSORY_ICON) {
            positionRelativeToOthers(*_accessory, text, nullptr, _accessoryPosition, accessoryGap);
            std::string_view iconPosition = _iconPosition;
            // positionRelativeToOthers() has no branch for the baseline positions and would leave
            // the icon unplaced, so they are reduced to plain left and right here.
            if (iconPosition == ICON_POSITION_LEFT_BASELINE) iconPosition = ICON_POSITION_LEFT;
            if (iconPosition == ICON_POSITION_RIGHT_BASELINE) iconPosition = ICON_POSITION_RIGHT;
            positionRelativeToOthers(*_currentIcon, text, _accessory.get(), iconPosition, _gap);
        } else {
            // In this order label and icon form a pair first, and the accessory is then placed
            // against the pair as a whole.
            positionLabelAndIcon();
            positionRelativeToOthers(*_accessory, text, _currentIcon.get(), _accessoryPosition, accessoryGap);
        }
    } else if (label) {
        DisplayObject& text = _labelTextRenderer->displayObject();
        positionSingleChild(text);
        if (iconInLayout) {
            positionLabelAndIcon();
        } else if (accessoryInLayout) {
            positionRelativeToOthers(*_accessory, text, nullptr, _accessoryPosition, accessoryGap);
        }
    } else if (iconInLayout) {
        positionSingleChild(*_currentIcon);
        if (accessoryInLayout) {
            positionRelativeToOthers(*_accessory, *_currentIcon, nullptr, _accessoryPosition, accessoryGap);
        }
    } else if (accessoryInLayout) {
        positionSingleChild(*_accessory);
    }

    if (_accessory) {
        // A manual accessory returns to the top left padding in each pass. Without that, the
        // offsets added below would pile up from one layout to the next.
        if (!accessoryInLayout) {
            _accessory->setX(_paddingLeft);
            _accessory->setY(_paddingTop);
        }
        _accessory->setX(_accessory->x() + _accessoryOffsetX);
        _accessory->setY(_accessory->y() + _accessoryOffsetY);
    }
    offsetIconAndLabel(iconInLayout, label);
}

// Places object on one side of a group made of first and, if given, second, and shifts the group
// to make room. With centre alignment, a group at x 100 with width 100, an object of 40 and a gap
// of 10, the group moves left by 25 to 75 and the object lands at 75 + 100 + 10 = 185, so the pair
// stays centred. A position other than the four handled moves nothing.
void BaseDefaultItemRenderer::positionRelativeToOthers(DisplayObject& object, DisplayObject& first,
                                                       DisplayObject* second, std::string_view position, double gap)
{
    // The group is the box around both members: one spanning 50 to 150 and another 20 to 45 give a
    // start of 20 and a width of 130.
    const double startX = second ? base::minNum(first.x(), second->x()) : first.x();
    const double startY = second ? base::minNum(first.y(), second->y()) : first.y();
    const double right = first.x() + first.width();
    const double bottom = first.y() + first.height();
    const double groupWidth = (second ? base::maxNum(right, second->x() + second->width()) : right) - startX;
    const double groupHeight = (second ? base::maxNum(bottom, second->y() + second->height()) : bottom) - startY;
    double newX = startX;
    double newY = startY;
    const double w = object.width();
    const double h = object.height();
    // An infinite gap pins the object to its own edge and the group to the opposite one. This case
    // is kept apart because infinity in the sums below would give unusable coordinates.
    const bool toEdge = gap == base::Infinity;

    if (position == ACCESSORY_POSITION_TOP) {
        if (toEdge) {
            object.setY(_paddingTop);
            newY = actualHeight - _paddingBottom - groupHeight;
        } else {
            // The group gives way by the full h + gap when aligned to the side the object goes on,
            // by half when centred, and not at all when aligned to the far side, where the object
            // extends outwards. The other three branches mirror this.
            if (_verticalAlign == VERTICAL_ALIGN_TOP) {
                newY += h + gap;
            } else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) {
                newY += (h + gap) / 2;
            }
            object.setY(newY - h - gap);
        }
    } else if (position == ACCESSORY_POSITION_RIGHT) {
        if (toEdge) {
            object.setX(actualWidth - _paddingRight - w);
            newX = _paddingLeft;
        } else {
            if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
                newX -= w + gap;
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
                newX -= (w + gap) / 2;
            }
            object.setX(newX + groupWidth + gap);
        }
    } else if (position == ACCESSORY_POSITION_BOTTOM) {
        if (toEdge) {
            object.setY(actualHeight - _paddingBottom - h);
            newY = _paddingTop;
        } else {
            if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
                newY -= h + gap;
            } else if (_verticalAlign == VERTICAL_ALIGN_MIDDLE) {
                newY -= (h + gap) / 2;
            }
            object.setY(newY + groupHeight + gap);
        }
    } else if (position == ACCESSORY_POSITION_LEFT) {
        if (toEdge) {
            object.setX(_paddingLeft);
            newX = actualWidth - _paddingRight - groupWidth;
        } else {
            // With a group at 10, an object of 20 and a gap of 5, the group moves to 35 and the
            // object takes its old place at 10.
            if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
                newX += w + gap;
            } else if (_horizontalAlign == HORIZONTAL_ALIGN_CENTER) {
                newX += (w + gap) / 2;
            }
            object.setX(newX - gap - w);
        }
    }

    // Both members move by the same amount, so their arrangement within the group is kept.
    const double dx = newX - startX;
    const double dy = newY - startY;
    first.setX(first.x() + dx);
    first.setY(first.y() + dy);
    if (second) {
        second->setX(second->x() + dx);
        second->setY(second->y() + dy);
    }

    // On the other axis the object is aligned within the padded area of the renderer, not against
    // the group. In the centred case, a height of 60 with paddings of 10 and an object of 20 gives
    // y = 10 + (60 - 20 - 20) / 2 = 20.
    if (position == ACCESSORY_POSITION_LEFT || position == ACCESSORY_POSITION_RIGHT) {
        if (_verticalAlign == VERTICAL_ALIGN_TOP) {
            object.setY(_paddingTop);
        } else if (_verticalAlign == VERTICAL_ALIGN_BOTTOM) {
            object.setY(actualHeight - _paddingBottom - h);
        } else {
            object.setY(_paddingTop + (actualHeight - _paddingTop - _paddingBottom - h) / 2);
        }
    } else if (position == ACCESSORY_POSITION_TOP || position == ACCESSORY_POSITION_BOTTOM) {
        if (_horizontalAlign == HORIZONTAL_ALIGN_LEFT) {
            object.setX(_paddingLeft);
        } else if (_horizontalAlign == HORIZONTAL_ALIGN_RIGHT) {
            object.setX(actualWidth - _paddingRight - w);
        } else {
            object.setX(_paddingLeft + (actualWidth - _paddingLeft - _paddingRight - w) / 2);
        }
    }
}

} // namespace kit::controls::renderers
