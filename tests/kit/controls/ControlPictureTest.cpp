// Buttons in their states and progress bars drawn through the headless GL backend and compared
// with golden pictures. Skins are solid colour textures; labels are the stand-in's blocks (one
// 5 x 10 block per character, 6 apart).
//
// tests/kit/controls/golden/button_states.png (320 x 130), on a dark grey ground (0x303030), must
// show two rows of four 70 x 40 buttons, each with a 10 x 10 icon left of a two-block label, the
// pair centred:
// - top row, unselected: "up" medium blue with a yellow icon and white blocks; "down" dark blue
//   with a red icon and yellow blocks; "hover" light blue, yellow icon, white blocks; "disabled"
//   grey with a pale grey icon and mid-grey blocks;
// - bottom row, selected: "up" green, yellow icon, white blocks; "down" dark green, red icon,
//   yellow blocks; "hover" green again (no selected hover skin: the selected default); "disabled"
//   grey-green with a pale grey icon and mid-grey blocks.
//
// tests/kit/controls/golden/progress_bars.png (320 x 130), on the same ground, must show slate
// tracks 200 x 16 with an orange fill inset by 3 on every side: at the top a fill 16 long (the
// minimum), below it one 16 + 0.4 x (194 - 16) long, then one filling the track; then a disabled
// bar whose fill is grey and 70 % long; at the bottom a track with no fill at all. On the right a
// vertical track 20 x 110 whose orange fill hangs from the top, 60 % down.
//
// Comparison: a pixel counts as different when red, green or blue differ by more than 24; at most
// 0.5 % of the pixels may differ. To make the golden files again, run with QZ_UPDATE_GOLDEN=1 and
// look at the result.
#include "kit/controls/Button.h"
#include "kit/controls/ProgressBar.h"

#include "ButtonFixtures.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "kit/core/PropertyProxy.h"
#include "platform/bitmap/BitmapData.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::display::Image;
using engine::textures::Texture;
using kit::controls::Button;
using kit::controls::ProgressBar;

namespace {

// A solid picture of the given size, from an 8 x 8 texture of one colour.
std::shared_ptr<Image> solid(std::uint32_t argb, double width, double height)
{
    auto image = base::make<Image>(Texture::fromColor(8, 8, argb, false, 1));
    image->setWidth(width);
    image->setHeight(height);
    return image;
}

class ControlPictures : public testing_buttons::ControlStage {
protected:
    // Validates, draws the stage and compares with the golden file (writing it when asked or
    // missing).
    void drawAndCompare(testing_render::GpuSession& gpu, const std::string& name)
    {
        frame();
        const platform::BitmapData shot = gpu.draw(*stage, 0x303030);
        testing_render::expectMatchesGolden(shot, "tests/kit/controls/golden/" + name, 24,
                                            long(gpu.width) * gpu.height / 200);
    }
};

} // namespace

TEST_F(ControlPictures, ButtonStates)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 320, 130);
    QZ_NEED_HEADLESS(gpu, why);

    for (int row = 0; row < 2; ++row) {
        const bool selected = row == 1;
        const char* states[] = {Button::STATE_UP, Button::STATE_DOWN, Button::STATE_HOVER, Button::STATE_DISABLED};
        for (int column = 0; column < 4; ++column) {
            auto button = base::make<Button>();
            button->setIsToggle(true);
            button->setDefaultSkin(solid(0xFF3A6EA5, 70, 40));
            button->setDownSkin(solid(0xFF1F3F66, 70, 40));
            button->setHoverSkin(solid(0xFF6FA0DA, 70, 40));
            button->setDisabledSkin(solid(0xFF707070, 70, 40));
            button->setDefaultSelectedSkin(solid(0xFF3AA56E, 70, 40));
            button->setSelectedDownSkin(solid(0xFF1F6640, 70, 40));
            button->setSelectedDisabledSkin(solid(0xFF6F8A78, 70, 40));
            button->setDefaultIcon(solid(0xFFF0D040, 10, 10));
            button->setDownIcon(solid(0xFFE04030, 10, 10));
            button->setSelectedDownIcon(solid(0xFFE04030, 10, 10));
            button->setDisabledIcon(solid(0xFFC8C8C8, 10, 10));
            button->setSelectedDisabledIcon(solid(0xFFC8C8C8, 10, 10));
            button->downLabelProperties()->set("textColor", 0xF0E040);
            button->selectedDownLabelProperties()->set("textColor", 0xF0E040);
            button->disabledLabelProperties()->set("textColor", 0x909090);
            button->selectedDisabledLabelProperties()->set("textColor", 0x909090);
            button->setLabel("OK");
            button->setGap(4);
            button->setSize(70, 40);
            button->setX(10 + column * 77.5);
            button->setY(15 + row * 60);
            button->setIsSelected(selected);
            if (states[column] == std::string(Button::STATE_DISABLED)) {
                button->setIsEnabled(false);
            } else {
                button->setCurrentState(states[column]);
            }
            stage->addChild(button);
        }
    }
    drawAndCompare(*gpu, "button_states.png");
}

TEST_F(ControlPictures, ProgressBars)
{
    std::string why;
    auto gpu = testing_render::GpuSession::headless(why, 320, 130);
    QZ_NEED_HEADLESS(gpu, why);

    const auto add = [&](double x, double y, double value, bool withFill, bool enabled) {
        auto bar = base::make<ProgressBar>();
        bar->setBackgroundSkin(solid(0xFF4A5868, 200, 16));
        if (withFill) bar->setFillSkin(solid(0xFFF09020, 16, 10));
        bar->setFillDisabledSkin(solid(0xFF9A9A9A, 16, 10));
        for (auto set : {&ProgressBar::setPaddingTop, &ProgressBar::setPaddingRight, &ProgressBar::setPaddingBottom,
                         &ProgressBar::setPaddingLeft}) {
            (bar.get()->*set)(3);
        }
        bar->setValue(value);
        bar->setIsEnabled(enabled);
        bar->setX(x);
        bar->setY(y);
        stage->addChild(bar);
        return bar;
    };
    add(10, 8, 0, true, true);
    add(10, 32, 0.4, true, true);
    add(10, 56, 1, true, true);
    add(10, 80, 0.7, true, false);
    auto empty = add(10, 104, 0.5, false, true);
    empty->setFillDisabledSkin(nullptr);

    auto vertical = base::make<ProgressBar>();
    vertical->setDirection(ProgressBar::DIRECTION_VERTICAL);
    vertical->setBackgroundSkin(solid(0xFF4A5868, 20, 110));
    vertical->setFillSkin(solid(0xFFF09020, 14, 10));
    vertical->setPaddingTop(3);
    vertical->setPaddingRight(3);
    vertical->setPaddingBottom(3);
    vertical->setPaddingLeft(3);
    vertical->setValue(0.6);
    vertical->setX(240);
    vertical->setY(8);
    stage->addChild(vertical);

    drawAndCompare(*gpu, "progress_bars.png");
}
