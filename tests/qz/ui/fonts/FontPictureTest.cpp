// A line in each of the three packaged bitmap fonts at the named sizes, drawn through the headless
// GL backend on the two picture screens (PictureFixture.h) and compared with golden pictures.
//
// tests/qz/ui/fonts/golden/fonts_640x960.png and fonts_750x1334.png must show, over the slate
// checkerboard with its orange stripe, from the top, left-aligned 20 pixels in:
// - "Lv.99 ATK+120 (ok)" in the label font at H1 (45 and 53 pixels);
// - "亲,响应超时，请稍后再试试！" in the common font at H2 (36 and 42 pixels);
// - "-12345+678" in the battle-number font at H1 (its font has digits and signs only);
// - the label font's line again at LITTLE_SMALL (22 and 26 pixels), and the common font's at NORMAL
//   (27 and 31).
// Glyphs are white and whole; no glyph is missing (the label font has no Chinese, so none is used).
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "qz/ui/PictureFixture.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace ui_test {
namespace {

using qz::ui::fonts::FontManager;
using qz::ui::fonts::FontSize;

using FontPictureTest = UiPictureTest;

TEST_F(FontPictureTest, ALineInEachFont)
{
    onEachScreen("fonts", "fonts", [this](const Screen& screen) {
        struct Line {
            std::string font;
            std::int32_t size;
            const char* text;
        };
        const Line lines[] = {
            {FontManager::labelFont()->name(), FontSize::H1(), "Lv.99 ATK+120 (ok)"},
            {FontManager::commonFont()->name(), FontSize::H2(), "亲,响应超时，请稍后再试试！"},
            {FontManager::fightBloodFont()->name(), FontSize::H1(), "-12345+678"},
            {FontManager::labelFont()->name(), FontSize::LITTLE_SMALL(), "LabelFont 0123456789 ABCxyz (+-%)"},
            {FontManager::commonFont()->name(), FontSize::NORMAL(), "CommonFont 亲,响应超时，请稍后再试试！"},
        };
        double y = 20;
        for (const Line& line : lines) {
            auto field = base::make<engine::text::TextField>(screen.width - 40, line.size * 3 / 2, line.text, line.font,
                                                             line.size, 0xFFFFFF);
            field->setHAlign("left");
            field->setVAlign("top");
            field->setX(20);
            field->setY(y);
            stage->addChild(field);
            y += line.size * 2;
        }
    });
}

} // namespace
} // namespace ui_test
