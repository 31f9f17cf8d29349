// The tab bars and the bottom-menu buttons drawn through the headless GL backend on the two
// picture screens (PictureFixture.h) over the patterned backdrop, from the content build's "ui_tab"
// and "ui_bottom", and compared with tests/qz/ui/components/golden/NAME_WxH.png.
//
// tab_bars: four bars down the screen, each on its sand-coloured background cut to 150 units: a
// tab bar with "招募", "道具", "礼包" whose second tab (the light one) is selected; the skill
// page's bar (the same tabs, closer together, the inner background over the outer one); the
// breakthrough page's bar (the wider selected skin, on the darker "attr_bg"); a title bar with
// "礼包" on its tab-shaped background.
// bottom_items: six bottom-menu buttons across the foot of the screen, each a sixth of its width
// ("队伍", "征战", "剧情", "竞技", "商城", "家族"); the third is held down and shows the yellow
// highlight under its icon.
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "kit/data/ListCollection.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QZTitlePanel1.h"
#include "qz/ui/components/QZTitlePanel2.h"
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"

namespace ui_test {
namespace {

using qz::common::Constants;
using namespace qz::ui::components;

class TabBarPicturesTest : public UiPictureTest {
protected:
    void settle()
    {
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
    }
    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }
};

TEST_F(TabBarPicturesTest, TabsSelectedAndATitle)
{
    onEachScreen("components", "tab_bars", [this](const Screen&) {
        putContentAtlas(tmp / "storage", "ui_tab");
        Constants::MainBoardHeight = int(Constants::StageHeight - 100 * Constants::uiScale());
        const double s = Constants::uiScale();
        const auto place = [&](const std::shared_ptr<QZTitlePanelBase>& bar, double my) {
            bar->bgHeight = 150 * s;
            bar->setDataProvider(base::make<kit::data::ListCollection>(
                base::Value::array({base::Value::object({{"icon_name", "txt_getpartner"}}),
                                    base::Value::object({{"icon_name", "txt_storeitem"}}),
                                    base::Value::object({{"icon_name", "txt_gift"}})})));
            bar->setSelectIndex(1);
            bar->setMy(my);
            stage->addChild(bar);
        };
        place(base::make<QZTitlePanel>(), 20);
        place(base::make<QZTitlePanel1>(), 250);
        place(base::make<QZTitlePanel2>(), 480);
        place(base::make<QZTitlePanel>("txt_gift"), 710);
        settle();
        frame();
        frame();
    });
}

TEST_F(TabBarPicturesTest, BottomItemsOneHeldDown)
{
    onEachScreen("components", "bottom_items", [this](const Screen& screen) {
        putContentAtlas(tmp / "storage", "ui_bottom");
        auto holder = base::make<Probe>("menu", std::vector<std::string>{"ui_bottom"});
        stage->addChild(holder);
        settle();
        const auto atlas = holder->getAtlas("ui_bottom");
        const char* names[] = {"team", "war", "story", "pk", "store", "family"};
        const char* codes[] = {"02", "03", "04", "05", "06", "0506"};
        for (int i = 0; i < 6; ++i) {
            auto item = base::make<bottomMenu::BtnBottomMenuItem>(names[i], codes[i], atlas);
            item->setX(item->width() * i);
            item->setY(screen.height - item->height() - 40);
            if (i == 2) item->button()->setCurrentState("down");
            stage->addChild(item);
        }
        frame();
    });
}

} // namespace
} // namespace ui_test
