#pragma once
// A timeline animation played on the display engine: a sprite whose children are the display
// objects of the frame it shows, moved on by an animation clock (advanceTime). Frames are
// numbered globally from 1 across its scenes; each scene numbers its own frames from 1 and holds
// the frame labels. Playing steps through the current scene at frameRate frames per second, wraps
// to the scene's first frame when looping, and otherwise stays on the scene's last frame and
// reports "complete" (only when somebody listens) on every advance that would pass it. One advance
// changes the display list at most once, straight to the frame reached. Clips shown inside it are
// advanced by its own clock, by the same time, whether it plays or not.
//
// A frame rate that is not above 0 (or not a number) never steps the timeline; a rate so high
// that one advance holds millions of frame periods lands on the same frame as stepping them one
// by one would, without doing so.
//
// Ownership: owns its frame data (and through it the objects of every frame) and its own clock.
// The texture atlases are shared with its copies: the last of them to be disposed releases them.
#include "base/Callback.h"
#include "engine/animation/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "tarvix/Scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Value;
}
namespace engine::animation {
class Juggler;
}
namespace engine::textures {
class TextureAtlas;
}

namespace tarvix {

class FrameData;

class ConvertedMovieClip : public engine::display::Sprite, public engine::animation::IAnimatable {
public:
    using FrameCallback = base::Callback<void(std::int32_t, const std::shared_ptr<ConvertedMovieClip>&)>;
    // The atlas list of a clip and its copies, released once by the last of them.
    struct SharedAtlases {
        std::vector<std::shared_ptr<engine::textures::TextureAtlas>> atlases;
        std::int32_t holders = 0;
    };

    ConvertedMovieClip();
    ~ConvertedMovieClip() override;

    double frameRate = 60;

    const std::vector<std::shared_ptr<engine::textures::TextureAtlas>>& textureAtlases() const;
    void setTextureAtlases(std::shared_ptr<SharedAtlases> atlases);

    bool loop() const { return mLoop; }
    void setLoop(bool value) { mLoop = value; }
    // Called after every frame change with the new global frame and the clip.
    void setEnterFrameFunc(FrameCallback callback) { mEnterFrameFunc = std::move(callback); }

    void advanceTime(double seconds) override;

    void play() { mIsPlaying = true; }
    void stop() { mIsPlaying = false; }
    // `frame` is a number (frame within a scene) or a text (a label; a text that reads as a
    // number is a frame number); `scene` names the scene, none means the current one. Errors, which
    // leave everything as it was: "Invalid frame object", "Frame out of range.",
    // "Cannot find label '...'", "Cannot find scene '...'" (all ArgumentError).
    void gotoAndPlay(const base::Value& frame, const std::optional<std::string>& scene = std::nullopt);
    void gotoAndStop(const base::Value& frame, const std::optional<std::string>& scene = std::nullopt);
    // Step one frame within the current scene, wrapping at its ends, and stop.
    void nextFrame();
    void prevFrame();
    // The first frame of the next scene, or the last frame of the previous one; nothing at the
    // ends. Playing is unchanged.
    void nextScene();
    void prevScene();

    bool isPlaying() const { return mIsPlaying; }
    std::int32_t currentFrame() const { return mCurrentFrame; }
    // The global frame shown; -1 before the first frame is shown.
    std::int32_t globalFrame() const { return mGlobalFrame; }
    std::uint32_t totalFrames() const;
    // The label of the frame shown, and the last label at or before it in its scene (views of the
    // scene data the frame was shown with).
    std::optional<std::string_view> currentFrameLabel() const;
    std::optional<std::string_view> currentLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    const Scene* currentScene() const;
    const std::vector<Scene>& scenes() const;

    // Flattens every sprite child; child clips flatten their own children instead.
    void flattenChildren();
    // A copy on frame 1, playing, not looping, without frame callback: same name, alpha, blend
    // mode, frame rate and matrix, the same atlases and scenes, a copy of the frame data.
    std::shared_ptr<ConvertedMovieClip> clone() const;

    // Disposes the children, the clock and the frame data (each object once), and releases the
    // atlases when no copy holds them any more. Repeatable.
    void dispose() override;

    // Used by the importer and the frame data.
    void initFrame();
    const std::shared_ptr<FrameData>& frameData() const { return mFrameData; }
    void setFrameData(std::shared_ptr<FrameData> value) { mFrameData = std::move(value); }
    void setSceneData(std::shared_ptr<const std::vector<Scene>> value) { mScenes = std::move(value); }
    const std::shared_ptr<engine::animation::Juggler>& juggler() const { return mJuggler; }

private:
    void changeFrame(std::int32_t frame);
    void updateSceneInfo();
    std::int32_t getTargetFrame(const base::Value& frame, const std::optional<std::string>& scene) const;
    std::int32_t getGlobalFrameFromSceneFrame(const std::string& scene, std::int32_t frame) const;
    std::int32_t getGlobalFrameFromLabel(const std::string& label) const;
    std::int32_t getGlobalFrameFromSceneLabel(const std::string& scene, const std::string& label) const;
    void goTo(const base::Value& frame, const std::optional<std::string>& scene, bool play);

    std::shared_ptr<SharedAtlases> mTextureAtlases;
    std::shared_ptr<FrameData> mFrameData;
    std::shared_ptr<engine::animation::Juggler> mJuggler;
    double mFrameTime = 0;
    std::int32_t mGlobalFrame = -1;
    bool mIsPlaying = true;
    std::shared_ptr<const std::vector<Scene>> mScenes;
    std::int32_t mCurrentScene = -1; // index into mScenes
    std::int32_t mFirstSceneFrame = 0;
    std::int32_t mLastSceneFrame = 0;
    std::int32_t mCurrentFrame = 0;
    // The scene data of the frame last shown, with its scene and label: a frame change copies no
    // text.
    std::shared_ptr<const std::vector<Scene>> mLabelScenes;
    std::int32_t mLabelScene = -1;
    std::int32_t mLabel = -1; // index into the scene's labels, -1 none
    bool mOnLabel = false;    // the frame shown is the label's own
    bool mLoop = false;
    FrameCallback mEnterFrameFunc;
};

} // namespace tarvix
