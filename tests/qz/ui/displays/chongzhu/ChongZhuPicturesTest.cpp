// The filter toggles and the reforge page's stage bars drawn through the headless GL backend on the
// two picture screens (PictureFixture.h) over the patterned backdrop, compared with
// golden/NAME_WxH.png (see golden/README.md).
#include "ChongZhuFixture.h"
#include "qz/ui/PictureFixture.h"

#include "engine/display/Image.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::QZUtil;
using qz::ui::displays::chongzhu::BtnSelect;

class ChongZhuPicturesTest : public UiPictureTest {
protected:
    // The atlas through a holder on the stage, as a screen would load it.
    std::shared_ptr<engine::textures::TextureAtlas> load(const std::string& name)
    {
        auto holder = base::make<Probe>("atlases", std::vector<std::string>{name});
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        return holder->getAtlas(name);
    }
    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }
};

TEST_F(ChongZhuPicturesTest, EveryKindOfToggleInBothStatesWithAndWithoutLabel)
{
    onEachScreen("displays/chongzhu", "toggles", [this](const Screen&) {
        putContentAtlas(tmp / "storage", "ui_disciple");
        const auto atlas = load("ui_disciple");
        const char* names[] = {"全部", "武器", "防具", "饰品", "S级", "宝箱"};
        double my = 60;
        // Columns: without label unselected and selected, then with label (wider) the same.
        const double columns[] = {20, 150, 285, 460};
        for (const char* name : names) {
            int column = 0;
            for (const bool label : {false, true}) {
                for (const bool selected : {false, true}) {
                    auto t = base::make<BtnSelect>(name, atlas, label);
                    t->setIsSelect(selected);
                    t->setMx(columns[column++]);
                    t->setMy(my);
                    stage->addChild(t);
                }
            }
            my += 80;
        }
        frame();
    });
}

TEST_F(ChongZhuPicturesTest, ThreeStageBarsAtNoneHalfAndAll)
{
    onEachScreen("displays/chongzhu", "bars", [this](const Screen&) {
        drawScissors(); // the bars reveal themselves through their clip rectangles
        putRegions(tmp / "storage", "ui_testrecast",
                   {{"yuanB2", 40, 200, "#5C442A"}, {"yuanH", 40, 200, "#D04020"}, {"yuanB", 40, 200, "#50FFFFFF"}});
        const auto atlas = load("ui_testrecast");
        double mx = 200;
        for (const double value : {0.0, 10.0, 20.0}) {
            auto bar = stageBar(atlas);
            bar->setMx(mx);
            bar->setMy(560);
            stage->addChild(bar);
            frame();
            bar->setValue(value);
            // The cover the page lays over each bar at the same place.
            auto cover = QZUtil::getImage("yuanB", atlas);
            cover->setX(bar->x());
            cover->setY(bar->y());
            stage->addChild(cover);
            mx += 100;
        }
        frame();
    });
}

} // namespace
} // namespace ui_test
