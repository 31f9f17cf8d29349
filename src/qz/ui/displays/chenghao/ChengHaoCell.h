#pragma once
// The badge of one title, as the title list panel and the upgrade notice draw it.
//
//   auto cell = base::make<ChengHaoCell>(info, atlas);   // built at once; never changes
//
// A held title shows its icon (titleIcon) over a badge frame, a level plate and its level number,
// shaded by "mask" while not in force. A rank title ("WITH_RENJIEWAR", "WITH_WORLDBOSS",
// "LASTHIT") takes the frame, overlay and plate of its id's rank tier (1001-1006 and 1007-1010
// count down from 6; any other id is tier 0); every other title those of its level kept within
// 1..6, while the number shows the true level. A title not held is the empty frame "cell" alone,
// which takes no touch.
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::chenghao {

class ChengHaoInfo;

class ChengHaoCell : public engine::display::Sprite {
public:
    ChengHaoCell(std::shared_ptr<ChengHaoInfo> info, const std::shared_ptr<engine::textures::TextureAtlas>& atlas);

    virtual const std::shared_ptr<ChengHaoInfo>& data() const { return _data; }
    void dispose() override;

    // The rank tier of a rank title's id; the badge number of every other title's level.
    static std::int32_t rankTier(std::int32_t id);
    static std::int32_t levelBadge(std::int32_t level);

    // The parts, for tests; null where the badge has none.
    const std::shared_ptr<engine::display::Image>& frame() const { return level_bg_down; }
    const std::shared_ptr<engine::display::Image>& rankOverlay() const { return level_bg_up; }
    const std::shared_ptr<engine::display::Image>& icon() const { return cell; }
    const std::shared_ptr<engine::display::Image>& plate() const { return _levelIcon; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return _lvTxt; }
    const std::shared_ptr<engine::display::Image>& mask() const { return _mask; }

private:
    std::shared_ptr<ChengHaoInfo> _data;
    std::shared_ptr<engine::display::Image> level_bg_down;
    std::shared_ptr<engine::display::Image> level_bg_up;
    std::shared_ptr<engine::display::Image> cell;
    std::shared_ptr<engine::display::Image> _levelIcon;
    std::shared_ptr<engine::text::TextField> _lvTxt;
    std::shared_ptr<engine::display::Image> _mask;
};

} // namespace qz::ui::displays::chenghao
