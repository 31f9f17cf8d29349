#pragma once
// A face-value button of the card recharge form: the skin "btn1_upSkin" (pressed "btn1_downSkin",
// selected "btn1_selectSkin") of the given atlas under the value followed by "元". A press calls
// the owner's callback with the button; the owner decides the selection.
//
//   auto b = base::make<RadioButton>(atlas, 50, [this](RadioButton& b) { selectedHandler(b); });
//   b->setSelectedButton(); // shows as selected 50 ms later, unless disposed by then
//
// Not the kit's radio control: the button holds no group, only its own look.
//
// Ownership: owns its button and label; the delayed selection lives on the button's own token.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine::events {
class Event;
}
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

class RadioButton : public engine::display::Sprite {
public:
    using TouchFunction = std::function<void(RadioButton&)>;

    static constexpr double SELECT_DELAY_MS = 50;

    RadioButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t count,
                TouchFunction callback);
    ~RadioButton() override;

    bool selected() const { return _selected; }
    void setSelected(bool value);
    // Selects the button SELECT_DELAY_MS later.
    void setSelectedButton();
    void callUpdateButton();

    void dispose() override;

    const std::shared_ptr<components::QZButton>& button() const { return _btn; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }

    // The face value.
    std::int32_t count = 0;

private:
    void onTouchHandler(engine::events::Event* event);

    std::shared_ptr<engine::text::TextField> _label;
    std::shared_ptr<components::QZButton> _btn;
    bool _selected = false;
    TouchFunction _touchFun;
    std::uint32_t selectTimer_ = 0;
    bool disposed_ = false;
};

} // namespace qz::ui::displays::chongzhi
