#pragma once
// A control that can be selected. Writing an isSelected different from the current one
// dispatches "change" on the control; toggle groups rely on it.
#include "kit/core/IKitControl.h"

namespace kit::core {

class IToggle : public virtual IKitControl {
public:
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool value) = 0;
};

} // namespace kit::core
