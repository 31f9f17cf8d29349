/*
 * Hands one report to both the fight page and the fight manager.
 */
#include "qz/game/mod/ModFight.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/fight/fight.h"

namespace qz::game::mod {

void ModFight::onFight(const std::shared_ptr<net::data::fight::FightReport>& report)
{
    trace("ModFight.onFight = ", report);
    // If this line throws, the manager's report and replay flag stay as they were.
    ui().createFightView(base::Value(report));
    data().fightData->setFightPeportData(report);
    data().fightData->setReplay(false);
}

} // namespace qz::game::mod
