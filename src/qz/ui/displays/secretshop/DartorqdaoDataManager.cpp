/*
 * Passes the shop's requests to the client's cash shop module and takes in the answers. Each
 * answer replaces `data` and `arenTime` together, so the countdown is measured from the arrival of
 * the record it belongs to; the page then turns that record into list rows through
 * getShenMiShangDaiListData.
 */
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"

#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CashshopProcessor.h"
#include "qz/net/data/mystery/MysteryRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::displays::secretshop {

namespace {

using data::ManagerSupport;

constexpr const char* kShopPage = "0902";

} // namespace

// As with the other two requests, nothing is sent when there is no client; the text passed names
// the request that asked for it.
void DartorqdaoDataManager::requestOpenMystery()
{
    if (auto* client = ManagerSupport::client("requestOpenMystery")) client->modCashShop()->requestOpenMystery();
}

void DartorqdaoDataManager::requestRefreshMystery()
{
    if (auto* client = ManagerSupport::client("requestRefreshMystery")) client->modCashShop()->requestRefreshMystery();
}

void DartorqdaoDataManager::requestGainMystery(std::int32_t id)
{
    if (auto* client = ManagerSupport::client("requestGainMystery")) client->modCashShop()->requestGainMystery(id);
}

void DartorqdaoDataManager::onOpenMystery(const managers::Rec<managers::mystery::MysteryData>& record)
{
    // Record and time are stored before the switch, because a page built by the switch reads both
    // from here.
    data = record;
    arenTime = platform::getTimer();
    ManagerSupport::swapPage(kShopPage);
    // The cast gives null when no such page is on the stage, and the record then just waits in
    // `data`.
    if (const auto page =
            std::dynamic_pointer_cast<game::handlers::DataScreen>(data::Screens::onStage("DarTorqDaoPage")))
        page->setData("", base::Value(record));
}

void DartorqdaoDataManager::updateMystery(const managers::Rec<managers::mystery::MysteryData>& record)
{
    data = record;
    arenTime = platform::getTimer();
    ManagerSupport::deliver(kShopPage, base::Value(record));
}

std::shared_ptr<kit::data::ListCollection> DartorqdaoDataManager::getShenMiShangDaiListData(
    const managers::Rec<managers::mystery::MysteryData>& record, std::int32_t poolid, const base::Value& atlas)
{
    base::Value rows = base::Value::array();
    if (record) {
        for (const auto& good : record->goods) {
            // Null offers are left out, so goods of A, null, B give two rows.
            if (!good) continue;
            rows.push(base::Value::object({{"id", good->id},
                                           {"state", good->state},
                                           {"itemId", good->itemId},
                                           {"num", good->num},
                                           {"costId", good->costId},
                                           {"costNum", good->costNum},
                                           {"extra", good->extra},
                                           {"atlas", atlas},
                                           {"poolid", poolid}}));
        }
    }
    return ManagerSupport::collection(std::move(rows));
}

} // namespace qz::ui::displays::secretshop
