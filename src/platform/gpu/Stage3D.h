#pragma once
// The GPU surface of the native stage: it makes the one Context3D and remakes it after the device
// is lost. Which backend it uses is fixed when it is made: recording (unit tests), headless (EGL)
// or an SDL window.
//
// requestContext3D makes the context at once, so context3D() is usable on return, and tells the
// "context created" listener later, through the loop, as the runtime does; when no context can be
// made the "error" listener hears why, also through the loop. simulateContextLoss() takes the
// device away (the old context reads "Disposed") and makes a new context, announced the same way.
#include "platform/gpu/GpuOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace platform {

class Context3D;
class GpuDevice;

class Stage3D : public std::enable_shared_from_this<Stage3D> {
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

    // The "context3DCreate" and "error" events of the surface.
    void setContextCreatedListener(std::function<void()> listener) { created_ = std::move(listener); }
    void setErrorListener(std::function<void(int errorID, const std::string& text)> listener)
    {
        error_ = std::move(listener);
    }

    void simulateContextLoss();

private:
    void makeContext();
    void applyOrigin();

    DeviceFactory factory_;
    std::shared_ptr<Context3D> context_;
    std::function<void()> created_;
    std::function<void(int, const std::string&)> error_;
    double x_ = 0, y_ = 0;
    bool visible_ = true;
};

} // namespace platform
