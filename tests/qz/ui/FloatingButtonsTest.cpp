// The interface root's floating buttons: when the rebate button is made and shown, how a drag
// moves it and a release glides it to a side edge, and what a tap asks of the rebate manager.
#include "qz/ui/GameUIFixture.h"

#include "engine/core/TouchProcessor.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/ui/components/QZButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::ui::GameUI;
using ::testing::Contains;

class FloatingButtonsTest : public GameUITest {
protected:
    void TearDown() override
    {
        if (touches) touches->dispose();
        GameUITest::TearDown();
    }

    // The root on "01" with a player at `level` and the rebate open.
    GameUI& onHome(std::int32_t level = 2, bool rebateOpen = true)
    {
        GameUI& ui = start();
        playerAt(level);
        handle().data()->czylData->setCzylOpen(rebateOpen);
        ui.swapPage("01");
        run();
        touches = base::make<engine::core::TouchProcessor>(stage);
        return ui;
    }

    void touch(const char* phase, double x, double y)
    {
        touches->enqueue(0, phase, x, y);
        touches->advanceTime(1.0 / 60);
    }

    // A drag from the button's middle through `(x, y)`, released there.
    void drag(const qz::ui::components::QZButton& button, double x, double y)
    {
        const double fromX = button.x() + button.width() / 2;
        const double fromY = button.y() + button.height() / 2;
        touch("began", fromX, fromY);
        touch("moved", (fromX + x) / 2, (fromY + y) / 2);
        touch("moved", x, y);
        touch("ended", x, y);
    }

    static std::vector<std::string> log()
    {
        return dynamic_cast<qz::game::handlers::RecordedUi&>(qz::game::handlers::UiLink::current()).lines();
    }

    // The rebate manager's window requests so far.
    static long taps()
    {
        const auto lines = log();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("CzylDataManager.requestOpenCZYLWindow", 0) == 0;
        });
    }

    std::shared_ptr<engine::core::TouchProcessor> touches;
};

TEST_F(FloatingButtonsTest, TheRebateButtonShowsOnTheHomePageAndTheStoreOnlyAndIsKept)
{
    GameUI& ui = onHome();
    const auto button = ui.xsdjBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), &ui);
    EXPECT_EQ(button->x(), 0);
    EXPECT_DOUBLE_EQ(button->y(), Constants::MainBoardHeight - 190 * Constants::uiScale());
    EXPECT_FALSE(button->hasSound);

    ui.swapPage("03");
    run();
    EXPECT_EQ(ui.xsdjBtn(), button);
    EXPECT_FALSE(button->visible());
    ui.showXsdjBtn(true);
    EXPECT_FALSE(button->visible()) << "nothing is made or shown off the two pages";
    ui.swapPage("06");
    run();
    EXPECT_EQ(ui.xsdjBtn(), button);
    EXPECT_TRUE(button->visible());
    // The store shares the rebate button with the home page, not the home page's title background.
    EXPECT_FALSE(ui.titleBackground()->visible());
    ui.swapPage("01");
    run();
    EXPECT_TRUE(ui.titleBackground()->visible());
    EXPECT_TRUE(button->visible());
    ui.swapPage("06");
    run();
    EXPECT_FALSE(ui.titleBackground()->visible());

    ui.showXsdjBtn(false);
    EXPECT_EQ(ui.xsdjBtn(), nullptr);
    EXPECT_EQ(button->parent(), nullptr);
}

TEST_F(FloatingButtonsTest, NoRebateButtonBelowLevelTwoOrWhileTheRebateIsClosed)
{
    EXPECT_EQ(onHome(1, true).xsdjBtn(), nullptr);
    handle().data()->czylData->setCzylOpen(false);
    playerAt(5);
    root().swapPage("06");
    run();
    EXPECT_EQ(root().xsdjBtn(), nullptr);
}

TEST_F(FloatingButtonsTest, ADraggedButtonFollowsTheFingerAndGlidesToTheNearerEdge)
{
    GameUI& ui = onHome();
    const auto button = ui.xsdjBtn();
    const double s = Constants::uiScale();

    // A short move leaves it in place, and its end is a tap.
    const double startX = button->x();
    const double startY = button->y();
    touch("began", startX + 10, startY + 10);
    touch("moved", startX + 10 + 100 * s, startY + 10);
    EXPECT_EQ(button->x(), startX);
    touch("ended", startX + 10 + 100 * s, startY + 10);
    EXPECT_EQ(taps(), 1);

    // Dragged far, it follows; released left of the middle it glides to x 0 in 0.5 s.
    drag(*button, 250, 500);
    EXPECT_EQ(button->x(), 250 - (int(button->width()) >> 1));
    EXPECT_EQ(button->y(), 500 - (int(button->height()) >> 1));
    juggler->advanceTime(0.25);
    EXPECT_GT(button->x(), 0);
    EXPECT_LT(button->x(), 250);
    juggler->advanceTime(0.25);
    EXPECT_EQ(button->x(), 0);
    EXPECT_EQ(button->y(), 500 - (int(button->height()) >> 1));
    EXPECT_NE(button->downSkin(), nullptr) << "the down skin is back";

    // Released right of the middle and above the top edge: the right edge, at y 0.
    drag(*button, 600, -40);
    juggler->advanceTime(0.5);
    EXPECT_EQ(button->x(), 640 - button->width());
    EXPECT_EQ(button->y(), 0);
    EXPECT_EQ(taps(), 1) << "a drag is no tap";
}

TEST_F(FloatingButtonsTest, ATapAsksTheRebateManagerToOpenItsWindow)
{
    GameUI& ui = onHome();
    auto& czyl = *handle().data()->czylData;
    auto res = base::make<qz::net::data::huodong::cz::CzHuodongQueryRes>();
    res->huoDongId = 3;
    res->resource = base::Value::object({{"a", 1}});
    czyl.setRes(res);
    czyl.setNewRes(res);
    const auto button = ui.xsdjBtn();
    const double x = button->x() + button->width() / 2;
    const double y = button->y() + button->height() / 2;

    touch("began", x, y);
    touch("ended", x, y);
    EXPECT_TRUE(czyl.gameUIClickbtn());
    EXPECT_THAT(log(), Contains("CzylDataManager.requestOpenCZYLWindow false"));

    // A newer activity asks again with true.
    auto newer = base::make<qz::net::data::huodong::cz::CzHuodongQueryRes>(*res);
    newer->huoDongId = 4;
    czyl.setNewRes(newer);
    touch("began", x, y);
    touch("ended", x, y);
    EXPECT_THAT(log(), Contains("CzylDataManager.requestOpenCZYLWindow true"));

    // The user-centre button only sets the flag.
    czyl.setGameUIClickbtn(false);
    ui.showEnterBtn();
    const auto enter = ui.enterBtn();
    ui.showEnterBtn();
    EXPECT_EQ(ui.enterBtn(), enter);
    run(1); // it measures itself
    EXPECT_EQ(enter->x(), 1);
    touch("began", enter->x() + 5, enter->y() + 5);
    touch("ended", enter->x() + 5, enter->y() + 5);
    EXPECT_TRUE(czyl.gameUIClickbtn());
}

} // namespace
