#pragma once
// A GPU context made current for the display engine, as the engine driver will do it: a Stage3D
// (recording or headless GL), its Context3D with a configured back buffer, and a RenderContext
// that holds it and is current while the session lives. The pictures' helpers (CTF bytes of a
// bitmap, comparison with golden files) come with it from support/Pictures.h.
#include "engine/core/RenderContext.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "platform/gpu/Stage3D.h"
#include "support/Pictures.h"

#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace testing_render {

class GpuSession {
public:
    // Never fails.
    static std::unique_ptr<GpuSession> recording(int width = 320, int height = 240);
    // Null, with the reason in `why`, when no headless context can be made.
    static std::unique_ptr<GpuSession> headless(std::string& why, int width = 320, int height = 240);
    ~GpuSession();

    // The recording backend's log and draws; null for the GL backend.
    platform::RecordingDevice* device() const { return context->recordingDevice(); }
    // Takes the device away and hands the new context to the render context, as the driver does
    // with "handleLostContext" on.
    void loseContext();
    // The back buffer as opaque ARGB.
    platform::BitmapData readBack() const;
    // Clears the back buffer to the ground colour, draws the scene over all of it (stage units are
    // pixels) and reads it back; the draw calls it took go to `drawCount` when given.
    platform::BitmapData draw(engine::display::DisplayObject& scene, std::uint32_t ground, int* drawCount = nullptr);

    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<platform::Context3D> context;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    int width = 0;
    int height = 0;

private:
    static std::unique_ptr<GpuSession> start(std::shared_ptr<platform::Stage3D> stage, int width, int height,
                                             std::string* why);
};

} // namespace testing_render
