// The statistics display: when its text changes and what it shows (frame rate, memory, draw count),
// counting only while on the stage, the engine handing it the draw count, and its picture.
//
// tests/engine/golden/stats_display.png (256 x 128) must show, on a mid-blue ground (0x3050A0),
// the display drawn four times its size at the top left: a black box of 200 x 100 pixels and in it,
// in crisp white blocky letters, the three lines "FPS: 4.0", "MEM: 47.7", "DRW: 0"; nothing else.
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "engine/core/StatsDisplay.h"

#include "engine/core/Engine.h"
#include "engine/display/BlendMode.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/native/System.h"
#include "platform/stage/NativeStage.h"
#include "platform/text/TextField.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::core::Engine;
using engine::core::StatsDisplay;
using engine::display::DisplayObject;
using engine::display::Quad;
using engine::display::Sprite;
using engine::text::TextField;

namespace {

// 50 000 000 bytes read as 47.7 megabytes.
constexpr double kMemoryBytes = 50e6;

std::shared_ptr<TextField> textOf(const DisplayObject& stats)
{
    return std::dynamic_pointer_cast<TextField>(static_cast<const Sprite&>(stats).getChildAt(1));
}

std::string lines(const std::string& fps, const std::string& memory, const std::string& drawCount)
{
    return "FPS: " + fps + "\nMEM: " + memory + "\nDRW: " + drawCount;
}

// A display on a bare stage of a recording GPU context; frames are broadcast by hand.
struct StatsOnStage : ::testing::Test {
    std::unique_ptr<testing_render::GpuSession> gpu = testing_render::GpuSession::recording();
    std::shared_ptr<engine::display::Stage> stage = base::make<engine::display::Stage>(320, 240);
    std::shared_ptr<StatsDisplay> stats;

    StatsOnStage()
    {
        platform::System::setTotalMemory(kMemoryBytes);
        stats = base::make<StatsDisplay>();
        stage->addChild(stats);
    }
    ~StatsOnStage() override { platform::System::reset(); }

    std::string text() const { return textOf(*stats)->text(); }
};

} // namespace

TEST_F(StatsOnStage, StartsWithZeroRateTheMemoryAndNoDrawsOnAnOpaqueBlackBox)
{
    EXPECT_EQ(text(), lines("0.0", "47.7", "0"));
    EXPECT_EQ(stats->blendMode(), engine::display::BlendMode::NONE);
    ASSERT_EQ(stats->numChildren(), 2);

    const auto background = std::dynamic_pointer_cast<Quad>(stats->getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), 50);
    EXPECT_EQ(background->height(), 25);
    EXPECT_EQ(background->color(), 0x000000u);

    const auto field = textOf(*stats);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x(), 2);
    EXPECT_EQ(field->width(), 48);
    EXPECT_EQ(field->height(), 25);
    EXPECT_EQ(field->fontName(), engine::text::BitmapFont::MINI);
    EXPECT_FALSE(field->isRenderedText()); // drawn with the built-in bitmap font, not natively
    EXPECT_EQ(field->color(), 0xFFFFFFu);
    EXPECT_EQ(field->hAlign(), "left");
    EXPECT_EQ(field->vAlign(), "top");
}

// The text changes at the first frame after which more than one second has gathered; the rate is
// frames / seconds of that stretch, with one decimal below 100 and none from 100 on, halves
// rounding up.
TEST_F(StatsOnStage, TheRateChangesOnceMoreThanASecondHasGathered)
{
    const std::string initial = lines("0.0", "47.7", "0");
    std::vector<double> frames200Then(200, 1.0 / 256);
    frames200Then.push_back(1.21875); // 201 frames in exactly 2 seconds: 100.5 per second
    const struct {
        const char* what;
        std::vector<double> frames;
        std::string fpsAfterLast; // every frame before the last leaves the text as it was
    } cases[] = {
        {"0.4 s frames: the third reaches 1.2 s", {0.4, 0.4, 0.4}, "2.5"},
        {"exactly one second does not yet count", {0.5, 0.5, 0.5}, "2.0"},
        {"one frame of 2 s", {2.0}, "0.5"},
        {"one frame of 4 s: 0.25 rounds up", {4.0}, "0.3"},
        {"129 frames of 1/128 s: 128 without decimals", std::vector<double>(129, 1.0 / 128), "128"},
        {"100.5 rounds up to 101", frames200Then, "101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stats = base::make<StatsDisplay>();
        stage->removeChildren();
        stage->addChild(stats);
        for (std::size_t i = 0; i + 1 < c.frames.size(); ++i) {
            stage->advanceTime(c.frames[i]);
            ASSERT_EQ(text(), initial) << "after frame " << i + 1;
        }
        stage->advanceTime(c.frames.back());
        EXPECT_EQ(text(), lines(c.fpsAfterLast, "47.7", "-2"));
    }
}

TEST_F(StatsOnStage, CountingStartsAgainAfterEachUpdate)
{
    stats->setDrawCount(12);
    stage->advanceTime(1.5); // 1 frame in 1.5 s
    EXPECT_EQ(text(), lines("0.7", "47.7", "10"));
    // The second stretch counts from nothing: four frames in 1.25 s.
    for (int i = 0; i < 3; ++i) stage->advanceTime(0.25);
    EXPECT_EQ(text(), lines("0.7", "47.7", "10"));
    stats->setDrawCount(7);
    stage->advanceTime(0.5);
    EXPECT_EQ(text(), lines("3.2", "47.7", "5"));
}

TEST_F(StatsOnStage, MemoryFromTheProcessShowsInMegabytes)
{
    const struct {
        double bytes;
        const char* shown;
    } cases[] = {
        {0, "0.0"},
        {50e6, "47.7"},
        {104'800'000, "100.0"}, // 99.98 MB: below 100, so one decimal, rounded up to 100.0
        {2e8, "191"},         // 190.8 MB: no decimals from 100 on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        platform::System::setTotalMemory(c.bytes);
        stage->advanceTime(1.5);
        const std::string text = this->text();
        EXPECT_EQ(text.substr(text.find("MEM: ")), std::string("MEM: ") + c.shown + "\nDRW: -2");
    }

    // Without a setting the process's resident memory is shown, which is never nothing.
    platform::System::setTotalMemory(std::nullopt);
    stage->advanceTime(1.5);
    EXPECT_EQ(text().find("MEM: 0.0"), std::string::npos) << text();
}

TEST_F(StatsOnStage, OffTheStageItPausesWithoutForgetting)
{
    stage->advanceTime(0.75);
    stage->removeChild(stats);
    stage->advanceTime(5.0); // not seen
    EXPECT_EQ(text(), lines("0.0", "47.7", "0"));
    stage->addChild(stats);
    stage->advanceTime(0.5); // two frames in 1.25 s
    EXPECT_EQ(text(), lines("1.6", "47.7", "-2"));
}

namespace {

// An engine on a headless native stage (recording GPU unless told otherwise) with a manual clock;
// the root is an empty sprite, so the statistics display is the only thing drawn.
struct StatsInEngine : ::testing::Test {
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<platform::NativeStage> nativeStage;
    std::shared_ptr<Engine> engine;

    StatsInEngine()
    {
        platform::Loop::reset(clock);
        platform::PostToLoop::setPoster([](platform::PostToLoop::Task t) { platform::Loop::instance().post(std::move(t)); });
        platform::System::setTotalMemory(kMemoryBytes);
    }
    ~StatsInEngine() override
    {
        if (engine) engine->dispose();
        engine.reset();
        nativeStage.reset();
        platform::PostToLoop::setPoster(nullptr);
        platform::Loop::reset();
        platform::System::reset();
    }

    void make(int width, int height,
              platform::NativeStage::HeadlessGpu gpu = platform::NativeStage::HeadlessGpu::Recording)
    {
        nativeStage = platform::NativeStage::headless(width, height, gpu);
        engine = Engine::create(Engine::RootClass::of<Sprite>(), nativeStage);
        platform::Loop::instance().runOnce(0); // the context arrives
    }
    std::string text() const { return textOf(*engine->statsDisplay())->text(); }
};

} // namespace

// Frames of the manual clock at 2.5 per second: 0.4 s each, so the third frame shows the rate.
TEST_F(StatsInEngine, ShowsRateMemoryAndTheDrawsOfEverythingElse)
{
    make(320, 480);
    platform::Loop::instance().setFrameRate(2.5);
    engine->setShowStats(true);
    ASSERT_TRUE(engine->showStats());
    const auto stats = engine->statsDisplay();
    EXPECT_EQ(stats->parent(), engine->stage().get());
    EXPECT_FALSE(stats->touchable());
    EXPECT_EQ(text(), lines("0.0", "47.7", "0"));

    engine->start();
    platform::Loop::instance().runFrames(2);
    EXPECT_EQ(text(), lines("0.0", "47.7", "0"));
    EXPECT_EQ(stats->drawCount(), 2); // its own box and its own glyphs
    platform::Loop::instance().runFrames(1);
    EXPECT_EQ(text(), lines("2.5", "47.7", "0"));

    // Something else on the stage, drawn before the display: one more draw call.
    engine->stage()->addChildAt(base::make<Quad>(10, 10, 0xFF0000), 0);
    platform::Loop::instance().runFrames(3);
    EXPECT_EQ(stats->drawCount(), 3);
    EXPECT_EQ(text(), lines("2.5", "47.7", "1"));

    // Hidden, it keeps its place and its counts; the engine still tells it the draw count.
    engine->setShowStats(false);
    EXPECT_FALSE(engine->showStats());
    platform::Loop::instance().runFrames(2);
    EXPECT_EQ(stats->drawCount(), 1);
    engine->setShowStats(true);
    EXPECT_EQ(engine->statsDisplay(), stats);
}

// The fonts that text fields register belong to the running engine: they live in its custom data
// and another engine does not see them.
TEST_F(StatsInEngine, BitmapFontsLiveInTheEnginesCustomData)
{
    make(64, 64);
    EXPECT_EQ(TextField::getBitmapFont("mini"), nullptr);
    engine->setShowStats(true); // the display's text field registers the mini font
    const auto mini = TextField::getBitmapFont("mini");
    ASSERT_NE(mini, nullptr);
    const auto& data = engine->customData();
    ASSERT_EQ(data.count(&TextField::BITMAP_FONT_DATA_NAME), 1u);
    EXPECT_TRUE(data.at(&TextField::BITMAP_FONT_DATA_NAME).isNative());

    auto other = Engine::create(Engine::RootClass::of<Sprite>(),
                                platform::NativeStage::headless(64, 64, platform::NativeStage::HeadlessGpu::Recording));
    EXPECT_EQ(TextField::getBitmapFont("mini"), nullptr);
    other->dispose();
    engine->makeCurrent();
    EXPECT_EQ(TextField::getBitmapFont("mini"), mini);
}

namespace {

} // namespace

// Drawn through headless GL at four times its size: the box covers exactly 200 x 100 pixels and is
// black, the ground around it is untouched, white glyph pixels sit inside the box, and the whole
// picture matches the golden file.
TEST_F(StatsInEngine, PictureOfTheDisplay)
{
    make(256, 128, platform::NativeStage::HeadlessGpu::Egl);
    if (!engine->context()) {
        std::string why;
        for (const auto& field : engine->fatalTexts()) why += (why.empty() ? "" : "\n") + field->text();
        QZ_NEED_HEADLESS(engine->context(), why);
    }
    engine->stage()->setColor(0x3050A0);
    engine->showStatsAt("left", "top", 4);
    engine->statsDisplay()->setDrawCount(2);
    for (int i = 0; i < 5; ++i) engine->advanceTime(0.25); // five frames in 1.25 s
    engine->render();

    platform::BitmapData shot(256, 128, false, 0);
    engine->context()->drawToBitmapData(shot);
    const auto rgb = [&](int x, int y) { return shot.getPixel32(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(199, 99), 0x000000u);
    EXPECT_EQ(rgb(0, 99), 0x000000u);
    EXPECT_EQ(rgb(200, 0), 0x3050A0u);
    EXPECT_EQ(rgb(0, 100), 0x3050A0u);
    int white = 0, elsewhere = 0;
    long offTheBox = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            const std::uint32_t c = rgb(x, y);
            if (c == 0xFFFFFF) ++white;
            if (c != 0xFFFFFF && c != 0x000000 && c != 0x3050A0) ++elsewhere;
            if ((x >= 200 || y >= 100) && c != 0x3050A0) ++offTheBox;
        }
    }
    EXPECT_EQ(offTheBox, 0);
    EXPECT_GT(white, 16 * 20); // 20 glyphs or more, each at least a few 4 x 4 blocks
    EXPECT_EQ(elsewhere, 0);   // no smoothing, no blending: only the three colours
    if (HasFailure()) return;

    testing_render::expectMatchesGolden(shot, "tests/engine/golden/stats_display.png", 24, 256 * 128 / 200);
}
