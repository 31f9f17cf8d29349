#pragma once
// What a row asks of the list that shows it: whether the list's items can be selected, and the
// list as a control, which dispatches "scroll" on itself while it scrolls. The list implements it.
#include "kit/core/IKitControl.h"

namespace kit::controls::renderers {

class IListItemRendererOwner : public virtual core::IKitControl {
public:
    virtual bool isSelectable() const = 0;
};

} // namespace kit::controls::renderers
