/*
 * Files display objects under layer names in two parallel lists, names and object lists, which
 * getLayerNames builds on first use. Lookup and filing both go through it, so the lists exist
 * before they are indexed. Filing does not make an object a child of this sprite; the image
 * helpers only build images, which the caller then files.
 */
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"

namespace qz::ui::common::layerScrollController {

LayerElementBase::LayerElementBase() = default;

LayerElementBase::~LayerElementBase() = default;

std::vector<std::string> LayerElementBase::makeLayerNames() const
{
    return {"red", "green", "black", "blue"};
}

// The names are fixed by the first call, which also sizes the object lists to match, so one index
// serves both. The flag, unlike a test for emptiness, also holds for an element with no layers.
const std::vector<std::string>& LayerElementBase::getLayerNames()
{
    if (!_namesMade) {
        _vecLayerNames = makeLayerNames();
        _vecLayerDobjs.assign(_vecLayerNames.size(), {});
        _namesMade = true;
    }
    return _vecLayerNames;
}

// A known name with nothing filed gives an empty list, not null.
const ILayerElement::Objects* LayerElementBase::getChildrenByName(std::string_view layerName)
{
    const auto& names = getLayerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == layerName) return &_vecLayerDobjs[i];
    }
    return nullptr;
}

void LayerElementBase::addChildToLayer(std::shared_ptr<engine::display::DisplayObject> displayObject,
                                       std::string_view layerName)
{
    if (!displayObject) return;
    const auto& names = getLayerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == layerName) {
            _vecLayerDobjs[i].push_back(std::move(displayObject));
            return;
        }
    }
}

// Null when the atlas is null or has no such texture. addChildToLayer ignores null, so the result
// can be filed without a test.
std::shared_ptr<engine::display::Image> LayerElementBase::addStaticImageXY(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double x, double y,
    double scaleX, double scaleY)
{
    auto texture = atlas ? atlas->getTexture(textureName) : nullptr;
    if (!texture) return nullptr;
    auto image = base::make<engine::display::Image>(texture);
    image->setX(x);
    image->setY(y);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    image->setTouchable(false);
    return image;
}

std::shared_ptr<engine::display::Image> LayerElementBase::addStaticImageMXY(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double mx, double my,
    double scaleX, double scaleY)
{
    // Built at 0, 0 first; the design-unit setters then give the position.
    auto image = addStaticImageXY(atlas, textureName, 0, 0, scaleX, scaleY);
    if (image) {
        image->setMx(mx);
        image->setMy(my);
    }
    return image;
}

void LayerElementBase::dispose()
{
    _layerScrollContainer.reset();
    for (auto& objects : _vecLayerDobjs) {
        for (auto& object : objects) {
            // An object with a parent is left to that parent. The rest have to be disposed here,
            // because filing never made them children that Sprite::dispose could reach.
            if (!object->parent()) object->dispose();
        }
    }
    Sprite::dispose();
}

} // namespace qz::ui::common::layerScrollController
