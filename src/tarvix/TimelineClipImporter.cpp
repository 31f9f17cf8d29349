/*
 * Builds a movie clip from XML clip data and the atlas images that go with it, in two passes. The
 * first pass, checkClipData, only reads: it tests references, atlas regions, scene lengths and the
 * nesting of objects, and throws before a texture or display object exists. The second pass relies
 * on those tests: it uploads the atlases, makes the entries of the object table, then links clips
 * to their frames and sprites to their children. Positions in the object table serve as object
 * references throughout, and object 0 becomes the returned clip, which receives the atlases. If
 * the second pass throws, what it made is released and the caller's substitutes are detached from
 * it.
 */
#include "tarvix/TimelineClipImporter.h"

#include "base/ByteArray.h"
#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Value.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/CtfData.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "tarvix/ClipDataValues.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/FrameData.h"
#include "tarvix/XmlElement.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace tarvix {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;
using engine::textures::Texture;
using engine::textures::TextureAtlas;

namespace {

// What an entry of the object table is made into. typeOf yields one of these three or throws, so
// the switches over it need no default branch.
enum class Type { Clip, Sprite, Image };

// Formats doubles for error messages; std::to_string would print a double 3 as 3.000000.
std::string num(double n)
{
    return base::numberToString(n);
}

// Never returns null: a missing element becomes an ArgumentError whose text starts with `what`.
// The import later fetches the same elements with plain firstChild and dereferences them untested,
// so an element dropped from these checks needs a test there.
std::shared_ptr<XmlElement> required(const XmlElement& element, const char* name, const std::string& what)
{
    auto child = element.firstChild(name);
    if (!child) throw base::ArgumentError(what + " has no '" + name + "' element");
    return child;
}

// The comparison is exact, so a type that differs in case or spacing is refused, as is an object
// whose type text is empty.
Type typeOf(const XmlElement& object)
{
    const std::string type = ClipDataValues::text(object, "type");
    if (type == "movie clip") return Type::Clip;
    if (type == "sprite") return Type::Sprite;
    if (type == "image") return Type::Image;
    throw base::ArgumentError("Unhandled object type: " + type);
}

// The substitute for a sprite of that name, when the caller gives one.
std::shared_ptr<DisplayObject> substituteFor(const base::Value& replaceObj, const std::string& name)
{
    // A null or non-object replaceObj means no substitutes at all. A name that is present but
    // holds something other than a display object is a TypeError instead of falling back to the
    // sprite in the clip data.
    if (!replaceObj.isObject() || !replaceObj.has(name)) return nullptr;
    auto object = replaceObj.get(name).asObject<DisplayObject>();
    if (!object) throw base::TypeError("The substitute for '" + name + "' is not a display object", 1034);
    return object;
}

// Place and size of a region inside its atlas image. A field is NaN when its attribute is absent,
// which the fit test in checkClipData turns into a refusal.
struct Region {
    double x = 0, y = 0, width = 0, height = 0;
};

// The regions of one atlas description, as the atlas reads them (a later equal name replaces an
// earlier one).
std::unordered_map<std::string, Region> regionsOf(const XmlElement& atlas)
{
    std::unordered_map<std::string, Region> regions;
    for (const auto& sub : atlas.childrenNamed("SubTexture")) {
        // Absence is recorded as NaN and not as 0, because 0 is a valid x or y and would hide the
        // missing attribute.
        const auto read = [&](const char* n) {
            const auto v = sub->attribute(n);
            return v ? base::parseFloat(*v) : std::nan("");
        };
        regions[ClipDataValues::text(*sub, "name")] = {read("x"), read("y"), read("width"), read("height")};
    }
    return regions;
}

// Objects that contain each other would put a display object inside itself: refuses any cycle
// of "shows" edges (sprite to child, clip to the objects of its frames).
void refuseCycles(const std::vector<std::vector<std::size_t>>& edges)
{
    // White is not yet visited, Grey is on the current path, Black is finished with everything
    // below it. Reaching a Grey object closes a loop; reaching a Black one is only a second path
    // to it and is allowed.
    enum : char { White, Grey, Black };
    std::vector<char> colour(edges.size(), White);
    // Starting from each object in turn also finds loops that cannot be reached from object 0.
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (colour[start] != White) continue;
        // An explicit stack replaces recursion, so deep nesting does not use up the call stack.
        // Each entry holds an object and the position of its next edge to follow.
        std::vector<std::pair<std::size_t, std::size_t>> stack{{start, 0}};
        colour[start] = Grey;
        while (!stack.empty()) {
            // These are references into the vector, so they are invalid once emplace_back
            // reallocates it. That is why `next` is advanced before the push and neither name is
            // used after it.
            auto& [node, next] = stack.back();
            if (next == edges[node].size()) {
                colour[node] = Black;
                stack.pop_back();
                continue;
            }
            const std::size_t to = edges[node][next++];
            // With edges 0 to 1 and 1 to 0, the walk greys 0, then 1, then meets 0 again and
            // reports that object 0 contains itself through object 1. An object that lists itself
            // is caught here too, since it is Grey while its own edges are followed.
            if (colour[to] == Grey)
                throw base::ArgumentError("Object " + std::to_string(to) + " contains itself through object " +
                                          std::to_string(node));
            if (colour[to] == White) {
                colour[to] = Grey;
                stack.emplace_back(to, 0);
            }
        }
    }
}

// Makes the scenes divide the clip's frames exactly. `objectIndex` serves only the messages.
void checkScenes(const XmlElement& scenes, std::size_t frameCount, std::size_t objectIndex)
{
    const std::string where = "Movie clip " + std::to_string(objectIndex);
    if (frameCount == 0) throw base::ArgumentError(where + " has no frame");
    double total = 0;
    for (const auto& scene : scenes.childrenNamed("scene")) {
        const double n = ClipDataValues::integer(*scene, "numFrames");
        // A scene of zero frames passes, but it can then carry no label, since no frame number
        // lies between 1 and 0.
        if (n < 0 || n > double(frameCount))
            throw base::ArgumentError(where + " has a scene of " + num(n) + " frames");
        total += n;
        for (const auto& label : scene->childrenNamed("label")) {
            const double f = ClipDataValues::integer(*label, "frame");
            // Label frames count from 1 within their own scene, not within the clip: in a scene of
            // 4 frames, 1 to 4 are accepted and 5 is refused, wherever the scene starts.
            if (f < 1 || f > n)
                throw base::ArgumentError(where + " has label '" + ClipDataValues::text(*label, "name") +
                                          "' on frame " + num(f) + " of a scene of " + num(n) + " frames");
        }
    }
    // For 10 frames, scenes of 4 and 6 pass, while 4 and 5 add up to 9 and are refused. A clip
    // without scenes fails as well, because its total stays 0 and it has at least one frame.
    if (total != double(frameCount))
        throw base::ArgumentError(where + " has scenes of " + num(total) + " frames for " + std::to_string(frameCount) +
                                  " frames");
}

// Runs after checkScenes has bounded the scene lengths and label frames, so it converts them to
// integers without testing them again. Scenes and labels keep their order in the XML.
std::shared_ptr<const std::vector<Scene>> importSceneData(const XmlElement& scenesXml)
{
    auto list = std::make_shared<std::vector<Scene>>();
    for (const auto& sceneXml : scenesXml.childrenNamed("scene")) {
        Scene scene;
        scene.name = ClipDataValues::text(*sceneXml, "name");
        scene.numFrames = std::int32_t(ClipDataValues::integer(*sceneXml, "numFrames"));
        for (const auto& label : sceneXml->childrenNamed("label"))
            scene.labels.push_back({ClipDataValues::text(*label, "name"), std::int32_t(ClipDataValues::integer(*label, "frame"))});
        list->push_back(std::move(scene));
    }
    return list;
}

// Makes an image that shows a region without its border of PADDING on each side. The atlas index
// was checked beforehand; the region is still tested, since here it comes from the atlas itself
// and not from the table built by the checks.
std::shared_ptr<Image> createImage(const XmlElement& objectXml,
                                   const std::vector<std::shared_ptr<TextureAtlas>>& atlases)
{
    const auto textureXml = objectXml.firstChild("texture");
    const std::size_t atlas = std::size_t(ClipDataValues::integer(*textureXml, "atlas"));
    const std::string region = ClipDataValues::text(*textureXml, "region");
    auto texture = atlases.at(atlas)->getTexture(region);
    if (!texture) throw base::ArgumentError("Atlas " + std::to_string(atlas) + " has no region '" + region + "'");
    const double w = texture->width(), h = texture->height();
    const double p = TimelineClipImporter::PADDING;
    // An image takes its size from the texture it is made with and keeps it when the texture
    // changes: made over a stand-in of the picture's size, then given the region.
    auto sizing = Texture::empty(w - 2 * p, h - 2 * p, false);
    auto image = base::make<Image>(sizing);
    sizing->dispose();
    image->setTexture(texture);
    // Corners run top left, top right, bottom left, bottom right, as fractions of the region. For
    // a region 104 wide and a PADDING of 2, the image is 100 wide and its coordinates run from
    // 2/104 to 102/104, so one unit of the image covers one unit of the texture.
    image->setTexCoords(0, {p / w, p / h});
    image->setTexCoords(1, {(w - p) / w, p / h});
    image->setTexCoords(2, {p / w, (h - p) / h});
    image->setTexCoords(3, {(w - p) / w, (h - p) / h});
    return image;
}

} // namespace

void TimelineClipImporter::checkClipData(const XmlElement& xml, const Textures& textures, const base::Value& replaceObj)
{
    const auto atlasesXml = required(xml, "atlases", "The clip data");
    const auto objectsXml = required(xml, "objects", "The clip data");

    const auto atlasList = atlasesXml->childrenNamed("TextureAtlas");
    // Images are matched to atlases by position. Surplus images are accepted and ignored.
    if (textures.size() < atlasList.size())
        throw base::ArgumentError("The clip data has " + std::to_string(atlasList.size()) + " atlases and " +
                                  std::to_string(textures.size()) + " atlas images");
    std::vector<std::unordered_map<std::string, Region>> regions;
    std::vector<std::pair<double, double>> sizes;
    for (std::size_t i = 0; i < atlasList.size(); ++i) {
        if (!textures[i]) throw base::ArgumentError("Atlas image " + std::to_string(i) + " is missing");
        // Supplies the image's dimensions for the fit test below without creating a texture.
        const engine::textures::CtfData header(textures[i]);
        sizes.emplace_back(header.width(), header.height());
        regions.push_back(regionsOf(*atlasList[i]));
    }

    const auto objects = objectsXml->childrenNamed("object");
    if (objects.empty()) throw base::ArgumentError("The clip data has no objects");
    const std::size_t m = objects.size();
    // edges[i] holds the objects that object i shows, the input of refuseCycles. `owners` is the
    // reverse view, kept as sets so that an owner counts once.
    std::vector<std::vector<std::size_t>> edges(m);
    // The places an object is put in: a clip's frames, or a sprite's children.
    std::vector<std::unordered_set<std::size_t>> owners(m);
    std::vector<Type> types(m);
    // Two sprite entries of one name would receive the same display object, which can sit in only
    // one place. Comparing pointers also catches one object supplied under two names.
    std::unordered_set<const DisplayObject*> substitutes;
    for (std::size_t i = 0; i < m; ++i) {
        const XmlElement& object = *objects[i];
        const std::string where = "Object " + std::to_string(i);
        types[i] = typeOf(object);
        switch (types[i]) {
        case Type::Clip: {
            const auto frames = required(object, "frames", where);
            const auto scenes = required(object, "scenes", where);
            const auto frameList = frames->childrenNamed("frame");
            // `shown` collects over all frames of the clip, `inFrame` over one. An object shown in
            // frames 1 to 20 is thus one edge and one owner, while listing it twice within a frame
            // is an error.
            std::unordered_set<std::size_t> shown;
            for (std::size_t k = 0; k < frameList.size(); ++k) {
                std::unordered_set<std::size_t> inFrame;
                for (const auto& child : frameList[k]->childrenNamed("child")) {
                    const auto index = ClipDataValues::index(*child, "object", m);
                    if (!index)
                        throw base::ArgumentError(where + " frame " + std::to_string(k + 1) + " lists object " +
                                                  num(ClipDataValues::integer(*child, "object")) +
                                                  ", which is not in the object table of " + std::to_string(m));
                    if (!inFrame.insert(*index).second)
                        throw base::ArgumentError(where + " frame " + std::to_string(k + 1) + " lists object " +
                                                  std::to_string(*index) + " twice");
                    shown.insert(*index);
                }
            }
            for (std::size_t to : shown) {
                edges[i].push_back(to);
                owners[to].insert(i);
            }
            checkScenes(*scenes, frameList.size(), i);
            break;
        }
        case Type::Sprite: {
            if (const auto substitute = substituteFor(replaceObj, ClipDataValues::text(object, "name"))) {
                if (!substitutes.insert(substitute.get()).second)
                    throw base::ArgumentError(where + " would reuse the substitute of another sprite of its name");
                // The XML children of a replaced sprite are neither checked nor counted as owned
                // by it, in line with the import, which does not add them to the substitute.
                break;
            }
            const auto children = required(object, "children", where);
            for (const auto& child : children->childrenNamed("child")) {
                const auto index = ClipDataValues::index(*child, "object", m);
                if (!index)
                    throw base::ArgumentError(where + " lists child object " +
                                              num(ClipDataValues::integer(*child, "object")) +
                                              ", which is not in the object table of " + std::to_string(m));
                edges[i].push_back(*index);
                owners[*index].insert(i);
            }
            break;
        }
        case Type::Image: {
            const auto texture = required(object, "texture", where);
            const double atlas = ClipDataValues::integer(*texture, "atlas");
            // The range is tested on the double, before the cast to std::size_t: converting a
            // negative or too large double to that type is undefined.
            if (atlas < 0 || atlas >= double(atlasList.size()))
                throw base::ArgumentError(where + " uses atlas " + num(atlas) + " of " +
                                          std::to_string(atlasList.size()));
            const std::string name = ClipDataValues::text(*texture, "region");
            const auto& table = regions[std::size_t(atlas)];
            const auto found = table.find(name);
            if (found == table.end())
                throw base::ArgumentError(where + ": atlas " + num(atlas) + " has no region '" + name + "'");
            const Region& r = found->second;
            const auto [width, height] = sizes[std::size_t(atlas)];
            const double border = 2 * PADDING;
            // The condition is a negated list of requirements so that NaN is refused: every
            // comparison with NaN is false. In an image 256 wide, a region at x 200 of width 60
            // ends at 260 and is refused. The border minimum keeps the picture size that
            // createImage computes from going negative.
            if (!(r.width >= border && r.height >= border && r.x >= 0 && r.y >= 0 && r.x + r.width <= width &&
                  r.y + r.height <= height))
                throw base::ArgumentError(where + ": region '" + name + "' (" + num(r.x) + ", " + num(r.y) + ", " +
                                          num(r.width) + " x " + num(r.height) + ") does not fit its " + num(width) +
                                          " x " + num(height) + " atlas image with its border");
            break;
        }
        }
    }
    // Index 0 exists because an empty object table was refused above.
    if (types[0] != Type::Clip) throw base::ArgumentError("Object 0 is not a movie clip");
    if (!owners[0].empty()) throw base::ArgumentError("Object 0 is the clip returned and cannot be shown inside another");
    refuseCycles(edges);
    // An object shown by a movie clip may have no second owner, because a clip's frame data
    // disposes the objects it lists. Object 5 in clip 1 and sprite 2 is refused; in sprites 2 and
    // 3 it passes. This has to wait for the end of the main loop, since an owner may stand later
    // in the table than the object it shows.
    for (std::size_t i = 0; i < m; ++i) {
        if (owners[i].size() < 2) continue;
        for (std::size_t owner : owners[i])
            if (types[owner] == Type::Clip)
                throw base::ArgumentError("Object " + std::to_string(i) + " is shown by movie clip " +
                                          std::to_string(owner) + " and placed elsewhere too");
    }
}

std::shared_ptr<ConvertedMovieClip> TimelineClipImporter::importFromXML(const XmlElement& xml, const Textures& textures,
                                                                        bool flag)
{
    // No substitutes and no scale records; direction 1 differs from mirror direction 2, so nothing
    // is mirrored.
    return importFromXMLReplace(xml, textures, flag, nullptr, nullptr, 1, std::nullopt, 2);
}

std::shared_ptr<ConvertedMovieClip> TimelineClipImporter::importFromXMLReplace(
    const XmlElement& xml, const Textures& textures, bool, const base::Value& replaceObj,
    const base::Value& scaleObject, std::int32_t direction, const std::optional<std::vector<std::string>>& mirrorNames,
    std::int32_t mirrorDirection)
{
    // Must stay first and outside the try block: the code below relies on its results, and when it
    // throws there is nothing to release.
    checkClipData(xml, textures, replaceObj);

    const auto atlasList = xml.firstChild("atlases")->childrenNamed("TextureAtlas");
    const auto objectList = xml.firstChild("objects")->childrenNamed("object");

    auto atlases = std::make_shared<ConvertedMovieClip::SharedAtlases>();
    // Parallel to the object table, so an `object` attribute in the XML indexes it directly.
    FrameData::Objects objects(objectList.size());
    // Tells the import's own objects from the caller's substitutes. It decides which sprites
    // receive children and, after a failure, which objects are disposed.
    std::vector<bool> made(objectList.size(), false);
    std::vector<std::shared_ptr<ConvertedMovieClip>> clips;
    try {
        // Atlases: one texture per image, uploaded now; the bytes stay the caller's.
        for (std::size_t i = 0; i < atlasList.size(); ++i) {
            auto texture = Texture::fromCtfData(textures[i], 1, true);
            auto atlas = base::make<TextureAtlas>(texture, atlasList[i]->toXmlString());
            atlas->qz_disposeCTFBMD = false;
            atlases->atlases.push_back(std::move(atlas));
        }
        const double frameRate = ClipDataValues::number(xml, "frameRate");

        // Every object is made before any is linked, so references may point either way.
        for (std::size_t i = 0; i < objectList.size(); ++i) {
            const XmlElement& objectXml = *objectList[i];
            const std::string name = ClipDataValues::text(objectXml, "name");
            std::shared_ptr<DisplayObject> object;
            switch (typeOf(objectXml)) {
            case Type::Clip: {
                auto clip = base::make<ConvertedMovieClip>();
                clips.push_back(clip);
                object = clip;
                made[i] = true;
                break;
            }
            case Type::Sprite:
                object = substituteFor(replaceObj, name);
                if (!object) {
                    object = base::make<Sprite>();
                    made[i] = true;
                }
                break;
            case Type::Image:
                object = createImage(objectXml, atlases->atlases);
                made[i] = true;
                break;
            }
            // From here to the opacity, substitutes are treated like made objects: they take over
            // the name, placement and opacity that the clip data gives the sprite they replace.
            object->setName(name);
            if (const auto t = objectXml.firstChild("transform")) {
                const base::Matrix m(ClipDataValues::number(*t, "a"), ClipDataValues::number(*t, "b"),
                                     ClipDataValues::number(*t, "c"), ClipDataValues::number(*t, "d"),
                                     ClipDataValues::number(*t, "tx"), ClipDataValues::number(*t, "ty"));
                // The matrix is written first and the position set after it, so a translated
                // object keeps only its translation: the shipped clip data is laid out for that.
                object->overwriteTransformationMatrix(m);
                object->setX(m.tx);
                object->setY(m.ty);
            } else if (const auto p = objectXml.firstChild("position")) {
                // Read only when there is no `transform` element; an object with neither keeps the
                // position it already has.
                object->setX(ClipDataValues::number(*p, "x"));
                object->setY(ClipDataValues::number(*p, "y"));
            }
            // Without this element the object keeps its current opacity, which for a substitute is
            // the one the caller gave it.
            if (const auto a = objectXml.firstChild("alpha")) object->setAlpha(ClipDataValues::elementNumber(*a));
            objects[i] = std::move(object);
        }

        for (std::size_t j = 0; j < objectList.size(); ++j) {
            const XmlElement& objectXml = *objectList[j];
            const Type type = typeOf(objectXml);
            if (type == Type::Clip) {
                auto* clip = static_cast<ConvertedMovieClip*>(objects[j].get());
                clip->frameRate = frameRate;
                // The frames refer to objects through the full table, which is why this loop
                // starts only after the previous one has ended. initFrame is called last, once the
                // clip has both its frames and its scenes.
                clip->setFrameData(FrameData::importFromXML(*objectXml.firstChild("frames"), objects, scaleObject,
                                                            direction, mirrorNames, mirrorDirection));
                clip->setSceneData(importSceneData(*objectXml.firstChild("scenes")));
                // Puts the first frame on display, so nested clips are populated as well as the
                // returned one.
                clip->initFrame();
            } else if (type == Type::Sprite && made[j]) {
                auto* sprite = static_cast<Sprite*>(objects[j].get());
                for (const auto& child : objectXml.firstChild("children")->childrenNamed("child"))
                    sprite->addChild(objects[std::size_t(ClipDataValues::integer(*child, "object"))]);
            }
        }

        auto root = std::dynamic_pointer_cast<ConvertedMovieClip>(objects[0]);
        if (!root) throw base::ArgumentError("Object 0 is not a movie clip");
        // Only the returned clip receives the atlases; clips nested in it are not given them.
        // Until this call, the catch block is what releases them.
        root->setTextureAtlases(atlases);
        return root;
    } catch (...) {
        // The caller's substitutes leave what the import made, then everything made is released.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Null entries were not reached before the failure, and made ones are dealt with
            // below, which leaves the substitutes.
            if (!objects[i] || made[i]) continue;
            if (const auto* parent = objects[i]->parent()) {
                // A substitute is detached only from a parent that this import made. One that
                // still sits in a container of the caller stays there.
                for (std::size_t k = 0; k < objects.size(); ++k)
                    if (made[k] && objects[k].get() == static_cast<const DisplayObject*>(parent)) {
                        objects[i]->removeFromParent(false);
                        break;
                    }
            }
        }
        // Frame data disposes the objects it lists, and substitutes can be among them, so it is
        // taken off the clips before the loop below disposes the clips.
        for (const auto& clip : clips) clip->setFrameData(nullptr);
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] && made[i]) objects[i]->dispose();
        // Atlases go after the images that draw from their textures.
        for (const auto& atlas : atlases->atlases) atlas->dispose();
        // The caller receives the original exception once the cleanup is done.
        throw;
    }
}

} // namespace tarvix
