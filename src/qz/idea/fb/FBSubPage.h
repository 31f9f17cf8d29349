#pragma once
// The class values of the dungeon's mission page (page "9902"). The page itself stands as its
// placeholder in the screen directory until it is built; its values live here already, because
// the dungeon manager writes them before the page is shown.
#include <cstdint>

namespace qz::idea::fb {

class FBSubPage {
public:
    FBSubPage() = delete;

    // The dungeon whose missions the page shows: the `id` of the last progress the dungeon
    // manager received; 0 before the first.
    static std::int32_t fbId();
    static void setFbId(std::int32_t id);
};

} // namespace qz::idea::fb
