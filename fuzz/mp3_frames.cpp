// The frame-header scanner over arbitrary bytes: it must never crash, hang or read out of bounds,
// and what it reports must agree with the data. Seeds (fuzz/seeds/mp3_frames): "tagged" is an
// ID3v2 tag and three MPEG 2.5 frames of 72 bytes; "info" is the same frames behind an Info frame
// that counts them.
#include "platform/sound/Mp3Frames.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto info = platform::Mp3Frames::scan(bytes);
    if (info.frames == 0) {
        if (info.problem.empty() || info.lengthMs != 0) std::abort();
        return 0;
    }
    if (!info.problem.empty() || info.firstFrame >= size || info.sampleRate == 0) std::abort();
    if (!info.fromFrameCount && info.frames > size / 24) std::abort(); // no frame is shorter than 24 bytes
    platform::Mp3Frames::Header h;
    if (!platform::Mp3Frames::parseHeader(bytes.subspan(info.firstFrame), h)) std::abort();
    if (!(info.lengthMs > 0)) std::abort();
    return 0;
}
