#pragma once
// The least form of the gem screens' detail pop-up of one equipment piece,
// GemstoneItemInfoPopWindow (with the gem, advance and enchantment tabs), which the equipment rows
// open in place of the equipment detail panel (qz/ui/displays/equip/EquipInfoPanel) while the gem
// feature is on. It shows the piece's item id and uid, the type and whether it is the player's.
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/displays/pop/LeastPopWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz::ui::displays::pop {

inline std::vector<std::string> equipLines(const std::shared_ptr<net::data::player::EquipData>& equip,
                                           std::vector<std::string> more)
{
    std::vector<std::string> lines{equip ? "equip " + std::to_string(equip->itemid) + " " + equip->uid.value_or("-")
                                         : std::string("equip null")};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class GemstoneItemInfoPopWindow : public LeastPopWindow {
public:
    explicit GemstoneItemInfoPopWindow(std::shared_ptr<net::data::player::EquipData> equip = nullptr,
                                       std::int32_t type = 0, bool isMe = true, const std::string& title = "装备信息")
        : LeastPopWindow("GemstoneItemInfoPopWindow", title,
                         equipLines(equip, {"type " + std::to_string(type), isMe ? "isMe true" : "isMe false"}))
    {
    }
};

} // namespace qz::ui::displays::pop
