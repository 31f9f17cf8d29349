#pragma once
// Module 13, the arena and the cross-server arena (actions from 21 on). A challenge costs a point
// of will; its battle comes as the fight module's push, its own reply is only the outcome. The two
// challenge requests set the battle skip delay (qz::common::WarDataLink) to 1 before they send,
// whatever becomes of the request.
//
// The will purchase (7), the cross-server challenge (25), the team view (26) and the inspiration
// (27) have no reply handler. Note the spellings: the challenge sends "serverid" and "playerid",
// the team view "serverId" and "playerId".
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IArenaListener;
}

namespace qz::net::client::handlers {

class ArenaProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN_ARENA = 1;
    static constexpr std::int32_t ACT_UPDATE_SCORE = 2;
    static constexpr std::int32_t ACT_FIGHT = 3;
    static constexpr std::int32_t ACT_OPEN_PRIZE = 4;
    static constexpr std::int32_t ACT_GAIN_PRIZE = 5;
    static constexpr std::int32_t ACT_GAIN_TZF = 6;
    static constexpr std::int32_t ACT_BUY_YIZHI = 7;
    static constexpr std::int32_t ACT_QUERY_BUY_YIZHI = 8;
    static constexpr std::int32_t ACT_OPEN_WORLD_PLAYERS = 21;
    static constexpr std::int32_t ACT_OPEN_WORLD_REPORTS = 22;
    static constexpr std::int32_t ACT_OPEN_WORLD_REPORT = 23;
    static constexpr std::int32_t ACT_OPEN_WORLD_STATUS = 24;
    static constexpr std::int32_t ACT_WORLD_FIGHT = 25;
    static constexpr std::int32_t ACT_VIEW_TEAM = 26;
    static constexpr std::int32_t ACT_WORLD_ENCOURAGE = 27;
    static constexpr std::int32_t ACT_WORLD_GAIN_PRIZE = 28;

    ArenaProcessor();

    std::weak_ptr<listeners::IArenaListener> listener;

    // {}.
    void requestOpen();
    // {}.
    void requestUpdateScore();
    // {serverid, playerid}: the player challenged. Sets the skip delay to 1 first.
    void requestFight(std::int32_t serverid, std::int32_t playerid);
    // {}.
    void requestOpenPrize();
    // {prizeId}.
    void requestGainPrize(std::int32_t prizeId);
    // {itemid, data}: a challenge token; `data` is sent as it is, null when not given.
    void requestUseItem(std::int32_t itemid, const base::Value& data = base::Value(nullptr));
    // {}. No reply handler.
    void requestBuyYiZhi();
    // {}.
    void requestQueryBuyYiZhi();
    // {}.
    void requestQueryWorldPlayers();
    // {}.
    void requestQueryWorldReports();
    // {reportId}: a cross-server replay.
    void requestQueryWorldReport(std::int32_t reportId);
    // {}.
    void requestQueryWorldStatus();
    // {rank}: a cross-server challenge. Sets the skip delay to 1 first. No reply handler.
    void requestWorldFight(std::int32_t rank);
    // {serverId, playerId}. No reply handler.
    void requestViewTeam(std::int32_t serverId, std::int32_t playerId);
    // {attr, type}: attr 1 hit points, 2 attack, 3 defence, 4 chakra; type 0 ordinary, 1 advanced.
    // No reply handler.
    void requestEncourage(std::int32_t attr, std::int32_t type);
    // {prizeId}.
    void requestWorldGainPrize(std::int32_t prizeId);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
