// The welcome progress bar's curve: what share of "progress_bar" each value uncovers, and the
// values it refuses; and the percentage the update page's state line shows beside it.
#include "PageFixture.h"

#include "qz/welcome/WelcomeProgressBar.h"

namespace {

using qz::welcome::VersionPage;
using qz::welcome::WelcomeProgressBar;

using WelcomeProgressBarTest = PageTest;

TEST_F(WelcomeProgressBarTest, TheBarAndTheTextFollowOneCurve)
{
    std::string why;
    ASSERT_TRUE(beginSession(false, why));
    const auto texture = atlas->getTexture(WelcomeProgressBar::TEXTURE);
    ASSERT_TRUE(texture);
    const double width = texture->width();

    auto bar = base::make<WelcomeProgressBar>(atlas);
    bar->setValue(30); // kept before the bar is on the stage
    EXPECT_EQ(bar->value(), 30);
    EXPECT_FALSE(bar->clipRect());
    bar->setValue(0);
    stage->addChild(bar);
    ASSERT_TRUE(bar->clipRect());
    EXPECT_EQ(bar->clipRect()->width, 0) << "a new bar is empty";
    EXPECT_EQ(bar->clipRect()->height, texture->height());

    struct Case {
        int value;
        double share; // percent of the bar
        int shown;    // percent in the state line
    };
    for (const Case c :
         {Case{10, 40, 40}, Case{20, 80, 80}, Case{21, 80.25, 80}, Case{60, 90, 90}, Case{100, 100, 100}}) {
        SCOPED_TRACE(c.value);
        bar->setValue(c.value);
        EXPECT_DOUBLE_EQ(bar->clipRect()->width, width * c.share / 100);
        EXPECT_EQ(VersionPage::getshowValue(c.value), c.shown);
    }

    for (const int refused : {101, -1, 100}) {
        SCOPED_TRACE(refused);
        bar->setClipRect(base::Rectangle(0, 0, 1, 1)); // a value that changes nothing leaves it
        bar->setValue(refused);
        EXPECT_EQ(bar->value(), 100);
        EXPECT_EQ(bar->clipRect()->width, 1);
    }

    // On a larger screen the clip is in stage pixels: the texture times uiScale.
    engine::core::Constants_Welcome::StageWidth = 750;
    engine::core::Constants_Welcome::StageHeight = 1334;
    engine::core::Constants_Welcome::refreshRatioScreen();
    bar->setValue(20);
    EXPECT_DOUBLE_EQ(bar->clipRect()->width, width * 1.171875 * 0.8);
    EXPECT_DOUBLE_EQ(bar->clipRect()->height, texture->height() * 1.171875);

    bar->removeFromParent(true);
    EXPECT_EQ(bar->numChildren(), 0);
}

} // namespace
