// The common builders drawn through the headless GL backend on the two picture screens
// (PictureFixture.h) over the patterned backdrop, from the content build's "ui_icon" and a digit
// atlas of the test's own, and compared with tests/qz/ui/common/golden/NAME_WxH.png.
//
// builders: the seven currency cells in two rows (four, then three), each a grey-framed square
// with a dark plate and its picture in the top left corner over the plate: "元宝" in gold in four
// sizes (100, 32, 64 and 80 units square; the 32-unit one without a caption), then "银币" in silver
// in three (100, 32, 64). Below them three rows of number images read from left to right:
// "-15", "0" and "1234567890", each digit a pale tile with its character, 3 units apart.
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "engine/display/Sprite.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZKitControl.h"

#include "AtlasBuilder.h"
#include "AtlasManifest.h"

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::common::QZCommonUI;

class CommonUIPicturesTest : public UiPictureTest {
protected:
    // The digit tiles "num_0" to "num_9" and "num_-", drawn by the content tool's atlas packer.
    void putDigits() const
    {
        std::string json = R"({"atlas": "ui_digits", "encoding": "bgra", "regions": [)";
        const std::string characters = "0123456789-";
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const std::string c(1, characters[i]);
            json += (i ? ", " : "") + std::string(R"({"name": "num_)") + c +
                    R"(", "size": [28, 40], "kind": "icon", )" + R"("label": ")" + c + R"(", "colour": "#E8E0C8"})";
        }
        json += "]}";
        const uiatlas::AtlasBuilder atlas(uiatlas::AtlasManifest::merge({{"ui_digits.json", json}}));
        const std::vector<std::uint8_t> ctf = atlas.ctf();
        const std::string path = "quillframe/" + QZUIAtlasManager::basePath("ui_digits");
        putStorage(path + ".xml", atlas.xml());
        putStorage(path + ".ctf", std::string(ctf.begin(), ctf.end()));
    }
};

TEST_F(CommonUIPicturesTest, CurrencyCellsAndNumberRows)
{
    onEachScreen("common", "builders", [this](const Screen&) {
        putContentAtlas(tmp / "storage", "ui_icon");
        putDigits();
        auto holder = base::make<Probe>("atlases", std::vector<std::string>{"ui_icon", "ui_digits"});
        stage->addChild(holder);
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
        qz::ui::GameUI::atlas_icon() = holder->getAtlas("ui_icon");

        using Maker = std::function<std::shared_ptr<QZKitControl>()>;
        const Maker cells[] = {QZCommonUI::getYuanBaoCell,    QZCommonUI::getYuanBaoCellLittle,
                               QZCommonUI::getYuanBaoCellBig, QZCommonUI::getYuanBaoCellLarge,
                               QZCommonUI::getYinBiCell,      QZCommonUI::getYinBiCellSmall,
                               QZCommonUI::getYinBiCellBig};
        for (int i = 0; i < 7; ++i) {
            auto cell = cells[i]();
            cell->setMx(40 + (i % 4) * 145);
            cell->setMy(120 + (i / 4) * 160);
            stage->addChild(cell);
        }

        const auto digits = holder->getAtlas("ui_digits");
        double my = 480;
        for (const std::int32_t value : {-15, 0, 1234567890}) {
            auto row = QZCommonUI::getNumberImage(value, digits, "num_");
            row->setMx(40);
            row->setMy(my);
            stage->addChild(row);
            my += 70;
        }
        stage->advanceTime(1.0 / 60);
    });
}

} // namespace
} // namespace ui_test
