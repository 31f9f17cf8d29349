/*
 * Builds a row whose fixed parts are made in the constructor and whose head and aptitude mark are
 * replaced with each new record. The background comes first, since the other parts are centred on
 * its height and the button is placed from its width. Selection swaps the background alone, and
 * button visibility is set separately, so the owner has to keep the two in step. The row stays
 * flattened between changes, so a method that alters a part must flatten again before it shows. A
 * press on the button leaves the row as a CHANGE event.
 */
#include "qz/ui/displays/team/BuZhenCell.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale3Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/displays/team/TeamParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::team {

namespace {

using components::cellPictures::release;
using components::listRender::field;
using components::listRender::integer;
using qz::common::Constants;
using qz::common::QZUtil;

} // namespace

// A null atlas is allowed: the background, the quality caption and the button skins are then left
// out, while the name, level label and button still exist for the setters to use.
BuZhenCell::BuZhenCell(std::shared_ptr<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    if ((_bg = makeBackground("list_common"))) addChild(_bg);

    _nameTxt =
        base::make<engine::text::TextField>(std::int32_t(250 * s), std::int32_t(40 * s), "", "Verdana", 12, 0x000000);
    _nameTxt->setFontSize(fonts::FontSize::NORMAL());
    _nameTxt->setHAlign("left");
    _nameTxt->setBold(true);
    _nameTxt->setTouchable(false);
    _nameTxt->setMx(140);
    _nameTxt->setY(centredY(_nameTxt->height()));
    addChild(_nameTxt);

    if (_atlas) {
        _qualityLabel = QZUtil::getImage("label_quality", _atlas, false);
        _qualityLabel->setScale(s);
        _qualityLabel->setX(W / 2);
        _qualityLabel->setY(centredY(_qualityLabel->height()));
        addChild(_qualityLabel);
    }

    _levelLabel =
        base::make<components::QZIconLabel>(150 * s, fonts::FontSize::NORMAL(), 0x5C442A, labelFontName(), "left");
    if (_atlas) _levelLabel->setIcon("label_level", _atlas);
    _levelLabel->setScale(s);
    _levelLabel->setX(W / 2 + 100 * s);
    // Shares the quality caption's y so that both captions start at the same height.
    _levelLabel->setY(_qualityLabel ? _qualityLabel->y() : centredY(0));
    addChild(_levelLabel);

    _btn = base::make<components::QZButton>();
    if (_atlas) {
        _btn->setDefaultSkin(QZUtil::getImage("btn_change", _atlas));
        _btn->setDownSkin(QZUtil::getImage("btn_change_down", _atlas));
    }
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &BuZhenCell::touchEventHandle));
    // Both widths must be final here, so the skins are set first. With s = 1, a background 630
    // wide and a button 100 wide, x is 630 - 100 - 10 = 520.
    _btn->setX((_bg ? _bg->width() : W) - _btn->width() - 10 * s);
    _btn->setY(centredY(_btn->height()));
    _btn->setVisible(false);
    addChild(_btn);
    flatten();
}

std::shared_ptr<kit::display::Scale3Image> BuZhenCell::makeBackground(const char* texture) const
{
    if (!_atlas) return nullptr;
    const double R = Constants::RationScreenWidth;
    const double W = Constants::StageWidth;
    // End slices of 9 R, the middle the rest of the texture; drawn W - 18 R - 5 R wide, then across
    // the stage less a margin of design 5 on each side.
    const auto region = _atlas->getTexture(texture);
    // With R = 1 a texture 50 wide leaves a middle of 50 - 18 = 32. A missing texture or one under
    // 19 wide would give less than 1, so the slice is held at 1.
    const double middle = std::max(1.0, (region ? region->width() : 0) - 18 * R);
    auto bg = QZUtil::getScale3Image(texture, _atlas, 9 * R, middle, "horizontal");
    bg->setWidth(W - 18 * R - 5 * R);
    bg->setMx(5);
    bg->setScaleY(Constants::uiScale());
    // Replaces the width set above and must follow setMx, because it reads the resulting x: a
    // stage 640 wide and x = 5 give 630, leaving 5 free on both sides.
    bg->setWidth(W - 2 * bg->x());
    return bg;
}

double BuZhenCell::centredY(double height) const
{
    // A background 100 high and a part 40 high give y = 30. Without a background the height counts
    // as 0 and the result is minus half the part's height.
    return ((_bg ? _bg->height() : 0) - height) / 2;
}

void BuZhenCell::setData(const base::Value& value)
{
    // Spares the head and the mark a rebuild. _data starts as null, so a first call with null also
    // ends here.
    if (value == _data) return;
    _data = value;
    release(_qualityIcon);
    release(_cell);
    const double s = Constants::uiScale();
    // The index belongs to the record, not to the row's place: when two rows exchange records,
    // index() moves along with them.
    _index = integer(value, "index");
    if (value.isObject()) {
        // The picture's name is built from the aptitude, so apt 1 asks for "icon_apt_1". If there
        // is no such picture, the row goes without the mark but still gets its head.
        if ((_qualityIcon = components::cellPictures::icon("icon_apt_" + field(value, "apt"), false))) {
            _qualityIcon->setX(Constants::StageWidth / 2.0 + 50 * s);
            _qualityIcon->setScale(s);
            _qualityIcon->setY(centredY(_qualityIcon->height()));
            addChild(_qualityIcon);
        }
        _cell = base::make<components::RoleHeadCell>(integer(value, "role_id"), integer(value, "poolid"), false);
        _cell->setScaleX(0.85);
        _cell->setScaleY(0.85);
        _cell->setMx(30);
        _cell->setMy(3);
        addChild(_cell);
    }
    _nameTxt->setText(field(value, "name"));
    _levelLabel->setText(field(value, "level"));
    flatten();
}

void BuZhenCell::setSelect(bool value)
{
    if (value == _isSelected) return;
    _isSelected = value;
    release(_bg);
    // The new background goes back to index 0; added at the end it would cover the texts and the
    // button. Without an atlas just the flag changes.
    if ((_bg = makeBackground(value ? "list_selected" : "list_common"))) addChildAt(_bg, 0);
    flatten();
}

bool BuZhenCell::btnVisible() const
{
    return _btn && _btn->visible();
}

void BuZhenCell::setBtnVisible(bool value)
{
    // An unchanged value returns early and saves a flatten.
    if (!_btn || value == _btn->visible()) return;
    _btn->setVisible(value);
    flatten();
}

double BuZhenCell::height() const
{
    return (_bg ? _bg->height() : 0) * scaleY() + 4;
}

void BuZhenCell::touchEventHandle(engine::events::Event* e)
{
    // Turns the button's own trigger into CHANGE. The event carries no data, so a listener has to
    // tell the row by its currentTarget.
    if (!e || !_btn || e->currentTarget() != _btn.get()) return;
    dispatchEventWith(CHANGE, false);
}

void BuZhenCell::dispose()
{
    release(_bg);
    release(_cell);
    release(_nameTxt);
    release(_qualityLabel);
    release(_levelLabel);
    release(_qualityIcon);
    release(_btn);
    // Dropping the record and the atlas ends this row's share in them.
    _data = nullptr;
    _atlas.reset();
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::team
