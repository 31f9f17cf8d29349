// Clip data as the movie-clip importer reads it: any text is either refused with a clear error or
// made into a clip that can be played, stepped through, copied and disposed. Without atlas images
// the documents that get through are made of clips and sprites only, so no GPU is needed.
#include "base/Error.h"
#include "base/Value.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/FrameData.h"
#include "tarvix/TimelineClipImporter.h"
#include "tarvix/XmlElement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<tarvix::ConvertedMovieClip> clip;
    try {
        const auto xml = tarvix::XmlElement::parse(text);
        const base::Value scale = base::Value::array(
            {base::Value::object({{"name", base::Value("a")}, {"value", base::Value::object({{"scaleX", base::Value(2)}})}})});
        clip = tarvix::TimelineClipImporter::importFromXMLReplace(*xml, {}, true, nullptr, scale, 2,
                                                                  std::vector<std::string>{"a"}, 2);
    } catch (const base::Error&) {
        return 0;
    }
    if (!clip || clip->globalFrame() != 1) __builtin_trap();
    const double rate = clip->frameRate;
    clip->frameRate = 30;
    clip->setLoop(size % 2 == 0);
    for (int i = 0; i < 8; ++i) clip->advanceTime(0.07);
    clip->frameRate = rate; // whatever the document said: a step must end
    clip->advanceTime(1e6);
    if (clip->globalFrame() < 1 || std::uint32_t(clip->globalFrame()) > clip->totalFrames()) __builtin_trap();
    for (const auto& scene : clip->scenes()) {
        try {
            clip->gotoAndStop(base::Value(1), scene.name);
            clip->nextFrame();
            clip->prevScene();
            clip->nextScene();
            for (const auto& label : scene.labels) clip->gotoAndPlay(base::Value(label.name), scene.name);
        } catch (const base::ArgumentError&) {
            // scenes of equal names, labels of a later equal scene: refused like any bad target
        }
    }
    const auto copy = clip->clone();
    copy->advanceTime(0.5);
    clip->dispose();
    copy->dispose();
    return 0;
}
