#pragma once
// How many display objects this process has made so far (DisplayObject's constructor counts them):
// a frame that leaves the count unchanged built nothing, which the benchmarks and allocation tests
// use to tell the frames that only play from those that build.
#include <cstdint>

namespace engine::display {

std::uint64_t displayObjectsMade();

} // namespace engine::display
