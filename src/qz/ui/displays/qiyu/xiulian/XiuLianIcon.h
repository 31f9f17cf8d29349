#pragma once
// The two icons of the waterfall training's views: a member's head (unscaled) or a skill's icon
// (scaled by the interface scale), loading through the view's texture pool, with the name a plate
// under it shows ("undefined" for a skill without a record).
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::displays::qiyu::xiulian {

struct XiuLianIcon {
    std::shared_ptr<engine::display::DisplayObject> icon;
    std::string name;
};

XiuLianIcon makeXiuLianIcon(std::int32_t id, std::int32_t poolId, bool isMember);

} // namespace qz::ui::displays::qiyu::xiulian
