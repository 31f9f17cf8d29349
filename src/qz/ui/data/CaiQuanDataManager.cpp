/*
 * Runs the guessing event between the server's offers, the player's stake and the screens. Before
 * a play cacheCaiQuanData() saves the time and the current offer. That time decides whether a
 * following offer is delayed, and the saved offer tells onCaiQuanResult() which bag to ask for
 * again, even if a newer offer has already replaced the current one. The item look-ups first sort
 * an id by kind and then ask the table or manager for that kind.
 */
#include "qz/ui/data/CaiQuanDataManager.h"

#include "platform/Timers.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

namespace qz::ui::data {

namespace {

using net::data::huodong::CaiQuanPairData;
using qz::common::dat::DatTool;
using qz::common::enums::ItemType;

constexpr std::int32_t YINBI = 1;
constexpr std::int32_t YUANBAO = 5;
// An offer within this long of a play is delivered late by DELIVERY_DELAY.
constexpr std::int32_t RESULT_SHOWN_MS = 2000;
constexpr std::int32_t DELIVERY_DELAY = 1000;

// The pair `index` of an offer, read by its field name ("pair0" to "pair2").
CaiQuanDataManager::Pair pairOf(const CaiQuanDataManager::Offer& offer, std::int32_t index)
{
    // Guards the field name built below: an index outside 0 to 2 gives null instead of a look-up
    // of a field such as "pair3".
    if (!offer || index < 0 || index > 2) return nullptr;
    return ManagerSupport::property(base::Value(offer), "pair" + std::to_string(index)).asObject<CaiQuanPairData>();
}

// A kind whose items sit in the ordinary bag.
bool inItemBag(const std::optional<std::string>& kind)
{
    return kind == ItemType::TeShu() || kind == ItemType::FuZhu();
}

// Follows a dotted path through a table record: "info.name" reads `info` first and then `name`
// within it. If the record or a step on the way is missing, the plain id is returned, without the
// suffix.
std::string nameIn(std::string_view table, std::int32_t id, std::string_view path, std::string_view suffix = "")
{
    base::Value name = DatTool::getDatObj(table, id);
    for (std::size_t from = 0; !name.isNullish();) {
        const auto dot = path.find('.', from);
        name = ManagerSupport::property(name, path.substr(from, dot - from));
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    if (name.isNullish()) return std::to_string(id);
    return name.toString() + std::string(suffix);
}

game::dataCenter::DataCenter* centre()
{
    return ManagerSupport::dataCenter();
}

} // namespace

void CaiQuanDataManager::onUpdateQueryResult(const Offer& list)
{
    // Compares the pointers, not the contents, so a new record with equal pairs still counts as a
    // new offer.
    if (!list || list == itemsData_) return;
    Screens::close(Screens::openPopUp("CaiQuanPopWindow"));
    itemsData_ = list;
    // For a play at 10000 ms, an offer at 11500 is 1500 ms later and is sent with the 1000 ms
    // delay. One at 12000 is exactly 2000 ms later and goes out without delay.
    const bool justPlayed = platform::getTimer() - lastCaiQuanTimer_ < RESULT_SHOWN_MS;
    game::handlers::GameHandle::getInstance().sendDataToUI("caiQuan", list, justPlayed ? DELIVERY_DELAY : 0);
}

void CaiQuanDataManager::onCaiQuanResult(const managers::Rec<managers::huodong::CaiQuanDoResult>& result)
{
    if (!result || !result->success) return;
    // Reads the pair from the offer saved at the play, since the current offer may already be the
    // next one. The index is still the live one, so it has to stay unchanged until the answer is
    // in.
    if (const auto played = getCachedCaiQuanData(); played && !isItemMoney(played->fromId)) {
        const auto kind = ItemType::getItemTypeByItemid(played->fromId);
        if (kind == ItemType::ZhuangBei() || kind == ItemType::ZhuangBeiSuiPian()) {
            if (const auto client = ManagerSupport::client("requestOpenBag")) client->modEquip()->requestOpenBag();
        } else if (inItemBag(kind)) {
            if (const auto client = ManagerSupport::client("requestOpenBag")) client->modItem()->requestOpenBag();
        } else if (kind == ItemType::Skill()) {
            if (const auto client = ManagerSupport::client("requestOpenBag")) client->modSkill()->requestOpenBag();
        }
    }
    // Set before the delivery, so a screen that reacts to the result can already read the server's
    // hand here.
    lastResult = result->rand;
    ManagerSupport::deliver("caiQuanResult", result);
}

CaiQuanDataManager::Pair CaiQuanDataManager::getCurrentCaiQuanData() const
{
    return pairOf(itemsData_, caiQuanItemIndex);
}

CaiQuanDataManager::Pair CaiQuanDataManager::getCachedCaiQuanData() const
{
    return pairOf(itemsDataCache_, caiQuanItemIndex);
}

void CaiQuanDataManager::cacheCaiQuanData()
{
    lastCaiQuanTimer_ = platform::getTimer();
    // Both members now share one record. A later offer replaces only itemsData_, which leaves this
    // one pointing at the offer that was played.
    itemsDataCache_ = itemsData_;
}

bool CaiQuanDataManager::isItemMoney(std::int32_t id)
{
    return id == YINBI || id == YUANBAO;
}

std::string CaiQuanDataManager::getItemName(std::int32_t id)
{
    if (id == YUANBAO) return "元宝";
    if (id == YINBI) return "银币";
    if (ItemType::isItemAEquip(id)) return nameIn(ItemType::ZhuangBei(), id, "name");
    if (ItemType::isItemASkill(id)) return nameIn(ItemType::Skill(), id, "name");
    if (const auto kind = ItemType::getItemTypeByItemid(id); inItemBag(kind)) return nameIn(*kind, id, "info.name");
    // A fragment has no name looked up for itself: its id is mapped to the equipment it belongs
    // to, and "碎片" is added to that name.
    if (ItemType::isItemAEquipSuiPian(id)) {
        return nameIn(ItemType::ZhuangBei(), ItemType::getEquipIdByFragment(id), "name", "碎片");
    }
    return std::to_string(id);
}

std::optional<std::string> CaiQuanDataManager::getItemUid(std::int32_t id)
{
    // The empty string means that money needs no uid, while nullopt means that nothing was found.
    // Callers have to keep the two apart.
    if (isItemMoney(id)) return "";
    auto* data = centre();
    if (!data) return std::nullopt;
    managers::Rec<net::data::player::ItemData> owned;
    if (ItemType::isItemAEquip(id)) {
        owned = data->equipData->getEquipDataByItemId(id, 1, -1);
    } else if (inItemBag(ItemType::getItemTypeByItemid(id))) {
        owned = data->bagData->getItemInBag(id);
    } else if (ItemType::isItemASkill(id)) {
        owned = data->skillData->getSkillData(id, 1, -1);
    }
    if (!owned) return std::nullopt;
    return owned->uid;
}

bool CaiQuanDataManager::hasItemWithLevel1(std::int32_t id, std::int32_t count)
{
    auto* data = centre();
    // Without a data centre or player record the answer is false, so a stake is never reported as
    // affordable before the data is there.
    if (id == YINBI) return data && data->player && data->player->yinbi >= count;
    if (id == YUANBAO) return data && data->player && data->player->yuanbao >= count;
    if (ItemType::isItemAEquip(id)) return data && data->equipData->getEquipCountByItemId(id, 1, -1) >= count;
    if (inItemBag(ItemType::getItemTypeByItemid(id))) return data && data->bagData->getItemCount(id) >= count;
    // The count is ignored for skills; one matching record is enough even if `count` is 2.
    if (ItemType::isItemASkill(id)) return data && data->skillData->getSkillData(id, 1, -1) != nullptr;
    qz::common::Debug::qzTrace("不允许出现的猜拳物品ID：" + std::to_string(id));
    return false;
}

} // namespace qz::ui::data
