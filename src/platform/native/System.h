#pragma once
// The runtime's memory figure and its request for a garbage collection.
//
// `totalMemory` is a setting when one was given, otherwise the resident memory of this process.
// `gc` has nothing to collect (objects are reference-counted) and only counts the requests.
#include <cstdint>
#include <optional>

namespace platform {

class System {
public:
    static double totalMemory();
    static void setTotalMemory(std::optional<double> bytes);
    static void gc();
    static int gcRequests();
    static void reset();
};

} // namespace platform
