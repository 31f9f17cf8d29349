// The interface root drawn through the headless GL backend at two stage sizes and compared with
// golden pictures (tests/qz/ui/golden/): the login page as the root starts, the home page with its
// top bar, the frame's bars, the title background and a system notice, and the full-screen fight
// page. Comparison: a pixel counts as different when red, green or blue differ by more than 24; at
// most 0.5 % of the pixels may differ. QZ_UPDATE_GOLDEN=1 writes them again (look at the result).
//
// The last test is the tool for looking at any screen: it opens the page code or class named by
// QZ_SCREEN with the JSON of QZ_SCREEN_DATA and writes the picture to QZ_SCREEN_PNG
// (screen.png unless told), on a stage of QZ_SCREEN_SIZE ("750x1334"; 640x960 unless told):
//
//   QZ_SCREEN=0108 QZ_SCREEN_PNG=/tmp/setting.png build/ci/test_qz_ui --gtest_filter='*Named*'
#include "qz/ui/GameUIFixture.h"

#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/bitmap/ImageCodec.h"
#include "qz/ui/ScreenOpener.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>

namespace {

using namespace ui_test;
using qz::ui::ScreenOpener;

class GameUIPictureTest : public GameUITest {
protected:
    // A headless context and a stage of the size, the screen measured; false without a context.
    bool screen(int width, int height, std::string& why)
    {
        gpu.reset();
        gpu = testing_render::GpuSession::headless(why, width, height);
        if (!gpu) return false;
        stage = base::make<engine::display::Stage>(width, height);
        kit::core::CurrentEngine::use(stage, juggler);
        measure(width, height);
        return true;
    }

    // The root started, then `name` opened with `data` (none: the start as it is) and drawn.
    platform::BitmapData draw(const std::string& name, const base::Value& data = base::Value())
    {
        start();
        if (!name.empty()) {
            ScreenOpener::open(root(), name, data);
            run();
        }
        return shot();
    }

    platform::BitmapData shot() const
    {
        engine::core::RenderSupport support;
        support.nextFrame();
        engine::core::RenderSupport::clearTarget(0x181818, 1.0);
        support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
        stage->render(support, 1.0);
        support.finishQuadBatch();
        return gpu->readBack();
    }
};

struct Shot {
    int width;
    int height;
    std::string code;
};

void PrintTo(const Shot& s, std::ostream* os)
{
    *os << s.code << " at " << s.width << "x" << s.height;
}

class GameUIGoldenTest : public GameUIPictureTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(GameUIGoldenTest, MatchesItsGoldenPicture)
{
    const Shot& s = GetParam();
    std::string why;
    QZ_NEED_HEADLESS(screen(s.width, s.height, why) ? gpu.get() : nullptr, why);
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);

    const auto picture = [&] {
        if (s.code == "00") return draw("");
        if (s.code != "01") return draw(s.code, base::Value::object({{"report", 1}}));
        draw("01");
        handle().addSystemNotice("系统公告：欢迎来到忍者世界");
        juggler->advanceTime(1.0); // risen and fully shown
        return shot();
    }();
    testing_render::expectMatchesGolden(picture, "tests/qz/ui/golden/screen_" + s.code + "_" + size + ".png", 24,
                                        long(s.width) * s.height / 200);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameUIGoldenTest,
                         ::testing::Values(Shot{640, 960, "00"}, Shot{750, 1334, "00"}, Shot{640, 960, "01"},
                                           Shot{750, 1334, "01"}, Shot{640, 960, "07"}, Shot{750, 1334, "07"}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             return "Page" + info.param.code + "At" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(GameUIPictureTest, OpensTheScreenNamedInTheEnvironmentAndWritesItsPicture)
{
    const char* name = std::getenv("QZ_SCREEN");
    if (!name || !*name) GTEST_SKIP() << "QZ_SCREEN names no screen";
    int width = 640;
    int height = 960;
    if (const char* size = std::getenv("QZ_SCREEN_SIZE")) {
        ASSERT_EQ(std::sscanf(size, "%dx%d", &width, &height), 2) << "QZ_SCREEN_SIZE is WIDTHxHEIGHT";
    }
    std::string why;
    QZ_NEED_HEADLESS(screen(width, height, why) ? gpu.get() : nullptr, why);
    const char* json = std::getenv("QZ_SCREEN_DATA");
    const base::Value data = json && *json ? base::Json::parse(json) : base::Value();
    const char* png = std::getenv("QZ_SCREEN_PNG");
    const std::string path = png && *png ? png : "screen.png";
    platform::ImageCodec::writePng(draw(name, data), path);
    std::cout << "wrote " << path << "\n";
}

} // namespace
