#pragma once
// Rasterises into a premultiplied ARGB buffer (the layout of BitmapData::withPremultiplied) with
// the 2D rasteriser: a bitmap through a matrix, or a shape's drawing list through a matrix.
#include "base/Matrix.h"

#include <cstdint>

namespace platform {

class BitmapData;
class Graphics;

class CairoPainter {
public:
    static void paintBitmap(uint32_t* target, int width, int height, int stride, const BitmapData& source,
                            const base::Matrix& matrix, bool smoothing);
    static void paintGraphics(uint32_t* target, int width, int height, int stride, const Graphics& source,
                              const base::Matrix& matrix, bool smoothing);
};

} // namespace platform
