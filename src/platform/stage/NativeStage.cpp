/*
 * Runs the stage that shows the GPU scene and takes the player's input, with an SDL window or
 * without one. The factories make the stage, add its GPU surface and hook its presents so that the
 * children are drawn over the scene. In a window, pump turns SDL events into inject calls, the
 * same ones that drive a headless stage; these update focus, button and touch state, hand typing
 * to the focused child and dispatch events. Listeners may change the stage in the middle of a
 * call, so several methods hold references and read state again after dispatching.
 */
#include "platform/stage/NativeStage.h"

#include "base/Error.h"
#include "base/Point.h"
#include "platform/Event.h"
#include "platform/Loop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/GlDevice.h"
#include "platform/gpu/SdlWindowSurface.h"
#include "platform/gpu/Stage3D.h"
#include "platform/native/Capabilities.h"
#include "platform/native/Mouse.h"
#include "platform/native/Multitouch.h"
#include "platform/native/NativeApplication.h"
#include "platform/stage/KeyMapping.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/MouseEvent.h"
#include "platform/stage/NativeChild.h"
#include "platform/stage/NativeOverlay.h"
#include "platform/stage/TouchEvent.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

void checkSide(int width, int height)
{
    if (width < 1 || height < 1 || width > NativeStage::kMaxSide || height > NativeStage::kMaxSide)
        throw base::ArgumentError("The stage size " + std::to_string(width) + " x " + std::to_string(height) +
                                  " is outside 1 to " + std::to_string(NativeStage::kMaxSide) + " pixels a side.");
}

[[noreturn]] void unknownType(std::string_view type)
{
    throw base::ArgumentError("Error #2008: Parameter type must be one of the accepted values (\"" +
                                  std::string(type) + "\").",
                              2008);
}

// A surface position in whole pixels, as the GPU surface takes it.
double pixel(double v)
{
    // NaN and infinity give 0. The overlay's origin and the copy in snapshot both use this
    // rounding, so children and scene stay aligned.
    return std::isfinite(v) ? std::round(std::clamp(v, -1e6, 1e6)) : 0;
}

InputModifiers modifiersOf(Uint16 mod)
{
    InputModifiers m;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    m.shift = (mod & KMOD_SHIFT) != 0;
    return m;
}

} // namespace

// The SDL window and what belongs to it. The GPU surface reaches it weakly, so a context asked
// for after the window closed is refused instead of drawing into freed memory.
struct NativeStage::Window {
    SDL_Window* window = nullptr;
    std::map<SDL_SystemCursor, SDL_Cursor*> cursors;

    Window()
    {
        // Touches are reported as touches only; the stage makes the primary point's mouse events.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw base::Error(std::string("No window: SDL video cannot start (") + SDL_GetError() + ")");
        // Where no display server answers, SDL falls back to drivers that show nothing.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
            // A constructor that throws gets no destructor call, so the count taken above is given
            // back here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw base::Error("No window: no display server answered (SDL's video driver is \"" + driver + "\")");
        }
        // The display connection, once open, stays open for the run: closing it unloads the GL
        // driver, and a window opened later (a test's, a second run's) would load it all again.
        static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        (void)kept;
    }
    ~Window()
    {
        for (auto& [kind, cursor] : cursors)
            SDL_FreeCursor(cursor);
        if (window)
            SDL_DestroyWindow(window);
        // Cursors and window have to go before this. SDL counts the starts of a subsystem: this
        // gives back the window's own, while the one kept for the run holds the display open.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void showCursor(const std::string& name)
    {
        const SDL_SystemCursor kind = name == Mouse::BUTTON || name == Mouse::HAND ? SDL_SYSTEM_CURSOR_HAND
                                      : name == Mouse::IBEAM                      ? SDL_SYSTEM_CURSOR_IBEAM
                                                                                  : SDL_SYSTEM_CURSOR_ARROW;
        // Each shape is made once and kept until the window goes. If SDL can't make it, the entry
        // stays null, the pointer keeps its present look and the next call tries again.
        SDL_Cursor*& cursor = cursors[kind];
        if (!cursor)
            cursor = SDL_CreateSystemCursor(kind);
        if (cursor)
            SDL_SetCursor(cursor);
    }

    // Window coordinates to drawable pixels (they differ on high-density screens).
    void scale(double& x, double& y) const
    {
        // A window of 800 x 600 with a drawable of 1600 x 1200 turns (100, 50) into (200, 100). A
        // zero window size leaves the point unchanged, which avoids a division by zero.
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        if (ww > 0 && wh > 0) {
            x = x * dw / ww;
            y = y * dh / wh;
        }
    }
};

std::shared_ptr<NativeStage> NativeStage::headless(int width, int height, HeadlessGpu gpu, const GpuOptions& options)
{
    checkSide(width, height);
    auto stage = base::make<NativeStage>(Private{}, width, height);
    stage->stage3Ds_.push_back(gpu == HeadlessGpu::Recording ? Stage3D::recording() : Stage3D::headless(options));
    stage->hookPresents();
    return stage;
}

bool NativeStage::displayNamed()
{
    auto named = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

std::shared_ptr<NativeStage> NativeStage::window(int width, int height, const std::string& title,
                                                 const GpuOptions& options)
{
    checkSide(width, height);
    auto win = std::make_shared<Window>();
    // SDL reads the GL attributes when it creates the window, so they have to be set before that
    // call.
    SdlWindowSurface::requestGlesAttributes();
    win->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win->window)
        throw base::Error(std::string("No window: ") + SDL_GetError());

    int dw = width, dh = height;
    SDL_GL_GetDrawableSize(win->window, &dw, &dh);
    // The stage is sized in drawable pixels, which can outnumber the requested ones on a
    // high-density screen: 800 may become 1600.
    auto stage = base::make<NativeStage>(Private{}, std::clamp(dw, 1, kMaxSide), std::clamp(dh, 1, kMaxSide));
    stage->window_ = win;

    const int display = SDL_GetWindowDisplayIndex(win->window);
    SDL_DisplayMode mode;
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        stage->fullScreenWidth_ = uint32_t(mode.w);
        stage->fullScreenHeight_ = uint32_t(mode.h);
    }
    // The device facts a window can tell.
    float ddpi = 0;
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && std::isfinite(ddpi) && ddpi > 0)
        Capabilities::setScreenDPI(ddpi);
    Mouse::setSupportsCursor(true);
    std::weak_ptr<Window> weak = win;
    // The hook is kept by Mouse beyond this call, so it holds the window weakly; a strong
    // reference would keep the window open after its stage had gone.
    Mouse::setCursorHook([weak](const std::string& name) {
        if (auto w = weak.lock())
            w->showCursor(name);
    });
    win->showCursor(Mouse::cursor());

    stage->stage3Ds_.push_back(base::make<Stage3D>([weak, options]() -> std::unique_ptr<GpuDevice> {
        auto w = weak.lock();
        if (!w)
            throw base::Error("The window is closed");
        return std::make_unique<GlDevice>(std::make_unique<SdlWindowSurface>(w->window), options);
    }));
    stage->hookPresents();
    Loop::instance().addPollHook(Loop::PollHook(stage.get(), &NativeStage::pump));
    return stage;
}

// A square stage counts as portrait. Taking the shape here means that ORIENTATION_CHANGE answers a
// later turn, not the starting size.
NativeStage::NativeStage(Private, int width, int height)
    : width_(width), height_(height), portrait_(height >= width), fullScreenWidth_(uint32_t(width)),
      fullScreenHeight_(uint32_t(height))
{
    Loop::instance().addFrameHandler(Loop::FrameHandler(this, &NativeStage::onFrame));
}

// Waits for each surface's context instead of using one now, because a context can come later or
// be replaced; every CONTEXT3D_CREATE hooks the surface's current context afresh.
void NativeStage::hookPresents()
{
    overlay_ = std::make_unique<NativeOverlay>();
    for (const auto& s : stage3Ds_) {
        std::weak_ptr<Stage3D> surface = s;
        s->addEventListener(Event::CONTEXT3D_CREATE, Listener(this, [this, surface](Event&) {
            auto stage3D = surface.lock();
            if (!stage3D || !stage3D->context3D())
                return;
            const std::shared_ptr<Context3D>& created = stage3D->context3D();
            // The stage owns the surfaces, and through them the context that stores this function,
            // so strong references here would form a cycle and keep them all alive.
            created->setBeforePresent([weak = std::weak_ptr<NativeStage>(sharedAs<NativeStage>()), surface,
                                       presenting = std::weak_ptr<Context3D>(created)](Context3D& context) {
                auto stage = weak.lock();
                if (!stage)
                    return;
                // The back buffer shows at the surface's position, in whole pixels.
                base::Point origin;
                if (auto s = surface.lock())
                    origin = {pixel(s->x()), pixel(s->y())};
                stage->overlay_->draw(context, stage->children_, origin);
                // Remembers which context presented last, for snapshot. The callback receives a
                // plain reference, hence the weak pointer captured beside it.
                stage->presented_ = presenting;
            });
        }));
    }
}

BitmapData NativeStage::snapshot() const
{
    BitmapData picture(width_, height_, false, 0xFF000000u | color_);
    const auto context = presented_.lock();
    // Once a context has presented, the overlay has already drawn the children into its back
    // buffer, so they are painted on the CPU only when no such live context is left.
    if (context && !context->disposed() && context->backBufferWidth() > 0 && context->backBufferHeight() > 0) {
        BitmapData back(context->backBufferWidth(), context->backBufferHeight(), false, 0xFF000000u | color_);
        context->drawToBitmapData(back);
        base::Point origin;
        if (!stage3Ds_.empty())
            origin = {pixel(stage3Ds_.front()->x()), pixel(stage3Ds_.front()->y())};
        picture.copyPixels(back, back.rect(), origin);
    } else {
        NativeOverlay::paint(picture, children_);
    }
    return picture;
}

NativeStage::~NativeStage()
{
    // The loop drops the frame handler and poll hook of a stage that is gone.
    if (window_) {
        Mouse::setCursorHook(nullptr);
        // Contexts are disposed while window_ still exists, since their GL surface uses its
        // window; another holder could otherwise keep a context working longer than the stage.
        for (const auto& s : stage3Ds_) {
            if (const auto& context = s->context3D())
                context->dispose();
        }
    }
}

void NativeStage::setScaleMode(std::string_view mode)
{
    if (mode != "exactFit" && mode != "noBorder" && mode != "noScale" && mode != "showAll")
        throw base::ArgumentError("Error #2008: Parameter scaleMode must be one of the accepted values.", 2008);
    scaleMode_ = std::string(mode);
}

void NativeStage::onFrame(double)
{
    Event e(Event::ENTER_FRAME);
    dispatchEvent(e);
}

void NativeStage::setFocus(const std::shared_ptr<base::Object>& object)
{
    auto old = focus_.lock();
    if (old == object)
        return;
    // The new focus is stored before any event, so a "focusOut" listener sees it and may call
    // setFocus again. If A loses the focus to B and A's listener moves it to C, the inner call
    // sends "focusIn" to C and the outer one skips B's.
    focus_ = object;
    if (auto* d = dynamic_cast<EventDispatcher*>(old.get())) {
        Event e("focusOut");
        d->dispatchEvent(e);
    }
    // A listener may have moved the focus on already.
    if (focus_.lock() == object) {
        if (auto* d = dynamic_cast<EventDispatcher*>(object.get())) {
            Event e("focusIn");
            d->dispatchEvent(e);
        }
    }
    updateTextInput();
}

// Gives the focused object only if it is a NativeChild still in children_, otherwise null. The
// result is a plain pointer that holds no reference, so callers that run child code lock focus_ as
// well.
NativeChild* NativeStage::focusedChild() const
{
    auto* child = dynamic_cast<NativeChild*>(focus_.lock().get());
    return child && contains(child) ? child : nullptr;
}

void NativeStage::updateTextInput()
{
    if (!window_)
        return;
    NativeChild* child = focusedChild();
    if (child) {
        // The rectangle is sent on every call, even with input already on, because the caret may
        // have moved; starting and stopping happen only on a change.
        const base::Rectangle r = child->inputRect();
        SDL_Rect rect{int(r.x), int(r.y), int(r.width), int(r.height)};
        SDL_SetTextInputRect(&rect);
        if (!textInputOn_)
            SDL_StartTextInput();
        textInputOn_ = true;
    } else if (textInputOn_) {
        SDL_StopTextInput();
        textInputOn_ = false;
    }
}

void NativeStage::addChild(const std::shared_ptr<NativeChild>& child)
{
    if (!child)
        throw base::ArgumentError("Parameter child must be non-null.", 2007);
    // Leaving the other stage also takes away the focus the child had there. The new link is set
    // last, or this removal would reset it.
    if (auto other = child->stage_.lock(); other && other.get() != this)
        other->removeChild(child.get());
    auto keep = child;
    // Adding a child again moves it to the top and leaves its focus alone: with A, B in the list,
    // adding A gives B, A.
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    children_.push_back(child);
    child->stage_ = sharedAs<NativeStage>();
}

void NativeStage::removeChild(const NativeChild* child)
{
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    auto keep = *it;
    children_.erase(it);
    keep->stage_.reset();
    // By now the child is out of the list and has no stage, so its "focusOut" listeners already
    // find it removed.
    if (dynamic_cast<NativeChild*>(focus_.lock().get()) == child)
        setFocus(nullptr);
}

bool NativeStage::contains(const NativeChild* child) const
{
    return std::any_of(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
}

void NativeStage::injectText(std::string_view utf8)
{
    if (NativeChild* child = focusedChild()) {
        // A listener may remove the child while it handles the text; this reference keeps it alive
        // until inputText returns. injectComposition and injectKey do the same.
        auto keep = focus_.lock();
        child->inputText(utf8);
    }
}

void NativeStage::injectComposition(std::string_view utf8)
{
    if (NativeChild* child = focusedChild()) {
        auto keep = focus_.lock();
        child->inputComposition(utf8);
    }
}

void NativeStage::injectMouse(std::string_view type, double x, double y, InputModifiers modifiers)
{
    if (type == MouseEvent::MOUSE_DOWN) {
        // Set before the event is built, so a press reports the button as held and a release as
        // not held.
        buttonDown_ = true;
        // The topmost child under the press takes the focus.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if ((*it)->takesFocusAt(x, y)) {
                // setFocus runs listeners that may change children_ and spoil the iterator, so the
                // child is copied out first and the loop ends without using the iterator again.
                auto child = *it;
                setFocus(std::dynamic_pointer_cast<base::Object>(child));
                child->pressedAt(x, y);
                // setFocus returns early when the child already had the focus, and pressedAt may
                // move the caret, so the input rectangle is sent again.
                updateTextInput();
                break;
            }
        }
    }
    else if (type == MouseEvent::MOUSE_UP)
        buttonDown_ = false;
    else if (type != MouseEvent::MOUSE_MOVE)
        unknownType(type);
    MouseEvent e(std::string(type), true, false, x, y, modifiers.ctrl, modifiers.alt, modifiers.shift, buttonDown_);
    dispatchEvent(e);
}

void NativeStage::injectWheel(double x, double y, int32_t delta, InputModifiers modifiers)
{
    MouseEvent e(MouseEvent::MOUSE_WHEEL, true, false, x, y, modifiers.ctrl, modifiers.alt, modifiers.shift,
                 buttonDown_, delta);
    dispatchEvent(e);
}

void NativeStage::injectTouch(std::string_view type, int touchPointID, double x, double y, double pressure,
                              double sizeX, double sizeY, InputModifiers modifiers)
{
    const char* mouseType = nullptr;
    const auto down = std::find(touchesDown_.begin(), touchesDown_.end(), touchPointID);
    if (type == TouchEvent::TOUCH_BEGIN) {
        mouseType = MouseEvent::MOUSE_DOWN;
        // Only a finger that lands while none is down becomes primary. With 0 and 1 down, lifting
        // 0 doesn't promote 1, and no new primary comes until 1 has lifted too.
        if (touchesDown_.empty())
            primaryTouch_ = touchPointID;
        if (down == touchesDown_.end())
            touchesDown_.push_back(touchPointID);
    } else if (type == TouchEvent::TOUCH_MOVE) {
        mouseType = MouseEvent::MOUSE_MOVE;
    } else if (type == TouchEvent::TOUCH_END) {
        mouseType = MouseEvent::MOUSE_UP;
        if (down != touchesDown_.end())
            touchesDown_.erase(down);
    } else {
        unknownType(type);
    }
    // Read before the reset below, so the primary finger's TOUCH_END is still marked primary and
    // still makes a "mouseUp".
    const bool primary = primaryTouch_ == touchPointID;
    if (type == TouchEvent::TOUCH_END && primary)
        primaryTouch_.reset();

    if (Multitouch::inputMode() == "touchPoint") {
        TouchEvent e(std::string(type), true, false, touchPointID, primary, x, y, sizeX, sizeY, pressure,
                     modifiers.ctrl, modifiers.alt, modifiers.shift);
        dispatchEvent(e);
    }
    if (primary)
        injectMouse(mouseType, x, y, modifiers);
}

bool NativeStage::injectKey(std::string_view type, uint32_t keyCode, uint32_t charCode, uint32_t keyLocation,
                            InputModifiers modifiers)
{
    if (type != KeyboardEvent::KEY_DOWN && type != KeyboardEvent::KEY_UP)
        unknownType(type);
    // Only a key press can be cancelled; a release is built as not cancelable.
    KeyboardEvent e(std::string(type), true, type == KeyboardEvent::KEY_DOWN, charCode, keyCode, keyLocation,
                    modifiers.ctrl, modifiers.alt, modifiers.shift);
    if (NativeChild* child = focusedChild()) {
        auto keep = focus_.lock();
        // The child sees the key first and may hold it back from the stage's listeners; the result
        // then tells whether the default action is still allowed.
        if (!child->inputKey(e))
            return !e.isDefaultPrevented();
    }
    return dispatchEvent(e);
}

void NativeStage::resize(int width, int height)
{
    checkSide(width, height);
    if (window_)
        SDL_SetWindowSize(window_->window, width, height);
    // The stage takes its size now instead of waiting for the window's event. If that event brings
    // the same size, setSize returns early and RESIZE isn't sent twice.
    setSize(width, height);
}

void NativeStage::setSize(int width, int height)
{
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    auto keep = sharedAs<NativeStage>(); // a listener may drop the last reference
    Event e(Event::RESIZE);
    dispatchEvent(e);
    // Read after "resize": a listener that resized again has had its own say, and a turn taken
    // back inside it is no turn.
    const bool portrait = height_ >= width_;
    // Going from 600 x 800 to 800 x 600 sends RESIZE, then ORIENTATION_CHANGE. If a resize made
    // inside a RESIZE listener already announced the turn, portrait_ is up to date and nothing
    // more is sent.
    if (portrait != portrait_) {
        portrait_ = portrait;
        Event turned(Event::ORIENTATION_CHANGE);
        dispatchEvent(turned);
    }
}

void NativeStage::activate()
{
    if (active_)
        return;
    // The flag changes first, so a listener that calls activate again returns at once. The
    // application is told before the stage's own listeners; deactivate keeps the same order.
    active_ = true;
    NativeApplication::nativeApplication()->notifyActivated();
    Event e(Event::ACTIVATE);
    dispatchEvent(e);
}

void NativeStage::deactivate()
{
    if (!active_)
        return;
    active_ = false;
    NativeApplication::nativeApplication()->notifyDeactivated();
    Event e(Event::DEACTIVATE);
    dispatchEvent(e);
}

void NativeStage::pump()
{
    if (!window_)
        return;
    auto keep = sharedAs<NativeStage>(); // a listener may drop the last reference
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // Each window event is one delivery: what a listener throws is traced and the rest go on.
        try {
            switch (ev.type) {
            case SDL_QUIT:
                closed_ = true;
                Loop::instance().quit();
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int dw = 0, dh = 0;
                    SDL_GL_GetDrawableSize(window_->window, &dw, &dh);
                    setSize(dw, dh);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    activate();
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    deactivate();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches arrive as finger events, so mouse events made from them are skipped;
                // otherwise one tap would count twice. Buttons other than the left are ignored.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                    break;
                double x = ev.button.x, y = ev.button.y;
                window_->scale(x, y);
                injectMouse(ev.type == SDL_MOUSEBUTTONDOWN ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP, x, y,
                            modifiersOf(Uint16(SDL_GetModState())));
                break;
            }
            case SDL_MOUSEMOTION: {
                if (ev.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                double x = ev.motion.x, y = ev.motion.y;
                window_->scale(x, y);
                injectMouse(MouseEvent::MOUSE_MOVE, x, y, modifiersOf(Uint16(SDL_GetModState())));
                break;
            }
            case SDL_MOUSEWHEEL: {
                // The delta is taken as the system gives it, so a reversed ("natural") setting
                // of the user's is kept.
                if (ev.wheel.which == SDL_TOUCH_MOUSEID || ev.wheel.y == 0)
                    break;
#if SDL_VERSION_ATLEAST(2, 26, 0)
                double x = ev.wheel.mouseX, y = ev.wheel.mouseY;
#else
                // SDL before 2.26 gives no pointer position with the wheel event, so the pointer's
                // present place is asked for.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                double x = mx, y = my;
#endif
                window_->scale(x, y);
                injectWheel(x, y, ev.wheel.y, modifiersOf(Uint16(SDL_GetModState())));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const int64_t finger = int64_t(ev.tfinger.fingerId);
                auto it = fingerIds_.find(finger);
                // SDL's finger ids can be large 64-bit values, while the stage numbers fingers
                // from 0. A move or lift of a finger with no entry is dropped.
                if (it == fingerIds_.end()) {
                    if (ev.type != SDL_FINGERDOWN)
                        break;
                    // The lowest number no finger down has.
                    int id = 0;
                    while (std::any_of(fingerIds_.begin(), fingerIds_.end(),
                                       [id](const auto& entry) { return entry.second == id; }))
                        ++id;
                    it = fingerIds_.emplace(finger, id).first;
                }
                // Copied out because a lift erases the entry before the number is used.
                const int id = it->second;
                if (ev.type == SDL_FINGERUP)
                    fingerIds_.erase(it);
                const char* type = ev.type == SDL_FINGERDOWN   ? TouchEvent::TOUCH_BEGIN
                                   : ev.type == SDL_FINGERUP ? TouchEvent::TOUCH_END
                                                             : TouchEvent::TOUCH_MOVE;
                // SDL gives finger positions as fractions of the window, so 0.5 on an 800-wide
                // stage is 400, with no drawable scaling needed. The event has no contact size, so
                // 1 x 1 is passed.
                injectTouch(type, id, double(ev.tfinger.x) * width_, double(ev.tfinger.y) * height_,
                            ev.tfinger.pressure, 1, 1, modifiersOf(Uint16(SDL_GetModState())));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyMapping::Key key = KeyMapping::fromWindow(ev.key.keysym.sym, ev.key.keysym.mod);
                if (key.code == 0)
                    break;
                // The modifiers are those stored with the key event, not the keyboard's present
                // state that the pointer events use.
                injectKey(ev.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, key.code,
                          key.charCode, key.location, modifiersOf(ev.key.keysym.mod));
                break;
            }
            case SDL_TEXTINPUT: injectText(ev.text.text); break;
            case SDL_TEXTEDITING: injectComposition(ev.edit.text); break;
            default: break;
            }
        } catch (...) {
            Loop::reportUncaught("a window event");
        }
    }
}

} // namespace platform
