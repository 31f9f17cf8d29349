// The picture of the native stage: what a present put in the back buffer, at the GPU surface's
// place, or, with no live context to present, the children painted over the stage colour.
#include "platform/stage/NativeStage.h"

#include "base/Error.h"
#include "platform/ManualLoop.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/text/TextField.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

constexpr uint32_t kStageColour = 0x123456;

struct Snapshot : ManualLoop {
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

    // An empty field that shows only its background: a box of one colour.
    static std::shared_ptr<TextField> box(double x, double y, double w, double h, uint32_t rgb)
    {
        auto field = base::make<TextField>();
        field->setX(x);
        field->setY(y);
        field->setWidth(w);
        field->setHeight(h);
        field->setBackground(true);
        field->setBackgroundColor(rgb);
        return field;
    }
};

// Three boxes: green, a hidden red one, and a blue one added last over the green one's corner.
void addBoxes(NativeStage& stage)
{
    stage.addChild(Snapshot::box(10, 20, 30, 15, 0x00FF00));
    auto hidden = Snapshot::box(100, 100, 20, 20, 0xFF0000);
    hidden->setVisible(false);
    stage.addChild(hidden);
    stage.addChild(Snapshot::box(30, 25, 20, 20, 0x0000FF));
}

void expectBoxesPainted(const BitmapData& shot, const char* when)
{
    SCOPED_TRACE(when);
    struct Sample {
        int x, y;
        uint32_t rgb;
        const char* what;
    };
    const Sample samples[] = {
        {0, 0, kStageColour, "the stage colour"},
        {10, 20, 0x00FF00, "the green box's first pixel"},
        {29, 34, 0x00FF00, "the green box beside the blue one"},
        {35, 30, 0x0000FF, "the blue box, added last, over the green one"},
        {49, 44, 0x0000FF, "the blue box's last pixel"},
        {50, 30, kStageColour, "right of the blue box"},
        {110, 110, kStageColour, "where the hidden box is"},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(shot.getPixel32(s.x, s.y), 0xFF000000u | s.rgb) << s.what << " at " << s.x << "," << s.y;
}

TEST_F(Snapshot, WithoutALiveContextTheChildrenArePaintedOverTheStageColour)
{
    auto stage = NativeStage::headless(160, 120, NativeStage::HeadlessGpu::Recording);
    stage->setColor(kStageColour);
    addBoxes(*stage);

    // No context was ever asked for.
    const BitmapData none = stage->snapshot();
    EXPECT_EQ(none.width(), 160);
    EXPECT_EQ(none.height(), 120);
    expectBoxesPainted(none, "no context");

    // A context that presented and was then lost: its replacement has presented nothing yet.
    const auto& surface = stage->stage3Ds()[0];
    surface->requestContext3D();
    loop->runOnce(0);
    surface->context3D()->configureBackBuffer(160, 120, 0, false);
    surface->context3D()->present();
    surface->simulateContextLoss();
    loop->runOnce(0);
    expectBoxesPainted(stage->snapshot(), "lost context");

    // Children that left are not painted.
    while (!stage->children().empty()) stage->removeChild(stage->children().back().get());
    EXPECT_EQ(stage->snapshot().getPixel32(35, 30), 0xFF000000u | kStageColour);
}

TEST_F(Snapshot, APresentedFrameShowsAtTheSurfacesPlaceWithTheChildrenAtTheirStagePlaces)
{
    std::shared_ptr<NativeStage> stage;
    try {
        stage = NativeStage::headless(320, 240, NativeStage::HeadlessGpu::Egl);
        stage->stage3Ds()[0]->requestContext3D();
    } catch (const base::Error& e) {
        if (testing_render::gpuRequired()) FAIL() << e.what();
        GTEST_SKIP() << "no headless GPU context: " << e.what();
    }
    stage->setColor(kStageColour);
    const auto& surface = stage->stage3Ds()[0];
    auto context = surface->context3D();
    ASSERT_TRUE(context);
    loop->runOnce(0);
    // The surface, and so the back buffer, covers the stage from (40, 30).
    surface->setX(40);
    surface->setY(30);
    context->configureBackBuffer(200, 150, 0, false);
    stage->addChild(box(60, 50, 20, 10, 0x00FF00));
    context->clear(0, 0, 1, 1);
    context->present();

    const BitmapData shot = stage->snapshot();
    ASSERT_EQ(shot.width(), 320);
    ASSERT_EQ(shot.height(), 240);
    struct Sample {
        int x, y;
        uint32_t rgb;
        const char* what;
    };
    const Sample samples[] = {
        {5, 5, kStageColour, "outside the surface"},
        {239, 179, 0x0000FF, "the surface's last pixel"},
        {240, 180, kStageColour, "past the surface"},
        {45, 35, 0x0000FF, "the scene"},
        {61, 51, 0x00FF00, "the box at its stage place"},
        {78, 58, 0x00FF00, "the box's far corner"},
        {101, 81, 0x0000FF, "the box's place counted from the surface's corner"},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(shot.getPixel32(s.x, s.y) & 0xFFFFFF, s.rgb) << s.what << " at " << s.x << "," << s.y;
}

} // namespace
