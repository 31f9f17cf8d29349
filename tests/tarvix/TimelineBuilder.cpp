/*
 * Builds small playable clips from text and scene lists, without any texture. One function parses
 * frames against an object table, adds the scenes and then shows the first frame; another
 * generates numbered sprites with one frame each and passes them through it. The last reads back
 * the name of the first child, which tells a test which frame is showing.
 */
#include "TimelineBuilder.h"

#include "tarvix/XmlElement.h"

namespace testing_clips {

std::shared_ptr<tarvix::ConvertedMovieClip> clipOf(const std::string& framesXml,
                                                   const tarvix::FrameData::Objects& objects,
                                                   const std::vector<SceneSpec>& scenes)
{
    // Frame and scene data both have to be set before initFrame is called.
    auto clip = base::make<tarvix::ConvertedMovieClip>();
    const auto frames = tarvix::XmlElement::parse("<frames>" + framesXml + "</frames>");
    clip->setFrameData(tarvix::FrameData::importFromXML(*frames, objects));
    auto list = std::make_shared<std::vector<tarvix::Scene>>();
    for (const auto& s : scenes) {
        tarvix::Scene scene{s.name, {}, s.numFrames};
        for (const auto& [name, frame] : s.labels) scene.labels.push_back({name, frame});
        list->push_back(scene);
    }
    clip->setSceneData(list);
    clip->initFrame();
    return clip;
}

std::shared_ptr<tarvix::ConvertedMovieClip> strip(const std::vector<SceneSpec>& scenes, double frameRate)
{
    int total = 0;
    for (const auto& s : scenes) total += s.numFrames;
    tarvix::FrameData::Objects objects;
    std::string frames;
    // Frames count from 1 and table indexes from 0: "f3" is object 2.
    for (int k = 1; k <= total; ++k) {
        auto sprite = base::make<engine::display::Sprite>();
        sprite->setName("f" + std::to_string(k));
        objects.push_back(sprite);
        frames += "<frame><child object='" + std::to_string(k - 1) + "'/></frame>";
    }
    auto clip = clipOf(frames, objects, scenes);
    clip->frameRate = frameRate;
    return clip;
}

std::string shown(const engine::display::DisplayObjectContainer& clip)
{
    // An unnamed child also gives "".
    if (clip.numChildren() == 0) return "";
    return clip.getChildAt(0)->name().value_or("");
}

} // namespace testing_clips
