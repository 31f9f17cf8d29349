#pragma once
// The body of a compressed texture container (CTF), as the GPU layer reads it for an upload:
//   bytes 0-2  "CTF"
//   bytes 3-5  big-endian length of everything after byte 5
//   byte 6     format code: 0, 1 raw BGRA; 2, 3 DXT1 ("compressed"); 4, 5 DXT5 ("compressedAlpha")
//   bytes 7, 8 log2 of the width and of the height (at most 12)
//   byte 9     number of mip levels stored
//   then each level, largest first: a 32-bit big-endian length and that many bytes of data.
// parse() checks the whole layout against the data before anything is uploaded: every length must
// agree with the level's size and the declared total with the bytes given.
#include "platform/gpu/GpuEnums.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class CtfImage {
public:
    enum class Encoding : uint8_t { Bgra, Dxt1, Dxt5 };
    struct Level {
        int width;
        int height;
        size_t offset; // of the level's data within the parsed bytes
        size_t size;
    };

    static constexpr int kMaxLog2Size = 12;

    // Throws ArgumentError naming what is wrong.
    static CtfImage parse(std::span<const uint8_t> bytes);

    // Bytes of one level of the given size.
    static size_t levelSize(Encoding encoding, int width, int height);

    TextureFormat format() const { return format_; }
    Encoding encoding() const { return encoding_; }
    int formatCode() const { return formatCode_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Level>& levels() const { return levels_; }

    // Level `level` as straight RGBA bytes, rows top first. `bytes` is the span that was parsed.
    std::vector<uint8_t> decodeLevel(std::span<const uint8_t> bytes, size_t level) const;

private:
    TextureFormat format_ = TextureFormat::Bgra;
    Encoding encoding_ = Encoding::Bgra;
    int formatCode_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Level> levels_;
};

} // namespace platform
