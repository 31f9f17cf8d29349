#pragma once
// Shows a value between a minimum and a maximum as a fill skin stretched over a background skin,
// growing to the right ("horizontal") or downwards ("vertical"). It takes no input and sends no
// events of its own.
//
// The value is held within the range as it is when the value is set; changing the range later
// does not move it. The fill keeps its own recorded length at the minimum and spans the content
// (the size less the paddings) at the maximum; a value outside a range changed since draws as the
// nearer end. An empty range (minimum equal to maximum) shows the bar full. Without a fill skin
// only the background is drawn.
//
// Size: without an explicit size the bar takes the size of the first background it shows; the
// first fill shown gives the fill's minimum length. Neither is recorded again.
//
// Ownership: skins are the caller's, attached as children while set (hidden unless shown); a
// replaced skin is removed without being disposed; skins still attached are disposed with the
// bar.
#include "kit/core/KitControl.h"

#include <memory>
#include <string>
#include <string_view>

namespace base {
class PropertyTable;
}
namespace engine::display {
class DisplayObject;
}

namespace kit::controls {

class ProgressBar : public core::KitControl {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";

    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;

    ProgressBar();
    ~ProgressBar() override;

    const std::string& direction() const { return _direction; }
    virtual void setDirection(std::string_view value);
    double value() const { return _value; }
    // Clamped into [minimum, maximum] first; ArgumentError "minimum should be smaller than
    // maximum." while the maximum is below the minimum, and the value stays.
    virtual void setValue(double value);
    double minimum() const { return _minimum; }
    virtual void setMinimum(double value);
    double maximum() const { return _maximum; }
    virtual void setMaximum(double value);

    const DisplayObjectPtr& backgroundSkin() const { return _backgroundSkin; }
    virtual void setBackgroundSkin(DisplayObjectPtr value);
    const DisplayObjectPtr& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    virtual void setBackgroundDisabledSkin(DisplayObjectPtr value);
    const DisplayObjectPtr& fillSkin() const { return _fillSkin; }
    virtual void setFillSkin(DisplayObjectPtr value);
    const DisplayObjectPtr& fillDisabledSkin() const { return _fillDisabledSkin; }
    virtual void setFillDisabledSkin(DisplayObjectPtr value);

    double paddingTop() const { return _paddingTop; }
    virtual void setPaddingTop(double value);
    double paddingRight() const { return _paddingRight; }
    virtual void setPaddingRight(double value);
    double paddingBottom() const { return _paddingBottom; }
    virtual void setPaddingBottom(double value);
    double paddingLeft() const { return _paddingLeft; }
    virtual void setPaddingLeft(double value);

    // The background and fill shown now (null before the first validation or without skins).
    const DisplayObjectPtr& currentBackground() const { return _currentBackground; }
    const DisplayObjectPtr& currentFill() const { return _currentFill; }

    // The control's properties and the bar's: direction, value, minimum, maximum, the four skins
    // and the paddings.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void draw() override;
    // Takes the recorded background size for a dimension without an explicit size; true when
    // the size changed.
    virtual bool autoSizeIfNeeded();
    virtual void refreshBackground();
    virtual void refreshFill();
    // Places and sizes the current fill for the value.
    virtual void layoutFill();

    std::string _direction = DIRECTION_HORIZONTAL;
    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    double _originalBackgroundWidth;
    double _originalBackgroundHeight;
    DisplayObjectPtr _currentBackground;
    DisplayObjectPtr _backgroundSkin;
    DisplayObjectPtr _backgroundDisabledSkin;
    double _originalFillWidth;
    double _originalFillHeight;
    DisplayObjectPtr _currentFill;
    DisplayObjectPtr _fillSkin;
    DisplayObjectPtr _fillDisabledSkin;
    double _paddingTop = 0;
    double _paddingRight = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;

private:
    // Puts a skin into one slot of a pair (background or fill), attaching it below everything or
    // on top.
    void replaceSkin(DisplayObjectPtr& slot, const DisplayObjectPtr& partner, DisplayObjectPtr value, bool atBottom);
    // The shared part of refreshBackground and refreshFill: which skin of the pair shows now.
    DisplayObjectPtr showPair(const DisplayObjectPtr& normal, const DisplayObjectPtr& disabled, double& originalWidth,
                              double& originalHeight);
};

} // namespace kit::controls
