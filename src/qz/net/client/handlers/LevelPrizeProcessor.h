#pragma once
// Module 19: the level prizes, the VIP packs of the store and the growth fund, keyed by a level. The
// prizes are the game data's; the module tells which levels are claimed or bought. The level prizes
// and the VIP packs share both records; only the action tells them apart.
//
// Buying the growth fund (6) and collecting a return (7) have no reply handler: the screen announces
// them itself and a later query (5) shows the new state.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IlevelPrizeListener;
}

namespace qz::net::client::handlers {

class LevelPrizeProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_GAIN_PRIZE = 2;
    static constexpr std::int32_t ACT_VIP_LIBAO_QUERY = 3;
    static constexpr std::int32_t ACT_BUY_VIP_LIBAO = 4;
    static constexpr std::int32_t ACT_QUERY_GROW_PRIZE = 5;
    static constexpr std::int32_t ACT_BUY_GROW_PRIZE = 6;
    static constexpr std::int32_t ACT_GAIN_GROW_PRIZE = 7;

    LevelPrizeProcessor();

    std::weak_ptr<listeners::IlevelPrizeListener> listener;

    // {}.
    void requestQuery();
    // {level}.
    void requestGainPrize(std::int32_t level);
    // {}.
    void requestVipLibaoQuery();
    // {level}: the VIP level whose pack is bought.
    void requestBuyVipLibao(std::int32_t level);
    // {}: the argument is not sent.
    void requestQueryGrowPrize(std::int32_t arg);
    // {}. No reply handler.
    void requestBuyGrowPrize();
    // {level}. No reply handler.
    void requestFetchGrowPrize(std::int32_t level);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
