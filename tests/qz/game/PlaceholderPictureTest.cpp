// Two placeholders on the stand-in interface root's page board, drawn through the headless GL
// backend and compared with a golden picture.
//
// tests/qz/game/golden/placeholders_on_board.png (352 x 240), on a dark grey ground (0x303030),
// must show two 320 x 96 panels, 16 from the left: one at the top (y 16) labelled "TitleInfoUI",
// one below it (y 128) labelled "QiYuPage". Each panel is a slate box (0x2E3440) inside a 2-pixel
// pale blue edge (0x88C0D0), its label centred in near-white pixel letters of the built-in font at
// twice its size.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "GameFixture.h"

#include "engine/core/RenderSupport.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "support/RenderFixtures.h"

#include <string>

namespace game_test {
namespace {

using qz::game::handlers::ScreenDirectory;

TEST_F(GameTest, TwoPlaceholdersOnTheBoard)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 352, 240);
    QZ_NEED_HEADLESS(gpu, why);

    GameHandle& handle = initHandle();
    double y = 16;
    for (const char* name : {"TitleInfoUI", "QiYuPage"}) {
        auto screen = ScreenDirectory::getInstance().classOf(name).newInstance();
        screen->setX(16);
        screen->setY(y);
        handle.ui()->stageView()->addChild(screen);
        y += 112;
    }

    engine::core::RenderSupport support;
    support.nextFrame();
    engine::core::RenderSupport::clearTarget(0x303030, 1.0);
    support.setOrthographicProjection(0, 0, gpu->width, gpu->height);
    game->render(support, 1.0);
    support.finishQuadBatch();

    testing_render::expectMatchesGolden(gpu->readBack(), "tests/qz/game/golden/placeholders_on_board.png", 24,
                                        long(gpu->width) * gpu->height / 200);
}

} // namespace
} // namespace game_test
