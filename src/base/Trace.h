#pragma once
// The runtime's trace output. Everything traced goes through one sink, which the application (or a
// test) may replace; by default lines go to standard error.
#include <functional>
#include <string_view>

namespace base {

using TraceSink = std::function<void(std::string_view line)>;

void trace(std::string_view line);
// Replaces the sink and returns the previous one. An empty sink restores the default.
TraceSink setTraceSink(TraceSink sink);

} // namespace base
