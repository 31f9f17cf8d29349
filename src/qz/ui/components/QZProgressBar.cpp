/*
 * Shows a value and a preview value as two stretched images over a background, with an optional
 * text on top. Most setters only store their value and mark QZ_PROGRESS_BAR_LAYOUT invalid; draw
 * then applies sizes, padding, colour and alignment together. Skins and text may arrive in either
 * order.
 */
#include "qz/ui/components/QZProgressBar.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "qz/common/Constants.h"

#include <string>
#include <utility>

namespace qz::ui::components {

using qz::common::Constants;

QZProgressBar::QZProgressBar(std::int32_t type)
    : _bgSkinLayer(base::make<kit::core::KitControl>()), _fillSkinLayer(base::make<kit::core::KitControl>()),
      _previewSkinLayer(base::make<kit::core::KitControl>()), _type(type)
{
    // Later children are drawn on top, so the fill covers the preview, which shows only where it
    // reaches past the fill.
    addChild(_bgSkinLayer);
    addChild(_previewSkinLayer);
    addChild(_fillSkinLayer);
}

void QZProgressBar::setValue(double value)
{
    if (value == _value) return;
    // Only the upper end is clamped, so 1.5 is stored as 1; callers keep the value at 0 or above.
    _value = value > 1 ? 1 : value;
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setPreValue(double value)
{
    if (value == _preValue) return;
    _preValue = value > 1 ? 1 : value;
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setSkin(std::shared_ptr<engine::display::Image>& slot,
                            const std::shared_ptr<kit::core::KitControl>& layer,
                            std::shared_ptr<engine::display::Image> value)
{
    // Null leaves the current skin in place and asks for no layout.
    if (!value) return;
    slot = std::move(value);
    slot->setScale(Constants::uiScale());
    layer->addChild(slot);
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setBgSkin(std::shared_ptr<engine::display::Image> value)
{
    setSkin(_bgSkin, _bgSkinLayer, std::move(value));
    // A text set before the background waits without a parent; it gets its real size here and
    // joins above the layers.
    if (_bgSkin && _text && !_text->parent()) {
        _text->setWidth(std::int32_t(_bgSkin->width()));
        _text->setHeight(std::int32_t(_bgSkin->height()));
        addChild(_text);
    }
}

void QZProgressBar::setFillSkin(std::shared_ptr<engine::display::Image> value)
{
    setSkin(_fillSkin, _fillSkinLayer, std::move(value));
}

void QZProgressBar::setPreviewSkin(std::shared_ptr<engine::display::Image> value)
{
    setSkin(_previewSkin, _previewSkinLayer, std::move(value));
}

void QZProgressBar::setText(std::string_view value)
{
    if (!_text) {
        // Without a background the field is a 1 by 1 placeholder until setBgSkin sizes it.
        const std::int32_t w = _bgSkin ? std::int32_t(_bgSkin->width()) : 1;
        const std::int32_t h = _bgSkin ? std::int32_t(_bgSkin->height()) : 1;
        _text = base::make<engine::text::TextField>(w, h, value, "Verdana", _textSize, _fontColor, true);
        _text->setHAlign("center");
        if (_bgSkin) addChild(_text);
    }
    _text->setText(value);
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setFontColor(std::uint32_t value)
{
    _fontColor = value;
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setTextSize(double value)
{
    _textSize = value;
    // Applied at once, unlike the colour, which waits for draw; with no text yet, the stored size
    // is used when setText creates the field.
    if (_text) _text->setFontSize(value);
}

void QZProgressBar::setPaddingLeft(double value)
{
    if (value == _paddingLeft) return;
    _paddingLeft = value;
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setPaddingTop(double value)
{
    if (value == _paddingTop) return;
    _paddingTop = value;
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::setTxtValign(std::string_view value)
{
    _txtValign.assign(value);
    invalidate(QZ_PROGRESS_BAR_LAYOUT);
}

void QZProgressBar::layOutFill(const std::shared_ptr<engine::display::Image>& skin,
                               const std::shared_ptr<kit::core::KitControl>& layer, double fraction)
{
    if (!skin) return;
    // Measured from the texture, because the skin's own width already carries the last fraction
    // and would shrink further at each layout. A texture of 200 at scale 0.5 and fraction 0.25
    // gives 25. The image is squeezed, not cropped.
    skin->setWidth(skin->texture()->width() * Constants::uiScale() * fraction);
    layer->setX(_paddingLeft);
    layer->setY(_paddingTop);
    layer->validate();
}

void QZProgressBar::draw()
{
    // Other kinds of invalidation leave the bar's layout untouched.
    if (!isInvalid(QZ_PROGRESS_BAR_LAYOUT)) return;
    layOutFill(_previewSkin, _previewSkinLayer, _preValue);
    layOutFill(_fillSkin, _fillSkinLayer, _value);
    if (_text) {
        _text->setVAlign(_txtValign);
        _text->setY(_paddingTop);
        _text->setColor(_fontColor);
    }
}

void QZProgressBar::dispose()
{
    // Images go before the layers that hold them, and each pointer is emptied, so a repeated
    // dispose passes over them.
    for (auto* image : {&_fillSkin, &_bgSkin, &_previewSkin}) {
        if (*image) (*image)->removeFromParent(true);
        image->reset();
    }
    for (auto* layer : {&_fillSkinLayer, &_previewSkinLayer, &_bgSkinLayer}) {
        if (*layer) (*layer)->removeFromParent(true);
        layer->reset();
    }
    if (_text) {
        _text->removeFromParent(true);
        _text.reset();
    }
    KitControl::dispose();
}

} // namespace qz::ui::components
