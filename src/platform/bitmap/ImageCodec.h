#pragma once
// PNG and JPEG pictures to and from BitmapData. Decoding refuses, with an ArgumentError, data that
// is not a picture, is damaged, or is larger than a BitmapData may be (checked before the pixels are
// allocated).
#include "platform/bitmap/BitmapData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

class ImageCodec {
public:
    // PNG or JPEG, told apart by their signatures.
    static BitmapData decode(std::span<const uint8_t> bytes);
    static BitmapData decodePng(std::span<const uint8_t> bytes);
    static BitmapData decodeJpeg(std::span<const uint8_t> bytes);

    static bool isPng(std::span<const uint8_t> bytes);
    static bool isJpeg(std::span<const uint8_t> bytes);

    // A PNG with alpha of the bitmap's straight ARGB pixels.
    static std::vector<uint8_t> encodePng(const BitmapData& bitmap);
    // encodePng written to a file; IOError when the file cannot be written.
    static void writePng(const BitmapData& bitmap, const std::string& path);
};

} // namespace platform
