// The window and pop-up frame, the game button in its looks and cells with caption and badge,
// drawn through the headless GL backend on the two picture screens (PictureFixture.h) over the
// patterned backdrop, from the content build's "ui_popupwindow" and "ui_icon", and compared with
// tests/qz/ui/components/golden/NAME_WxH.png.
//
// window: the backdrop dimmed by the half-black overlay over the whole screen; centred on it a
// cream panel 500 x 600 design units (pixels times 1 and 1.171875) with a brown edge, a brown
// title strip across its top holding "礼包" centred in dark brown, the pale decoration filling the
// body below the strip, the close button (an orange square with a cross) overhanging the top right
// corner, and an orange button with "确定" in bold near the bottom.
// buttons: on the undimmed backdrop, a column at the left: an orange button up, the same pressed
// (darker), one selected (showing its pressed skin), one with "确定" in bold; at the right a dark
// square button carrying a cell (a blue-framed square with a gold "元宝" picture) at its top left.
// cells: three framed squares in a row (gold, purple and green frames) with "元宝", "银币" and
// "礼包" pictures, each with a red badge at its top right corner ("25000", "25万", "3") and a bold
// caption in pale cream under it ("元宝", "银币", "礼包").
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "engine/display/Image.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QZPopupWindow.h"

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::common::QZPopUpManager;
using qz::ui::components::QZButton;
using qz::ui::components::QZCell;
using qz::ui::components::QZPopupWindow;

class GiftWindow : public QZPopupWindow {
public:
    GiftWindow() : QZPopupWindow(true) { configSize(500 * Constants::uiScale(), 600 * Constants::uiScale()); }

protected:
    void configUI() override
    {
        setTitle("礼包");
        auto ok = createButton("");
        ok->setText("确定");
        ok->setX((_width - ok->width()) / 2);
        ok->setY(_height - ok->height() - 40 * Constants::uiScale());
    }
};

class WindowPicturesTest : public UiPictureTest {
protected:
    // Loads the atlases through a holder on the stage, as a screen would.
    std::shared_ptr<Probe> load(const std::vector<std::string>& names)
    {
        for (const auto& name : names) putContentAtlas(tmp / "storage", name);
        auto holder = base::make<Probe>("atlases", names);
        stage->addChild(holder);
        settle();
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        return holder;
    }
    void settle()
    {
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
    }
    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }

    static std::shared_ptr<QZCell> cell(const std::string& frame, const std::string& picture, const std::string& type)
    {
        auto layers = std::make_shared<QZCell::Layers>();
        layers->bg = frame;
        layers->icon = std::shared_ptr<engine::display::DisplayObject>(
            QZUtil::getImage(picture, qz::common::GameUIAtlases::inst().atlas_icon));
        layers->type = type;
        auto c = base::make<QZCell>();
        c->setData(layers);
        return c;
    }
};

TEST_F(WindowPicturesTest, ATitledWindowUnderItsOverlay)
{
    onEachScreen("components", "window", [this](const Screen&) {
        putContentAtlas(tmp / "storage", "ui_popupwindow");
        QZPopUpManager::addPopUp(base::make<GiftWindow>());
        settle();
        frame();
    });
}

TEST_F(WindowPicturesTest, ButtonsInTheirLooks)
{
    onEachScreen("components", "buttons", [this](const Screen&) {
        const auto holder = load({"ui_popupwindow", "ui_icon"});
        const auto atlas = holder->getAtlas("ui_popupwindow");
        const auto icons = qz::common::GameUIAtlases::inst().atlas_icon;
        const auto make = [&](double my) {
            auto b = base::make<QZButton>();
            b->setDefaultSkin(QZUtil::getImage("btn_upSkin2", atlas));
            b->setDownSkin(QZUtil::getImage("btn_upSkin2_down", atlas));
            b->setMx(60);
            b->setMy(my);
            stage->addChild(b);
            return b;
        };
        make(100);
        make(220)->setCurrentState("down");
        make(340)->setIsSelected(true);
        make(460)->setText("确定");

        auto carrier = base::make<QZButton>();
        carrier->setDefaultSkin(QZUtil::getImage("head_bg", icons));
        carrier->setIcon(cell("head_3", "yuanbao", ""));
        carrier->setMx(400);
        carrier->setMy(100);
        stage->addChild(carrier);
        frame();
    });
}

TEST_F(WindowPicturesTest, CellsWithCaptionAndBadge)
{
    onEachScreen("components", "cells", [this](const Screen&) {
        Constants::RatioDPI = 1;
        load({"ui_icon"});
        const struct {
            const char* frame;
            const char* picture;
            const char* type;
            const char* caption;
            std::int32_t count;
        } rows[] = {{"head_1", "yuanbao", "YuanBao", "元宝", 25000},
                    {"head_2", "yinbi", "YinBi", "银币", 250000},
                    {"head_4", "icon_libao", "LiBao", "礼包", 3}};
        double mx = 80;
        for (const auto& row : rows) {
            auto c = cell(row.frame, row.picture, row.type);
            c->setTextColor(0xF0E0C0); // light, over the dark backdrop
            c->setText(row.caption);
            c->setCount(row.count);
            c->setMx(mx);
            c->setMy(300);
            stage->addChild(c);
            mx += 180;
        }
        frame();
    });
}

} // namespace
} // namespace ui_test
