/*
 * Sends the mind-art requests through the client's module and takes in the replies. The full list
 * goes out under one data key; an upgrade reply is merged into the list stored under that key,
 * after which the page is switched and the bag requested again. Separately, the list is turned
 * into display rows by joining each entry with the "Jue" table by level. A request made while
 * there is no client is dropped, not queued.
 */
#include "qz/ui/data/XinFaDataManager.h"

#include "kit/data/ListCollection.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/JueProcessor.h"
#include "qz/net/data/player/CollectRecords.h"
#include "qz/ui/data/ManagerSupport.h"

#include <string_view>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::player::JueListData;

// Shared by the delivery, the lookup and the save below; if they used different keys, an upgrade
// would not find the list it has to change.
constexpr std::string_view LIST = "XinFaListData";
// The position is the row's `type`, so "hp" is 0 and "def" is 3. Reordering the entries renumbers
// the types that the rows carry.
constexpr std::array<std::string_view, 4> ORDER = {"hp", "mp", "atk", "def"};

} // namespace

void XinFaDataManager::requestQueryJueInfo()
{
    if (const auto client = ManagerSupport::client("requestQueryJueInfo")) client->modJue()->requestQueryJueInfo();
}

void XinFaDataManager::requestUpgradeJue(const std::string& attr, const base::Value& materials)
{
    if (const auto client = ManagerSupport::client("requestUpgradeJue")) {
        client->modJue()->requestUpgradeJue(attr, materials);
    }
}

void XinFaDataManager::onJueInfoList(const managers::Rec<managers::player::JueListData>& list)
{
    ManagerSupport::deliver(LIST, list);
}

void XinFaDataManager::onUpgradeJue(const managers::Rec<managers::player::JueData>& jue)
{
    // Merging needs both a stored list and a record in the reply. When either is missing the list
    // stays as it was, but the page switch and the bag request below still happen.
    if (const auto list = ManagerSupport::stored<JueListData>(LIST); list && jue) {
        // `entry` is a reference, so the assignment replaces the element inside the stored list.
        // The first entry with the same attribute is replaced and keeps its place; a reply that
        // matches none adds nothing.
        for (auto& entry : list->juelist.array) {
            if (entry && entry->attr == jue->attr) {
                entry = jue;
                break;
            }
        }
        ManagerSupport::save(LIST, list);
    }
    // Comes after the save, so a page that reads the list while opening finds the upgraded entry.
    ManagerSupport::swapPage("0104");
    // The upgrade consumes members or souls, so the bag held before it is out of date.
    if (const auto* data = ManagerSupport::dataCenter(); data && data->roleData) data->roleData->requestOpenBag();
}

std::shared_ptr<kit::data::ListCollection> XinFaDataManager::getJueList(
    const managers::Rec<managers::player::JueListData>& list)
{
    base::Value rows = base::Value::array();
    const base::Value table = qz::common::dat::DatTool::getDatObj("Jue", "Jue");
    // A null list gives an empty collection, not a null one, so the caller can use the result
    // directly.
    if (list) {
        for (const auto& jue : list->juelist.array) {
            // Null entries give no row, so row numbers can differ from list positions: with a null
            // second entry, the third becomes row 1.
            if (!jue) continue;
            const std::string attr = jue->attr.value_or("");
            // Stays -1 for a missing or unlisted attribute; "atk" ends as 2.
            std::int32_t type = -1;
            for (std::size_t i = 0; i < ORDER.size(); ++i) {
                if (ORDER[i] == attr) type = static_cast<std::int32_t>(i);
            }
            base::Value row = base::Value::object();
            row.set("level", jue->level);
            row.set("soul", jue->vigour);
            row.set("type", type);
            row.set("attr", attr);
            // The path is level first, then column: an "atk" entry at level 3 takes its cap from
            // table[3]["req_vig"] and its value from table[3]["atk"].
            row.set("soulMax", qz::common::QZUtil::getFromObject(table, base::Value::array({jue->level, "req_vig"})));
            row.set("value", qz::common::QZUtil::getFromObject(table, base::Value::array({jue->level, attr})));
            rows.push(row);
        }
    }
    return base::make<kit::data::ListCollection>(std::move(rows));
}

} // namespace qz::ui::data
