#pragma once
// A vector shape: its Graphics drawing list, drawn into bitmaps with BitmapData::draw.
#include "platform/bitmap/Graphics.h"

namespace platform {

class Shape {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

private:
    Graphics graphics_;
};

} // namespace platform
