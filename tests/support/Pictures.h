#pragma once
// Pictures in tests of the runtime and above: whether a missing GPU context fails or skips, CTF
// bytes of a bitmap, and comparison with golden files.
#include "base/ByteArray.h"
#include "platform/bitmap/BitmapData.h"

#include <memory>
#include <string>

namespace testing_render {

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
