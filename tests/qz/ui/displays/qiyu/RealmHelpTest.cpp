// The realm help window: its title and text, its height on a tall stage, the back key, and the
// back-key queue it never joins.
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"
#include "qz/ui/displays/qiyu/RealmHelpPopWindow.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::RealmHelpPopWindow;

class RealmHelpTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_popupwindow");
    }
    // The window is returned after settle(), when its fields and height can be read. Closing it is
    // left to the caller.
    std::shared_ptr<RealmHelpPopWindow> shown(std::string title)
    {
        auto window = base::make<RealmHelpPopWindow>(std::move(title));
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        settle();
        return window;
    }
};

TEST_F(RealmHelpTest, TitledOrNotItShowsTheWholeRules)
{
    measure(640, 960);
    // An empty title is shown as it is, with no default put in its place, and the rules stay the
    // same.
    for (const char* title : {"境界突破说明", ""}) {
        SCOPED_TRACE(title);
        const auto window = shown(title);
        EXPECT_EQ(window->titleField()->text(), title);
        ASSERT_NE(window->contentText(), nullptr);
        EXPECT_EQ(window->contentText()->text(), RealmHelpPopWindow::rulesText());
        // Searching backwards from position 0 can match at the very start alone, so this checks
        // how the text begins.
        EXPECT_EQ(RealmHelpPopWindow::rulesText().rfind("一、使用S级、A级魂魄", 0), 0u);
        EXPECT_NE(RealmHelpPopWindow::rulesText().find("\n四、传承时"), std::string::npos);
        // Closed before the next title is tried, so two windows are never up together.
        window->closeWindow();
    }
}

TEST_F(RealmHelpTest, OnATallStageItIsTheStageHeightLess100Units)
{
    measure(750, 1334);
    const double s = qz::common::Constants::uiScale();
    // The premise of the test: above 900 units, the stage less 100 is more than 800, which the
    // last check relies on.
    ASSERT_GT(qz::common::Constants::StageHeight, 900 * s);
    const auto window = shown("境界突破说明");
    EXPECT_DOUBLE_EQ(window->height(), qz::common::Constants::StageHeight - 100 * s);
    EXPECT_GT(window->height(), 800 * s);
    window->closeWindow();
}

TEST_F(RealmHelpTest, TheBackKeyClosesItAndItNeverTouchesTheQueue)
{
    measure(640, 960);
    auto& queue = qz::ui::common::ReturnPanelHandler::inst();
    // Another window in the queue, which the back key acts on while this one is shown.
    const auto other = base::make<qz::ui::displays::fire::LeitaiHelpPopWindow>();
    ASSERT_EQ(queue.size(), 1u);
    const auto window = shown("境界突破说明");
    EXPECT_EQ(queue.size(), 1u) << "not queued";
    window->returnToLastPnl();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    // Already closed, and now disposed. If disposal took an entry from the queue, the other
    // window's would be lost and the size would be 0.
    window->dispose();
    EXPECT_EQ(queue.size(), 1u) << "disposing it leaves the queue as it was";
    // The queued window takes its own entry out when disposed, leaving the queue empty for later
    // tests.
    other->dispose();
    EXPECT_EQ(queue.size(), 0u);
}

} // namespace
} // namespace ui_test
