/*
 * Answers the memory figure from an override when one is set, else from the kernel's process
 * statistics, and counts collection requests.
 */
#include "platform/native/System.h"

#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

std::optional<double> gTotalMemory;
int gGcRequests = 0;

double residentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0.0;
    long pages = 0, resident = 0;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    // The second field counts resident pages, so 1000 pages of 4096 bytes give 4096000.
    return n == 2 ? double(resident) * double(::sysconf(_SC_PAGESIZE)) : 0.0;
}

} // namespace

double System::totalMemory() { return gTotalMemory ? *gTotalMemory : residentBytes(); }
void System::setTotalMemory(std::optional<double> bytes) { gTotalMemory = bytes; }
void System::gc() { ++gGcRequests; }
int System::gcRequests() { return gGcRequests; }

void System::reset()
{
    gTotalMemory.reset();
    gGcRequests = 0;
}

} // namespace platform
