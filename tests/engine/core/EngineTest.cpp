/*
 * Drives the engine on a headless native stage whose recording device logs the commands it is
 * given, so that a test can check the order and number of clears, program creations and presents.
 * Time and posted work move when a test moves the clock or steps the loop. Creating an engine
 * gives it neither context nor root; settling the loop delivers the context and builds the root,
 * and the frames after that carry time, input and drawing through a started engine. A test of
 * normal frames therefore makes, settles and starts, in that order.
 */
#include "engine/core/Engine.h"

#include "base/Error.h"
#include "base/Trace.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderSupport.h"
#include "engine/core/StatsDisplay.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/EnterFrameEvent.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/ResizeEvent.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/shader/ShaderAssembler.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/Program3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"
#include "support/DisplayFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using engine::core::Engine;
using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::events::Event;
using engine::events::TouchEvent;
using Listener = engine::events::EventDispatcher::Listener;
using Log = std::vector<std::string>;

namespace {

// A recording native stage of 320 x 480 on a manual loop; the engine's root is a sprite holding a
// 100 x 100 box at (50, 50). Frames are stepped 1/60 s at a time.
struct EngineFixture : ::testing::Test {
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::NativeStage> nativeStage;
    std::shared_ptr<Engine> engine;
    // Null until the context has arrived, because the root's factory fills it; tests that hook or
    // listen to the box settle the loop first.
    std::shared_ptr<testing_display::Box> box;
    Log log;
    Log traces;
    // The sink that was in place before the test, handed back by the destructor.
    base::TraceSink previousSink;

    EngineFixture()
    {
        // The manual clock goes into the loop before the native stage is made, so that everything
        // built afterwards runs on test time. Posted tasks look up the current loop when they are
        // posted, not when the poster is set.
        platform::Loop::reset(clock);
        platform::PostToLoop::setPoster(
            [](platform::PostToLoop::Task t) { platform::Loop::instance().post(std::move(t)); });
        previousSink = base::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        nativeStage = platform::NativeStage::headless(320, 480, platform::NativeStage::HeadlessGpu::Recording);
    }
    ~EngineFixture() override
    {
        // The engine has to go first: the lost-context setting further down throws while an engine
        // exists, and a throw inside a destructor would end the whole test run.
        if (engine) engine->dispose();
        engine.reset();
        nativeStage.reset();
        platform::PostToLoop::setPoster(nullptr);
        platform::Loop::reset();
        Engine::setHandleLostContext(false);
        platform::Multitouch::reset();
        platform::Mouse::reset();
        platform::NativeApplication::resetForTests();
        // Restored last, so that traces written during the teardown still have a sink. The sink
        // captures this fixture and must not outlive it.
        base::setTraceSink(std::move(previousSink));
    }

    Engine::RootClass rootClass()
    {
        // The factory runs when the engine builds its root, not here, and it writes to the fixture
        // through the captured pointer. The fixture therefore has to outlive the engine.
        return Engine::RootClass::madeBy<Sprite>("TestRoot", [this] {
            auto root = base::make<Sprite>();
            box = testing_display::namedBox("box", 100, 100);
            box->setX(50);
            box->setY(50);
            root->addChild(box);
            return std::shared_ptr<DisplayObject>(root);
        });
    }
    void make(std::optional<base::Rectangle> viewPort = std::nullopt)
    {
        // Without a viewport the engine's stage takes the native stage's 320 x 480.
        engine = Engine::create(rootClass(), nativeStage, viewPort);
    }
    // Delivers what the loop has posted (the context's announcement).
    void settle() { platform::Loop::instance().runOnce(0); }
    void frames(int n = 1) { platform::Loop::instance().runFrames(n); }
    // The engine's fatal texts, oldest first, one a line.
    std::string texts() const
    {
        std::string out;
        for (const auto& field : engine->fatalTexts()) out += (out.empty() ? "" : "\n") + field->text();
        return out;
    }
    // The native stage's picture shows the field's dark red box where the field is (sampled in
    // its gutter, clear of the glyphs) and the stage colour around it.
    void expectFatalTextShown(const platform::TextField& field) const
    {
        // The two size checks are assertions, so a picture of the wrong size stops the helper
        // before a pixel outside it is read.
        const platform::BitmapData shot = nativeStage->snapshot();
        ASSERT_EQ(shot.width(), nativeStage->stageWidth());
        ASSERT_EQ(shot.height(), nativeStage->stageHeight());
        EXPECT_EQ(shot.getPixel32(int(field.x()) + 1, int(field.y()) + 1), 0xFF440000u);
        EXPECT_EQ(shot.getPixel32(int(field.x() + field.width()) - 2, int(field.y() + field.height()) - 2),
                  0xFF440000u);
        // The stage colour carries no alpha, so full opacity is put in before the comparison. The
        // sample lies two pixels left of the field, just outside its box.
        EXPECT_EQ(shot.getPixel32(int(field.x()) - 2, int(field.y()) + 1), 0xFF000000u | nativeStage->color());
        EXPECT_EQ(shot.getPixel32(2, 2), 0xFF000000u | nativeStage->color());
    }
    // Goes through the engine's present context, so it is usable only after the loop has delivered
    // one, and after a replaced context it gives the new context's device.
    platform::RecordingDevice& device() const { return *engine->context()->recordingDevice(); }
    bool traced(const std::string& part) const
    {
        return std::any_of(traces.begin(), traces.end(),
                           [&](const auto& t) { return t.find(part) != std::string::npos; });
    }
    void logTouches(const std::shared_ptr<DisplayObject>& object)
    {
        // The listener is stored on the object itself, so it captures a raw pointer; a shared one
        // would let the object keep itself alive. Coordinates are cut to whole numbers to keep the
        // log lines easy to compare.
        object->addEventListener(TouchEvent::TOUCH, Listener(object, [this, raw = object.get()](Event* e) {
                                     for (const auto& t : static_cast<TouchEvent*>(e)->getTouches(raw)) {
                                         log.push_back("touch " + t->phase() + " " + std::to_string(int(t->globalX())) +
                                                       "," + std::to_string(int(t->globalY())));
                                     }
                                 }));
    }
};

TEST_F(EngineFixture, ConstructionRefusesNullsAndTheStaticsFollowTheCurrentInstance)
{
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Engine::currentJuggler(), nullptr);
    EXPECT_EQ(Engine::currentContext(), nullptr);
    EXPECT_EQ(Engine::currentContentScaleFactor(), 1.0);
    EXPECT_THROW(Engine::create(rootClass(), nullptr), base::ArgumentError);
    EXPECT_THROW(Engine::create(nullptr, nativeStage), base::ArgumentError);

    // The stage takes its size from this first viewport, and the scale factor is viewport width
    // over stage width: 640 / 640 = 1. Changing the viewport later leaves the stage at 640, which
    // gives 320 / 640 = 0.5.
    make(base::Rectangle(0, 0, 640, 960));
    EXPECT_EQ(Engine::current(), engine);
    EXPECT_EQ(Engine::currentJuggler(), engine->juggler());
    EXPECT_EQ(engine->stage()->stageWidth(), 640);
    EXPECT_EQ(Engine::currentContentScaleFactor(), 1.0);
    engine->setViewPort(base::Rectangle(0, 0, 320, 480));
    EXPECT_EQ(Engine::currentContentScaleFactor(), 0.5);
    EXPECT_EQ(nativeStage->scaleMode(), "noScale");
    EXPECT_EQ(nativeStage->align(), "TL");

    // The settings that must come before the engine refuse while it exists, and work again once
    // it was disposed.
    EXPECT_THROW(Engine::setHandleLostContext(true), base::IllegalOperationError);
    EXPECT_THROW(Engine::setMultitouchEnabled(true), base::IllegalOperationError);
    engine->dispose();
    EXPECT_EQ(Engine::current(), nullptr);
    EXPECT_EQ(Engine::currentJuggler(), nullptr);
    EXPECT_NO_THROW(Engine::setHandleLostContext(true));
    EXPECT_NO_THROW(Engine::setMultitouchEnabled(true));
    EXPECT_TRUE(Engine::multitouchEnabled());
    engine->dispose(); // twice is harmless
}

TEST_F(EngineFixture, TheRootIsMadeOnceTheContextArrives)
{
    make();
    int rootsCreated = 0;
    engine->addEventListener(Event::ROOT_CREATED, Listener(engine, [&](Event*, const base::Value& data) {
                                 // The root is already in place when the event goes out, so a
                                 // listener may use either the event's data or the engine's own
                                 // root.
                                 ++rootsCreated;
                                 EXPECT_EQ(data.asObject<DisplayObject>(), engine->root());
                             }));
    engine->start();
    // The frame event is handed to the native stage directly. This keeps the loop, and with it the
    // waiting context announcement, out of the step.
    platform::Event frame(platform::Event::ENTER_FRAME);
    EXPECT_NO_THROW(nativeStage->dispatchEvent(frame)); // before the context: nothing drawn, nothing thrown
    EXPECT_EQ(engine->root(), nullptr);
    EXPECT_FALSE(engine->contextValid());

    settle();
    ASSERT_NE(engine->root(), nullptr);
    EXPECT_EQ(rootsCreated, 1);
    EXPECT_EQ(engine->stage()->getChildAt(0), engine->root());
    EXPECT_TRUE(traced("[Engine] Initialization complete."));
    EXPECT_TRUE(traced("[Engine] Display Driver:"));
    // With no viewport given, the back buffer gets the full 320 x 480 of the native stage.
    EXPECT_EQ(engine->context()->backBufferWidth(), 320);
    EXPECT_EQ(engine->context()->backBufferHeight(), 480);
}

TEST_F(EngineFixture, TheNewContextIsAnnouncedWithItselfToWhatTheEngineMade)
{
    make();
    std::shared_ptr<platform::Context3D> announced;
    // Added before the loop is settled, since the announcement is made during that step and would
    // otherwise be missed.
    engine->addEventListener(Event::CONTEXT3D_CREATE, Listener(engine, [&](Event*, const base::Value& data) {
                                 announced = data.asObject<platform::Context3D>();
                             }));
    settle();
    ASSERT_NE(engine->context(), nullptr);
    EXPECT_EQ(announced, engine->context());
    // No program is made before a frame needs one; the first frame makes the one its box draws with.
    const auto programsMade = [&] {
        const auto& log = device().log();
        return std::count(log.begin(), log.end(), "createProgram");
    };
    EXPECT_EQ(programsMade(), 0);
    // The fixture's box issues no draw of its own, so a real quad is added to make a frame need a
    // program. Two frames then follow with one creation between them, which shows that the second
    // frame reuses the program.
    std::static_pointer_cast<Sprite>(engine->root())->addChild(base::make<engine::display::Quad>(10, 10));
    engine->start();
    frames(2);
    EXPECT_TRUE(engine->hasProgram(engine::display::QuadBatch::QUAD_PROGRAM_NAME));
    EXPECT_EQ(programsMade(), 1);
}

TEST_F(EngineFixture, AFrameRunsTouchesThenEnterFrameThenTheJugglerThenRendersAndPresents)
{
    make();
    settle();
    engine->start();
    logTouches(box);
    engine->root()->addEventListener(Event::ENTER_FRAME,
                                     Listener(engine->root(), [&] { log.push_back("enterFrame"); }));
    // A delay of zero still waits for the juggler's next advance, so the call lands inside the
    // frame and not at the moment it is added.
    engine->juggler()->delayCall(engine::animation::DelayedCall::Call(engine, [&] { log.push_back("juggler"); }), 0);
    box->onRender = [&](testing_display::Box&, engine::core::RenderSupport&, double) { log.push_back("render"); };

    // The point (60, 60) lies inside the box, which covers 50 to 150 both ways. The event is
    // queued by the injection and reaches the listener when the frame begins.
    nativeStage->injectMouse("mouseDown", 60, 60);
    // Commands from the setup are thrown away, so that the first logged line belongs to the frame
    // under test.
    device().clearLog();
    frames();
    EXPECT_EQ(log, (Log{"touch began 60,60", "enterFrame", "juggler", "render"}));
    ASSERT_FALSE(device().log().empty());
    // A search that may match at position 0 alone is a prefix test; the logged line can carry
    // arguments after the command's name.
    EXPECT_EQ(device().log().front().rfind("clear", 0), 0u) << device().log().front();
    EXPECT_EQ(device().log().back(), "present");
}

TEST_F(EngineFixture, FramesNotDrawnStillAdvanceAndAnExplicitRenderDrawsTheirState)
{
    make();
    settle();
    engine->start();
    int renders = 0;
    box->onRender = [&](testing_display::Box&, engine::core::RenderSupport&, double) { ++renders; };
    const auto presents = [&] { return std::count(device().log().begin(), device().log().end(), "present"); };
    engine->setFramesDrawn(false);
    device().clearLog();
    // The time is measured as a difference, because the juggler may have advanced before this
    // point. Three frames make 3 / 60 = 0.05 s.
    const double before = engine->juggler()->elapsedTime();
    frames(3);
    EXPECT_NEAR(engine->juggler()->elapsedTime() - before, 3.0 / 60, 0.002);
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(presents(), 0);
    // An explicit render draws and presents even while frames are not drawn. The counts then go
    // from 1 to 2 with the single frame after drawing is switched back on.
    engine->render();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(presents(), 1);
    engine->setFramesDrawn(true);
    frames();
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(presents(), 2);
}

TEST_F(EngineFixture, ADrawThatThrowsIsToldOnceAndTheFrameIsStillPresented)
{
    make();
    settle();
    engine->start();
    box->onRender = [](testing_display::Box&, engine::core::RenderSupport&, double) {
        throw base::ArgumentError("Invalid BitmapData.");
    };
    const auto presents = [&] { return std::count(device().log().begin(), device().log().end(), "present"); };
    device().clearLog();
    traces.clear();
    // The same error is thrown in three frames running: each frame still presents, but the message
    // is traced once, so a lasting fault does not flood the log.
    frames(3);
    EXPECT_EQ(presents(), 3);
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& t) { return t.find("Invalid BitmapData.") != std::string::npos; }),
              1);
    // With the hook gone the next frame draws normally, which shows that a failed draw does not
    // stop the engine.
    box->onRender = nullptr;
    frames();
    EXPECT_EQ(presents(), 4);
}

TEST_F(EngineFixture, AStoppedEngineRendersButNeitherAdvancesNorTakesInput)
{
    make();
    settle();
    logTouches(box);
    double passed = 0;
    // Sums the time handed to the stage, so a stopped engine must leave it at exactly zero,
    // whatever the number of frames.
    engine->stage()->addEventListener(Event::ENTER_FRAME, Listener(engine->stage(), [&](Event* e) {
                                          passed += static_cast<engine::events::EnterFrameEvent*>(e)->passedTime();
                                      }));
    nativeStage->injectMouse("mouseDown", 60, 60); // dropped, not queued
    device().clearLog();
    frames(3);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(engine->juggler()->elapsedTime(), 0);
    EXPECT_EQ(std::count(device().log().begin(), device().log().end(), "present"), 3);

    engine->start(); // the first step after a long stop is short
    clock->advance(5000);
    // Starting again takes a new time reference, so the 5000 ms that went by before it are not
    // passed on. The next frame adds about 1 / 60 = 0.017 s, well below the limit of 0.05.
    engine->stop();
    engine->start();
    frames();
    EXPECT_LT(passed, 0.05);
    // An empty log here also covers the press injected while the engine was stopped: had it been
    // queued, the first frame after the start would have delivered it.
    EXPECT_TRUE(log.empty()) << log.front();

    // Without a stop, an idle of several seconds is one step of that length: no cap.
    passed = 0;
    // The clock counts in milliseconds. The frame then adds its own step, giving 7 + 1 / 60 s in a
    // single event.
    clock->advance(7000);
    frames();
    EXPECT_NEAR(passed, 7.0 + 1.0 / 60, 0.002);
}

TEST_F(EngineFixture, PointerEventsAreMappedThroughTheViewportWithHoverAndDrag)
{
    // The viewport reaches 10 pixels past the native stage's left edge and is 660 wide for a
    // 640-wide engine stage.
    nativeStage = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
    make(base::Rectangle(-10, 0, 660, 960));
    EXPECT_EQ(engine->stage()->stageWidth(), 660); // the stage takes the viewport's size; the shell sets its own
    engine->stage()->setStageWidth(640);
    settle();
    engine->start();
    // Listens on the stage and not on the box, since the pointer ends at the far corner, outside
    // the box.
    logTouches(engine->stage());

    nativeStage->injectMouse("mouseMove", 320, 96);
    frames();
    nativeStage->injectMouse("mouseDown", 320, 96);
    nativeStage->injectMouse("mouseMove", 650, 960);
    nativeStage->injectMouse("mouseUp", 650, 960);
    frames(2);
    // A native x is taken relative to the viewport and scaled to the stage: 640 * (320 + 10) / 660
    // = 320, and 640 * (650 + 10) / 660 = 640. The height is 960 on both sides, so y passes
    // through unchanged.
    const int x = int(640 * (320 + 10) / 660.0), xEnd = int(640 * (650 + 10) / 660.0);
    EXPECT_EQ(log,
              (Log{"touch hover " + std::to_string(x) + ",96", "touch began " + std::to_string(x) + ",96",
                   "touch moved " + std::to_string(xEnd) + ",960", "touch ended " + std::to_string(xEnd) + ",960"}));

    // The projection shows the stage shifted by 10 x 640/660 and only its visible part.
    EXPECT_EQ(engine->clippedViewPort(), base::Rectangle(0, 0, 640, 960));
    engine::core::RenderSupport expected;
    // One stage unit is 660 / 640 = 1.03125 native pixels. The 10 hidden pixels are thus about 9.7
    // stage units and the visible 640 pixels about 620.6, which are the offset and width the
    // projection must use.
    const double scaleX = 660.0 / 640;
    expected.setOrthographicProjection(10 / scaleX, 0, 640 / scaleX, 960);
    EXPECT_EQ(engine->renderSupport()->projectionMatrix(), expected.projectionMatrix());
    EXPECT_DOUBLE_EQ(Engine::currentContentScaleFactor(), scaleX);

    // A viewport wholly off the native stage draws nothing and throws nothing.
    engine->setViewPort(base::Rectangle(700, 0, 100, 100));
    device().clearLog();
    EXPECT_NO_THROW(frames());
    EXPECT_EQ(std::count(device().log().begin(), device().log().end(), "present"), 0);
}

TEST_F(EngineFixture, TouchPointsAreUsedOnlyWithMultitouchAndNoCursor)
{
    // Must come before the engine is made, as it is refused while one exists. Multitouch alone is
    // not enough: the touch events are chosen only when there is no cursor as well.
    Engine::setMultitouchEnabled(true);
    platform::Mouse::setSupportsCursor(false);
    EXPECT_EQ(Engine::touchEventTypes(), (std::vector<std::string>{"touchBegin", "touchMove", "touchEnd"}));
    make();
    settle();
    engine->start();
    logTouches(box);
    // Two different touch ids, both inside the box, so that one frame has to report two separate
    // touches beginning.
    nativeStage->injectTouch("touchBegin", 0, 60, 60);
    nativeStage->injectTouch("touchBegin", 1, 70, 70);
    frames();
    EXPECT_EQ(log, (Log{"touch began 60,60", "touch began 70,70"}));

    // The event types follow the cursor setting as it stands now, even with multitouch still
    // enabled and an engine alive.
    platform::Mouse::setSupportsCursor(true);
    EXPECT_EQ(Engine::touchEventTypes(), (std::vector<std::string>{"mouseDown", "mouseMove", "mouseUp"}));
}

TEST_F(EngineFixture, KeysAndResizesReachTheStage)
{
    make();
    settle();
    Log heard;
    engine->stage()->addEventListener("keyDown", Listener(engine->stage(), [&](Event* e) {
                                          auto* k = static_cast<engine::events::KeyboardEvent*>(e);
                                          heard.push_back("key " + std::to_string(k->keyCode()) +
                                                          (k->shiftKey() ? " shift" : ""));
                                      }));
    engine->stage()->addEventListener(Event::RESIZE, Listener(engine->stage(), [&](Event* e) {
                                          auto* r = static_cast<engine::events::ResizeEvent*>(e);
                                          heard.push_back("resize " + std::to_string(r->width()) + "x" +
                                                          std::to_string(r->height()));
                                      }));
    nativeStage->injectKey("keyDown", 65); // stopped: dropped
    engine->start();
    // The third flag is the one that arrives as shift.
    nativeStage->injectKey("keyDown", 66, 0, 0, {false, false, true});
    nativeStage->resize(400, 500);
    // No frame has been run since the injections, so keys and resizes are passed on at once,
    // unlike touches, which wait for a frame.
    EXPECT_EQ(heard, (Log{"key 66 shift", "resize 400x500"}));
    // The driver leaves the sizes to the shell.
    EXPECT_EQ(engine->stage()->stageWidth(), 320);
}

TEST_F(EngineFixture, ALostContextIsRefusedWithTheFatalText)
{
    make();
    settle();
    engine->start();
    // Kept for comparison: without lost-context handling the engine must not take over the
    // replacement.
    const auto first = engine->context();
    nativeStage->stage3Ds()[0]->simulateContextLoss();
    // The loss shows its effect when the loop delivers the next context announcement, so the
    // checks come after this step.
    settle();
    EXPECT_FALSE(engine->isStarted());
    EXPECT_EQ(engine->context(), first);
    EXPECT_FALSE(engine->contextValid());
    EXPECT_EQ(texts(), "Fatal error: The application lost the device context!");
    EXPECT_TRUE(traced("[Engine] The device context was lost. Enable 'Engine.handleLostContext' to avoid this error."));
    const auto& field = *engine->fatalTexts().at(0);
    // The text takes three quarters of the stage width, 240 of 320, and is centred: (320 - 240) /
    // 2 = 40.
    EXPECT_EQ(field.width(), 320 * 0.75);
    EXPECT_EQ(field.x(), 40);
    EXPECT_NEAR(field.y(), (480 - field.height()) / 2, 1e-9);
    EXPECT_EQ(field.backgroundColor(), 0x440000u);
    EXPECT_TRUE(field.background());
    EXPECT_NO_THROW(frames(2)); // the frames go on, drawing nothing

    // No context presents any more, yet the stage's picture shows the text over the stage colour.
    expectFatalTextShown(field);
    engine->dispose();
    EXPECT_TRUE(nativeStage->children().empty()) << "the text leaves the native stage with the engine";
}

TEST_F(EngineFixture, WithHandleLostContextTheEngineStartsAgainOnTheNewContext)
{
    // Has to be set before the engine is made, since it is refused afterwards.
    Engine::setHandleLostContext(true);
    make();
    int created = 0;
    // Added before the first context is delivered, so the original context counts as one and its
    // replacement as the second.
    engine->addEventListener(Event::CONTEXT3D_CREATE, Listener(engine, [&] { ++created; }));
    settle();
    const auto root = engine->root();
    engine::shader::ShaderAssembler assembler;
    const auto vertex = assembler.assemble("vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n");
    const auto fragment = assembler.assemble("fragment", "mov oc, v0 \n");
    engine->registerProgram("p", vertex, fragment);
    // Holding the program keeps it alive after the registry lets go of it, so the test can tell
    // dropped from disposed.
    const auto program = engine->getProgram("p");
    nativeStage->stage3Ds()[0]->simulateContextLoss();
    settle();
    EXPECT_EQ(created, 2);
    EXPECT_FALSE(engine->hasProgram("p")); // dropped with the old context, and may come again
    EXPECT_FALSE(program->disposed());
    EXPECT_NO_THROW(engine->registerProgram("p", vertex, fragment));
    EXPECT_TRUE(engine->contextValid());
    // The tree survives the loss: the same root goes on, and the factory is not asked for another.
    EXPECT_EQ(engine->root(), root);
    EXPECT_TRUE(engine->fatalTexts().empty());
    EXPECT_TRUE(nativeStage->children().empty());
    std::static_pointer_cast<Sprite>(root)->addChild(base::make<engine::display::Quad>(10, 10));
    engine->start();
    // Cleared after "p" has been registered again, so that the creation counted below comes from
    // the frame itself.
    device().clearLog();
    frames();
    EXPECT_EQ(device().log().back(), "present");
    // The standard program is made again on the new context when first drawn with.
    EXPECT_TRUE(engine->hasProgram(engine::display::QuadBatch::QUAD_PROGRAM_NAME));
    EXPECT_EQ(std::count(device().log().begin(), device().log().end(), "createProgram"), 1);
}

TEST_F(EngineFixture, AContextThatCannotBeMadeIsToldOnTheNativeStage)
{
    // The device factory throws, so this surface can never produce a context. It is passed to the
    // engine in place of the native stage's own.
    auto refusing = base::make<platform::Stage3D>(
        []() -> std::unique_ptr<platform::GpuDevice> { throw base::Error("no device here"); });
    engine = Engine::create(rootClass(), nativeStage, std::nullopt, refusing);
    // The device's error is reported through the loop, so the text appears only once the loop has
    // been settled.
    settle();
    EXPECT_EQ(texts(), "Stage3D error: no device here");
    // Starting without a context is allowed. The frame has nothing to draw with, and no root is
    // ever made.
    engine->start();
    EXPECT_NO_THROW(frames());
    EXPECT_EQ(engine->root(), nullptr);
    // Nothing was ever presented: the stage's picture is its colour with the text painted on.
    expectFatalTextShown(*engine->fatalTexts().at(0));

    // An unknown render mode is refused during creation itself, so this text is already there
    // without settling the loop.
    auto engine2 = Engine::create(rootClass(), nativeStage, std::nullopt, refusing, "fast");
    ASSERT_EQ(engine2->fatalTexts().size(), 1u);
    EXPECT_EQ(engine2->fatalTexts()[0]->text(), "Context3D error: requestContext3D: unknown render mode \"fast\"");
    EXPECT_EQ(nativeStage->children().size(), 2u);
    engine2->dispose();
    ASSERT_EQ(nativeStage->children().size(), 1u) << "each engine takes only its own texts off";
    // The text that remains must be the first engine's own, not merely some text.
    EXPECT_EQ(nativeStage->children()[0], engine->fatalTexts()[0]);
}

TEST_F(EngineFixture, FatalTextsAreLaidOutInStageCoordinatesAndFollowTheViewPort)
{
    make();
    settle();
    engine->start();
    frames();
    // A surface error while the context still draws: the text shows over the scene.
    platform::ErrorEvent error(platform::ErrorEvent::ERROR, false, false, "odd surface", 9);
    // The event is dispatched on the surface directly, while the context stays valid. This reaches
    // the error text without losing the context.
    nativeStage->stage3Ds()[0]->dispatchEvent(error);
    ASSERT_EQ(texts(), "Stage3D error: odd surface");
    const auto field = engine->fatalTexts()[0];
    EXPECT_TRUE(nativeStage->contains(field.get()));
    EXPECT_EQ(field->x(), 40);
    // Computed once in stage coordinates, because the later checks map this same value through two
    // other viewports.
    const double stageY = (480 - field->height()) / 2;
    EXPECT_NEAR(field->y(), stageY, 1e-9);

    // Half-size viewport at (16, 8): stage (x, y) lands on the native stage at (16 + x/2, 8 + y/2)
    // from the next render on. The text keeps its size in native pixels.
    engine->setViewPort(base::Rectangle(16, 8, 160, 240));
    EXPECT_EQ(field->x(), 40) << "not before the render";
    frames();
    // The viewport is 160 wide for a 320-wide stage, so the scale is one half and the text lands
    // at 16 + 20 = 36.
    EXPECT_EQ(field->x(), 16 + 40 / 2.0);
    EXPECT_NEAR(field->y(), 8 + stageY / 2, 1e-9);
    EXPECT_EQ(field->width(), 320 * 0.75);

    // A viewport set while no context draws places a new text at once.
    engine->setViewPort(base::Rectangle(-32, 0, 640, 960));
    nativeStage->stage3Ds()[0]->simulateContextLoss();
    settle();
    // Index 1, since the surface error's text still stands at index 0. This viewport is twice the
    // stage's size, so the text lands at -32 + 80 = 48.
    const auto lost = engine->fatalTexts().at(1);
    EXPECT_EQ(lost->x(), -32 + 40 * 2.0);
    EXPECT_NEAR(lost->y(), (480 - lost->height()) / 2 * 2.0, 1e-9);
}

TEST_F(EngineFixture, StatisticsWaitForTheRootAndCanBeHiddenAndShownAgain)
{
    make();
    // Asked for before there is a root to put it over. The wish is remembered, and the display
    // appears when the root is created.
    engine->showStatsAt("right", "bottom", 2);
    EXPECT_FALSE(engine->showStats());
    settle();
    ASSERT_TRUE(engine->showStats());
    const auto stats = engine->statsDisplay();
    // At scale 2 the display is 100 x 50, which puts its corner at 320 - 100 = 220 and 480 - 50 =
    // 430.
    EXPECT_EQ(stats->x(), 320 - 100); // the 50 x 25 display at twice its size
    EXPECT_EQ(stats->y(), 480 - 50);
    EXPECT_FALSE(stats->touchable());

    // A later root event does not place it again.
    stats->setX(1);
    // Moving the display first makes a second placement visible: it would put x back to 220.
    engine->dispatchEventWith(Event::ROOT_CREATED);
    EXPECT_EQ(stats->x(), 1);

    engine->start();
    frames();
    EXPECT_EQ(stats->drawCount(), 2); // the display's box and its glyphs (the root's box draws nothing)
    engine->setShowStats(false);
    EXPECT_FALSE(engine->showStats());
    // Hiding takes the display off the stage but keeps the object, so showing it again brings back
    // the same one.
    EXPECT_EQ(engine->statsDisplay(), stats);
    engine->setShowStats(true);
    // It comes back as the last child and is therefore drawn over the rest of the stage.
    EXPECT_EQ(engine->stage()->getChildAt(engine->stage()->numChildren() - 1), stats);
}

} // namespace

namespace {

TEST_F(EngineFixture, ASharedContextIsTakenOverButNeitherSizedNorPresented)
{
    const auto stage3D = nativeStage->stage3Ds()[0];
    // The context exists and is configured before the engine is made; that is what makes the
    // engine treat it as shared.
    stage3D->requestContext3D();
    settle();
    // The size differs from the stage's 320 x 480 on purpose, so that a resize by the engine would
    // show in the width checked below.
    stage3D->context3D()->configureBackBuffer(100, 100, 0, false);
    make();
    EXPECT_TRUE(engine->shareContext());
    EXPECT_EQ(engine->root(), nullptr);
    // Settling at time zero would not be enough here, because the takeover waits on a timer.
    // Stepping by 2 ms passes it.
    platform::Loop::instance().step(2); // the owner's context is taken a millisecond later
    ASSERT_NE(engine->root(), nullptr);
    EXPECT_EQ(engine->context(), stage3D->context3D());

    engine->start();
    device().clearLog();
    // Although the engine is started, frame events give the device no commands: with a shared
    // context it draws only when its owner calls for a frame.
    frames(2); // the owner drives the frames
    EXPECT_TRUE(device().log().empty());
    engine->nextFrame();
    EXPECT_EQ(std::count(device().log().begin(), device().log().end(), "present"), 0);
    EXPECT_EQ(engine->context()->backBufferWidth(), 100);
    engine->dispose();
    // Disposing the engine gives up its use of the context without disposing the context itself.
    EXPECT_FALSE(stage3D->context3D()->disposed()); // still the owner's
}

} // namespace
