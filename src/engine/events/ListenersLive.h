#pragma once
// How many event listeners the process holds now, over every dispatcher (listeners whose object is
// gone count until their list drops them): what a leak check compares before and after a walk
// through the screens.
#include <cstdint>

namespace engine::events {

std::int64_t listenersLive();

} // namespace engine::events
