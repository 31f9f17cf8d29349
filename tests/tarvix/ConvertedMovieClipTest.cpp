// Playback of converted clips: stepping by the frame rate, "complete", looping, navigation and
// its errors, nested clips on the clip's own clock, copies and disposal.
#include "TimelineBuilder.h"

#include "base/Error.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/events/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tarvix::ConvertedMovieClip;
using testing_clips::shown;
using testing_clips::strip;

namespace {

// Records the frame callbacks and the "complete" events of a clip.
struct Recorder {
    // Both callbacks capture this, so the recorder must stay where it was built and must not be
    // gone when the clip next advances or changes frame. The sprite in owner is what both are
    // registered under.
    explicit Recorder(const std::shared_ptr<ConvertedMovieClip>& clip, bool stopOnComplete = false)
    {
        owner = base::make<engine::display::Sprite>();
        clip->setEnterFrameFunc(ConvertedMovieClip::FrameCallback(
            owner.get(), [this](std::int32_t frame, const std::shared_ptr<ConvertedMovieClip>&) { frames.push_back(frame); }));
        // The clip is captured as a raw pointer: a shared one would let the clip's own listener
        // keep the clip alive.
        clip->addEventListener("complete", engine::events::EventDispatcher::Listener(owner.get(), [this, clip = clip.get(), stopOnComplete](engine::events::Event*) {
                                   ++completes;
                                   if (stopOnComplete) clip->stop();
                               }));
    }
    std::shared_ptr<engine::display::Sprite> owner;
    std::vector<int> frames;
    int completes = 0;
};

} // namespace

TEST(ConvertedMovieClip, PlaysOnTheManualClockAndCompletesOnce)
{
    // 24 frames per second on a 60 Hz clock: a frame every 2.5 ticks.
    auto clip = strip({{"s", 10, {}}}, 24);
    // The listener stops the clip at its first "complete". Left playing at its end, a clip that
    // does not loop reports again on later periods, and 40 ticks hold 16 periods for only 9 steps,
    // so the count would pass 1.
    Recorder rec(clip, true);
    engine::animation::Juggler clock;
    clock.add(clip);
    std::vector<std::pair<int, int>> changes; // (tick, frame)
    for (int tick = 1; tick <= 40; ++tick) {
        // A tick of 1/60 s is shorter than the period of 1/24 s, so at most one step falls in a
        // tick and the last recorded frame is the whole change.
        const std::size_t before = rec.frames.size();
        clock.advanceTime(1.0 / 60);
        if (rec.frames.size() != before) changes.emplace_back(tick, rec.frames.back());
    }
    // Frame n is due at 2.5 x (n - 1) ticks, rounded up: frame 2 at 2.5, so tick 3, and frame 10
    // at 22.5, so tick 23. Odd frames fall exactly on a tick, where rounding in the summed 1/60
    // steps must not delay them.
    const std::vector<std::pair<int, int>> expected = {{3, 2},  {5, 3},  {8, 4},  {10, 5}, {13, 6},
                                                       {15, 7}, {18, 8}, {20, 9}, {23, 10}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(rec.completes, 1);
    EXPECT_EQ(shown(*clip), "f10");
    EXPECT_FALSE(clip->isPlaying());
}

// However many periods one advance covers, the frame callback runs at most once, with the frame
// landed on; the frames passed over are not reported.
TEST(ConvertedMovieClip, OneAdvanceStepsStraightToTheFrameReached)
{
    struct Case {
        const char* what;
        double rate;
        int startFrame;
        bool loop;
        std::vector<double> advances;
        int frame;
        std::vector<int> callbacks;
        int completes;
    };
    // The periods in an advance are its seconds times the rate: 0.1 s at 30 is 3, so frame 1 goes
    // to 4. From frame 8, 5 periods run 9, 10, 1, 2, 3 when looping; otherwise they end at 10 with
    // one "complete", though periods are left over. The last row gathers 0.09 s, short of the 0.1
    // s period.
    const Case cases[] = {
        {"three periods at once", 30, 1, false, {0.1}, 4, {4}, 0},
        {"at the end, not looping", 20, 10, false, {0.05, 0.05}, 10, {}, 2},
        {"at the end, looping", 20, 10, true, {0.05}, 1, {1}, 0},
        {"past the end in one step", 10, 8, false, {0.5}, 10, {10}, 1},
        {"around the scene in one step", 10, 8, true, {0.5}, 3, {3}, 0},
        {"less than a period", 10, 1, false, {0.05, 0.04}, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = strip({{"s", 10, {}}}, c.rate);
        // Placed before the recorder is attached, so the jump to the start frame does not appear
        // among the expected callbacks.
        clip->gotoAndPlay(base::Value(c.startFrame));
        clip->setLoop(c.loop);
        Recorder rec(clip);
        for (double s : c.advances) clip->advanceTime(s);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(shown(*clip), "f" + std::to_string(c.frame));
        EXPECT_EQ(rec.frames, c.callbacks);
        EXPECT_EQ(rec.completes, c.completes);
    }
}

TEST(ConvertedMovieClip, PlayingStaysInItsScene)
{
    auto clip = strip({{"a", 3, {}}, {"b", 3, {}}}, 10);
    // Ten periods are far more than scene "a" needs, yet the clip holds at global frame 3 and does
    // not run on into "b", which starts at 4.
    clip->advanceTime(1);
    EXPECT_EQ(clip->globalFrame(), 3);
    clip->nextScene();
    clip->setLoop(true);
    // Three and a half periods: the spare half keeps the count at three despite rounding. The wrap
    // goes to the first frame of "b", not to frame 1 of the clip.
    clip->advanceTime(0.35);
    EXPECT_EQ(clip->globalFrame(), 4); // 4 -> 5 -> 6 -> 4
    EXPECT_EQ(clip->currentScene()->name, "b");
}

TEST(ConvertedMovieClip, ARateThatMakesNoPeriodNeverStepsButChildrenStillMove)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One over these rates gives an infinite, a negative, a NaN and a zero period. Stepping by
    // zero or by a negative amount would never use up the elapsed time, so such a rate has to be
    // caught before any stepping.
    for (double rate : {0.0, -24.0, nan, inf}) {
        SCOPED_TRACE(rate);
        auto inner = strip({{"s", 5, {}}}, 10);
        auto outer = testing_clips::clipOf("<frame><child object='0'/></frame><frame/>", {inner}, {{"s", 2, {}}});
        outer->frameRate = rate;
        outer->advanceTime(1000);
        EXPECT_EQ(outer->globalFrame(), 1);
        // The inner clip keeps its own rate of 10: 1000 s are 10000 periods, which leave it held
        // at its last frame.
        EXPECT_EQ(inner->currentFrame(), 5);
    }
}

TEST(ConvertedMovieClip, AHugeRateLandsWhereSteppingWouldWithoutSteppingEachPeriod)
{
    // The period is about 1e-300 s. Taking that from 5 leaves a double unchanged, so a loop
    // subtracting one period at a time would never end, and the 5e300 periods fit no integer type.
    auto once = strip({{"s", 10, {}}}, 1e300);
    Recorder rec(once);
    once->advanceTime(5);
    EXPECT_EQ(once->currentFrame(), 10);
    EXPECT_EQ(rec.completes, 1);

    auto looping = strip({{"s", 10, {}}}, 1e300);
    looping->setLoop(true);
    looping->advanceTime(5);
    // Only the range is checked: at this size a double cannot tell single periods apart, so the
    // exact remainder within the scene means nothing.
    EXPECT_GE(looping->currentFrame(), 1);
    EXPECT_LE(looping->currentFrame(), 10);

    // Past the stepping limit with a rate whose periods are exact: the frame is the same.
    auto counted = strip({{"s", 7, {}}}, 8192);
    counted->setLoop(true);
    counted->advanceTime(1.0 + 3.0 / 8192); // 8195 periods: 8195 mod 7 = 5 frames on
    EXPECT_EQ(counted->currentFrame(), 6);
}

TEST(ConvertedMovieClip, GoingToTheShownFrameOnlyChangesPlaying)
{
    auto clip = strip({{"s", 10, {}}}, 10);
    Recorder rec(clip);
    clip->gotoAndStop(base::Value(3));
    EXPECT_EQ(rec.frames, std::vector<int>{3});
    clip->play();
    // 0.06 s is kept through the stop and play on the same frame, so the later 0.05 s makes 0.11 s
    // and passes the 0.1 s period. Had it been dropped, the clip would still be on frame 3.
    clip->advanceTime(0.06);
    clip->gotoAndStop(base::Value(3)); // same frame: the time gathered stays
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(rec.frames, std::vector<int>{3});
    clip->play();
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop(base::Value(5)); // another frame: the time gathered is dropped
    clip->play();
    // About 0.01 s was left after the step to 4. Had the jump to 5 kept it, these 0.09 s would
    // complete a period and could move the clip to 6.
    clip->advanceTime(0.09);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(rec.frames, (std::vector<int>{3, 4, 5}));
}

TEST(ConvertedMovieClip, StepsAndScenesWrapWithinTheirScene)
{
    // Global frames 1 to 10 are "intro" and 11 to 16 are "main", which puts "hit" at 12 and "fade"
    // at 15.
    auto clip = strip({{"intro", 10, {}}, {"main", 6, {{"hit", 2}, {"fade", 5}}}}, 10);
    clip->gotoAndStop(base::Value(10));
    clip->play();
    // The wrap from 10 to 1 happens although looping is off, since single steps do not look at
    // that setting. The step also stops the clip.
    clip->nextFrame();
    EXPECT_EQ(clip->globalFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    clip->prevFrame();
    EXPECT_EQ(clip->globalFrame(), 10);

    clip->prevScene(); // first scene: nothing
    EXPECT_EQ(clip->globalFrame(), 10);
    clip->nextScene();
    EXPECT_EQ(clip->globalFrame(), 11);
    EXPECT_EQ(clip->currentScene()->name, "main");
    clip->nextScene(); // last scene: nothing
    EXPECT_EQ(clip->globalFrame(), 11);

    clip->gotoAndPlay(base::Value("fade"));
    EXPECT_EQ(clip->globalFrame(), 15);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrameLabel(), "fade");
    clip->prevFrame();
    // Global frame 14 is frame 4 of "main": the nearest label at or before it is "hit" at 2, while
    // no label sits on the frame itself.
    EXPECT_EQ(clip->currentLabel(), "hit");
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    EXPECT_EQ(clip->currentLabels().size(), 2u);

    // Going back enters the earlier scene at its last frame, whereas nextScene enters at the
    // first.
    clip->prevScene();
    EXPECT_EQ(clip->globalFrame(), 10);
    clip->gotoAndStop(base::Value("hit"), std::string("main"));
    EXPECT_EQ(clip->globalFrame(), 12);
    clip->gotoAndStop(base::Value(3), std::string("intro"));
    EXPECT_EQ(clip->globalFrame(), 3);
}

TEST(ConvertedMovieClip, BadTargetsAreRefusedAndChangeNothing)
{
    struct Case {
        base::Value frame;
        std::optional<std::string> scene;
        const char* error;
    };
    // A number counts within the named scene, or the current one if none is named: 5 is refused
    // although the clip has 12 frames. The scene is looked up before the frame, so "go" with "zz"
    // reports the scene. 1e12 is beyond 32 bits and must be refused, not wrapped into range.
    const Case cases[] = {
        {base::Value(0), std::nullopt, "Frame out of range."},
        {base::Value(-3), std::nullopt, "Frame out of range."},
        {base::Value(5), std::nullopt, "Frame out of range."}, // past the 4-frame current scene
        {base::Value(5), std::string("a"), "Frame out of range."},
        {base::Value(1e12), std::nullopt, "Frame out of range."},
        {base::Value("nope"), std::nullopt, "Cannot find label 'nope'"},
        {base::Value("go"), std::nullopt, "Cannot find label 'go'"}, // a label of another scene
        {base::Value("x"), std::string("b"), "Cannot find label 'x'"},
        {base::Value(1), std::string("zz"), "Cannot find scene 'zz'"},
        {base::Value("go"), std::string("zz"), "Cannot find scene 'zz'"},
        {base::Value(), std::nullopt, "Invalid frame object"},
        {base::Value::object(), std::nullopt, "Invalid frame object"},
    };
    auto clip = strip({{"a", 4, {}}, {"b", 8, {{"go", 2}}}}, 10);
    clip->gotoAndStop(base::Value(2));
    // The clip is set playing so that a gotoAndStop which stopped it before checking its target
    // would be noticed.
    clip->play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            clip->gotoAndStop(c.frame, c.scene);
            ADD_FAILURE() << "accepted";
        } catch (const base::Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(clip->globalFrame(), 2);
        EXPECT_TRUE(clip->isPlaying());
    }
    clip->gotoAndStop(base::Value("3")); // a text that reads as a number is a frame
    EXPECT_EQ(clip->globalFrame(), 3);
}

TEST(ConvertedMovieClip, ANestedClipPausesWhileItsParentDoesNotShowIt)
{
    auto inner = strip({{"s", 10, {}}}, 10);
    auto outer = testing_clips::clipOf("<frame><child object='0'/></frame><frame><child object='0'/></frame><frame/>",
                                       {inner}, {{"s", 3, {}}});
    outer->frameRate = 10;
    outer->setLoop(true);
    // The outer clip steps first and then advances the children it now shows. That order decides
    // the next two calls: the inner clip gets no time in the call that removes it, and gets its
    // time in the call that brings it back.
    outer->advanceTime(0.1); // both on frame 2
    EXPECT_EQ(inner->currentFrame(), 2);
    outer->advanceTime(0.1); // frame 3 does not show the inner clip: it waits
    EXPECT_EQ(outer->numChildren(), 0);
    EXPECT_EQ(inner->currentFrame(), 2);
    outer->advanceTime(0.1); // shown again, and advanced by the same call
    EXPECT_EQ(outer->globalFrame(), 1);
    EXPECT_EQ(inner->currentFrame(), 3);
    outer->stop();
    outer->advanceTime(0.1); // a stopped clip still moves the clips it shows
    EXPECT_EQ(inner->currentFrame(), 4);
}

TEST(ConvertedMovieClip, ACopyStartsOverAndSharesOneCopiedObjectPerSource)
{
    auto sprite = base::make<engine::display::Sprite>();
    sprite->setName("shared");
    sprite->addChild(base::make<engine::display::Sprite>());
    std::string frames;
    // The 20 frames name the same object and differ only in x, which is the frame number less one.
    for (int k = 0; k < 20; ++k) frames += "<frame><child object='0' name='s'><position x='" + std::to_string(k) + "' y='0'/></child></frame>";
    auto clip = testing_clips::clipOf(frames, {sprite}, {{"s", 20, {}}});
    clip->setName("source");
    clip->setLoop(true);
    // Frame, playing state and looping now all differ from those of a new clip, so anything
    // wrongly carried into the copy shows.
    clip->gotoAndStop(base::Value(7));

    const auto copy = clip->clone();
    EXPECT_EQ(copy->name(), "source");
    EXPECT_EQ(copy->currentFrame(), 1);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_FALSE(copy->loop());
    const auto copied = copy->frameData()->frame(1)[0].engineObject;
    EXPECT_NE(copied, sprite);
    EXPECT_EQ(copied->name(), "shared");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::display::Sprite>(copied)->numChildren(), 1);
    // A separate copy for each entry would lose the object's identity between frames, and each
    // frame change would then swap the child instead of moving it.
    for (std::uint32_t k = 1; k <= 20; ++k) {
        EXPECT_EQ(copy->frameData()->frame(k)[0].engineObject, copied);
        EXPECT_EQ(copy->frameData()->frame(k)[0].cloneSource, nullptr);
    }
    // Frame 7 put the source sprite at x = 6; the copied one stands where frame 1 puts it.
    EXPECT_EQ(copied->transformationMatrix().tx, 0);
}

TEST(ConvertedMovieClip, DisposalDisposesEachObjectOnce)
{
    struct CountingSprite : engine::display::Sprite {
        void dispose() override
        {
            ++disposals;
            Sprite::dispose();
        }
        int disposals = 0;
    };
    auto shared = base::make<CountingSprite>();
    auto other = base::make<CountingSprite>();
    // Only frame 1 is shown, so the second sprite was never a child of the clip: disposal has to
    // go through the frame entries, not just the children. Both sprites occur in several entries,
    // hence the need to dispose of each only once.
    auto clip = testing_clips::clipOf("<frame><child object='0'/></frame><frame><child object='0'/><child object='1'/></frame>"
                                      "<frame><child object='1'/><child object='0'/></frame>",
                                      {shared, other}, {{"s", 3, {}}});
    clip->dispose();
    EXPECT_EQ(shared->disposals, 1);
    EXPECT_EQ(other->disposals, 1);
    EXPECT_EQ(clip->numChildren(), 0);
    // A second call must not reach the objects again.
    clip->dispose();
    EXPECT_EQ(shared->disposals, 1);
}
