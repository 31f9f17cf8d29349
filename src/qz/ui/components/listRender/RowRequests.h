#pragma once
// The requests the list rows send, through the game client's network client. Without a network
// client (before the game client connects) a request is traced and dropped.
#include <cstdint>

namespace qz::ui::components::listRender {

// Equipment module, merge: the fragment id.
void requestMergeFragment(std::int32_t fragmentId);
// Skill module, seal exchange: the whole seal's id.
void requestExchangeTuoben(std::int32_t id);

// Arena module: the points' update, the query about buying more challenges, a challenge.
void requestUpdateScore();
void requestQueryBuyYiZhi();
void requestFight(std::int32_t serverid, std::int32_t playerid);

} // namespace qz::ui::components::listRender
