#pragma once
// One entry of the main screen's bottom menu: the icon "qz_ui_bottom_" + name over an invisible
// button that shows the highlight "bottom_over" while held down, a sixth of the stage wide,
// carrying the page code the entry leads to. Both pictures come from the atlas the menu passes in
// (borrowed, "ui_bottom").
//
//   auto team = base::make<BtnBottomMenuItem>("team", "02", atlas);
//   team->addEventListener(TouchEvent::TOUCH, Listener(this, &BottomView::touchEventHandle));
//
// The button is the highlight's proportions at the sixth's width; the icon, at scale uiScale, is
// centred on the highlight's natural size and 14 uiScale lower (natural, not resized: so it is
// placed on every screen).
//
// Ownership: owns the icon and the button; dispose releases each once.
#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::components::bottomMenu {

class BtnBottomMenuItem : public engine::display::Sprite {
public:
    BtnBottomMenuItem(const std::string& name, std::string index,
                      std::shared_ptr<engine::textures::TextureAtlas> atlas);

    // The page code given.
    const std::string& index() const { return _index; }
    // Constants::StageWidth / 6, whatever the children measure.
    double width() const override;
    // The button's height.
    double height() const override;

    const std::shared_ptr<engine::display::Image>& icon() const { return _icon; }
    const std::shared_ptr<QZButton>& button() const { return _btn; }

    void dispose() override;

protected:
    virtual void init();

    std::shared_ptr<engine::display::Image> _icon;
    std::shared_ptr<QZButton> _btn;
    std::string _skin;
    std::string _index;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

} // namespace qz::ui::components::bottomMenu
