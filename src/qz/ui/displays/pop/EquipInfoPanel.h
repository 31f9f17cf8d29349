#pragma once
// The detail pop-ups of one equipment piece: EquipInfoPanel (its type chooses the buttons: 0 change
// the equipment, 1 and 3 close, 2 accept) and GemstoneItemInfoPopWindow (with the gem, advance and
// enchantment tabs). Both show the piece's item id and uid. EquipInfoPanel is also made by name
// with its arguments (equipment, type, title), as the data managers make it.
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/ScreenCalls.h"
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

class EquipInfoPanel : public LeastPopWindow, public data::MadeWithArguments {
public:
    explicit EquipInfoPanel(std::shared_ptr<net::data::player::EquipData> equip = nullptr, std::int32_t type = 0,
                            const std::string& title = "装备信息")
        : LeastPopWindow("EquipInfoPanel", title, equipLines(equip, {"type " + std::to_string(type)}))
    {
    }
    void construct(const base::Value& args) override
    {
        data::recordScreenCall("EquipInfoPanel", "new", args);
        setArguments(equipLines(args.at(0).asObject<net::data::player::EquipData>(),
                                {"type " + std::to_string(args.at(1).toInt()), args.at(2).toString()}));
    }
};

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
