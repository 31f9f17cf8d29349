#pragma once
// The records of finger-guessing for items: three offers, each staking an item to win another. The
// player's hand is never sent; the server alone says who won.
#include "base/Object.h"
#include "qz/net/data/Record.h"

#include <cstdint>
#include <memory>

namespace qz::net::data::huodong {

// One offer: fromCount of item fromId staked for toCount of item toId.
class CaiQuanPairData : public Record<CaiQuanPairData> {
public:
    std::int32_t fromId = 0;
    std::int32_t fromCount = 0;
    std::int32_t toId = 0;
    std::int32_t toCount = 0;

    QZ_FIELDS(fromId, fromCount, toId, toCount);
};

// The three offers; one the reply leaves out is all zeros, never missing.
class CaiQuanQueryResult : public Record<CaiQuanQueryResult> {
public:
    // When the offers were last renewed.
    std::int32_t lastRefreshTime = 0;
    std::shared_ptr<CaiQuanPairData> pair0 = base::make<CaiQuanPairData>();
    std::shared_ptr<CaiQuanPairData> pair1 = base::make<CaiQuanPairData>();
    std::shared_ptr<CaiQuanPairData> pair2 = base::make<CaiQuanPairData>();

    QZ_FIELDS(lastRefreshTime, pair0, pair1, pair2);
};

// One game: whether the player won, and the server's random value the result window shows beside
// it.
class CaiQuanDoResult : public Record<CaiQuanDoResult> {
public:
    std::int32_t rand = 0;
    bool success = false;

    QZ_FIELDS(rand, success);
};

} // namespace qz::net::data::huodong
