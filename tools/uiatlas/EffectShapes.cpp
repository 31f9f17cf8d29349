#include "Shapes.h"

#include "platform/bitmap/VectorCanvas.h"

#include <algorithm>

namespace uiatlas {

void drawEffectShape(platform::VectorCanvas& canvas, Shape shape, const std::array<std::uint32_t, 3>& colours)
{
    if (shape == Shape::None) return;
    const double w = canvas.width(), h = canvas.height();
    canvas.setRadial(w / 2, h / 2, 0, std::min(w, h) / 2, {{0, colours[1]}, {1, colours[0] & 0x00FFFFFFu}});
    canvas.rect(0, 0, w, h);
    canvas.fill();
}

} // namespace uiatlas
