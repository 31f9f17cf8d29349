#pragma once
// The content of a scroller: a control that is told how much of it the scroller's window shows
// and which part of it is scrolled into view.
//
// The scroller relies on this: a NaN visible width or height asks the view port for its natural
// size along that axis, a number tells it the window's size; after validate() its width and
// height are the whole content's size, and it sends "resize" whenever that size changes. The two
// scroll positions tell it which part is visible (it may create only what shows there); the two
// steps are the distance of one wheel notch or one scroll-bar step.
#include "kit/core/IKitControl.h"

namespace kit::controls::supportClasses {

class IViewPort : public virtual kit::core::IKitControl {
public:
    virtual double visibleWidth() const = 0;
    virtual void setVisibleWidth(double value) = 0;
    virtual double minVisibleWidth() const = 0;
    virtual void setMinVisibleWidth(double value) = 0;
    virtual double maxVisibleWidth() const = 0;
    virtual void setMaxVisibleWidth(double value) = 0;
    virtual double visibleHeight() const = 0;
    virtual void setVisibleHeight(double value) = 0;
    virtual double minVisibleHeight() const = 0;
    virtual void setMinVisibleHeight(double value) = 0;
    virtual double maxVisibleHeight() const = 0;
    virtual void setMaxVisibleHeight(double value) = 0;
    virtual double horizontalScrollPosition() const = 0;
    virtual void setHorizontalScrollPosition(double value) = 0;
    virtual double verticalScrollPosition() const = 0;
    virtual void setVerticalScrollPosition(double value) = 0;
    virtual double horizontalScrollStep() const = 0;
    virtual double verticalScrollStep() const = 0;

protected:
    IViewPort() = default;
};

} // namespace kit::controls::supportClasses
