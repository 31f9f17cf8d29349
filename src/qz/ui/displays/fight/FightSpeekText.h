#pragma once
// The speech bubble of the prologue fight: a nine-slice "talk_bg" of the atlas it is made with
// and one text field. Each text written refits the background to the text's bounds (+ 20 × uiScale
// wide, + 40 × uiScale high) and flattens the bubble; `width` is the background's (100 once
// disposed), so the page can centre the bubble over a face icon.
//
//   auto bubble = base::make<FightSpeekText>(atlas);
//   bubble->setText("...");  bubble->setX(icon->x() + (std::int32_t(100 - bubble->width()) >> 1));
#include "engine/display/Sprite.h"

#include <memory>
#include <string_view>

namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::display {
class Scale9Image;
}

namespace qz::ui::displays::fight {

class FightSpeekText : public engine::display::Sprite {
public:
    explicit FightSpeekText(std::shared_ptr<engine::textures::TextureAtlas> atlas);
    ~FightSpeekText() override;

    void dispose() override;
    double width() const override;

    virtual void initUI();
    virtual void setText(std::string_view value);

    // What the tests look at.
    const std::shared_ptr<kit::display::Scale9Image>& background() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& textField() const { return _txt; }

private:
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<kit::display::Scale9Image> _bg;
    std::shared_ptr<engine::text::TextField> _txt;
};

} // namespace qz::ui::displays::fight
