/*
 * Passes both replies to data().xinFaData in the calling thread, keeping no state of its own.
 */
#include "qz/game/mod/ModJue.h"

#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IXinFaDataManager.h"
#include "qz/net/data/player/CollectRecords.h"

namespace qz::game::mod {

void ModJue::onJueInfoList(const std::shared_ptr<net::data::player::JueListData>& list)
{
    // The pointer is not examined here, so an empty one reaches the manager as it came.
    data().xinFaData->onJueInfoList(list);
}

void ModJue::onUpgradeJue(const std::shared_ptr<net::data::player::JueData>& jue)
{
    data().xinFaData->onUpgradeJue(jue);
}

} // namespace qz::game::mod
