/*
 * Stores straight ARGB pixels row by row and edits them by rectangle or by painting. Rectangle
 * operations turn the fields into ints, clip them to a half-open span and walk that span. Bitmaps
 * and shapes are painted by CairoPainter on a premultiplied copy that is then converted back,
 * while a text field draws itself into the bitmap. On an opaque bitmap, rectangle writes and the
 * conversion back set alpha to 0xFF. Once dispose has run, the check at the start of pixel access
 * throws.
 */
#include "platform/bitmap/BitmapData.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/bitmap/CairoPainter.h"
#include "platform/bitmap/Shape.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Integer pixel bounds of a rectangle: each field truncated toward zero, as the runtime converts
// them; NaN and infinities give 0.
int toInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Limits come before the cast because converting a double outside the int range is undefined.
    // 3e9 gives 2147483647, and -1.7 gives -1.
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

struct Span {
    int x0, y0, x1, y1; // half-open, clipped
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span clipRect(const base::Rectangle& r, int width, int height)
{
    // The 64-bit sums keep x + w from overflowing near the int limits. In a bitmap 10 wide, x = -3
    // with w = 5 gives columns 0 to 2, the end excluded; a negative size counts as 0 and leaves
    // the span empty.
    int64_t x = toInt(r.x), y = toInt(r.y), w = toInt(r.width), h = toInt(r.height);
    Span s;
    s.x0 = int(std::clamp<int64_t>(x, 0, width));
    s.y0 = int(std::clamp<int64_t>(y, 0, height));
    s.x1 = int(std::clamp<int64_t>(x + std::max<int64_t>(w, 0), 0, width));
    s.y1 = int(std::clamp<int64_t>(y + std::max<int64_t>(h, 0), 0, height));
    return s;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent)
{
    // The area is a separate limit, computed in 64 bits: 8191 x 8191 is 67,092,481 pixels, which
    // passes the side tests but not this one.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        int64_t(width) * int64_t(height) > kMaxPixels)
        throw base::ArgumentError("Invalid BitmapData.");
    pixels_.assign(size_t(width) * size_t(height), transparent ? fillColor : (fillColor | 0xFF000000u));
}

void BitmapData::check() const
{
    if (disposed_)
        throw base::ArgumentError("Invalid BitmapData.");
}

const uint32_t* BitmapData::pixels() const
{
    check();
    return pixels_.data();
}

uint32_t* BitmapData::pixels()
{
    check();
    return pixels_.data();
}

void BitmapData::fillRect(const base::Rectangle& rect, uint32_t argb)
{
    check();
    if (!transparent_)
        argb |= 0xFF000000u;
    Span s = clipRect(rect, width_, height_);
    if (s.empty())
        return;
    for (int y = s.y0; y < s.y1; ++y)
        std::fill(pixels_.begin() + ptrdiff_t(y) * width_ + s.x0, pixels_.begin() + ptrdiff_t(y) * width_ + s.x1, argb);
}

void BitmapData::copyPixels(const BitmapData& source, const base::Rectangle& sourceRect, const base::Point& destPoint)
{
    check();
    source.check();
    Span src = clipRect(sourceRect, source.width_, source.height_);
    if (src.empty())
        return;
    // Where the clipped source lands, shifted by what clipping removed from its top-left corner.
    int64_t dx = int64_t(toInt(destPoint.x)) + (src.x0 - int64_t(toInt(sourceRect.x)));
    int64_t dy = int64_t(toInt(destPoint.y)) + (src.y0 - int64_t(toInt(sourceRect.y)));
    int64_t w = src.x1 - src.x0, h = src.y1 - src.y0;
    // The destination is clipped on its own after the source. A source x of -2 clipped to 0 with a
    // destination x of 5 gives dx = 7; if dx is negative, x0 becomes 0 and x0 - dx below skips the
    // source columns that fall off the left edge.
    int64_t x0 = std::max<int64_t>(dx, 0), y0 = std::max<int64_t>(dy, 0);
    int64_t x1 = std::min<int64_t>(dx + w, width_), y1 = std::min<int64_t>(dy + h, height_);
    if (x0 >= x1 || y0 >= y1)
        return;
    // Copying within one bitmap may overlap: take the source rows first.
    std::vector<uint32_t> rows;
    const uint32_t* from = source.pixels_.data();
    size_t fromStride = size_t(source.width_);
    if (&source == this) {
        rows.resize(size_t(w * h));
        for (int64_t y = 0; y < h; ++y)
            std::copy_n(from + size_t(src.y0 + y) * fromStride + size_t(src.x0), size_t(w), rows.begin() + y * w);
        from = rows.data();
        fromStride = size_t(w);
    } else {
        // Both branches leave the pointer at the first clipped source pixel, so the loop below can
        // index with y - dy and x0 - dx whichever was taken.
        from += size_t(src.y0) * fromStride + size_t(src.x0);
    }
    uint32_t alphaBits = transparent_ ? 0 : 0xFF000000u;
    for (int64_t y = y0; y < y1; ++y) {
        const uint32_t* s = from + size_t(y - dy) * fromStride + size_t(x0 - dx);
        uint32_t* d = pixels_.data() + size_t(y) * size_t(width_) + size_t(x0);
        for (int64_t x = 0; x < x1 - x0; ++x)
            d[x] = s[x] | alphaBits;
    }
}

void BitmapData::draw(const BitmapData& source, const base::Matrix& matrix, bool smoothing)
{
    check();
    source.check();
    // The copy has its own address, so the nested call goes straight on to painting.
    if (&source == this) {
        BitmapData copy = source;
        draw(copy, matrix, smoothing);
        return;
    }
    withPremultiplied([&](uint32_t* p, int stride) {
        CairoPainter::paintBitmap(p, width_, height_, stride, source, matrix, smoothing);
    });
}

void BitmapData::draw(const Shape& source, const base::Matrix& matrix, bool smoothing)
{
    check();
    withPremultiplied([&](uint32_t* p, int stride) {
        CairoPainter::paintGraphics(p, width_, height_, stride, source.graphics(), matrix, smoothing);
    });
}

void BitmapData::draw(const TextField& source, const base::Matrix& matrix, bool smoothing)
{
    check();
    source.drawInto(*this, matrix);
}

void BitmapData::setPixels(const base::Rectangle& rect, base::ByteArray& argb)
{
    // A position past the end is cut back to the size, which gives an empty span instead of one
    // that starts beyond the data.
    const size_t start = std::min<size_t>(argb.position(), argb.size());
    size_t used = 0;
    auto advance = [&] {
        // With no bytes taken the position stays as it was, even when it lay past the end.
        if (used > 0)
            argb.setPosition(uint32_t(start + used));
    };
    try {
        writePixels(rect, std::span<const uint8_t>(argb.data() + start, argb.size() - start), used);
    } catch (...) {
        advance();
        throw;
    }
    advance();
}

void BitmapData::setPixels(const base::Rectangle& rect, std::span<const uint8_t> argb)
{
    size_t taken = 0;
    writePixels(rect, argb, taken);
}

void BitmapData::writePixels(const base::Rectangle& rect, std::span<const uint8_t> argb, size_t& at)
{
    check();
    // Bytes are consumed for the clipped pixels only: a rectangle 4 wide with 2 columns outside
    // the bitmap takes 8 bytes a row, not 16.
    Span s = clipRect(rect, width_, height_);
    if (s.empty())
        return;
    uint32_t alphaBits = transparent_ ? 0 : 0xFF000000u;
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            // The offset grows by 4 only after this test has passed, so it never exceeds the size
            // and the unsigned subtraction cannot wrap.
            if (argb.size() - at < 4)
                throw base::EOFError("End of file was encountered.");
            uint32_t v = uint32_t(argb[at]) << 24 | uint32_t(argb[at + 1]) << 16 | uint32_t(argb[at + 2]) << 8 |
                         uint32_t(argb[at + 3]);
            at += 4;
            pixels_[size_t(y) * size_t(width_) + size_t(x)] = v | alphaBits;
        }
    }
}

uint32_t BitmapData::getPixel32(int x, int y) const
{
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void BitmapData::dispose()
{
    disposed_ = true;
    // Swapping with a temporary frees the storage at once, where clear() could keep the capacity.
    // The width and height remain readable.
    std::vector<uint32_t>().swap(pixels_);
}

void BitmapData::withPremultiplied(const std::function<void(uint32_t* pixels, int strideBytes)>& paint)
{
    check();
    // The painter works on this buffer alone, so if it throws, the bitmap's own pixels are
    // unchanged.
    std::vector<uint32_t> buffer(pixels_.size());
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = premultiply(pixels_[i]);
    paint(buffer.data(), width_ * 4);
    uint32_t alphaBits = transparent_ ? 0 : 0xFF000000u;
    for (size_t i = 0; i < buffer.size(); ++i)
        pixels_[i] = unpremultiply(buffer[i]) | alphaBits;
}

uint32_t BitmapData::premultiply(uint32_t argb)
{
    uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    // A fully transparent pixel loses its colour here: in a transparent bitmap 0x00FF0000 comes
    // back from any paint as 0, even where nothing was drawn.
    if (a == 0)
        return 0;
    // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
}

uint32_t BitmapData::unpremultiply(uint32_t argb)
{
    uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    // Half the alpha is added for rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199, so
    // the 200 that premultiply turned into 100 comes back one lower. The cap at 255 handles a
    // channel larger than its alpha.
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | div((argb >> 16) & 0xFF) << 16 | div((argb >> 8) & 0xFF) << 8 | div(argb & 0xFF);
}

} // namespace platform
