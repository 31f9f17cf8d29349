/*
 * Ties a native stage and a GPU context to a display tree and drives it frame by frame. Creation
 * builds the parts, makes the engine current and asks for a context; initialisation follows when
 * the context arrives or, if one already exists, after a short timer. From then on native frame
 * events step and draw the tree, while touches are queued for the next step and keys are
 * dispatched at once. The viewport links native pixels with stage coordinates in drawing, touch
 * input and error texts alike. Disposal unhooks the native listeners before it releases the parts.
 */
#include "engine/core/Engine.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Trace.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderSupport.h"
#include "engine/core/StatsDisplay.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/ResizeEvent.h"
#include "engine/events/TouchPhase.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/Timers.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/MouseEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/stage/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <cmath>
#include <set>
#include <string>

namespace engine::core {
namespace {

// The timer counts milliseconds and the engine steps in seconds: 16 ms becomes 0.016.
double nowSeconds()
{
    return platform::getTimer() / 1000.0;
}

std::string describe(const std::exception& e)
{
    // The library's own errors carry their text in message(); other exceptions fall back to
    // what().
    if (const auto* error = dynamic_cast<const base::Error*>(&e)) return error->message();
    return e.what();
}

} // namespace

// --- Construction ------------------------------------------------------------------------------------

std::shared_ptr<Engine> Engine::create(RootClass rootClass, std::shared_ptr<platform::NativeStage> nativeStage,
                                       std::optional<base::Rectangle> viewPort,
                                       std::shared_ptr<platform::Stage3D> stage3D, std::string_view renderMode,
                                       std::string_view profile)
{
    // Checked before the constructor runs, because it reads the native stage without a test.
    if (!nativeStage) throw base::ArgumentError("Stage must not be null");
    if (!rootClass) throw base::ArgumentError("Root class must not be null");
    auto engine =
        base::make<Engine>(Private{}, std::move(rootClass), std::move(nativeStage), viewPort, std::move(stage3D));
    // Current before it makes anything that listens to the current engine: the render support's
    // first quad batch hears "context3DCreate" from it.
    engine->makeCurrent();
    engine->build();
    engine->mProfile = std::string(profile);
    // Comes last: a refused request shows an error text, which needs the stage made by build, and
    // a context that arrives is configured by the profile stored above.
    engine->requestContext(renderMode, profile);
    return engine;
}

Engine::Engine(Private, RootClass rootClass, std::shared_ptr<platform::NativeStage> nativeStage,
               std::optional<base::Rectangle> viewPort, std::shared_ptr<platform::Stage3D> stage3D)
{
    // Without a viewport the whole native stage is used. The size is read here, before the pointer
    // is moved into its member below.
    mViewPort = viewPort ? *viewPort : base::Rectangle(0, 0, nativeStage->stageWidth(), nativeStage->stageHeight());
    mStage3D = stage3D ? std::move(stage3D) : nativeStage->stage3Ds().at(0);
    mRootClass = std::move(rootClass);
    mNativeStage = std::move(nativeStage);
}

void Engine::build()
{
    // The stage takes its size from the viewport, cut to whole numbers, so at first one stage unit
    // covers about one native pixel.
    mStage = base::make<display::Stage>(base::toInt32(mViewPort.width), base::toInt32(mViewPort.height),
                                        mNativeStage->color());
    mTouchProcessor = base::make<TouchProcessor>(mStage, platform::NativeApplication::nativeApplication());
    mJuggler = base::make<animation::Juggler>();
    // Only a first value; initialize and start set it again, so the wait for the context does not
    // count as passed time.
    mLastFrameTimestamp = nowSeconds();
    mSupport = base::make<RenderSupport>();

    // No scaling and a top left origin keep native coordinates in pixels from that corner, as the
    // viewport arithmetic expects.
    mNativeStage->setScaleMode("noScale");
    mNativeStage->setAlign("TL");

    // The callbacks do not hold the engine; the native stage and the Stage3D may outlive it.
    mTouchEventTypes = touchEventTypes();
    // The chosen types are stored because dispose must remove the same ones, even if the input
    // mode has changed since.
    for (const auto& type : mTouchEventTypes)
        mNativeStage->addEventListener(type, platform::EventDispatcher::Listener(this, &Engine::onTouch), false, 0,
                                       true);
    mNativeStage->addEventListener(platform::Event::ENTER_FRAME,
                                   platform::EventDispatcher::Listener(this, &Engine::onEnterFrame), false, 0, true);
    // Key down and key up share one handler, which passes the event's own type on.
    mNativeStage->addEventListener(platform::KeyboardEvent::KEY_DOWN,
                                   platform::EventDispatcher::Listener(this, &Engine::onKey), false, 0, true);
    mNativeStage->addEventListener(platform::KeyboardEvent::KEY_UP,
                                   platform::EventDispatcher::Listener(this, &Engine::onKey), false, 0, true);
    mNativeStage->addEventListener(platform::Event::RESIZE,
                                   platform::EventDispatcher::Listener(this, &Engine::onResize), false, 0, true);
}

void Engine::requestContext(std::string_view renderMode, std::string_view profile)
{
    const auto& existing = mStage3D->context3D();
    if (existing && !existing->disposed()) {
        // Somebody else made the context and drives the frames; take it over on the next turn.
        mShareContext = true;
        // The timer lets create return first, so the caller can still add listeners, for example
        // for the root's creation.
        platform::setTimeout(base::Callback<void()>(this, &Engine::onSharedContextTimer), 1);
    } else {
        mShareContext = false;
        // Priority 1 puts this handler ahead of those at 0, so it can stop the event before they
        // hear of a context the engine refuses.
        mStage3D->addEventListener(platform::Event::CONTEXT3D_CREATE,
                                   platform::EventDispatcher::Listener(this, &Engine::onContextCreated), false, 1,
                                   true);
        mStage3D->addEventListener(platform::ErrorEvent::ERROR,
                                   platform::EventDispatcher::Listener(this, &Engine::onStage3DError), false, 1, true);
        // A request can fail at once by throwing or later through the error event; both ways end
        // in a text on the native stage.
        try {
            mStage3D->requestContext3D(renderMode, profile);
        } catch (const std::exception& e) {
            showFatalError("Context3D error: " + describe(e));
        }
    }
}

Engine::~Engine() = default;

std::shared_ptr<Engine> Engine::current()
{
    // Null when nothing is current, and also when the current render context is not an Engine.
    return std::dynamic_pointer_cast<Engine>(RenderContext::current());
}

std::shared_ptr<animation::Juggler> Engine::currentJuggler()
{
    const auto engine = current();
    return engine ? engine->mJuggler : nullptr;
}

bool Engine::multitouchEnabled()
{
    return platform::Multitouch::inputMode() == "touchPoint";
}

void Engine::setMultitouchEnabled(bool value)
{
    // The kind of touch events is chosen once, in build; a later change would leave the listeners
    // on the old kind.
    if (current())
        throw base::IllegalOperationError("'multitouchEnabled' must be set before Engine instance is created");
    platform::Multitouch::setInputMode(value ? "touchPoint" : "none");
}

void Engine::setHandleLostContext(bool value)
{
    if (current())
        throw base::IllegalOperationError("'handleLostContext' must be set before Engine instance is created");
    RenderContext::setHandleLostContext(value);
}

std::vector<std::string> Engine::touchEventTypes()
{
    // Where there is a cursor the mouse events are used, even with multitouch on.
    if (platform::Mouse::supportsCursor() || !multitouchEnabled())
        return {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_MOVE, platform::MouseEvent::MOUSE_UP};
    return {platform::TouchEvent::TOUCH_BEGIN, platform::TouchEvent::TOUCH_MOVE, platform::TouchEvent::TOUCH_END};
}

// --- Disposal ----------------------------------------------------------------------------------------

void Engine::dispose()
{
    stop();
    mNativeStage->removeEventListener(platform::Event::ENTER_FRAME,
                                      platform::EventDispatcher::Listener(this, &Engine::onEnterFrame));
    mNativeStage->removeEventListener(platform::KeyboardEvent::KEY_DOWN,
                                      platform::EventDispatcher::Listener(this, &Engine::onKey));
    mNativeStage->removeEventListener(platform::KeyboardEvent::KEY_UP,
                                      platform::EventDispatcher::Listener(this, &Engine::onKey));
    mNativeStage->removeEventListener(platform::Event::RESIZE,
                                      platform::EventDispatcher::Listener(this, &Engine::onResize));
    // The native stage may outlive the engine, so the error texts must be taken off it here.
    for (const auto& text : mFatalTexts) mNativeStage->removeChild(text.field.get());
    mFatalTexts.clear();
    mStage3D->removeEventListener(platform::Event::CONTEXT3D_CREATE,
                                  platform::EventDispatcher::Listener(this, &Engine::onContextCreated));
    mStage3D->removeEventListener(platform::ErrorEvent::ERROR,
                                  platform::EventDispatcher::Listener(this, &Engine::onStage3DError));
    for (const auto& type : mTouchEventTypes)
        mNativeStage->removeEventListener(type, platform::EventDispatcher::Listener(this, &Engine::onTouch));

    // Calls of showStatsAt that still wait for the root are given up.
    removeEventListener(events::Event::ROOT_CREATED, events::EventDispatcher::Listener(this, &Engine::onRootCreated));
    mPendingStats.clear();
    RenderContext::dispose(); // every program of the registry; no longer current
    // A repeated call runs the removals above again but stops here, so the parts below are
    // disposed once.
    if (mDisposed) return;
    mDisposed = true;
    if (mStage) mStage->dispose();
    if (mSupport) mSupport->dispose();
    if (mTouchProcessor) mTouchProcessor->dispose();
    // A shared context belongs to whoever made it and is left running.
    if (context() && !mShareContext && !context()->disposed()) context()->dispose(true);
}

// --- Initialisation ----------------------------------------------------------------------------------

void Engine::initialize()
{
    // Current first, since the root's constructor and the listeners of the new context may ask for
    // the current engine.
    makeCurrent();
    initializeGraphicsAPI();
    // Follows the graphics set-up, so the root's constructor can already use the context. After a
    // lost context is replaced, the existing root is kept.
    initializeRoot();
    // A value set before there was a context was only stored; it is passed on here.
    mTouchProcessor->setSimulateMultitouch(mSimulateMultitouch);
    // Building the root may take long; restarting the clock keeps that time out of the first step.
    mLastFrameTimestamp = nowSeconds();
}

void Engine::initializeGraphicsAPI()
{
    const auto context = mStage3D->context3D();
    if (!context) throw base::IllegalOperationError("The GPU surface has no context");
    context->setEnableErrorChecking(mEnableErrorChecking);
    // The programs of a lost context are dropped, not disposed: their users register them again.
    adoptContext3D(context);
    // Forced, because a new context needs its back buffer configured even when the viewport is
    // unchanged.
    updateViewPort(true);
    base::trace("[Engine] Initialization complete.");
    base::trace("[Engine] Display Driver:" + context->driverInfo());
    // Announced after the context is adopted and the viewport applied, so listeners can create
    // their resources in it.
    announceContext3D();
}

void Engine::initializeRoot()
{
    if (mRoot) return;
    auto root = mRootClass.newInstance();
    if (!root) throw base::Error("Invalid root class: " + mRootClass.name());
    mRoot = root;
    // Filters on the root cover the whole stage.
    setRootObject(root);
    // Index 0 puts the root beneath whatever the stage already holds.
    mStage->addChildAt(root, 0);
    // Sent once the root is on the stage; this also replays the waiting showStatsAt calls.
    dispatchEventWith(events::Event::ROOT_CREATED, false, base::Value(root));
}

// --- Frames ------------------------------------------------------------------------------------------

void Engine::start()
{
    mStarted = true;
    // Without this the whole pause since stop would reach the first step as one long jump.
    mLastFrameTimestamp = nowSeconds();
}

void Engine::stop()
{
    mStarted = false;
}

void Engine::nextFrame()
{
    const double now = nowSeconds();
    const double passedTime = now - mLastFrameTimestamp;
    // Stored before the step runs, so the time the step itself takes is counted in the next one.
    mLastFrameTimestamp = now;
    advanceTime(passedTime);
    // With the flag off, time and input still move on and only the drawing is left out.
    if (mFramesDrawn) render();
}

void Engine::advanceTime(double passedTime)
{
    // Whatever a step runs may dispose the engine or drop the last outside reference to it.
    const auto self = sharedAs<Engine>();
    makeCurrent();
    // The order decides what wins within a frame: queued touches first, then the stage, then the
    // juggler, whose tweens write last before drawing.
    mTouchProcessor->advanceTime(passedTime);
    mStage->advanceTime(passedTime);
    mJuggler->advanceTime(passedTime);
}

void Engine::render()
{
    // True before the first context arrives, while a lost one is awaited, and after disposal.
    if (!contextValid() || mDisposed) return;
    const auto self = sharedAs<Engine>();
    makeCurrent();
    // Not forced, so the back buffer is configured again only when the viewport has changed since
    // it was last applied.
    updateViewPort(false);
    placeFatalTexts();
    // A viewport wholly off the native stage leaves no back buffer to draw into.
    if (!(mClippedViewPort.width >= 1 && mClippedViewPort.height >= 1)) return;
    const auto& ctx = context();

    mSupport->nextFrame();
    // The owner of a shared context clears and presents the frame; the engine then only draws into
    // it.
    if (!mShareContext) RenderSupport::clearTarget(mStage->color(), 1.0);

    // Native pixels for each stage unit: a viewport 1280 wide over a stage 640 wide gives 2.
    const double scaleX = mViewPort.width / mStage->stageWidth();
    const double scaleY = mViewPort.height / mStage->stageHeight();
    ctx->setDepthTest(false, "always");
    ctx->setCulling("none");
    mSupport->setRenderTarget(nullptr);
    // Projects just the visible part of the stage. With the viewport at x -100, a scale of 2 and a
    // clipped width of 1180, the view starts at stage x 50 and spans 590 units.
    mSupport->setOrthographicProjection(mViewPort.x < 0 ? -mViewPort.x / scaleX : 0,
                                        mViewPort.y < 0 ? -mViewPort.y / scaleY : 0, mClippedViewPort.width / scaleX,
                                        mClippedViewPort.height / scaleY);
    // A part that throws as it draws loses its own picture, not the frame: what was drawn is still
    // presented, and the failure is told once for each message (it comes back at every frame).
    try {
        mStage->render(*mSupport, 1.0);
        // The last batch is still open when the tree has been walked; without this its quads would
        // be missing from the frame.
        mSupport->finishQuadBatch();
    } catch (const std::exception& e) {
        const base::Error* error = dynamic_cast<const base::Error*>(&e);
        const std::string message = error ? error->toString() : e.what();
        // Static, so the set is shared by all engines and remembers a message for the life of the
        // program.
        static std::set<std::string> told;
        if (told.insert(message).second) base::trace("[engine] a frame's drawing failed: " + message);
        // The failed part may have left its clipping rectangle set, which would cut what is drawn
        // later.
        mSupport->setScissorRectangle(std::nullopt);
    }
    if (mStatsDisplay) mStatsDisplay->setDrawCount(mSupport->drawCount());
    if (!mShareContext) ctx->present();
}

void Engine::updateViewPort(bool forceUpdate)
{
    // Spares the back buffer a new configuration at each frame. Callers that change something
    // other than the viewport, such as the anti-aliasing, must force it.
    if (!forceUpdate && mPreviousViewPort == mViewPort) return;
    mPreviousViewPort = mViewPort;
    mClippedViewPort =
        mViewPort.intersection(base::Rectangle(0, 0, mNativeStage->stageWidth(), mNativeStage->stageHeight()));
    // The clipped rectangle is still needed by render, but position and buffer size are the
    // business of the shared context's owner.
    if (mShareContext) return;
    const std::int32_t width = base::toInt32(mClippedViewPort.width);
    const std::int32_t height = base::toInt32(mClippedViewPort.height);
    // Nothing of the viewport is on the native stage: there is no back buffer of that size, and
    // render draws nothing until the viewport comes back.
    if (width < 1 || height < 1) return;
    // Position and size change in separate calls, and on this profile the surface must not reach
    // beyond the native stage in between. Shrinking it first keeps the old size from overhanging
    // at the new place.
    if (mProfile == "baselineConstrained") mSupport->configureBackBuffer(32, 32, mAntiAliasing, false);
    mStage3D->setX(mClippedViewPort.x);
    mStage3D->setY(mClippedViewPort.y);
    mSupport->configureBackBuffer(width, height, mAntiAliasing, false);
}

void Engine::placeFatalTexts()
{
    // The text keeps its size in native pixels; its place follows the viewport.
    const double scaleX = mViewPort.width / mStage->stageWidth();
    const double scaleY = mViewPort.height / mStage->stageHeight();
    for (const auto& text : mFatalTexts) {
        // A text at stage x 80, with the viewport at x 100 and a scale of 2, goes to native x 260.
        text.field->setX(mViewPort.x + text.x * scaleX);
        text.field->setY(mViewPort.y + text.y * scaleY);
    }
}

std::vector<std::shared_ptr<platform::TextField>> Engine::fatalTexts() const
{
    std::vector<std::shared_ptr<platform::TextField>> fields;
    for (const auto& text : mFatalTexts) fields.push_back(text.field);
    return fields;
}

double Engine::contentScaleFactor() const
{
    // Taken from the width alone: a viewport 960 wide over a stage of 640 gives 1.5.
    return mViewPort.width / mStage->stageWidth();
}

void Engine::showFatalError(const std::string& message)
{
    // A native text field, because the error may mean that there is no context to draw with.
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format("Verdana", 12, 0xFFFFFF);
    format.setAlign(std::string(platform::TextFormat::CENTER));
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setWidth(mStage->stageWidth() * 0.75);
    field->setAutoSize("center");
    field->setText(message);
    // Measured after the text is set, since the automatic size depends on it.
    const double x = (mStage->stageWidth() - field->width()) / 2;
    const double y = (mStage->stageHeight() - field->height()) / 2;
    field->setBackground(true);
    field->setBackgroundColor(0x440000);
    // Kept in stage coordinates, so that render can place the text again whenever the viewport
    // moves.
    mFatalTexts.push_back({field, x, y});
    mNativeStage->addChild(field);
    placeFatalTexts();
}

// --- Native events -----------------------------------------------------------------------------------

void Engine::onStage3DError(platform::Event& event)
{
    const auto& error = static_cast<platform::ErrorEvent&>(event);
    if (error.errorID() == 3702)
        showFatalError("This application is not correctly embedded (wrong wmode value)");
    else
        showFatalError("Stage3D error: " + error.text());
}

void Engine::onContextCreated(platform::Event& event)
{
    // A context already held means that this one replaces a lost one. Unless lost contexts are
    // handled, the engine stops, and the event is ended so that later listeners do not start to
    // rebuild.
    if (!handleLostContext() && context()) {
        stop();
        event.stopImmediatePropagation();
        showFatalError("Fatal error: The application lost the device context!");
        base::trace("[Engine] The device context was lost. Enable 'Engine.handleLostContext' to avoid this error.");
        return;
    }
    initialize();
}

void Engine::onSharedContextTimer()
{
    // Disposal does not cancel the timer, so an engine disposed in the meantime must be left alone
    // here.
    if (!mDisposed) initialize();
}

void Engine::onEnterFrame(platform::Event&)
{
    // With a shared context the frames are driven from outside, by calls to nextFrame or render.
    if (mShareContext || mDisposed) return;
    // A stopped engine is still drawn, but its time stands still.
    if (mStarted)
        nextFrame();
    else
        render();
}

void Engine::onKey(platform::Event& event)
{
    if (!mStarted) return;
    const auto& key = static_cast<platform::KeyboardEvent&>(event);
    makeCurrent();
    auto engineEvent = base::make<events::KeyboardEvent>(key.type(), key.charCode(), key.keyCode(), key.keyLocation(),
                                                         key.ctrlKey(), key.altKey(), key.shiftKey());
    // Dispatched at once, not queued as touches are; the event is held by the local pointer until
    // the dispatch returns.
    mStage->dispatchEvent(engineEvent.get());
}

void Engine::onResize(platform::Event&)
{
    // Only reports the new native size in pixels; the viewport and the stage size are not changed
    // here.
    auto resize =
        base::make<events::ResizeEvent>(events::Event::RESIZE, mNativeStage->stageWidth(), mNativeStage->stageHeight());
    mStage->dispatchEvent(resize.get());
}

void Engine::onTouch(platform::Event& event)
{
    if (!mStarted) return;
    // The values for a mouse, whose events set just the position: touch id 0, pressure 1 and a
    // size of 1 by 1.
    double globalX = 0, globalY = 0, pressure = 1, width = 1, height = 1;
    std::int32_t touchID = 0;
    const std::string& type = event.type();
    if (const auto* mouse = dynamic_cast<const platform::MouseEvent*>(&event)) {
        globalX = mouse->stageX();
        globalY = mouse->stageY();
        // The button's state is remembered because a mouse move counts as a drag while it is down
        // and as hovering otherwise.
        if (type == platform::MouseEvent::MOUSE_DOWN)
            mLeftMouseDown = true;
        else if (type == platform::MouseEvent::MOUSE_UP)
            mLeftMouseDown = false;
    } else if (const auto* touch = dynamic_cast<const platform::TouchEvent*>(&event)) {
        globalX = touch->stageX();
        globalY = touch->stageY();
        touchID = touch->touchPointID();
        pressure = touch->pressure();
        width = touch->sizeX();
        height = touch->sizeY();
    } else {
        return;
    }

    const char* phase = nullptr;
    if (type == platform::TouchEvent::TOUCH_BEGIN || type == platform::MouseEvent::MOUSE_DOWN)
        phase = events::TouchPhase::BEGAN;
    else if (type == platform::TouchEvent::TOUCH_MOVE)
        phase = events::TouchPhase::MOVED;
    else if (type == platform::TouchEvent::TOUCH_END || type == platform::MouseEvent::MOUSE_UP)
        phase = events::TouchPhase::ENDED;
    else if (type == platform::MouseEvent::MOUSE_MOVE)
        phase = mLeftMouseDown ? events::TouchPhase::MOVED : events::TouchPhase::HOVER;
    else
        return;

    // Native pixels to stage coordinates, through the viewport.
    globalX = mStage->stageWidth() * (globalX - mViewPort.x) / mViewPort.width;
    // With the viewport at y 100 and 1920 high over a stage of 960, native y 580 gives 960 * 480 /
    // 1920 = 240.
    globalY = mStage->stageHeight() * (globalY - mViewPort.y) / mViewPort.height;
    // Queued rather than dispatched; the touch processor gets its turn in advanceTime.
    mTouchProcessor->enqueue(touchID, phase, globalX, globalY, pressure, width, height);
}

// --- Settings ----------------------------------------------------------------------------------------

void Engine::setAntiAliasing(std::int32_t value)
{
    if (value == mAntiAliasing) return;
    mAntiAliasing = value;
    // Forced, because the viewport itself has not changed. Without a valid context the value waits
    // for initializeGraphicsAPI.
    if (contextValid()) updateViewPort(true);
}

void Engine::setEnableErrorChecking(bool value)
{
    mEnableErrorChecking = value;
    // Before there is a context the value is only stored, and initializeGraphicsAPI applies it.
    if (context()) context()->setEnableErrorChecking(value);
}

void Engine::setSimulateMultitouch(bool value)
{
    mSimulateMultitouch = value;
    if (context()) mTouchProcessor->setSimulateMultitouch(value);
}

// --- Statistics --------------------------------------------------------------------------------------

void Engine::onRootCreated()
{
    removeEventListener(events::Event::ROOT_CREATED, events::EventDispatcher::Listener(this, &Engine::onRootCreated));
    // Taken out before the calls, because a call that still finds no context would add to the same
    // list.
    const auto pending = std::move(mPendingStats);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    mPendingStats.clear();
    for (const auto& call : pending) showStatsAt(call.hAlign, call.vAlign, call.scale);
}

bool Engine::showStats() const
{
    // A hidden display is kept, so having a parent is what counts as shown.
    return mStatsDisplay && mStatsDisplay->parent();
}

void Engine::setShowStats(bool value)
{
    if (value == showStats()) return;
    if (value) {
        // A display made earlier comes back with its old place and scale.
        if (mStatsDisplay)
            mStage->addChild(mStatsDisplay);
        else
            showStatsAt();
    } else {
        // Reached only when showStats() was true, so the display exists.
        mStatsDisplay->removeFromParent();
    }
}

void Engine::showStatsAt(std::string_view hAlign, std::string_view vAlign, double scale)
{
    if (!context()) {
        // Once the root exists, with the same arguments, once.
        if (mPendingStats.empty())
            addEventListener(events::Event::ROOT_CREATED,
                             events::EventDispatcher::Listener(this, &Engine::onRootCreated));
        // One listener serves all waiting calls. They are replayed in order, so the last one
        // settles the place.
        mPendingStats.push_back({std::string(hAlign), std::string(vAlign), scale});
        return;
    }
    if (!mStatsDisplay) {
        mStatsDisplay = base::make<StatsDisplay>();
        mStatsDisplay->setTouchable(false);
        mStage->addChild(mStatsDisplay);
    }
    mStatsDisplay->setScaleX(scale);
    mStatsDisplay->setScaleY(scale);
    const double stageWidth = mStage->stageWidth(), stageHeight = mStage->stageHeight();
    // Read after the scale is set, so that the edges line up with the size seen on the stage.
    const double width = mStatsDisplay->width(), height = mStatsDisplay->height();
    // A word other than left or right centres the display on a whole unit: a stage of 640 and a
    // width of 75 give 282.5, placed at 282.
    if (hAlign == "left")
        mStatsDisplay->setX(0);
    else if (hAlign == "right")
        mStatsDisplay->setX(stageWidth - width);
    else
        mStatsDisplay->setX(base::toInt32((stageWidth - width) / 2));
    if (vAlign == "top")
        mStatsDisplay->setY(0);
    else if (vAlign == "bottom")
        mStatsDisplay->setY(stageHeight - height);
    else
        mStatsDisplay->setY(base::toInt32((stageHeight - height) / 2));
}

} // namespace engine::core
