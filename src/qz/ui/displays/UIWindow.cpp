/*
 * Keeps at most one background picture, batches static images into one flattened sprite, and tears
 * the children down on dispose. The background is an ordinary child that _bg also points to, so
 * setBackground and dispose must change the child list and _bg together.
 */
#include "qz/ui/displays/UIWindow.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/QZUtil.h"

namespace qz::ui::displays {

UIWindow::UIWindow(std::int32_t type) : _type(type) {}

void UIWindow::setBackground(const std::string& name, const std::string& atlasName)
{
    if (name.empty()) return;
    if (_bg) {
        removeChild(_bg, false);
        _bg.reset();
    }
    // The old picture has already left, so when getImage gives none the window stays without a
    // background.
    _bg = qz::common::QZUtil::getImage(name, atlasName, false);
    if (_bg) addChild(_bg);
}

void UIWindow::setWidth(double value)
{
    if (_bg) _bg->setWidth(value);
}

double UIWindow::height() const
{
    return _bg ? _bg->height() : 0;
}

std::shared_ptr<engine::display::Image> UIWindow::addStaticImageXY(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double x, double y,
    double scaleX, double scaleY)
{
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) throw base::ArgumentError("addStaticImageXY: the atlas has no texture \"" + std::string(name) + "\"");
    auto image = base::make<engine::display::Image>(std::move(texture));
    // The batch is opened for the change and flattened again only once the image has its place and
    // scales, so that the flattened result holds them.
    _staticImageSprite->unflatten();
    _staticImageSprite->addChild(image);
    image->setX(x);
    image->setY(y);
    image->setTouchable(false);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    _staticImageSprite->flatten();
    return image;
}

void UIWindow::dispose()
{
    if (_bg) {
        _bg->removeFromParent(true);
        _bg.reset();
    }
    while (numChildren() > 0) removeChildAt(0, true);
    QZKitControl::dispose();
}

} // namespace qz::ui::displays
