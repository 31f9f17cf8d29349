#pragma once
// Module 40, the arena ring: a daily timed contest. The player signs up with one member, the server
// fights the matches; the client asks for the ring's state, the list of matches and a match's
// replay (a FightReport of kind 7), the standings of the best players and the ring's shop.
//
// The sign-up (2), the purchase (7) and the team view (8) have no reply handler. The sign-up sends
// the player id as a text; the ware id is a number that may lie above 2^31.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class ILeiTaiListener;
}

namespace qz::net::client::handlers {

class LeiTaiProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_LEITAI_OPEN = 1;
    static constexpr std::int32_t ACT_LEITAI_JOIN = 2;
    static constexpr std::int32_t ACT_LEITAI_SHOP = 3;
    static constexpr std::int32_t ACT_LEITAI_WAR_REPLAY = 4;
    static constexpr std::int32_t ACT_LEITAI_RANK = 5;
    static constexpr std::int32_t ACT_LEITAI_TOPRANK = 6;
    static constexpr std::int32_t ACT_LEITAI_BUY = 7;
    static constexpr std::int32_t ACT_LEITAI_VIEW_TEAM = 8;

    LeiTaiProcessor();

    std::weak_ptr<listeners::ILeiTaiListener> listener;

    // {}.
    void requestLeitaiOpen();
    // {serverId, playerId, role_id}: the member `role_id` signs up. No reply handler.
    void requestJoinWar(std::int32_t serverId, const std::optional<std::string>& playerId, std::int32_t role_id);
    // {}.
    void requestWarShop();
    // {reportId}, a text, null when none is given.
    void requestWatchWarReplay(const std::optional<std::string>& reportId);
    // {}.
    void requestViewWarRank();
    // {}.
    void requestViewWarTopRank();
    // {id, num}: buys `num` of the ware `id`. No reply handler.
    void requestDistributeWarPrize(double id, std::int32_t num);
    // {serverId, playerId}. No reply handler.
    void requestViewTeam(std::int32_t serverId, std::int32_t playerId);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
