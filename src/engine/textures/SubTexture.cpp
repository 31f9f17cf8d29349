/*
 * Turns a rectangle of a parent texture into coordinates of the concrete texture at the bottom of
 * the chain. The constructor converts a region in points to fractions of the parent, and
 * setClipping folds them through each enclosing sub-texture once, so that drawing needs just the
 * stored root rectangle. Sizes are worked out from the parent on every call, while GPU texture,
 * format and flags are passed through from it.
 */
#include "engine/textures/SubTexture.h"

#include "base/Error.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/utils/VertexData.h"

namespace engine::textures {

SubTexture::SubTexture(std::shared_ptr<Texture> parent, const std::optional<base::Rectangle>& region,
                       bool ownsParent)
    : mParent(std::move(parent)), mOwnsParent(ownsParent)
{
    if (!mParent) throw base::ArgumentError("Texture cannot be null");
    base::Rectangle clipping(0, 0, 1, 1);
    if (region) {
        const double w = mParent->width(), h = mParent->height();
        // For a 256 by 256 parent, a 32 by 64 region at (64, 0) becomes (0.25, 0, 0.125, 0.25).
        clipping.setTo(region->x / w, region->y / h, region->width / w, region->height / h);
    }
    setClipping(clipping);
}

SubTexture::~SubTexture() = default;

void SubTexture::setClipping(const base::Rectangle& clipping)
{
    mClipping = clipping;
    mRootClipping = clipping;
    // Each step moves the rectangle into the space of the next parent up: x 0.5 and width 0.5
    // inside a clipping with x 0.25 and width 0.5 give x 0.5 and width 0.25. A parent that is no
    // SubTexture ends the walk.
    for (const Texture* p = mParent.get(); p;) {
        const auto* sub = dynamic_cast<const SubTexture*>(p);
        if (!sub) break;
        const base::Rectangle& pc = sub->mClipping;
        mRootClipping.x = pc.x + mRootClipping.x * pc.width;
        mRootClipping.y = pc.y + mRootClipping.y * pc.height;
        mRootClipping.width *= pc.width;
        mRootClipping.height *= pc.height;
        p = sub->mParent.get();
    }
}

void SubTexture::dispose()
{
    if (mOwnsParent) mParent->dispose();
    Texture::dispose();
}

void SubTexture::adjustVertexData(utils::VertexData& vertexData, std::int32_t first, std::int32_t count) const
{
    // The frame moves the corners first. The loop then rewrites the texture coordinates in place,
    // so a second pass over the same vertices would map them twice.
    Texture::adjustVertexData(vertexData, first, count);
    const base::Rectangle& root = mRootClipping;
    for (std::int32_t i = first; i < first + count; ++i) {
        const base::Point uv = vertexData.getTexCoords(i);
        vertexData.setTexCoords(i, root.x + uv.x * root.width, root.y + uv.y * root.height);
    }
}

double SubTexture::width() const { return mParent->width() * mClipping.width; }
double SubTexture::height() const { return mParent->height() * mClipping.height; }
double SubTexture::nativeWidth() const { return mParent->nativeWidth() * mClipping.width; }
double SubTexture::nativeHeight() const { return mParent->nativeHeight() * mClipping.height; }
double SubTexture::scale() const { return mParent->scale(); }
const std::shared_ptr<platform::Texture3D>& SubTexture::base() const { return mParent->base(); }
ConcreteTexture* SubTexture::root() const { return mParent->root(); }
std::string_view SubTexture::format() const { return mParent->format(); }
bool SubTexture::mipMapping() const { return mParent->mipMapping(); }
bool SubTexture::premultipliedAlpha() const { return mParent->premultipliedAlpha(); }

} // namespace engine::textures
