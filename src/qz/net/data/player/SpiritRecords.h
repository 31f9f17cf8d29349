#pragma once
// The records of the ninja-way module's own replies: the practice panel, the essence, exchange and
// practice results.
#include "base/Object.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdint>
#include <memory>

namespace qz::net::data::player {

// The practice panel.
class SpiritPanelData : public Record<SpiritPanelData> {
public:
    // The practice position reached, which prices the next practice.
    std::int32_t pos = 0;
    // Free practices used.
    std::int32_t freeUsed = 0;
    // The ninja-way items held.
    ArrayObj<SpiritData> spirits;

    QZ_FIELDS(pos, freeUsed, spirits);
};

// The essence held.
class SpiritSoulRes : public Record<SpiritSoulRes> {
public:
    std::int32_t soul = 0;

    QZ_FIELDS(soul);
};

// An item taken for essence: the essence left and the item received.
class SpiritExchangeRes : public Record<SpiritExchangeRes> {
public:
    std::int32_t soul = 0;
    std::shared_ptr<SpiritData> spirit = base::make<SpiritData>();

    QZ_FIELDS(soul, spirit);
};

// One practice.
class SpiritLearnRes : public Record<SpiritLearnRes> {
public:
    // The practice position after it.
    std::int32_t pos = 0;
    std::int32_t freeUsed = 0;
    // Essence gained.
    std::int32_t gainSoul = 0;
    // The item won; an empty one when the reply has none.
    std::shared_ptr<SpiritData> spirit = base::make<SpiritData>();

    QZ_FIELDS(pos, freeUsed, gainSoul, spirit);
};

// A batch practice (a push): as one practice, with every item won.
class SpiritMultiLearnRes : public Record<SpiritMultiLearnRes> {
public:
    std::int32_t pos = 0;
    std::int32_t freeUsed = 0;
    std::int32_t gainSoul = 0;
    ArrayObj<SpiritData> spirit;

    QZ_FIELDS(pos, freeUsed, gainSoul, spirit);
};

} // namespace qz::net::data::player
