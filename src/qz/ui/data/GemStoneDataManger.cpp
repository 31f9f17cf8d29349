/*
 * Answers questions about gems from the "Stone" table and the stored stone bag, and builds the row
 * lists that the gem screens show. The table is reached through section(), which looks up one part
 * of it per call, and numbers pass through whole(), so an absent value travels on as undefined and
 * ends as 0 or as the caller's fallback. getStoneInfo and getbaoshiStats work on the record handed
 * to them, while getStoneCountByStoneid reads the stored bag itself. The state is the pop-up hold,
 * which showGemstoneLevelupPop fills and updateStoneLevelUpPop consults when a merge reply
 * arrives.
 */
#include "qz/ui/data/GemStoneDataManger.h"

#include "base/Ecma.h"
#include "base/Numbers.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::ui::data {

namespace {

using qz::common::dat::DatTool;

constexpr std::string_view TABLE = "Stone";
constexpr std::string_view BAG = "baoshiOpenRes";
// The same icon as kind "HP", so a gem of an unknown kind cannot be told from an HP gem by its
// icon.
constexpr std::string_view OTHER_KIND = "hp+";

// Pairs of attribute kind and icon name, searched from the top. The size must match the rows: a
// larger one would leave empty pairs at the end, and an empty kind would then match one and give
// an empty icon name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> KINDS{{
    {"HP", "hp+"},
    {"ATK", "attack+"},
    {"DEF", "define+"},
    {"MP", "mp+"},
    {"BSK", "baoji"},
    {"UNTI_BSK", "fangbao"},
    {"AVD", "shanbi"},
    {"HIT", "mingzhong"},
    {"REDUCE", "gedang"},
    {"REFLECT", "pozhao"},
}};

base::Value section(std::string_view name)
{
    return DatTool::getDatObj(TABLE, base::Value(name));
}

// A value read as a whole number, as the table's keys and values are: 0 for what is no number.
std::int32_t whole(const base::Value& value)
{
    return value.toInt();
}

// The elements of a list read as received; none for what is not a list.
std::vector<base::Value> listOf(const base::Value& list)
{
    // The empty vector lets the callers loop without testing for a missing field first.
    return list.isArray() ? list.elements() : std::vector<base::Value>{};
}

} // namespace

std::int32_t GemStoneDataManger::lv(std::int32_t itemid)
{
    const std::string text = std::to_string(itemid);
    // An id of one or two digits is taken whole, since the start would otherwise fall before the
    // text. Id 110 gives "10" and level 10; id 203 gives "03" and level 3.
    const std::string_view last = std::string_view(text).substr(text.size() > 2 ? text.size() - 2 : 0);
    // The radix is given because the two digits can begin with a zero: "08" has to be read as
    // decimal 8.
    return base::toInt32(base::parseInt(last, 10));
}

std::string GemStoneDataManger::attrIcon(const base::Value& attrType)
{
    if (attrType.isString()) {
        for (const auto& [kind, icon] : KINDS) {
            if (attrType.asString() == kind) return std::string(icon);
        }
    }
    return std::string(OTHER_KIND);
}

std::int32_t GemStoneDataManger::mergeReqNum()
{
    return whole(ManagerSupport::property(section("info"), "mergeReqNum"));
}

base::Value GemStoneDataManger::stoneRecord(std::int32_t itemid)
{
    // The section is keyed by the id as text, hence the conversion.
    const base::Value record = ManagerSupport::property(section("items"), std::to_string(itemid));
    return record.isObject() ? record : base::Value();
}

void GemStoneDataManger::showGemstoneLevelupPop(const base::Value& gem)
{
    // The hold is weak and single: opening another pop-up replaces it, and a later reply goes to
    // the newest one.
    stoneLeveupPop_.keep(Screens::popUp("GemstoneLevelUpPopWindow", base::Value::array({gem})));
}

void GemStoneDataManger::updateStoneLevelUpPop(const managers::Rec<managers::player::MergeStoneRes>& res)
{
    // get() is also null for an open window that lacks GemstoneLevelUpPopWindowCalls, so such a
    // window leads to the bag request too.
    if (const auto open = stoneLeveupPop_.get()) {
        open->updateView(base::Value(res));
    } else if (auto* client = ManagerSupport::client("requestOpenStoneBag")) {
        client->modEquip()->requestOpenStoneBag();
    }
}

std::shared_ptr<kit::data::ListCollection> GemStoneDataManger::getStoneInfo(const base::Value& bag,
                                                                            const base::Value& atlas,
                                                                            std::int32_t poolid, bool sortByLevel) const
{
    std::vector<base::Value> rows;
    for (const auto& item : listOf(ManagerSupport::property(bag, "items"))) {
        const std::int32_t itemid = whole(ManagerSupport::property(item, "itemid"));
        rows.push_back(base::Value::object({{"atlas", atlas},
                                            {"poolid", poolid},
                                            {"itemid", itemid},
                                            {"quantity", whole(ManagerSupport::property(item, "quantity"))},
                                            {"lv", lv(itemid)}}));
    }
    if (sortByLevel) {
        // The ascending stable sort followed by the reverse also reverses stacks of equal level. A
        // bag of A (3), B (5), C (3) sorts to A, C, B and ends as B, C, A; a single descending
        // stable sort would give B, A, C.
        std::stable_sort(rows.begin(), rows.end(), [](const base::Value& a, const base::Value& b) {
            return a.get("lv").toInt() < b.get("lv").toInt();
        });
        std::reverse(rows.begin(), rows.end());
    }
    return ManagerSupport::collection(base::Value::array(std::move(rows)));
}

std::int32_t GemStoneDataManger::getEquipQhLevel(std::int32_t index) const
{
    const base::Value equip = section("equip");
    // -1 lies below any strengthen level from 0 up, so without the section getbaoshiStats shows
    // the empty sockets as open. A section that merely lacks this index gives 0, which has the
    // same effect.
    if (equip.isNullish()) return -1;
    return whole(ManagerSupport::numberedEntry(equip, index));
}

std::shared_ptr<kit::data::ListCollection> GemStoneDataManger::getbaoshiStats(const base::Value& data,
                                                                              const base::Value& atlas,
                                                                              std::int32_t poolid) const
{
    std::vector<base::Value> rows;
    const auto stones = listOf(ManagerSupport::property(data, "stones"));
    const std::int32_t qianhuaLevel = whole(ManagerSupport::property(data, "qianhuaLevel"));
    for (std::size_t i = 0; i < stones.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const std::int32_t entry = whole(stones[i]);
        // Compares the piece's strengthen level with the one that opens this socket: at level 12 a
        // socket needing 20 is locked (1), and one needing 12 is open (0).
        std::int32_t itemid = qianhuaLevel < getEquipQhLevel(index) ? SOCKET_LOCKED : SOCKET_OPEN;
        // A gem takes precedence over the lock state, so an entry of 305 is shown as gem 305 even
        // where the level alone would lock the socket. Entries up to 100 leave the state as
        // computed.
        if (entry >= FIRST_GEM_ENTRY) itemid = entry;
        rows.push_back(base::Value::object({{"index", index},
                                            {"atlas", atlas},
                                            {"poolid", poolid},
                                            {"qianhuaLevel", ManagerSupport::property(data, "qianhuaLevel")},
                                            {"attr", ManagerSupport::property(data, "attr")},
                                            {"attrType", ManagerSupport::property(data, "attrType")},
                                            {"equipid", ManagerSupport::property(data, "equipid")},
                                            {"uid", ManagerSupport::property(data, "uid")},
                                            {"itemid", itemid}}));
    }
    return ManagerSupport::collection(base::Value::array(std::move(rows)));
}

std::int32_t GemStoneDataManger::getStoneMaxLevelByQhLevle(std::int32_t qhLevel) const
{
    const base::Value levels = section("level");
    std::int32_t best = -1;
    // Keeps the highest level whose requirement is met, whatever order the entries come in;
    // meeting the same level twice changes nothing. With needs 0, 10 and 20 for levels 0 to 2, a
    // qhLevel of 15 gives 1. A need that is no number reads as 0.
    const auto take = [&](std::int32_t level, const base::Value& need) {
        if (whole(need) <= qhLevel && level > best) best = level;
    };
    // The section may be a list, where the position is the level, or a keyed record, where the key
    // is; the two passes cover both forms.
    const auto elements = listOf(levels);
    for (std::size_t i = 0; i < elements.size(); ++i) take(static_cast<std::int32_t>(i), elements[i]);
    if (levels.isObject() || levels.isArray()) {
        for (const auto& [key, need] : levels.entries()) take(whole(base::Value(key)), need);
    }
    return best;
}

std::int32_t GemStoneDataManger::getStoneCountByStoneid(std::int32_t stoneid) const
{
    // Stops at the first match and does not add up stacks: two stacks of one id holding 5 and 3
    // give 5.
    for (const auto& item : listOf(ManagerSupport::property(ManagerSupport::storedValue(BAG), "items"))) {
        if (whole(ManagerSupport::property(item, "itemid")) == stoneid) {
            return whole(ManagerSupport::property(item, "quantity"));
        }
    }
    return 0;
}

std::string GemStoneDataManger::getAttrType(std::int32_t stoneid) const
{
    // An unknown id needs no test here: the undefined record yields an undefined kind, which
    // attrIcon turns into its fallback.
    return attrIcon(ManagerSupport::property(stoneRecord(stoneid), "attrType"));
}

} // namespace qz::ui::data
