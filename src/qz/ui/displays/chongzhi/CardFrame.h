#pragma once
// The frame the card recharge form and its confirmation share over "ui_chongzhi_ka": the
// background stretched to the stage, the header bar, the method's title centred at design y 10,
// the back button at the left of the bar and the panel "bg2_1" centred 20 units below it; and
// their lines of text.
//
//   const CardFrame frame = addCardFrame(*this, atlas, payMethods::find(code));
//   frame.back->addEventListener(Event::TRIGGERED, Listener(this, &Page::fanHuiHandler));
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::display {
class DisplayObjectContainer;
class Image;
} // namespace engine::display
namespace engine::text {
class TextField;
}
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

// A line of the pages added to `page`: int(width) wide, 40 units high, "Verdana" at
// FontSize::NORMAL() in `colour`, left and top, shrunk rather than cut where it is too long.
std::shared_ptr<engine::text::TextField> addCardText(engine::display::DisplayObjectContainer& page, double width,
                                                     std::string_view text, std::uint32_t colour);

} // namespace qz::ui::displays::chongzhi
