#pragma once
// The waterfall training cell's view while nobody is in seclusion: the training water left
// ("剩余真实之水：" + the bag's count of the "Biguan" record's `info.reqItemId` + "个"; item 0 without
// the record) over "numbg", and the start button under it, which opens the member picker in its
// seclusion mode (no experience card, no feast) behind the busy indicator. The count is read once,
// when the pane is made: the cell makes a new pane to show a new count.
//
// Ownership: owns its plate, label and button.
#include "engine/display/Sprite.h"

#include <memory>

namespace engine::display {
class Image;
}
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

namespace qz::ui::displays::qiyu::xiulian {

class XiuLianStartPane : public engine::display::Sprite {
public:
    explicit XiuLianStartPane(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    ~XiuLianStartPane() override;

    void dispose() override;
    // The start button: the member picker (0, false, true), modal.
    void onlistener(engine::events::Event* event);

    const std::shared_ptr<engine::text::TextField>& youTf() const { return _youTf; }
    const std::shared_ptr<components::QZButton>& xiulianBtn() const { return _xiulianBtn; }

private:
    std::shared_ptr<engine::display::Image> _youbg;
    std::shared_ptr<engine::text::TextField> _youTf;
    std::shared_ptr<components::QZButton> _xiulianBtn;
};

} // namespace qz::ui::displays::qiyu::xiulian
