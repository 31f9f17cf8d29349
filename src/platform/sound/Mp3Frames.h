#pragma once
// Reads the frame headers of compressed sound data (MPEG 1, 2 and 2.5 audio, layer III) to tell
// how long it plays, without decoding it.
//
// Leading ID3v2 tags are skipped. The first frame is the first valid header that is followed by
// another valid header of the same stream (or that ends exactly at the end of the data), so stray
// sync bytes in a tag or in garbage are not taken for audio. When the first frame is a Xing, Info
// or VBRI frame carrying a frame count, that count gives the length (the frame itself holds no
// audio); a count the data could not possibly hold is ignored. Otherwise the frames are walked one
// by one; bytes between frames that are not a header of the same stream (a trailing ID3v1 tag,
// damage) are skipped by searching for the next frame. Free-format frames (bit-rate index 0) are
// not supported and end the walk.
//
// Never throws: data without a single frame gives a result with `frames == 0` and a `problem`
// that says why. Time and memory are linear in the data and bounded by it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Mp3Frames {
public:
    // One decoded 4-byte frame header.
    struct Header {
        int version = 0;          // 10 for MPEG 1, 20 for MPEG 2, 25 for MPEG 2.5
        std::uint32_t bitrate = 0; // bits per second
        std::uint32_t sampleRate = 0;
        int channels = 0;          // 1 or 2
        std::uint32_t frameBytes = 0;
        std::uint32_t samples = 0; // per channel, in this frame
    };

    struct Info {
        double lengthMs = 0;           // play time of all frames
        std::uint64_t frames = 0;      // audio frames (a Xing/Info/VBRI frame not counted)
        std::uint32_t sampleRate = 0;  // of the first frame
        int channels = 0;              // of the first frame
        std::size_t firstFrame = 0;    // offset of the first frame (after ID3v2 tags)
        bool fromFrameCount = false;   // the length came from a Xing, Info or VBRI frame count
        std::string problem;           // why nothing was found; empty when frames > 0
    };

    // Decodes the header at the start of `bytes` (at least 4 bytes). False for anything that is not
    // a layer III header with a known bit rate and sample rate.
    static bool parseHeader(std::span<const std::uint8_t> bytes, Header& out);
    static Info scan(std::span<const std::uint8_t> bytes);
};

} // namespace platform
