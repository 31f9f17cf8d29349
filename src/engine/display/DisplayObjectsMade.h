#pragma once
// How many display objects this process has made so far (DisplayObject's constructor counts them):
// a frame that leaves the count unchanged built nothing, which the benchmarks and allocation tests
// use to tell the frames that only play from those that build. And how many live now (made and not
// yet destroyed): what a leak check compares before and after a walk through the screens.
#include <cstdint>

namespace engine::display {

std::uint64_t displayObjectsMade();
std::int64_t displayObjectsLive();

} // namespace engine::display
