// The native stage draws its text inputs over the GPU scene at present, headless as in a window:
// the input's pixels land on its view port, upright, over what was drawn before.
#include "platform/text/StageText.h"

#include "base/Error.h"
#include "platform/ManualLoop.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/stage/NativeStage.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Reads rendered pixels back to check the text overlay: one frame is presented with the input
// hidden and one with it shown, both over the same blue clear. The fixture sends tasks posted
// through PostToLoop to the manual loop, where they wait until the test runs it. Each readback
// follows its present, because that is when the overlay is drawn.
struct StageTextOverlay : ManualLoop {
    void SetUp() override
    {
        ManualLoop::SetUp();
        PostToLoop::setPoster([](PostToLoop::Task t) { Loop::instance().post(std::move(t)); });
    }
    void TearDown() override
    {
        PostToLoop::setPoster(nullptr);
        ManualLoop::TearDown();
    }
};

// Looks at the red and blue bytes of an ARGB pixel and ignores green. The full text colour
// 0xFFFF0000 passes (255 > 160, 0 < 100) and the scene's 0xFF0000FF fails. An even blend, about
// 128 of each, fails too, so faint glyph edges do not count as text.
bool isRed(uint32_t p)
{
    return ((p >> 16) & 0xFF) > 160 && (p & 0xFF) < 100;
}

TEST_F(StageTextOverlay, TheInputIsDrawnOverTheSceneOnItsViewPort)
{
    std::shared_ptr<NativeStage> stage;
    try {
        stage = NativeStage::headless(320, 240, NativeStage::HeadlessGpu::Egl);
        stage->stage3Ds()[0]->requestContext3D();
    } catch (const base::Error& e) {
        // FAIL returns from the test, so the skip is reached only where a GPU is optional.
        if (testing_render::gpuRequired()) FAIL() << e.what();
        GTEST_SKIP() << "no headless GPU context: " << e.what();
    }
    auto context = stage->stage3Ds()[0]->context3D();
    ASSERT_TRUE(context);
    loop->runOnce(0); // "context3DCreate"
    context->configureBackBuffer(320, 240, 0, false);

    auto input = StageText::create();
    input->setText("WWW");
    input->setFontSize(30);
    input->setColor(0xFF0000);
    input->setStage(stage);
    input->setViewPort(base::Rectangle(40, 60, 200, 50));

    // Hidden: only the scene.
    input->setVisible(false);
    context->clear(0, 0, 1, 1);
    context->present();
    BitmapData shot(320, 240, false, 0);
    context->drawToBitmapData(shot);
    for (int y = 0; y < 240; y += 4)
        for (int x = 0; x < 320; x += 4) ASSERT_FALSE(isRed(shot.getPixel32(x, y))) << x << "," << y;

    input->setVisible(true);
    context->clear(0, 0, 1, 1);
    context->present();
    context->drawToBitmapData(shot);
    // The box starts inside out: right stays -1 unless a red pixel turns up, which the first
    // assertion after the loops relies on.
    int left = 320, top = 240, right = -1, bottom = -1;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const uint32_t p = shot.getPixel32(x, y);
            if (isRed(p)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else if (x < 40 || x >= 240 || y < 60 || y >= 110) {
                // Red pixels do not come here; they widen the box instead.
                ASSERT_EQ(p & 0xFFFFFF, 0x0000FFu) << "outside the view port the scene stays, at " << x << "," << y;
            }
        }
    }
    ASSERT_GE(right, 0) << "the text shows";
    EXPECT_GE(left, 40);
    EXPECT_LT(left, 50) << "start-aligned";
    EXPECT_GE(top, 60);
    EXPECT_LT(top, 75) << "upright: the text sits at the top of its view port";
    EXPECT_LT(bottom, 110);
    EXPECT_EQ(context->state().textures[0], 0u) << "the overlay leaves its sampler unbound";
}

} // namespace
