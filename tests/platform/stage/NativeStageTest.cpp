/*
 * Drives a headless stage through its inject, resize and activation calls and compares the events
 * it dispatches, written as text, with expected lists. The fixture installs the poster and builds
 * the stage; watch() adds listeners that append to `seen`, and a test then sends input and checks
 * the lines in order. Input and resize events arrive inside the call that causes them, so those
 * tests turn no loop, while context creation and frames come from the loop and need runOnce, step
 * or runFrames. Listeners belong to one stage object, so a test that replaces `stage` has to call
 * watch() again.
 */
#include "platform/stage/NativeStage.h"

#include "base/Error.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/ManualLoop.h"
#include "platform/PostToLoop.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/MouseEvent.h"
#include "platform/stage/TouchEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace platform;
using Strings = std::vector<std::string>;

namespace {

// A headless stage on the recording GPU, with everything it dispatches written down as text.
struct StageTest : ManualLoop {
    // Tests may replace or reset this. The watch() listeners read it at dispatch time, through the
    // fixture, and not as it was when they were added.
    std::shared_ptr<NativeStage> stage;
    // One line per event heard, in order of dispatch. Tests with several cases clear it between
    // them.
    Strings seen;

    void SetUp() override
    {
        ManualLoop::SetUp();
        // The lambda looks up the loop when a task is posted, so it does not hold on to one
        // particular loop.
        PostToLoop::setPoster([](PostToLoop::Task t) { Loop::instance().post(std::move(t)); });
        stage = NativeStage::headless(NativeStage::kDesignWidth, NativeStage::kDesignHeight,
                                      NativeStage::HeadlessGpu::Recording);
    }
    void TearDown() override
    {
        // The stage goes first, so that if this is the last reference it is destroyed while the
        // poster and the loop are still in place.
        stage.reset();
        PostToLoop::setPoster(nullptr);
        // Input mode and application state are shared by the whole process, so a mode or listener
        // set by one test must not meet the next.
        Multitouch::reset();
        NativeApplication::resetForTests();
        ManualLoop::TearDown();
    }

    static std::string num(double v)
    {
        // to_string gives six decimals: 10.5 becomes "10.500000" and then "10.5", and 100 becomes
        // "100.000000", "100." and then "100". The point stops the trimming, so zeros before it
        // survive.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    // "mouseDown 10,20 down", "touchBegin #3 primary 1,2", "keyDown 16777238/0 @0".
    void watch(const std::vector<std::string>& types)
    {
        for (const std::string& type : types) {
            stage->addEventListener(type, [this](Event& e) {
                std::string line = e.type();
                if (auto* m = dynamic_cast<MouseEvent*>(&e)) {
                    line += " " + num(m->stageX()) + "," + num(m->stageY()) + (m->buttonDown() ? " down" : " up");
                    if (m->shiftKey()) line += " shift";
                    if (m->ctrlKey()) line += " ctrl";
                    // The delta is written for the wheel alone, which keeps the lines for buttons
                    // and moves short.
                    if (m->type() == MouseEvent::MOUSE_WHEEL) line += " delta " + std::to_string(m->delta());
                } else if (auto* t = dynamic_cast<TouchEvent*>(&e)) {
                    line += " #" + std::to_string(t->touchPointID()) + (t->isPrimaryTouchPoint() ? " primary " : " ") +
                            num(t->stageX()) + "," + num(t->stageY());
                    // Full pressure is left out, so a "p" in a line means the test passed a
                    // pressure other than 1.
                    if (t->pressure() != 1) line += " p" + num(t->pressure());
                } else if (auto* k = dynamic_cast<KeyboardEvent*>(&e)) {
                    line += " " + std::to_string(k->keyCode()) + "/" + std::to_string(k->charCode()) + " @" +
                            std::to_string(k->keyLocation());
                } else if (e.type() == Event::RESIZE) {
                    // The size is read while the event is being heard, so the line also proves
                    // that the stage already has its new size when listeners run.
                    line += " " + std::to_string(stage->stageWidth()) + "x" + std::to_string(stage->stageHeight());
                }
                // Compared with the stage the fixture holds now; an event from a stage that has
                // since been replaced would fail here.
                EXPECT_EQ(e.target(), stage.get());
                seen.push_back(line);
            });
        }
    }
};

// Both families are watched together so that the order of a touch event and the mouse event made
// from it can be checked.
const Strings kPointerTypes = {"mouseDown", "mouseMove", "mouseUp", "touchBegin", "touchMove", "touchEnd"};

} // namespace

TEST_F(StageTest, StartsAtTheDesignSizeWithOneGpuSurface)
{
    // Written as numbers and not as kDesignWidth and kDesignHeight, so that a change to those
    // constants shows up here.
    EXPECT_EQ(stage->stageWidth(), 640);
    EXPECT_EQ(stage->stageHeight(), 960);
    EXPECT_EQ(stage->fullScreenWidth(), 640u);
    EXPECT_EQ(stage->fullScreenHeight(), 960u);
    EXPECT_FALSE(stage->isWindow());
    ASSERT_EQ(stage->stage3Ds().size(), 1u);

    // The surface's context announces itself from the loop, with the loop's poster installed.
    auto stage3D = stage->stage3Ds()[0];
    int created = 0;
    stage3D->addEventListener(Event::CONTEXT3D_CREATE, [&] { ++created; });
    stage3D->requestContext3D();
    ASSERT_TRUE(stage3D->context3D());
    EXPECT_EQ(stage3D->context3D()->driverInfo(), "Recording");
    // The context exists as soon as the request returns, but its event waits for a loop turn. Code
    // that needs the event has to let the loop run.
    EXPECT_EQ(created, 0);
    loop->runOnce(0);
    EXPECT_EQ(created, 1);

    // One side too small, then one side a single pixel too large; the resize test shows that
    // kMaxSide itself is accepted.
    EXPECT_THROW(NativeStage::headless(0, 960), base::ArgumentError);
    EXPECT_THROW(NativeStage::headless(640, NativeStage::kMaxSide + 1), base::ArgumentError);
    // The reported screen takes the size the headless stage was made with, not the design size.
    auto small = NativeStage::headless(320, 480, NativeStage::HeadlessGpu::Recording);
    EXPECT_EQ(small->stageWidth(), 320);
    EXPECT_EQ(small->fullScreenHeight(), 480u);
}

TEST_F(StageTest, SettingsKeepWhatTheRuntimeAccepts)
{
    EXPECT_EQ(stage->scaleMode(), "showAll");
    stage->setScaleMode("noScale");
    // A refused mode throws and leaves the earlier one in place.
    EXPECT_THROW(stage->setScaleMode("stretch"), base::ArgumentError);
    EXPECT_EQ(stage->scaleMode(), "noScale");
    stage->setAlign("TL");
    EXPECT_EQ(stage->align(), "TL");
    EXPECT_EQ(stage->color(), 0xFFFFFFu);
    stage->setColor(0xFF102030);
    EXPECT_EQ(stage->color(), 0x102030u) << "the colour has no alpha";

    auto editor = base::make<EventDispatcher>();
    stage->setFocus(editor);
    EXPECT_EQ(stage->focus(), editor);
    editor.reset();
    EXPECT_EQ(stage->focus(), nullptr) << "the focus does not keep its object";
}

TEST_F(StageTest, FramesFollowTheSteppedClock)
{
    std::vector<double> at;
    stage->addEventListener(Event::ENTER_FRAME, [&](Event& e) {
        EXPECT_EQ(e.target(), stage.get());
        at.push_back(clock->now());
    });
    // 10 ms is short of the first frame at about 16.67 ms.
    loop->step(10);
    EXPECT_TRUE(at.empty()) << "no frame before 1/60 s";
    loop->runFrames(3);
    ASSERT_EQ(at.size(), 3u);
    // Frame times count from the start of the clock, so the 10 ms already stepped do not push the
    // first frame to 26.67 ms.
    EXPECT_NEAR(at[0], 1000.0 / 60, 1e-9);
    EXPECT_NEAR(at[1], 2000.0 / 60, 1e-9);
    EXPECT_NEAR(at[2], 3000.0 / 60, 1e-9);

    // A listener's exception stays inside its frame; the next frame comes.
    stage->addEventListener(Event::ENTER_FRAME, [] { throw base::Error("broken listener"); });
    loop->runFrames(2);
    // Three frames from before and two more: the listener that throws costs neither of them.
    EXPECT_EQ(at.size(), 5u);
    EXPECT_TRUE(traced("broken listener"));

    // A stage that is gone gets no frames and costs nothing.
    std::weak_ptr<NativeStage> weak = stage;
    stage.reset();
    // Expires only if neither the loop nor a listener owns the stage. A strong reference in the
    // frame callback would keep it alive and the frames coming.
    EXPECT_TRUE(weak.expired());
    loop->runFrames(2);
    EXPECT_EQ(at.size(), 5u);
}

TEST_F(StageTest, MouseEventsCarryPositionButtonAndModifiers)
{
    watch(kPointerTypes);
    // The stage remembers the button between calls: this move says "up", the one after mouseDown
    // says "down". Modifiers are not remembered; they hold for the call that passes them.
    stage->injectMouse("mouseMove", 5, 6);
    stage->injectMouse("mouseDown", 10.5, 20);
    stage->injectMouse("mouseMove", 30, 40, {.shift = true});
    stage->injectMouse("mouseUp", 31, 41, {.ctrl = true});
    stage->injectMouse("mouseMove", 700, -3); // outside the stage still reports where it is
    EXPECT_EQ(seen, (Strings{"mouseMove 5,6 up", "mouseDown 10.5,20 down", "mouseMove 30,40 down shift",
                             "mouseUp 31,41 up ctrl", "mouseMove 700,-3 up"}));
    EXPECT_THROW(stage->injectMouse("click", 0, 0), base::ArgumentError);
    EXPECT_THROW(stage->injectMouse("touchBegin", 0, 0), base::ArgumentError);
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(StageTest, TheWheelGivesMouseWheelEventsWithTheNotchesTurned)
{
    watch({"mouseWheel"});
    stage->injectWheel(150, 250.5, 3);
    // Not watched, so it adds no line, but the next wheel event then reports the button as down.
    stage->injectMouse("mouseDown", 10, 20);
    stage->injectWheel(11, 21, -1, {.shift = true});
    EXPECT_EQ(seen, (Strings{"mouseWheel 150,250.5 up delta 3", "mouseWheel 11,21 down shift delta -1"}));

    // Re-sending a wheel event keeps its delta and place.
    std::unique_ptr<Event> again;
    // The event is only lent to the listener, so a copy is taken to look at after the dispatch.
    stage->addEventListener("mouseWheel", [&](Event& e) { again = e.clone(); });
    stage->injectWheel(5, 6, 2);
    const auto* heard = dynamic_cast<MouseEvent*>(again.get());
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->delta(), 2);
    EXPECT_EQ(heard->stageX(), 5);
    EXPECT_TRUE(heard->bubbles());
    EXPECT_NE(heard->toString().find("delta=2"), std::string::npos) << heard->toString();
}

TEST_F(StageTest, TouchesGiveTouchEventsInTouchPointModeAndThePrimaryAlsoGivesMouseEvents)
{
    struct Case {
        const char* mode;
        Strings expected;
    };
    const Case cases[] = {
        {"touchPoint",
         {"touchBegin #4 primary 100,200", "mouseDown 100,200 down", "touchBegin #7 300,400", "touchMove #7 301,401 p0.5",
          "touchMove #4 primary 101,201", "mouseMove 101,201 down", "touchEnd #4 primary 102,202", "mouseUp 102,202 up",
          "touchBegin #9 5,5", "touchEnd #7 300,400", "touchEnd #9 5,5", "touchBegin #9 primary 6,6", "mouseDown 6,6 down"}},
        // Without touch points only the primary point is heard, as the mouse.
        {"none", {"mouseDown 100,200 down", "mouseMove 101,201 down", "mouseUp 102,202 up", "mouseDown 6,6 down"}},
    };
    for (const Case& c : cases) {
        seen.clear();
        // Each mode needs a new stage: the sequence ends with finger 9 still down, so on the same
        // stage finger 4 would not be primary in the second case.
        stage = NativeStage::headless(640, 960, NativeStage::HeadlessGpu::Recording);
        watch(kPointerTypes);
        // Set after the stage is made, so the mode has to take effect on an existing stage.
        Multitouch::setInputMode(c.mode);
        stage->injectTouch("touchBegin", 4, 100, 200);
        stage->injectTouch("touchBegin", 7, 300, 400);
        stage->injectTouch("touchMove", 7, 301, 401, 0.5);
        stage->injectTouch("touchMove", 4, 101, 201);
        stage->injectTouch("touchEnd", 4, 102, 202);
        // A finger that goes down while another is still down is not primary, even after the
        // primary one lifted; the next one down on an empty screen is.
        stage->injectTouch("touchBegin", 9, 5, 5);
        // Finger 9 came down while 7 was still there, so lifting 7 does not promote it and its own
        // end is still not primary.
        stage->injectTouch("touchEnd", 7, 300, 400);
        stage->injectTouch("touchEnd", 9, 5, 5);
        // The same id as before is primary this time, because no other finger is down. The id
        // itself plays no part.
        stage->injectTouch("touchBegin", 9, 6, 6);
        EXPECT_EQ(seen, c.expected) << c.mode;
        EXPECT_THROW(stage->injectTouch("mouseDown", 1, 0, 0), base::ArgumentError);
    }
}

TEST_F(StageTest, KeysAndTheBackKey)
{
    watch({"keyDown", "keyUp"});
    // The result says whether the default action still stands: true here, false once a listener
    // calls preventDefault.
    EXPECT_TRUE(stage->injectKey("keyDown", Keyboard::A, 'a'));
    stage->injectKey("keyUp", Keyboard::SHIFT, 0, KeyLocation::RIGHT);
    // The back key's default can be prevented, as the game does to keep running.
    stage->addEventListener("keyDown", [](Event& e) {
        if (static_cast<KeyboardEvent&>(e).keyCode() == Keyboard::BACK) e.preventDefault();
    });
    EXPECT_FALSE(stage->injectKey("keyDown", Keyboard::BACK));
    EXPECT_TRUE(stage->injectKey("keyUp", Keyboard::BACK)) << "keyUp is not cancelable";
    EXPECT_EQ(seen, (Strings{"keyDown 65/97 @0", "keyUp 16/0 @2", "keyDown 16777238/0 @0", "keyUp 16777238/0 @0"}));
    EXPECT_THROW(stage->injectKey("keyPress", 65), base::ArgumentError);
}

TEST_F(StageTest, ResizeChangesTheSizeAndSaysSoOnce)
{
    watch({"resize"});
    stage->resize(960, 640);
    // The same size again adds no line.
    stage->resize(960, 640);
    // Both limits are valid sizes: 1 is the smallest side and kMaxSide, 4096, the largest.
    stage->resize(1, NativeStage::kMaxSide);
    EXPECT_EQ(seen, (Strings{"resize 960x640", "resize 1x4096"}));
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {NativeStage::kMaxSide + 1, 10}})
        EXPECT_THROW(stage->resize(w, h), base::ArgumentError) << w << " x " << h;
    // The refused sizes changed nothing; the width is still that of the last accepted resize.
    EXPECT_EQ(stage->stageWidth(), 1);
    EXPECT_EQ(stage->fullScreenWidth(), 640u) << "the screen stays as it was";
}

TEST_F(StageTest, AResizeThatTurnsTheStageSaysSoAfterTheResize)
{
    watch({"resize", "orientationChange"});
    // Each row starts from the size the row before it left, and the first from the fixture's
    // 640x960, so the order of the rows matters.
    const struct {
        int width, height;
        Strings expected;
    } cases[] = {
        {700, 900, {"resize 700x900"}},                         // still portrait
        {960, 640, {"resize 960x640", "orientationChange"}},    // to landscape
        {1200, 700, {"resize 1200x700"}},                       // still landscape
        {700, 700, {"resize 700x700", "orientationChange"}},    // a square counts as portrait
        {701, 700, {"resize 701x700", "orientationChange"}},    // one pixel wider turns it
        {701, 700, {}},                                         // no change, nothing said
        {640, 960, {"resize 640x960", "orientationChange"}},
    };
    for (const auto& c : cases) {
        seen.clear();
        stage->resize(c.width, c.height);
        EXPECT_EQ(seen, c.expected) << c.width << " x " << c.height;
    }

    // A listener that turns the stage back on "resize" has the last word: no turn is said.
    seen.clear();
    // Lets the listener turn the stage back once; exchange clears it before the inner resize,
    // which would otherwise call itself without end. It is shared because the listener stays on
    // the stage after this function's locals are gone.
    auto turnBack = std::make_shared<bool>(true);
    stage->addEventListener("resize", [this, turnBack] {
        if (std::exchange(*turnBack, false)) stage->resize(640, 960);
    });
    stage->resize(960, 640);
    // The inner resize ends in portrait, the orientation last announced, so neither call has a
    // turn to report.
    EXPECT_EQ(seen, (Strings{"resize 960x640", "resize 640x960"}));

    // A listener that lets go of the stage on "resize" does not leave the turn unsaid.
    auto held = NativeStage::headless(640, 960, NativeStage::HeadlessGpu::Recording);
    std::weak_ptr<NativeStage> weak = held;
    int turns = 0;
    // Drops the only owning reference in the middle of the dispatch, so resize() has to keep the
    // stage alive until it has sent orientationChange.
    held->addEventListener("resize", [&] { held.reset(); });
    held->addEventListener("orientationChange", [&] { ++turns; });
    // `held` is null once the listener has run, so the call goes through a plain pointer.
    NativeStage* raw = held.get();
    raw->resize(960, 640);
    EXPECT_EQ(turns, 1);
    // Whatever kept the stage alive during the call must let go when it returns.
    EXPECT_TRUE(weak.expired());
}

TEST_F(StageTest, ActivationChangesReachTheStageAndTheApplicationOncePerChange)
{
    watch({"activate", "deactivate"});
    Strings heard;
    auto app = NativeApplication::nativeApplication();
    app->addEventListener("deactivate", [&] { heard.push_back("app deactivate"); });
    app->addEventListener("activate", [&] { heard.push_back("app activate"); });
    EXPECT_TRUE(stage->active());
    // A stage starts active, so this call adds nothing to either list.
    stage->activate(); // already active
    stage->deactivate();
    stage->deactivate();
    EXPECT_FALSE(stage->active());
    // The application's state follows the stage's.
    EXPECT_FALSE(app->active());
    stage->activate();
    EXPECT_EQ(seen, (Strings{"deactivate", "activate"}));
    EXPECT_EQ(heard, (Strings{"app deactivate", "app activate"}));
}
