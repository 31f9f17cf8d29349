/*
 * Checks texture data, converts it to the byte order the device takes and hands it over under this
 * texture's id. The upload methods first call live, which yields the context, and then check
 * format, level, size or range before any device call, so a rejected upload changes nothing on the
 * GPU. Bitmap and raw byte uploads build a temporary RGBA buffer, while compressed data is parsed
 * for checking and passed on with its original bytes. An asynchronous compressed upload still runs
 * at once; just its notice is left to the main loop.
 */
#include "platform/gpu/Texture3D.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/Event.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/CtfImage.h"
#include "platform/gpu/GpuDevice.h"

#include <algorithm>
#include <optional>

namespace platform {

Texture3D::Texture3D(const std::shared_ptr<Context3D>& context, uint32_t id, int width, int height,
                     TextureFormat format, bool optimizeForRenderToTexture)
    : GpuResource(context, id), width_(width), height_(height), format_(format),
      renderTarget_(optimizeForRenderToTexture)
{
}

Texture3D::~Texture3D() = default;

// Counts the halvings of the longer side down to 1, plus the full-size level. A 256 x 64 texture
// has 9 levels, numbered 0 to 8.
int Texture3D::mipLevels() const
{
    int levels = 1;
    for (int s = std::max(width_, height_); s > 1; s >>= 1) ++levels;
    return levels;
}

// Gives the caller a shared reference, so the context cannot be destroyed halfway through an
// upload. An id of 0 marks a disposed texture and is reported before the state of the context is
// looked at.
std::shared_ptr<Context3D> Texture3D::live(const char* what) const
{
    if (id_ == 0) throw base::ArgumentError(std::string(what) + ": the texture is disposed");
    auto ctx = context_.lock();
    if (!ctx || ctx->disposed()) throw base::Error("Context3D is disposed");
    return ctx;
}

// Must run before a side is shifted by the level: a shift of 32 or more on an int is undefined.
void Texture3D::checkLevel(uint32_t miplevel) const
{
    if (miplevel >= uint32_t(mipLevels()))
        throw base::RangeError("Mip level " + std::to_string(miplevel) + " is outside 0 to " +
                               std::to_string(mipLevels() - 1));
}

void Texture3D::uploadFromBitmapData(const BitmapData& source, uint32_t miplevel)
{
    auto ctx = live("uploadFromBitmapData");
    checkLevel(miplevel);
    if (format_ != TextureFormat::Bgra) throw base::ArgumentError("uploadFromBitmapData: the texture is compressed");
    // On an oblong texture the short side reaches 0 before the long one, hence the floor of 1:
    // level 7 of 256 x 64 is 2 x 1.
    int lw = std::max(1, width_ >> miplevel), lh = std::max(1, height_ >> miplevel);
    if (source.width() < lw || source.height() < lh)
        throw base::ArgumentError("uploadFromBitmapData: a " + std::to_string(source.width()) + " x " +
                                  std::to_string(source.height()) + " bitmap is smaller than mip level " +
                                  std::to_string(miplevel) + " (" + std::to_string(lw) + " x " + std::to_string(lh) +
                                  ")");
    // from points either at the caller's bitmap or at the scaled copy. The copy is declared
    // outside the if so that it outlives the pixel loop.
    const BitmapData* from = &source;
    std::optional<BitmapData> scaled;
    if (miplevel == 0 && (source.width() > lw || source.height() > lh)) {
        scaled.emplace(lw, lh, true, 0);
        // Each axis has its own factor, so the proportions may change: a 512 x 256 bitmap going
        // into 256 x 64 is scaled by 0.5 across and 0.25 down.
        base::Matrix m{double(lw) / source.width(), 0, 0, double(lh) / source.height(), 0, 0};
        scaled->draw(source, m, true);
        from = &*scaled;
    }
    // Premultiplied RGBA bytes of the level's top-left region.
    std::vector<uint8_t> rgba(size_t(lw) * size_t(lh) * 4);
    const uint32_t* px = from->pixels();
    for (int y = 0; y < lh; ++y) {
        for (int x = 0; x < lw; ++x) {
            // The row stride is the bitmap's width, not lw, because at the smaller levels the
            // bitmap may be wider than the level. Stepping by lw there would shear the picture.
            uint32_t p = BitmapData::premultiply(px[size_t(y) * size_t(from->width()) + size_t(x)]);
            uint8_t* o = rgba.data() + (size_t(y) * size_t(lw) + size_t(x)) * 4;
            // Shifts unpack the 32-bit pixel whatever the machine's byte order. Alpha sits in the
            // top byte and goes last: 0x80400020 becomes the bytes 40 00 20 80.
            o[0] = uint8_t(p >> 16);
            o[1] = uint8_t(p >> 8);
            o[2] = uint8_t(p);
            o[3] = uint8_t(p >> 24);
        }
    }
    GpuDevice& dev = ctx->device();
    if (ctx->logging()) ctx->log("uploadTexture #" + std::to_string(id_) + " level " + std::to_string(miplevel));
    dev.uploadTexture(id_, int(miplevel), lw, lh, rgba);
}

void Texture3D::uploadRegionFromBitmapData(const BitmapData& source, int x, int y, int width, int height)
{
    auto ctx = live("uploadRegionFromBitmapData");
    if (format_ != TextureFormat::Bgra)
        throw base::ArgumentError("uploadRegionFromBitmapData: the texture is compressed");
    // This equality is what lets the loop below use width_ as the row stride of the source.
    if (source.width() != width_ || source.height() != height_)
        throw base::ArgumentError("uploadRegionFromBitmapData: the bitmap is not the size of the texture");
    // The far edges are tested by subtraction because x + width could overflow an int. With a 256
    // wide texture and an area 64 wide, x may be at most 192. Empty areas are refused too.
    if (x < 0 || y < 0 || width < 1 || height < 1 || x > width_ - width || y > height_ - height)
        throw base::ArgumentError("uploadRegionFromBitmapData: the area lies outside the texture");
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    const uint32_t* px = source.pixels();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Reads at the area's offset in the full bitmap but writes from the start of the
            // buffer, so rgba holds the area's rows tightly packed.
            uint32_t p = BitmapData::premultiply(px[size_t(y + row) * size_t(width_) + size_t(x + column)]);
            uint8_t* o = rgba.data() + (size_t(row) * size_t(width) + size_t(column)) * 4;
            o[0] = uint8_t(p >> 16);
            o[1] = uint8_t(p >> 8);
            o[2] = uint8_t(p);
            o[3] = uint8_t(p >> 24);
        }
    }
    if (ctx->logging())
        ctx->log("uploadTextureRegion #" + std::to_string(id_) + " " + std::to_string(x) + " " + std::to_string(y) +
                 " " + std::to_string(width) + " " + std::to_string(height));
    ctx->device().uploadTextureRegion(id_, x, y, width, height, rgba);
}

void Texture3D::uploadFromByteArray(const base::ByteArray& data, uint32_t byteArrayOffset, uint32_t miplevel)
{
    uploadFromByteArray(std::span<const uint8_t>(data.data(), data.size()), byteArrayOffset, miplevel);
}

void Texture3D::uploadFromByteArray(std::span<const uint8_t> data, uint32_t byteArrayOffset, uint32_t miplevel)
{
    auto ctx = live("uploadFromByteArray");
    checkLevel(miplevel);
    if (format_ != TextureFormat::Bgra) throw base::ArgumentError("uploadFromByteArray: the texture is compressed");
    int lw = std::max(1, width_ >> miplevel), lh = std::max(1, height_ >> miplevel);
    size_t need = size_t(lw) * size_t(lh) * 4;
    // The offset is compared first because the unsigned subtraction would wrap if it were past the
    // end. A 4 x 2 level needs 32 bytes, so 40 bytes of data allow offsets up to 8; spare bytes
    // after the level are ignored.
    if (byteArrayOffset > data.size() || data.size() - byteArrayOffset < need)
        throw base::RangeError("uploadFromByteArray: mip level " + std::to_string(miplevel) + " needs " +
                               std::to_string(need) + " bytes from offset " + std::to_string(byteArrayOffset));
    std::vector<uint8_t> rgba(need);
    const uint8_t* s = data.data() + byteArrayOffset;
    for (size_t i = 0; i < need; i += 4) {
        // Red and blue trade places while green and alpha stay: 10 20 30 FF becomes 30 20 10 FF.
        rgba[i] = s[i + 2];
        rgba[i + 1] = s[i + 1];
        rgba[i + 2] = s[i];
        rgba[i + 3] = s[i + 3];
    }
    GpuDevice& dev = ctx->device();
    if (ctx->logging()) ctx->log("uploadTexture #" + std::to_string(id_) + " level " + std::to_string(miplevel));
    dev.uploadTexture(id_, int(miplevel), lw, lh, rgba);
}

void Texture3D::uploadCompressedTextureFromByteArray(const base::ByteArray& data, uint32_t byteArrayOffset, bool async)
{
    uploadCompressedTextureFromByteArray(std::span<const uint8_t>(data.data(), data.size()), byteArrayOffset, async);
}

void Texture3D::uploadCompressedTextureFromByteArray(std::span<const uint8_t> data, uint32_t byteArrayOffset,
                                                     bool async)
{
    auto ctx = live("uploadCompressedTextureFromByteArray");
    // Keeps subspan within its precondition. An offset equal to the size passes and gives the
    // parser an empty body.
    if (byteArrayOffset > data.size())
        throw base::RangeError("uploadCompressedTextureFromByteArray: offset " + std::to_string(byteArrayOffset) +
                               " is past the " + std::to_string(data.size()) + " bytes");
    std::span<const uint8_t> body = data.subspan(byteArrayOffset);
    CtfImage image = CtfImage::parse(body);
    if (image.format() != format_)
        throw base::ArgumentError("uploadCompressedTextureFromByteArray: the data is \"" +
                                  std::string(nameOf(image.format())) + "\" but the texture is \"" +
                                  std::string(nameOf(format_)) + "\"");
    if (image.width() != width_ || image.height() != height_)
        throw base::ArgumentError("uploadCompressedTextureFromByteArray: the data is " + std::to_string(image.width()) +
                                  " x " + std::to_string(image.height()) + " but the texture is " +
                                  std::to_string(width_) + " x " + std::to_string(height_));
    GpuDevice& dev = ctx->device();
    if (ctx->logging()) ctx->log("uploadCompressedTexture #" + std::to_string(id_) + (async ? " async" : ""));
    dev.uploadCompressed(id_, image, body);
    // Without async no event is posted and the listener is not called.
    if (async) {
        // The upload is done; the notice comes later, from the loop, as the runtime sends it.
        std::weak_ptr<base::Object> self = weak_from_this();
        // The weak capture lets the texture die while the notice waits. Once locked, t keeps it
        // alive through both the listener and the dispatch.
        PostToLoop::post([self]() {
            auto t = std::static_pointer_cast<Texture3D>(self.lock());
            // A texture disposed between the upload and this turn of the loop gets neither call.
            if (t && !t->disposed()) {
                // Calls a copy, so a listener that replaces or clears readyListener_ does not
                // destroy the function that is running.
                if (auto listener = t->readyListener_) listener();
                Event ready(Event::TEXTURE_READY);
                t->dispatchEvent(ready);
            }
        });
    }
}

// Compares owners, not addresses: two pointers share an owner when neither orders before the
// other. This still works after context_ has expired, and its weak reference keeps the old control
// block from being reused, so a new context cannot match it.
bool Texture3D::belongsTo(const Context3D& context) const
{
    const std::weak_ptr<const base::Object> other = context.weak_from_this();
    return id_ != 0 && !context_.owner_before(other) && !other.owner_before(context_);
}

} // namespace platform
