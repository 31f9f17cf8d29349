#pragma once
// Turns clip data and its atlas images into a ready-to-play tree of display objects whose root is
// a ConvertedMovieClip. The document holds the texture atlases, a flat object table (movie
// clips, sprites, images; object 0 is the clip returned) and, per clip, its frames and scenes.
//
// The document is checked whole before anything is made, and refused with ArgumentError (or
// TypeError for a substitute that is no display object) when: a required element is missing;
// an object type is unknown; object 0 is not a movie clip or is listed as a child; an atlas,
// region or object index does not resolve; an atlas image is missing or no CTF data; a region is
// smaller than its border or outside its image; a frame lists an object twice; two sprites would take one substitute; an object is
// shown by a movie clip and also placed elsewhere; objects contain each other (a sprite listing
// itself, or any cycle through sprites and clips); scene frame counts are negative or do not add
// up to the clip's frames; a clip has no frame; a label lies outside its scene. A failure during
// the build releases what the import made (textures, atlases, display objects); the caller's
// substitutes are taken back out of the made objects but not disposed.
//
// Every import makes its own textures, atlases and display objects. The atlas images stay the
// caller's: disposing the clip frees the GPU textures, not the bytes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class ByteArray;
class Value;
} // namespace base

namespace tarvix {

class ConvertedMovieClip;
class XmlElement;

class TimelineClipImporter {
public:
    using Textures = std::vector<std::shared_ptr<base::ByteArray>>;

    // The border, in pixels, around every image region of the atlas images.
    static constexpr std::int32_t PADDING = 1;

    TimelineClipImporter() = default;

    // `flag` has no effect. `replaceObj` is null or an object mapping names to display objects:
    // a "sprite" of such a name is replaced by that object. The other options go to the frame
    // data of every clip (FrameData::importFromXML).
    static std::shared_ptr<ConvertedMovieClip> importFromXMLReplace(
        const XmlElement& xml, const Textures& textures, bool flag, const base::Value& replaceObj,
        const base::Value& scaleObject, std::int32_t direction = 1,
        const std::optional<std::vector<std::string>>& mirrorNames = std::nullopt, std::int32_t mirrorDirection = 2);
    static std::shared_ptr<ConvertedMovieClip> importFromXML(const XmlElement& xml, const Textures& textures,
                                                             bool flag = true);

    // The checks above that need nothing made; throws the import's errors.
    static void checkClipData(const XmlElement& xml, const Textures& textures, const base::Value& replaceObj);
};

} // namespace tarvix
