/*
 * Builds a menu entry in which the button takes the touches and the icon is only drawn over it.
 * All sizes derive from the highlight picture, measured once before it is resized, and from a
 * sixth of the stage width.
 */
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"

#include <utility>

namespace qz::ui::components::bottomMenu {

using qz::common::Constants;
using qz::common::QZUtil;

BtnBottomMenuItem::BtnBottomMenuItem(const std::string& name, std::string index,
                                     std::shared_ptr<engine::textures::TextureAtlas> atlas)
    : _skin("qz_ui_bottom_" + name), _index(std::move(index)), _atlas(std::move(atlas))
{
    setName("bottom_" + name); // for whoever taps the menu as a player does (the end-to-end runs)
    // Called from the constructor, so an override of init in a subclass is not reached from here.
    init();
}

double BtnBottomMenuItem::width() const
{
    return Constants::StageWidth / 6.0;
}

double BtnBottomMenuItem::height() const
{
    return _btn ? _btn->height() : 0;
}

void BtnBottomMenuItem::init()
{
    _btn = base::make<QZButton>();
    const auto over = QZUtil::getImage("bottom_over", _atlas);
    // The highlight's natural size, before the button scales it.
    const double w = over ? over->width() : 0;
    const double h = over ? over->height() : 0;
    _btn->setDownSkin(over);
    addChildAt(_btn, 0);
    const double width = Constants::StageWidth / 6.0;
    // Keeps the proportions: a 160 by 120 highlight at a width of 120 becomes 90 high. Without a
    // highlight the height is 0, which also avoids dividing by zero.
    const double height = w > 0 ? h * (width / w) : 0;
    if (over) {
        over->setWidth(width);
        over->setHeight(height);
    }
    _btn->setWidth(width);
    _btn->setHeight(height);

    const double s = Constants::uiScale();
    _icon = QZUtil::getImage(_skin, _atlas);
    // An entry without its icon keeps its button.
    if (!_icon) return;
    addChild(_icon);
    // Lets touches through to the button underneath.
    _icon->setTouchable(false);
    _icon->setScale(s);
    _icon->setX((w - _icon->width()) * 0.5);
    _icon->setY((h - _icon->height()) * 0.5 + 14 * s);
}

void BtnBottomMenuItem::dispose()
{
    // The member is emptied before the picture is disposed, so a second dispose finds nothing to
    // release.
    if (_icon) std::exchange(_icon, nullptr)->removeFromParent(true);
    if (_btn) std::exchange(_btn, nullptr)->removeFromParent(true);
    Sprite::dispose();
}

} // namespace qz::ui::components::bottomMenu
