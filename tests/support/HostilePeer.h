#pragma once
// What a hostile game server sends, and what it costs the client to take it: socket payloads that
// are small on the wire and huge once unpacked, and a watch over loop turns that measures the
// longest turn and the growth of the process's peak memory.
#include "base/ByteArray.h"
#include "platform/Loop.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>

namespace hostile {

// Zero bytes compressed with zlib: about a thousandth of `unpacked` on the wire.
inline std::string zlibBomb(std::size_t unpacked)
{
    base::ByteArray bytes;
    bytes.setLength(static_cast<std::uint32_t>(unpacked));
    bytes.compress();
    return std::string(bytes.view());
}

// The AMF3 of an array of `count` empty objects sharing one set of traits (three bytes each),
// compressed with zlib: two million of them take about 6 KB.
inline std::string emptyObjects(std::uint32_t count)
{
    std::string amf{'\x09'};
    const std::uint32_t header = count << 1 | 1; // up to 2^28 - 1 elements
    amf += char(0x80 | (header >> 22));
    amf += char(0x80 | ((header >> 15) & 0x7f));
    amf += char(0x80 | ((header >> 8) & 0x7f));
    amf += char(header & 0xff);
    amf += '\x01';                             // no named entries
    amf += std::string("\x0a\x0b\x01\x01", 4); // the first object writes its traits
    amf.reserve(amf.size() + 3 * std::size_t(count));
    for (std::uint32_t k = 1; k < count; ++k) amf += std::string("\x0a\x01\x01", 3);
    base::ByteArray bytes(amf);
    bytes.compress();
    return std::string(bytes.view());
}

// Watches loop turns: the longest, in the processor time of the loop's thread (what the turn
// itself costs, whatever else the machine runs meanwhile, the stand-in's threads included), and
// how far the process's peak resident memory rose above its resident memory when the watch began
// (the peak is reset then). The figures mean little under a sanitizer, which keeps freed memory in
// quarantine and slows every call.
class TurnWatch {
public:
    static constexpr bool kMeaningful =
#if defined(__SANITIZE_ADDRESS__)
        false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        false;
#else
        true;
#endif
#else
        true;
#endif

    TurnWatch()
    {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        startKb_ = statusKb("VmRSS:");
    }

    void turn(platform::Loop& loop, double maxWaitMs)
    {
        measure([&] { loop.runOnce(maxWaitMs); });
    }
    // Any stretch of the loop counted as one turn (a step of the manual clock, which may take a few).
    template <class F>
    void measure(F&& f)
    {
        const double start = threadMs();
        f();
        longestMs_ = std::max(longestMs_, threadMs() - start);
    }

    double longestTurnMs() const
    {
        return longestMs_;
    }
    double peakGrowthMb() const
    {
        return double(statusKb("VmHWM:") - startKb_) / 1024.0;
    }

private:
    static double threadMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

    static long statusKb(const std::string& key)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
        }
        return 0;
    }

    long startKb_ = 0;
    double longestMs_ = 0;
};

} // namespace hostile
