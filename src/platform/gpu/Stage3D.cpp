/*
 * Turns a device factory into a live Context3D and announces each outcome through the main loop.
 * The three static makers differ just in the factory they store; makeContext runs it, both for a
 * first request and after a simulated loss. The context is stored before its event is posted, so
 * listeners find it ready.
 */
#include "platform/gpu/Stage3D.h"

#include "base/Error.h"
#include "platform/ErrorEvent.h"
#include "platform/Event.h"
#include "platform/PostToLoop.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/EglSurface.h"
#include "platform/gpu/GlDevice.h"
#include "platform/gpu/RecordingDevice.h"
#include "platform/gpu/SdlWindowSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

Stage3D::Stage3D(DeviceFactory factory) : factory_(std::move(factory)) {}

std::shared_ptr<Stage3D> Stage3D::recording()
{
    return base::make<Stage3D>([] { return std::make_unique<RecordingDevice>(); });
}

std::shared_ptr<Stage3D> Stage3D::headless(const GpuOptions& options)
{
    return base::make<Stage3D>(
        [options]() -> std::unique_ptr<GpuDevice> { return std::make_unique<GlDevice>(EglSurface::create(), options); });
}

std::shared_ptr<Stage3D> Stage3D::window(SDL_Window* window, const GpuOptions& options)
{
    return base::make<Stage3D>([window, options]() -> std::unique_ptr<GpuDevice> {
        return std::make_unique<GlDevice>(std::make_unique<SdlWindowSurface>(window), options);
    });
}

void Stage3D::requestContext3D(std::string_view renderMode, std::string_view profile)
{
    if (renderMode != "auto" && renderMode != "software")
        throw base::ArgumentError("requestContext3D: unknown render mode \"" + std::string(renderMode) + "\"");
    static constexpr std::array<std::string_view, 6> kProfiles = {
        "baselineConstrained", "baseline", "baselineExtended", "standardConstrained", "standard", "standardExtended"};
    if (std::find(kProfiles.begin(), kProfiles.end(), profile) == kProfiles.end())
        throw base::ArgumentError("requestContext3D: unknown profile \"" + std::string(profile) + "\"");
    makeContext();
}

void Stage3D::makeContext()
{
    // The queued closures hold a weak reference, so a pending notice does not keep the stage
    // alive; if the stage is gone by then, the notice is dropped.
    std::weak_ptr<base::Object> self = weak_from_this();
    try {
        context_ = std::make_shared<Context3D>(factory_());
        // A new context knows nothing of earlier setX and setY calls, so the stored position is
        // handed to it again.
        applyOrigin();
    } catch (const std::exception& e) {
        // The text is copied because the exception is gone by the time the loop runs the closure.
        std::string text = e.what();
        PostToLoop::post([self, text]() {
            if (auto s = std::static_pointer_cast<Stage3D>(self.lock())) {
                ErrorEvent error(ErrorEvent::ERROR, false, false, text, kContextUnavailable);
                s->dispatchEvent(error);
            }
        });
        return;
    }
    PostToLoop::post([self]() {
        if (auto s = std::static_pointer_cast<Stage3D>(self.lock())) {
            Event created(Event::CONTEXT3D_CREATE);
            s->dispatchEvent(created);
        }
    });
}

void Stage3D::simulateContextLoss()
{
    if (!context_)
        return;
    context_->loseDevice();
    makeContext();
}

void Stage3D::setX(double x)
{
    x_ = x;
    applyOrigin();
}

void Stage3D::setY(double y)
{
    y_ = y;
    applyOrigin();
}

void Stage3D::applyOrigin()
{
    // Clamping keeps the rounded value within int, and NaN or infinity becomes 0. Halves round
    // away from zero: 10.5 gives 11 and -2.5 gives -3. x_ and y_ keep the unrounded numbers.
    auto pixel = [](double v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, -1e6, 1e6))) : 0; };
    if (context_)
        context_->setSurfaceOrigin(pixel(x_), pixel(y_));
}

} // namespace platform
