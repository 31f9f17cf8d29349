// The new-player guide's overlay through the shared screen-picture fixture, over the home page:
// step 0 (ring 0.3, arrow 1 above it), step 6 (ring 1.0, arrow 2 below it, the figure at
// (0, 100 u)), a step with arrow 3 and the closing speech 23 (no mask, ring or arrow). The goldens
// are golden/guide_*.png.
#include "qz/common/Constants.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::common::Constants;
using qz::ui::displays::guide::GuideManager;

class GuidePicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The step over the home page; its ring on the design point (x, y).
    void expectStep(const std::string& name, std::int32_t step, double x, double y, double scale, std::int32_t arrow,
                    double npcY = -1)
    {
        expectScreen("01", {}, "tests/qz/ui/displays/golden/guide_" + name, {}, [&] {
            const double u = Constants::uiScale();
            GuideManager::getInstance().showGuide(step, x * Constants::RationScreenWidth,
                                                  y * Constants::RationScreenHeight, nullptr, scale, arrow,
                                                  npcY < 0 ? -1 : 0, npcY < 0 ? -1 : npcY * u);
            run(10);
        });
    }
};

TEST_F(GuidePicturesTest, StepZeroOnTheBottomBar)
{
    expectStep("step0", 0, 330, 900, 0.3, 1);
}

TEST_F(GuidePicturesTest, StepSixOnAMemberCardWithTheFigureRaised)
{
    expectStep("step6", 6, 420, 520, 1.0, 2, 100);
}

TEST_F(GuidePicturesTest, AStepWithTheArrowTurnedThreeQuarters)
{
    expectStep("arrow3", 5, 320, 300, 0.5, 3);
}

TEST_F(GuidePicturesTest, TheClosingSpeech)
{
    expectStep("step23", 23, 320, 480, 0.5, 0);
}

} // namespace
