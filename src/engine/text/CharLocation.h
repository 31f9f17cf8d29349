#pragma once
// Where a bitmap font placed one glyph: the glyph, its position in the layout box and the scale
// of the font size. Pooled by the font that lays text out.
#include "base/Numbers.h"

#include <memory>

namespace engine::text {

class BitmapChar;

struct CharLocation {
    explicit CharLocation(std::shared_ptr<BitmapChar> c) : bitmapChar(std::move(c)) {}

    std::shared_ptr<BitmapChar> bitmapChar;
    double scale = base::NaN;
    double x = base::NaN;
    double y = base::NaN;
};

} // namespace engine::text
