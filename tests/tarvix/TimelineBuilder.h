#pragma once
// Clips for the playback tests, made without textures: frame k of the timeline shows the sprite
// named "f<k>", so the frame shown can be read from the clip's only child.
#include "base/Object.h"
#include "engine/display/Sprite.h"
#include "tarvix/ConvertedMovieClip.h"
#include "tarvix/FrameData.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_clips {

struct SceneSpec {
    std::string name;
    int numFrames;
    std::vector<std::pair<std::string, int>> labels;
};

// A clip over the given frames text (`frames` element content) and table, with those scenes.
std::shared_ptr<tarvix::ConvertedMovieClip> clipOf(const std::string& framesXml,
                                                   const tarvix::FrameData::Objects& objects,
                                                   const std::vector<SceneSpec>& scenes);
// A clip whose frame k shows a sprite "f<k>"; its frames are the sum of the scenes'.
std::shared_ptr<tarvix::ConvertedMovieClip> strip(const std::vector<SceneSpec>& scenes, double frameRate = 30);
// The name of the one child shown, or "" when none.
std::string shown(const engine::display::DisplayObjectContainer& clip);

} // namespace testing_clips
