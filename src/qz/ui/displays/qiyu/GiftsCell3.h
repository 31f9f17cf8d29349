#pragma once
// The chest of one amount tier of an events-hub cell (the recruit event's chests): a button whose
// skin is the atlas's "box" + (index + 1) + "_1" and, once the tier is claimed, "box" + (index +
// 1) + "_2".
//
// The player's amount (amount setter) decides against the tier (data setter): below its `amount`
// the state is -1 and a tap shows the busy indicator and the tier's prizes in LiBaoInfoWindow
// ("libao"); reached, the state is the tier's `fetched` and a tap claims the tier (28/42
// {amount}). setBtnState(1) disables the button, 0 and -1 enable it, other values change nothing.
// The state is set when another tier record is given: the same record again (a refresh after a
// claim) leaves a chest disabled by setBtnState.
//
// Ownership: owns its button.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class ConsumeHuodongItem;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::qiyu {

class GiftsCell3 : public engine::display::Sprite {
public:
    GiftsCell3(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t index);
    ~GiftsCell3() override;

    // The tier's amount; 0 without a tier.
    std::int32_t amount() const;
    // The player's amount.
    void setAmount(std::int32_t value) { amount_ = value; }
    const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& data() const { return _data; }
    void setData(const std::shared_ptr<net::data::huodong::ConsumeHuodongItem>& tier);
    void setBtnState(std::int32_t state);

    std::int32_t index() const { return index_; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }
    void dispose() override;

private:
    void onTouch(engine::events::Event* event);

    std::int32_t index_;
    std::int32_t amount_ = 0;
    std::shared_ptr<net::data::huodong::ConsumeHuodongItem> _data;
    std::shared_ptr<components::QZButton> _btn;
};

} // namespace qz::ui::displays::qiyu
