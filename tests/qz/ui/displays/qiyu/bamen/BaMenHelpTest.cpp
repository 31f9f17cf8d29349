// The eight-gates help window: its title and eight lines, its height on a tall stage, the back key,
// and the back-key queue it never joins.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"
#include "qz/ui/displays/qiyu/bamen/BaMenHelpPopWindow.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::bamen::BaMenHelpPopWindow;

class BaMenHelpTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_popupwindow");
    }
    // Opens the window through the pop-up manager and lets it settle. The stage must be measured
    // before this call, since the height follows from it.
    std::shared_ptr<BaMenHelpPopWindow> shown()
    {
        auto window = base::make<BaMenHelpPopWindow>(BaMenHelpPopWindow::TITLE);
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        settle();
        return window;
    }
};

TEST_F(BaMenHelpTest, ItShowsTheEightRuleLinesUnderItsTitle)
{
    measure(640, 960);
    const auto window = shown();
    EXPECT_EQ(window->titleField()->text(), "修行说明");
    ASSERT_NE(window->contentText(), nullptr);
    const std::string& text = BaMenHelpPopWindow::rulesText();
    EXPECT_EQ(window->contentText()->text(), text);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 8u);
    // getline gives the same eight lines with or without a final line break, so the break needs a
    // check of its own.
    EXPECT_NE(text.back(), '\n') << "no line break after the last";
    EXPECT_EQ(lines[0].rfind("一、队长可以通过奇遇-八门修炼", 0), 0u);
    EXPECT_EQ(lines[2], "三、关于继续修炼的说明");
    for (std::size_t i = 3; i <= 6; ++i) EXPECT_EQ(lines[i].rfind("    " + std::to_string(i - 2) + ".", 0), 0u) << i;
    EXPECT_EQ(lines[7], "四、绳锯木断，水滴石穿。每日坚持修炼，方可开八门！战渊轮！");
    window->closeWindow();
}

TEST_F(BaMenHelpTest, OnATallStageItIsTheStageHeightLess100Units)
{
    measure(750, 1334);
    const double s = qz::common::Constants::uiScale();
    // Makes sure the stage is tall enough for the case. Above 900 units, the stage height less 100
    // is more than 800 units, which the last check relies on.
    ASSERT_GT(qz::common::Constants::StageHeight, 900 * s);
    const auto window = shown();
    EXPECT_DOUBLE_EQ(window->height(), qz::common::Constants::StageHeight - 100 * s);
    EXPECT_GT(window->height(), 800 * s);
    window->closeWindow();
}

TEST_F(BaMenHelpTest, TheBackKeyClosesItAndItNeverTouchesTheQueue)
{
    measure(640, 960);
    auto& queue = qz::ui::common::ReturnPanelHandler::inst();
    // This window joins the queue when it is made. It serves as a marker: the count must stay at 1
    // while the help window opens, closes and is disposed, so neither an added nor a wrongly
    // removed entry goes unseen.
    const auto other = base::make<qz::ui::displays::fire::LeitaiHelpPopWindow>();
    ASSERT_EQ(queue.size(), 1u);
    const auto window = shown();
    EXPECT_EQ(queue.size(), 1u) << "not queued";
    window->returnToLastPnl();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    window->dispose();
    EXPECT_EQ(queue.size(), 1u);
    // Disposing the marker takes it out again and leaves the shared queue empty for the next test.
    other->dispose();
    EXPECT_EQ(queue.size(), 0u);
}

} // namespace
} // namespace ui_test
