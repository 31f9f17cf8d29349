/*
 * Keeps a table from picture names to rectangles and cuts sub-textures out of one shared texture
 * on request. parseAtlasXml converts pixel values to points and passes each picture to addRegion,
 * the one place where entries are stored. Lookups go through findTexture, which makes a fresh
 * sub-texture each time, and getTexture adds the missingTexture hook for unknown names. The bulk
 * getTextures takes its names and their order from getNames.
 */
#include "engine/textures/TextureAtlas.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "engine/textures/Texture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine::textures {
namespace {

// The runtime's parseFloat of an attribute; not-a-number when it is absent.
double number(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? base::parseFloat(a.value()) : std::nan("");
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts make bytes above 127 sort after ASCII whether or not char is signed. Only A to
        // Z are folded, so accented letters still differ by case.
        return (unsigned char)lower(x) < (unsigned char)lower(y);
    });
}

} // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::optional<std::string_view> atlasXml)
    : mAtlasTexture(std::move(texture))
{
    // Runs after mAtlasTexture is set, because parsing needs its scale. During construction the
    // virtual addRegion resolves to this class's version, so an override in a derived class is not
    // reached from here.
    if (atlasXml) parseAtlasXml(*atlasXml);
}

TextureAtlas::~TextureAtlas() = default;

void TextureAtlas::dispose()
{
    if (!mAtlasTexture) return;
    // The flag must be copied before the call below, since Texture::dispose reads it to decide
    // whether pixels and bytes are released.
    mAtlasTexture->qz_disposeCTFBMD = qz_disposeCTFBMD;
    mAtlasTexture->dispose();
}

void TextureAtlas::parseAtlasXml(std::string_view atlasXml)
{
    pugi::xml_document doc;
    // Entities other than the five predefined ones are not expanded; no DOCTYPE is followed.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(atlasXml.data(), atlasXml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw base::ArgumentError(std::string("Invalid atlas XML: ") + parsed.description() + " at offset " +
                                  std::to_string(parsed.offset));
    const pugi::xml_node root = doc.document_element();
    if (!root) throw base::ArgumentError("Invalid atlas XML: no root element");

    const double scale = mAtlasTexture ? mAtlasTexture->scale() : 1.0;
    for (pugi::xml_node sub = root.child("SubTexture"); sub; sub = sub.next_sibling("SubTexture")) {
        // This view points into doc and is valid only while doc lives; addRegion copies the name
        // into the table.
        const std::string_view name = sub.attribute("name").value();
        // At scale 2 a picture at x 100 with width 64 is stored with x 50 and width 32.
        const base::Rectangle region(number(sub, "x") / scale, number(sub, "y") / scale, number(sub, "width") / scale,
                                     number(sub, "height") / scale);
        const double frameWidth = number(sub, "frameWidth") / scale;
        const double frameHeight = number(sub, "frameHeight") / scale;
        std::optional<base::Rectangle> frame;
        // An absent size is not-a-number, and comparing that with 0 gives false, so untrimmed
        // pictures end up without a frame.
        if (frameWidth > 0 && frameHeight > 0)
            frame.emplace(number(sub, "frameX") / scale, number(sub, "frameY") / scale, frameWidth, frameHeight);
        addRegion(name, region, frame);
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const
{
    auto texture = findTexture(name);
    return texture ? texture : missingTexture(name);
}

std::shared_ptr<Texture> TextureAtlas::findTexture(std::string_view name) const
{
    const auto it = mTextureRegions.find(name);
    if (it == mTextureRegions.end()) return nullptr;
    // For a known name in an atlas without a texture, this raises ArgumentError instead of
    // returning null.
    return Texture::fromTexture(mAtlasTexture, it->second.region, it->second.frame);
}

bool TextureAtlas::hasTexture(std::string_view name) const
{
    return mTextureRegions.contains(name);
}

std::shared_ptr<Texture> TextureAtlas::missingTexture(std::string_view) const
{
    return nullptr;
}

std::vector<std::shared_ptr<Texture>>& TextureAtlas::getTextures(std::string_view prefix,
                                                                 std::vector<std::shared_ptr<Texture>>& result)
{
    getNames(prefix, sNames);
    for (const std::string& name : sNames) result.push_back(findTexture(name));
    // getNames appends, so names left here would turn up again in the next call. Clearing keeps
    // the strings' storage block for reuse.
    sNames.clear();
    return result;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix)
{
    std::vector<std::shared_ptr<Texture>> result;
    getTextures(prefix, result);
    return result;
}

std::vector<std::string>& TextureAtlas::getNames(std::string_view prefix, std::vector<std::string>& result) const
{
    for (const auto& [name, entry] : mTextureRegions)
        if (name.starts_with(prefix)) result.push_back(name);
    // The map yields names in byte order and the sort is stable, so for a result that started
    // empty, names differing only in case keep that order: "Star" before "star".
    std::stable_sort(result.begin(), result.end(), lessIgnoringCase);
    return result;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const
{
    std::vector<std::string> result;
    getNames(prefix, result);
    return result;
}

std::optional<base::Rectangle> TextureAtlas::getRegion(std::string_view name) const
{
    const auto it = mTextureRegions.find(name);
    if (it == mTextureRegions.end()) return std::nullopt;
    return it->second.region;
}

std::optional<base::Rectangle> TextureAtlas::getFrame(std::string_view name) const
{
    const auto it = mTextureRegions.find(name);
    if (it == mTextureRegions.end()) return std::nullopt;
    return it->second.frame;
}

void TextureAtlas::addRegion(std::string_view name, const base::Rectangle& region,
                             const std::optional<base::Rectangle>& frame)
{
    const auto it = mTextureRegions.find(name);
    if (it != mTextureRegions.end()) {
        // Sub-textures handed out earlier worked out their clipping when they were made, so they
        // go on showing the old region.
        it->second = Entry{region, frame};
    } else {
        mTextureRegions.emplace(std::string(name), Entry{region, frame});
    }
}

void TextureAtlas::removeRegion(std::string_view name)
{
    const auto it = mTextureRegions.find(name);
    // An unknown name is ignored. Textures already cut from the region stay usable, as they refer
    // to the atlas texture and not to this entry.
    if (it != mTextureRegions.end()) mTextureRegions.erase(it);
}

} // namespace engine::textures
