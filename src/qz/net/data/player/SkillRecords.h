#pragma once
// The records of the skill module's own replies: the skill bag with its seals and seal fragments,
// the level-up's chance and the truce of the fragment contest (the fragment records are in
// data/canjuan).
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>

namespace qz::net::data::player {

// The skill bag.
class SkillBagData : public Record<SkillBagData> {
public:
    // The skills owned.
    ArrayObj<SkillData> skills;
    // The seals owned.
    ArrayObj<ItemData> tuobens;
    // The seal fragments: item type and count.
    ArrayObj<SimpleItemData> suiPians;

    QZ_FIELDS(skills, tuobens, suiPians);
};

// The chance of a level-up asked about, and the silver it costs.
class ProbData : public Record<ProbData> {
public:
    std::int32_t prob = 0;
    std::int32_t yinbi = 0;

    QZ_FIELDS(prob, yinbi);
};

// When the truce bought in the fragment contest ends.
class MianZhanTime : public Record<MianZhanTime> {
public:
    std::int32_t overTime = 0;

    QZ_FIELDS(overTime);
};

} // namespace qz::net::data::player
