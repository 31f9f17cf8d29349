/*
 * Shows a value within a range as a thumb on an invisible track, and turns touches on either of
 * them back into a value. Setters store their input and invalidate; draw() then styles the thumb,
 * measures it and lays it out. Dragging the thumb maps the finger's position to a value, while
 * pressing the track moves the value by pages towards the pressed place, repeated by a timer. Both
 * ways end in setValue(), which decides whether a change event is sent. The two touch handlers
 * share one touch id, so while one of them follows a finger the other does not start.
 */
#include "kit/controls/SimpleScrollBar.h"

#include "base/Numbers.h"
#include "base/Point.h"
#include "base/PropertyTable.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "kit/controls/Button.h"
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"
#include "kit/events/KitEventType.h"
#include "kit/utils/math/MathUtils.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

#include <algorithm>

namespace kit::controls {

namespace {

using engine::events::Event;
using engine::events::Touch;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using kit::events::KitEventType;
namespace math = kit::utils::math;

// One list serves every scroll bar, which saves an allocation for each touch event. Its contents
// are valid only within the handler that filled it.
TouchEvent::TouchList& helperTouches()
{
    static TouchEvent::TouchList touches;
    return touches;
}

// Empties the shared list on every way out of a handler, early returns included, so that the next
// event does not find old touches in it.
struct ClearHelperTouches {
    ~ClearHelperTouches() { helperTouches().clear(); }
};

// A static inside a function is built on first use, so the default can be set at any time during
// start-up. It is empty until set, and initialize() copes with that.
SimpleScrollBar::ThumbFactory& defaultThumbFactoryStore()
{
    static SimpleScrollBar::ThumbFactory factory;
    return factory;
}

// Skips a property that the target lacks or cannot write, so a factory may return a thumb that has
// no such property.
void setIfPresent(base::Object& target, std::string_view name, const base::Value& value)
{
    const base::PropertyTable::Entry* entry = base::PropertyTable::find(target, name);
    if (entry && entry->writable()) entry->setValue(target, value);
}

} // namespace

// NaN marks what has not been measured or touched yet; autoSizeIfNeeded() tests the thumb's
// original size for it.
SimpleScrollBar::SimpleScrollBar()
    : thumbOriginalWidth(base::NaN), thumbOriginalHeight(base::NaN), _touchStartX(base::NaN), _touchStartY(base::NaN),
      _thumbStartX(base::NaN), _thumbStartY(base::NaN), _touchValue(base::NaN)
{
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &SimpleScrollBar::removedFromStageHandler));
}

// The timer's listener points at this object, so the timer must not go on ticking after it is
// gone.
SimpleScrollBar::~SimpleScrollBar()
{
    if (_repeatTimer) _repeatTimer->stop();
}

const SimpleScrollBar::ThumbFactory& SimpleScrollBar::defaultThumbFactory()
{
    return defaultThumbFactoryStore();
}

void SimpleScrollBar::setDefaultThumbFactory(ThumbFactory factory)
{
    defaultThumbFactoryStore() = std::move(factory);
}

void SimpleScrollBar::setDirection(std::string_view value)
{
    if (_direction == value) return;
    _direction = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Without clampToRange the value may lie outside the range, and layout() then shortens the thumb.
// During a drag with liveDragging off the value still changes, but the event is held back and
// thumb_touchHandler() sends it at the end.
void SimpleScrollBar::setValue(double value)
{
    if (clampToRange) value = math::clamp(value, _minimum, _maximum);
    if (_value == value) return;
    _value = value;
    invalidate(INVALIDATION_FLAG_DATA);
    if (liveDragging || !_isDragging) dispatchEventWith(Event::CHANGE);
}

// The value is not clamped again when a limit moves, so callers should set the range before the
// value. The same goes for the maximum.
void SimpleScrollBar::setMinimum(double value)
{
    if (_minimum == value) return;
    _minimum = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::setMaximum(double value)
{
    if (_maximum == value) return;
    _maximum = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

// A page of 0 stands for no page set: layout() then takes the whole range as the page.
void SimpleScrollBar::setPage(double value)
{
    if (_page == value) return;
    _page = value;
    invalidate(INVALIDATION_FLAG_DATA);
}

// Generates the setters that differ only in their field. A new repeat delay does not affect a
// press in progress; startRepeatTimer() reads it at the next one.
#define KIT_STYLE_SETTER(Name, field)                                                                                  \
    void SimpleScrollBar::Name(double value)                                                                           \
    {                                                                                                                  \
        if (field == value) return;                                                                                    \
        field = value;                                                                                                 \
        invalidate(INVALIDATION_FLAG_STYLES);                                                                          \
    }
KIT_STYLE_SETTER(setPaddingTop, _paddingTop)
KIT_STYLE_SETTER(setPaddingRight, _paddingRight)
KIT_STYLE_SETTER(setPaddingBottom, _paddingBottom)
KIT_STYLE_SETTER(setPaddingLeft, _paddingLeft)
KIT_STYLE_SETTER(setRepeatDelay, _repeatDelay)
#undef KIT_STYLE_SETTER

const std::shared_ptr<kit::core::PropertyProxy>& SimpleScrollBar::thumbProperties()
{
    // The bag is created on first access, already wired so that a later change to it restyles the
    // thumb.
    if (!_thumbProperties) {
        _thumbProperties = base::make<kit::core::PropertyProxy>(
            kit::core::PropertyProxy::ChangeCallback(this, [this] { thumbProperties_onChange(); }));
    }
    return _thumbProperties;
}

// Takes a property bag as it is, builds one from another kind of object, or starts an empty one
// for null, so the field is set afterwards whatever was passed.
void SimpleScrollBar::setThumbProperties(const base::Value& value)
{
    auto proxy = value.asObject<kit::core::PropertyProxy>();
    if (_thumbProperties && proxy == _thumbProperties) return;
    const kit::core::PropertyProxy::ChangeCallback callback(this, [this] { thumbProperties_onChange(); });
    // The old bag may live on elsewhere, and without this its changes would go on invalidating
    // this bar.
    if (_thumbProperties) _thumbProperties->removeOnChangeCallback(callback);
    if (!proxy) {
        proxy =
            value.isNullish() ? base::make<kit::core::PropertyProxy>() : kit::core::PropertyProxy::fromObject(value);
    }
    _thumbProperties = std::move(proxy);
    _thumbProperties->addOnChangeCallback(callback);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void SimpleScrollBar::thumbProperties_onChange()
{
    invalidate(INVALIDATION_FLAG_STYLES);
}

void SimpleScrollBar::dispose()
{
    // Stopped before the base class takes the control apart, so that no tick reaches a disposed
    // bar.
    stopRepeatTimer();
    KitControl::dispose();
}

// ---- parts and drawing

void SimpleScrollBar::initialize()
{
    // The track is added before the thumb, so the thumb lies on top and gets the touches where
    // they overlap. Its size here is provisional, as layout() stretches it over the whole bar.
    if (!_track) {
        _track = base::make<engine::display::Quad>(10, 10, 0xff00ff);
        _track->setAlpha(0); // invisible, still hit by touches
        _track->addEventListener(TouchEvent::TOUCH, Listener(this, &SimpleScrollBar::track_touchHandler));
        addChild(_track);
    }
    if (!_thumb) {
        // The bar's own factory comes before the default one, and a plain button steps in if there
        // is no factory or it returns null. The rest of the class can therefore use the thumb
        // without a test once this has run.
        const ThumbFactory& factory = thumbFactory ? thumbFactory : defaultThumbFactory();
        _thumb = factory ? factory() : nullptr;
        if (!_thumb) _thumb = base::make<Button>(); // skinned by its name or thumbProperties
        _thumb->nameList()->add(thumbName);
        setIfPresent(*_thumb, "label", base::Value(std::string()));
        setIfPresent(*_thumb, "keepDownStateOnRollOut", base::Value(true));
        _thumb->addEventListener(TouchEvent::TOUCH, Listener(this, &SimpleScrollBar::thumb_touchHandler));
        addChild(_thumb);
    }
}

// Styles come before the measuring, because they can change the thumb's size, and the layout comes
// last because it needs both the thumb's original size and the bar's own.
void SimpleScrollBar::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);

    if (stylesInvalid) refreshThumbStyles();
    if (stateInvalid) _thumb->setIsEnabled(isEnabled());
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (dataInvalid || stylesInvalid || sizeInvalid) layout();
}

void SimpleScrollBar::refreshThumbStyles()
{
    if (_thumbProperties) _thumbProperties->applyTo(*_thumb);
}

bool SimpleScrollBar::autoSizeIfNeeded()
{
    // Measured only once, before layout() stretches the thumb. Measuring again later would take
    // the stretched length for the original.
    if (base::isNaN(thumbOriginalWidth) || base::isNaN(thumbOriginalHeight)) {
        _thumb->validate();
        thumbOriginalWidth = _thumb->width();
        thumbOriginalHeight = _thumb->height();
    }
    const bool needsWidth = base::isNaN(explicitWidth);
    const bool needsHeight = base::isNaN(explicitHeight);
    if (!needsWidth && !needsHeight) return false;

    const double range = _maximum - _minimum;
    const double page = _page == 0 ? range / 10 : _page;
    // The thumb's length for a free-standing bar; a range and page of nothing (0/0) measure the
    // thumb alone.
    const auto freeLength = [&](double original) {
        if (range > 0) return 0.0;
        const double scaled = original * range / page;
        return base::isNaN(scaled) ? original : std::max(original, scaled);
    };
    const bool vertical = _direction == DIRECTION_VERTICAL;
    double newWidth = explicitWidth;
    double newHeight = explicitHeight;
    // Across its direction the bar is as thick as the thumb plus padding: a vertical bar with a
    // thumb 10 wide and paddings of 2 on each side is 14 wide.
    if (needsWidth)
        newWidth = (vertical ? thumbOriginalWidth : freeLength(thumbOriginalWidth)) + _paddingLeft + _paddingRight;
    if (needsHeight)
        newHeight = (vertical ? freeLength(thumbOriginalHeight) : thumbOriginalHeight) + _paddingTop + _paddingBottom;
    return setSizeInternal(newWidth, newHeight, false);
}

void SimpleScrollBar::layout()
{
    _track->setWidth(actualWidth);
    _track->setHeight(actualHeight);
    const double range = _maximum - _minimum;
    // With no range there is nothing to scroll, so the thumb is hidden; returning here also keeps
    // the divisions by the range below from dividing by 0.
    _thumb->setVisible(range > 0);
    if (!(range > 0)) return;
    _thumb->validate();

    // Capped at the range so that the thumb is at most as long as the track.
    const double page = std::min(range, _page == 0 ? range : _page);
    double overshoot = 0;
    if (_value < _minimum) {
        overshoot = _minimum - _value;
    } else if (_value > _maximum) {
        overshoot = _value - _maximum;
    }
    // The thumb takes the same share of the track as the page has of the range: 200 of track, a
    // page of 120 and a range of 300 give 80. A value 30 past the end shortens it by 80 * 30 / 120
    // = 20, to 60.
    const auto thumbLength = [&](double content) {
        double length = content * page / range;
        const double shrink = std::min(length, content - length);
        length -= shrink * overshoot / (range * length / content);
        return length;
    };
    if (_direction == DIRECTION_VERTICAL) {
        const double content = actualHeight - _paddingTop - _paddingBottom;
        _thumb->setWidth(thumbOriginalWidth);
        // The thumb's own minimum length counts if it has one, otherwise its original length, so
        // that a long range does not shrink it to a sliver.
        const double minimumLength = _thumb->minHeight() > 0 ? _thumb->minHeight() : thumbOriginalHeight;
        _thumb->setHeight(std::max(minimumLength, thumbLength(content)));
        _thumb->setX((actualWidth - _thumb->width()) * 0.5);
        // Read after the height is set, since the travel is what the thumb leaves free. With a
        // travel of 120, value 150 in a range from 0 to 300 puts it 60 below the padding; the
        // clamp holds it at the end when the value overshoots.
        const double travel = content - _thumb->height();
        _thumb->setY(_paddingTop + std::max(0.0, std::min(travel, travel * (_value - _minimum) / range)));
    } else {
        const double content = actualWidth - _paddingLeft - _paddingRight;
        const double minimumLength = _thumb->minWidth() > 0 ? _thumb->minWidth() : thumbOriginalWidth;
        _thumb->setWidth(std::max(minimumLength, thumbLength(content)));
        _thumb->setHeight(thumbOriginalHeight);
        const double travel = content - _thumb->width();
        _thumb->setX(_paddingLeft + std::max(0.0, std::min(travel, travel * (_value - _minimum) / range)));
        _thumb->setY((actualHeight - _thumb->height()) * 0.5);
    }
}

// Adds the finger's movement since the touch began to the thumb's starting place. With a bar of
// 200 and a thumb of 80 the travel is 120; a thumb that started at 30 and was dragged by 30 stands
// at 60, which in a range from 0 to 300 is 150.
double SimpleScrollBar::locationToValue(double x, double y) const
{
    double travel;
    double position;
    if (_direction == DIRECTION_VERTICAL) {
        travel = actualHeight - _thumb->height();
        position = std::min(std::max(0.0, _thumbStartY + y - _touchStartY), travel);
    } else {
        travel = actualWidth - _thumb->width();
        position = std::min(std::max(0.0, _thumbStartX + x - _touchStartX), travel);
    }
    // A thumb that fills the bar has nowhere to go: the value stays at the minimum, not 0/0.
    if (!(travel > 0)) return _minimum;
    return _minimum + position / travel * (_maximum - _minimum);
}

// A step of 0 means free movement, with no rounding; a step of 5 turns 12 into 10.
double SimpleScrollBar::roundToStep(double value) const
{
    return _step != 0 ? math::roundToNearest(value, _step) : value;
}

// Goes one page towards the pressed value but not past it. From 0 with a page of 120 and a press
// at 250, repeated calls without a step give 120, 240 and 250, after which the values are equal
// and nothing more happens.
void SimpleScrollBar::adjustPage()
{
    double newValue;
    if (_touchValue < _value) {
        newValue = std::max(_touchValue, _value - _page);
    } else if (_touchValue > _value) {
        newValue = std::min(_touchValue, _value + _page);
    } else {
        return;
    }
    setValue(roundToStep(newValue));
}

void SimpleScrollBar::startRepeatTimer()
{
    // A delay of 0 or less, or NaN, turns repeating off, and a press then moves one page only.
    if (!(_repeatDelay > 0)) return;
    if (!_repeatTimer) {
        _repeatTimer = base::make<platform::Timer>(_repeatDelay * 1000);
        _repeatTimer->addEventListener(
            platform::TimerEvent::TIMER,
            platform::EventDispatcher::Listener(this, &SimpleScrollBar::repeatTimer_timerHandler));
    } else {
        // The count has to start afresh with each press, because repeatTimer_timerHandler() uses
        // it to tell a short press from a held one. The delay is kept in seconds and the timer
        // takes milliseconds.
        _repeatTimer->reset();
        _repeatTimer->setDelay(_repeatDelay * 1000);
    }
    _repeatTimer->start();
}

void SimpleScrollBar::stopRepeatTimer()
{
    if (_repeatTimer) _repeatTimer->stop();
}

void SimpleScrollBar::repeatTimer_timerHandler(platform::Event&)
{
    // The first four ticks are let pass, so that a short press moves a single page. With a delay
    // of 0.05 the second page comes after about 250 ms, and more follow every 50 ms.
    if (_repeatTimer && _repeatTimer->currentCount() >= 5) adjustPage();
}

void SimpleScrollBar::removedFromStageHandler()
{
    // Off the stage the end of the touch may not arrive, and an id kept here would block every
    // later touch.
    _touchPointID = -1;
    stopRepeatTimer();
}

// ---- touches

void SimpleScrollBar::thumb_touchHandler(Event* event)
{
    ClearHelperTouches clear;
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent || !isEnabled() || !_thumb) return;
    TouchEvent::TouchList& touches = helperTouches();
    touchEvent->getTouches(_thumb.get(), {}, touches);
    // With no touch being followed, only one that has just begun on the thumb is taken up; a
    // finger that slides onto it from elsewhere is ignored.
    if (_touchPointID < 0) {
        for (const auto& touch : touches) {
            if (touch->phase() != TouchPhase::BEGAN) continue;
            const base::Point location = touch->getLocation(*this);
            // Both starting points are kept in the bar's own coordinates, so the thumb follows the
            // finger from where it was gripped and does not jump to centre on it.
            _touchStartX = location.x;
            _touchStartY = location.y;
            _thumbStartX = _thumb->x();
            _thumbStartY = _thumb->y();
            _touchPointID = touch->id();
            _isDragging = true;
            dispatchEventWith(KitEventType::BEGIN_INTERACTION);
            return;
        }
        return;
    }
    for (const auto& touch : touches) {
        // Other fingers on the thumb are passed over; only the one that began the drag moves it.
        if (touch->id() != _touchPointID) continue;
        if (touch->phase() == TouchPhase::MOVED) {
            const base::Point location = touch->getLocation(*this);
            setValue(roundToStep(locationToValue(location.x, location.y)));
        } else if (touch->phase() == TouchPhase::ENDED) {
            // The drag is marked as over before the events go out, so a listener that sets the
            // value gets its change event at once. With liveDragging off, the single held-back
            // change is sent before the end of the interaction.
            _touchPointID = -1;
            _isDragging = false;
            if (!liveDragging) dispatchEventWith(Event::CHANGE);
            dispatchEventWith(KitEventType::END_INTERACTION);
        }
        return;
    }
}

void SimpleScrollBar::track_touchHandler(Event* event)
{
    ClearHelperTouches clear;
    if (!isEnabled()) {
        _touchPointID = -1;
        return;
    }
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    if (!touchEvent || !_track) return;
    TouchEvent::TouchList& touches = helperTouches();
    touchEvent->getTouches(_track.get(), {}, touches);
    if (_touchPointID < 0) {
        for (const auto& touch : touches) {
            if (touch->phase() != TouchPhase::BEGAN) continue;
            _touchPointID = touch->id();
            const base::Point location = touch->getLocation(*this);
            // Making both starting points equal cancels them out in locationToValue(), so the
            // pressed place itself is turned into a value. They must be set before that call.
            _touchStartX = _thumbStartX = location.x;
            _touchStartY = _thumbStartY = location.y;
            _touchValue = locationToValue(location.x, location.y);
            // The first page moves at once; the timer only takes care of the repeats while the
            // finger stays down.
            adjustPage();
            startRepeatTimer();
            return;
        }
        return;
    }
    for (const auto& touch : touches) {
        // Moves are ignored, so the target stays where the finger first came down until it is
        // lifted.
        if (touch->id() == _touchPointID && touch->phase() == TouchPhase::ENDED) {
            _touchPointID = -1;
            stopRepeatTimer();
            return;
        }
    }
}

const base::PropertyTable& SimpleScrollBar::properties()
{
    using P = base::PropertyTable;
    using C = SimpleScrollBar;
    // Built once on first use and chained to the base control's table, so inherited properties can
    // be found by name as well. Values written through it go through the setters and so invalidate
    // the bar as usual.
    static const P table(&KitControl::properties(),
                         {
                             P::property<&C::direction, &C::setDirection>("direction"),
                             P::property<&C::value, &C::setValue>("value"),
                             P::property<&C::minimum, &C::setMinimum>("minimum"),
                             P::property<&C::maximum, &C::setMaximum>("maximum"),
                             P::property<&C::step, &C::setStep>("step"),
                             P::property<&C::page, &C::setPage>("page"),
                             P::property<&C::paddingTop, &C::setPaddingTop>("paddingTop"),
                             P::property<&C::paddingRight, &C::setPaddingRight>("paddingRight"),
                             P::property<&C::paddingBottom, &C::setPaddingBottom>("paddingBottom"),
                             P::property<&C::paddingLeft, &C::setPaddingLeft>("paddingLeft"),
                             P::property<&C::repeatDelay, &C::setRepeatDelay>("repeatDelay"),
                         });
    return table;
}

} // namespace kit::controls
