#pragma once
// A run of consecutive frames of a timeline, with its name and its frame labels in ascending
// frame order.
#include "tarvix/FrameLabel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {

struct Scene {
    std::string name;
    std::vector<FrameLabel> labels;
    std::int32_t numFrames = 0;
};

} // namespace tarvix
