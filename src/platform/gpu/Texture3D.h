#pragma once
// A texture of the GPU context, in the format "bgra", "compressed" (DXT1) or "compressedAlpha"
// (DXT5), with power-of-two sides.
//
// Bitmaps are premultiplied on upload. A bitmap larger than the mip level it goes to is scaled down
// to fit at level 0 and cut to the level's size (its top-left part) at the smaller levels; a smaller
// one is an ArgumentError. Compressed uploads take a CTF body whose format and size match the
// texture's. With `async` the texture dispatches "textureReady" from the main loop once the upload
// is done, never inside the upload call, and only while it is not disposed.
#include "platform/EventDispatcher.h"
#include "platform/gpu/GpuEnums.h"
#include "platform/gpu/GpuResource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace base {
class ByteArray;
}

namespace platform {

class BitmapData;
class Context3D;

class Texture3D : public EventDispatcher, public GpuResource {
public:
    Texture3D(const std::shared_ptr<Context3D>& context, uint32_t id, int width, int height, TextureFormat format,
              bool optimizeForRenderToTexture);
    ~Texture3D() override;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool optimizedForRenderToTexture() const { return renderTarget_; }
    int mipLevels() const;

    void uploadFromBitmapData(const BitmapData& source, uint32_t miplevel = 0);
    // The area (x, y, width, height) of a bitmap the size of level 0 into the same area of level 0,
    // premultiplied; the rest of the texture keeps what it holds. An area outside the texture is an
    // ArgumentError.
    void uploadRegionFromBitmapData(const BitmapData& source, int x, int y, int width, int height);
    // Raw BGRA bytes of the level, from byteArrayOffset on (the array's position plays no part); used
    // as they are (no premultiplying).
    void uploadFromByteArray(const base::ByteArray& data, uint32_t byteArrayOffset, uint32_t miplevel = 0);
    void uploadFromByteArray(std::span<const uint8_t> data, uint32_t byteArrayOffset, uint32_t miplevel = 0);
    // A CTF body from byteArrayOffset on.
    void uploadCompressedTextureFromByteArray(const base::ByteArray& data, uint32_t byteArrayOffset,
                                              bool async = false);
    void uploadCompressedTextureFromByteArray(std::span<const uint8_t> data, uint32_t byteArrayOffset,
                                              bool async = false);
    // A plain callback for the same notice, called just before "textureReady" is dispatched; the
    // engine's textures use it to keep themselves alive until their upload is announced.
    void setTextureReadyListener(std::function<void()> listener) { readyListener_ = std::move(listener); }

    // Whether the texture is usable on that context: not disposed and made by it (a texture of a
    // lost context is not, even when a new context was made at the same address).
    bool belongsTo(const Context3D& context) const;

private:
    std::shared_ptr<Context3D> live(const char* what) const;
    void checkLevel(uint32_t miplevel) const;

    int width_;
    int height_;
    TextureFormat format_;
    bool renderTarget_;
    std::function<void()> readyListener_;
};

} // namespace platform
