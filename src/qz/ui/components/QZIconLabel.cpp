/*
 * Keeps an icon and a text field side by side, each made on demand, so that the text and the icon
 * may be set in either order. A new text, a new icon and a changed padding all end in draw, which
 * places the two against each other. Because that placement reads the drawn size of the text, it
 * has to be repeated after every change of text.
 */
#include "qz/ui/components/QZIconLabel.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::components {

using qz::common::Constants;
using qz::common::QZUtil;

QZIconLabel::QZIconLabel(double width, std::int32_t fontSize, std::uint32_t color, std::string fontName,
                         std::string textAlign)
    : _fontsize(fontSize == 6 ? fonts::FontSize::LITTLE_SMALL() : fontSize), _color(color),
      _fontName(std::move(fontName)), _textAlign(std::move(textAlign)), _width(width)
{
}

std::string QZIconLabel::text() const
{
    return _txt ? _txt->text() : std::string();
}

void QZIconLabel::setText(std::string_view value)
{
    if (_txt) {
        _txt->setText(value);
    } else {
        // The field is made once and later texts reuse it, so the font size and alignment are
        // applied only here.
        const double u = Constants::uiScale();
        // The width as given: the callers pass it in pixels already (150 × uiScale).
        _txt = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(40 * u), value, "Verdana");
        _txt->setFontSize(_fontsize);
        _txt->setHAlign("left");
        _txt->setVAlign("top");
        if (_color != 0) _txt->setColor(_color);
        addChild(_txt);
        if (_icon) {
            // This place lasts only when a padding is set, as draw then moves the icon alone;
            // without paddings, draw puts the text at its own distance straight away.
            _txt->setX(_icon->width() + 5);
            _txt->setY((_icon->height() - _txt->textBounds().height) * 0.5);
        }
    }
    draw();
}

void QZIconLabel::setIcon(std::string_view name, const QZUtil::AtlasArg& atlas)
{
    if (_icon) {
        _icon->removeFromParent(true);
        _icon.reset();
    }
    if (const auto* atlasName = std::get_if<std::string>(&atlas)) {
        if (*atlasName == "ICON") {
            // While the interface atlas is not there, _icon stays null and the label goes on
            // without a picture.
            if (const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon) {
                _icon = QZUtil::findImage("icon_" + std::string(name), icons);
            }
        } else {
            _icon = QZUtil::findImage(name, *atlasName);
        }
    } else if (const auto& given = std::get<std::shared_ptr<engine::textures::TextureAtlas>>(atlas)) {
        if (auto texture = given->findTexture(name)) _icon = base::make<engine::display::Image>(texture);
    }
    if (!_icon) return;
    _icon->setScale(Constants::uiScale());
    addChild(_icon);
    draw();
}

void QZIconLabel::setIconPaddingX(double value)
{
    _iconPaddingX = value;
    draw();
}

void QZIconLabel::setIconPaddingY(double value)
{
    _iconPaddingY = value;
    draw();
}

// The colour is also stored for a field not made yet. A 0 reaches an existing field, but setText
// skips it when it makes one.
void QZIconLabel::setColor(std::uint32_t value)
{
    _color = value;
    if (_txt) _txt->setColor(value);
}

void QZIconLabel::setTxtWidth(double value)
{
    if (_txt) _txt->setWidth(value);
}

double QZIconLabel::width() const
{
    if (!_txt) return 100 * Constants::uiScale();
    return _txt->x() + _txt->textBounds().width;
}

double QZIconLabel::height() const
{
    return 20;
}

void QZIconLabel::draw()
{
    if (!_icon) return;
    // One padding other than 0 is enough for both to be applied: 4 and 0 put the icon at (4, 0).
    if (_iconPaddingX != 0 || _iconPaddingY != 0) {
        _icon->setX(_iconPaddingX);
        _icon->setY(_iconPaddingY);
    } else if (_txt) {
        _txt->setX(_icon->width() + 3 * Constants::uiScale());
        // Centred by the drawn height, not the field's, which is 40 units whatever the text: an
        // icon 40 high and a text drawn 24 high give y = 8.
        _txt->setY((_icon->height() - _txt->textBounds().height) * 0.5);
    }
}

void QZIconLabel::dispose()
{
    // Both parts are taken off and disposed before the sprite's own teardown; the empty pointers
    // then make text() return an empty string and draw do nothing.
    if (_icon) {
        _icon->removeFromParent(true);
        _icon.reset();
    }
    if (_txt) {
        _txt->removeFromParent(true);
        _txt.reset();
    }
    Sprite::dispose();
}

} // namespace qz::ui::components
