/*
 * Builds layer III streams byte by byte and checks how they are measured. parseHeader is held to
 * fixed numbers first, because the frame helper relies on it for the size of the frames that the
 * other tests join together. Those streams then go through scan, which either walks the frames or
 * takes the count stored in the first one, and reports the frames, the length and where the audio
 * starts. Data without a usable frame gives zeros and a reason instead.
 */
#include "platform/sound/Mp3Frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::Mp3Frames;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A layer III frame: version bits (3 MPEG 1, 2 MPEG 2, 0 MPEG 2.5), bit-rate and sample-rate
// indexes, padding, mono; zero bytes after the header up to the frame's length.
Bytes frame(int versionBits, int bitrateIndex, int rateIndex, bool padding = false, bool mono = false)
{
    // The second byte holds the end of the sync, the version, the layer bits 01 for layer III, and
    // a last bit that says no checksum follows. Version 3 gives 0xE0 | 0x18 | 2 | 1 = 0xFB, and
    // bit-rate index 9 with rate index 0 gives 0x90 next, or 0x92 with padding.
    Bytes f = {0xFF, std::uint8_t(0xE0 | versionBits << 3 | 1 << 1 | 1),
               std::uint8_t(bitrateIndex << 4 | rateIndex << 2 | (padding ? 2 : 0)), std::uint8_t(mono ? 0xC0 : 0x00)};
    Mp3Frames::Header h;
    EXPECT_TRUE(Mp3Frames::parseHeader(f, h));
    f.resize(h.frameBytes, 0);
    return f;
}

Bytes mpeg1(bool padding = false) { return frame(3, 9, 0, padding); } // 128 kbit/s, 44.1 kHz: 417 bytes

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

Bytes repeat(const Bytes& f, int n)
{
    Bytes out;
    for (int i = 0; i < n; ++i) append(out, f);
    return out;
}

// Writes the value with its highest byte first, over bytes that must already exist: b needs at
// least at + 4 of them.
void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = std::uint8_t(v >> 24);
    b[at + 1] = std::uint8_t(v >> 16);
    b[at + 2] = std::uint8_t(v >> 8);
    b[at + 3] = std::uint8_t(v);
}

// A first frame carrying an Info (or Xing) frame count at the stereo MPEG 1 offset.
Bytes infoFrame(std::uint32_t count, const char* tag = "Info")
{
    Bytes f = mpeg1();
    // The tag sits after the 4 header bytes and the 32 bytes of side information of a stereo MPEG
    // 1 frame. A mono frame has less side information, so this offset would be wrong for it.
    std::copy(tag, tag + 4, f.begin() + 36);
    put32(f, 40, 1); // flags: frame count present
    put32(f, 44, count);
    return f;
}

// The size is stored seven bits to a byte, so 300 becomes 0, 0, 2, 44 (2 * 128 + 44). It leaves
// out the 10 header bytes, and also the 10 footer bytes that flag 0x10 announces.
Bytes id3(std::uint32_t bodySize, std::uint8_t flags = 0)
{
    Bytes t = {'I', 'D', '3', 4, 0, flags, std::uint8_t(bodySize >> 21 & 0x7F), std::uint8_t(bodySize >> 14 & 0x7F),
               std::uint8_t(bodySize >> 7 & 0x7F), std::uint8_t(bodySize & 0x7F)};
    t.resize(10 + bodySize, 0);
    if (bodySize >= 8) { // a stray frame sync inside the tag must not be taken for audio
        t[12] = 0xFF;
        t[13] = 0xFB;
        t[14] = 0x90;
    }
    if (flags & 0x10) t.resize(t.size() + 10, 0);
    return t;
}

// About 26.12 ms: 1152 samples at 44.1 kHz.
constexpr double kMpeg1FrameMs = 1152 * 1000.0 / 44100;

} // namespace

TEST(Mp3Frames, HeadersOfEachVersionAndTheRejectedOnes)
{
    struct Case {
        const char* what;
        Bytes header;
        bool ok;
        // The version times ten, so MPEG 2.5 is 25.
        int version;
        std::uint32_t bitrate, rate, frameBytes, samples;
        int channels;
    };
    // The sizes are samples / 8 * bit rate / sample rate, rounded down, plus one byte for padding:
    // 144 * 128000 / 44100 = 417.96 gives 417, or 418 when padded. With 576 samples the factor is
    // 72, so 160 kbit/s at 11.025 kHz gives 1044.
    const Case cases[] = {
        {"MPEG 1, 128 kbit/s, 44.1 kHz", {0xFF, 0xFB, 0x90, 0x00}, true, 10, 128000, 44100, 417, 1152, 2},
        {"the same with padding", {0xFF, 0xFB, 0x92, 0x00}, true, 10, 128000, 44100, 418, 1152, 2},
        {"MPEG 1, 320 kbit/s, 48 kHz, mono", {0xFF, 0xFB, 0xE4, 0xC0}, true, 10, 320000, 48000, 960, 1152, 1},
        {"MPEG 1, 32 kbit/s, 32 kHz", {0xFF, 0xFB, 0x18, 0x00}, true, 10, 32000, 32000, 144, 1152, 2},
        {"MPEG 2, 64 kbit/s, 22.05 kHz", {0xFF, 0xF3, 0x80, 0x00}, true, 20, 64000, 22050, 208, 576, 2},
        {"MPEG 2, 8 kbit/s, 24 kHz (the smallest frame)", {0xFF, 0xF3, 0x14, 0x00}, true, 20, 8000, 24000, 24, 576, 2},
        {"MPEG 2.5, 8 kbit/s, 8 kHz", {0xFF, 0xE3, 0x18, 0x00}, true, 25, 8000, 8000, 72, 576, 2},
        {"MPEG 2.5, 160 kbit/s, 11.025 kHz", {0xFF, 0xE3, 0xE0, 0x00}, true, 25, 160000, 11025, 1044, 576, 2},
        {"no sync", {0xFF, 0x7B, 0x90, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"reserved version", {0xFF, 0xEB, 0x90, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"layer I", {0xFF, 0xFF, 0x90, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"layer II", {0xFF, 0xFD, 0x90, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"reserved layer", {0xFF, 0xF9, 0x90, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"free format", {0xFF, 0xFB, 0x00, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"bad bit rate", {0xFF, 0xFB, 0xF0, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"reserved sample rate", {0xFF, 0xFB, 0x9C, 0x00}, false, 0, 0, 0, 0, 0, 0},
        {"reserved emphasis", {0xFF, 0xFB, 0x90, 0x02}, false, 0, 0, 0, 0, 0, 0},
        {"too short", {0xFF, 0xFB, 0x90}, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mp3Frames::Header h;
        ASSERT_EQ(Mp3Frames::parseHeader(c.header, h), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(h.version, c.version);
        EXPECT_EQ(h.bitrate, c.bitrate);
        EXPECT_EQ(h.sampleRate, c.rate);
        EXPECT_EQ(h.frameBytes, c.frameBytes);
        EXPECT_EQ(h.samples, c.samples);
        EXPECT_EQ(h.channels, c.channels);
    }
}

TEST(Mp3Frames, ScansStreamsFrameByFrame)
{
    struct Case {
        const char* what;
        Bytes data;
        std::uint64_t frames;
        double lengthMs;
        std::size_t firstFrame;
    };
    Bytes withTag = id3(300);
    append(withTag, repeat(mpeg1(), 5));

    Bytes twoTagsWithFooter = id3(20, 0x10);
    append(twoTagsWithFooter, id3(0));
    append(twoTagsWithFooter, repeat(mpeg1(), 2));

    // The sync at offset 1 announces 417 bytes, so the next header would have to be at 418. That
    // lies among the zeros of the first real frame, which starts at 9.
    Bytes junkFirst = {0x00, 0xFF, 0xFB, 0x90, 0x00, 'j', 'u', 'n', 'k'}; // a sync with no frame after it
    append(junkFirst, repeat(mpeg1(true), 3));

    Bytes damaged = repeat(mpeg1(), 4);
    // Goes in after the second frame. The bytes 0xFF 0xFB y z begin like a header, but the low
    // bits of z are the reserved emphasis, so the walk must go on to the third frame.
    damaged.insert(damaged.begin() + 417 * 2, {'x', 0xFF, 0xFB, 'y', 'z'});
    Bytes tail(128, ' ');
    std::copy_n("TAG", 3, tail.begin());
    append(damaged, tail);

    Bytes mixed = repeat(mpeg1(), 2);
    // This frame is valid by itself, with 208 bytes at 22.05 kHz. It must add neither to the count
    // nor to the length, yet the two frames behind it must still be found.
    append(mixed, frame(2, 8, 0)); // an MPEG 2 frame inside an MPEG 1 stream
    append(mixed, repeat(mpeg1(), 2));

    Bytes truncated = repeat(mpeg1(), 3);
    // Leaves 317 of the third frame's 417 bytes.
    truncated.resize(truncated.size() - 100);

    // 72 bytes lasting 72 ms. No second header follows to confirm it, so ending exactly with the
    // data has to be enough.
    Bytes single = frame(0, 1, 2); // one MPEG 2.5 frame that ends with the data

    const Case cases[] = {
        {"plain frames", repeat(mpeg1(), 10), 10, 10 * kMpeg1FrameMs, 0},
        {"after an ID3v2 tag holding a sync", withTag, 5, 5 * kMpeg1FrameMs, 310},
        {"after two tags, one with a footer", twoTagsWithFooter, 2, 2 * kMpeg1FrameMs, 40 + 10},
        {"a lone sync before the first frame", junkFirst, 3, 3 * kMpeg1FrameMs, 9},
        {"damage between frames and a trailing ID3v1 tag", damaged, 4, 4 * kMpeg1FrameMs, 0},
        {"a frame of another stream is skipped", mixed, 4, 4 * kMpeg1FrameMs, 0},
        {"a cut last frame is not counted", truncated, 2, 2 * kMpeg1FrameMs, 0},
        {"a single frame", single, 1, 576 * 1000.0 / 8000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto info = Mp3Frames::scan(c.data);
        EXPECT_EQ(info.frames, c.frames);
        EXPECT_NEAR(info.lengthMs, c.lengthMs, 1e-6);
        EXPECT_EQ(info.firstFrame, c.firstFrame);
        EXPECT_FALSE(info.fromFrameCount);
        EXPECT_TRUE(info.problem.empty()) << info.problem;
    }
}

TEST(Mp3Frames, FrameCountFramesAreTrustedOnlyWhenTheDataCouldHoldThem)
{
    struct Case {
        const char* what;
        Bytes first;
        std::uint64_t frames;
        bool fromCount;
    };
    Bytes vbri = mpeg1();
    std::copy_n("VBRI", 4, vbri.begin() + 36);
    // A VBRI tag keeps its frame count 14 bytes in, at offset 50 here, and not 8 bytes in as Info
    // and Xing do.
    put32(vbri, 36 + 14, 30);
    Bytes xingWithoutCount = infoFrame(0, "Xing");
    put32(xingWithoutCount, 40, 0); // flags: no frame count

    // The counts 20, 30 and 52 are more than the frames present, which shows that a believed count
    // replaces the walk. When the scan does walk, it finds 6 and not 7, because the frame carrying
    // the tag is not counted as sound.
    const Case cases[] = {
        {"Info count", infoFrame(20), 20, true},
        {"Xing count", infoFrame(52, "Xing"), 52, true},
        {"VBRI count", vbri, 30, true},
        {"a count the data cannot hold: walk", infoFrame(0xFFFFFFFF), 6, false},
        {"a count of zero: walk", infoFrame(0), 6, false},
        {"a Xing frame without a count: walk", xingWithoutCount, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes data = c.first;
        append(data, repeat(mpeg1(), 6)); // 7 frames, 2919 bytes: room for at most 121 frames of 24 bytes
        const auto info = Mp3Frames::scan(data);
        EXPECT_EQ(info.frames, c.frames);
        EXPECT_EQ(info.fromFrameCount, c.fromCount);
        EXPECT_NEAR(info.lengthMs, double(c.frames) * kMpeg1FrameMs, 1e-6);
    }
}

TEST(Mp3Frames, DataWithoutFramesSaysWhy)
{
    struct Case {
        const char* what;
        Bytes data;
        const char* problem;
    };
    // The tag announces 1010 bytes with its header, but only 200 are there.
    Bytes longTag = id3(1000);
    longTag.resize(200);
    const std::string text = "RIFF....WAVEfmt this is not compressed sound";
    Bytes cut = mpeg1();
    cut.resize(200);
    // The run of 0xFF bytes fails because its layer bits say layer I. The 50-byte tag holds a
    // stray sync, so it also shows that the inside of a tag is not searched.
    const Case cases[] = {
        {"empty", {}, "no MPEG audio frame found"},
        {"text", Bytes(text.begin(), text.end()), "no MPEG audio frame found"},
        {"syncs only", Bytes(64, 0xFF), "no MPEG audio frame found"},
        {"a tag longer than the data", longTag, "an ID3 tag runs past the end of the data"},
        {"a tag and nothing after it", id3(50), "no MPEG audio frame found"},
        {"one frame cut short", cut, "no MPEG audio frame found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto info = Mp3Frames::scan(c.data);
        EXPECT_EQ(info.frames, 0u);
        EXPECT_EQ(info.lengthMs, 0);
        EXPECT_EQ(info.problem, c.problem);
    }
}
