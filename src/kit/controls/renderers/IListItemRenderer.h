#pragma once
// The contract of every row of a list. The list's view port makes or recycles a row, adds it to
// its children, then sets `data`, `index` and `owner` in that order, and listens to the row's
// "change" (selection) and "resize" events.
#include "kit/core/IToggle.h"

#include <cstdint>
#include <memory>

namespace base {
class Value;
}

namespace kit::controls::renderers {

class IListItemRendererOwner;

class IListItemRenderer : public virtual core::IToggle {
public:
    // The item shown.
    virtual const base::Value& data() const = 0;
    virtual void setData(const base::Value& value) = 0;
    // The item's position in the data provider.
    virtual std::int32_t index() const = 0;
    virtual void setIndex(std::int32_t value) = 0;
    // The list that shows the row; null once the row is taken out of the list.
    virtual std::shared_ptr<IListItemRendererOwner> owner() const = 0;
    virtual void setOwner(std::shared_ptr<IListItemRendererOwner> value) = 0;
};

} // namespace kit::controls::renderers
