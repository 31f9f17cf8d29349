#pragma once
// Counts every allocation of the program, so that a benchmark or a test can check that a steady
// state allocates nothing. Include it from exactly one source file of a program: it replaces
// operator new (the address sanitizer still sees every block, through malloc and free). A test
// program that includes it holds only allocation checks (tests/kit/allocations): under the
// sanitizer, a library that allocates through a form this file does not replace (the GL driver
// does) and frees through the replaced operator delete is reported as a mismatch.
#include "AllocationCount.h" // beside this file, for the benchmarks too

#include <cstddef>
#include <cstdlib>
#include <new>

// GCC pairs the replaced operator new with std::free across inlining and warns wrongly.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
