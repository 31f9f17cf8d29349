#pragma once
// A GPU context made current for the display engine, as the engine driver will do it: a Stage3D
// (recording or headless GL), its Context3D with a configured back buffer, and a RenderContext
// that holds it and is current while the session lives. Also: CTF bytes of a bitmap, and picture
// comparison for golden files.
#include "base/ByteArray.h"
#include "engine/core/RenderContext.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "platform/gpu/Stage3D.h"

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

// True when QZ_GPU_TESTS is "required": a missing headless context is then a failure, not a skip.
bool gpuRequired();

// CTF bytes (format code 0, raw BGRA, one level) of a bitmap with power-of-two sides. The pixels
// go in as they are (straight alpha), as the textures made from CTF expect.
std::shared_ptr<base::ByteArray> rawCtf(const platform::BitmapData& bitmap);

// How far two pictures of one size differ: pixels whose red, green or blue differ by more than
// `tolerance`, and the largest difference seen.
struct PictureDifference {
    long pixelsOff = 0;
    int largest = 0;
};
PictureDifference comparePictures(const platform::BitmapData& a, const platform::BitmapData& b, int tolerance);

// Checks a shot against the golden PNG at `pathFromSourceRoot` (relative to the source tree): at
// most `maxPixelsOff` pixels may differ by more than `tolerance` (see comparePictures). On a
// mismatch the shot is written to the temp folder under the golden's file name. With
// QZ_UPDATE_GOLDEN=1, or when the golden file is missing, the shot becomes the golden file and the
// check fails, so that someone looks at it before it is trusted.
void expectMatchesGolden(const platform::BitmapData& shot, const std::string& pathFromSourceRoot, int tolerance,
                         long maxPixelsOff);

} // namespace testing_render

#define QZ_NEED_HEADLESS(session, why)                                                                                 \
    do {                                                                                                               \
        if (!(session)) {                                                                                              \
            if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << (why);                         \
            GTEST_SKIP() << "Skipped: no headless GPU context on this machine (" << (why) << ")";                      \
        }                                                                                                              \
    } while (0)
