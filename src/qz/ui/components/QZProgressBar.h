#pragma once
// A horizontal bar of three stacked layers (background, a preview fill under the fill, the fill)
// with an optional centred text. Skins are atlas images in design size, scaled to the screen; the
// two fills are stretched to their fraction of their texture's width.
//
//   bar->setBgSkin(QZUtil::getImage("exp_bg", atlas));
//   bar->setFillSkin(QZUtil::getImage("exp_fill", atlas));
//   bar->setTextSize(FontSize::LITTLE_SMALL());
//   bar->setValue(0.5);
//   bar->setText("50/100");
//
// Values above 1 count as 1. A null skin is ignored. A text set before the background waits,
// unshown, and takes the background's size when it arrives. A text made before setTextSize
// has size 12.
//
// Ownership: owns its layers, skins and text.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {

class QZProgressBar : public kit::core::KitControl {
public:
    static constexpr const char* QZ_PROGRESS_BAR_LAYOUT = "qzProgressBarLayerOut";

    explicit QZProgressBar(std::int32_t type = 0);

    void setValue(double value);
    void setPreValue(double value);
    void setBgSkin(std::shared_ptr<engine::display::Image> value);
    void setFillSkin(std::shared_ptr<engine::display::Image> value);
    void setPreviewSkin(std::shared_ptr<engine::display::Image> value);
    void setText(std::string_view value);
    void setFontColor(std::uint32_t value);
    void setTextSize(double value);
    void setPaddingLeft(double value);
    void setPaddingTop(double value);
    void setTxtValign(std::string_view value);

    std::int32_t type() const { return _type; }
    double value() const { return _value; }
    double preValue() const { return _preValue; }
    const std::shared_ptr<engine::display::Image>& fillSkin() const { return _fillSkin; }
    const std::shared_ptr<engine::display::Image>& previewSkin() const { return _previewSkin; }
    const std::shared_ptr<engine::text::TextField>& textField() const { return _text; }

    void dispose() override;

protected:
    void draw() override;

private:
    void setSkin(std::shared_ptr<engine::display::Image>& slot, const std::shared_ptr<kit::core::KitControl>& layer,
                 std::shared_ptr<engine::display::Image> value);
    void layOutFill(const std::shared_ptr<engine::display::Image>& skin,
                    const std::shared_ptr<kit::core::KitControl>& layer, double fraction);

    std::shared_ptr<kit::core::KitControl> _bgSkinLayer, _fillSkinLayer, _previewSkinLayer;
    std::shared_ptr<engine::display::Image> _bgSkin, _fillSkin, _previewSkin;
    std::shared_ptr<engine::text::TextField> _text;
    std::string _txtValign = "center";
    double _value = 0;
    double _preValue = 0;
    double _paddingLeft = 0;
    double _paddingTop = 0;
    std::int32_t _type;
    std::uint32_t _fontColor = 0xFFFFFF;
    double _textSize = 12;
};

} // namespace qz::ui::components
