#pragma once
// The piece of equipment chosen for reforging, as the reforge page reads it: the typed form of the
// plain object the equipment data manager's getEquipChongZhuData builds from the selected piece
// (EquipDataManager::equipChongZhuData), filled with fromObject.
//
//   auto piece = base::make<EquipChongZhuData>();
//   piece->fromObject(equipData.equipChongZhuData);
//
// A new record, and one filled from an object whose lists are null or missing, has empty lists.
#include "base/Value.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::displays::chongzhu {

class EquipChongZhuData : public net::data::Record<EquipChongZhuData> {
public:
    // The piece's item id (its equip_id).
    std::int32_t equipid = 0;
    std::optional<std::string> equipName;
    // The quality class: the piece's aptitude less one for every five advance levels.
    std::int32_t pinJi = 0;
    std::optional<std::string> uid;
    // The member wearing the piece and that member's slot, as the piece records them.
    std::int32_t teamMember = 0;
    std::int32_t memberPos = 0;
    // The strengthening level.
    std::int32_t qianhuaLevel = 0;
    std::int32_t attr = 0;
    std::optional<std::string> attrType;
    // The gems set in the piece.
    net::data::ArrayObj<base::Value> stones;
    // The piece's recast attribute entries.
    net::data::ArrayObj<base::Value> recasts;

    QZ_FIELDS(equipid, equipName, pinJi, uid, teamMember, memberPos, qianhuaLevel, attr, attrType, stones, recasts);
};

} // namespace qz::ui::displays::chongzhu
