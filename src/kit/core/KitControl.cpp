/*
 * Carries a control from a changed property to a redraw. A setter such as setMinWidth() stores its
 * value and calls invalidate(), which records a flag and, once the control is on the stage, puts
 * it in the validation queue; validate() then runs draw() and clears the flags. Flags raised while
 * draw() runs are kept apart and become the next round's flags. Sizes pass through
 * setSizeInternal(), which settles explicit against measured values and resizes the hit area. The
 * default factories, the scissor setter and the current scissor rectangle are shared by all
 * controls.
 */
#include "kit/core/KitControl.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/PropertyTable.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/utils/ScopeExit.h"
#include "kit/controls/text/BitmapFontTextRenderer.h"
#include "kit/controls/text/StageTextTextEditor.h"
#include "kit/core/TokenList.h"
#include "kit/core/ValidationQueue.h"
#include "kit/events/KitEventType.h"

#include <algorithm>
#include <limits>

namespace kit::core {

namespace {

using engine::events::Event;

// A control that re-queues itself from inside its own validation this many times in a row goes
// to the next frame's list.
constexpr std::int32_t kDelayAfterRequeues = 10;
// Room for the flags a control is usually invalidated with, made with the control: a later
// invalidation, on any frame, then adds its flag without allocating.
constexpr std::size_t kFlagRoom = 4;

std::shared_ptr<ITextEditor> newStageTextTextEditor()
{
    return base::make<controls::text::StageTextTextEditor>();
}

struct Statics {
    // Empty while no clipped control is being drawn; render() narrows it on the way into one and
    // puts the outer value back on the way out.
    std::optional<base::Rectangle> currentScissorRect;
    KitControl::TextRendererFactory textRendererFactory = [] {
        return std::shared_ptr<ITextRenderer>(base::make<controls::text::BitmapFontTextRenderer>());
    };
    KitControl::TextEditorFactory textEditorFactory = newStageTextTextEditor;
    KitControl::ScissorSetter scissorSetter;
};

Statics& statics()
{
    static Statics s;
    return s;
}

bool isAll(std::string_view flag)
{
    return flag.empty() || flag == KitControl::INVALIDATION_FLAG_ALL;
}

void applyScissor(engine::core::RenderSupport& support, const base::Rectangle* rect)
{
    if (const auto& setter = statics().scissorSetter) setter(support, rect);
}

} // namespace

// A NaN explicit size means "not set", which makes setSizeInternal() use the measured value; the
// infinite maxima leave that value without an upper limit.
KitControl::KitControl()
    : explicitWidth(base::NaN), explicitHeight(base::NaN), _nameList(base::make<TokenList>()),
      _maxWidth(base::Infinity), _maxHeight(base::Infinity)
{
    _invalidationFlags.reserve(kFlagRoom);
    addEventListener(Event::ADDED_TO_STAGE, Listener(this, &KitControl::initialize_addedToStageHandler));
}

KitControl::~KitControl() = default;

ValidationQueue& KitControl::validationQueue()
{
    return *ValidationQueue::instance();
}

const std::optional<base::Rectangle>& KitControl::currentScissorRect()
{
    return statics().currentScissorRect;
}

const KitControl::TextRendererFactory& KitControl::defaultTextRendererFactory()
{
    return statics().textRendererFactory;
}

void KitControl::setDefaultTextRendererFactory(TextRendererFactory factory)
{
    statics().textRendererFactory = std::move(factory);
}

const KitControl::TextEditorFactory& KitControl::defaultTextEditorFactory()
{
    return statics().textEditorFactory;
}

void KitControl::setDefaultTextEditorFactory(TextEditorFactory factory)
{
    statics().textEditorFactory = std::move(factory);
}

void KitControl::setScissorSetter(ScissorSetter setter)
{
    statics().scissorSetter = std::move(setter);
}

// ---- flags and validation

bool KitControl::hasFlag(const std::vector<std::string>& flags, std::string_view flag)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

void KitControl::addFlag(std::vector<std::string>& flags, std::string_view flag)
{
    if (!hasFlag(flags, flag)) flags.emplace_back(flag);
}

void KitControl::queue(bool delay)
{
    // If sharedAs() gives no pointer the control is not queued, but the flags already recorded
    // stay.
    if (auto self = sharedAs<KitControl>()) validationQueue().addControl(self, delay);
}

void KitControl::invalidate(std::string_view flag)
{
    // Both are read before the flag is added, since they tell whether an earlier call has already
    // queued the control.
    const bool wasInvalid = isInvalid();
    const bool wasDelayedInvalid = _isValidating && !_delayedInvalidationFlags.empty();
    if (isAll(flag)) {
        if (_isValidating) {
            // Setting _isAllInvalid here would be lost, because validate() resets it when draw()
            // ends; the delayed list survives that reset.
            addFlag(_delayedInvalidationFlags, INVALIDATION_FLAG_ALL);
        } else {
            _isAllInvalid = true;
        }
    } else {
        addFlag(_isValidating ? _delayedInvalidationFlags : _invalidationFlags, flag);
    }
    if (!stage()) return; // recorded; queued when the control reaches the stage

    if (_isValidating) {
        if (wasDelayedInvalid) return;
        // Counts the draws in a row that invalidated their own control, once per draw() however
        // many flags it raises. With a limit of 10, the first nine ask for the normal queue and
        // the tenth and later ones for the delayed one. An invalidation from outside draw() that
        // finds the control valid starts again at 0.
        ++_invalidateCount;
        queue(_invalidateCount >= kDelayAfterRequeues);
        return;
    }
    if (wasInvalid) return;
    _invalidateCount = 0;
    queue(false);
}

bool KitControl::isInvalid(std::string_view flag) const
{
    // This answers yes for whatever flag is asked. Flags raised by a running draw() sit in the
    // delayed list and are not seen here until that draw() ends.
    if (_isAllInvalid) return true;
    if (flag.empty()) return !_invalidationFlags.empty();
    return hasFlag(_invalidationFlags, flag);
}

void KitControl::validate()
{
    if (!stage() || !isInvalid()) return;
    if (_isValidating) {
        // From inside the control's own draw(): later, not recursively.
        queue(true);
        return;
    }
    _isValidating = true;
    // Also when draw() throws: the flags it saw count as drawn, so the next invalidation queues
    // the control again instead of finding it still invalid and never queued.
    engine::utils::ScopeExit done([this] {
        // Clearing comes before merging, so that only what draw() raised remains: if "size" was
        // set and draw() invalidates "state", the control ends up invalid for "state" alone,
        // already queued by invalidate().
        _invalidationFlags.clear();
        _isAllInvalid = false;
        for (const std::string& flag : _delayedInvalidationFlags) {
            if (flag == INVALIDATION_FLAG_ALL) {
                _isAllInvalid = true;
            } else {
                addFlag(_invalidationFlags, flag);
            }
        }
        _delayedInvalidationFlags.clear();
        _isValidating = false;
    });
    draw();
}

void KitControl::initialize_addedToStageHandler(Event* event)
{
    if (!event || event->target() != static_cast<engine::events::EventDispatcher*>(this)) return;
    if (!_isInitialized) {
        // Runs once in the control's life. isInitialized() is still false inside initialize() and
        // already true for listeners of INITIALIZE. On a later addition to the stage only the
        // pending flags matter.
        initialize();
        invalidate();
        _isInitialized = true;
        dispatchEventWith(events::KitEventType::INITIALIZE);
    }
    if (isInvalid()) {
        _invalidateCount = 0;
        queue(false);
    }
}

// ---- size

void KitControl::setSize(double width, double height)
{
    // The explicit sizes are stored first because setSizeInternal() reads them and ignores its
    // arguments wherever they are set.
    explicitWidth = width;
    explicitHeight = height;
    setSizeInternal(width, height, true);
}

bool KitControl::setSizeInternal(double width, double height, bool canInvalidate)
{
    // The limits bind only a measured size: with a minimum of 50 and a maximum of 200, a measured
    // 30 becomes 50 and 300 becomes 200, while an explicit 300 stays 300.
    width = base::isNaN(explicitWidth) ? base::minNum(_maxWidth, base::maxNum(_minWidth, width)) : explicitWidth;
    height = base::isNaN(explicitHeight) ? base::minNum(_maxHeight, base::maxNum(_minHeight, height)) : explicitHeight;

    bool changed = false;
    if (actualWidth != width) { // NaN on either side counts as a change
        actualWidth = width;
        // The hit area is widened to the touch minimum and centred on the control: a width of 20
        // with a minimum of 44 gives a hit width of 44 starting at x = -12.
        _hitArea.width = base::maxNum(width, _minTouchWidth);
        _hitArea.x = (actualWidth - _hitArea.width) * 0.5;
        // An infinite width gives infinity minus infinity, which is NaN, and would leave the area
        // without a usable origin.
        if (base::isNaN(_hitArea.x)) _hitArea.x = 0;
        changed = true;
    }
    if (actualHeight != height) {
        actualHeight = height;
        _hitArea.height = base::maxNum(height, _minTouchHeight);
        _hitArea.y = (actualHeight - _hitArea.height) * 0.5;
        if (base::isNaN(_hitArea.y)) _hitArea.y = 0;
        changed = true;
    }
    if (changed) {
        // With canInvalidate false the size flag is left out, but RESIZE is still sent and the
        // result still reports the change.
        if (canInvalidate) invalidate(INVALIDATION_FLAG_SIZE);
        dispatchEventWith(events::KitEventType::RESIZE);
    }
    return changed;
}

void KitControl::setWidth(double value)
{
    // NaN never equals itself, so clearing a width that is already unset needs its own test to
    // count as no change.
    if (explicitWidth == value || (base::isNaN(explicitWidth) && base::isNaN(value))) return;
    explicitWidth = value;
    setSizeInternal(value, actualHeight, true);
}

void KitControl::setHeight(double value)
{
    if (explicitHeight == value || (base::isNaN(explicitHeight) && base::isNaN(value))) return;
    explicitHeight = value;
    setSizeInternal(actualWidth, value, true);
}

// ---- properties

namespace {

void refuseNaN(double value, const char* message)
{
    // Callers compare with the stored limit first; NaN fails that comparison and so reaches this
    // check. The throw comes before the field is written, so the old limit stays in force.
    if (base::isNaN(value)) throw base::ArgumentError(message);
}

} // namespace

void KitControl::setMinWidth(double value)
{
    if (_minWidth == value) return;
    refuseNaN(value, "minWidth cannot be NaN");
    _minWidth = value;
    // The actual width is not touched here; the new limit takes effect when setSizeInternal() next
    // runs.
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KitControl::setMinHeight(double value)
{
    if (_minHeight == value) return;
    refuseNaN(value, "minHeight cannot be NaN");
    _minHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KitControl::setMaxWidth(double value)
{
    if (_maxWidth == value) return;
    refuseNaN(value, "maxWidth cannot be NaN");
    _maxWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KitControl::setMaxHeight(double value)
{
    if (_maxHeight == value) return;
    refuseNaN(value, "maxHeight cannot be NaN");
    _maxHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KitControl::setMinTouchWidth(double value)
{
    _minTouchWidth = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KitControl::setMinTouchHeight(double value)
{
    _minTouchHeight = value;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void KitControl::setIsEnabled(bool value)
{
    _isEnabled = value;
    invalidate(INVALIDATION_FLAG_STATE);
}

std::string KitControl::name() const
{
    return _nameList->value();
}

void KitControl::setName(std::optional<std::string> value)
{
    _nameList->setValue(value ? std::optional<std::string_view>(*value) : std::nullopt);
    // Sprite gets the value read back from the name list rather than the argument, so the two
    // cannot hold different names.
    Sprite::setName(_nameList->value());
}

// ---- geometry, touch and drawing

base::Rectangle KitControl::getBounds(const engine::display::DisplayObject* targetSpace) const
{
    if (targetSpace == this) return {0, 0, actualWidth, actualHeight};
    // The box comes from the control's own size, not from its children. All four corners are
    // needed because of rotation: a 100 by 20 control turned a quarter has bounds 20 wide and 100
    // high.
    const base::Matrix m = getTransformationMatrix(targetSpace);
    const double big = std::numeric_limits<double>::max();
    // The extremes start reversed so that the first corner replaces them.
    double minX = big, maxX = -big, minY = big, maxY = -big;
    const base::Point corners[4] = {{0, 0}, {0, actualHeight}, {actualWidth, 0}, {actualWidth, actualHeight}};
    for (const base::Point& corner : corners) {
        const base::Point p = m.transformPoint(corner);
        if (minX > p.x) minX = p.x;
        if (maxX < p.x) maxX = p.x;
        if (minY > p.y) minY = p.y;
        if (maxY < p.y) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

engine::display::DisplayObject* KitControl::hitTest(const base::Point& localPoint, bool forTouch)
{
    // The clip is tested before anything else, so a child reaching outside it cannot be hit there.
    if (_clipRect && !_clipRect->containsPoint(localPoint)) return nullptr;
    // In this mode the control answers for its whole hit area, touch margin included, and its
    // children are never asked.
    if (_isQuickHitAreaEnabled) {
        if (forTouch && (!visible() || !touchable())) return nullptr;
        return _hitArea.containsPoint(localPoint) ? this : nullptr;
    }
    return Sprite::hitTest(localPoint, forTouch);
}

void KitControl::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (!_clipRect) {
        Sprite::render(support, parentAlpha);
        return;
    }
    const engine::display::Stage* const onStage = stage();
    base::Rectangle scissor = getBounds(onStage);
    scissor.x += _clipRect->x;
    scissor.y += _clipRect->y;
    scissor.width = _clipRect->width;
    scissor.height = _clipRect->height;

    auto& current = statics().currentScissorRect;
    // A copy, since `current` refers to the shared value that is overwritten below.
    const std::optional<base::Rectangle> previous = current;
    // A nested clip can only shrink the outer one: an outer span of 0 to 100 and an inner one of
    // 50 to 150 leave 50 to 100.
    if (previous) scissor = scissor.intersection(*previous);
    scissor.x = base::roundHalfUp(scissor.x);
    scissor.y = base::roundHalfUp(scissor.y);
    scissor.width = base::roundHalfUp(scissor.width);
    scissor.height = base::roundHalfUp(scissor.height);

    // Nothing of the control would show: it draws nothing, and the clipping stays as it was.
    if (scissor.isEmpty() || scissor.right() <= 0 || scissor.bottom() <= 0) return;
    if (onStage && (scissor.x >= onStage->stageWidth() || scissor.y >= onStage->stageHeight())) return;

    // Quads batched so far belong to the outer clip and must be drawn before the scissor changes;
    // for the same reason the control's own batch is finished before restore().
    support.finishQuadBatch();
    applyScissor(support, &scissor);
    current = scissor;
    auto restore = [&] {
        current = previous;
        applyScissor(support, previous ? &*previous : nullptr);
    };
    try {
        Sprite::render(support, parentAlpha);
    } catch (...) {
        // The rectangle is shared, so leaving it set after a throw would clip controls drawn later
        // to this one.
        restore();
        throw;
    }
    support.finishQuadBatch();
    restore();
}

const base::PropertyTable& KitControl::properties()
{
    using P = base::PropertyTable;
    using C = KitControl;
    // Built on the first call and chained to the display object's table. "name" is listed with
    // this class's own accessors so that writing it by name also updates the name list.
    static const P table(
        &engine::display::DisplayObject::properties(),
        {
            P::property<&C::minWidth, &C::setMinWidth>("minWidth"),
            P::property<&C::minHeight, &C::setMinHeight>("minHeight"),
            P::property<&C::maxWidth, &C::setMaxWidth>("maxWidth"),
            P::property<&C::maxHeight, &C::setMaxHeight>("maxHeight"),
            P::property<&C::minTouchWidth, &C::setMinTouchWidth>("minTouchWidth"),
            P::property<&C::minTouchHeight, &C::setMinTouchHeight>("minTouchHeight"),
            P::property<&C::isEnabled, &C::setIsEnabled>("isEnabled"),
            P::property<&C::isQuickHitAreaEnabled, &C::setIsQuickHitAreaEnabled>("isQuickHitAreaEnabled"),
            P::property<&C::isInitialized, nullptr>("isInitialized"),
            P::property<&C::nameList, nullptr>("nameList"),
            P::property<&C::name, &C::setName>("name"),
        });
    return table;
}

} // namespace kit::core
