#pragma once
// Module 24, the gate war: a daily gate-climbing contest of three runs. A run climbs gate after
// gate, beating opponents for stars, which buy bonuses during the run; a defeat ends it. Every fifth
// gate's prize is pushed by the server (7). A gate's battle comes as the fight module's push; the
// module's own reply to a fight (5) reports the run's end.
//
// The fight sets the battle skip delay (qz::common::WarDataLink) before it sends: 0 when the gate
// may be skipped at once, else 1. The skip flag itself is never sent. The prize claim (8) has no
// reply handler.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IBattleListener;
}

namespace qz::net::client::handlers {

class BattleProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN_BATTLE = 1;
    static constexpr std::int32_t ACT_SHOW_GATE = 2;
    static constexpr std::int32_t ACT_SELECT_YESTADAY_BUFF = 3;
    static constexpr std::int32_t ACT_SELECT_NODE_BUFF = 4;
    static constexpr std::int32_t ACT_FIGHT = 5;
    static constexpr std::int32_t ACT_SHOW_PAIHANG = 6;
    static constexpr std::int32_t ACT_SHOW_NODE_PRIZE = 7;
    static constexpr std::int32_t ACT_GAIN_NODE_PRIZE = 8;
    static constexpr std::int32_t ACT_PAIHANG_PRIZE = 9;

    BattleProcessor();

    std::weak_ptr<listeners::IBattleListener> listener;

    // {}.
    void requestOpen();
    // {}.
    void requestShowGate();
    // {type}, a text: the attribute that yesterday's bonus goes to ("hp", "atk", "def" or "mp").
    void requestSelectYestodayBuff(const std::optional<std::string>& type);
    // {select}: the bonus offer chosen.
    void requestSeleteNodeBuff(std::int32_t select);
    // {mobIndex}: the opponent's index at the gate. Sets the skip delay to 0 when isSkip, else 1.
    void requestFight(std::int32_t mobIndex, bool isSkip);
    // {players}: the team size of the ranking (5 to 8).
    void requestShowPaihang(std::int32_t players);
    // {}. No reply handler.
    void requestGainNodePrize();
    // {}.
    void requestGainPaihangPrize();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
