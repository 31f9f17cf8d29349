#pragma once
// A cross-server player as its rows show it:
// - the name label: "[", the server number (the server id mod 1000), "区]" and the name joined,
//   or the name alone when that number is 0; cut to `chars` characters;
// - a member head: for a computer-controlled entry (server id 0) the plain face `face` on "head_bg"
//   of the shared icon atlas, else the hero head of 10000000 + face mod 1000000; in the pool
//   `poolid`, at two thirds of its size, untouchable.
#include <cstdint>
#include <memory>
#include <string>

namespace qz::ui::components {
class QZCell;
}

namespace qz::ui::displays::kuafu {

std::string arenaName(double serverId, const std::string& name, std::int32_t chars);
std::shared_ptr<components::QZCell> arenaHead(double face, bool computer, std::int32_t poolid);

} // namespace qz::ui::displays::kuafu
