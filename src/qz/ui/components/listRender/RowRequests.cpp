/*
 * Forwards the rows' requests to the equipment, skill and arena modules of the network client.
 * Each function looks the client up anew through one helper and sends only when it gets one, so a
 * dropped request is not sent again later.
 */
#include "qz/ui/components/listRender/RowRequests.h"

#include "base/Trace.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/SkillProcessor.h"

#include <string>

namespace qz::ui::components::listRender {

namespace {

// Traces the missing client but still returns the null pointer, so each caller must test the
// result. The name and id serve only the trace; requests without an id pass 0.
const std::shared_ptr<net::client::QzClient>& network(const char* request, std::int32_t id)
{
    const auto& client = game::GameClient::inst().client();
    if (!client) base::trace(std::string("list row: no network client for ") + request + " " + std::to_string(id));
    return client;
}

} // namespace

void requestMergeFragment(std::int32_t fragmentId)
{
    if (const auto& client = network("requestMergeFragment", fragmentId))
        client->modEquip()->requestMergeFragment(fragmentId);
}

void requestExchangeTuoben(std::int32_t id)
{
    if (const auto& client = network("requestExchangeTuoben", id)) client->modSkill()->requestExchangeTuoben(id);
}

void requestUpdateScore()
{
    if (const auto& client = network("requestUpdateScore", 0)) client->modArena()->requestUpdateScore();
}

void requestQueryBuyYiZhi()
{
    if (const auto& client = network("requestQueryBuyYiZhi", 0)) client->modArena()->requestQueryBuyYiZhi();
}

void requestFight(std::int32_t serverid, std::int32_t playerid)
{
    // The trace names only the player id, while the request itself carries the server id as well.
    if (const auto& client = network("requestFight", playerid)) client->modArena()->requestFight(serverid, playerid);
}

} // namespace qz::ui::components::listRender
