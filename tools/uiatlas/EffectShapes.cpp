#include "Shapes.h"

#include "platform/bitmap/VectorCanvas.h"

#include <cmath>

namespace uiatlas {
namespace {

// `argb` with its alpha scaled by `a` (0..1).
std::uint32_t faded(std::uint32_t argb, double a)
{
    const double alpha = double(argb >> 24) * a;
    return (std::uint32_t(std::lround(alpha)) << 24) | (argb & 0xFFFFFFu);
}

// A soft light: the accent at the heart, the fill around it, gone at the edge.
void glow(platform::VectorCanvas& c, std::uint32_t fill, std::uint32_t accent)
{
    c.setRadial(0.5, 0.5, 0, 0.5,
                {{0, accent},
                 {0.2, faded(accent, 0.9)},
                 {0.45, faded(fill, 0.65)},
                 {0.75, faded(fill, 0.22)},
                 {1, faded(fill, 0)}});
    c.ellipse(0.5, 0.5, 0.5, 0.5);
    c.fill();
}

// A crescent swept round the right side, thick in the middle and thin at both tips, brightest
// along its outer edge.
void arc(platform::VectorCanvas& c, std::uint32_t fill, std::uint32_t accent)
{
    const auto crescent = [&](double outerX, double outerR, double outerA, double innerX, double innerR,
                              double innerA) {
        c.arc(outerX, 0.5, outerR, -outerA, outerA);
        c.arcNegative(innerX, 0.5, innerR, innerA, -innerA);
        c.closePath();
    };
    c.setLinear(
        0, 0, 0, 1,
        {{0, faded(fill, 0)}, {0.3, faded(fill, 0.85)}, {0.5, accent}, {0.7, faded(fill, 0.85)}, {1, faded(fill, 0)}});
    crescent(0.40, 0.56, 1.0, -0.64, 1.42, 0.337);
    c.fill();
    // The leading edge: a thin bright sliver along the outside.
    c.setLinear(0, 0, 0, 1, {{0.1, faded(accent, 0)}, {0.5, accent}, {0.9, faded(accent, 0)}});
    crescent(0.40, 0.56, 0.9, 0.19, 0.71, 0.667);
    c.fill();
}

// A lens-shaped streak from the lower left to the upper right, sharp at both ends, with a hot
// core.
void slash(platform::VectorCanvas& c, std::uint32_t fill, std::uint32_t accent)
{
    const auto lens = [&](double bulge) {
        c.moveTo(0.02, 0.98);
        c.curveTo(0.5 - bulge, 0.5 - bulge, 0.5 - bulge, 0.5 - bulge, 0.98, 0.02);
        c.curveTo(0.5 + bulge, 0.5 + bulge, 0.5 + bulge, 0.5 + bulge, 0.02, 0.98);
        c.closePath();
    };
    c.setLinear(0, 1, 1, 0, {{0, faded(fill, 0)}, {0.35, faded(fill, 0.9)}, {0.65, fill}, {1, faded(fill, 0.2)}});
    lens(0.16);
    c.fill();
    c.setLinear(0, 1, 1, 0, {{0.1, faded(accent, 0)}, {0.6, accent}, {0.95, faded(accent, 0.3)}});
    lens(0.05);
    c.fill();
}

// A star of long and short rays round a bright heart.
void burst(platform::VectorCanvas& c, std::uint32_t fill, std::uint32_t accent)
{
    constexpr int kRays = 12;
    constexpr double kPi = 3.14159265358979323846;
    c.setRadial(0.5, 0.5, 0, 0.5, {{0, accent}, {0.3, accent}, {0.6, fill}, {1, faded(fill, 0.35)}});
    for (int i = 0; i < 2 * kRays; ++i) {
        const double a = -kPi / 2 + kPi * i / kRays;
        const double r = i % 2 ? 0.17 : (i % 4 ? 0.36 : 0.5);
        const double x = 0.5 + r * std::cos(a), y = 0.5 + r * std::sin(a);
        i == 0 ? c.moveTo(x, y) : c.lineTo(x, y);
    }
    c.closePath();
    c.fill();
    c.setRadial(0.5, 0.5, 0, 0.2, {{0, accent}, {1, faded(accent, 0)}});
    c.ellipse(0.5, 0.5, 0.2, 0.2);
    c.fill();
}

// A shock wave: a bright ring with a faint light inside it, fading outwards.
void flash(platform::VectorCanvas& c, std::uint32_t fill, std::uint32_t accent)
{
    c.setRadial(0.5, 0.5, 0, 0.5,
                {{0, faded(accent, 0.45)},
                 {0.5, faded(fill, 0.2)},
                 {0.74, fill},
                 {0.82, accent},
                 {0.9, faded(fill, 0.7)},
                 {1, faded(fill, 0)}});
    c.ellipse(0.5, 0.5, 0.5, 0.5);
    c.fill();
}

} // namespace

void drawEffectShape(platform::VectorCanvas& canvas, Shape shape, const std::array<std::uint32_t, 3>& colours)
{
    if (!isEffectShape(shape)) return;
    const std::uint32_t fill = colours[0], accent = colours[1];
    // Each shape is drawn in a unit square stretched over the picture.
    canvas.save();
    canvas.scale(canvas.width(), canvas.height());
    switch (shape) {
    case Shape::Glow: glow(canvas, fill, accent); break;
    case Shape::Arc: arc(canvas, fill, accent); break;
    case Shape::Slash: slash(canvas, fill, accent); break;
    case Shape::Burst: burst(canvas, fill, accent); break;
    case Shape::Flash: flash(canvas, fill, accent); break;
    default: break;
    }
    canvas.restore();
}

} // namespace uiatlas
