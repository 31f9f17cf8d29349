#pragma once
// The arena module's listener (the arena and the cross-server arena): the arena's results go to
// the arena manager; the arena panel and the cross-server players and reports are delivered under
// their keys. A panel that replaces a stored one is delivered 1000 ms late, and a newer one in the
// meantime takes its place.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IPkDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IArenaListener.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"

#include <cstdint>

namespace qz::game::mod {

class ModArena final : public ModBase, public net::client::listeners::IArenaListener {
public:
    // How late a panel that replaces a stored one is delivered, in ms.
    static constexpr std::int32_t PANEL_REPLACE_DELAY = 1000;

    // Delivered at once when no panel is stored under "AreanPanelData", else PANEL_REPLACE_DELAY
    // later.
    void onArenaPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel) override;
    void onArenaScore(const std::shared_ptr<net::data::arena::ArenaScore>& score) override
    {
        data().pkData->onArenaScore(traced("ModArena.onArenaScore ", score));
    }
    void onArenaFightResult(const std::shared_ptr<net::data::arena::ArenaFightResult>& result) override
    {
        data().pkData->onArenaFightResult(traced("ModArena.onArenaFightResult ", result));
    }
    void onArenaPrizePanel(const std::shared_ptr<net::data::arena::ArenaScore>& score) override
    {
        data().pkData->onArenaPrizePanel(traced("ModArena.onArenaPrizePanel ", score));
    }
    void onArenaGainPrizeResult(const std::shared_ptr<net::data::arena::ArenaPrize>& prize) override
    {
        data().pkData->onArenaGainPrizeResult(traced("ModArena.onArenaGainPrizeResult ", prize));
    }
    void onArenaGainTzfResult(const std::shared_ptr<net::data::arena::ArenaChallenge>& res) override
    {
        data().pkData->onArenaGainTzfResult(traced("ModArena.onArenaGainTzfResult ", res));
    }
    void onArenaQueryBuyYiZhiResult(const std::shared_ptr<net::data::arena::BuyYiZhiRes>& res) override
    {
        data().pkData->onArenaQueryBuyYiZhiResult(traced("ModArena.onArenaQueryBuyYiZhiResult ", res));
    }
    void onOpenWorldPlayers(const std::shared_ptr<net::data::arena::ArenaPanel>& panel) override
    {
        deliver(Key::KUAFU_PK_PLAYER, traced("ModArena.onOpenWorldPlayers ", panel));
    }
    void onOpenWorldReports(const std::shared_ptr<net::data::arena::ReportList>& reports) override
    {
        deliver(Key::KUAFU_PK_ZHANBAO, traced("ModArena.onOpenWorldReports ", reports));
    }
    // The cross-server fight report is only traced.
    void onOpenWorldReport(const std::shared_ptr<net::data::fight::FightReport>& report) override
    {
        trace("ModArena.handleOpenWorldReport ", report);
    }
    void onOpenWorldStatus(const std::shared_ptr<net::data::arena::Attributes>& attrs) override
    {
        data().pkData->showJiLiPopWindow(traced("ModArena.handleOpenWorldStatus ", attrs));
    }
    void onGainWorldPrizeRes(const std::shared_ptr<net::data::arena::WorldPrizeRes>& res) override
    {
        data().pkData->onKuaFuPrizeResult(traced("ModArena.onGainWorldPrizeRes ", res));
    }
};

} // namespace qz::game::mod
