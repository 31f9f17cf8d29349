// The busy indicator with a line of text over a patterned backdrop, drawn through the headless GL
// backend on the two picture screens (PictureFixture.h) and compared with golden pictures.
//
// tests/qz/ui/common/golden/loading_640x960.png and loading_750x1334.png must show the backdrop
// (slate checkerboard of 80-pixel squares, an orange stripe across the middle) undimmed, since
// the sheet over it is invisible; in the middle the placeholder clip "loading" at its third frame
// (a green square with its caption "loading 3" below, scaled by the larger screen ratio); below it, its top 60 design units below the
// middle (y 540, and 737 on the larger screen), the text "正在连接服务器，请稍候" in white, centred,
// at the H1 size (45 and 53 pixels).
#include "qz/skills/SkillFixture.h"
#include "qz/ui/PictureFixture.h"
#include "qz/ui/common/Loading.h"

namespace ui_test {
namespace {

using qz::ui::common::Loading;

using LoadingPictureTest = UiPictureTest;

TEST_F(LoadingPictureTest, TheIndicatorOverABackdrop)
{
    onEachScreen("common", "loading", [this](const Screen&) {
        putBattleContent(tmp / "storage");
        Loading::showLoading(10, "正在连接服务器，请稍候");
        for (int i = 0; i < 12; ++i) loop->runOnce(0); // the clip's files arrive
        juggler->advanceTime(0.25);                    // two frames at 8 a second
    });
}

} // namespace
} // namespace ui_test
