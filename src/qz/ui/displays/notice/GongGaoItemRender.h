#pragma once
// One announcement of the board, a layered element: the card "bg" of "ui_bag" (567 design units
// wide, vertically scaled), the title centred at design (30, 20) in H2 (0x4D2E18), and 10 design
// units under it the text, left-aligned and wrapped (NORMAL, 0x824700), both as high as their
// measured text at the card's width less 60 design units. The card is 100 design units higher
// than title and text together, so a long text gives a tall card.
//
// The announcement is outside input: a title or text that is a string shows as it is, a number or
// a flag as its text, anything else (missing, null, a list, an object) as nothing.
//
// Ownership: its card and texts belong to the container's layers once it is added.
#include "base/Value.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::notice {

class GongGaoItemRender : public ui::common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "LayerBg";
    static constexpr const char* LAYER_TEXT = "LayerText";

    // `listWidth`: the width of the list the card is drawn in, which the card's 567 units never
    // pass (0: no list, the card keeps its 567 units).
    GongGaoItemRender(base::Value item, std::shared_ptr<engine::textures::TextureAtlas> atlas, double listWidth = 0);
    ~GongGaoItemRender() override;

    std::string itemTitle() const;
    std::string itemContent() const;

    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& contentField() const { return _tfContent; }

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void createUI(double listWidth);

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    base::Value _itemobj;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _tfName;
    std::shared_ptr<engine::text::TextField> _tfContent;
};

} // namespace qz::ui::displays::notice
