#include "Shapes.h"

#include "platform/bitmap/VectorCanvas.h"

#include <algorithm>

namespace uiatlas {

void drawItemShape(platform::VectorCanvas& canvas, Shape shape, const std::array<std::uint32_t, 3>& colours,
                   std::string_view)
{
    if (shape == Shape::None) return;
    const double w = canvas.width(), h = canvas.height(), r = std::min(w, h) * 0.3;
    canvas.ellipse(w / 2, h / 2, r, r);
    canvas.setColour(colours[1]);
    canvas.fill(true);
    canvas.setColour(colours[2]);
    canvas.stroke(std::max(1.0, r / 8));
}

} // namespace uiatlas
