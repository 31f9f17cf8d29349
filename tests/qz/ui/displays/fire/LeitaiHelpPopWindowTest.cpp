// The ring tournament's help: its title and text, the back key, leaving the back-key queue when
// disposed (the ring cell's help button opening it: tests/qz/ui/displays/qiyu/leitai).
#include "qz/ui/displays/fire/LeitaiHelpPopWindow.h"
#include "engine/text/TextField.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::common::ReturnPanelHandler;
using qz::ui::displays::fire::LeitaiHelpPopWindow;

// Puts the help window through its two ways out on a 640 by 960 screen: closed by the back key as
// a pop-up, and disposed without ever having been one. Both must leave the back-key queue empty.
class LeitaiHelpPopWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The window's expected height, 960 - 100 = 860, rests on this screen size.
        measure(640, 960);
        putContentAtlas(tmp / "storage", "ui_popupwindow");
        ui = std::make_shared<qz::game::handlers::RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
    }
    std::shared_ptr<qz::game::handlers::RecordedUi> ui;
};

TEST_F(LeitaiHelpPopWindowTest, NineteenLinesUnderItsTitleAndTheBackKeyClosesIt)
{
    auto window = base::make<LeitaiHelpPopWindow>("擂台战说明");
    QZPopUpManager::addPopUp(window, true);
    settle();
    frame();
    ASSERT_TRUE(window->contentText());
    EXPECT_EQ(window->titleField()->text(), "擂台战说明");
    const std::string& text = window->contentText()->text();
    EXPECT_EQ(text, LeitaiHelpPopWindow::helpText());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    // substr counts bytes: six characters of three UTF-8 bytes each and the line break make 19.
    EXPECT_EQ(text.substr(0, 19), "一、比赛安排\n");
    EXPECT_NE(text.find("视频\n\n该版本为试行版将根据玩家需求进行功能和商店调整\n"), std::string::npos)
        << "the empty line before the last, which ends with a line break";
    EXPECT_DOUBLE_EQ(window->height(), 960 - 100);
    EXPECT_DOUBLE_EQ(window->contentText()->x(), window->background()->x() + 40);

    // Answers whether there was an entry to take. Taking the window's entry also closes it, so it
    // is disposed and no longer a pop-up.
    ASSERT_TRUE(ReturnPanelHandler::inst().removeOne());
    EXPECT_TRUE(window->disposed());
    EXPECT_FALSE(QZPopUpManager::isPopUp(window.get()));
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne()) << "out of the back-key queue";
}

TEST_F(LeitaiHelpPopWindowTest, DisposedWithoutClosingItLeavesTheBackKeyQueue)
{
    auto window = base::make<LeitaiHelpPopWindow>();
    // Called by hand because this window is not given to the pop-up manager.
    window->construct(base::Value::array({"说明"}));
    window->dispose();
    // A leftover entry would make the next press of the back key act on a disposed window.
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne());
}

} // namespace
} // namespace ui_test
