// The small widgets drawn through the headless GL backend on the two picture screens
// (PictureFixture.h) over the patterned backdrop, from the content build's "ui_icon" and
// "ui_selectlist", and compared with tests/qz/ui/components/golden/NAME_WxH.png.
//
// labels: at the top left, a column of four attribute labels in white (a red "血" mark with
// "900", an orange "攻" mark with "112" and a green "+12" to its right, a blue "防" mark with "45"
// and a red "-5", a teal "气" mark with "30" and no change); below it an icon label: a gold "元宝"
// mark with "25000" in pale cream.
// bars: three bars across the middle on a light frame 300 x 30 units: the first with its blue
// preview reaching 8/10 under an orange fill reaching half way, and a white bold "50/100" centred
// on it; the second full ("100/100"); the third empty with its text "0/100".
// boxes: a row of check boxes (an empty box; a box with a green tick; the grey disabled look, each
// followed by a green tick label) and under them two radio points (an empty square ring; one
// covered by the orange filled point).
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "AtlasBuilder.h"
#include "AtlasManifest.h"
#include "engine/display/Image.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/AttrIconLabelList.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/fonts/FontSize.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using namespace qz::ui::components;

class WidgetPicturesTest : public UiPictureTest {
protected:
    // The atlases through a holder on the stage, as a screen would load them.
    std::shared_ptr<Probe> load(const std::vector<std::string>& names)
    {
        for (const auto& name : names) {
            if (name != "ui_testbar") putContentAtlas(tmp / "storage", name);
        }
        auto holder = base::make<Probe>("atlases", names);
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        return holder;
    }
    // A bar's three skins, packed as a screen's atlas would hold them.
    void putBarAtlas() const
    {
        const std::string json = R"({"atlas": "ui_testbar", "encoding": "bgra", "regions": [
            {"name": "bar_bg", "size": [300, 30], "kind": "frame", "label": "", "grid": [6, 6, 288, 18],
             "colour": ["#F0E6C8", "#8A6A3A", "#5C442A"]},
            {"name": "bar_fill", "size": [300, 30], "kind": "bar", "label": "", "colour": "#E08020"},
            {"name": "bar_preview", "size": [300, 30], "kind": "bar", "label": "", "colour": "#4080E0"}]})";
        const uiatlas::AtlasBuilder atlas(uiatlas::AtlasManifest::merge({{"bar.json", json}}));
        const std::vector<std::uint8_t> ctf = atlas.ctf();
        const std::string path = "quillframe/" + qz::ui::uiatlas::QZUIAtlasManager::basePath("ui_testbar");
        putStorage(path + ".xml", atlas.xml());
        putStorage(path + ".ctf", std::string(ctf.begin(), ctf.end()));
    }
    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }
};

TEST_F(WidgetPicturesTest, LabelsWithChanges)
{
    onEachScreen("components", "labels", [this](const Screen&) {
        load({"ui_icon"});
        auto list =
            base::make<AttrIconLabelList>(base::Value::object({{"hp", 900}, {"atk", 100}, {"def", 50}, {"mp", 30}}));
        list->setMx(40);
        list->setMy(60);
        stage->addChild(list);
        auto change = base::make<qz::net::data::player::RoleAttr>();
        change->atk = 12;
        change->def = -5;
        list->setData(change);

        auto gold = base::make<QZIconLabel>(200, qz::ui::fonts::FontSize::NORMAL(), 0xF0E0C0);
        gold->setIcon("yuanbao_b", qz::common::GameUIAtlases::inst().atlas_icon);
        gold->setText("25000");
        gold->setMx(40);
        gold->setMy(300);
        stage->addChild(gold);
        frame();
    });
}

TEST_F(WidgetPicturesTest, BarsWithFillPreviewAndText)
{
    onEachScreen("components", "bars", [this](const Screen&) {
        putBarAtlas();
        const auto atlas = load({"ui_testbar"})->getAtlas("ui_testbar");
        const struct {
            double value, preValue;
            const char* text;
        } bars[] = {{0.5, 0.8, "50/100"}, {1.5, 0, "100/100"}, {0, 0, "0/100"}};
        double my = 420;
        for (const auto& b : bars) {
            auto bar = base::make<QZProgressBar>();
            bar->setBgSkin(QZUtil::getImage("bar_bg", atlas));
            bar->setPreviewSkin(QZUtil::getImage("bar_preview", atlas));
            bar->setFillSkin(QZUtil::getImage("bar_fill", atlas));
            bar->setTextSize(qz::ui::fonts::FontSize::LITTLE_SMALL());
            bar->setValue(b.value);
            bar->setPreValue(b.preValue);
            bar->setText(b.text);
            bar->setMx(170);
            bar->setMy(my);
            stage->addChild(bar);
            my += 60;
        }
        frame();
    });
}

TEST_F(WidgetPicturesTest, CheckBoxesAndRadioPoints)
{
    onEachScreen("components", "boxes", [this](const Screen&) {
        const auto atlas = load({"ui_selectlist"})->getAtlas("ui_selectlist");
        for (int state = 0; state < 3; ++state) {
            auto box = base::make<LeafCheckBox>(atlas);
            box->setSelected(state >= 1);
            box->setDisabeld(state == 2);
            box->setLabel(QZUtil::getImage("selected", atlas));
            box->setMx(60 + 180 * state);
            box->setMy(680);
            stage->addChild(box);
        }
        for (int state = 0; state < 2; ++state) {
            auto radio = base::make<PointRadioBox>(atlas);
            radio->setSelected(state == 1);
            radio->setMx(60 + 180 * state);
            radio->setMy(780);
            stage->addChild(radio);
        }
        frame();
    });
}

} // namespace
} // namespace ui_test
