#pragma once
// The native stage: the surface the display engine draws on and the source of its frame, pointer,
// key, resize and focus events.
//
// In a window (SDL2, resizable) the stage is the window's drawable area; the window's events are
// pumped by a poll hook of the loop each turn. Headless, the stage is a size without a window (640
// x 960 unless told otherwise) and tests or scripts deliver the input with the inject calls, which
// dispatch exactly what the window would. Either way the stage dispatches "enterFrame" from the
// loop's frame handler, so frames follow the loop's clock (stepped 1/60 s at a time on the manual
// clock).
//
// Pointer input: mouse buttons and motion become "mouseDown", "mouseMove" and "mouseUp" (left
// button only); each notch of the vertical wheel becomes "mouseWheel" at the pointer, with the
// notches turned as its delta (sideways scrolling is not the runtime's and is dropped). Touches become "touchBegin", "touchMove" and "touchEnd" while
// Multitouch::inputMode() is "touchPoint"; the primary touch point (the first finger down while
// no other was) also gives the matching mouse event, whatever the input mode. Keys give "keyDown"
// (cancelable) and "keyUp" with the runtime's key codes; Escape is the phone's back key. Focus
// changes of the window give "activate" and "deactivate" here and on the native application,
// once per change.
//
// Size and orientation: a new size gives "resize"; when it also turns the stage between portrait
// (height at least the width) and landscape (width greater than height), "orientationChange"
// follows the "resize". A window has no turning of its own: the turn is read from its size, the
// way a phone's screen turning reaches the window; headless, resize() is the way to turn.
//
// Children: text fields and native text inputs shown above the GPU scene (NativeChild). A press
// on one that takes the focus there makes it the stage's focus; the focus receives the typed text,
// the input method's composition and the keys before the stage does (in a window through SDL's
// text input, which runs while a child has the focus; headless through injectText and
// injectComposition). Focus changes send "focusOut" to the object that loses the focus and
// "focusIn" to the one that gains it. What the children show is drawn over the GPU scene at
// each present of the stage's context (NativeOverlay), in a window and headless alike; while
// no live context has presented (none could be made, or it was lost), `snapshot` paints them
// over the stage colour instead, so a picture of the stage always carries them.
//
// Owns its one Stage3D (a window surface in a window; EGL or the recording backend headless) and,
// in a window, the window: when the stage goes, the context is disposed with it. Made with the
// factories below; hold it in a shared_ptr.
#include "platform/EventDispatcher.h"
#include "platform/gpu/GpuOptions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BitmapData;
class Context3D;
class NativeChild;
class NativeOverlay;
class Stage3D;

// The modifier keys held with a pointer or key event.
struct InputModifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

class NativeStage : public EventDispatcher {
    struct Private {
        explicit Private() = default;
    };

public:
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 960;
    // Stage sides run from 1 to this many pixels (the largest back buffer).
    static constexpr int kMaxSide = 4096;

    // The GPU behind a headless stage: Mesa's surfaceless EGL, or the recording backend of unit tests.
    enum class HeadlessGpu { Egl, Recording };

    // ArgumentError for a side outside 1 to kMaxSide.
    static std::shared_ptr<NativeStage> headless(int width = kDesignWidth, int height = kDesignHeight,
                                                 HeadlessGpu gpu = HeadlessGpu::Egl, const GpuOptions& options = {});
    // Whether the environment names a display server ($DISPLAY or $WAYLAND_DISPLAY).
    static bool displayNamed();
    // Opens a resizable window of width x height pixels titled `title`, with an OpenGL ES 3 surface,
    // and reads the device facts it can give (screen density, a pointer). Throws base::Error saying
    // why when SDL's video cannot start or the window cannot be made.
    static std::shared_ptr<NativeStage> window(int width, int height, const std::string& title,
                                               const GpuOptions& options = {});

    NativeStage(Private, int width, int height);
    ~NativeStage() override;

    bool isWindow() const { return window_ != nullptr; }
    // True once the window was closed (the loop was asked to quit then).
    bool closed() const { return closed_; }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // The screen's size in pixels: the desktop's in a window, the first stage size headless.
    uint32_t fullScreenWidth() const { return fullScreenWidth_; }
    uint32_t fullScreenHeight() const { return fullScreenHeight_; }
    // The background colour 0xRRGGBB (white at first).
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFFu; }
    // "showAll" at first; "exactFit", "noBorder", "noScale" or "showAll", ArgumentError #2008
    // otherwise. The stage keeps the window's pixel size in every mode (the engine asks for
    // "noScale").
    const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(std::string_view mode);
    // "" (centred) at first; kept as given ("TL" is what the engine sets).
    const std::string& align() const { return align_; }
    void setAlign(std::string_view align) { align_ = std::string(align); }
    // "high" at first; kept as given (the shell asks for "low"). Drawing does not depend on it.
    const std::string& quality() const { return quality_; }
    void setQuality(std::string_view quality) { quality_ = std::string(quality); }
    // The object holding the keyboard focus (a native text input), or null. Held weakly.
    std::shared_ptr<base::Object> focus() const { return focus_.lock(); }
    // Sends "focusOut" and "focusIn" when the focus changes.
    void setFocus(const std::shared_ptr<base::Object>& object);

    // Adds the child on top (or moves it there); a child of another stage leaves that one first.
    void addChild(const std::shared_ptr<NativeChild>& child);
    // Takes the child off (it loses the focus if it had it); nothing for a child of another stage.
    void removeChild(const NativeChild* child);
    bool contains(const NativeChild* child) const;
    // Bottom first.
    const std::vector<std::shared_ptr<NativeChild>>& children() const { return children_; }
    // The GPU surfaces of the stage: always one.
    const std::vector<std::shared_ptr<Stage3D>>& stage3Ds() const { return stage3Ds_; }
    bool active() const { return active_; }
    // What the stage shows now, as an opaque picture of the stage's size: the back buffer of the
    // last frame the stage's live context presented (children included), placed where the GPU
    // surface is, over the stage colour; without such a context (none was made, it never
    // presented, or it was lost), the stage colour with the children painted over it.
    BitmapData snapshot() const;

    // Input, as the window delivers it; the way tests and scripts drive a headless stage.
    // Positions are stage pixels. An unknown type is an ArgumentError.
    void injectMouse(std::string_view type, double x, double y, InputModifiers modifiers = {});
    // A turn of the wheel by `delta` notches (positive away from the user) with the pointer at x, y.
    void injectWheel(double x, double y, int32_t delta, InputModifiers modifiers = {});
    void injectTouch(std::string_view type, int touchPointID, double x, double y, double pressure = 1, double sizeX = 1,
                     double sizeY = 1, InputModifiers modifiers = {});
    // Returns false when a listener prevented the default.
    bool injectKey(std::string_view type, uint32_t keyCode, uint32_t charCode = 0, uint32_t keyLocation = 0,
                   InputModifiers modifiers = {});
    // Typing delivered to the focus, as the window's text input delivers it: committed text, and
    // the input method's text in progress (empty when it ends). Nothing without a focused child.
    void injectText(std::string_view utf8);
    void injectComposition(std::string_view utf8);
    // A new stage size (the window is resized too); "resize" when it changed, then
    // "orientationChange" when the stage turned. ArgumentError for a side outside 1 to kMaxSide.
    void resize(int width, int height);
    void activate();
    void deactivate();

private:
    struct Window;

    void onFrame(double elapsedMs);
    void pump();
    void setSize(int width, int height);
    NativeChild* focusedChild() const;
    void updateTextInput();
    // Each new context of the stage's surface draws the children over the scene at present.
    void hookPresents();

    int width_;
    int height_;
    bool portrait_; // the orientation last announced
    uint32_t fullScreenWidth_;
    uint32_t fullScreenHeight_;
    uint32_t color_ = 0xFFFFFF;
    std::string scaleMode_ = "showAll";
    std::string align_;
    std::string quality_ = "high";
    std::weak_ptr<base::Object> focus_;
    std::vector<std::shared_ptr<NativeChild>> children_;
    bool textInputOn_ = false;
    std::unique_ptr<NativeOverlay> overlay_;
    std::weak_ptr<Context3D> presented_; // the context of the last present
    std::vector<std::shared_ptr<Stage3D>> stage3Ds_;
    bool active_ = true;
    bool closed_ = false;
    bool buttonDown_ = false;
    std::optional<int> primaryTouch_; // while it is down
    std::vector<int> touchesDown_;
    std::map<int64_t, int> fingerIds_; // the window's finger ids, numbered from 0 as they go down
    std::shared_ptr<Window> window_;
};

} // namespace platform
