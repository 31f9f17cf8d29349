// Page placeholders drawn through the headless GL backend at two stage sizes and compared with
// golden pictures (tests/qz/ui/pages/golden/, described in its README): the home page's pair,
// its top bar's strip over the page area, and the full-screen battle order page.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make a golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "qz/ui/UiFixture.h"

#include "engine/core/Constants_Welcome.h"
#include "engine/core/RenderSupport.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::game::handlers::RecordedUiRoot;
using qz::game::handlers::ScreenDirectory;

struct Picture {
    int width;
    int height;
    std::string code;
    std::vector<std::string> classes; // in order of registration
    std::string golden;
};

void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.code << " at " << p.width << "x" << p.height;
}

class PagePicturesTest : public PageTest, public ::testing::WithParamInterface<Picture> {};

TEST_P(PagePicturesTest, MatchesItsGoldenPicture)
{
    const Picture& p = GetParam();
    gpu.reset();
    std::string why;
    gpu = testing_render::GpuSession::headless(why, p.width, p.height);
    QZ_NEED_HEADLESS(gpu, why);

    // The stage's measures as the shell sets them, the page area's bottom as the interface root does.
    engine::core::Constants_Welcome::StageWidth = p.width;
    engine::core::Constants_Welcome::StageHeight = p.height;
    Constants::refreshRatioScreen();
    Constants::MainBoardHeight = int(p.height - 100 * Constants::uiScale() + 5);

    qz::ui::pages::PagePlaceholders::addTo(ScreenDirectory::getInstance());
    putAtlas("ui_title", {{"bg", 16}});
    RecordedUiRoot& root = startHandle(p.code);
    for (const std::string& name : p.classes) {
        auto page = std::dynamic_pointer_cast<QZKitControl>(ScreenDirectory::getInstance().classOf(name).newInstance());
        ASSERT_NE(page, nullptr);
        page->pageType = p.code;
        root.stageView()->addChild(page);
    }
    settle();
    frame();

    engine::core::RenderSupport support;
    support.nextFrame();
    engine::core::RenderSupport::clearTarget(0x181818, 1.0);
    support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
    game->render(support, 1.0);
    support.finishQuadBatch();
    testing_render::expectMatchesGolden(gpu->readBack(), "tests/qz/ui/pages/golden/" + p.golden, 24,
                                        long(gpu->width) * gpu->height / 200);
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePicturesTest,
                         ::testing::Values(Picture{640, 960, "01", {"TitleInfoUI", "FirstPage"}, "page_01_640x960.png"},
                                           Picture{
                                               750, 1334, "01", {"TitleInfoUI", "FirstPage"}, "page_01_750x1334.png"},
                                           Picture{640, 960, "0201", {"BuZhenPage"}, "page_0201_640x960.png"},
                                           Picture{750, 1334, "0201", {"BuZhenPage"}, "page_0201_750x1334.png"}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return "Page" + info.param.code + "At" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
