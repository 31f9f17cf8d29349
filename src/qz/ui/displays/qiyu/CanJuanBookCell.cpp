/*
 * Builds the icon once in the constructor, in drawing order: frame, picture, badge, count text,
 * then a layout pass and a flatten. Positions come from layOut, which measures the scaled pieces,
 * so it has to run after a piece is made or rescaled. setCount touches the badge alone and
 * flattens again, since the flattened icon would otherwise keep the old number. count reads the
 * number back from the text field, so the badge and not the record is its source.
 */
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>

namespace qz::ui::displays::qiyu {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

// A difference truncated to an integer and halved.
double halved(double difference)
{
    // The cast truncates toward zero and the shift then rounds down: 25.9 gives 12, while -3.5
    // becomes -3 and gives -2.
    return double(std::int32_t(difference) >> 1);
}

} // namespace

CanJuanBookCell::CanJuanBookCell(base::Value data, const AtlasPtr& iconAtlas)
    : _data(std::move(data)), _iconAtlas(iconAtlas)
{
    const double s = Constants::uiScale();
    if (_iconAtlas) {
        _bg = QZUtil::getImage("cellSkin", _iconAtlas);
        _bg->setScale(s);
        addChild(_bg);
        const base::Value kind = _data.isObject() ? _data.get("fruitType") : base::Value();
        _icon = QZUtil::getImage("icon_" + (kind.isNullish() ? std::string("1") : kind.toString()), _iconAtlas);
        _icon->setScale(s);
        addChild(_icon);
    }
    base::Value held = _data.isObject() ? _data.get("count") : base::Value();
    // A count below zero is rewritten; a missing one stays missing in the record, though the badge
    // shows 0.
    if (!held.isNullish() && held.toNumber() < 0) {
        held = 0;
        _data.set("count", held);
    }
    makeBadge(held.isNullish() ? std::string("0") : held.toString());
    layOut();
    flatten();
}

CanJuanBookCell::~CanJuanBookCell() = default;

CanJuanBookCell::Badge CanJuanBookCell::countBadge(const std::string& text)
{
    Badge badge;
    const auto& icons = GameUI::atlas_icon();
    badge.bg = QZUtil::getImage("bg_point", icons ? QZUtil::AtlasArg(icons) : QZUtil::AtlasArg(std::string("ui_icon")));
    badge.bg->setScale(Constants::uiScale());
    const auto label = fonts::FontManager::labelFont();
    // The field takes the badge's size, cut to whole pixels, so the badge has to be scaled first.
    badge.text = base::make<engine::text::TextField>(std::int32_t(badge.bg->width()), std::int32_t(badge.bg->height()),
                                                     text, label ? label->name() : std::string("Verdana"),
                                                     fonts::FontSize::LITTLE_SMALL(), 0xFFF000, true);
    badge.text->setTouchable(false);
    return badge;
}

void CanJuanBookCell::makeBadge(const std::string& text)
{
    auto [bg, count] = countBadge(text);
    _countBg = std::move(bg);
    _countTxt = std::move(count);
    addChild(_countBg);
    addChild(_countTxt);
}

void CanJuanBookCell::layOut()
{
    // Without a frame the width counts as 0, so the badge ends at the origin: one 30 wide goes to
    // x = -30.
    const double frameWidth = _bg ? _bg->width() : 0;
    if (_bg && _icon) {
        _icon->setX(halved(_bg->width() - _icon->width()));
        _icon->setY(halved(_bg->height() - _icon->height()));
    }
    if (_countBg) {
        _countBg->setX(frameWidth - _countBg->width());
        _countBg->setY(0);
    }
    if (_countTxt && _countBg) {
        _countTxt->setX(_countBg->x());
        _countTxt->setY(_countBg->y());
    }
}

std::int32_t CanJuanBookCell::count() const
{
    return _countTxt ? base::Value(_countTxt->text()).toInt() : 0;
}

void CanJuanBookCell::setCount(std::int32_t value)
{
    // If either half is missing both are released and remade, so no stray half stays on the icon;
    // the new pair then needs placing, which a change of text does not.
    if (!_countBg || !_countTxt) {
        components::cellPictures::release(_countBg);
        components::cellPictures::release(_countTxt);
        makeBadge(std::to_string(value));
        layOut();
    } else {
        _countTxt->setText(std::to_string(value));
    }
    flatten();
}

void CanJuanBookCell::dispose()
{
    components::cellPictures::release(_bg);
    components::cellPictures::release(_icon);
    components::cellPictures::release(_countBg);
    components::cellPictures::release(_countTxt);
    _iconAtlas = nullptr;
    Sprite::dispose();
}

} // namespace qz::ui::displays::qiyu
