#pragma once
// The allocation counter of the benchmarks is the one the tests use (tests/support).
#include "../../tests/support/AllocationCounter.h"
