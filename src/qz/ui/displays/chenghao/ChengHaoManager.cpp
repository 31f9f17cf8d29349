/*
 * Takes a pushed title change, merges it into the stored team record and then opens the notice
 * from the pushed values and the table row. Storing comes first, so screens refreshed by the
 * delivery already see the new level when the notice appears. The notice gets a record of its own
 * and does not share the stored title.
 */
#include "qz/ui/displays/chenghao/ChengHaoManager.h"

#include "qz/common/Debug.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/chenghao/ChengHaoUpGrade.h"

#include <string>

namespace qz::ui::displays::chenghao {

namespace {

using game::dataCenter::ClientDataType;
using net::data::player::ChengJiuInfo;
using net::data::player::TeamRes;

void trace(const std::string& line)
{
    qz::common::Debug::qzTrace("ChengHaoManager: " + line);
}

} // namespace

bool ChengHaoManager::queued(std::int32_t id)
{
    // An id added to the table later opens its notice at once unless it is listed here.
    return id == 101 || (id >= 103 && id <= 105);
}

void ChengHaoManager::showChengHaoUpGrade(const std::shared_ptr<ChengJiuInfo>& info)
{
    if (!info) {
        trace("no title pushed");
        return;
    }
    const std::string idText = std::to_string(info->id);
    if (const auto teamRes = data::ManagerSupport::stored<TeamRes>(ClientDataType::TEAM_RES)) {
        bool found = false;
        for (const auto& state : teamRes->chengJiu.array) {
            // Entries may be null, so that is tested before the id is read. The first match ends
            // the search, and a later duplicate would stay unchanged.
            if (!state || state->id != info->id) continue;
            state->lastLevel = info->lastLevel;
            state->level = info->level;
            state->available = info->available;
            found = true;
            break;
        }
        // The pushed object itself joins the list, so a later change to it would show in the
        // stored record.
        if (!found) teamRes->chengJiu.array.push_back(info);
        data::ManagerSupport::deliver(ClientDataType::TEAM_RES, base::Value(teamRes));
    } else {
        trace("no team stored for the title " + idText);
    }

    auto* team = data::manager<data::TeamDataManager>();
    if (team) team->loadChengHao();
    const base::Value row = team ? team->getOneChengHaoInfoByID(info->id) : base::Value(nullptr);
    if (row.isNullish()) {
        trace("no title " + idText + " in the table");
        return;
    }
    // addRate is left unset, because the notice computes it from the row. owen is set to true
    // outright, as a pushed title counts as held.
    auto record = base::make<ChengHaoInfo>();
    record->id = info->id;
    record->level = info->level;
    record->lastLevel = info->lastLevel;
    record->available = info->available;
    record->lastUpdateTime = info->lastUpdateTime;
    record->left = info->left;
    record->owen = true;
    record->takeRow(row);

    auto notice = base::make<ChengHaoUpGrade>(record);
    if (queued(info->id)) {
        ui::common::QZPopUpManager::addDelayPop(notice, false);
    } else {
        ui::common::QZPopUpManager::addPopUp(notice, true);
    }
}

} // namespace qz::ui::displays::chenghao
