/*
 * Draws a texture on a four-cornered quad and keeps the texture's list of images in step with what
 * the image shows. The corners in mVertexData stay in plain 0 to 1 texture coordinates;
 * copyVertexDataTo hands out a cached copy that the texture has adjusted. Methods that change
 * corners or texture call onVertexDataChanged afterwards. dispose takes the image off the lists.
 */
#include "engine/display/Image.h"

#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/core/RenderSupport.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureSmoothing.h"

#include <utility>

namespace engine::display {
namespace {

// Runs before the delegated constructor, whose base initialiser already dereferences the texture.
std::shared_ptr<textures::Texture> checked(std::shared_ptr<textures::Texture> texture)
{
    if (!texture) throw base::ArgumentError("Texture cannot be null");
    return texture;
}

// The size an image of the texture takes: its frame's, or its own when it has none.
base::Point naturalSize(const textures::Texture& texture)
{
    const base::Rectangle frame = texture.frame();
    return {frame.width, frame.height};
}

} // namespace

Image::Image(std::shared_ptr<textures::Texture> texture) : Image(Checked{}, checked(std::move(texture))) {}

// The texture is moved into mTexture only after the Quad base has read its size and alpha mode
// from it.
Image::Image(Checked, std::shared_ptr<textures::Texture> texture)
    : Quad(naturalSize(*texture).x, naturalSize(*texture).y, 0xFFFFFF, texture->premultipliedAlpha()),
      mTexture(std::move(texture)), mSmoothing(textures::TextureSmoothing::BILINEAR),
      mVertexDataCache(4, mVertexData.premultipliedAlpha())
{
    // Corner order is top left, top right, bottom left, bottom right; readjustSize relies on the
    // same order.
    mVertexData.setTexCoords(0, 0.0, 0.0);
    mVertexData.setTexCoords(1, 1.0, 0.0);
    mVertexData.setTexCoords(2, 0.0, 1.0);
    mVertexData.setTexCoords(3, 1.0, 1.0);
    mTexture->addImage(*this);
    // A weak link, so the first texture can be freed once the image shows another.
    mOrigin = mTexture;
    mVertexDataCacheInvalid = true;
}

Image::~Image() = default;

std::shared_ptr<Image> Image::fromBitmap(const std::shared_ptr<platform::BitmapData>& bitmap, bool generateMipMaps,
                                         double scale)
{
    return base::make<Image>(textures::Texture::fromBitmapData(bitmap, generateMipMaps, false, scale));
}

// setTexture leaves the corner positions alone, so a texture of another size is stretched until
// this runs. A 64 x 32 frame puts corner 3 at (64, 32).
void Image::readjustSize()
{
    const base::Point size = naturalSize(*mTexture);
    mVertexData.setPosition(0, 0.0, 0.0);
    mVertexData.setPosition(1, size.x, 0.0);
    mVertexData.setPosition(2, 0.0, size.y);
    mVertexData.setPosition(3, size.x, size.y);
    onVertexDataChanged();
}

void Image::setTexCoords(std::int32_t vertexID, const base::Point& coords)
{
    mVertexData.setTexCoords(vertexID, coords.x, coords.y);
    onVertexDataChanged();
}

void Image::setTexture(std::shared_ptr<textures::Texture> value)
{
    if (!value) throw base::ArgumentError("Texture cannot be null");
    if (value == mTexture) return;
    // Listed before it is shown: a texture this image shows never loses it from its count.
    value->addImage(*this);
    const std::shared_ptr<textures::Texture> previous = std::exchange(mTexture, std::move(value));
    // The texture left behind no longer counts this image, unless it is the one the image was made
    // for. Leaving does not free it.
    const bool made = !mOrigin.owner_before(previous) && !previous.owner_before(mOrigin);
    // Ownership is compared without locking mOrigin, so this works even after dispose has emptied
    // it: nothing then counts as the first texture.
    if (!made) previous->unlistImage(*this);
    mVertexData.setPremultipliedAlpha(mTexture->premultipliedAlpha(), true);
    mVertexDataCache.setPremultipliedAlpha(mTexture->premultipliedAlpha(), false);
    onVertexDataChanged();
}

void Image::setSmoothing(std::string_view value)
{
    if (!textures::TextureSmoothing::isValid(value))
        throw base::ArgumentError("Invalid smoothing mode: " + std::string(value));
    mSmoothing.assign(value);
}

void Image::copyVertexDataTo(utils::VertexData& targetData, std::int32_t targetVertexID) const
{
    // The adjustment is applied to a fresh copy, never to mVertexData, so repeated refills don't
    // compound it.
    if (mVertexDataCacheInvalid) {
        mVertexDataCacheInvalid = false;
        mVertexData.copyTo(mVertexDataCache, 0, 0, 4);
        mTexture->adjustVertexData(mVertexDataCache, 0, 4);
    }
    mVertexDataCache.copyTo(targetData, targetVertexID, 0, 4);
}

void Image::dispose()
{
    // An image made for A and now showing B leaves both lists. Emptying mOrigin and asking
    // hasImage first let dispose run again without removing twice.
    const std::shared_ptr<textures::Texture> origin = std::exchange(mOrigin, {}).lock();
    if (origin && origin != mTexture && origin->hasImage(*this)) origin->removeImage(*this);
    if (mTexture->hasImage(*this)) mTexture->removeImage(*this);
    Quad::dispose();
}

void Image::render(core::RenderSupport& support, double parentAlpha)
{
    support.batchQuad(*this, parentAlpha, mTexture, mSmoothing);
}

const base::PropertyTable& Image::properties()
{
    using P = base::PropertyTable;
    // Built on the first call and chained to Quad's table; writes by name pass through the setters
    // and their checks.
    static const P table(&Quad::properties(), {
                                                  P::property<&Image::texture, &Image::setTexture>("texture"),
                                                  P::property<&Image::smoothing, &Image::setSmoothing>("smoothing"),
                                              });
    return table;
}

} // namespace engine::display
