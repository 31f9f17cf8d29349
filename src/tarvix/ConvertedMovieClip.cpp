/*
 * Runs a timeline made of scenes: elapsed time or a navigation call becomes a global frame number,
 * and changeFrame hands it to the frame data, which alters the children. It then refreshes the
 * cached scene bounds and label and calls the frame callback. Those cached bounds limit playback,
 * stepping and label searches, so the frame data and scenes have to be set and initFrame called
 * before the clip plays or navigates.
 */
#include "tarvix/ConvertedMovieClip.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/textures/TextureAtlas.h"
#include "tarvix/FrameData.h"

#include <cmath>

namespace tarvix {

namespace {

const char* const ERROR_FRAME_RANGE = "Frame out of range.";

// Beyond this many frame periods in one advance, the rest are counted in one step.
constexpr std::int32_t kStepLoopLimit = 4096;

const std::vector<Scene>& noScenes()
{
    static const std::vector<Scene> none;
    return none;
}

} // namespace

ConvertedMovieClip::ConvertedMovieClip() : mJuggler(base::make<engine::animation::Juggler>()) {}

ConvertedMovieClip::~ConvertedMovieClip() = default;

const std::vector<std::shared_ptr<engine::textures::TextureAtlas>>& ConvertedMovieClip::textureAtlases() const
{
    static const std::vector<std::shared_ptr<engine::textures::TextureAtlas>> none;
    return mTextureAtlases ? mTextureAtlases->atlases : none;
}

void ConvertedMovieClip::setTextureAtlases(std::shared_ptr<SharedAtlases> atlases)
{
    // Setting the list already held must not touch the count. The count is of clips, not of
    // pointers, so that dispose can tell when the last clip lets go of the atlases.
    if (atlases == mTextureAtlases) return;
    if (atlases) ++atlases->holders;
    if (mTextureAtlases) --mTextureAtlases->holders;
    mTextureAtlases = std::move(atlases);
}

std::uint32_t ConvertedMovieClip::totalFrames() const
{
    return mFrameData ? mFrameData->totalFrames() : 0;
}

const std::vector<Scene>& ConvertedMovieClip::scenes() const
{
    return mScenes ? *mScenes : noScenes();
}

const Scene* ConvertedMovieClip::currentScene() const
{
    // The index stays negative until updateSceneInfo has found a scene, and dispose sets it back.
    if (!mScenes || mCurrentScene < 0) return nullptr;
    return &(*mScenes)[std::size_t(mCurrentScene)];
}

std::vector<FrameLabel> ConvertedMovieClip::currentLabels() const
{
    const Scene* scene = currentScene();
    return scene ? scene->labels : std::vector<FrameLabel>();
}

void ConvertedMovieClip::advanceTime(double seconds)
{
    // Held, since a frame callback or a "complete" listener may release the clip.
    const auto self = sharedAs<ConvertedMovieClip>();
    if (mIsPlaying) {
        // A not-a-number would stay in the sum for good and stop the timeline, so it is dropped.
        if (!std::isnan(seconds)) mFrameTime += seconds;
        const double d = 1.0 / frameRate;
        std::int32_t f = mGlobalFrame;
        bool complete = false;
        // A rate not above 0 (or not a number) makes no frame period at all; neither does an
        // infinite one.
        if (d > 0 && std::isfinite(d) && mGlobalFrame >= 1) {
            double steps = 0;
            // Whole periods are taken off and the remainder is kept for the next call. At 10
            // frames per second an advance of 0.25 makes 2 steps and leaves about 0.05.
            while (mFrameTime >= d) {
                if (steps == kStepLoopLimit) {
                    const double rest = std::floor(mFrameTime / d);
                    steps += rest;
                    mFrameTime = std::isfinite(rest) ? mFrameTime - rest * d : 0;
                    // Rounding in the division can leave a remainder outside 0..d; it is then
                    // dropped.
                    if (mFrameTime >= d || mFrameTime < 0) mFrameTime = 0;
                    break;
                }
                mFrameTime -= d;
                ++steps;
            }
            if (steps > 0) {
                const double first = mFirstSceneFrame, last = mLastSceneFrame;
                const double length = last - first + 1;
                if (mLoop) {
                    // Computed in double, so a huge step count cannot overflow. In a scene of
                    // frames 11..20, frame 18 plus 5 steps gives (7 + 5) mod 10 = 2, so frame 13.
                    // An infinite count goes to the first frame.
                    const double into = std::isfinite(steps) ? std::fmod(f - first + steps, length) : 0;
                    f = std::int32_t(first + into);
                } else if (f + steps > last) {
                    // Only passing the last frame counts as complete, not landing on it: in a
                    // scene of 10 frames, 1 step from frame 9 just shows frame 10, and the next
                    // step sets the flag.
                    f = std::int32_t(last);
                    complete = true;
                } else {
                    f = std::int32_t(f + steps);
                }
            }
        }
        // A loop that ends on the frame it started from changes nothing and calls no callback. The
        // event below comes after the change, so its listeners see the last frame already shown.
        if (f != mGlobalFrame && mFrameData) changeFrame(f);
        if (complete && hasEventListener("complete")) dispatchEventWith("complete");
    }
    // The local pointer keeps the clock alive while it runs, even if a child's callback disposes
    // this clip; it is null when that already happened above.
    if (const auto juggler = mJuggler) juggler->advanceTime(seconds);
}

// Shows frame 1 without calling the frame callback. The scenes must be set by now, since
// updateSceneInfo throws when none covers the frame.
void ConvertedMovieClip::initFrame()
{
    if (!mFrameData) throw base::IllegalOperationError("The clip has no frame data");
    mFrameData->initFrame(*this);
    mGlobalFrame = 1;
    updateSceneInfo();
}

void ConvertedMovieClip::changeFrame(std::int32_t frame)
{
    // mGlobalFrame must still hold the old frame here, because the frame data compares the two
    // lists. The callback comes last, so it sees the new frame, scene and label, and may itself
    // navigate.
    mFrameData->changeFrame(*this, std::uint32_t(mGlobalFrame), std::uint32_t(frame));
    mGlobalFrame = frame;
    updateSceneInfo();
    if (mEnterFrameFunc) mEnterFrameFunc(frame, sharedAs<ConvertedMovieClip>());
}

std::optional<std::string_view> ConvertedMovieClip::currentLabel() const
{
    // Reads the scene data kept from the last frame change, not mScenes, so the returned view
    // stays valid when setSceneData replaces the scenes in between.
    if (!mLabelScenes || mLabel < 0) return std::nullopt;
    return (*mLabelScenes)[std::size_t(mLabelScene)].labels[std::size_t(mLabel)].name;
}

std::optional<std::string_view> ConvertedMovieClip::currentFrameLabel() const
{
    return mOnLabel ? currentLabel() : std::nullopt;
}

// Adds up scene lengths until the range contains the global frame. With scenes of 10 and 5 frames,
// global frame 12 falls in the second scene, whose bounds become 11..15, and the local frame is 2.
void ConvertedMovieClip::updateSceneInfo()
{
    mLabelScenes = mScenes;
    mLabelScene = -1;
    mLabel = -1;
    mOnLabel = false;
    mLastSceneFrame = 0;
    const auto& list = scenes();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Scene& scene = list[i];
        mFirstSceneFrame = mLastSceneFrame + 1;
        mLastSceneFrame += scene.numFrames;
        if (mLastSceneFrame >= mGlobalFrame) {
            mCurrentScene = std::int32_t(i);
            mCurrentFrame = mGlobalFrame - mFirstSceneFrame + 1;
            mLabelScene = std::int32_t(i);
            for (std::size_t l = 0; l < scene.labels.size(); ++l) {
                // Relies on labels sorted by frame: the first one beyond the current frame ends
                // the search, and the one before it stays current.
                if (scene.labels[l].frame > mCurrentFrame) break;
                mLabel = std::int32_t(l);
                if (scene.labels[l].frame == mCurrentFrame) {
                    mOnLabel = true;
                    break;
                }
            }
            return;
        }
    }
    // Reached when the scene lengths add up to less than the global frame, as they do when there
    // are no scenes.
    throw base::Error("This shouldn't happen");
}

std::int32_t ConvertedMovieClip::getTargetFrame(const base::Value& frame, const std::optional<std::string>& scene) const
{
    const double number = frame.toNumber();
    // The number is tried before the label, so the text "12" means frame 12 and a label spelled
    // that way cannot be reached by name.
    if (std::isnan(number)) {
        if (!frame.isString()) throw base::ArgumentError("Invalid frame object");
        return scene ? getGlobalFrameFromSceneLabel(*scene, frame.asString())
                     : getGlobalFrameFromLabel(frame.asString());
    }
    // Fractions are cut off: 2.9 means frame 2 and 0.9 is out of range. Both limits are checked
    // before the conversion to a 32-bit integer.
    const double n = std::trunc(number);
    if (n < 1) throw base::ArgumentError(ERROR_FRAME_RANGE);
    if (n > double(INT32_MAX)) throw base::ArgumentError(ERROR_FRAME_RANGE);
    if (scene) return getGlobalFrameFromSceneFrame(*scene, std::int32_t(n));
    // A local frame is shifted by the start of the current scene: frame 3 in a scene of 11..20 is
    // global frame 13.
    const double g = n + mFirstSceneFrame - 1;
    if (g <= mLastSceneFrame) return std::int32_t(g);
    throw base::ArgumentError(ERROR_FRAME_RANGE);
}

std::int32_t ConvertedMovieClip::getGlobalFrameFromSceneFrame(const std::string& scene, std::int32_t frame) const
{
    std::int32_t offset = 0;
    for (const Scene& s : scenes()) {
        if (s.name == scene) {
            // Only the upper end is tested here, because getTargetFrame has already refused frames
            // below 1.
            if (frame > s.numFrames) throw base::ArgumentError(ERROR_FRAME_RANGE);
            return offset + frame;
        }
        offset += s.numFrames;
    }
    throw base::ArgumentError("Cannot find scene '" + scene + "'");
}

std::int32_t ConvertedMovieClip::getGlobalFrameFromLabel(const std::string& label) const
{
    // Only the current scene is searched. In a scene starting at 11, a label on local frame 4
    // gives 14. Without a current scene the label counts as not found.
    if (const Scene* scene = currentScene()) {
        for (const FrameLabel& l : scene->labels)
            if (l.name == label) return mFirstSceneFrame - 1 + l.frame;
    }
    throw base::ArgumentError("Cannot find label '" + label + "'");
}

std::int32_t ConvertedMovieClip::getGlobalFrameFromSceneLabel(const std::string& scene, const std::string& label) const
{
    std::int32_t offset = 0;
    for (const Scene& s : scenes()) {
        if (s.name == scene) {
            for (const FrameLabel& l : s.labels)
                if (l.name == label) return offset + l.frame;
            // The search ends with the first scene of that name, even if a later one has the same
            // name.
            throw base::ArgumentError("Cannot find label '" + label + "'");
        }
        offset += s.numFrames;
    }
    throw base::ArgumentError("Cannot find scene '" + scene + "'");
}

void ConvertedMovieClip::goTo(const base::Value& frame, const std::optional<std::string>& scene, bool play)
{
    // Resolved before anything is changed, so an error leaves the play state and the frame
    // untouched. Going to the frame already shown only sets the play state and keeps the time
    // collected so far.
    const std::int32_t target = getTargetFrame(frame, scene);
    mIsPlaying = play;
    if (target != mGlobalFrame) {
        mFrameTime = 0;
        changeFrame(target);
    }
}

void ConvertedMovieClip::gotoAndPlay(const base::Value& frame, const std::optional<std::string>& scene)
{
    goTo(frame, scene, true);
}

void ConvertedMovieClip::gotoAndStop(const base::Value& frame, const std::optional<std::string>& scene)
{
    goTo(frame, scene, false);
}

void ConvertedMovieClip::nextFrame()
{
    std::int32_t target = mGlobalFrame + 1;
    // In a scene of 11..20, the step after 20 shows 11. A scene of one frame wraps to itself,
    // which only stops the clip.
    if (target > mLastSceneFrame) target = mFirstSceneFrame;
    mIsPlaying = false;
    if (target != mGlobalFrame) {
        mFrameTime = 0;
        changeFrame(target);
    }
}

void ConvertedMovieClip::prevFrame()
{
    std::int32_t target = mGlobalFrame - 1;
    if (target < mFirstSceneFrame) target = mLastSceneFrame;
    mIsPlaying = false;
    if (target != mGlobalFrame) {
        mFrameTime = 0;
        changeFrame(target);
    }
}

void ConvertedMovieClip::nextScene()
{
    // The total ends the search for a next scene, so the call does nothing in the last one.
    if (mLastSceneFrame + 1 <= std::int32_t(totalFrames())) {
        mFrameTime = 0;
        changeFrame(mLastSceneFrame + 1);
    }
}

void ConvertedMovieClip::prevScene()
{
    if (mFirstSceneFrame - 1 >= 1) {
        mFrameTime = 0;
        changeFrame(mFirstSceneFrame - 1);
    }
}

void ConvertedMovieClip::flattenChildren()
{
    for (std::int32_t i = 0; i < numChildren(); ++i) {
        const auto child = getChildAt(i);
        // A clip is a sprite too, so it has to be tested first; otherwise the branch below would
        // flatten it whole.
        if (auto* clip = dynamic_cast<ConvertedMovieClip*>(child.get())) {
            clip->flattenChildren();
        } else if (auto* sprite = dynamic_cast<engine::display::Sprite*>(child.get())) {
            sprite->flatten();
        }
    }
}

std::shared_ptr<ConvertedMovieClip> ConvertedMovieClip::clone() const
{
    auto copy = base::make<ConvertedMovieClip>();
    copy->setName(name());
    copy->setAlpha(alpha());
    copy->setBlendMode(blendMode());
    copy->frameRate = frameRate;
    copy->overwriteTransformationMatrix(transformationMatrix());
    // Goes through the setter so that the copy is counted as a holder and the atlases outlive the
    // first of the two to be disposed.
    copy->setTextureAtlases(mTextureAtlases);
    copy->mScenes = mScenes;
    if (mFrameData) {
        copy->mFrameData = mFrameData->clone();
        // Needs the scenes and the frame data in place. A clip without frame data gives a copy
        // that shows no frame.
        copy->initFrame();
    }
    return copy;
}

void ConvertedMovieClip::dispose()
{
    // The frame data disposes the objects of every frame, each once: the ones shown now leave
    // the clip first, so that the sprite's own disposal does not dispose them a second time.
    if (mFrameData) {
        // Goes backwards, so a removal does not shift the children still to be visited.
        for (std::int32_t i = numChildren() - 1; i >= 0; --i) {
            const auto child = getChildAt(i);
            if (mFrameData->lists(child.get())) removeChildAt(i, false);
        }
    }
    Sprite::dispose();
    if (mJuggler) {
        mJuggler->purge();
        mJuggler.reset();
    }
    if (mFrameData) {
        mFrameData->dispose();
        mFrameData.reset();
    }
    if (mTextureAtlases) {
        const auto atlases = std::move(mTextureAtlases);
        mTextureAtlases.reset();
        // Only the last clip holding the list disposes the atlases. The member is emptied first,
        // so a repeated call cannot lower the count again.
        if (--atlases->holders == 0) {
            for (const auto& atlas : atlases->atlases)
                if (atlas) atlas->dispose();
            atlases->atlases.clear();
        }
    }
    mScenes.reset();
    mCurrentScene = -1;
    mLabelScenes.reset();
    mLabelScene = -1;
    mLabel = -1;
    mOnLabel = false;
}

} // namespace tarvix
