/*
 * Keeps one glyph's texture and metrics, and answers kerning lookups from a map that stays
 * unallocated until the first addKerning. Images made here share the glyph's texture.
 */
#include "engine/text/BitmapChar.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"

namespace engine::text {

BitmapChar::BitmapChar(std::int32_t id, std::shared_ptr<textures::Texture> texture, double xOffset, double yOffset,
                       double xAdvance)
    : mTexture(std::move(texture)), mCharID(id), mXOffset(xOffset), mYOffset(yOffset), mXAdvance(xAdvance)
{
}

BitmapChar::~BitmapChar() = default;

void BitmapChar::addKerning(std::int32_t charID, double amount)
{
    if (!mKernings) mKernings = std::make_unique<std::map<std::int32_t, double>>();
    (*mKernings)[charID] = amount;
}

double BitmapChar::getKerning(std::int32_t charID) const
{
    if (!mKernings) return 0;
    const auto it = mKernings->find(charID);
    return it == mKernings->end() ? 0 : it->second;
}

std::shared_ptr<display::Image> BitmapChar::createImage() const
{
    return base::make<display::Image>(mTexture);
}

double BitmapChar::width() const
{
    // A glyph without a texture measures 0, so BitmapFont::arrangeChars leaves it out of its
    // result but still moves the pen by its advance.
    return mTexture ? mTexture->width() : 0;
}

double BitmapChar::height() const
{
    return mTexture ? mTexture->height() : 0;
}

} // namespace engine::text
