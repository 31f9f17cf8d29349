#pragma once
// The shapes a region's picture shows over its kind's ground (RegionSpec::shape), drawn on a
// vector canvas as large as the picture. Items and portraits are drawn by drawItemShape, the
// clips' effect strokes by drawEffectShape; each takes the region's fill, accent and edge colours.
#include "AtlasManifest.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class VectorCanvas;
}

namespace uiatlas {

// coin .. seal, figure; `seed` (the region's name) tells figures apart where the colours agree.
void drawItemShape(platform::VectorCanvas& canvas, Shape shape, const std::array<std::uint32_t, 3>& colours,
                   std::string_view seed);
// glow, arc, slash, burst, flash.
void drawEffectShape(platform::VectorCanvas& canvas, Shape shape, const std::array<std::uint32_t, 3>& colours);

inline bool isEffectShape(Shape shape)
{
    return shape == Shape::Glow || shape == Shape::Arc || shape == Shape::Slash || shape == Shape::Burst ||
           shape == Shape::Flash;
}

} // namespace uiatlas
