/*
 * Draws a speech bubble whose background is sized from its text. Construction builds both parts at
 * once, so the atlas has to hold "talk_bg" by then. Every later text measures the field first and
 * then stretches the background behind it.
 */
#include "qz/ui/displays/fight/FightSpeekText.h"

#include "base/Rectangle.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::fight {

using qz::common::Constants;

FightSpeekText::FightSpeekText(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    initUI();
}

FightSpeekText::~FightSpeekText() = default;

void FightSpeekText::initUI()
{
    const double rw = Constants::RationScreenWidth;
    const double rh = Constants::RationScreenHeight;
    const double s = Constants::uiScale();
    _bg = qz::common::QZUtil::getScale9Image("talk_bg", _atlas, base::Rectangle(35 * rw, 30 * rh, 220 * rw, 20 * rh));
    _bg->setTextureScale(s);
    addChild(_bg);
    _txt = base::make<engine::text::TextField>(std::int32_t(400 * s), std::int32_t(100 * s), "", "Verdana",
                                               fonts::FontSize::NORMAL(), 0x000000);
    _txt->setVAlign("top");
    _txt->setHAlign("left");
    _txt->setMx(10);
    _txt->setMy(20);
    addChild(_txt);
}

// The text goes in before the bounds are read, as the background follows them. At uiScale 1,
// bounds of 120 by 30 give a background of 140 by 70. Flattening comes last so that it takes in
// the new sizes.
void FightSpeekText::setText(std::string_view value)
{
    if (!_txt) return;
    _txt->setText(value);
    const auto bounds = _txt->textBounds();
    const double s = Constants::uiScale();
    if (_bg) {
        _bg->setWidth(bounds.width + 20 * s);
        _bg->setHeight(bounds.height + 40 * s);
    }
    flatten();
}

double FightSpeekText::width() const
{
    return _bg ? _bg->width() : 100;
}

// Both parts are null afterwards, which turns a late setText into a no-op.
void FightSpeekText::dispose()
{
    if (_bg) _bg->removeFromParent(true);
    _bg = nullptr;
    if (_txt) _txt->removeFromParent(true);
    _txt = nullptr;
    _atlas = nullptr;
    Sprite::dispose();
}

} // namespace qz::ui::displays::fight
