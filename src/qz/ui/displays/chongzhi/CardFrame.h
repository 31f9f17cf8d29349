#pragma once
// The frame the card recharge form and its confirmation share over "ui_chongzhi_ka": the
// background stretched to the stage, the header bar, the method's title centred at design y 10,
// the back button at the left of the bar and the panel "bg2_1" centred 20 units below it.
//
//   const CardFrame frame = addCardFrame(*this, atlas, payMethods::find(code));
//   frame.back->addEventListener(Event::TRIGGERED, Listener(this, &Page::fanHuiHandler));
#include <memory>

namespace engine::display {
class DisplayObjectContainer;
class Image;
} // namespace engine::display
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::chongzhi {

struct PayMethod;

struct CardFrame {
    // Null for a method outside the table.
    std::shared_ptr<engine::display::Image> title;
    std::shared_ptr<components::QZButton> back;
    std::shared_ptr<engine::display::Image> panel;
};

// Adds the frame to `page`, in drawing order.
CardFrame addCardFrame(engine::display::DisplayObjectContainer& page,
                       const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const PayMethod* method);

} // namespace qz::ui::displays::chongzhi
