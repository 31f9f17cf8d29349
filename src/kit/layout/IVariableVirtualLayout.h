#pragma once
// A virtual layout whose items may differ in size along the layout's axis. It caches the size of
// every item it has seen; the owner calls resetVariableVirtualCacheAtIndex when a renderer's size
// changes, and resetVariableVirtualCache when the data changes wholesale.
#include "kit/layout/IVirtualLayout.h"

#include <cstdint>
#include <memory>

namespace kit::layout {

class IVariableVirtualLayout : public IVirtualLayout {
public:
    virtual bool hasVariableItemDimensions() const = 0;
    virtual void setHasVariableItemDimensions(bool value) = 0;
    // Forgets every cached size. No event.
    virtual void resetVariableVirtualCache() = 0;
    // Forgets the cached size of one index; with an item, caches its current size there and
    // sends "change".
    virtual void resetVariableVirtualCacheAtIndex(std::int32_t index,
                                                  const std::shared_ptr<engine::display::DisplayObject>& item = nullptr) = 0;

protected:
    IVariableVirtualLayout() = default;
};

} // namespace kit::layout
