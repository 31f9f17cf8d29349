// The further pop-up frames drawn through the headless GL backend on the two picture screens
// (PictureFixture.h) over the patterned backdrop, each under the half-black overlay, from the
// content build's atlases, and compared with tests/qz/ui/components/golden/NAME_WxH.png.
//
// alert: centred, a dark brown box with a golden edge, 656 x 220 design units; in its upper part a
// darker panel holding "背包已满，请先整理背包" in white, centred; below it an orange "确定" button,
// centred.
// small: centred, a brown title strip holding "提示" in black, centred; below it the cream body with
// its pale decoration, 20 units in from each side; the close button (an orange square with a
// cross) at the top right corner, 10 units above the strip's top.
// extra: a lilac nine-slice panel as big as the standard frame (620 x 800 units), its title
// "招募规则" in dark brown at the left, 80 units from the top, the close button in its top right
// corner.
// small_missing_title: the small frame whose atlas lacks its title strip: the frame takes its width
// from the strip, so it shrinks to the stand-in's (a magenta-edged box as wide as the name
// "tittle", twice its height): a narrow cream column at the left edge, "提示" wrapped in it, the
// close button over the stand-in's right end.
// help: the standard cream frame with "规则说明" centred in its brown strip and its close button;
// below the strip, starting 20 units in, a paler panel with numbered rules in brown, left-aligned,
// a blank line between points, so long that the last line shown is cut at the bottom of the text
// area, above the panel's bottom edge.
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "qz/common/Constants.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/components/SmallPopupWindow.h"

#include <string>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::common::QZPopUpManager;
using qz::ui::components::Alert;
using qz::ui::components::QZHelpWindow;
using qz::ui::components::QZPopupExtraWindow;
using qz::ui::components::SmallPopupWindow;

template <class Frame>
class Titled : public Frame {
public:
    Titled(std::string title) : Frame(true), title_(std::move(title)) {}

protected:
    void configUI() override { this->setTitle(title_); }

private:
    std::string title_;
};

class PopupFramePicturesTest : public UiPictureTest {
protected:
    // Shows the pop-up once its atlases are in storage, lets it build and lay itself out.
    void show(const std::vector<std::string>& atlases, const std::shared_ptr<engine::display::DisplayObject>& popUp)
    {
        for (const auto& name : atlases) putContentAtlas(tmp / "storage", name);
        if (popUp) QZPopUpManager::addPopUp(popUp);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }
};

TEST_F(PopupFramePicturesTest, TheAlert)
{
    onEachScreen("components", "alert", [this](const Screen&) {
        putContentAtlas(tmp / "storage", "ui_alert");
        Alert::show("背包已满，请先整理背包");
        show({}, nullptr);
    });
}

TEST_F(PopupFramePicturesTest, TheSmallFrameWithItsCloseButton)
{
    onEachScreen("components", "small", [this](const Screen&) {
        show({"ui_small_popup_window"}, base::make<Titled<SmallPopupWindow>>("提示"));
    });
}

TEST_F(PopupFramePicturesTest, ARegionItsAtlasLacksShowsItsStandIn)
{
    onEachScreen("components", "small_missing_title", [this](const Screen&) {
        putContentAtlas(tmp / "storage", "ui_small_popup_window");
        renameContentRegion(tmp / "storage", "ui_small_popup_window", "tittle", "renamed");
        show({}, base::make<Titled<SmallPopupWindow>>("提示"));
    });
}

TEST_F(PopupFramePicturesTest, TheExtraFrame)
{
    onEachScreen("components", "extra", [this](const Screen&) {
        show({"ui3_recruit_extra_window"}, base::make<Titled<QZPopupExtraWindow>>("招募规则"));
    });
}

TEST_F(PopupFramePicturesTest, TheHelpWindowCutsItsTextAtTheBottom)
{
    onEachScreen("components", "help", [this](const Screen&) {
        std::string rules;
        for (int i = 1; i <= 14; ++i) {
            rules += std::to_string(i) + ".每天可挑战" + std::to_string(i + 4) +
                     "次，挑战失败不消耗次数，胜利后可获得银币与经验奖励。\n\n";
        }
        show(
            {"ui_popupwindow", "ui_popupwindow2"},
            base::make<QZHelpWindow>(QZHelpWindow::Data{"规则说明", rules}, true, qz::ui::displays::UIWindow::SPECIAL));
    });
}

} // namespace
} // namespace ui_test
