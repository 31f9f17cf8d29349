/*
 * Builds display items by joining the server's spirit records with the "Spirit" table, and keeps
 * the stored records up to date. The list methods read the stored panel or the table, turn each
 * entry into a RenDaoItem, then filter, sort and wrap the result as a flat list or as rows of
 * four. Updates go the other way: they change the stored panel, and for an item held by a team
 * member the stored team as well, then save it. Lists are built afresh on each call, so one
 * fetched before an update has to be fetched again.
 */
#include "qz/ui/data/RenDaoManager.h"

#include "base/Trace.h"
#include "base/Value.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/data/ManagerSupport.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qz::ui::data {

namespace {

using managers::player::SpiritData;
using managers::player::SpiritPanelData;
using managers::player::TeamRes;
using qz::common::RenDaoItem;
using qz::common::dat::DatTool;

constexpr const char* kPanel = "openRenDaoPage";
constexpr const char* kTeam = "teamRes";
// The ids the exchange list never offers.
constexpr std::int32_t kHiddenFrom = 26000035;
// Both ends belong to the hidden range.
constexpr std::int32_t kHiddenTo = 26000041;
// The two ids the exchange list places.
constexpr std::int32_t kFifth = 26000042;
constexpr std::int32_t kSixth = 26000043;

// Which builder reads a code: each writes its own icon keys and counts its own codes as pairs.
enum class Builder { Owned, Table, Exchange };

// One attribute code with the icon keys each builder writes for it. A pair's keys are joined by a
// semicolon in the same order as its codes.
struct Code {
    std::string_view code;
    std::string_view owned;
    std::string_view table;
    std::string_view exchange;
};
// The ten single codes, then the six pairs.
constexpr Code kCodes[] = {
    {"REDUCE", "gedang", "gedang", "gedang"},
    {"REFLECT", "pozhao", "pozhao", "pozhao"},
    {"HIT", "mingzhong", "mingzhong", "mingzhong"},
    {"UNTI_BSK", "fangbao", "fangbao", "fangbao"},
    {"BSK", "baoji", "baoji", "baoji"},
    {"AVD", "shanbi", "shanbi", "shanbi"},
    {"MP", "mp", "mp_white", "mp"},
    {"ATK", "attack", "attack_white", "attack"},
    {"HP", "hp", "hp_white", "hp"},
    {"DEF", "define", "define_white", "define"},
    {"ATK;DEF", "attack_white;define_white", "attack_white;define_white", "attack;define"},
    {"ATK;HP", "attack_white;hp_white", "attack_white;hp_white", "attack;hp"},
    {"ATK;MP", "attack_white;mp_white", "attack_white;mp_white", "attack;mp"},
    {"DEF;HP", "define_white;hp_white", "define_white;hp_white", "define;hp"},
    {"DEF;MP", "define_white;mp_white", "define_white;mp_white", "define;mp"},
    {"HP;MP", "hp_white;mp_white", "hp_white;mp_white", "hp;mp"},
};
// Splits kCodes by position: rows before this index are single codes. A new single code goes
// before the pairs and raises this number, otherwise it would be read as a pair.
constexpr std::size_t kSingles = 10;

// The result points into kCodes, so its position tells a single code from a pair. An unknown or
// empty code gives null.
const Code* codeOf(std::string_view code)
{
    for (const auto& c : kCodes) {
        if (c.code == code) return &c;
    }
    return nullptr;
}

// Splits a semicolon list into integers: "12;7" gives 12 and 7. The result has at least one entry,
// because a text without a semicolon is read as one part.
std::vector<std::int32_t> parts(const base::Value& value)
{
    std::vector<std::int32_t> out;
    const std::string text = value.toString();
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(';', from);
        // At the last part `at` is npos, and substr cuts the oversized length down to the end of
        // the text.
        out.push_back(base::Value(text.substr(from, at - from)).toInt());
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

// Maps the letter to a number the sorts can compare. Anything but "A", "B" or "C", including a
// value that isn't a string, counts as 4.
std::int32_t gradeOf(const base::Value& aptitude)
{
    const std::string letter = aptitude.isString() ? aptitude.asString() : "";
    if (letter == "A") return 1;
    if (letter == "B") return 2;
    if (letter == "C") return 3;
    return 4;
}

// The table's part of an item: name, grade, essence price and the attribute keys and values, as
// `builder` reads the record.
void fromRecord(RenDaoItem& item, const base::Value& record, Builder builder)
{
    const base::Value name = record.get("name");
    item.name = name.isNullish() ? "" : name.toString();
    item.apt = gradeOf(record.get("aptitude"));
    item.jingqi = record.get("souleCount").toInt();

    const base::Value attr = record.get("attrType");
    const bool missing = attr.isNullish();
    const std::string code = missing ? "" : attr.toString();
    const Code* known = codeOf(code);
    const bool single = known && known < kCodes + kSingles;
    bool pair = false;
    // The builders differ on a missing or empty code. Owned takes a missing one as a pair and an
    // empty one as single, Table takes both as single, and Exchange takes both as pairs. A code
    // that is present but not in kCodes is a pair for all three, and its attType is left unset.
    switch (builder) {
    case Builder::Owned: pair = !single && (missing || !code.empty()); break;
    case Builder::Table: pair = !single && !missing && !code.empty(); break;
    case Builder::Exchange: pair = !single; break;
    }
    item.spiritType = pair ? 1 : 0;
    if (known) {
        item.attType = builder == Builder::Owned   ? known->owned
                       : builder == Builder::Table ? known->table
                                                   : known->exchange;
    }
    // Pairs fill the list fields and singles the plain ones, so a reader has to check spiritType
    // before choosing which to use.
    if (pair) {
        item.addAttributes = parts(record.get("add"));
        item.bases = parts(record.get("base"));
    } else {
        item.addAttribute = record.get("add").toInt();
        item.base = record.get("base").toInt();
    }
}

// One of the table's items at level 1, as the table and exchange lists show it.
std::shared_ptr<RenDaoItem> tableItem(std::int32_t itemid, const base::Value& record, Builder builder,
                                      std::int32_t poolid, const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    auto item = base::make<RenDaoItem>();
    item->itemid = itemid;
    item->poolid = poolid;
    item->count = 1;
    fromRecord(*item, record, builder);
    item->level = 1;
    item->atlas = atlas;
    return item;
}

// Groups items four to a row. The last row is added even when it is short or empty: 9 items give
// rows of 4, 4 and 1, 8 items give 4, 4 and 0, and no items give one empty row.
base::Value rows(const std::vector<std::shared_ptr<RenDaoItem>>& items)
{
    base::Value out = base::Value::array();
    base::Value row = base::Value::array();
    for (const auto& item : items) {
        row.push(base::Value(item));
        if (row.length() == 4) {
            out.push(row);
            row = base::Value::array();
        }
    }
    out.push(row);
    return out;
}

base::Value flat(const std::vector<std::shared_ptr<RenDaoItem>>& items)
{
    base::Value out = base::Value::array();
    for (const auto& item : items) out.push(base::Value(item));
    return out;
}

std::string lowered(std::string text)
{
    // The cast is needed because tolower is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Puts `spirit` where `same` finds it first, removes that entry for a quantity of -1, or appends it
// when none is found (unless -1).
template <class Same>
void apply(std::vector<std::shared_ptr<SpiritData>>& list, const std::shared_ptr<SpiritData>& spirit, Same same)
{
    const bool gone = spirit->quantity == -1;
    // Null entries are stepped over here, so `same` can take its argument by reference.
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && same(*e); });
    if (at == list.end()) {
        if (!gone) list.push_back(spirit);
    } else if (gone) {
        list.erase(at);
    } else {
        *at = spirit;
    }
}

} // namespace

void RenDaoManager::dataError(std::int32_t id, const std::string& what)
{
    // Traces once per id: insert reports true just the first time, so a list rebuilt often doesn't
    // flood the log. Null items share the id 0.
    if (traced_.insert(id).second) qz::common::Debug::qzTrace("RenDaoManager: " + what);
}

// Joins the table's fixed values with the server's quantity, level, experience and holder. Null
// means the item can't be shown, and ownedItems leaves it out.
RenDaoManager::Item RenDaoManager::getRenDaoItemBySpiritData(const Spirit& spirit, std::int32_t poolid,
                                                             const Atlas& atlas)
{
    if (!spirit) {
        dataError(0, "a null item among the items; passed over");
        return nullptr;
    }
    const base::Value record = DatTool::getDatObj("Spirit", "items").get(std::to_string(spirit->itemid));
    if (!record.isObject()) {
        dataError(spirit->itemid, "no record of item " + std::to_string(spirit->itemid) + " in Spirit/items");
        return nullptr;
    }
    auto item = base::make<RenDaoItem>();
    item->itemid = spirit->itemid;
    item->poolid = poolid;
    item->count = spirit->quantity;
    fromRecord(*item, record, Builder::Owned);
    item->level = spirit->level;
    item->exp = spirit->exp;
    // -1 stands for no holder. The name is looked up just for a held item, and stays unset while
    // the team data isn't there.
    if (spirit->teamMember != -1) {
        const auto* centre = ManagerSupport::dataCenter();
        if (centre && centre->teamData) item->zhuangbeizhe = centre->teamData->getMemberName(spirit->teamMember);
    }
    item->teamMember = spirit->teamMember;
    item->memberPos = spirit->memberPos;
    item->uid = spirit->uid.value_or("");
    // The feed worth is keyed by the grade's letter.
    const base::Value sell = DatTool::getDatObj("Spirit", "common").get("sell");
    item->addExp = sell.get(record.get("aptitude").toString()).toInt();
    item->atlas = atlas;
    return item;
}

// Goes through the whole table and compares keys as numbers, keeping the first match. An unknown
// id gives null without a trace, unlike the builder for owned items.
RenDaoManager::Item RenDaoManager::getRenDaoItemByItemId(std::int32_t itemid, std::int32_t poolid, const Atlas& atlas)
{
    base::Value record;
    DatTool::getDatObj("Spirit", "items").forEachField([&](const std::string& key, const base::Value& entry) {
        if (record.isUndefined() && base::Value(key).toInt() == itemid) record = entry;
    });
    if (!record.isObject()) return nullptr;
    return tableItem(itemid, record, Builder::Table, poolid, atlas);
}

// Keeps the order of the input but can return fewer items, so positions in the result don't map
// back to `spirits`.
std::vector<RenDaoManager::Item> RenDaoManager::ownedItems(const std::vector<Spirit>& spirits, std::int32_t poolid,
                                                           const Atlas& atlas)
{
    std::vector<Item> items;
    for (const auto& spirit : spirits) {
        if (auto item = getRenDaoItemBySpiritData(spirit, poolid, atlas)) items.push_back(std::move(item));
    }
    return items;
}

RenDaoManager::List RenDaoManager::getOwenRenDaoItems(std::int32_t poolid, const Atlas& atlas)
{
    const auto panel = ManagerSupport::stored<SpiritPanelData>(kPanel);
    if (!panel) return ManagerSupport::collection(base::Value::array());
    auto items = ownedItems(panel->spirits.array, poolid, atlas);
    // Grade 1 comes first. The stable sort keeps the panel's order among items of the same grade.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return compare(*a, *b) < 0; });
    return ManagerSupport::collection(flat(items));
}

RenDaoManager::List RenDaoManager::getRenDaoItemListData(std::int32_t poolid)
{
    const auto panel = ManagerSupport::stored<SpiritPanelData>(kPanel);
    if (!panel) return ManagerSupport::collection(base::Value::array());
    // Keeps the panel's order and passes no atlas, so these items carry none.
    return ManagerSupport::collection(rows(ownedItems(panel->spirits.array, poolid, nullptr)));
}

// Lists what can be fed to the item being levelled: items no member holds, without that item
// itself, which is recognised by its uid.
RenDaoManager::List RenDaoManager::getRenDaoShengJiListData(std::int32_t poolid)
{
    const auto panel = ManagerSupport::stored<SpiritPanelData>(kPanel);
    if (!panel) return ManagerSupport::collection(base::Value::array());
    std::vector<Spirit> feed;
    for (const auto& spirit : panel->spirits.array) {
        // Without an item being levelled no uid is left out.
        if (!spirit) {
            feed.push_back(spirit); // traced by the builder
        } else if (spirit->teamMember == -1 && (!shengji_item || spirit->uid.value_or("") != shengji_item->uid)) {
            feed.push_back(spirit);
        }
    }
    auto items = ownedItems(feed, poolid, nullptr);
    // The highest grade number comes first, so grade 4 stands before grade 1, the reverse of
    // compare. Ties go by name without regard to case, then by lower level.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a->apt != b->apt) return a->apt > b->apt;
        const std::string an = lowered(a->name), bn = lowered(b->name);
        if (an != bn) return an < bn;
        return a->level < b->level;
    });
    return ManagerSupport::collection(rows(items));
}

RenDaoManager::List RenDaoManager::getRenDaoItemsByCanDuiHuan(std::int32_t poolid, const Atlas& atlas)
{
    std::vector<Item> list;
    DatTool::getDatObj("Spirit", "items").forEachField([&](const std::string& key, const base::Value& record) {
        if (!record.isObject() || record.get("souleCount").toInt() < 1) return;
        const std::int32_t id = base::Value(key).toInt();
        if ((id >= kHiddenFrom && id <= kHiddenTo) || record.get("invisible").toBool()) return;
        auto item = tableItem(id, record, Builder::Exchange, poolid, atlas);
        // Clamps the index to the end of the list: with two items so far, at(4) is the end, where
        // inserting past it would be undefined.
        const auto at = [&](std::size_t index) { return list.begin() + std::ptrdiff_t(std::min(index, list.size())); };
        if (id == kFifth) {
            list.insert(at(4), item);
        } else if (id == kSixth) {
            list.insert(at(5), item);
        } else if (std::find(jinseRenDaoArr.begin(), jinseRenDaoArr.end(), id) != jinseRenDaoArr.end()) {
            // Each of these goes to the very front, so they end up in reverse table order, and
            // every later one moves the entries already placed one step back.
            list.insert(list.begin(), item);
        } else {
            list.push_back(item);
        }
    });
    return ManagerSupport::collection(flat(list));
}

std::int32_t RenDaoManager::getRenDaototalCount()
{
    const auto panel = ManagerSupport::stored<SpiritPanelData>(kPanel);
    if (!panel) return 0;
    // Counts records no member holds, not their quantities: a record with quantity 5 adds one.
    return std::int32_t(std::count_if(panel->spirits.array.begin(), panel->spirits.array.end(),
                                      [](const Spirit& s) { return s && s->teamMember == -1; }));
}

// Starts a new levelling choice. Both selections are made anew and empty, so nothing picked for
// the previous item carries over, and the item set here is the one getRenDaoShengJiListData leaves
// out.
void RenDaoManager::chooseForLevelUp(Item item)
{
    shengji_item_arr.emplace();
    shengji_apt_arr.emplace();
    shengji_item = std::move(item);
}

// Orders by grade number alone, so 0 means the same grade and not the same item.
std::int32_t RenDaoManager::compare(const RenDaoItem& a, const RenDaoItem& b)
{
    if (a.apt < b.apt) return -1;
    if (a.apt > b.apt) return 1;
    return 0;
}

// Brings one changed item into the two stored copies. Each copy is optional: a missing panel
// doesn't stop the team from being updated, nor the other way round.
void RenDaoManager::onUpdateSpiritInfo(const Spirit& spirit)
{
    if (!spirit) return;
    base::trace("res.quantity    " + std::to_string(spirit->quantity) + "  res.level " + std::to_string(spirit->level) +
                "  res.teamMember  " + std::to_string(spirit->teamMember));
    if (const auto panel = ManagerSupport::stored<SpiritPanelData>(kPanel)) {
        // The panel is matched by uid: a known uid is replaced, a new one appended, and a quantity
        // of -1 removes the entry.
        apply(panel->spirits.array, spirit, [&](const SpiritData& e) { return e.uid == spirit->uid; });
        ManagerSupport::save(kPanel, panel);
    }
    // An item without a holder concerns the panel alone. This also keeps -1 from being used as an
    // index below.
    if (spirit->teamMember == -1) return;
    const auto team = ManagerSupport::stored<TeamRes>(kTeam);
    if (!team || !team->team) return;
    const auto& members = team->team->members.array;
    // A member the team does not hold leaves the team's copy as it is.
    if (spirit->teamMember < 0 || std::size_t(spirit->teamMember) >= members.size() ||
        !members[std::size_t(spirit->teamMember)]) {
        qz::common::Debug::qzTrace("RenDaoManager: no team member " + std::to_string(spirit->teamMember));
        return;
    }
    // The member's list is matched by position and not by uid, so a different item put in the same
    // position replaces the one before it.
    apply(members[std::size_t(spirit->teamMember)]->spirits.array, spirit,
          [&](const SpiritData& e) { return e.memberPos == spirit->memberPos; });
    ManagerSupport::save(kTeam, team);
}

// Removes the item with this uid from the stored panel and leaves the team's copy alone. Without a
// match the list stays as it is, but the panel is still saved.
void RenDaoManager::deleteOpenRenDaoRes(const Spirit& spirit)
{
    const auto panel = ManagerSupport::stored<SpiritPanelData>(kPanel);
    if (!spirit || !panel) return;
    auto& list = panel->spirits.array;
    const auto at = std::find_if(list.begin(), list.end(), [&](const Spirit& e) { return e && e->uid == spirit->uid; });
    if (at != list.end()) list.erase(at);
    ManagerSupport::save(kPanel, panel);
}

} // namespace qz::ui::data
