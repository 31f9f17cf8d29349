// Capturing an authored timeline and writing its frames: the stand-in timeline below plays the
// authored side, frame by frame, from a list of children per frame.
#include "ClipFixture.h"

#include "base/Error.h"
#include "tarvix/ClipDataValues.h"
#include "tarvix/FrameData.h"
#include "tarvix/ITimelineSource.h"
#include "tarvix/XmlElement.h"

#include <gtest/gtest.h>

#include <map>

using tarvix::FrameData;
using tarvix::ITimelineSource;
using tarvix::XmlElement;

namespace {

// An authored timeline made of fixed frames.
class ScriptedTimeline : public ITimelineSource {
public:
    // Follows the frame list, so a test can add or drop frames between two captures.
    std::int32_t totalFrames() const override { return std::int32_t(frames.size()); }
    // Moves to a frame, counted from 1, and notes the visit so that a test can check the path the
    // capture took.
    void gotoAndStop(std::int32_t frame) override
    {
        current = frame;
        visits.push_back(frame);
    }
    // The list counts from 0, hence the minus one. The current frame must lie between 1 and the
    // number of frames, as nothing here checks it.
    std::int32_t numChildren() const override { return std::int32_t(frames[current - 1].size()); }
    Child childAt(std::int32_t index) const override { return frames[current - 1][index]; }

    std::vector<std::vector<Child>> frames;
    std::int32_t current = 1;
    // In order of the calls; the last entry shows where the capture left the timeline.
    std::vector<std::int32_t> visits;
};

} // namespace

TEST(TimelineCapture, AShapeSeenInEveryFrameIsConvertedOnceAndPlacedByItsBounds)
{
    ScriptedTimeline timeline;
    const auto shape = base::make<base::Object>();
    // Placed at (100, 50), with a drawing that starts at (-10, -5) from its own origin.
    const ITimelineSource::Child s{shape, "S", {1, 0, 0, 1, 100, 50}, 1, ITimelineSource::Kind::Shape, {-10, -5, 20, 10}};
    // The same object in each frame, so the capture can recognise it and need not convert it
    // again.
    timeline.frames = {{s}, {s}, {s}};
    auto objects = base::make<XmlElement>("objects");
    // Takes index 0, so that the description added during the capture lands at 1 and a number
    // wrongly left at 0 would be noticed.
    objects->appendChild(base::make<XmlElement>("object"));
    int conversions = 0;
    const auto data = FrameData::importFromTimelineClip(timeline, [&](const ITimelineSource::Child&) {
        ++conversions;
        auto description = base::make<XmlElement>("object");
        // The description has to be in the table by the time of the export, because its place
        // among its siblings becomes the object number.
        objects->appendChild(description);
        return FrameData::Converted{nullptr, description};
    });
    EXPECT_EQ(conversions, 1);
    // The capture steps through the frames and puts the timeline back on the first one.
    EXPECT_EQ(timeline.current, 1);
    ASSERT_EQ(data->totalFrames(), 3u);
    for (std::uint32_t k = 1; k <= 3; ++k) {
        // The position is moved by the start of the bounds: 100 - 10 = 90 and 50 - 5 = 45.
        EXPECT_EQ(data->frame(k)[0].transformationMatrix, base::Matrix(1, 0, 0, 1, 90, 45));
        EXPECT_EQ(data->frame(k)[0].xmlObject, objects->children()[1]);
        EXPECT_EQ(data->frame(k)[0].timelineObject, nullptr);
    }
    // Full opacity is not written, so there is no alpha element here.
    const std::string child = "<child object=\"1\" name=\"S\"><transform a=\"1\" b=\"0\" c=\"0\" d=\"1\" tx=\"90\" ty=\"45\"/></child>";
    EXPECT_EQ(data->exportToXML()->toXmlString(),
              "<frames><frame>" + child + "</frame><frame>" + child + "</frame><frame>" + child + "</frame></frames>");
}

TEST(TimelineCapture, CapturingTheFixtureTimelineExportsTheSameFrames)
{
    // The authored side of the effect's root clip: one authored object per table index, shapes
    // whose bounds start at (-3, -2) so that the capture has to add them back.
    const auto doc = testing_clips::effectXml();
    const auto objectsXml = doc->firstChild("objects");
    // The root clip is the first entry of the object table.
    const auto framesXml = objectsXml->children()[0]->firstChild("frames");
    std::map<std::size_t, std::shared_ptr<base::Object>> authored;
    ScriptedTimeline timeline;
    for (const auto& frame : framesXml->childrenNamed("frame")) {
        std::vector<ITimelineSource::Child> list;
        for (const auto& c : frame->childrenNamed("child")) {
            const auto index = std::size_t(tarvix::ClipDataValues::integer(*c, "object"));
            // A reference into the map: the first use of an index finds null and fills it, later
            // frames get the same object back.
            auto& object = authored[index];
            if (!object) object = base::make<base::Object>();
            // A child without a transform stands at the identity.
            base::Matrix m = tarvix::ClipDataValues::transform(*c).value_or(base::Matrix());
            // Cancels the bounds that start at (-3, -2): the capture takes 3 and 2 off again and
            // arrives at the transform in the document.
            m.tx += 3;
            m.ty += 2;
            const auto alpha = c->firstChild("alpha");
            list.push_back({object, tarvix::ClipDataValues::text(*c, "name"), m,
                            alpha ? tarvix::ClipDataValues::elementNumber(*alpha) : 1.0, ITimelineSource::Kind::Bitmap,
                            {-3, -2, 8, 8}});
        }
        timeline.frames.push_back(list);
    }
    // The reverse lookup, from authored object to table index, for the converter below.
    std::map<const base::Object*, std::size_t> indexOf;
    for (const auto& [index, object] : authored) indexOf[object.get()] = index;
    int conversions = 0;
    const auto data = FrameData::importFromTimelineClip(timeline, [&](const ITimelineSource::Child& child) {
        ++conversions;
        // Hands back the element that is already in the document, so the export finds the original
        // object numbers.
        return FrameData::Converted{nullptr, objectsXml->children()[indexOf.at(child.object.get())]};
    });
    // One conversion for each distinct object, however many frames show it.
    EXPECT_EQ(conversions, int(authored.size()));
    EXPECT_EQ(timeline.visits.back(), 1);
    EXPECT_EQ(data->exportToXML()->toXmlString(), framesXml->toXmlString());
}

TEST(TimelineCapture, ANameChangeOrAMissingDescriptionIsRefused)
{
    ScriptedTimeline timeline;
    const auto object = base::make<base::Object>();
    // One object that is called "a" in the first frame and "b" in the second.
    timeline.frames = {{{object, "a", {}, 1, ITimelineSource::Kind::Other, {}}},
                       {{object, "b", {}, 1, ITimelineSource::Kind::Other, {}}}};
    // Converts to nothing at all, neither an object nor a description.
    const auto none = [](const ITimelineSource::Child&) { return FrameData::Converted{}; };
    try {
        FrameData::importFromTimelineClip(timeline, none);
        ADD_FAILURE() << "accepted";
    } catch (const base::Error& e) {
        EXPECT_STREQ(e.what(), "This can actually happen.");
    }

    // With one frame left there is no name change, so the capture succeeds and the lack of a
    // description comes up at the export.
    timeline.frames.pop_back();
    const auto data = FrameData::importFromTimelineClip(timeline, none);
    EXPECT_THROW(data->exportToXML(), base::IllegalOperationError);
    // Here a description exists but has no parent, so there is no place in a table to number it
    // by.
    const auto loose = FrameData::importFromTimelineClip(
        timeline, [](const ITimelineSource::Child&) { return FrameData::Converted{nullptr, base::make<XmlElement>("object")}; });
    EXPECT_THROW(loose->exportToXML(), base::IllegalOperationError);
}
