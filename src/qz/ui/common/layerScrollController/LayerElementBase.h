#pragma once
// The base of layered elements: a sprite that never shows its objects itself but files them by
// layer name for the container it is pushed into. Subclasses override getLayerNames (built from
// constants only: the base constructor asks for it, before the subclass's constructor runs).
//
// Per-id picture layers: "layerRI_" + i holds the pictures that share an atlas; faces go by
// id % 10, small equipment and skill icons by id % 3.
//
// Ownership: the objects filed belong to the container's layers once pushed. Disposing the element
// disposes the objects no layer holds (names the container lacks, objects removed without
// dispose); those a layer holds go with the layer.
#include "engine/display/Sprite.h"
#include "qz/ui/common/layerScrollController/ILayerElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::common::layerScrollController {

class LayerElementBase : public engine::display::Sprite, public ILayerElement {
public:
    ~LayerElementBase() override;

    double x() const override { return Sprite::x(); }
    double y() const override { return Sprite::y(); }
    double renderHeight() const { return _renderHeight; }
    double renderWidth() const { return _renderWidth; }

    const std::vector<std::string>& getLayerNames() override;
    const Objects* getChildrenByName(std::string_view layerName) override;
    void addChildToLayer(std::shared_ptr<engine::display::DisplayObject> displayObject,
                         std::string_view layerName) override;
    std::shared_ptr<LayerScrollContainer> layerScrollContainer() const override { return _layerScrollContainer.lock(); }
    void setLayerScrollContainer(const std::shared_ptr<LayerScrollContainer>& value) override
    {
        _layerScrollContainer = value;
    }

    // A new untouchable image of the atlas's texture at (x, y) pixels or (mx, my) design units,
    // scaled; not filed (the caller files it).
    std::shared_ptr<engine::display::Image> addStaticImageXY(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double x = 0,
        double y = 0, double scaleX = 1, double scaleY = 1);
    std::shared_ptr<engine::display::Image> addStaticImageMXY(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view textureName, double mx = 0,
        double my = 0, double scaleX = 1, double scaleY = 1);

    static std::string getLayerIconNameByIndex(std::int32_t i) { return "layerRI_" + std::to_string(i); }
    static std::string getFaceLayerIconNameById(std::int32_t id) { return getLayerIconNameByIndex(id % 10); }
    static std::string getSkillIconLayerIconNameById(std::int32_t id) { return getLayerIconNameByIndex(id % 3); }
    static std::string getEquipIconLayerIconNameById(std::int32_t id) { return getLayerIconNameByIndex(id % 3); }

    void dispose() override;

protected:
    LayerElementBase();
    // Called once, by the first getLayerNames: the names bottom to top. "red", "green", "black",
    // "blue" here.
    virtual std::vector<std::string> makeLayerNames() const;

    double _renderHeight = 0;
    double _renderWidth = 0;

private:
    std::vector<std::string> _vecLayerNames;
    bool _namesMade = false;
    std::vector<Objects> _vecLayerDobjs;
    std::weak_ptr<LayerScrollContainer> _layerScrollContainer;
};

} // namespace qz::ui::common::layerScrollController
