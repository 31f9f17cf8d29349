/*
 * Reads a RenDaoItem out of a value: an item already held is handed back as it is, while a plain
 * object is copied field by field into a new item, with its lists and texts going through the two
 * helpers.
 */
#include "qz/common/RenDaoItem.h"

#include "base/Value.h"

namespace qz::common {

namespace {

std::vector<std::int32_t> integers(const base::Value& list)
{
    std::vector<std::int32_t> out;
    // Anything but an array gives an empty list. Order is kept, so an entry still lines up with
    // its key in attType.
    if (list.isArray()) list.forEachElement([&](const base::Value& v) { out.push_back(v.toInt()); });
    return out;
}

std::string text(const base::Value& v)
{
    return v.isNullish() ? "" : v.toString();
}

} // namespace

std::shared_ptr<RenDaoItem> RenDaoItem::of(const base::Value& value)
{
    // Tested first, so a held item is returned shared, not copied: a change to its selected or exp
    // shows for every holder.
    if (auto held = value.asObject<RenDaoItem>()) return held;
    if (!value.isObject()) return nullptr;
    auto item = base::make<RenDaoItem>();
    item->spiritType = value.get("spiritType").toInt();
    item->addAttributes = integers(value.get("addAttributes"));
    item->bases = integers(value.get("bases"));
    item->itemid = value.get("itemid").toInt();
    item->poolid = value.get("poolid").toInt();
    item->count = value.get("count").toInt();
    item->name = text(value.get("name"));
    item->apt = value.get("apt").toInt();
    item->jingqi = value.get("jingqi").toInt();
    item->attType = text(value.get("attType"));
    item->addAttribute = value.get("addAttribute").toInt();
    item->base = value.get("base").toInt();
    item->level = value.get("level").toInt();
    item->exp = value.get("exp").toInt();
    item->zhuangbeizhe = text(value.get("zhuangbeizhe"));
    item->teamMember = value.get("teamMember").toInt();
    item->memberPos = value.get("memberPos").toInt();
    item->uid = text(value.get("uid"));
    item->addExp = value.get("addExp").toInt();
    item->selected = value.get("selected").toBool();
    return item;
}

} // namespace qz::common
