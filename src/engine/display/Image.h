#pragma once
// A quad that shows a texture. Its size is the texture's frame size (or its size when it has no
// frame) when it is made and when readjustSize is called; texture coordinates start at the
// texture's corners.
//
// Registration: an image registers with the texture it is made for (Texture::addImage) and stays
// listed there until it is disposed. A texture given to it later through setTexture lists it for
// as long as it shows that texture, so that a texture it shows never counts it out; when it moves
// on, it leaves that texture's list without freeing it (its owner does that). dispose unregisters
// it from the texture it shows and from the one it was made for, where they list it (which frees
// a texture left without users, unless keepAlways is set), and never from one that does not.
//
// Ownership: holds the texture it shows (never disposes it itself) and refers to the one it was
// made for weakly, so that an image shown with a new texture at every redraw keeps one texture
// alive, not every one it was ever given. Owns its vertex data and the texture-adjusted copy that
// batching reads.
#include "engine/display/Quad.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class BitmapData;
}
namespace engine::textures {
class Texture;
}

namespace engine::display {

class Image : public Quad {
public:
    // A null texture: ArgumentError "Texture cannot be null".
    explicit Image(std::shared_ptr<textures::Texture> texture);
    ~Image() override;

    // A new image on a new texture made from the bitmap.
    static std::shared_ptr<Image> fromBitmap(const std::shared_ptr<platform::BitmapData>& bitmap,
                                             bool generateMipMaps = true, double scale = 1);

    // Sets the four positions from the current texture's frame (or size); texture coordinates stay.
    void readjustSize();
    void setTexCoords(std::int32_t vertexID, const base::Point& coords);
    base::Point getTexCoords(std::int32_t vertexID) const { return mVertexData.getTexCoords(vertexID); }

    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    // Null: ArgumentError "Texture cannot be null". The size and texture coordinates stay; the
    // vertex colours take the new texture's alpha mode.
    void setTexture(std::shared_ptr<textures::Texture> value);
    const std::string& smoothing() const { return mSmoothing; }
    // "none", "bilinear" or "trilinear"; others: ArgumentError "Invalid smoothing mode: " + value.
    void setSmoothing(std::string_view value);

    void copyVertexDataTo(utils::VertexData& targetData, std::int32_t targetVertexID = 0) const override;
    void dispose() override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // The quad's properties and "texture", "smoothing".
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    void onVertexDataChanged() override { mVertexDataCacheInvalid = true; }

private:
    struct Checked {};
    // The texture is known not to be null here.
    Image(Checked, std::shared_ptr<textures::Texture> texture);

    std::shared_ptr<textures::Texture> mTexture;
    std::string mSmoothing;
    // Rebuilt on the first copy after a change.
    mutable utils::VertexData mVertexDataCache;
    mutable bool mVertexDataCacheInvalid = true;
    // The texture this image was made for, which lists it until it is disposed.
    std::weak_ptr<textures::Texture> mOrigin;
};

} // namespace engine::display
