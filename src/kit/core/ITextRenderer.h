#pragma once
// The contract of a control that displays text: the kit's controls hold one, set its text and
// format, ask it for its size and align it by its baseline.
#include "kit/core/IKitControl.h"

#include <string>
#include <string_view>

namespace base {
struct Point;
}

namespace kit::core {

class ITextRenderer : public virtual IKitControl {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view value) = 0;
    // Distance from the renderer's top to the first line's baseline.
    virtual double baseline() const = 0;
    // The size the renderer wants for its text, written into `result` when given.
    virtual base::Point measureText(base::Point* result = nullptr) = 0;
};

} // namespace kit::core
