#include "qz/ui/displays/bag/BagItemRules.h"

#include "base/Object.h"
#include "base/PropertyTable.h"
#include "qz/common/Lang.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResAllItemBase.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/ui/data/ManagerSupport.h"

#include <array>
#include <optional>
#include <string_view>

namespace qz::ui::displays::bag {

namespace {

using qz::common::enums::ItemType;
using qz::common::image::ResAllItemBase;

// Where a row finds the record it is named from.
enum class Lookup {
    None,    // the currencies: no record
    Item,    // the record of the id's own table (DatTool::getItemObj)
    Items,   // the entry of the id in the section "items" of the kind's table
    Hero,    // the player's hero record of the id + offset (the hero manager's roleDats)
    ItemOf,  // the item record of the id + offset (what a fragment belongs to)
    Rubbing, // the entry of the id + offset in the section "tuoBen" of the table TuoBen
};

// How a row names the item from that record.
enum class Naming {
    Gold,     // "元宝"
    Silver,   // "银币"
    Name,     // record.name (the chest's second line: record.desc)
    Info,     // record.info.name (the chest's second line: record.info.desc)
    Fragment, // "{0}碎片" of record.name
    Soul,     // "{0}的魂魄" of record.name
    Rubbing,  // record.name + " 碎片"
};

struct Way {
    Lookup lookup;
    std::int32_t offset;
    Naming naming;
};

struct KindRule {
    std::string_view kind; // "" for an id of no kind
    Way pack;              // the gift pack row (and the rows that reuse it)
    Way chest;             // the chest row and its headline
};

constexpr Way kItemInfo{Lookup::Item, 0, Naming::Info};

// Kind -> record -> name, for both rows. A kind not listed reads like the last line.
constexpr std::array kRules{
    KindRule{"YuanBao", {Lookup::None, 0, Naming::Gold}, {Lookup::None, 0, Naming::Gold}},
    KindRule{"YinBi", {Lookup::None, 0, Naming::Silver}, {Lookup::None, 0, Naming::Silver}},
    KindRule{"Stone", {Lookup::Items, 0, Naming::Name}, {Lookup::Items, 0, Naming::Name}},
    KindRule{"Spirit", {Lookup::Items, 0, Naming::Name}, kItemInfo},
    KindRule{"Skill", {Lookup::Item, 0, Naming::Name}, {Lookup::Item, 0, Naming::Name}},
    KindRule{"ZhuangBei", {Lookup::Item, 0, Naming::Name}, {Lookup::Item, 0, Naming::Name}},
    KindRule{"Role", {Lookup::Hero, 0, Naming::Name}, kItemInfo},
    KindRule{"Soul", {Lookup::Hero, -1000000, Naming::Soul}, kItemInfo},
    KindRule{"ZhuangBeiSuiPian", {Lookup::ItemOf, 9000000, Naming::Fragment}, kItemInfo},
    KindRule{"TaBenSuiPian", {Lookup::Rubbing, 14000000, Naming::Rubbing}, kItemInfo},
    KindRule{"TuoBen", {Lookup::Rubbing, 0, Naming::Name}, kItemInfo},
    KindRule{"", kItemInfo, kItemInfo},
};

const KindRule& ruleOf(std::int32_t itemId)
{
    const std::string kind = ItemType::getItemTypeByItemid(itemId).value_or("");
    for (const KindRule& rule : kRules) {
        if (rule.kind == kind) return rule;
    }
    return kRules.back();
}

std::int32_t shifted(std::int32_t id, std::int32_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::int64_t(id) + offset)); // as ints wrap
}

base::Value recordOf(std::int32_t itemId, const Way& way)
{
    const std::int32_t id = shifted(itemId, way.offset);
    switch (way.lookup) {
    case Lookup::None: return {};
    case Lookup::Item:
    case Lookup::ItemOf: {
        const auto table = ItemType::getItemTypeByItemid(id);
        return table ? ResAllItemBase::record(*table, base::Value(id)) : base::Value();
    }
    case Lookup::Items: {
        const auto table = ItemType::getItemTypeByItemid(id);
        if (!table) return {};
        const base::Value items = ResAllItemBase::record(*table, base::Value("items"));
        return items.isObject() ? items.get(std::to_string(id)) : base::Value();
    }
    case Lookup::Hero: {
        // The hero records of the data centre's hero manager (none before there is one).
        const auto* centre = data::ManagerSupport::dataCenter();
        const base::Value heroes = centre && centre->roleData ? centre->roleData->roleDats() : base::Value();
        return heroes.isObject() ? heroes.get(std::to_string(id)) : base::Value();
    }
    case Lookup::Rubbing: {
        const base::Value rubbings = ResAllItemBase::record("TuoBen", base::Value("tuoBen"));
        return rubbings.isObject() ? rubbings.get(std::to_string(id)) : base::Value();
    }
    }
    return {};
}

// A record's text field; "" when the record or field is missing (never "undefined").
std::string textOf(const base::Value& record, const char* name)
{
    if (!record.isObject()) return {};
    const base::Value value = record.get(name);
    return value.isNullish() ? std::string() : value.toString();
}

std::string infoText(const base::Value& record, const char* name)
{
    return record.isObject() && record.has("info") ? textOf(record.get("info"), name) : std::string();
}

BagItemRules::Shown shownBy(std::int32_t itemId, const Way& way, std::int32_t quantity)
{
    const base::Value record = recordOf(itemId, way);
    switch (way.naming) {
    case Naming::Gold: return {"元宝", std::to_string(quantity)};
    case Naming::Silver: return {"银币", std::to_string(quantity)};
    case Naming::Name: return {textOf(record, "name"), textOf(record, "desc")};
    case Naming::Info: return {infoText(record, "name"), infoText(record, "desc")};
    case Naming::Fragment: return {qz::common::Lang::substitute("{0}碎片", textOf(record, "name")), {}};
    case Naming::Soul: return {qz::common::Lang::substitute("{0}的魂魄", textOf(record, "name")), {}};
    case Naming::Rubbing: return {textOf(record, "name") + " 碎片", {}};
    }
    return {};
}

} // namespace

base::Value BagItemRules::field(const base::Value& item, const char* name)
{
    if (!readable(item)) return {};
    return data::ManagerSupport::property(item, name);
}

bool BagItemRules::readable(const base::Value& item)
{
    return item.isObject() || item.asObject<base::Object>() != nullptr;
}

std::int32_t BagItemRules::itemId(const base::Value& item)
{
    return field(item, "itemid").toInt();
}

std::int32_t BagItemRules::quantity(const base::Value& item)
{
    return field(item, "quantity").toInt();
}

bool BagItemRules::writeItemId(const base::Value& item, std::int32_t id)
{
    if (const auto object = item.asObject<base::Object>()) {
        const auto* entry = base::PropertyTable::find(*object, "itemid");
        if (!entry || !entry->writable()) return false;
        entry->write(*object, base::Value(id));
        return true;
    }
    if (!readable(item)) return false;
    item.set("itemid", id);
    return true;
}

BagItemRules::Shown BagItemRules::packRow(std::int32_t itemId)
{
    return shownBy(itemId, ruleOf(itemId).pack, 0);
}

BagItemRules::Shown BagItemRules::chestRow(std::int32_t itemId, std::int32_t quantity)
{
    return shownBy(itemId, ruleOf(itemId).chest, quantity);
}

std::string BagItemRules::description(std::int32_t itemId)
{
    return infoText(recordOf(itemId, kItemInfo), "desc");
}

} // namespace qz::ui::displays::bag
