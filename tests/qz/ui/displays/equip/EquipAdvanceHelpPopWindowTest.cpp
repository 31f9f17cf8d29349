// The advancing help: the stage height less 100 s at every stage size (never the standard pop-up's
// 800 s cap), its three paragraphs each ending in a line break, its title typed and
// by name, outside the back-key queue, and its texture pool released with it.
#include "EquipFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/displays/equip/EquipAdvanceHelpPopWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::common::ReturnPanelHandler;
using qz::ui::displays::equip::EquipAdvanceHelpPopWindow;

class EquipAdvanceHelpPopWindowTest : public EquipTest {};

TEST_F(EquipAdvanceHelpPopWindowTest, TheStageHeightLessOneHundredAtEverySize)
{
    // s is at most the stage height / 960, so the help is always taller than the standard 800 s.
    const struct {
        int width, height;
        double expected;
    } cases[] = {
        {640, 960, 860},
        {750, 1334, 1334 - 100 * 1.171875},
        {640, 1136, 1036},
        {768, 1024, 1024 - 100 * (1024 / 960.0)},
        {640, 860, 860 - 100 * (860 / 960.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        measure(c.width, c.height);
        const auto window = base::make<EquipAdvanceHelpPopWindow>("装备进阶说明");
        EXPECT_DOUBLE_EQ(window->height(), c.expected);
        EXPECT_GT(window->height(), 800 * qz::common::Constants::uiScale());
        window->dispose();
    }
}

TEST_F(EquipAdvanceHelpPopWindowTest, ThreeParagraphsUnderItsTitle)
{
    const std::string& text = EquipAdvanceHelpPopWindow::helpText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.substr(0, 3), "一");
    EXPECT_NE(text.find("S级史诗装备。\n二、进阶后装备等级降为1级"), std::string::npos);
    EXPECT_NE(text.find("返还相应的材料。\n三、"), std::string::npos);
    EXPECT_TRUE(text.ends_with("S级装备不可进阶。\n")) << "the last paragraph ends in a line break too";

    const auto window = std::dynamic_pointer_cast<EquipAdvanceHelpPopWindow>(
        qz::ui::data::Screens::make("EquipAdvanceHelpPopWindow", base::Value::array({"装备进阶说明"})));
    ASSERT_TRUE(window);
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    settle();
    step();
    ASSERT_TRUE(window->contentText());
    EXPECT_EQ(window->titleField()->text(), "装备进阶说明");
    EXPECT_EQ(window->contentText()->text(), text);
    const double s = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(window->contentText()->x(), window->background()->x() + 40 * s);
    EXPECT_DOUBLE_EQ(window->contentText()->y(), window->titleStrip()->y() + window->titleStrip()->height() + 50 * s);
}

TEST_F(EquipAdvanceHelpPopWindowTest, OutsideTheBackKeyQueueItsPoolGoesWithIt)
{
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    const std::size_t before = pools.pools().size();
    auto window = base::make<EquipAdvanceHelpPopWindow>("装备进阶说明");
    EXPECT_EQ(pools.pools().size(), before + 1) << "its own pool";
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    settle();
    step();
    EXPECT_FALSE(ReturnPanelHandler::inst().removeOne()) << "never queued";
    EXPECT_TRUE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    window->returnToLastPnl();
    EXPECT_FALSE(qz::ui::common::QZPopUpManager::isPopUp(window.get()));
    EXPECT_TRUE(window->disposed());
    EXPECT_EQ(pools.pools().size(), before);
}

} // namespace
} // namespace ui_test
