#pragma once
// The timeline of one converted movie clip: for every frame, the display objects shown in it in
// drawing order, each with its matrix and opacity in that frame. It reads the timeline from the
// `frames` element of clip data, places the first frame in a clip and moves a clip's children
// from one frame's list to another's by changing only what differs. It copies timelines for
// copied clips, captures authored timelines and writes them back as a `frames` element.
//
// Within one frame an object is listed at most once; across frames, the entries that list one
// object share it.
//
// Ownership: owns the display objects its entries list; dispose disposes each of them once.
#include "base/Value.h"
#include "tarvix/ITimelineSource.h"
#include "tarvix/ObjectFrameData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display

namespace tarvix {

class ConvertedMovieClip;
class XmlElement;

class FrameData {
public:
    using Frame = std::vector<ObjectFrameData>;
    using Objects = std::vector<std::shared_ptr<engine::display::DisplayObject>>;
    // What the capture's converter makes of an authored object: a display object, an XML
    // description, or neither.
    struct Converted {
        std::shared_ptr<engine::display::DisplayObject> object;
        std::shared_ptr<XmlElement> xml;
    };
    using Converter = std::function<Converted(const ITimelineSource::Child&)>;

    explicit FrameData(std::uint32_t totalFrames);
    ~FrameData();

    std::uint32_t totalFrames() const { return std::uint32_t(mFrameList.size()); }
    // Frame `frame` (from 1); the frame must exist.
    const Frame& frame(std::uint32_t frame) const { return mFrameList.at(frame - 1); }
    // True when an entry of some frame shows the object.
    bool lists(const engine::display::DisplayObject* object) const;

    // Reads one `frames` element against the object table. `scaleObject` is null or a list of
    // records {name, value: {scaleX, scaleY, x, y}}; the first record of an entry's name scales
    // and offsets it. On the side `direction` == `mirrorDirection`, entries named in
    // `mirrorNames` are mirrored (only their a is negated). Refuses, with ArgumentError, an object
    // index outside the table and an object listed twice in one frame; a null record met in
    // `scaleObject` before a match is a TypeError.
    static std::shared_ptr<FrameData> importFromXML(const XmlElement& framesXml, const Objects& objects,
                                                    const base::Value& scaleObject = nullptr, std::int32_t direction = 1,
                                                    const std::optional<std::vector<std::string>>& mirrorNames = std::nullopt,
                                                    std::int32_t mirrorDirection = 2);

    // Shows frame 1's entries as the clip's children.
    void initFrame(ConvertedMovieClip& clip) const;
    // Moves the clip's children from the list of `fromFrame` to that of `toFrame` (from 1).
    // Objects that leave are removed, neither disposed nor reset.
    void changeFrame(ConvertedMovieClip& clip, std::uint32_t fromFrame, std::uint32_t toFrame) const;

    // A deep copy: an object shared by many frames stays one object in the copy. Objects that are
    // neither converted clips, sprites nor images (a caller's substitute) cannot be copied: their
    // entries, and such children of copied sprites, are left out of the copy.
    std::shared_ptr<FrameData> clone() const;

    // Disposes every listed object once and drops the frames.
    void dispose();

    // Captures an authored timeline frame by frame. The converter is called once per authored
    // object, the first time it is seen. Error "This can actually happen." when an object changes
    // its name between frames. The timeline is left on frame 1.
    static std::shared_ptr<FrameData> importFromTimelineClip(ITimelineSource& movieClip, const Converter& converter);
    // A new `frames` element of this timeline: each entry refers to its XML description by the
    // description's position among its parent's children. An entry without one is refused with
    // IllegalOperationError.
    std::shared_ptr<XmlElement> exportToXML() const;

    static std::shared_ptr<engine::display::Sprite> cloneSprite(const engine::display::Sprite& sprite);
    static std::shared_ptr<engine::display::Image> cloneImage(const engine::display::Image& image);

private:
    // The entry of the last frame (searching back) whose authored object is `object`.
    const ObjectFrameData* findObjectFrameData(const base::Object* object) const;
    // The entry of the frames filled so far whose copy source is `object`.
    const ObjectFrameData* findObjectFrameDataByCloneSource(const engine::display::DisplayObject* object) const;

    std::vector<Frame> mFrameList;
};

} // namespace tarvix
