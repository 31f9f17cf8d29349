#pragma once
// The contract of a control through which the player types.
#include "kit/core/IKitControl.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace base {
struct Point;
}

namespace kit::core {

class ITextEditor : public virtual IKitControl {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view value) = 0;
    // Gives the editor the focus; `position` (local coordinates, may be null) places the caret.
    virtual void setFocus(const base::Point* position = nullptr) = 0;
    virtual void selectRange(int32_t startIndex, int32_t endIndex) = 0;
};

} // namespace kit::core
