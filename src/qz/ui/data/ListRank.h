#pragma once
// How a selection list applies one of the player's filter and sort settings (UIListRankData, the
// data centre's listRankConfig), the same rule in every list builder that reads one. Each builder
// takes two switches from its caller: the ranking switch (`useRank`) and its own default direction
// (`descending`).
//
//   if (!ListRank::keeps(rank, useRank, grade)) continue;           // the grade filter
//   sortOn(rows, {{"quality", SortKey::Numeric, ListRank::descending(rank, useRank, descending)}});
#include "qz/ui/data/UIListRankData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qz::ui::data {

class ListRank {
public:
    ListRank() = delete;

    // The data centre's setting of list kind `index` (0 heroes, 1-3 equipment kinds, 4 skills);
    // null when there is none.
    static std::shared_ptr<UIListRankData> of(std::size_t index);

    // The data key whose stored record a list of kind `index` is built from ("RoleBagData",
    // "EquipBagData" for the three equipment kinds, "SkillBagData"); empty outside 0-4.
    static std::string_view keyOf(std::size_t index);

    // The filter pop-up's confirmation: writes `apts` and `upDown` into setting `index` and
    // delivers its key's stored record again, so that the open list rebuilds itself. An index
    // without a setting changes nothing.
    static void edit(std::size_t index, const std::string& apts, bool upDown);

    // False when the ranking switch is on and the setting's character for grade 1-4 is "0"; a
    // grade outside 1-4, or no setting, passes.
    static bool keeps(const UIListRankData* rank, bool useRank, std::int32_t grade);

    // The direction: the builder's own, flipped when the ranking switch is on and the setting's
    // `up_down` is set.
    static bool descending(const UIListRankData* rank, bool useRank, bool descending)
    {
        return descending != (useRank && rank && rank->up_down);
    }
};

} // namespace qz::ui::data
