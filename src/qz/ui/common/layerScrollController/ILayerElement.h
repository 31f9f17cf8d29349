#pragma once
// An element of a layered scroll container: a row that is no display subtree of its own but an
// ordered list of layer names (bottom to top) and, per name, the display objects it files there.
// The container moves those objects into its shared layers, at the element's x and y plus their
// own position.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::common::layerScrollController {

class LayerScrollContainer;

class ILayerElement {
public:
    using Objects = std::vector<std::shared_ptr<engine::display::DisplayObject>>;

    virtual ~ILayerElement() = default;

    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void dispose() = 0;
    virtual const std::vector<std::string>& getLayerNames() = 0;
    // The objects filed under the first layer of that name, or null for an unknown name.
    virtual const Objects* getChildrenByName(std::string_view layerName) = 0;
    // Files an object under a layer name; an unknown name drops the call.
    virtual void addChildToLayer(std::shared_ptr<engine::display::DisplayObject> displayObject,
                                 std::string_view layerName) = 0;
    // The container it was pushed into (held weakly), or null.
    virtual std::shared_ptr<LayerScrollContainer> layerScrollContainer() const = 0;
    virtual void setLayerScrollContainer(const std::shared_ptr<LayerScrollContainer>& value) = 0;

protected:
    ILayerElement() = default;
};

} // namespace qz::ui::common::layerScrollController
