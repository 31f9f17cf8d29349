#pragma once
// One glyph of a bitmap font: its picture (a region of the font texture), where the picture sits
// relative to the pen, how far the pen moves on, and the kerning pairs that end in this glyph.
//
// Ownership: holds its glyph texture (a sub-texture sharing the font texture's GPU texture).
#include "base/Object.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace engine::text {

class BitmapChar : public base::Object {
public:
    BitmapChar(std::int32_t id, std::shared_ptr<textures::Texture> texture, double xOffset, double yOffset,
               double xAdvance);
    ~BitmapChar() override;

    // Stores the extra offset applied when this glyph follows `charID`, replacing an earlier one.
    void addKerning(std::int32_t charID, double amount);
    // The stored amount, or 0.
    double getKerning(std::int32_t charID) const;
    // A new image of the glyph's texture.
    std::shared_ptr<display::Image> createImage() const;

    std::int32_t charID() const { return mCharID; }
    double xOffset() const { return mXOffset; }
    double yOffset() const { return mYOffset; }
    double xAdvance() const { return mXAdvance; }
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    // The picture's size in points.
    double width() const;
    double height() const;

private:
    std::shared_ptr<textures::Texture> mTexture;
    std::int32_t mCharID;
    double mXOffset;
    double mYOffset;
    double mXAdvance;
    std::unique_ptr<std::map<std::int32_t, double>> mKernings; // made on the first pair
};

} // namespace engine::text
