#pragma once
// What the common services use of the ninja-way screens: making a ninja-way item cell for an item
// id, its picture loading through the texture pool given.
//
// The ninja-way screens install their own link. Until then the default makes a stand-in cell
// that shows the ninja-way picture (RISpiritIcon) of the item it holds, none for an id below 1, and
// only keeps the looks it is given but the seal: once given one, it draws a dark box under the
// picture, "封" on it while sealed.
#include <cstdint>
#include <memory>

namespace qz::common {

class NinjaWayCell;

class NinjaWayLink {
public:
    virtual ~NinjaWayLink() = default;

    virtual std::shared_ptr<NinjaWayCell> createCell(std::int32_t itemId, std::int32_t poolId, bool showBg) = 0;

    static NinjaWayLink& current();
    // Installs `link` in the services registry; null puts back the default.
    static void install(std::shared_ptr<NinjaWayLink> link);
};

} // namespace qz::common
