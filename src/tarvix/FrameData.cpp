/*
 * Holds, for each frame, an ordered list of display objects with their matrix and alpha, and
 * applies these lists to a clip. Lists come from frame XML, from a timeline source or from a copy
 * of other frame data. Frames that show the same object share one pointer, and this identity lets
 * a frame change keep objects in place. A clip has to be filled by initFrame before changeFrame
 * can move it from one list to another. Cloning and timeline import keep the sharing through
 * temporary links, which they clear before returning.
 */
#include "tarvix/FrameData.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "qz/common/QZUtil.h"
#include "tarvix/ClipDataValues.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/XmlElement.h"

#include <algorithm>
#include <unordered_set>

namespace tarvix {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;

namespace {

// A number of an adjustment record; missing or false-like values take the default.
double adjustment(const base::Value& record, const char* path, double fallback)
{
    const base::Value v = qz::common::QZUtil::getFromObject(record, path);
    return v.toBool() ? v.toNumber() : fallback;
}

std::string numberText(double n)
{
    return base::numberToString(n);
}

// A copy of a display object of the kinds a clip is made of; null for any other kind.
std::shared_ptr<DisplayObject> copyObject(const DisplayObject& source)
{
    // The clip test comes before the sprite test, since a clip is a sprite too and would otherwise
    // be copied without its timeline.
    if (const auto* clip = dynamic_cast<const ConvertedMovieClip*>(&source)) return clip->clone();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) return FrameData::cloneSprite(*sprite);
    if (const auto* image = dynamic_cast<const Image*>(&source)) return FrameData::cloneImage(*image);
    return nullptr;
}

void placeEntry(DisplayObject& object, const ObjectFrameData& entry)
{
    // Matrix and alpha are replaced on every placement, so what other code set on them lasts only
    // until the next frame that lists the object.
    object.overwriteTransformationMatrix(entry.transformationMatrix);
    object.setAlpha(entry.alpha);
}

} // namespace

// Makes the given number of empty frames, which the builders then fill by index.
FrameData::FrameData(std::uint32_t totalFrames) : mFrameList(totalFrames) {}

FrameData::~FrameData() = default;

bool FrameData::lists(const DisplayObject* object) const
{
    // Compares pointers over all frames, not just the one shown.
    for (const auto& frame : mFrameList)
        for (const auto& entry : frame)
            if (entry.engineObject.get() == object) return true;
    return false;
}

// For each child, finds the first scale record of its name, applies mirroring, combines both with
// the child's own transform and then looks up its object. An error abandons the whole result, so a
// caller never gets half-filled frames.
std::shared_ptr<FrameData> FrameData::importFromXML(const XmlElement& framesXml, const Objects& objects,
                                                    const base::Value& scaleObject, std::int32_t direction,
                                                    const std::optional<std::vector<std::string>>& mirrorNames,
                                                    std::int32_t mirrorDirection)
{
    // The listed names are mirrored only when the clip's direction equals the mirror direction.
    const bool mirrorSide = direction == mirrorDirection;
    const auto frames = framesXml.childrenNamed("frame");
    auto result = std::make_shared<FrameData>(std::uint32_t(frames.size()));
    std::unordered_set<const DisplayObject*> seen;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const auto children = frames[k]->childrenNamed("child");
        Frame list(children.size());
        // An object may return in other frames but not twice in one: it can have only one place
        // among a clip's children, and changeFrame finds only its first position in a list.
        seen.clear();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const XmlElement& child = *children[i];
            ObjectFrameData& entry = list[i];
            entry.name = ClipDataValues::text(child, "name");

            std::optional<base::Matrix> adjust;
            double offsetX = 0, offsetY = 0;
            if (!scaleObject.isNullish()) {
                const std::size_t n = scaleObject.length();
                for (std::size_t j = 0; j < n; ++j) {
                    const base::Value record = scaleObject.at(j);
                    if (record.isNullish())
                        throw base::TypeError("Cannot access a property or method of a null object reference.", 1009);
                    if (base::looseEquals(record.get("name"), base::Value(entry.name))) {
                        base::Matrix m;
                        m.scale(adjustment(record, "value.scaleX", 1), adjustment(record, "value.scaleY", 1));
                        adjust = m;
                        offsetX = adjustment(record, "value.x", 0);
                        offsetY = adjustment(record, "value.y", 0);
                        // The first record with a matching name wins; later ones for the same name
                        // are not read.
                        break;
                    }
                }
            }
            if (mirrorNames && mirrorSide &&
                std::find(mirrorNames->begin(), mirrorNames->end(), entry.name) != mirrorNames->end()) {
                // A mirrored child without a scale record starts from the identity, so only its
                // direction across changes.
                if (!adjust) adjust = base::Matrix();
                adjust->scale(-1, 1);
            }

            // A child without a transform starts from the identity. For example, a = 2 and tx = 10
            // with a record of scaleX 1.5 and x 5 become a = 3 and tx = 15; when mirrored as well,
            // a is -3 and tx is still 15.
            base::Matrix m = ClipDataValues::transform(child).value_or(base::Matrix());
            if (adjust) {
                // Only the diagonal is adjusted, and the offsets are never mirrored: the shipped
                // clip data is authored for exactly this.
                m.a *= adjust->a;
                m.d *= adjust->d;
                m.tx += offsetX;
                m.ty += offsetY;
            }
            entry.transformationMatrix = m;
            const auto alpha = child.firstChild("alpha");
            entry.alpha = alpha ? ClipDataValues::elementNumber(*alpha) : 1.0;

            // Index and object are checked at import because initFrame and changeFrame use the
            // object without testing it for null. An absent attribute reads as index 0.
            const auto index = ClipDataValues::index(child, "object", objects.size());
            if (!index)
                throw base::ArgumentError("Frame " + std::to_string(k + 1) + " lists object " +
                                          numberText(ClipDataValues::integer(child, "object")) +
                                          ", which is not in the object table of " + std::to_string(objects.size()));
            entry.engineObject = objects[*index];
            if (!entry.engineObject)
                throw base::ArgumentError("Frame " + std::to_string(k + 1) + " lists object " + std::to_string(*index) +
                                          ", which has not been made");
            if (!seen.insert(entry.engineObject.get()).second)
                throw base::ArgumentError("Frame " + std::to_string(k + 1) + " lists object " + std::to_string(*index) +
                                          " twice");
        }
        result->mFrameList[k] = std::move(list);
    }
    return result;
}

// Fills the clip with the first frame's objects, placing each before it is added. The list
// position becomes the child index, so the order in the list is the drawing order.
void FrameData::initFrame(ConvertedMovieClip& clip) const
{
    if (mFrameList.empty()) throw base::IllegalOperationError("A timeline without frames has no first frame");
    const Frame& first = mFrameList[0];
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& object = first[i].engineObject;
        placeEntry(*object, first[i]);
        // Nested clips join this clip's clock, which passes time on to them.
        if (auto animatable = std::dynamic_pointer_cast<engine::animation::IAnimatable>(object))
            clip.juggler()->add(animatable);
        clip.addChildAt(object, std::int32_t(i));
    }
}

namespace {

// The position of the object in the list, or -1. Frame lists are short, so a scan costs less than
// building maps, and a frame change allocates nothing.
std::int32_t indexIn(const FrameData::Frame& list, const DisplayObject* object)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].engineObject.get() == object) return std::int32_t(i);
    return -1;
}

} // namespace

// First takes out the objects missing from the new list, then walks the new list from the bottom,
// placing each object and putting it at its index. From A, B, C to C, A it removes B, moves C to
// index 0 and then A to index 1.
void FrameData::changeFrame(ConvertedMovieClip& clip, std::uint32_t fromFrame, std::uint32_t toFrame) const
{
    // Frames are numbered from 1. The checked access throws for a number outside the list,
    // including the one a clip has before its first frame.
    const Frame& oldList = mFrameList.at(fromFrame - 1);
    const Frame& newList = mFrameList.at(toFrame - 1);

    for (const auto& entry : oldList) {
        if (indexIn(newList, entry.engineObject.get()) >= 0) continue;
        // Taken out without disposal, since another frame may show the same object again. Leaving
        // the clock as well means a hidden nested clip gets no more time from this clip until it
        // returns.
        clip.removeChild(entry.engineObject, false);
        if (auto* animatable = dynamic_cast<engine::animation::IAnimatable*>(entry.engineObject.get()))
            clip.juggler()->remove(animatable);
    }

    for (std::size_t k = 0; k < newList.size(); ++k) {
        const auto& object = newList[k].engineObject;
        // Done for objects that stay as well, since their matrix and alpha can differ from frame
        // to frame.
        placeEntry(*object, newList[k]);
        const std::int32_t old = indexIn(oldList, object.get());
        // An object its owner took out of the clip meanwhile comes back like a new one.
        if (old < 0 || object->parent() != &clip) {
            if (auto animatable = std::dynamic_pointer_cast<engine::animation::IAnimatable>(object))
                clip.juggler()->add(animatable);
            // The index is capped at the child count, so it cannot point past the end.
            clip.addChildAt(object, std::min(std::int32_t(k), clip.numChildren()));
        } else if (old != std::int32_t(k)) {
            clip.setChildIndex(object.get(), std::int32_t(k));
        }
    }
}

// Copies each object once and lets all frames of the copy share it: an object listed in frames 1
// to 3 is copied at frame 1 and reused in 2 and 3. The object's XML description is not carried
// over.
std::shared_ptr<FrameData> FrameData::clone() const
{
    auto copy = std::make_shared<FrameData>(totalFrames());
    for (std::size_t k = 0; k < mFrameList.size(); ++k) {
        Frame list;
        list.reserve(mFrameList[k].size());
        for (const auto& source : mFrameList[k]) {
            ObjectFrameData entry;
            entry.name = source.name;
            entry.transformationMatrix = source.transformationMatrix;
            entry.alpha = source.alpha;
            // Remembers which object the copy was made from, so that later frames can find it.
            entry.cloneSource = source.engineObject;
            if (const ObjectFrameData* made = copy->findObjectFrameDataByCloneSource(source.engineObject.get())) {
                entry.engineObject = made->engineObject;
            } else if (source.engineObject) {
                entry.engineObject = copyObject(*source.engineObject);
            }
            // Objects of a kind that cannot be copied are left out, and the entries after them
            // move down one place.
            if (entry.engineObject) list.push_back(std::move(entry));
        }
        copy->mFrameList[k] = std::move(list);
    }
    // The links have served their purpose; kept, they would hold the source clip's objects alive
    // for as long as the copy exists.
    for (auto& frame : copy->mFrameList)
        for (auto& entry : frame) entry.cloneSource.reset();
    return copy;
}

const ObjectFrameData* FrameData::findObjectFrameDataByCloneSource(const DisplayObject* object) const
{
    // Searches from the last frame back. Frames not filled yet are empty, so an object carried
    // over from the frame just before is found ahead of older ones.
    for (auto frame = mFrameList.rbegin(); frame != mFrameList.rend(); ++frame)
        for (const auto& entry : *frame)
            if (entry.cloneSource.get() == object) return &entry;
    return nullptr;
}

const ObjectFrameData* FrameData::findObjectFrameData(const base::Object* object) const
{
    // Matches on the source's own object instead of the converted one, in the same backward order.
    for (auto frame = mFrameList.rbegin(); frame != mFrameList.rend(); ++frame)
        for (const auto& entry : *frame)
            if (entry.timelineObject.get() == object) return &entry;
    return nullptr;
}

std::shared_ptr<Sprite> FrameData::cloneSprite(const Sprite& sprite)
{
    auto copy = base::make<Sprite>();
    copy->setName(sprite.name());
    copy->setAlpha(sprite.alpha());
    copy->setBlendMode(sprite.blendMode());
    copy->overwriteTransformationMatrix(sprite.transformationMatrix());
    for (std::int32_t i = 0; i < sprite.numChildren(); ++i) {
        // Children are copied in order, nested sprites and clips included. One of another kind is
        // skipped, so those above it close up.
        if (auto child = copyObject(*sprite.getChildAt(i))) copy->addChild(std::move(child));
    }
    return copy;
}

std::shared_ptr<Image> FrameData::cloneImage(const Image& image)
{
    // Measured in the image's own coordinates, without its matrix. The matrix is copied separately
    // below and would otherwise count twice in the size.
    const base::Rectangle size = image.getBounds(&image);
    // An image takes its size from the texture it is made with and keeps it when the texture
    // changes: made over a stand-in of the source's size, then given the source's texture.
    auto sizing = engine::textures::Texture::empty(size.width, size.height, false);
    auto copy = base::make<Image>(sizing);
    copy->setTexture(image.texture());
    // Can go only now that the copy has been given the source's texture, which both images then
    // share.
    sizing->dispose();
    // The corners are copied one by one, so a cropped or flipped picture looks the same in the
    // copy.
    for (std::int32_t corner = 0; corner < 4; ++corner) copy->setTexCoords(corner, image.getTexCoords(corner));
    copy->setName(image.name());
    copy->overwriteTransformationMatrix(image.transformationMatrix());
    copy->setAlpha(image.alpha());
    copy->setBlendMode(image.blendMode());
    copy->setSmoothing(image.smoothing());
    return copy;
}

void FrameData::dispose()
{
    std::unordered_set<const DisplayObject*> disposed;
    for (auto& frame : mFrameList) {
        for (auto& entry : frame) {
            // An object can stand in many frames, and the set lets only its first entry dispose
            // it. The set holds plain pointers, which are compared but never followed.
            if (entry.engineObject && disposed.insert(entry.engineObject.get()).second) entry.engineObject->dispose();
            entry = ObjectFrameData();
        }
    }
    // Leaves no frames behind, so a second call finds nothing to dispose.
    mFrameList.clear();
}

// Steps the source through its frames and records the children shown in each. A child seen in an
// earlier frame reuses what was converted then, while its matrix and alpha are read anew for every
// frame.
std::shared_ptr<FrameData> FrameData::importFromTimelineClip(ITimelineSource& movieClip, const Converter& converter)
{
    const std::int32_t n = std::max(movieClip.totalFrames(), 0);
    auto result = std::make_shared<FrameData>(std::uint32_t(n));
    for (std::int32_t v = 1; v <= n; ++v) {
        movieClip.gotoAndStop(v);
        const std::int32_t count = std::max(movieClip.numChildren(), 0);
        // Entries are written straight into the result, so the search below also covers the
        // children already recorded for this frame.
        Frame& list = result->mFrameList[v - 1];
        list.assign(std::size_t(count), ObjectFrameData());
        for (std::int32_t i = 0; i < count; ++i) {
            const ITimelineSource::Child child = movieClip.childAt(i);
            ObjectFrameData entry;
            // Entries not filled yet have no source object and would match a child that has none
            // either, so such a child is always converted anew.
            if (const ObjectFrameData* found = result->findObjectFrameData(child.object.get());
                found && child.object) {
                // The name belongs to the object for the whole timeline; a change of name between
                // frames ends the import.
                if (found->name != child.name) throw base::Error("This can actually happen.");
                entry.name = found->name;
                entry.engineObject = found->engineObject;
                entry.xmlObject = found->xmlObject;
            } else {
                entry.name = child.name;
                // Without a converter the entry keeps only its name, matrix and alpha.
                Converted made = converter ? converter(child) : Converted();
                entry.engineObject = std::move(made.object);
                // An entry gets either a display object or an XML description; the object is
                // preferred when the converter returns both.
                if (!entry.engineObject) entry.xmlObject = std::move(made.xml);
            }
            entry.timelineObject = child.object;
            // A shape with tx = 100 whose bounds start at x = -20 is placed at 80. Children of the
            // other kinds keep their matrix as it is.
            base::Matrix m = child.matrix;
            if (child.kind == ITimelineSource::Kind::Shape || child.kind == ITimelineSource::Kind::Bitmap) {
                // The converted picture's origin is the top left of the object's bounds.
                m.tx += child.bounds.x;
                m.ty += child.bounds.y;
            }
            entry.transformationMatrix = m;
            entry.alpha = child.alpha;
            list[std::size_t(i)] = std::move(entry);
        }
    }
    // Lets go of the source's objects, which were needed only to recognize them from frame to
    // frame.
    for (auto frame = result->mFrameList.rbegin(); frame != result->mFrameList.rend(); ++frame)
        for (auto& entry : *frame) entry.timelineObject.reset();
    // The source is left stopped on its first frame, whatever frame it showed before.
    if (n > 0) movieClip.gotoAndStop(1);
    return result;
}

// Writes the elements and attributes that importFromXML reads. It needs entries with an XML
// description, so frame data holding display objects, such as an imported or cloned one, cannot be
// exported.
std::shared_ptr<XmlElement> FrameData::exportToXML() const
{
    auto frames = base::make<XmlElement>("frames");
    for (std::size_t k = 0; k < mFrameList.size(); ++k) {
        auto frame = base::make<XmlElement>("frame");
        for (const auto& entry : mFrameList[k]) {
            if (!entry.xmlObject)
                throw base::IllegalOperationError("Frame " + std::to_string(k + 1) + " entry '" + entry.name +
                                                  "' has no object description to refer to");
            // The object is written as the position of its description among its siblings. The
            // object table must therefore be complete and in its final order before the export.
            const std::int32_t index = entry.xmlObject->childIndex();
            if (index < 0)
                throw base::IllegalOperationError("Frame " + std::to_string(k + 1) + " entry '" + entry.name +
                                                  "' refers to an object description outside any object table");
            auto child = base::make<XmlElement>("child");
            child->setAttribute("object", std::to_string(index));
            child->setAttribute("name", entry.name);
            // Left out when it is 1, the value the import takes for a missing element.
            if (entry.alpha != 1) {
                auto alpha = base::make<XmlElement>("alpha");
                alpha->setText(numberText(entry.alpha));
                child->appendChild(alpha);
            }
            const base::Matrix& m = entry.transformationMatrix;
            // An identity matrix is left out too, since a child without a transform is read back
            // as the identity.
            if (!(m == base::Matrix())) {
                auto t = base::make<XmlElement>("transform");
                t->setAttribute("a", numberText(m.a));
                t->setAttribute("b", numberText(m.b));
                t->setAttribute("c", numberText(m.c));
                t->setAttribute("d", numberText(m.d));
                t->setAttribute("tx", numberText(m.tx));
                t->setAttribute("ty", numberText(m.ty));
                child->appendChild(t);
            }
            frame->appendChild(child);
        }
        frames->appendChild(frame);
    }
    return frames;
}

} // namespace tarvix
