#pragma once
// The driver of the display engine: binds the engine to the native stage and its GPU surface and
// runs one frame on every native "enterFrame".
//
// One frame (`nextFrame`): the time since the last frame, uncapped; then, while started, the touch
// processor delivers the touches queued since the last frame, the stage broadcasts "enterFrame",
// the default juggler advances (tweens, delayed calls, control validation), and last the stage is
// rendered and presented. A stopped engine still renders every frame but advances nothing and
// drops touches and keys.
//
// The GPU context is asked for at construction and arrives later through the Stage3D's
// "context3DCreate"; then the program registry starts empty, the viewport is applied, and the root
// is made once from the root class and put at the bottom of the stage ("rootCreated"). A second
// context (the first was lost) is refused with a fatal-error text unless `handleLostContext` was
// set before the engine was made; with it the engine starts again on the new context and keeps its
// stage and root.
//
// Native pointer events are mapped through the viewport into stage coordinates and queued on the
// touch processor; keys and resizes are passed on to the stage as engine events.
//
// Fatal-error texts are classic text fields on the native stage, above the GPU drawing: laid out
// in stage coordinates and placed through the viewport (again at each render while a context
// exists). The native stage draws them over the scene at present, and paints them into its
// snapshot when there is no context to present.
//
// Ownership: holds the stage (and through it the root), the default juggler, the render support,
// the touch processor, its fatal-error texts (which the native stage also holds while they show)
// and the statistics display; refers to the native stage and the Stage3D (shared) and listens to
// them through callbacks that never keep the engine alive.
// Made with base::make; the statics follow the instance made current last.
#include "base/Class.h"
#include "base/Rectangle.h"
#include "base/Value.h"
#include "engine/core/RenderContext.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Event;
class NativeStage;
class Stage3D;
class TextField;
} // namespace platform

namespace engine::animation {
class Juggler;
}
namespace engine::display {
class DisplayObject;
class Stage;
} // namespace engine::display

namespace engine::core {

class RenderSupport;
class StatsDisplay;
class TouchProcessor;

class Engine : public RenderContext {
    struct Private {
        explicit Private() = default;
    };

public:
    static constexpr const char* VERSION = "1.3";

    // The application's root class: its one instance is made when the first context arrives.
    using RootClass = base::Class<display::DisplayObject>;

    // Makes the engine and makes it current. ArgumentError "Stage must not be null" / "Root class
    // must not be null". No viewport covers the native stage; no Stage3D takes the native stage's
    // first. The context is asked for with the render mode and profile at once; a refusal shows
    // the fatal text "Context3D error: ..." and the engine runs on without a context.
    static std::shared_ptr<Engine> create(RootClass rootClass, std::shared_ptr<platform::NativeStage> nativeStage,
                                          std::optional<base::Rectangle> viewPort = std::nullopt,
                                          std::shared_ptr<platform::Stage3D> stage3D = nullptr,
                                          std::string_view renderMode = "auto",
                                          std::string_view profile = "baselineConstrained");
    Engine(Private, RootClass rootClass, std::shared_ptr<platform::NativeStage> nativeStage,
           std::optional<base::Rectangle> viewPort, std::shared_ptr<platform::Stage3D> stage3D);
    ~Engine() override;

    // The instance made current last, or null (none made, or the current one was disposed).
    static std::shared_ptr<Engine> current();
    // The current instance's default juggler, or null.
    static std::shared_ptr<animation::Juggler> currentJuggler();
    // (RenderContext::currentContext and currentContentScaleFactor serve Engine.context and
    // Engine.contentScaleFactor: null and 1 without an instance.)

    // Whether the platform delivers touch points ("touchPoint" input mode). Setting it while an
    // instance exists: IllegalOperationError.
    static bool multitouchEnabled();
    static void setMultitouchEnabled(bool value);
    // Whether a lost context is rebuilt. Setting it while an instance exists: IllegalOperationError.
    static bool handleLostContext() { return RenderContext::handleLostContext(); }
    static void setHandleLostContext(bool value);

    // Stops, removes every listener, disposes what the engine owns (and the context unless it is
    // shared) and stops being current. The juggler and the custom data stay.
    void dispose() override;

    void start();
    void stop();
    bool isStarted() const { return mStarted; }

    // One frame: advance by the time since the last one, then render (unless frames are not drawn).
    void nextFrame();
    // Whether nextFrame draws and presents (on by default). Off, frames only advance: what the
    // stage shows is drawn by an explicit render, as a stepped run that reads only some pictures
    // does. The frames' logic reads nothing the drawing does (native text inputs take their place
    // on the screen at the next render).
    void setFramesDrawn(bool drawn) { mFramesDrawn = drawn; }
    bool framesDrawn() const { return mFramesDrawn; }
    // Touches, then the stage's "enterFrame", then the juggler.
    void advanceTime(double passedTime);
    // Draws the stage into the back buffer and presents it; nothing while no valid context exists.
    void render();

    const std::shared_ptr<display::Stage>& stage() const { return mStage; }
    const std::shared_ptr<animation::Juggler>& juggler() const { return mJuggler; }
    const std::shared_ptr<platform::Stage3D>& stage3D() const { return mStage3D; }
    const std::shared_ptr<platform::NativeStage>& nativeStage() const { return mNativeStage; }
    // Null until the context arrived.
    const std::shared_ptr<display::DisplayObject>& root() const { return mRoot; }
    // The fatal-error texts shown, oldest first; they leave the native stage at dispose.
    std::vector<std::shared_ptr<platform::TextField>> fatalTexts() const;
    const std::shared_ptr<TouchProcessor>& touchProcessor() const { return mTouchProcessor; }
    const std::shared_ptr<RenderSupport>& renderSupport() const { return mSupport; }
    std::map<const void*, base::Value>& customData() { return mCustomData; }
    const std::string& profile() const { return mProfile; }

    // The viewport in native pixels. Changes to the rectangle, or a new one, take effect at the
    // next render.
    base::Rectangle& viewPort() { return mViewPort; }
    void setViewPort(const base::Rectangle& value) { mViewPort = value; }
    // The viewport as last applied, clipped to the native stage.
    const base::Rectangle& clippedViewPort() const { return mClippedViewPort; }
    // Viewport width / stage width.
    double contentScaleFactor() const override;

    std::int32_t antiAliasing() const { return mAntiAliasing; }
    void setAntiAliasing(std::int32_t value);
    bool enableErrorChecking() const { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool value);
    bool simulateMultitouch() const { return mSimulateMultitouch; }
    void setSimulateMultitouch(bool value);
    bool shareContext() const { return mShareContext; }
    void setShareContext(bool value) { mShareContext = value; }

    bool showStats() const;
    void setShowStats(bool value);
    // hAlign "left", "right" or centred; vAlign "top", "bottom" or centred. Before the context
    // exists the call waits for "rootCreated".
    void showStatsAt(std::string_view hAlign = "left", std::string_view vAlign = "top", double scale = 1);
    const std::shared_ptr<StatsDisplay>& statsDisplay() const { return mStatsDisplay; }

    // The pointer events the engine listens to: the mouse's while a cursor exists or multitouch is
    // off, the touch points' otherwise.
    static std::vector<std::string> touchEventTypes();

private:
    // Makes what the engine owns and listens to the native stage; runs once the engine is current.
    void build();
    void requestContext(std::string_view renderMode, std::string_view profile);
    void initialize();
    void initializeGraphicsAPI();
    void initializeRoot();
    void updateViewPort(bool forceUpdate = false);
    // Places the fatal texts on the native stage: stage coordinates through the viewport.
    void placeFatalTexts();
    void showFatalError(const std::string& message);

    void onStage3DError(platform::Event& event);
    void onContextCreated(platform::Event& event);
    void onEnterFrame(platform::Event& event);
    void onKey(platform::Event& event);
    void onResize(platform::Event& event);
    void onTouch(platform::Event& event);
    void onSharedContextTimer();
    void onRootCreated();

    struct StatsRequest {
        std::string hAlign;
        std::string vAlign;
        double scale;
    };

    std::shared_ptr<platform::Stage3D> mStage3D;
    std::shared_ptr<display::Stage> mStage;
    RootClass mRootClass;
    std::shared_ptr<display::DisplayObject> mRoot;
    std::shared_ptr<animation::Juggler> mJuggler;
    bool mStarted = false;
    std::shared_ptr<RenderSupport> mSupport;
    std::shared_ptr<TouchProcessor> mTouchProcessor;
    std::int32_t mAntiAliasing = 0;
    bool mSimulateMultitouch = false;
    bool mEnableErrorChecking = false;
    double mLastFrameTimestamp = 0;
    bool mLeftMouseDown = false;
    std::shared_ptr<StatsDisplay> mStatsDisplay;
    bool mShareContext = false;
    std::string mProfile;
    base::Rectangle mViewPort;
    base::Rectangle mPreviousViewPort;
    base::Rectangle mClippedViewPort;
    std::shared_ptr<platform::NativeStage> mNativeStage;
    struct FatalText {
        std::shared_ptr<platform::TextField> field;
        double x; // in stage coordinates
        double y;
    };
    std::vector<FatalText> mFatalTexts;
    std::map<const void*, base::Value> mCustomData;
    std::vector<std::string> mTouchEventTypes; // as listened to at construction
    std::vector<StatsRequest> mPendingStats;   // showStatsAt calls waiting for the root
    bool mDisposed = false;
    bool mFramesDrawn = true;
};

} // namespace engine::core
