#pragma once
// A toggle that can belong to a toggle group. The group tells it when it joins (addItem) and
// leaves (removeItem, removeAllItems). The group holds its toggles, so a toggle keeps its group
// weakly.
#include "kit/core/IToggle.h"

#include <memory>

namespace kit::core {

class ToggleGroup;

class IGroupedToggle : public virtual IToggle {
public:
    virtual std::shared_ptr<ToggleGroup> toggleGroup() const = 0;
    virtual void setToggleGroup(const std::shared_ptr<ToggleGroup>& value) = 0;
};

} // namespace kit::core
