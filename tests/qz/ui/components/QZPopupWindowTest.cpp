// The window bases: the default frame for the screen, the frame built from "ui_popupwindow" once it
// is loaded, and what setters do before and after that build; the background of the plain window.
#include "qz/ui/components/QZPopupWindow.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/UIWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::components::QZButton;
using qz::ui::components::QZPopupWindow;
using qz::ui::displays::UIWindow;

// A window that logs its body's build and keeps what it is told before it.
class Window : public QZPopupWindow {
public:
    explicit Window(bool close = false) : QZPopupWindow(close) {}
    int bodies = 0;
    std::shared_ptr<QZButton> plain;

protected:
    // The base class calls this from its build, once the atlas is in. Until then bodies is 0 and
    // plain is null; a second build would show as bodies 2.
    void configUI() override
    {
        ++bodies;
        plain = createButton("");
    }
};

class QZPopupWindowTest : public UiTest {
protected:
    // The base set-up comes first, since the atlas goes into its storage folder. The 640 x 960
    // stage fixes the numbers used below: a default frame of 620 x 800 with its corner at (10,
    // 80).
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui_popupwindow");
    }

    // Returns a window already built, as settle lets the atlas arrive. The decoration is not
    // centred yet, which takes one more frame, so a test that needs its position calls frame()
    // first.
    std::shared_ptr<Window> shown(bool close = false)
    {
        auto window = base::make<Window>(close);
        QZPopUpManager::addPopUp(window);
        settle();
        return window;
    }
};

TEST_F(QZPopupWindowTest, TheDefaultFrameFollowsTheScreen)
{
    struct Case {
        int stageWidth, stageHeight;
        double width, height;
    };
    // A taller stage alone changes nothing: 640 x 1136 gives the same 620 x 800 as 640 x 960.
    // Doubling both stage sides doubles the frame, to 1240 x 1600. The size is there from
    // construction, since no window here is added as a pop-up.
    for (const Case& c : {Case{640, 960, 620, 800}, Case{640, 1136, 620, 800}, Case{1280, 1920, 1240, 1600}}) {
        SCOPED_TRACE(std::to_string(c.stageWidth) + "x" + std::to_string(c.stageHeight));
        measure(c.stageWidth, c.stageHeight);
        const auto window = base::make<QZPopupWindow>();
        EXPECT_DOUBLE_EQ(window->width(), c.width);
        EXPECT_DOUBLE_EQ(window->height(), c.height);
    }
}

TEST_F(QZPopupWindowTest, TheFrameIsBuiltOnceItsAtlasIsIn)
{
    auto window = base::make<Window>(true);
    window->setTitle("early"); // dropped: nothing is built yet
    QZPopUpManager::addPopUp(window);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(window->bodies, 0);
    settle();
    ASSERT_EQ(window->bodies, 1);
    EXPECT_FALSE(Loading::isLoading()) << "the build hides the indicator";

    // Background, title strip and decoration from the atlas, at 2 x the screen scale.
    ASSERT_TRUE(window->background());
    EXPECT_EQ(window->getChildAt(0), window->background());
    EXPECT_DOUBLE_EQ(window->background()->width(), 620);
    EXPECT_DOUBLE_EQ(window->background()->height(), 800);
    EXPECT_DOUBLE_EQ(window->titleStrip()->height(), 80);
    EXPECT_DOUBLE_EQ(window->titleStrip()->width(), 620);
    // The body is 800 - 80 - 20 high: the 300 x 340 decoration is scaled to it in both directions.
    EXPECT_DOUBLE_EQ(window->decoration()->height(), 700);
    // 700 / 340 is about 2.06, so the width becomes about 617.65, just inside the 620 frame.
    EXPECT_NEAR(window->decoration()->width(), 300 * 700 / 340.0, 1e-9);
    EXPECT_EQ(window->titleField()->text(), "");
    EXPECT_DOUBLE_EQ(window->titleField()->y(), 5);

    // The close button overhangs the top right corner.
    ASSERT_TRUE(window->closeButton());
    EXPECT_DOUBLE_EQ(window->closeButton()->x(), 620 - 56);
    EXPECT_DOUBLE_EQ(window->closeButton()->y(), -8);
    EXPECT_FALSE(window->plain->icon()) << "an empty icon name makes no icon";

    // The decoration is centred a frame later.
    frame();
    // About 1.18 is left on each side. The y below stays at 80 because the decoration is as high
    // as the body, 700, and leaves nothing to share out.
    EXPECT_NEAR(window->decoration()->x(), (620 - window->decoration()->width()) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(window->decoration()->y(), 80);

    window->setTitle("礼包");
    window->setTitle("");
    EXPECT_EQ(window->titleField()->text(), "礼包");
    window->setTitleColor(0xFF0000);
    // Zero is not taken as a colour: it leaves the red in place.
    window->setTitleColor(0);
    EXPECT_EQ(window->titleField()->color(), 0xFF0000u);
}

TEST_F(QZPopupWindowTest, TheCloseButtonComesWithTheFlagAfterTheBuildAndStays)
{
    auto window = shown(false);
    EXPECT_FALSE(window->closeButton());
    window->setShowCloseBtn(true);
    const auto close = window->closeButton();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->parent(), window.get());
    window->setShowCloseBtn(false);
    window->setShowCloseBtn(true);
    EXPECT_EQ(window->closeButton(), close) << "false keeps it; true again adds none";
}

TEST_F(QZPopupWindowTest, ResizingABuiltWindowResizesAtOnceAndRecentresNextFrame)
{
    auto window = shown();
    // Lets the decoration be centred for the 620 width first; without it the check for the old
    // position after configSize would have no settled position to find.
    frame();
    const double decorationWidth = window->decoration()->width();
    window->configSize(400, 500);
    EXPECT_DOUBLE_EQ(window->width(), 400);
    EXPECT_DOUBLE_EQ(window->background()->width(), 400);
    EXPECT_DOUBLE_EQ(window->background()->height(), 500);
    EXPECT_DOUBLE_EQ(window->titleField()->width(), 400);
    EXPECT_NEAR(window->decoration()->x(), (620 - decorationWidth) / 2, 1e-9) << "not before the next frame";
    frame();
    EXPECT_DOUBLE_EQ(window->decoration()->width(), decorationWidth) << "the decoration keeps its scale";
    // (400 - 617.65) / 2 is about -108.8: the decoration, not rescaled, now sticks out equally on
    // both sides.
    EXPECT_NEAR(window->decoration()->x(), (400 - decorationWidth) / 2, 1e-9);
    // The body is now 500 - 80 - 20 = 400 high against a decoration of 700, so half the
    // difference, -150, is added to the strip's 80 and y becomes -70.
    EXPECT_NEAR(window->decoration()->y(), 80 + (500 - 80 - 700 - 20) / 2.0, 1e-9);
}

TEST_F(QZPopupWindowTest, ASizeGivenBeforeTheBuildIsTheFramesSize)
{
    auto window = base::make<Window>();
    window->configSize(300, 400);
    // Unlike a title, the flag is remembered when set before the build: no button exists yet, but
    // the build makes one.
    window->setShowCloseBtn(true);
    EXPECT_FALSE(window->closeButton());
    QZPopUpManager::addPopUp(window);
    // Centred from the configured width, (640 - 300) / 2 = 170, before the atlas is in.
    EXPECT_DOUBLE_EQ(window->x(), (640 - 300) / 2.0);
    settle();
    EXPECT_DOUBLE_EQ(window->background()->width(), 300);
    EXPECT_TRUE(window->closeButton());
}

TEST_F(QZPopupWindowTest, ClosingShowsTheNextQueuedPopUp)
{
    auto window = shown();
    auto next = base::make<Window>();
    QZPopUpManager::addDelayPop(next);
    window->closeWindow();
    EXPECT_TRUE(window->disposed());
    ASSERT_EQ(QZPopUpManager::popUps().size(), 1u);
    EXPECT_EQ(QZPopUpManager::popUps()[0], next);
}

TEST_F(QZPopupWindowTest, ATapOnTheCloseButtonClosesTheWindow)
{
    auto window = shown(true);
    frame(); // the close button measures itself
    auto touches = base::make<engine::core::TouchProcessor>(stage);
    // The window lies at (10, 80); the close button at (564, -8) in it, 64 pixels a side.
    const double x = 10 + 564 + 32;
    const double y = 80 - 8 + 32;
    touches->enqueue(0, "began", x, y);
    // Each phase gets its own advanceTime, so the press is processed before the lift and the check
    // between them sees the window still open.
    touches->advanceTime(1.0 / 60);
    EXPECT_TRUE(QZPopUpManager::isPopUp(window.get())) << "not before the finger is lifted";
    touches->enqueue(0, "ended", x, y);
    touches->advanceTime(1.0 / 60);
    EXPECT_FALSE(QZPopUpManager::isPopUp(window.get()));
    EXPECT_TRUE(window->disposed());
    touches->dispose();
}

TEST_F(QZPopupWindowTest, ThePlainWindowsBackgroundTakesItsWidthAndGivesItsHeight)
{
    // With no background there is nothing to take a height from, so it reads 0. Once one is set,
    // the height comes from the picture, 32, while the width goes the other way, from window to
    // picture.
    auto window = base::make<UIWindow>();
    EXPECT_DOUBLE_EQ(window->height(), 0);
    window->setBackground("qz_ui_frame", "MAIN");
    auto first = window->background();
    ASSERT_TRUE(first);
    EXPECT_EQ(window->getChildAt(window->numChildren() - 1), first) << "on top";
    window->setWidth(100);
    EXPECT_DOUBLE_EQ(first->width(), 100);
    EXPECT_DOUBLE_EQ(window->height(), 32);
    window->setBackground("");
    EXPECT_EQ(window->background(), first);
    window->setBackground("qz_ui_btn_common", "MAIN");
    EXPECT_EQ(first->parent(), nullptr) << "the old background leaves";
    EXPECT_NE(window->background(), first);
    window->dispose();
    EXPECT_EQ(window->numChildren(), 0);
}

} // namespace
} // namespace ui_test
