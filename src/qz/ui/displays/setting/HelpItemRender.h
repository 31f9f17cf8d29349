#pragma once
// One entry of the help view, a layered element: the background "item_bg" of "ui_about" stretched
// to the stage's width and to its texture's height x RationScreenHeight (the row's height), the
// title (H2, 0x392A08) at design (23, 18) and under it, 3 points down, the text (NORMAL, 0x4F3B26),
// wrapped to the row's width less 43 x RationScreenWidth and as high as what is left of the row:
// a text longer than that shows only the lines that fit.
//
// GetHelpItemDatas() is the help's 25 entries, always in the same order, built into the client.
//
// Ownership: its background and texts belong to the container's layers once it is added.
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

namespace qz::ui::displays::setting {

struct HelpEntry {
    std::string name;
    std::string content;
};

class HelpItemRender : public ui::common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* LAYER_BG = "LayerBg";
    static constexpr const char* LAYER_TEXT = "LayerText";

    HelpItemRender(HelpEntry entry, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~HelpItemRender() override;

    // A new list of the 25 entries, in order.
    static std::vector<HelpEntry> GetHelpItemDatas();

    const std::string& itemName() const { return _itemobj.name; }
    const std::string& itemContent() const { return _itemobj.content; }
    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& nameField() const { return _tfName; }
    const std::shared_ptr<engine::text::TextField>& contentField() const { return _tfContent; }

    void dispose() override;

protected:
    std::vector<std::string> makeLayerNames() const override;

private:
    void createUI();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    HelpEntry _itemobj;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _tfName;
    std::shared_ptr<engine::text::TextField> _tfContent;
};

} // namespace qz::ui::displays::setting
