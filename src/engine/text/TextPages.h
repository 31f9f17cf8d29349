#pragma once
// Shared pages for the pictures of native text fields. Each drawn text goes into a region of a
// page texture of PAGE_SIDE x PAGE_SIDE pixels instead of a texture of its own, so the texts of
// many fields (the rows of a list) share one texture and draw in one batch with each other.
//
// A page is cut into shelves whose heights are multiples of 8 pixels; a text takes a span of the
// first shelf of its height with room, else a new shelf, else a new page. Every region keeps a
// transparent pixel around its text, so sampling at its edges reads what a texture of its own
// would (its padding). The page keeps its pixels on the CPU: a placed text is copied there and
// only its region is uploaded, and after a lost context (with handleLostContext) the page is made
// again from them. Disposing the texture of a region frees the region, and a page whose last
// region is freed gives its texture back; a text too large for a shelf gets a texture of its own.
//
// Pages belong to the render context that was current when they were made (a new one starts new
// pages) and to the content scale of their texts. One display thread; no locking.
#include <cstdint>
#include <memory>

namespace platform {
class BitmapData;
}
namespace engine::textures {
class Texture;
}

namespace engine::text {

class TextPages {
public:
    static constexpr std::int32_t PAGE_SIDE = 1024;

    // A texture of the bitmap's pixels (straight ARGB, as a native drawing gives them) at the
    // scale, in a page where it fits. Needs a current GPU context (MissingContextError).
    static std::shared_ptr<textures::Texture> place(const std::shared_ptr<platform::BitmapData>& bitmap, double scale);

    // For tests: the pages made for the current render context, and the regions in use.
    static std::int32_t numPages();
    static std::int32_t numRegions();
};

} // namespace engine::text
