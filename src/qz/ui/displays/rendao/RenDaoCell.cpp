/*
 * Draws an item cell as a stack of pictures and turns the item's picture while an animation clock
 * drives it. The constructor only stores its settings; setFengYin and showIcon lead to build,
 * which first clears the earlier parts and then makes either the sealed or the open set. The count
 * and name setters store their value in the base class and touch a label only if it can exist, so
 * they belong after the build. removeIcon undoes the clock entry as well as the open parts.
 */
#include "qz/ui/displays/rendao/RenDaoCell.h"

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "qz/common/Constants.h"
#include "qz/common/NinjaWayLink.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/image/RIPicture.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::rendao {

namespace {

using qz::common::Constants;

// The factory that installLink registers. Each call returns a new cell that has not been built
// yet.
class Cells final : public qz::common::NinjaWayLink {
public:
    std::shared_ptr<qz::common::NinjaWayCell> createCell(std::int32_t itemId, std::int32_t poolId, bool showBg) override
    {
        return base::make<RenDaoCell>(itemId, poolId, showBg);
    }
};

std::shared_ptr<engine::display::Image> iconImage(std::string_view name, bool touchable)
{
    auto image = regionImage(name, GameUI::atlas_icon(), "ui_icon", touchable);
    image->setScale(Constants::uiScale());
    return image;
}

} // namespace

RenDaoCell::RenDaoCell(std::int32_t itemId, std::int32_t poolId, bool showBg) : _poolId(poolId), _showBg(showBg)
{
    // No build here: an open build gives the clock a shared pointer to the cell, which is not
    // available until construction is over.
    NinjaWayCell::setItemid(itemId);
    NinjaWayCell::setStartRotation(true);
}

void RenDaoCell::installLink()
{
    qz::common::NinjaWayLink::install(std::make_shared<Cells>());
}

void RenDaoCell::setFengYin(bool value)
{
    NinjaWayCell::setFengYin(value);
    build(value);
}

void RenDaoCell::showIcon(std::int32_t itemId, std::int32_t poolId, bool showBg)
{
    // The three values are stored before setFengYin, because build reads them.
    NinjaWayCell::setItemid(itemId);
    _poolId = poolId;
    _showBg = showBg;
    setFengYin(false);
}

void RenDaoCell::build(bool sealed)
{
    // Also takes the cell off the clock, so the add further down cannot enter it twice.
    removeIcon();
    // The seal and the large background of an earlier build go too: the team page rebuilds its
    // cells on every update of its member.
    drop(_fengImg);
    drop(_renDaoBg);
    const double s = Constants::uiScale();
    if (sealed) {
        _fengImg = iconImage("rendao_feng", true);
        addChild(_fengImg);
    } else {
        _cellBg = iconImage("rendao_cell_bg", true);
        addChild(_cellBg);
        _countBg = iconImage("rendao_count", false);
        _countBg->setX(_cellBg->width() - _countBg->width());
        // Puts the badge flush with the lower right corner: a background 118 wide and a badge 40
        // wide give x 78.
        _countBg->setY(_cellBg->height() - _countBg->height());
        addChild(_countBg);
        _countTf =
            itemText(_countBg->width(), _countBg->height(), "", fonts::FontSize::LITTLE_SMALL(), 0xFFFFFE, "center");
        _countTf->setVAlign("center");
        _countTf->setX(_countBg->x());
        _countTf->setY(_countBg->y());
        addChild(_countTf);
        // An id of 26000000 gets the background and badge but no picture, and the cell does not
        // join the clock.
        if (itemid() >= FIRST_ITEM_ID) {
            _icon = qz::common::image::RISpiritIcon::create(itemid(), _poolId);
            // The pivot is in the picture's own units, so it is set before the scale: a picture
            // 100 wide needs pivot 50, but measured after scaling by 0.5 it would get 25 and turn
            // off centre.
            _icon->setPivotX(_icon->width() / 2);
            _icon->setPivotY(_icon->height() / 2);
            _icon->setX(59 * s);
            _icon->setY(59 * s);
            _icon->setScale(s);
            addChild(_icon);
            if (const auto clock = kit::core::CurrentEngine::juggler()) {
                clock->add(sharedAs<RenDaoCell>());
                // Remembers the juggler the cell was added to, so that removal goes to that one
                // even if the current engine changes. The weak pointer does not keep the juggler
                // alive.
                _clock = clock;
            }
        }
    }
    if (_showBg) {
        _renDaoBg = iconImage("rendao_item_bg", true);
        _renDaoBg->setX(-12 * s);
        _renDaoBg->setY(-20 * s);
        // Added last but at index 0, which puts it behind everything built above.
        addChildAt(_renDaoBg, 0);
    }
}

void RenDaoCell::setCount(std::int32_t value)
{
    NinjaWayCell::setCount(value);
    // build makes this label with empty text and does not copy a count set earlier, so the count
    // must be set again after each open build.
    if (_countTf) _countTf->setText(std::to_string(value));
}

void RenDaoCell::setShowCount(bool value)
{
    NinjaWayCell::setShowCount(value);
    if (_countBg) _countBg->setVisible(value);
    if (_countTf) _countTf->setVisible(value);
}

void RenDaoCell::setShowName(bool value)
{
    NinjaWayCell::setShowName(value);
    // The text is taken from the data once. Later data does not change it until removeIcon drops
    // the label, and a call with false still makes the label, hidden.
    if (!_name && data()) {
        const double s = Constants::uiScale();
        _name = itemText(120 * s, 45 * s, data()->name, fonts::FontSize::NORMAL(), 0xFFFFFE, "center");
        _name->setY(110 * s);
        addChild(_name);
    }
    if (_name) _name->setVisible(value);
}

void RenDaoCell::setStartRotation(bool value)
{
    NinjaWayCell::setStartRotation(value);
    _render = value;
}

void RenDaoCell::advanceTime(double)
{
    // Paused or without a picture, the cell keeps its clock entry and simply skips the frame.
    if (!_render || !_icon) return;
    double step = 0.02;
    if (const auto& item = data()) {
        // Grade 1 adds 0.06 radians a call, a full turn in about 105 calls; the default of 0.01
        // needs about 628.
        switch (item->apt) {
        case 1: step = 0.06; break;
        case 2: step = 0.04; break;
        case 3: step = 0.025; break;
        default: step = 0.01; break;
        }
    }
    _icon->setRotation(_icon->rotation() + step);
}

bool RenDaoCell::onClock() const
{
    const auto clock = _clock.lock();
    return clock && clock->contains(this);
}

void RenDaoCell::removeIcon()
{
    // Done before the picture is dropped; the reset after it makes a second call harmless to the
    // clock.
    if (const auto clock = _clock.lock()) clock->remove(this);
    _clock.reset();
    drop(_icon);
    drop(_countTf);
    drop(_countBg);
    drop(_cellBg);
    drop(_name);
}

void RenDaoCell::dispose()
{
    // The seal and the large background are not among removeIcon's parts, so they are dropped
    // here.
    drop(_fengImg);
    drop(_renDaoBg);
    removeIcon();
    NinjaWayCell::dispose();
}

} // namespace qz::ui::displays::rendao
