#pragma once
// The kit's scrolling window: it shows one view port through a rectangle of its own size, moves
// it by a horizontal and a vertical scroll position, clips it, and shows up to two scroll bars
// made by replaceable factories.
//
// The user moves the content by dragging (with a drag threshold and an optional horizontal start
// delay), throwing (friction, elastic edges, page snapping), the mouse wheel, or the scroll bars.
// Every move goes through the two position setters, so the next validation moves the content.
// Animations run on the kit's current juggler; velocities are sampled on the loop's millisecond
// clock.
//
// Validation order: bars (re)made, styled and validated; the view port told its visible bounds
// and validated; the scroller's own size; the view port again with the room fixed bars take; the
// limits, the bars' values and places; then alignment, clipping and the content's offset.
//
// Ownership: holds the view port (through a wrapper sprite, its only child) and the bars, which
// it disposes when it replaces them; it never disposes a view port that it lets go. Scrollers
// take no other children: the container operations below refuse them.
#include "base/Numbers.h"
#include "engine/animation/Transitions.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace base {
struct Point;
}
namespace engine::animation {
class Tween;
}
namespace engine::display {
class Sprite;
}
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace platform {
class Event;
class NativeStage;
} // namespace platform
namespace kit::core {
class PropertyProxy;
}
namespace kit::controls::supportClasses {
class IViewPort;
}

namespace kit::controls {

class IScrollBar;

class Scroller : public kit::core::KitControl {
public:
    static constexpr const char* INVALIDATION_FLAG_SCROLL_BAR_RENDERER = "scrollBarRenderer";
    static constexpr const char* INVALIDATION_FLAG_CLIPPING = "clipping";
    static constexpr const char* SCROLL_POLICY_AUTO = "auto";
    static constexpr const char* SCROLL_POLICY_ON = "on";
    static constexpr const char* SCROLL_POLICY_OFF = "off";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* SCROLL_BAR_DISPLAY_MODE_FLOAT = "float";
    static constexpr const char* SCROLL_BAR_DISPLAY_MODE_FIXED = "fixed";
    static constexpr const char* SCROLL_BAR_DISPLAY_MODE_NONE = "none";
    static constexpr const char* INTERACTION_MODE_TOUCH = "touch";
    static constexpr const char* INTERACTION_MODE_MOUSE = "mouse";
    // Inches a touch travels before a drag starts.
    static constexpr double MINIMUM_DRAG_DISTANCE = 0.04;
    // Inches per second above which a page-snapping throw goes on to the next page edge.
    static constexpr double MINIMUM_PAGE_VELOCITY = 5;
    // Pixels per millisecond below which a throw stops.
    static constexpr double MINIMUM_VELOCITY = 0.02;
    // Velocity factor per millisecond of a throw, and the extra factor past an edge.
    static constexpr double FRICTION = 0.998;
    static constexpr double EXTRA_FRICTION = 0.95;
    static constexpr double VELOCITY_WEIGHTS[4] = {2, 1.66, 1.33, 1};
    static constexpr std::size_t MAXIMUM_SAVED_VELOCITY_COUNT = 4;
    static constexpr const char* CHILDREN_ERROR = "Scroller may not have children. Use viewPort property.";
    static constexpr const char* DEFAULT_CHILD_NAME_HORIZONTAL_SCROLL_BAR = "kit-scroller-horizontal-scroll-bar";
    static constexpr const char* DEFAULT_CHILD_NAME_VERTICAL_SCROLL_BAR = "kit-scroller-vertical-scroll-bar";

    using ScrollBarFactory = base::Callback<std::shared_ptr<IScrollBar>()>;
    // A transition by name or a curve of its own.
    using Ease = std::variant<std::string, engine::animation::Transitions::Curve>;

    Scroller();
    ~Scroller() override;

    // New simple scroll bars, horizontal and vertical.
    static std::shared_ptr<IScrollBar> defaultHorizontalScrollBarFactory();
    static std::shared_ptr<IScrollBar> defaultVerticalScrollBarFactory();

    std::string horizontalScrollBarName = DEFAULT_CHILD_NAME_HORIZONTAL_SCROLL_BAR;
    std::string verticalScrollBarName = DEFAULT_CHILD_NAME_VERTICAL_SCROLL_BAR;

    const std::shared_ptr<supportClasses::IViewPort>& viewPort() const { return _viewPort; }
    // The old view port is let go (not disposed); the new one is shown inside the wrapper.
    void setViewPort(std::shared_ptr<supportClasses::IViewPort> value);
    const std::shared_ptr<IScrollBar>& horizontalScrollBar() const { return _horizontalScrollBar; }
    const std::shared_ptr<IScrollBar>& verticalScrollBar() const { return _verticalScrollBar; }

    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool value);
    const ScrollBarFactory& horizontalScrollBarFactory() const { return _horizontalScrollBarFactory; }
    void setHorizontalScrollBarFactory(ScrollBarFactory value);
    const ScrollBarFactory& verticalScrollBarFactory() const { return _verticalScrollBarFactory; }
    void setVerticalScrollBarFactory(ScrollBarFactory value);
    // Made empty on first read. Setting null gives an empty bag; a plain object is copied into a
    // new bag; a bag is used as it is.
    const std::shared_ptr<kit::core::PropertyProxy>& horizontalScrollBarProperties();
    void setHorizontalScrollBarProperties(const base::Value& value);
    const std::shared_ptr<kit::core::PropertyProxy>& verticalScrollBarProperties();
    void setVerticalScrollBarProperties(const base::Value& value);

    // The step in use: the explicit one, else the view port's. NaN is refused
    // ("horizontalScrollStep cannot be NaN.").
    double horizontalScrollStep() const { return actualHorizontalScrollStep; }
    void setHorizontalScrollStep(double value);
    double verticalScrollStep() const { return actualVerticalScrollStep; }
    void setVerticalScrollStep(double value);
    // Any number is accepted, also outside 0 to the maximum; NaN is refused
    // ("horizontalScrollPosition cannot be NaN.") and the old value stays.
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value);
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    std::int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    std::int32_t verticalPageIndex() const { return _verticalPageIndex; }
    const std::string& horizontalScrollPolicy() const { return _horizontalScrollPolicy; }
    void setHorizontalScrollPolicy(std::string_view value);
    const std::string& verticalScrollPolicy() const { return _verticalScrollPolicy; }
    void setVerticalScrollPolicy(std::string_view value);
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(std::string_view value);
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(std::string_view value);
    bool clipContent() const { return _clipContent; }
    void setClipContent(bool value);
    bool hasElasticEdges() const { return _hasElasticEdges; }
    void setHasElasticEdges(bool value) { _hasElasticEdges = value; }
    double elasticity() const { return _elasticity; }
    void setElasticity(double value) { _elasticity = value; }
    const std::string& scrollBarDisplayMode() const { return _scrollBarDisplayMode; }
    void setScrollBarDisplayMode(std::string_view value);
    const std::string& interactionMode() const { return _interactionMode; }
    void setInteractionMode(std::string_view value);
    double hideScrollBarAnimationDuration() const { return _hideScrollBarAnimationDuration; }
    void setHideScrollBarAnimationDuration(double value) { _hideScrollBarAnimationDuration = value; }
    const Ease& hideScrollBarAnimationEase() const { return _hideScrollBarAnimationEase; }
    void setHideScrollBarAnimationEase(Ease value) { _hideScrollBarAnimationEase = std::move(value); }
    double elasticSnapDuration() const { return _elasticSnapDuration; }
    void setElasticSnapDuration(double value) { _elasticSnapDuration = value; }
    double pageThrowDuration() const { return _pageThrowDuration; }
    void setPageThrowDuration(double value) { _pageThrowDuration = value; }
    const Ease& throwEase() const { return _throwEase; }
    void setThrowEase(Ease value) { _throwEase = std::move(value); }
    bool snapScrollPositionsToPixels() const { return _snapScrollPositionsToPixels; }
    void setSnapScrollPositionsToPixels(bool value);
    // Stage pixels of sideways travel from where the finger went down before its moves are
    // followed; 0 (the default) follows every move. Stored as a whole number.
    double scrollerDelayMoveDuration() const { return _scrollerDelayMoveDuration; }
    void setScrollerDelayMoveDuration(double value);
    // While set, "resize" from the view port is ignored.
    bool ignoreViewPortResizing = false;

    // Stops both throws and freezes following the finger until the next touch begins; that
    // finger's release then throws nothing and snaps to no page: the content rests where it is
    // (an axis past an edge still springs back).
    void stopScrolling();
    // Animates each position whose target is a number.
    void throwTo(double targetHorizontalScrollPosition = base::NaN, double targetVerticalScrollPosition = base::NaN,
                 double duration = 0.5);
    // Moves each axis whose index is 0 or more to that page; jumps when the duration is not
    // positive.
    void throwToPage(std::int32_t targetHorizontalPageIndex = -1, std::int32_t targetVerticalPageIndex = -1,
                     double duration = 0.5);

    // A turn of the mouse wheel by `delta` notches at a stage location (positive deltas scroll
    // up). Every scroller on the stage hears the native stage's "mouseWheel"; only the one under
    // the pointer moves.
    void nativeStage_mouseWheelHandler(double stageX, double stageY, std::int32_t delta);
    // The screen turned: an ongoing drag starts again from where the finger is.
    void nativeStage_orientationChangeHandler();

    // A child of the window (bar or content) when one is hit, else the scroller itself anywhere
    // inside its hit area.
    DisplayObject* hitTest(const base::Point& localPoint, bool forTouch = false) override;

    // Refused with IllegalOperationError CHILDREN_ERROR: the content goes in through viewPort.
    [[noreturn]] std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    [[noreturn]] std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::int32_t index);
    [[noreturn]] std::shared_ptr<DisplayObject> removeChild(std::shared_ptr<DisplayObject> child, bool dispose = false);
    [[noreturn]] std::shared_ptr<DisplayObject> removeChildAt(std::int32_t index, bool dispose = false);

    // Also stops the scroller's throws and bar fades.
    void dispose() override;

    // The named properties that tweens animate and property bags set.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void draw() override;

private:
    static double roundHalfUp(double value);
    // Stage pixels per inch of the screen.
    static double pixelsPerInch();
    // The bar as the display object it is.
    static std::shared_ptr<engine::display::DisplayObject> barObject(const std::shared_ptr<IScrollBar>& bar);

    void createScrollBars();
    void refreshScrollBarStyles();
    void refreshEnabled();
    void refreshViewPortBoundsWithoutFixedScrollBars();
    bool autoSizeIfNeeded();
    void refreshViewPortBoundsWithFixedScrollBars();
    void refreshScrollValues(bool isScrollInvalid);
    void refreshScrollBarValues();
    void refreshInteractionModeEvents();
    void layoutScrollBars();
    void scrollContent();
    void updateHorizontalScrollFromTouchPosition(double touchX);
    void updateVerticalScrollFromTouchPosition(double touchY);
    void finishScrollingHorizontally();
    void finishScrollingVertically();
    void throwHorizontally(double pixelsPerMS);
    void throwVertically(double pixelsPerMS);
    void hideHorizontalScrollBar(double delay = 0);
    void hideVerticalScrollBar(double delay = 0);
    void hideScrollBar(const std::shared_ptr<IScrollBar>& bar, std::shared_ptr<engine::animation::Tween>& tween,
                       void (Scroller::*onComplete)(), double delay);
    bool isHorizontallyScrollable() const;
    bool isVerticallyScrollable() const;
    void stopAutoScrollTween(std::shared_ptr<engine::animation::Tween>& tween);
    void showScrollBar(const std::shared_ptr<IScrollBar>& bar, std::shared_ptr<engine::animation::Tween>& hideTween);
    std::shared_ptr<engine::animation::Tween> makeTween(const std::shared_ptr<base::Object>& target, double seconds,
                                                        const Ease& ease);

    void viewPort_resizeHandler();
    void childProperties_onChange();
    void horizontalScrollBar_changeHandler();
    void verticalScrollBar_changeHandler();
    void horizontalAutoScrollTween_onComplete();
    void verticalAutoScrollTween_onComplete();
    void horizontalScrollBarHideTween_onComplete();
    void verticalScrollBarHideTween_onComplete();
    void touchHandler(engine::events::Event* event);
    void enterFrameHandler();
    void stage_touchHandler(engine::events::Event* event);
    // Whether the event still carries the followed touch, not ended and not begun anew.
    bool stillFollows(const engine::events::TouchEvent& event) const;
    // The followed touch is over: its listeners go, "endInteraction" is told, an axis past an edge
    // springs back, and a dragging axis is thrown, or with `throwing` false comes to rest where it is.
    void endTouch(bool throwing);
    void horizontalScrollBar_touchHandler(engine::events::Event* event);
    void verticalScrollBar_touchHandler(engine::events::Event* event);
    void scrollBarTouch(engine::events::Event* event, const std::shared_ptr<IScrollBar>& bar,
                        std::int32_t& touchPointID, std::shared_ptr<engine::animation::Tween>& hideTween,
                        bool horizontal);
    void nativeStage_mouseWheelEvent(platform::Event& event);
    void addedToStageHandler();
    void removedFromStageHandler();

    class TweenTarget;
    std::shared_ptr<TweenTarget> _tweenTarget;
    // The native stage whose wheel and orientation the scroller hears while it is on the stage.
    std::weak_ptr<platform::NativeStage> _nativeStage;
    std::shared_ptr<IScrollBar> _horizontalScrollBar;
    std::shared_ptr<IScrollBar> _verticalScrollBar;
    double _horizontalScrollBarHeightOffset;
    double _verticalScrollBarWidthOffset;
    std::int32_t _horizontalScrollBarTouchPointID = -1;
    std::int32_t _verticalScrollBarTouchPointID = -1;
    std::int32_t _touchPointID = -1;
    double _startTouchX, _startTouchY;
    double _startHorizontalScrollPosition, _startVerticalScrollPosition;
    double _currentTouchX, _currentTouchY;
    std::int32_t _previousTouchTime = 0;
    double _previousTouchX, _previousTouchY;
    double _velocityX = 0;
    double _velocityY = 0;
    std::vector<double> _previousVelocityX;
    std::vector<double> _previousVelocityY;
    double _lastViewPortWidth = 0;
    double _lastViewPortHeight = 0;
    std::shared_ptr<engine::animation::Tween> _horizontalAutoScrollTween;
    std::shared_ptr<engine::animation::Tween> _verticalAutoScrollTween;
    bool _isDraggingHorizontally = false;
    bool _isDraggingVertically = false;
    std::shared_ptr<engine::display::Sprite> _viewPortWrapper;
    std::shared_ptr<supportClasses::IViewPort> _viewPort;
    bool _snapToPages = false;
    ScrollBarFactory _horizontalScrollBarFactory;
    std::shared_ptr<kit::core::PropertyProxy> _horizontalScrollBarProperties;
    ScrollBarFactory _verticalScrollBarFactory;
    std::shared_ptr<kit::core::PropertyProxy> _verticalScrollBarProperties;
    double actualHorizontalScrollStep = 1;
    double explicitHorizontalScrollStep;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    std::int32_t _horizontalPageIndex = 0;
    std::string _horizontalScrollPolicy = SCROLL_POLICY_AUTO;
    std::string _horizontalAlign = HORIZONTAL_ALIGN_LEFT;
    double actualVerticalScrollStep = 1;
    double explicitVerticalScrollStep;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    std::int32_t _verticalPageIndex = 0;
    std::string _verticalScrollPolicy = SCROLL_POLICY_AUTO;
    std::string _verticalAlign = VERTICAL_ALIGN_TOP;
    bool _clipContent = true;
    bool _hasElasticEdges = true;
    double _elasticity = 0.33;
    std::string _scrollBarDisplayMode = SCROLL_BAR_DISPLAY_MODE_FLOAT;
    std::string _interactionMode = INTERACTION_MODE_TOUCH;
    std::shared_ptr<engine::animation::Tween> _horizontalScrollBarHideTween;
    std::shared_ptr<engine::animation::Tween> _verticalScrollBarHideTween;
    double _hideScrollBarAnimationDuration = 0.2;
    Ease _hideScrollBarAnimationEase = std::string(engine::animation::Transitions::EASE_OUT);
    double _elasticSnapDuration = 0.24;
    double _pageThrowDuration = 0.5;
    Ease _throwEase = std::string(engine::animation::Transitions::EASE_OUT);
    bool _snapScrollPositionsToPixels = false;
    bool _isScrollingStopped = false;
    bool _hasTouchBeginPoint = false;
    double _touchBeginX = 0;
    double _touchBeginY = 0;
    std::int32_t _scrollerDelayMoveDuration = 0;
};

} // namespace kit::controls
