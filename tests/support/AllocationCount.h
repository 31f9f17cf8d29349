#pragma once
// The count of allocations that support/AllocationCounter.h keeps, for the other source files of a
// program that counts (only one file includes the counter itself, which replaces operator new).
#include <cstddef>

inline std::size_t gAllocations = 0;
