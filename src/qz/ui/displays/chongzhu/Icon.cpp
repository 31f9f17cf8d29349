/*
 * Keeps a picture and a count text side by side and swaps the picture on request. replaceIcon()
 * makes and scales the new picture but does not add it; each caller does that and so decides
 * whether it lies below or above the text.
 */
#include "qz/ui/displays/chongzhu/Icon.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <utility>

namespace qz::ui::displays::chongzhu {

namespace {

using qz::common::Constants;

constexpr std::uint32_t kCountColor = 0xFFD700;

} // namespace

Icon::Icon(std::string_view name, std::int32_t count, AtlasPtr atlas) : _atlas(std::move(atlas))
{
    // The icon comes first because the text takes its size and place from it: at scale 1 an icon
    // 60 wide gives a text 100 wide at x = 60. Later icons do not move or resize the text.
    replaceIcon(name);
    addChild(_icon);
    _cTf = base::make<engine::text::TextField>(std::int32_t(_icon->width() + 40 * Constants::uiScale()),
                                               std::int32_t(_icon->height()), std::to_string(count), "Verdana",
                                               fonts::FontSize::NORMAL(), kCountColor, false);
    _cTf->setX(_icon->x() + _icon->width());
    _cTf->setY(_icon->y());
    _cTf->setHAlign("left");
    // The page's price icon lies over the lower half of the stage buttons; like the icon image,
    // the count must not take their touches.
    _cTf->setTouchable(false);
    addChild(_cTf);
}

void Icon::replaceIcon(std::string_view name)
{
    // In the constructor there is no present icon yet, so release() is called here with a null
    // pointer too.
    components::cellPictures::release(_icon);
    _icon = qz::common::QZUtil::getImage(name, _atlas, false);
    _icon->setScale(Constants::uiScale());
}

void Icon::setText(std::string_view value)
{
    if (_cTf) _cTf->setText(value);
}

void Icon::setIcon(std::string_view name)
{
    replaceIcon(name);
    addChildAt(_icon, 0);
}

void Icon::update(std::string_view name, std::int32_t count)
{
    replaceIcon(name);
    addChild(_icon);
    setText(std::to_string(count));
}

void Icon::dispose()
{
    components::cellPictures::release(_icon);
    components::cellPictures::release(_cTf);
    Sprite::dispose();
}

} // namespace qz::ui::displays::chongzhu
