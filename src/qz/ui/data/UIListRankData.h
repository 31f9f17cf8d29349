#pragma once
// How a list of heroes, skills or equipment is sorted and filtered: the data centre keeps five of
// these (`DataCenter::listRankConfig`, kinds 0 to 4) for the list screens to share.
//
// A plain record with no code of its own, so that the data centre may build it: the one header of
// the interface the game package includes.
#include <cstdint>
#include <string>

namespace qz::ui::data {

struct UIListRankData {
    // The list kind; -1 until one is given.
    std::int32_t type = -1;
    // One "1" or "0" per aptitude: which aptitudes the list shows.
    std::string apts = "1111";
    // Sort ascending (true) or descending (false).
    bool up_down = false;
};

} // namespace qz::ui::data
