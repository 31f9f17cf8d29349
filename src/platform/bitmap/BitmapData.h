#pragma once
// A picture in memory: width x height pixels of straight (not premultiplied) 32-bit ARGB, as the
// runtime's pixel API reads and writes them. An opaque bitmap keeps every alpha at 0xFF.
//
// Sizes run from 1 to 8191 pixels a side and at most 16,777,215 pixels; others are an ArgumentError.
// After dispose() the pixels are gone: dispose may run again harmlessly, every other pixel operation
// throws ArgumentError "Invalid BitmapData.".
#include "base/Matrix.h"
#include "base/Rectangle.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace base {
class ByteArray;
}

namespace platform {

class Shape;
class TextField;

class BitmapData {
public:
    static constexpr int kMaxSide = 8191;
    static constexpr int64_t kMaxPixels = 16777215;

    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    base::Rectangle rect() const { return base::Rectangle{0, 0, double(width_), double(height_)}; }
    bool disposed() const { return disposed_; }

    // Fills the rectangle (clipped to the bitmap) with the colour.
    void fillRect(const base::Rectangle& rect, uint32_t argb);
    // Copies sourceRect of the source to destPoint, replacing the pixels (no blending); both clipped.
    void copyPixels(const BitmapData& source, const base::Rectangle& sourceRect, const base::Point& destPoint);
    // Draws the source over this bitmap through the matrix (source pixels to these pixels).
    void draw(const BitmapData& source, const base::Matrix& matrix = {}, bool smoothing = false);
    void draw(const Shape& source, const base::Matrix& matrix = {}, bool smoothing = false);
    // A text field's background and text, clipped to its box; the field's own position is not applied.
    void draw(const TextField& source, const base::Matrix& matrix = {}, bool smoothing = false);
    // Replaces the rectangle's pixels with big-endian ARGB values, row by row; EOFError when the
    // bytes run out (the pixels written before stay). The byte array is read from its position,
    // which moves past the bytes taken (also when they run out).
    void setPixels(const base::Rectangle& rect, base::ByteArray& argb);
    void setPixels(const base::Rectangle& rect, std::span<const uint8_t> argb);
    // The straight ARGB value at (x, y); 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    void dispose();

    // Row-major straight ARGB pixels, for the GPU upload and the codecs.
    const uint32_t* pixels() const;
    uint32_t* pixels();

    // Runs `paint` on a premultiplied copy of the pixels (native-endian ARGB, rows of width*4 bytes,
    // the layout 2D rasterisers draw into), then takes the result back as straight ARGB.
    void withPremultiplied(const std::function<void(uint32_t* pixels, int strideBytes)>& paint);

    // Colour helpers shared by the pixel code.
    static uint32_t premultiply(uint32_t argb);
    static uint32_t unpremultiply(uint32_t argb);

private:
    void check() const;
    // setPixels; `taken` counts the bytes used so far, also when it throws.
    void writePixels(const base::Rectangle& rect, std::span<const uint8_t> argb, size_t& taken);

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    std::vector<uint32_t> pixels_;
};

} // namespace platform
