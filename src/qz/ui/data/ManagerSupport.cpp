/*
 * Gives the data managers their common access to the data centre, the game server connection and
 * the interface, together with helpers that reshape records into rows and open windows. Stored
 * data is read with storedValue, written with save, and sent to the screens with deliver, which is
 * a separate step from saving. Records come either as typed ProtoObj objects or as plain values,
 * and property and plain hide that difference. The class functions keep no state of their own;
 * what they change lives in the data centre, the persistence server and the pop-up queue.
 */
#include "qz/ui/data/ManagerSupport.h"

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/KitControl.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/enum/ItemType.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SortOn.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::data {

using game::handlers::GameHandle;

game::dataCenter::DataCenter* ManagerSupport::dataCenter()
{
    return GameHandle::getInstance().data().get();
}

base::Value ManagerSupport::storedValue(std::string_view key)
{
    const auto data = dataCenter();
    // Before the data centre exists the result is undefined, the same kind of answer that callers
    // handle for absent data.
    return data ? data->getDataByType(key) : base::Value();
}

void ManagerSupport::save(std::string_view key, base::Value value)
{
    const auto data = dataCenter();
    // The value is dropped here, with a trace as the only sign; callers get no result to test.
    if (!data) {
        qz::common::Debug::qzTrace("ManagerSupport: no data centre to store \"" + std::string(key) + "\"");
        return;
    }
    data->saveClintData(key, std::move(value));
}

void ManagerSupport::deliver(std::string_view key, base::Value value)
{
    GameHandle::getInstance().sendDataToUI(key, std::move(value), 0);
}

base::Value ManagerSupport::property(const base::Value& record, std::string_view name)
{
    // A typed record is read through its own field access; anything else goes through the generic
    // lookup.
    if (const auto fields = record.asObject<net::data::ProtoObj>()) return fields->read(name);
    return record.get(name);
}

// Rebuilds arrays and objects level by level, so typed records nested inside them are converted as
// well. Any other value is returned as it is.
base::Value ManagerSupport::plain(const base::Value& value)
{
    if (const auto fields = value.asObject<net::data::ProtoObj>()) return fields->toValue();
    if (value.kind() == base::Value::Kind::Array) {
        base::Value copy = base::Value::array();
        for (const auto& element : value.elements()) copy.push(plain(element));
        return copy;
    }
    if (value.kind() == base::Value::Kind::Object) {
        base::Value copy = base::Value::object();
        for (const auto& [key, field] : value.entries()) copy.set(key, plain(field));
        return copy;
    }
    return value;
}

// Copies one level: the fields are set as they stand, without the recursion of plain, so nested
// typed records stay typed.
base::Value ManagerSupport::copyOf(const base::Value& record)
{
    base::Value copy = base::Value::object();
    for (const auto& [key, value] : record.entries()) copy.set(key, value);
    return copy;
}

base::Value ManagerSupport::iconTexture(std::string_view name)
{
    const auto& atlas = qz::common::GameUIAtlases::inst().atlas_icon;
    const auto texture = atlas ? atlas->findTexture(name) : nullptr;
    // A missing atlas and a missing texture both give null rather than undefined.
    return texture ? base::Value(texture) : base::Value(nullptr);
}

base::Value ManagerSupport::numberedEntry(const base::Value& record, double n)
{
    // Only whole, finite numbers can name an entry: 3.0 looks up "3", while 2.5 and NaN give
    // undefined. The finite test must also come before the cast, since converting NaN or infinity
    // to an integer is undefined behaviour in C++.
    if (record.isNullish() || !std::isfinite(n) || n != std::trunc(n)) return base::Value();
    const std::string key = std::to_string(static_cast<long long>(n));
    return record.has(key) ? record.get(key) : base::Value();
}

base::Value ManagerSupport::numbered(const base::Value& section, std::size_t cap)
{
    base::Value rows = base::Value::array();
    for (std::size_t i = 0; i < cap; ++i) {
        base::Value row = numberedEntry(section, static_cast<double>(i));
        // The first gap ends the list: keys 0, 1 and 3 give two rows. An entry that is present but
        // null does not count as a gap.
        if (row.isUndefined()) break;
        rows.push(std::move(row));
    }
    return rows;
}

base::Value ManagerSupport::missionRow(const base::Value& entry, std::int32_t index, std::int32_t chapter,
                                       const base::Value& atlas, std::int32_t poolid)
{
    // The clamp keeps the background name within "list_1" to "list_3": a bossLevel of 5 becomes 2
    // and gives "list_3".
    const std::int32_t bossLevel = std::clamp(entry.get("bossLevel").toInt(), 0, 2);
    base::Value row = base::Value::object({{"state", 2}});
    for (const char* name : {"adviceLevel", "challenge", "missionName", "missionDesc", "mobid", "tili"}) {
        row.set(name, entry.get(name));
    }
    // Set apart from the copied fields because the row must carry the clamped level, in agreement
    // with its background.
    row.set("bossLevel", bossLevel);
    row.set("bg", "list_" + std::to_string(bossLevel + 1));
    row.set("title", entry.get("missionName"));
    row.set("atlas", atlas);
    row.set("id", index);
    row.set("chapter", chapter);
    row.set("poolid", poolid);
    return row;
}

std::shared_ptr<engine::display::DisplayObject> ManagerSupport::openStaminaPopUp()
{
    // The stored reply is replaced by an empty one before the window is made, so the result of an
    // earlier purchase is gone by then.
    if (auto* data = dataCenter()) data->tili = base::make<net::data::player::BuyTiliRes>();
    const auto pop = Screens::make("TiLiAddPopWindow");
    // The window can be null when it could not be made; it is returned that way, and callers have
    // to test it.
    if (pop) common::QZPopUpManager::addPopUp(pop, true);
    return pop;
}

std::shared_ptr<kit::data::ListCollection> ManagerSupport::collection(base::Value rows)
{
    return base::make<kit::data::ListCollection>(std::move(rows));
}

void ManagerSupport::swapPage(std::string_view code)
{
    if (const auto& ui = GameHandle::getInstance().ui()) ui->swapPage(std::string(code));
}

void ManagerSupport::openPrizeWindow(const base::Value& prizes)
{
    base::Value items = base::Value::array();
    if (prizes.isObject() || prizes.isArray()) {
        // Walking the keys serves lists and keyed records alike.
        for (const std::string& key : prizes.keys()) {
            const base::Value prize = prizes.get(key);
            const std::string type = property(prize, "type").toString();
            auto item = base::make<net::data::player::ItemData>();
            // The two currencies have no item id of their own in the prize and get -1 and -2;
            // other types keep their id. A prize of type "yuanBao" with count 50 becomes item -1
            // with quantity 50.
            item->itemid = type == "yinBi" ? -2 : type == "yuanBao" ? -1 : property(prize, "id").toInt();
            item->quantity = property(prize, "count").toInt();
            items.push(item);
        }
    }
    common::Loading::showLoading(10, "");
    Screens::popUp("LiBaoInfoWindow", base::Value::array({items, "bag"}));
}

std::shared_ptr<engine::display::DisplayObject> ManagerSupport::foundItemWindow(std::string_view kind,
                                                                                std::int32_t itemid,
                                                                                std::int32_t amount,
                                                                                const std::string& itemTitle)
{
    using qz::common::enums::ItemType;
    // What amount means depends on the kind: the level of a skill, the strength of a piece of
    // equipment, the quantity of an item. The window is made but not opened, which is left to the
    // caller, and an unlisted kind gives null.
    if (kind == ItemType::Skill()) {
        auto skill = base::make<net::data::player::SkillData>();
        skill->itemid = itemid;
        skill->level = amount;
        return Screens::make("SkillInfoPanel", base::Value::array({skill, 100, "意外收获", nullptr, true, true}));
    }
    if (kind == ItemType::ZhuangBei()) {
        auto equip = base::make<net::data::player::EquipData>();
        equip->itemid = itemid;
        equip->strength = amount;
        return Screens::make("EquipInfoPanel", base::Value::array({equip, 2, "意外收获"}));
    }
    if (kind == ItemType::FuZhu() || kind == ItemType::TeShu() || kind == ItemType::LiBao()) {
        auto item = base::make<net::data::player::ItemData>();
        item->itemid = itemid;
        item->quantity = amount;
        return Screens::make("ItemInfoWindow",
                             base::Value::array({base::Value::object({{"itemData", item}}), itemTitle, false}));
    }
    return nullptr;
}

bool ManagerSupport::holdsNumber(const std::vector<base::Value>& list, double n)
{
    // Elements are compared as numbers, so the text "5" matches 5. NaN equals nothing, so
    // searching for it gives false.
    return std::any_of(list.begin(), list.end(), [n](const base::Value& v) { return v.toNumber() == n; });
}

base::Value ManagerSupport::indexed(const base::Value& record, std::string_view skip)
{
    base::Value rows = base::Value::array();
    if (record.isNullish()) return rows;
    for (const std::string& key : record.keys()) {
        // An empty skip means that no key is left out, not that an empty key is.
        if (!skip.empty() && key == skip) continue;
        const base::Value value = record.get(key);
        // The key as the number it spells; a key that spells none stays text and sorts last.
        const double number = base::Value(key).toNumber();
        // The comparison with itself is false only for NaN, so key "12" gives the number 12 and
        // key "abc" stays text. The index is written before the push because the sort below reads
        // it; values that are not objects are pushed without one.
        if (value.isObject()) value.set("index", number == number ? base::Value(number) : base::Value(key));
        rows.push(value);
    }
    sortOn(rows, {{"index"}});
    return rows;
}

net::client::QzClient* ManagerSupport::client(std::string_view request)
{
    const auto& client = game::GameClient::inst().client();
    // The request name serves the trace alone. The returned pointer is borrowed from GameClient,
    // and null tells the caller to send nothing.
    if (!client) qz::common::Debug::qzTrace("ManagerSupport: no game server to send " + std::string(request) + " to");
    return client.get();
}

bool ManagerSupport::oneTimeTip(std::string_view flag, std::string_view tipClass, bool first, bool emptyIsUnset,
                                bool hold)
{
    using qz::ui::common::DataPersistenceServer;
    // Leaves the flag untouched, so a tip suppressed by this switch can still appear once the
    // switch is on.
    if (!qz::common::Constants::ShowNewFunctionTip) return false;
    const auto value = DataPersistenceServer::getValueForKey(flag);
    // Any stored value marks the tip as shown, not just "true". With emptyIsUnset, a stored empty
    // text counts as not yet shown.
    if (value && !(emptyIsUnset && value->empty())) return false;
    // Recorded before the window is made, so the tip counts as shown even when tipClass yields no
    // KitControl and the function returns false.
    DataPersistenceServer::setKeyValue(flag, "true");
    DataPersistenceServer::sendToServer();
    const auto tip = std::dynamic_pointer_cast<kit::core::KitControl>(Screens::make(tipClass));
    if (!tip) return false;
    common::QZPopUpManager::addDelayPop(tip, first);
    const auto& ui = GameHandle::getInstance().ui();
    const bool fighting = ui && ui->nowPageIndex() == "07";
    // The tip is already queued at this point. On page "07", or with hold set, it stays in the
    // queue for a later popDelay, and the result is still true.
    if (!fighting && !hold) common::QZPopUpManager::popDelay();
    return true;
}

} // namespace qz::ui::data
