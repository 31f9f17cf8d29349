#pragma once
// One large texture holding many named pictures, and the table of where each lies in it. The table
// comes from the atlas XML or is filled region by region; each picture is handed out as a new
// sub-texture of the atlas texture, so all pictures of an atlas share one GPU texture.
//
// Atlas XML: every direct child element "SubTexture" of the root is a picture, with the optional
// attributes name (the key; "" when absent), x, y, width, height (pixels in the atlas texture) and
// frameX, frameY, frameWidth, frameHeight (the untrimmed rectangle relative to the trimmed
// pixels). Numbers are read as the runtime's parseFloat (not-a-number when absent or unreadable)
// and divided by the texture's scale. A frame is kept only when frameWidth and frameHeight are
// both above 0. Text that is not well-formed XML is refused whole with ArgumentError.
//
// Ownership: holds the atlas texture; dispose disposes it (after handing it qz_disposeCTFBMD).
// Sub-textures handed out do not own it.
#include "base/Object.h"
#include "base/Rectangle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::textures {

class Texture;

class TextureAtlas : public base::Object {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture, std::optional<std::string_view> atlasXml = std::nullopt);
    ~TextureAtlas() override;

    // Copies qz_disposeCTFBMD into the texture, then disposes the texture. The table stays.
    virtual void dispose();

    // A new sub-texture of the named picture; for a name it has not, what missingTexture gives
    // (null here; an atlas of the game gives a stand-in).
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // A new sub-texture of the named picture, or null when the name has none: for a picture that
    // may be absent.
    std::shared_ptr<Texture> findTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const;
    // The textures of the names that start with `prefix`, in the order of getNames, appended to
    // `result`, which is returned.
    std::vector<std::shared_ptr<Texture>>& getTextures(std::string_view prefix,
                                                       std::vector<std::shared_ptr<Texture>>& result);
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "");
    // The names that start with `prefix` (case-sensitive) appended to `result`; then the whole of
    // `result` is sorted without regard to letter case. Returns `result`.
    std::vector<std::string>& getNames(std::string_view prefix, std::vector<std::string>& result) const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;

    std::optional<base::Rectangle> getRegion(std::string_view name) const;
    // None for an unknown name and for an untrimmed picture.
    std::optional<base::Rectangle> getFrame(std::string_view name) const;
    // Stores the region and frame under the name, replacing what it held.
    virtual void addRegion(std::string_view name, const base::Rectangle& region,
                           const std::optional<base::Rectangle>& frame = std::nullopt);
    void removeRegion(std::string_view name);

    // Handed to the texture when the atlas is disposed.
    bool qz_disposeCTFBMD = true;

protected:
    // What getTexture gives for a name the table lacks. Null here.
    virtual std::shared_ptr<Texture> missingTexture(std::string_view name) const;

    // Adds one region per "SubTexture" element; more XML adds to the table and replaces entries of
    // equal names. Malformed XML: ArgumentError, and nothing is added.
    void parseAtlasXml(std::string_view atlasXml);

private:
    struct Entry {
        base::Rectangle region;
        std::optional<base::Rectangle> frame;
    };

    std::shared_ptr<Texture> mAtlasTexture;
    std::map<std::string, Entry, std::less<>> mTextureRegions; // region and frame, always together
    std::vector<std::string> sNames;                           // scratch of getTextures
};

} // namespace engine::textures
