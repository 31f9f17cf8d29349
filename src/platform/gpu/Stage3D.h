#pragma once
// The GPU surface of the native stage: it makes the one Context3D and remakes it after the device
// is lost. Which backend it uses is fixed when it is made: recording (unit tests), headless (EGL)
// or an SDL window.
//
// requestContext3D makes the context at once, so context3D() is usable on return, and dispatches
// "context3DCreate" later, from the loop, as the runtime does; when no context can be made it
// dispatches an ErrorEvent "error" (id 3600, the reason as its text), also from the loop.
// simulateContextLoss() takes the device away (the old context reads "Disposed") and makes a new
// context, announced the same way. Made with base::make (the announcements need the shared owner).
#include "platform/EventDispatcher.h"
#include "platform/gpu/GpuOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace platform {

class Context3D;
class GpuDevice;

class Stage3D : public EventDispatcher {
public:
    using DeviceFactory = std::function<std::unique_ptr<GpuDevice>()>;

    explicit Stage3D(DeviceFactory factory);
    static std::shared_ptr<Stage3D> recording();
    static std::shared_ptr<Stage3D> headless(const GpuOptions& options = {});
    // The window must have been made with SDL_WINDOW_OPENGL after SdlWindowSurface::requestGlesAttributes().
    static std::shared_ptr<Stage3D> window(SDL_Window* window, const GpuOptions& options = {});

    // renderMode "auto" or "software"; profile one of the runtime's profile names.
    void requestContext3D(std::string_view renderMode = "auto", std::string_view profile = "baselineConstrained");
    const std::shared_ptr<Context3D>& context3D() const { return context_; }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // The error id of the "error" event sent when no context can be made.
    static constexpr int kContextUnavailable = 3600;

    void simulateContextLoss();

private:
    void makeContext();
    void applyOrigin();

    DeviceFactory factory_;
    std::shared_ptr<Context3D> context_;
    double x_ = 0, y_ = 0;
    bool visible_ = true;
};

} // namespace platform
