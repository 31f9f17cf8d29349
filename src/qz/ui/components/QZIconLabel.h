#pragma once
// A small icon followed by one line of text: an amount beside the gold or silver mark, a figure
// beside its attribute mark. The text field is made at the first text; the icon comes from the
// interface icon atlas, an embedded atlas or an atlas given.
//
//   auto label = base::make<QZIconLabel>(150 * Constants::uiScale());
//   label->setIcon("attack");          // "icon_attack" of GameUIAtlases' icon atlas
//   label->setText("112");
//
// Placement: without paddings the text sits 3 design units right of the icon, centred on its
// height; with a padding the icon moves there (pixels) and the text keeps its place.
//
// Ownership: owns the icon and the text field; a replaced icon is disposed.
#include "engine/display/Sprite.h"
#include "qz/common/QZUtil.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {

class QZIconLabel : public engine::display::Sprite {
public:
    // `fontSize` 6 stands for FontSize::LITTLE_SMALL(); any other value is a pixel size. A colour of
    // 0 leaves the text field's own (black). `width` is the text field's, in pixels, taken as it
    // stands (callers scale it: 150 × uiScale). The font name and alignment are kept; the text is
    // always left-aligned "Verdana".
    explicit QZIconLabel(double width, std::int32_t fontSize = 6, std::uint32_t color = 0,
                         std::string fontName = "Verdana", std::string textAlign = "left");

    std::string text() const;
    void setText(std::string_view value);
    // `atlas` "ICON": "icon_" + name of GameUIAtlases' icon atlas; another name: that embedded
    // atlas; an atlas: its texture `name`. A texture that is missing (or an atlas not loaded)
    // leaves the label without icon.
    void setIcon(std::string_view name, const qz::common::QZUtil::AtlasArg& atlas = std::string("ICON"));
    void setIconPaddingX(double value);
    void setIconPaddingY(double value);
    void setColor(std::uint32_t value);
    // The text field's width in pixels (no effect before the first text).
    void setTxtWidth(double value);

    // The text's right end (text x plus its drawn width); 100 design units without text.
    double width() const override;
    // Always 20.
    double height() const override;

    const std::shared_ptr<engine::display::Image>& icon() const { return _icon; }
    const std::shared_ptr<engine::text::TextField>& textField() const { return _txt; }

    void dispose() override;

protected:
    void draw();

    std::int32_t _fontsize;
    std::uint32_t _color;
    std::shared_ptr<engine::display::Image> _icon;
    std::shared_ptr<engine::text::TextField> _txt;
    std::string _fontName;
    std::string _textAlign;
    double _width;
    double _iconPaddingX = 0;
    double _iconPaddingY = 0;
};

} // namespace qz::ui::components
