#pragma once
// A named frame of a scene, counted from 1 within the scene.
#include <cstdint>
#include <string>

namespace tarvix {

struct FrameLabel {
    std::string name;
    std::int32_t frame = 0;
};

} // namespace tarvix
