#pragma once
// A playing card that hides a prize (the scroll-fragment robbery's result shows three). Face down
// it pulses between 98 % and 102 % of its size; given its prize (setData) it stops pulsing and
// turns over about its vertical axis in half a second, showing its face from the middle of the
// turn on, the picked card on its highlight with a red caption. In a replay the face shows at once.
// A card that shows its face is no longer touchable.
//
// The card builds its own sprites: the turning part `_cell` (pivot at its centre) holds the face
// (plate "item_img" and the prize of an unpicked card), the highlight ("selectItemBg" and the prize
// of a picked card) and the back "rotate_img" on top; the caption lies beside it and is never
// mirrored. All three pictures come from the pop-up's atlas; a missing back leaves the card
// unplaced (it still pulses and turns about its origin).
//
// The pulse runs on a 200 ms timer, the turn on the engine's juggler; dispose stops the timer and
// takes the card's tweens off the juggler, so nothing runs on a disposed card.
#include "qz/ui/components/QZCell.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class Sprite;
}
namespace engine::textures {
class TextureAtlas;
}
namespace platform {
class Event;
class Timer;
} // namespace platform

namespace qz::ui::components {

class QZLootChipCell : public QZCell {
public:
    QZLootChipCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t poolid);
    std::int32_t poolid() const { return _poolid; }

    // The caption under the card.
    void setText(std::string_view value) override;
    // The prize (its `icon`: a display object or a texture), its caption and whether it is the
    // player's pick; the card then turns (or, in a replay, shows its face).
    using QZCell::setData;
    void setData(std::shared_ptr<const Layers> dat, std::string_view caption, bool selected);
    // Stops the pulse and shows the face, turning the card unless the fight is a replay.
    void setConfig();
    // Face (true) or back (false) shown; the back is touchable.
    void resetView(bool face);

    bool faceShown() const { return _stats; }
    const std::shared_ptr<engine::display::Sprite>& turning() const { return _cell; }
    const std::shared_ptr<engine::display::Sprite>& face() const { return _zhengmian; }
    const std::shared_ptr<engine::display::Sprite>& highlight() const { return _selectBg; }
    const std::shared_ptr<platform::Timer>& timer() const { return _timer; }

    void dispose() override;

private:
    void init();
    void onTimer(platform::Event& event);
    void startTween();
    void onComplete();
    void onUpdate(const std::shared_ptr<engine::animation::Tween>& tween);

    std::int32_t _poolid;
    bool _stats = false;
    bool _stopScaleTween = false;
    bool _isScale = false;
    bool _isFanZhuan = false;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<const Layers> _dat;
    std::shared_ptr<engine::display::Sprite> _cell;
    std::shared_ptr<engine::display::Sprite> _zhengmian;
    std::shared_ptr<engine::display::Sprite> _selectBg;
    std::shared_ptr<platform::Timer> _timer;
    std::uint32_t captionColor_ = 0;
};

} // namespace qz::ui::components
