#pragma once
// One day of the sign-in calendar as the sign-in manager lists it (QianDaoManager::getQianDaoData):
// the row reads it from the list's plain record {day, items, isQianDao, atlas, poolid}.
#include "base/Value.h"

#include <cstdint>
#include <memory>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiandao {

struct QianDayData {
    // The day's states from the server.
    static constexpr std::int32_t NOT_YET = 0;
    static constexpr std::int32_t CLAIMABLE = 1;
    static constexpr std::int32_t CLAIMED = 2;

    std::int32_t day = 0;             // from 0; the day's number is day + 1
    base::Value items;                // [{itemid, count, poolid}]
    std::int32_t isQianDao = NOT_YET; // the state
    std::shared_ptr<engine::textures::TextureAtlas> atlas;
    std::int32_t poolid = 0;

    // The fields of a list record; a field missing or of another kind reads as 0, null or empty.
    static QianDayData from(const base::Value& record);
};

} // namespace qz::ui::displays::qiandao
