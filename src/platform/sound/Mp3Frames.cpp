#include "platform/sound/Mp3Frames.h"

#include <array>
#include <cstring>

namespace platform {

namespace {

// Kilobits per second by bit-rate index, layer III.
constexpr std::array<std::uint32_t, 15> kBitrateV1 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<std::uint32_t, 15> kBitrateV2 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<std::uint32_t, 3> kRateV1 = {44100, 48000, 32000};
constexpr std::array<std::uint32_t, 3> kRateV2 = {22050, 24000, 16000};
constexpr std::array<std::uint32_t, 3> kRateV25 = {11025, 12000, 8000};

// The smallest layer III frame: MPEG 2 at 8 kbit/s and 24 kHz.
constexpr std::uint64_t kMinFrameBytes = 24;

std::uint32_t be32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

bool sameStream(const Mp3Frames::Header& a, const Mp3Frames::Header& b)
{
    return a.version == b.version && a.sampleRate == b.sampleRate;
}

// A header at `pos` whose frame lies within the data and is followed by another header of the
// same stream, or ends exactly at the end. With `stream`, the frame must belong to it too.
bool frameAt(std::span<const std::uint8_t> bytes, std::size_t pos, const Mp3Frames::Header* stream,
             Mp3Frames::Header& out)
{
    if (bytes.size() - pos < 4 || !Mp3Frames::parseHeader(bytes.subspan(pos), out)) return false;
    if (stream && !sameStream(*stream, out)) return false;
    const std::size_t end = pos + out.frameBytes;
    if (end > bytes.size()) return false;
    if (end == bytes.size()) return true;
    Mp3Frames::Header next;
    return bytes.size() - end >= 4 && Mp3Frames::parseHeader(bytes.subspan(end), next) && sameStream(out, next);
}

// The length of the ID3v2 tag at `pos`, 0 when there is none, or -1 when it runs past the end.
long long id3Length(std::span<const std::uint8_t> bytes, std::size_t pos)
{
    if (bytes.size() - pos < 10 || std::memcmp(bytes.data() + pos, "ID3", 3) != 0) return 0;
    const std::uint8_t* h = bytes.data() + pos;
    if (h[3] == 0xFF || h[4] == 0xFF) return 0;
    std::uint64_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (h[i] & 0x80) return 0; // not a tag size: look for frames from here
        size = size << 7 | h[i];
    }
    size += 10;
    if (h[5] & 0x10) size += 10; // footer
    if (size > bytes.size() - pos) return -1;
    return static_cast<long long>(size);
}

// The frame count of a Xing, Info or VBRI frame, or 0 when `h` at `pos` is an ordinary frame.
std::uint64_t tagFrameCount(std::span<const std::uint8_t> bytes, std::size_t pos, const Mp3Frames::Header& h,
                            bool& isTag)
{
    isTag = false;
    const std::uint8_t* f = bytes.data() + pos;
    const std::size_t n = h.frameBytes;
    const std::size_t xing = h.version == 10 ? (h.channels == 1 ? 21 : 36) : (h.channels == 1 ? 13 : 21);
    if (xing + 8 <= n && (std::memcmp(f + xing, "Xing", 4) == 0 || std::memcmp(f + xing, "Info", 4) == 0)) {
        isTag = true;
        const std::uint32_t flags = be32(f + xing + 4);
        if ((flags & 1) && xing + 12 <= n) return be32(f + xing + 8);
        return 0;
    }
    constexpr std::size_t vbri = 36;
    if (vbri + 18 <= n && std::memcmp(f + vbri, "VBRI", 4) == 0) {
        isTag = true;
        return be32(f + vbri + 14);
    }
    return 0;
}

} // namespace

bool Mp3Frames::parseHeader(std::span<const std::uint8_t> b, Header& out)
{
    if (b.size() < 4 || b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return false;
    const int versionBits = (b[1] >> 3) & 3;
    const int layerBits = (b[1] >> 1) & 3;
    if (versionBits == 1 || layerBits != 1) return false; // reserved version, or not layer III
    const int bitrateIndex = b[2] >> 4;
    const int rateIndex = (b[2] >> 2) & 3;
    if (bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    if ((b[3] & 3) == 2) return false; // reserved emphasis
    Header h;
    h.version = versionBits == 3 ? 10 : versionBits == 2 ? 20 : 25;
    const bool v1 = h.version == 10;
    h.bitrate = (v1 ? kBitrateV1 : kBitrateV2)[std::size_t(bitrateIndex)] * 1000;
    h.sampleRate = (v1 ? kRateV1 : h.version == 20 ? kRateV2 : kRateV25)[std::size_t(rateIndex)];
    h.channels = (b[3] >> 6) == 3 ? 1 : 2;
    h.samples = v1 ? 1152 : 576;
    h.frameBytes = (v1 ? 144 : 72) * h.bitrate / h.sampleRate + ((b[2] >> 1) & 1);
    out = h;
    return true;
}

Mp3Frames::Info Mp3Frames::scan(std::span<const std::uint8_t> bytes)
{
    Info info;
    std::size_t pos = 0;
    for (;;) {
        const long long tag = id3Length(bytes, pos);
        if (tag < 0) {
            info.problem = "an ID3 tag runs past the end of the data";
            return info;
        }
        if (tag == 0) break;
        pos += std::size_t(tag);
    }

    Header first;
    while (pos < bytes.size() && !frameAt(bytes, pos, nullptr, first)) ++pos;
    if (pos >= bytes.size()) {
        info.problem = "no MPEG audio frame found";
        return info;
    }
    info.firstFrame = pos;
    info.sampleRate = first.sampleRate;
    info.channels = first.channels;

    bool isTag = false;
    const std::uint64_t counted = tagFrameCount(bytes, pos, first, isTag);
    if (counted > 0 && counted <= (bytes.size() - pos) / kMinFrameBytes) {
        info.frames = counted;
        info.lengthMs = double(counted) * first.samples * 1000.0 / first.sampleRate;
        info.fromFrameCount = true;
        return info;
    }

    double seconds = 0; // play time so far
    if (isTag) pos += first.frameBytes;
    while (pos < bytes.size()) {
        Header h;
        if (bytes.size() - pos >= 4 && parseHeader(bytes.subspan(pos), h) && sameStream(first, h) &&
            h.frameBytes <= bytes.size() - pos) {
            ++info.frames;
            seconds += double(h.samples) / h.sampleRate;
            pos += h.frameBytes;
            continue;
        }
        // Damage or a trailing tag: look for the next frame of this stream.
        ++pos;
        while (pos < bytes.size() && !frameAt(bytes, pos, &first, h)) ++pos;
    }
    info.lengthMs = seconds * 1000.0;
    if (info.frames == 0) info.problem = "no MPEG audio frame found";
    return info;
}

} // namespace platform
