/*
 * Sends each line to the current sink, to standard error when none is set, or nowhere while
 * `dropped` is true.
 */
#include "base/Trace.h"
#include "base/TraceSwitch.h"

#include <cstdio>
#include <utility>

namespace base {

namespace {
TraceSink& sink()
{
    static TraceSink s;
    return s;
}
bool dropped = false;
} // namespace

void trace(std::string_view line)
{
    if (dropped) return;
    if (auto& s = sink()) {
        s(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

TraceSink setTraceSink(TraceSink s)
{
    // Cleared even for an empty sink, so that setting one brings standard error back.
    dropped = false;
    return std::exchange(sink(), std::move(s));
}

void dropTraces()
{
    sink() = nullptr;
    dropped = true;
}

bool tracing()
{
    return !dropped;
}

} // namespace base
