#pragma once
// A scroll bar as the scroller drives it: a range, a value inside it, the step of one small move
// and the page of one large move. The scroller sets all five and listens for "change", which the
// bar sends when the user changes the value.
#include "kit/core/IKitControl.h"

namespace kit::controls {

class IScrollBar : public virtual kit::core::IKitControl {
public:
    virtual double minimum() const = 0;
    virtual void setMinimum(double value) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double value) = 0;
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    virtual double step() const = 0;
    virtual void setStep(double value) = 0;
    virtual double page() const = 0;
    virtual void setPage(double value) = 0;

protected:
    IScrollBar() = default;
};

} // namespace kit::controls
