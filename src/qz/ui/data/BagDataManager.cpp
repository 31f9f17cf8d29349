/*
 * Keeps the stored bag current and answers look-ups from it. A whole bag from the server goes to
 * the transfer pop-up and then to the store, while a single item change is merged into the stored
 * bag before both are told again. The look-ups hold no state of their own: they read the store on
 * each call, so they see a merge as soon as it is made. Gift, chest and card results bypass the
 * bag and go straight to windows.
 */
#include "qz/ui/data/BagDataManager.h"

#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>

namespace qz::ui::data {

namespace {

using net::data::player::ExpCardUseRes;
using net::data::player::ItemBagData;
using net::data::player::ItemData;
using net::data::player::LibaoData;

constexpr std::string_view BAG = "BagData";

// Null entries in the list are skipped. A miss gives null rather than an empty record, so callers
// have to check the result.
std::shared_ptr<ItemData> firstOf(const ItemBagData& bag, std::int32_t itemId)
{
    for (const auto& entry : bag.items) {
        if (entry && entry->itemid == itemId) return entry;
    }
    return nullptr;
}

} // namespace

void BagDataManager::requestOpenBag()
{
    if (const auto client = ManagerSupport::client("requestOpenBag")) client->modItem()->requestOpenBag();
}

void BagDataManager::toTransferPopUp(const managers::Rec<ItemBagData>& bag)
{
    const auto data = ManagerSupport::dataCenter();
    // Any link may be missing: the data centre, its role data, the pop-up, or a pop-up that is no
    // DataScreen. In each case nothing is handed over.
    const auto pop = data && data->roleData ? data->roleData->chuangongPop() : nullptr;
    if (const auto screen = std::dynamic_pointer_cast<game::handlers::DataScreen>(pop)) screen->setData(BAG, bag);
}

void BagDataManager::onOpenBag(const managers::Rec<ItemBagData>& bag)
{
    toTransferPopUp(bag);
    ManagerSupport::deliver(BAG, bag);
}

void BagDataManager::onItemUpdate(const managers::Rec<ItemData>& item)
{
    if (!item) {
        qz::common::Debug::qzTrace("BagDataManager.onItemUpdate: no item");
        return;
    }
    auto bag = ManagerSupport::stored<ItemBagData>(BAG);
    // A change that arrives before any bag is stored starts a new bag, so the item is kept and
    // delivered like any other.
    if (!bag) bag = base::make<ItemBagData>();
    auto& items = bag->items.array;
    const auto at =
        std::find_if(items.begin(), items.end(), [&](const auto& e) { return e && e->itemid == item->itemid; });
    // The update carries the new total, not a difference: an entry of 5 that receives quantity 3
    // ends at 3, and 0 or less removes it. An unknown item with 0 or less adds nothing.
    if (at != items.end()) {
        if (item->quantity <= 0) {
            items.erase(at);
        } else {
            *at = item;
        }
    } else if (item->quantity > 0) {
        items.push_back(item);
        // Checked only where a new entry is added, so a larger quantity of a scroll already in the
        // bag does not ask for the tip.
        if (qz::common::enums::ItemType::isItemAXiuLian(item->itemid)) {
            ManagerSupport::oneTimeTip("isXiuLian", "NewFunctionTipPop_XiuLian", true, true);
        }
    }
    ManagerSupport::deliver(BAG, bag);
    toTransferPopUp(bag);
    if (const auto window = UseItemWindowCalls::window()) window->updateItemCount(item);
    if (const auto page = Screens::calls<QiYuPageCalls>(Screens::onStage("QiYuPage"))) page->onItemDataChanged();
    const auto chat = ManagerSupport::stored<net::data::message::MessageChatItem>("MessageChatItem");
    // The stored chat item carries its own quantity, which would go stale if it were not updated
    // along with the bag.
    if (chat && chat->itemid == item->itemid) {
        chat->quantity = item->quantity;
        ManagerSupport::deliver("MessageChatItem", chat);
    }
}

std::int32_t BagDataManager::getItemCount(std::int32_t itemId)
{
    const auto bag = ManagerSupport::stored<ItemBagData>(BAG);
    // A missing bag counts as 0 here and does not trigger a request, unlike getItemInBag().
    const auto entry = bag ? firstOf(*bag, itemId) : nullptr;
    return entry ? entry->quantity : 0;
}

std::string BagDataManager::getItemUid(std::int32_t itemId)
{
    const auto bag = ManagerSupport::stored<ItemBagData>(BAG);
    const auto entry = bag ? firstOf(*bag, itemId) : nullptr;
    return entry && entry->uid ? *entry->uid : std::string();
}

void BagDataManager::onOpenLibao(const managers::Rec<LibaoData>& res)
{
    if (res) {
        if (qz::common::enums::ItemType::getItemTypeByItemid(res->itemid) == qz::common::enums::ItemType::LiBao()) {
            Screens::popUp("LiBaoInfoWindow", base::Value::array({res->items.toValue(), "bag"}));
        } else if (qz::common::enums::ItemType::isItemABaoXiang(res->itemid)) {
            Screens::popUp("BaoXiangInfoWindow", base::Value::array({res, false}));
        }
        Screens::closePopUps("ItemInfoWindow");
    }
    // Stands outside the null check so that the loading display is also taken down when the reply
    // is empty.
    common::Loading::hideLoading();
}

void BagDataManager::onOpenBoxes(const managers::Rec<LibaoData>& res)
{
    if (res) {
        Screens::popUp("BaoXiangInfoWindow", base::Value::array({res, true}));
        Screens::closePopUps("ItemInfoWindow");
    }
    common::Loading::hideLoading();
}

void BagDataManager::updateItemCount(std::int32_t itemId, std::int32_t delta)
{
    const auto bag = ManagerSupport::stored<ItemBagData>(BAG);
    // The entry is shared with the stored bag, so the change is seen by the next look-up. With 4
    // in the bag and a delta of -1, getItemCount() then gives 3.
    if (const auto entry = bag ? firstOf(*bag, itemId) : nullptr) entry->quantity += delta;
}

managers::Rec<ItemData> BagDataManager::getItemInBag(std::int32_t itemId)
{
    const auto bag = ManagerSupport::stored<ItemBagData>(BAG);
    if (!bag) {
        requestOpenBag();
        return nullptr;
    }
    return firstOf(*bag, itemId);
}

base::Value BagDataManager::getChuanGongJuans()
{
    const auto bag = ManagerSupport::stored<ItemBagData>(BAG);
    // The request does not hold up this call: the rows are still built, with null content for each
    // scroll.
    if (!bag) requestOpenBag();
    base::Value list = base::Value::array();
    for (const std::int32_t id : chuanChengJuanZhous) {
        const base::Value record = qz::common::dat::DatTool::getDatObj("TeShu", id);
        if (record.isNullish()) continue;
        // The row gets extra fields below, so it has to be a copy; writing them to the table's own
        // record would leave them there for other readers.
        const base::Value row = ManagerSupport::copyOf(record);
        row.set("itemId", id);
        const auto entry = bag ? firstOf(*bag, id) : nullptr;
        row.set("content", entry ? base::Value(entry) : base::Value(nullptr));
        list.push(row);
    }
    return list;
}

void BagDataManager::onUseExpCardRes(const managers::Rec<ExpCardUseRes>& res)
{
    const auto window = Screens::make("TeamRoleAddExpResultPopWindow", base::Value::array({res}));
    common::Loading::showLoading(10, "");
    common::QZPopUpManager::addPopUp(window, true);
}

} // namespace qz::ui::data
