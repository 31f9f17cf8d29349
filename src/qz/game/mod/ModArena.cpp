/*
 * Delivers the arena panel, with a delay that depends on whether one is already stored.
 */
#include "qz/game/mod/ModArena.h"

#include "qz/game/handlers/GameHandle.h"

namespace qz::game::mod {

void ModArena::onArenaPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel)
{
    trace("ModArena.onArenaPanel ", panel);
    // Asked before sending, so the answer concerns the earlier panel and not this one.
    const bool replaces = !data().getDataByType(Key::ARENA_PANEL_DATA).isNullish();
    handlers::GameHandle::getInstance().sendDataToUI(Key::ARENA_PANEL_DATA, base::Value(panel),
                                                     replaces ? PANEL_REPLACE_DELAY : 0);
}

} // namespace qz::game::mod
