/*
 * Parses a CTF container held in memory into a small index of its mip levels and can turn one
 * level into RGBA bytes. parse() walks the bytes once from front to back and raises an
 * ArgumentError through refuse() at the first mismatch, so an image it returns has passed the
 * checks. It records offsets and sizes, not pixels. decodeLevel() therefore needs the same bytes
 * again, and hands block-compressed levels to DxtDecoder.
 */
#include "platform/gpu/CtfImage.h"

#include "base/Error.h"
#include "platform/gpu/DxtDecoder.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

[[noreturn]] void refuse(const std::string& what)
{
    throw base::ArgumentError("Invalid CTF data: " + what);
}

uint32_t be32(const uint8_t* p)
{
    // Each byte is widened before the shift; as a plain int, a first byte of 128 or more would be
    // shifted into the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

} // namespace

size_t CtfImage::levelSize(Encoding encoding, int width, int height)
{
    // Blocks cover 4 x 4 pixels and partial ones count in full: an 8 x 2 level has 2 x 1 blocks,
    // so 16 bytes as Dxt1 and 32 as Dxt5.
    size_t blocks = size_t((width + 3) / 4) * size_t((height + 3) / 4);
    switch (encoding) {
    case Encoding::Bgra: return size_t(width) * size_t(height) * 4;
    case Encoding::Dxt1: return blocks * 8;
    case Encoding::Dxt5: return blocks * 16;
    }
    return 0;
}

CtfImage CtfImage::parse(std::span<const uint8_t> bytes)
{
    constexpr size_t kHeader = 10;
    if (bytes.size() < 3 || bytes[0] != 'C' || bytes[1] != 'T' || bytes[2] != 'F')
        refuse("the data does not start with \"CTF\"");
    if (bytes.size() < kHeader)
        refuse("the header is cut short (" + std::to_string(bytes.size()) + " bytes)");
    size_t declared = size_t(bytes[3]) << 16 | size_t(bytes[4]) << 8 | size_t(bytes[5]);
    // The header check above guarantees at least 10 bytes, so the subtraction cannot wrap. A
    // 30-byte container must declare 24.
    if (declared != bytes.size() - 6)
        refuse("the header declares " + std::to_string(declared) + " bytes after byte 5 but " +
               std::to_string(bytes.size() - 6) + " follow");

    CtfImage img;
    img.formatCode_ = bytes[6];
    switch (img.formatCode_) {
    case 0: case 1: img.format_ = TextureFormat::Bgra; img.encoding_ = Encoding::Bgra; break;
    case 2: case 3: img.format_ = TextureFormat::Compressed; img.encoding_ = Encoding::Dxt1; break;
    case 4: case 5: img.format_ = TextureFormat::CompressedAlpha; img.encoding_ = Encoding::Dxt5; break;
    default: refuse("unknown format code " + std::to_string(img.formatCode_));
    }
    int log2w = bytes[7], log2h = bytes[8];
    // Tested before the shifts below, because a size byte can be as large as 255 and shifting an
    // int that far is undefined.
    if (log2w > kMaxLog2Size || log2h > kMaxLog2Size)
        refuse("a log2 size above " + std::to_string(kMaxLog2Size) + " (" + std::to_string(log2w) + ", " +
               std::to_string(log2h) + ")");
    img.width_ = 1 << log2w;
    img.height_ = 1 << log2h;
    int count = bytes[9];
    // The longer side sets the length of the chain: 256 x 64 gives log2 values 8 and 6, so at most
    // 9 levels, down to 1 x 1.
    int maxLevels = std::max(log2w, log2h) + 1;
    if (count < 1 || count > maxLevels)
        refuse(std::to_string(count) + " mip levels for a " + std::to_string(img.width_) + " x " +
               std::to_string(img.height_) + " texture (1 to " + std::to_string(maxLevels) + ")");

    size_t at = kHeader;
    img.levels_.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // The shorter side reaches 1 first and stays there: level 7 of a 256 x 64 texture is 2 x
        // 1, since 64 >> 7 is 0.
        int w = std::max(1, img.width_ >> i), h = std::max(1, img.height_ >> i);
        // The position stays at or below bytes.size() throughout the loop, so comparing what
        // remains cannot wrap, unlike adding a length to the position.
        if (bytes.size() - at < 4)
            refuse("level " + std::to_string(i) + " has no length");
        size_t length = be32(bytes.data() + at);
        at += 4;
        size_t expected = levelSize(img.encoding_, w, h);
        if (length != expected)
            refuse("level " + std::to_string(i) + " holds " + std::to_string(length) + " bytes but a " +
                   std::to_string(w) + " x " + std::to_string(h) + " level needs " + std::to_string(expected));
        if (bytes.size() - at < length)
            refuse("level " + std::to_string(i) + " is cut short");
        img.levels_.push_back(Level{w, h, at, length});
        at += length;
    }
    // Ties the sum of the levels to the declared total, which so far was compared only with the
    // size of the input.
    if (at != bytes.size())
        refuse(std::to_string(bytes.size() - at) + " bytes follow the last level");
    return img;
}

std::vector<uint8_t> CtfImage::decodeLevel(std::span<const uint8_t> bytes, size_t level) const
{
    // An index past the stored levels throws std::out_of_range. The subspan below is not
    // range-checked, so it relies on the bytes being those given to parse().
    const Level& lv = levels_.at(level);
    std::span<const uint8_t> data = bytes.subspan(lv.offset, lv.size);
    std::vector<uint8_t> out(size_t(lv.width) * size_t(lv.height) * 4);
    switch (encoding_) {
    case Encoding::Bgra:
        for (size_t i = 0; i + 3 < data.size(); i += 4) {
            // Swaps blue and red: the stored bytes 10, 20, 30, 40 become 30, 20, 10, 40.
            out[i] = data[i + 2];
            out[i + 1] = data[i + 1];
            out[i + 2] = data[i];
            out[i + 3] = data[i + 3];
        }
        break;
    case Encoding::Dxt1: DxtDecoder::decodeDxt1(data, lv.width, lv.height, out.data()); break;
    case Encoding::Dxt5: DxtDecoder::decodeDxt5(data, lv.width, lv.height, out.data()); break;
    }
    return out;
}

} // namespace platform
