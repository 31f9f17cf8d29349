#pragma once
// The refining records, typed over the plain record the equipment data manager builds from the
// selected piece (EquipDataManager::equipJLData, getEquipJinglianData), with its property names:
//
//   auto piece = base::make<EquipJingLianData>();
//   piece->fromObject(equipData.equipJLData);
//
// JingLianCaiLiaoData is one material that fits the piece; EquipJingLianData the candidate the
// refining window works on. Every field starts at 0, empty or null.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qz::ui::displays::equip::jinglian {

class JingLianCaiLiaoData : public net::data::Record<JingLianCaiLiaoData> {
public:
    std::int32_t itemid = 0;
    // The progress points one piece of it adds.
    std::int32_t addJindu = 0;

    QZ_FIELDS(itemid, addJindu);
};

class EquipJingLianData : public net::data::Record<EquipJingLianData> {
public:
    std::int32_t equipid = 0;
    std::optional<std::string> equipName;
    // The quality class: the aptitude less one for every five advance levels; 1 and 2 have costs.
    std::int32_t pinJi = 0;
    // The refining grade, 0 to 10, and the next one (at most 10).
    std::int32_t curStage = 0;
    std::int32_t nextStage = 0;
    // The points gathered toward the next grade and that grade's cost.
    std::int32_t curJindu = 0;
    std::int32_t maxJindu = 0;
    net::data::ArrayObj<JingLianCaiLiaoData> items;
    std::optional<std::string> uid;
    std::int32_t teamMember = 0;
    std::int32_t memberPos = 0;
    // The strengthen level.
    std::int32_t qianhuaLevel = 0;
    std::int32_t advanceLevel = 0;

    QZ_FIELDS(equipid, equipName, pinJi, curStage, nextStage, curJindu, maxJindu, items, uid, teamMember, memberPos,
              qianhuaLevel, advanceLevel);
};

} // namespace qz::ui::displays::equip::jinglian
