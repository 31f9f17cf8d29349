#pragma once
// An image in GPU memory that quads and images draw. Only the two subclasses are made:
// ConcreteTexture owns one GPU texture; SubTexture shows a region of another texture and shares
// its GPU texture, so that everything cut from one atlas draws in one batch. The static factories
// make textures from bitmaps, from CTF bytes, from a solid colour, as empty render targets, or as
// regions of other textures.
//
// Users. A texture counts the objects that show it (addImage, removeImage): images register with
// the textures they show. When the last user leaves, the texture disposes itself and frees its GPU
// memory, unless keepAlways is set. Users are held by identity only (a destroyed object that never
// left stays counted); each is listed once.
//
// Source data. A texture made from CTF bytes keeps the bytes and its GPU texture
// (qz_ctfBaData, qz_textureNativeTexture); a padded bitmap texture keeps its GPU texture and the
// padded bitmap (qz_textureNativeTexture, qz_bmdData). dispose releases them, the bytes and pixels
// only while qz_disposeCTFBMD is set. Every release may be repeated harmlessly.
//
// The factories need a current GPU context (engine::core::RenderContext); without one they raise
// MissingContextError.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace base {
class ByteArray;
}
namespace platform {
class BitmapData;
class Texture3D;
} // namespace platform
namespace engine::utils {
class VertexData;
}

namespace engine::textures {

class ConcreteTexture;

class Texture : public base::Object {
public:
    // Called once the asynchronous upload of fromCtfData is done; a callback taking no parameter
    // is called without the texture.
    using LoadCallback = base::Callback<void(const std::shared_ptr<Texture>&)>;

    ~Texture() override;

    // A ConcreteTexture of the bitmap padded to powers of two, or a SubTexture over one when padding
    // was needed. The caller's bitmap is never released here.
    static std::shared_ptr<Texture> fromBitmapData(const std::shared_ptr<platform::BitmapData>& data,
                                                   bool generateMipMaps = true, bool optimizeForRenderToTexture = false,
                                                   double scale = 1);
    // A ConcreteTexture of the CTF bytes (never mip-mapped). With a callback the upload reports its
    // end through the loop and the callback is called then. A failing upload is traced and the
    // texture returned all the same.
    static std::shared_ptr<Texture> fromCtfData(const std::shared_ptr<base::ByteArray>& data, double scale = 1,
                                                bool useMipMaps = false, LoadCallback loadAsync = nullptr);
    // A texture of one ARGB colour. A scale of 0 or less means the content scale factor.
    static std::shared_ptr<Texture> fromColor(std::int32_t width, std::int32_t height, std::uint32_t color = 0xFFFFFFFF,
                                              bool optimizeForRenderToTexture = false, double scale = -1);
    // An empty texture (nothing uploaded), for drawing into. A scale of 0 or less means the content
    // scale factor.
    static std::shared_ptr<Texture> empty(double width = 64, double height = 64, bool premultipliedAlpha = false,
                                          bool optimizeForRenderToTexture = true, double scale = -1);
    // A SubTexture of `texture` (in its points; none: all of it) that does not own it, with the
    // given frame.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& texture,
                                                const std::optional<base::Rectangle>& region = std::nullopt,
                                                const std::optional<base::Rectangle>& frame = std::nullopt);

    // Texture-package internals. Uploads level 0 and, when asked, the mip levels, each scaled from
    // the source with smoothing. A bitmap larger than the GPU texture is first scaled to its size.
    static void uploadBitmapData(platform::Texture3D& nativeTexture, const platform::BitmapData& data, bool mipMaps);
    // Uploads CTF bytes. An error is traced ("data==null?", "nativeTexture==null?", "offset=", the
    // error) and swallowed; returns false then.
    static bool uploadCtfData(platform::Texture3D* nativeTexture, const std::shared_ptr<base::ByteArray>& data,
                              std::int32_t offset = 0, bool async = false);

    bool keepAlways() const { return _keepAlways; }
    // The flag only: clearing it does not dispose.
    void setKeepAlways(bool value) { _keepAlways = value; }
    // Lists the user unless it is listed already.
    void addImage(const base::Object& user);
    // Unlists the user when listed; then, unless keepAlways is set, disposes the texture when no
    // user is left (also when the user was not listed).
    void removeImage(const base::Object& user);
    // Engine-internal: unlists the user and nothing more, for an image that stopped showing the
    // texture; whoever owns the texture still decides when it goes.
    void unlistImage(const base::Object& user);
    bool hasImage(const base::Object& user) const;
    std::size_t numImages() const { return _vecImages.size(); }

    // Releases the GPU texture and source data this object was given (see above). Repeatable.
    virtual void dispose();
    // Adapts `count` vertices from `first` on to this texture: with a frame, the four corners of a
    // quad move to where the trimmed pixels lie (ArgumentError "Textures with a frame can only be
    // used on quads" for other counts); a sub-texture also maps the texture coordinates into its
    // root's.
    virtual void adjustVertexData(utils::VertexData& vertexData, std::int32_t first, std::int32_t count) const;

    // A copy of the frame, or (0, 0, width, height) when there is none.
    base::Rectangle frame() const;
    bool hasFrame() const { return mFrame.has_value(); }
    bool repeat() const { return mRepeat; }
    void setRepeat(bool value) { mRepeat = value; }

    // In points: pixels divided by the scale.
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    // In pixels.
    virtual double nativeWidth() const { return 0; }
    virtual double nativeHeight() const { return 0; }
    virtual double scale() const { return 1; }
    // The GPU texture drawn; null for a bare texture.
    virtual const std::shared_ptr<platform::Texture3D>& base() const;
    // The concrete texture at the bottom of the parent chain.
    virtual ConcreteTexture* root() const { return nullptr; }
    // "bgra", "compressed" or "compressedAlpha".
    virtual std::string_view format() const { return "bgra"; }
    virtual bool mipMapping() const { return false; }
    virtual bool premultipliedAlpha() const { return false; }

    // Game fields (public by design): see the class comment.
    bool qz_disposeCTFBMD = true;
    std::shared_ptr<platform::Texture3D> qz_textureNativeTexture;
    std::shared_ptr<base::ByteArray> qz_ctfBaData;
    std::shared_ptr<platform::BitmapData> qz_bmdData;

protected:
    Texture();

    void setFrame(const std::optional<base::Rectangle>& frame) { mFrame = frame; }

private:
    // Each user once, in no particular order. A flat list: most textures have one user or none,
    // and an image stamping glyph after glyph joins and leaves lists that keep their room.
    std::vector<std::shared_ptr<base::LifetimeToken>> _vecImages;
    bool _keepAlways = false;
    std::optional<base::Rectangle> mFrame;
    bool mRepeat = false;
};

} // namespace engine::textures
