#pragma once
// The scroll bar that scrollers make by default: a thumb on an invisible track, without step
// buttons. The thumb's length is the page's share of the range, shortened while the value lies
// outside the range (as it does while content is pulled past its edges). Dragging the thumb sets
// the value; pressing the track pages towards the finger, at once and then repeatedly while the
// finger stays down.
//
// The thumb is made by a thumb factory: the bar's own when set, else the class-wide default.
// Whatever it makes is named, given an empty "label" and a true "keepDownStateOnRollOut" where it
// has those properties, and styled from thumbProperties. With neither factory set the thumb is a
// button.
//
// Ownership: holds its track and thumb as children and its repeat timer.
#include "kit/controls/IScrollBar.h"
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Quad;
}
namespace engine::events {
class Event;
}
namespace kit::core {
class PropertyProxy;
}
namespace platform {
class Event;
class Timer;
}

namespace kit::controls {

class SimpleScrollBar : public kit::core::KitControl, public IScrollBar {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";
    static constexpr const char* DEFAULT_CHILD_NAME_THUMB = "kit-simple-scroll-bar-thumb";

    using ThumbFactory = base::Callback<std::shared_ptr<kit::core::KitControl>()>;

    SimpleScrollBar();
    ~SimpleScrollBar() override;

    // Used by bars without a thumb factory of their own.
    static const ThumbFactory& defaultThumbFactory();
    static void setDefaultThumbFactory(ThumbFactory factory);

    std::string thumbName = DEFAULT_CHILD_NAME_THUMB;
    // Read when the thumb is made (the first time the bar joins the stage).
    ThumbFactory thumbFactory;
    // When set, values are held between minimum and maximum.
    bool clampToRange = false;
    // Whether "change" is sent while the thumb is dragged (else once when the drag ends).
    bool liveDragging = true;

    const std::shared_ptr<kit::core::KitControl>& thumb() const { return _thumb; }
    bool isDragging() const { return _isDragging; }

    const std::string& direction() const { return _direction; }
    void setDirection(std::string_view value);
    double value() const override { return _value; }
    // With clampToRange, ArgumentError when maximum < minimum (the value stays).
    void setValue(double value) override;
    double minimum() const override { return _minimum; }
    void setMinimum(double value) override;
    double maximum() const override { return _maximum; }
    void setMaximum(double value) override;
    double step() const override { return _step; }
    void setStep(double value) override { _step = value; }
    // 0: no page (the thumb fills the track; pressing the track does nothing).
    double page() const override { return _page; }
    void setPage(double value) override;
    double paddingTop() const { return _paddingTop; }
    void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(double value);
    // Seconds between repeats of a track press.
    double repeatDelay() const { return _repeatDelay; }
    void setRepeatDelay(double value);
    const std::shared_ptr<kit::core::PropertyProxy>& thumbProperties();
    void setThumbProperties(const base::Value& value);

    void dispose() override;

    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

    using KitControl::isEnabled;
    using KitControl::setIsEnabled;

protected:
    void initialize() override;
    void draw() override;

private:
    bool autoSizeIfNeeded();
    void refreshThumbStyles();
    void layout();
    double locationToValue(double x, double y) const;
    void adjustPage();
    void startRepeatTimer();
    void stopRepeatTimer();
    void thumbProperties_onChange();
    void removedFromStageHandler();
    void track_touchHandler(engine::events::Event* event);
    void thumb_touchHandler(engine::events::Event* event);
    void repeatTimer_timerHandler(platform::Event& event);
    double roundToStep(double value) const;

    double thumbOriginalWidth;
    double thumbOriginalHeight;
    std::shared_ptr<kit::core::KitControl> _thumb;
    std::shared_ptr<engine::display::Quad> _track;
    std::string _direction = DIRECTION_HORIZONTAL;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 0;
    double _step = 0;
    double _page = 0;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    std::shared_ptr<platform::Timer> _repeatTimer;
    double _repeatDelay = 0.05;
    bool _isDragging = false;
    std::shared_ptr<kit::core::PropertyProxy> _thumbProperties;
    std::int32_t _touchPointID = -1;
    double _touchStartX, _touchStartY;
    double _thumbStartX, _thumbStartY;
    double _touchValue;
};

} // namespace kit::controls
