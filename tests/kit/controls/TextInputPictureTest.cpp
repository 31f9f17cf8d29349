// Text inputs in their three looks, over the kit's native editor, drawn through the headless GL
// backend and compared with a golden picture.
//
// tests/kit/controls/golden/text_input_states.png (320 x 200), on a dark grey ground (0x303030),
// must show three 280 x 40 fields, 20 from the left:
// - at the top, unfocused: a light grey skin with "Ninja忍者" in 20-pixel dark blue-grey type
//   (Latin letters in DejaVu Sans, Chinese in WenQuanYi Micro Hei) starting just inside the 8-unit
//   left padding, vertically inside the field, nothing cut off;
// - in the middle, focused: a pale yellow skin and no text in the scene (while editing, the native
//   input shows the text over the scene; it is not part of the scene's picture);
// - at the bottom, disabled: a mid-grey skin with "禁用" in the same type, placed as above.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden file again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "kit/controls/TextInput.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "kit/core/PropertyProxy.h"
#include "text/EditorFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::display::Image;
using engine::textures::Texture;
using kit::controls::TextInput;

namespace {

std::shared_ptr<Image> solid(std::uint32_t argb)
{
    return base::make<Image>(Texture::fromColor(8, 8, argb, false, 1));
}

class TextInputPicture : public editortest::EditorFixture {
protected:
    std::shared_ptr<TextInput> field(double y, std::uint32_t skin, const char* text)
    {
        auto input = base::make<TextInput>();
        input->setBackgroundSkin(solid(skin));
        input->setBackgroundFocusedSkin(solid(0xFFFFF2B0));
        input->setBackgroundDisabledSkin(solid(0xFF808080));
        input->setPaddingLeft(8);
        input->setPaddingRight(8);
        input->setPaddingTop(6);
        input->setPaddingBottom(4);
        auto props = input->textEditorProperties();
        props->set("fontFamily", "Verdana");
        props->set("fontSize", 20);
        props->set("color", 0x2B4C7E);
        input->setText(text);
        input->setSize(280, 40);
        input->setX(20);
        input->setY(y);
        stage->addChild(input);
        return input;
    }
};

TEST_F(TextInputPicture, NormalFocusedAndDisabledLooks)
{
    std::string why;
    gpu.reset();
    gpu = testing_render::GpuSession::headless(why, 320, 200);
    QZ_NEED_HEADLESS(gpu, why);

    field(20, 0xFFE0E0E0, "Ninja忍者");
    auto focused = field(80, 0xFFE0E0E0, "abc");
    auto disabled = field(140, 0xFFE0E0E0, "禁用");
    disabled->setIsEnabled(false);
    focused->setFocus();
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_TRUE(focused->textEditorHasFocus());

    const platform::BitmapData shot = gpu->draw(*stage, 0x303030);
    testing_render::expectMatchesGolden(shot, "tests/kit/controls/golden/text_input_states.png", 24,
                                        long(gpu->width) * gpu->height / 200);
}

} // namespace
