#include "base/Trace.h"

#include <cstdio>
#include <utility>

namespace base {

namespace {
TraceSink& sink()
{
    static TraceSink s;
    return s;
}
} // namespace

void trace(std::string_view line)
{
    if (auto& s = sink()) {
        s(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

TraceSink setTraceSink(TraceSink s)
{
    return std::exchange(sink(), std::move(s));
}

} // namespace base
