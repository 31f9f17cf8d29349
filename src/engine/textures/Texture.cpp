/*
 * Creates GPU textures from bitmaps, CTF bytes or plain colours, and holds the bookkeeping that
 * the texture classes share. The factories take the current context, create the GPU texture,
 * upload to it where there is data, and wrap it in a ConcreteTexture; a picture smaller than its
 * power-of-two texture is returned as a SubTexture that owns the concrete one. fromColor goes
 * through fromBitmapData, while fromTexture needs no context because it only cuts a region. Later
 * the list of users decides when dispose runs, and dispose drops the GPU texture and source data
 * stored on the object.
 */
#include "engine/textures/Texture.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "base/Trace.h"
#include "engine/core/RenderContext.h"
#include "engine/errors/MissingContextError.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/CtfData.h"
#include "engine/textures/SubTexture.h"
#include "engine/utils/NextPowerOfTwo.h"
#include "engine/utils/VertexData.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Texture3D.h"

#include <algorithm>
#include <optional>

namespace engine::textures {
namespace {

std::shared_ptr<platform::Context3D> requireContext()
{
    auto context = core::RenderContext::currentContext();
    if (!context) throw errors::MissingContextError();
    return context;
}

} // namespace

Texture::Texture() = default;

Texture::~Texture() = default;

const std::shared_ptr<platform::Texture3D>& Texture::base() const
{
    // The function returns a reference, so the null pointer needs static storage to outlive the
    // call.
    static const std::shared_ptr<platform::Texture3D> none;
    return none;
}

// --- Factories -------------------------------------------------------------------------------------

std::shared_ptr<Texture> Texture::fromBitmapData(const std::shared_ptr<platform::BitmapData>& data,
                                                 bool generateMipMaps, bool optimizeForRenderToTexture, double scale)
{
    if (!data) throw base::ArgumentError("Bitmap data cannot be null");
    const std::int32_t origWidth = data->width(), origHeight = data->height();
    // A 100 by 60 bitmap gets a 128 by 64 texture; a side that is already a power of two stays as
    // it is.
    const std::int32_t legalWidth = utils::getNextPowerOfTwo(origWidth);
    const std::int32_t legalHeight = utils::getNextPowerOfTwo(origHeight);
    const auto context = requireContext();

    std::shared_ptr<platform::Texture3D> nativeTexture;
    try {
        nativeTexture = context->createTexture(legalWidth, legalHeight, "bgra", optimizeForRenderToTexture, 0);
    } catch (const base::Error&) {
        // Refused (too large for the GPU): ask once more at half the size. The recorded sizes stay;
        // the upload scales the picture down to what the GPU took.
        nativeTexture = context->createTexture(std::max(1, legalWidth / 2), std::max(1, legalHeight / 2), "bgra",
                                               optimizeForRenderToTexture, 0);
    }

    std::shared_ptr<platform::BitmapData> bitmap = data;
    std::shared_ptr<platform::BitmapData> padded;
    if (legalWidth > origWidth || legalHeight > origHeight) {
        padded = std::make_shared<platform::BitmapData>(legalWidth, legalHeight, true, 0);
        // The picture sits in the top left corner of a transparent canvas, which is why the region
        // cut out at the end starts at (0, 0).
        padded->copyPixels(*data, data->rect(), base::Point{0, 0});
        bitmap = padded;
    }
    uploadBitmapData(*nativeTexture, *bitmap, generateMipMaps);

    auto concrete = base::make<ConcreteTexture>(nativeTexture, "bgra", legalWidth, legalHeight, generateMipMaps, true,
                                                optimizeForRenderToTexture, scale);
    // With lost-context handling on, the concrete texture is given the bitmap to restore from, so
    // its pixels must stay. Otherwise the padded copy has served its purpose after the upload and
    // its pixels are released at once.
    if (core::RenderContext::handleLostContext()) {
        concrete->restoreOnLostContext(bitmap);
    } else if (padded) {
        padded->dispose();
    }

    if (origWidth == legalWidth && origHeight == legalHeight) return concrete;
    // SubTexture takes its region in points, so the pixel size is divided by the scale: 100 by 60
    // pixels at scale 2 make a region of 50 by 30.
    const double s = concrete->scale();
    // The caller never sees the concrete texture, so the sub-texture must own it; disposing the
    // result then disposes both.
    auto sub = base::make<SubTexture>(concrete, base::Rectangle(0, 0, origWidth / s, origHeight / s), true);
    sub->qz_textureNativeTexture = nativeTexture;
    sub->qz_bmdData = padded;
    return sub;
}

std::shared_ptr<Texture> Texture::fromCtfData(const std::shared_ptr<base::ByteArray>& data, double scale,
                                              bool useMipMaps, LoadCallback loadAsync)
{
    useMipMaps = false;
    const auto context = requireContext();
    const bool async = static_cast<bool>(loadAsync);
    // The CTF header has to be read first, because it supplies the size and format with which the
    // GPU texture is created.
    auto ctf = base::make<CtfData>(data);
    auto nativeTexture = context->createTexture(ctf->width(), ctf->height(), ctf->format(), false, 0);
    const bool uploaded = uploadCtfData(nativeTexture.get(), data, 0, async);
    auto texture = base::make<ConcreteTexture>(nativeTexture, ctf->format(), ctf->width(), ctf->height(),
                                               useMipMaps && ctf->numTextures() > 1, false, false, scale);
    if (core::RenderContext::handleLostContext()) texture->restoreOnLostContext(ctf);
    // After a failed upload no listener is set, so loadAsync is not called and the texture reaches
    // the caller only as the return value.
    if (async && uploaded) {
        // The listener holds the texture until the notice comes (or the texture is disposed, which
        // drops the listener), as a pending upload would.
        std::weak_ptr<platform::Texture3D> weakNative = nativeTexture;
        nativeTexture->setTextureReadyListener([texture, weakNative, loadAsync]() {
            // The texture holds its GPU texture, which holds this listener, which holds the
            // texture. Clearing the listener breaks that ring, which would otherwise keep them all
            // alive.
            if (auto n = weakNative.lock()) n->setTextureReadyListener(nullptr);
            loadAsync(texture);
        });
    }
    texture->qz_ctfBaData = data;
    texture->qz_textureNativeTexture = nativeTexture;
    return texture;
}

std::shared_ptr<Texture> Texture::fromColor(std::int32_t width, std::int32_t height, std::uint32_t color,
                                            bool optimizeForRenderToTexture, double scale)
{
    if (scale <= 0) scale = core::RenderContext::currentContentScaleFactor();
    // Checked before the bitmap is allocated, so that a missing context costs nothing.
    requireContext();
    // The pixel size is cut to whole numbers: 10 points at scale 1.25 give 12 pixels, not 12.5.
    auto bitmap = std::make_shared<platform::BitmapData>(int(width * scale), int(height * scale), true, color);
    auto texture = fromBitmapData(bitmap, false, optimizeForRenderToTexture, scale);
    // With lost-context handling on, the texture may have kept this very bitmap to restore from,
    // so it is released only when that handling is off.
    if (!core::RenderContext::handleLostContext()) bitmap->dispose();
    return texture;
}

std::shared_ptr<Texture> Texture::empty(double width, double height, bool premultipliedAlpha,
                                        bool optimizeForRenderToTexture, double scale)
{
    if (scale <= 0) scale = core::RenderContext::currentContentScaleFactor();
    const auto origWidth = std::int32_t(width * scale), origHeight = std::int32_t(height * scale);
    const std::int32_t legalWidth = utils::getNextPowerOfTwo(origWidth);
    const std::int32_t legalHeight = utils::getNextPowerOfTwo(origHeight);
    const auto context = requireContext();
    // Unlike fromBitmapData, this makes no second attempt at half the size: a refusal goes
    // straight to the caller.
    auto nativeTexture = context->createTexture(legalWidth, legalHeight, "bgra", optimizeForRenderToTexture, 0);
    auto concrete = base::make<ConcreteTexture>(nativeTexture, "bgra", legalWidth, legalHeight, false,
                                                premultipliedAlpha, optimizeForRenderToTexture, scale);
    if (origWidth == legalWidth && origHeight == legalHeight) return concrete;
    // The region uses the width and height as passed in, which are already points and need no
    // division by the scale.
    return base::make<SubTexture>(concrete, base::Rectangle(0, 0, width, height), true);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& texture,
                                              const std::optional<base::Rectangle>& region,
                                              const std::optional<base::Rectangle>& frame)
{
    // A null texture raises ArgumentError in the SubTexture constructor. As the parent is not
    // owned, disposing one region leaves the others drawable.
    auto sub = base::make<SubTexture>(texture, region, false);
    sub->setFrame(frame);
    return sub;
}

// --- Uploads ---------------------------------------------------------------------------------------

void Texture::uploadBitmapData(platform::Texture3D& nativeTexture, const platform::BitmapData& data, bool mipMaps)
{
    // A bitmap larger than the GPU texture (the half-size retry) is brought to its size first, so
    // that every level shows the whole picture.
    const platform::BitmapData* source = &data;
    // Declared outside the branch because source points into it until the last level is uploaded.
    std::optional<platform::BitmapData> fitted;
    if (data.width() > nativeTexture.width() || data.height() > nativeTexture.height()) {
        fitted.emplace(nativeTexture.width(), nativeTexture.height(), true, 0);
        fitted->draw(data,
                     base::Matrix{double(nativeTexture.width()) / data.width(), 0, 0,
                                  double(nativeTexture.height()) / data.height(), 0, 0},
                     true);
        source = &*fitted;
    }
    nativeTexture.uploadFromBitmapData(*source, 0);
    // A source with a side of one pixel gets level 0 only, even if mip levels were asked for.
    if (!mipMaps || source->width() <= 1 || source->height() <= 1) return;

    int w = source->width() >> 1, h = source->height() >> 1;
    // One canvas of the level 1 size serves all smaller levels; each draws into its top left
    // corner.
    platform::BitmapData canvas(w, h, true, 0);
    base::Matrix matrix{0.5, 0, 0, 0.5, 0, 0};
    // The loop runs until both sides are 0. An 8 by 2 source passes through 4 by 1, 2 by 0 and 1
    // by 0, which gives levels 1 to 3.
    for (std::uint32_t level = 1; w > 0 || h > 0; ++level) {
        // A side that has reached 0 is still one pixel on the GPU: clear at least that much.
        canvas.fillRect(base::Rectangle{0, 0, double(std::max(w, 1)), double(std::max(h, 1))}, 0);
        canvas.draw(*source, matrix, true);
        nativeTexture.uploadFromBitmapData(canvas, level);
        matrix.a *= 0.5;
        matrix.d *= 0.5;
        w >>= 1;
        h >>= 1;
    }
}

bool Texture::uploadCtfData(platform::Texture3D* nativeTexture, const std::shared_ptr<base::ByteArray>& data,
                            std::int32_t offset, bool async)
{
    // The argument checks throw inside the try so that they end in the same trace and false result
    // as an error from the upload itself.
    try {
        if (!nativeTexture) throw base::ArgumentError("The texture is null");
        if (!data) throw base::ArgumentError("The data is null");
        if (offset < 0) throw base::RangeError("The offset is negative");
        nativeTexture->uploadCompressedTextureFromByteArray(std::span<const std::uint8_t>(data->data(), data->length()),
                                                            std::uint32_t(offset), async);
        return true;
    } catch (const base::Error& e) {
        base::trace(std::string("data==null?") + (data ? "false" : "true"));
        base::trace(std::string("nativeTexture==null?") + (nativeTexture ? "false" : "true"));
        base::trace("offset=" + std::to_string(offset));
        base::trace(e.toString());
        return false;
    }
}

// --- Users and disposal ----------------------------------------------------------------------------

void Texture::addImage(const base::Object& user)
{
    if (!hasImage(user)) _vecImages.push_back(user.lifetimeToken());
}

void Texture::removeImage(const base::Object& user)
{
    unlistImage(user);
    // Disposing frees the resources, not this object, which lives on while shared pointers hold
    // it. The call is virtual, so a sub-texture that owns its parent takes the parent along.
    if (!_keepAlways && _vecImages.empty()) dispose();
}

void Texture::unlistImage(const base::Object& user)
{
    const auto it = std::find(_vecImages.begin(), _vecImages.end(), user.lifetimeToken());
    if (it == _vecImages.end()) return;
    // The last entry fills the gap, so nothing has to shift: removing A from A, B, C leaves C, B.
    // This is why the list has no dependable order.
    if (it != _vecImages.end() - 1) *it = std::move(_vecImages.back());
    _vecImages.pop_back();
}

bool Texture::hasImage(const base::Object& user) const
{
    return std::find(_vecImages.begin(), _vecImages.end(), user.lifetimeToken()) != _vecImages.end();
}

// Each pointer is reset after its release, so a second call finds nothing to do. The list of users
// is left alone.
void Texture::dispose()
{
    if (qz_textureNativeTexture) {
        qz_textureNativeTexture->dispose();
        qz_textureNativeTexture.reset();
    }
    if (qz_bmdData) {
        if (qz_disposeCTFBMD) qz_bmdData->dispose();
        qz_bmdData.reset();
    }
    if (qz_ctfBaData) {
        // The byte array is shared with whoever passed it to fromCtfData, and clearing empties it
        // for them too. With qz_disposeCTFBMD off only the reference is dropped.
        if (qz_disposeCTFBMD) qz_ctfBaData->clear();
        qz_ctfBaData.reset();
    }
}

// --- Geometry ----------------------------------------------------------------------------------------

base::Rectangle Texture::frame() const
{
    return mFrame ? *mFrame : base::Rectangle(0, 0, width(), height());
}

void Texture::adjustVertexData(utils::VertexData& vertexData, std::int32_t first, std::int32_t count) const
{
    if (!mFrame) return;
    // The vertices must come as top left, top right, bottom left, bottom right, since each is
    // shifted by its own pair of offsets.
    if (count != 4) throw base::ArgumentError("Textures with a frame can only be used on quads");
    const base::Rectangle& f = *mFrame;
    // For a 40 by 30 texture with the frame (-5, -10, 60, 50), deltaRight is 60 - 5 - 40 = 15 and
    // deltaBottom is 50 - 10 - 30 = 10. A 60 by 50 quad at the origin shrinks to the corners (5,
    // 10) and (45, 40), exactly 40 by 30.
    const double deltaRight = f.width + f.x - width();
    const double deltaBottom = f.height + f.y - height();
    vertexData.translateVertex(first, -f.x, -f.y);
    vertexData.translateVertex(first + 1, -deltaRight, -f.y);
    vertexData.translateVertex(first + 2, -f.x, -deltaBottom);
    vertexData.translateVertex(first + 3, -deltaRight, -deltaBottom);
}

} // namespace engine::textures
