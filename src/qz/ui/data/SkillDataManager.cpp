/*
 * Keeps the stored skill bag and team in step with skill replies, and turns bag contents into
 * sorted rows for the lists. Requests go out through the client modules; replies are merged into
 * the stored records, then saved or delivered under the same keys. The list builders take a bag
 * from the caller, join each entry with its "Skill" or "tuoBen" data, filter, sort and wrap the
 * rows in a collection. The look-ups at the end read the stored bag instead. A level-up result is
 * held in thinkResultSkill until its effect stops.
 */
#include "qz/ui/data/SkillDataManager.h"

#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/skills/effects/EffectSet.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/SortOn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace qz::ui::data {

namespace {

using net::data::player::EquipData;
using net::data::player::ItemData;
using net::data::player::SimpleItemData;
using net::data::player::SkillBagData;
using net::data::player::SkillData;
using net::data::player::TeamMember;
using net::data::player::TeamRes;
using qz::common::Debug;
using qz::common::dat::DatTool;

constexpr std::string_view BAG = "SkillBagData";
constexpr std::string_view TEAM = "teamRes";
// The skills' list setting.
constexpr std::size_t SKILL_RANK = 4;
// A seal fragment's whole seal is its item id + this.
constexpr std::int32_t FRAGMENT_TO_SEAL = 14000000;
// The grade letters of the seal lists' grade filter 0-2.
constexpr std::array<const char*, 3> SEAL_GRADES = {"A", "B", "C"};

// An absent text becomes null rather than "", so a missing uid stays distinct from an empty one
// when rows are compared or filled.
base::Value text(const std::optional<std::string>& value)
{
    return value ? base::Value(*value) : base::Value(nullptr);
}

std::shared_ptr<SkillBagData> storedBag()
{
    return ManagerSupport::stored<SkillBagData>(BAG);
}

// The member at `index` of the stored team; null (and the team part skipped) when there is no
// team, or no such member.
std::pair<std::shared_ptr<TeamRes>, std::shared_ptr<TeamMember>> teamMember(std::int32_t index)
{
    // Both pointers are returned because a caller changes the member but has to save the whole
    // team. On failure both are null, so testing `member` is enough. With three members, indexes 0
    // to 2 are accepted and 3 is traced and refused.
    const auto team = ManagerSupport::stored<TeamRes>(TEAM);
    if (!team || !team->team) return {};
    const auto& members = team->team->members.array;
    if (index < 0 || static_cast<std::size_t>(index) >= members.size() || !members[index]) {
        Debug::qzTrace("SkillDataManager: no team member " + std::to_string(index));
        return {};
    }
    return {team, members[static_cast<std::size_t>(index)]};
}

base::Value skillRecord(std::int32_t id)
{
    return DatTool::getDatObj("Skill", id);
}

// The "tuoBen" entry of a seal item id; null when none.
base::Value sealEntry(std::int32_t itemid)
{
    const base::Value seals = DatTool::getDatObj("TuoBen", "tuoBen");
    if (seals.isNullish()) return nullptr;
    // Entries are keyed by the item id written as text. Both a missing table and a missing entry
    // come back as null, so callers need a single test.
    const base::Value entry = seals.get(std::to_string(itemid));
    return entry.isNullish() ? base::Value(nullptr) : entry;
}

// `base` + (level - 1) x `add` of a record.
double attrAt(const base::Value& record, const char* base, const char* add, std::int32_t level)
{
    // Level 1 gives the plain base value. With base 10 and add 2, level 3 gives 10 + 2 x 2 = 14.
    // The field names are parameters so that the dual attribute can use the same formula.
    return record.get(base).toNumber() + (level - 1) * record.get(add).toNumber();
}

bool passesGrade(const base::Value& apt, std::int32_t grade)
{
    // -1 lets every grade through. Otherwise the number indexes SEAL_GRADES, so 1 keeps only "B";
    // a number outside 0-2 keeps nothing. The lower bound is tested before the cast, which would
    // turn a negative grade into a huge index.
    if (grade == -1) return true;
    if (grade < 0 || static_cast<std::size_t>(grade) >= SEAL_GRADES.size()) return false;
    return apt.toString() == SEAL_GRADES[static_cast<std::size_t>(grade)];
}

// The seal fields a seal and a seal-fragment row share.
base::Value sealFields(const base::Value& entry, std::int32_t poolid)
{
    // The keys are renamed on the way: "skillId" becomes "skill_id" and "aptitude" becomes "apt".
    // The filters and sortSeals read the new names, so a change here has to be followed there.
    return base::Value::object({{"skill_id", entry.get("skillId")},
                                {"name", entry.get("name")},
                                {"skillName", entry.get("skillName")},
                                {"desc", entry.get("desc")},
                                {"type", entry.get("type")},
                                {"value", entry.get("value")},
                                {"apt", entry.get("aptitude")},
                                {"poolid", poolid}});
}

void sortSeals(const base::Value& rows, bool byGradeLetter = false)
{
    // Grade decides first, then name, then skillPos. Fragment rows carry no skillPos, so for them
    // the first two keys do the work.
    sortOn(rows, {{"apt", byGradeLetter ? SortKey::Text : SortKey::Numeric}, {"name", SortKey::Text}, {"skillPos"}});
}

// Replaces the first entry of `list` that `same` finds by `item`; `gone` then removes it. Without
// a match the item is appended unless `gone`. True when an entry matched.
template <class E, class Same>
bool merge(std::vector<std::shared_ptr<E>>& list, const std::shared_ptr<E>& item, Same same, bool gone,
           bool appendGone = false)
{
    // Null entries are stepped over, and only the first match is replaced or removed. `same` must
    // therefore identify one entry: a uid in the bag, a position on a team member.
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && same(*e); });
    if (at == list.end()) {
        // `appendGone` is the exception to the rule above: with it, an unmatched item goes into
        // the list even when `gone` is set.
        if (!gone || appendGone) list.push_back(item);
        return false;
    }
    if (gone) {
        list.erase(at);
    } else {
        *at = item;
    }
    return true;
}

} // namespace

// ---- requests

void SkillDataManager::requestOpenBag()
{
    // Each request is sent only when ManagerSupport hands out a client; without one the call does
    // nothing. The name passed along is that of the request.
    if (const auto client = ManagerSupport::client("requestOpenBag")) client->modSkill()->requestOpenBag();
}

void SkillDataManager::requestLevelUp(std::int32_t teamMember, std::int32_t memberPos,
                                      const std::optional<std::string>& uid, const base::Value& consumes)
{
    if (const auto client = ManagerSupport::client("requestLevelUp"))
        client->modSkill()->requestLevelUp(teamMember, memberPos, uid, consumes);
}

void SkillDataManager::requestLevelUpProb(std::int32_t teamMember, std::int32_t memberPos,
                                          const std::optional<std::string>& uid, const base::Value& consumes)
{
    if (const auto client = ManagerSupport::client("requestLevelUpProb"))
        client->modSkill()->requestLevelUpProb(teamMember, memberPos, uid, consumes);
}

void SkillDataManager::requestChangeSkill(std::int32_t teamMember, std::int32_t skillPos,
                                          const std::optional<std::string>& uid)
{
    // Unlike the other requests, changing a skill goes through the team module, not the skill
    // module.
    if (const auto client = ManagerSupport::client("requestChangeSkill"))
        client->modTeam()->requestChangeSkill(teamMember, skillPos, uid);
}

// ---- replies

void SkillDataManager::onSkillInfo(const Skill& skill)
{
    if (!skill) return;
    // A quantity of -1 marks a skill to be removed; any other quantity replaces the old entry or
    // adds a new one.
    const bool gone = skill->quantity == -1;
    // The bag and the team hold separate lists of skills, so both are updated. A missing bag skips
    // only this block, and the team part below still runs.
    if (const auto bag = storedBag()) {
        merge(
            bag->skills.array, skill, [&](const SkillData& e) { return e.uid == skill->uid; }, gone);
        ManagerSupport::save(BAG, bag);
        ManagerSupport::deliver(BAG, bag);
        // The panel is held weakly and may be gone, or may not implement these calls; either way
        // the cast gives null and the direct update is skipped.
        const auto panel =
            std::dynamic_pointer_cast<SkillInfoPanelCalls>(qz::common::Constants::currentSkillInfoPanel.lock());
        if (panel) panel->updateTabenData(bag->skills.toValue());
    }
    // -1 means the skill belongs to no team member, so there is no second list to update.
    if (skill->teamMember == -1) return;
    if (const auto [team, member] = teamMember(skill->teamMember); member) {
        // Matched by position, not uid: a skill arriving for position 2 has to push out whatever
        // other skill was there. In the bag the same skill is matched by uid.
        merge(
            member->skills.array, skill, [&](const SkillData& e) { return e.memberPos == skill->memberPos; }, gone);
        ManagerSupport::save(TEAM, team);
    }
}

void SkillDataManager::onLevelUp(const Skill& skill)
{
    // The skill itself is delivered before onSkillInfo delivers the changed bag, so listeners get
    // the two in that order.
    ManagerSupport::deliver("SkillData", skill);
    onSkillInfo(skill);
    // Kept for oneEffectStopHandler, which delivers it once the effect has finished playing.
    thinkResultSkill = skill;
    requestOpenBag();
}

void SkillDataManager::onLevelUpProb(const managers::Rec<managers::player::ProbData>& prob)
{
    ManagerSupport::deliver("Skill_ProbData", prob);
}

void SkillDataManager::onCanjuanNumChange(std::int32_t num)
{
    // Stored before delivery, so a listener that reads the manager while handling "CanjuanNum"
    // sees the new number.
    _canjuan_num = num;
    ManagerSupport::deliver("CanjuanNum", num);
}

void SkillDataManager::updateTaBenData(const managers::Rec<ItemData>& seal)
{
    if (!seal) return;
    if (const auto bag = storedBag()) {
        // In the bag a seal is found by its uid, and a quantity of 0 removes the matching entry.
        // Skills differ here: they use -1 for removal.
        merge(
            bag->tuobens.array, seal, [&](const ItemData& e) { return e.uid == seal->uid; }, seal->quantity == 0, true);
        ManagerSupport::save(BAG, bag);
        ManagerSupport::deliver(BAG, bag);
    }
    if (seal->teamMember == -1) return;
    if (const auto [team, member] = teamMember(seal->teamMember); member) {
        // A member's worn items are equipment records: the seal goes in with its item fields.
        auto worn = base::make<EquipData>();
        // The conversion goes through a plain value: toValue writes the seal's fields and
        // fromObject reads them into a new equipment record. The bag keeps the ItemData itself, so
        // the two lists do not share an object.
        worn->fromObject(seal->toValue());
        // The position identifies the worn item, so a new seal takes the place of the one worn
        // there.
        merge(
            member->equips.array, worn, [&](const EquipData& e) { return e.memberPos == seal->memberPos; }, false);
        ManagerSupport::save(TEAM, team);
    }
}

void SkillDataManager::updateSuiPianData(const managers::Rec<SimpleItemData>& fragment)
{
    // Done before the checks, so the loading display also goes away when there is no bag or no
    // fragment to merge.
    common::Loading::hideLoading();
    const auto bag = storedBag();
    if (!bag || !fragment) return;
    auto& list = bag->suiPians.array;
    // Fragments are matched by item id and have one entry per kind, unlike skills and seals, which
    // are matched by uid.
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->itemid == fragment->itemid; });
    if (at == list.end()) {
        list.push_back(fragment);
    } else if (fragment->quantity != 0) {
        (*at)->quantity = fragment->quantity;
    } else {
        list.erase(at);
    }
    ManagerSupport::save(BAG, bag);
    ManagerSupport::deliver(BAG, bag);
}

void SkillDataManager::updateLevelUpSkill(const Skill& skill)
{
    const auto bag = storedBag();
    if (!skill || !bag) return;
    // Worked out once before the loop. The null test comes first because with nothing selected
    // there is no uid to compare.
    const bool selected =
        !selectThinkSkill.isNullish() && ManagerSupport::property(selectThinkSkill, "uid") == text(skill->uid);
    for (auto& entry : bag->skills.array) {
        if (!entry || entry->uid != skill->uid) continue;
        entry = skill;
        if (selected) {
            const base::Value record = skillRecord(skill->itemid);
            // The selected row is a copy of the skill's values made earlier, so replacing the bag
            // entry does not change it. These fields are written again under the keys skillRow
            // uses, with attr recalculated for the new level.
            selectThinkSkill.set("level", skill->level);
            selectThinkSkill.set("exp", skill->exp);
            selectThinkSkill.set("price", skill->shenjia);
            selectThinkSkill.set("attr", attrAt(record, "base", "add", skill->level));
            break;
        }
    }
    ManagerSupport::deliver(BAG, bag);
}

void SkillDataManager::effectloadok()
{
    // Called once the effect is loaded; playback starts at the first effect. Without an effect set
    // nothing plays.
    if (_effectSet) _effectSet->startByIndex(0);
}

void SkillDataManager::oneEffectStopHandler(std::int32_t)
{
    // The result of the last onLevelUp is delivered only now, so it shows after the effect rather
    // than during it. The set is cleared last and can be absent without stopping the delivery.
    ManagerSupport::deliver("SkillLevelUpData", thinkResultSkill);
    if (_effectSet) _effectSet->clear();
}

// ---- list builders

base::Value SkillDataManager::getSkillProperty(const std::string& type)
{
    static const std::array<std::array<const char*, 3>, 10> table = {{{"ATK", "attack+", "%"},
                                                                      {"DEF", "define+", "%"},
                                                                      {"MP", "mp+", "%"},
                                                                      {"HP", "hp+", "%"},
                                                                      {"BSK", "baoji", ""},
                                                                      {"REDUCE", "gedang", ""},
                                                                      {"AVD", "shanbi", ""},
                                                                      {"UNTI_BSK", "fangbao", ""},
                                                                      {"REFLECT", "pozhao", ""},
                                                                      {"HIT", "mingzhong", ""}}};
    // "ATK" gives "attack+" with the unit "%", while "HIT" gives "mingzhong" with no unit. An
    // unknown type gives two empty texts, so callers can read both keys without a test.
    for (const auto& [code, kind, unit] : table) {
        if (type == code) return base::Value::object({{"skillType", kind}, {"skillTypeName", unit}});
    }
    return base::Value::object({{"skillType", ""}, {"skillTypeName", ""}});
}

base::Value SkillDataManager::skillRow(const Skill& skill, std::int32_t poolid, bool bagRow) const
{
    if (!skill) return nullptr;
    const base::Value record = skillRecord(skill->itemid);
    // A skill without a "Skill" record gives no row at all. Each list builder tests for this null
    // and leaves the skill out.
    if (record.isNullish()) return nullptr;
    const base::Value row = base::Value::object({{"skill_id", skill->itemid}});
    // `bagRow` adds just two keys, "itemSelected" here and "exp" below; the picker and level-up
    // lists do without them.
    if (bagRow) row.set("itemSelected", false);
    row.set("name", record.get("name"));
    row.set("level", skill->level);
    if (bagRow) row.set("exp", skill->exp);
    row.set("price", skill->shenjia);
    // The row carries the skill record itself next to the copied fields, so code holding a row can
    // get back to the skill.
    row.set("content", skill);
    row.set("apt", record.get("aptitude"));
    const std::string kind = record.get("skillType").toString();
    bool dual = false;
    if (kind == "ADD_ATTR") {
        const base::Value words = getSkillProperty(record.get("type").toString());
        row.set("skillType", words.get("skillType"));
        row.set("skillTypeName", words.get("skillTypeName"));
        // A second attribute is optional. Its words are added only when the record names one, and
        // `dual` makes sure that "dualAttr" is set in just those rows.
        if (!record.get("dualType").isNullish()) {
            const base::Value dualWords = getSkillProperty(record.get("dualType").toString());
            row.set("skillDualType", dualWords.get("skillType"));
            row.set("skillDualTypeName", dualWords.get("skillTypeName"));
            dual = true;
        }
    } else {
        row.set("skillType", "qiang");
        row.set("skillTypeName", kind == "ATTACK_ALL" ? "群体攻击" : "单体攻击");
    }
    const double attr = attrAt(record, "base", "add", skill->level);
    // For "ADD_ALL" attr is a text with a prefix, for example "（全体）14"; for other kinds it is the
    // number 14. Code that calculates with attr has to allow for both.
    row.set("attr", kind == "ADD_ALL" ? base::Value("（全体）" + base::Value(attr).toString()) : base::Value(attr));
    if (dual) row.set("dualAttr", attrAt(record, "dualBase", "dualAdd", skill->level));
    row.set("poolid", poolid);
    row.set("uid", text(skill->uid));
    row.set("teamMember", skill->teamMember);
    row.set("memberPos", skill->memberPos);
    const auto data = ManagerSupport::dataCenter();
    // The name is left empty when there is no data center or no team data yet, so the row can
    // still be built.
    row.set("teamMemberName", data && data->teamData ? data->teamData->getMemberName(skill->teamMember) : "");
    row.set("hasEquipedTaBen", !skill->tuoBen.empty());
    return row;
}

SkillDataManager::List SkillDataManager::getSkillBagListData(const Bag& bag, const base::Value&, std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (bag) {
        for (std::size_t i = 0; i < bag->skills.size(); ++i) {
            const base::Value row = skillRow(bag->skills[i], poolid, true);
            if (row.isNullish()) {
                // The trace names the position in the bag, since a row that could not be built has
                // no name to show.
                Debug::qzTrace(std::to_string(i) + "------", 1);
                continue;
            }
            rows.push(row);
        }
    }
    // After grade and name, members with higher indexes come first, so skills with teamMember -1
    // end up behind those that belong to someone. Among equals the highest level leads.
    sortOn(
        rows,
        {{"apt"}, {"name", SortKey::Text}, {"teamMember", SortKey::Numeric, true}, {"level", SortKey::Numeric, true}});
    return ManagerSupport::collection(std::move(rows));
}

SkillDataManager::List SkillDataManager::getSkillSelectListData(const Bag& bag, const base::Value&, std::int32_t poolid,
                                                                bool useRank, bool descending)
{
    const auto rank = ListRank::of(SKILL_RANK);
    base::Value rows = base::Value::array();
    if (bag) {
        for (const auto& skill : bag->skills) {
            const base::Value row = skillRow(skill, poolid, false);
            // The null test has to come first, because the rank filter reads the row's "apt".
            if (row.isNullish() || !ListRank::keeps(rank.get(), useRank, row.get("apt").toInt())) continue;
            // Leaves out the skill currently held in selectSkill, compared by uid, so that the
            // picker does not offer it again.
            if (selectSkill && selectSkill->uid == skill->uid) continue;
            rows.push(row);
        }
    }
    // One direction is shared by grade, level and member; the name always sorts the same way, so
    // reversing the list does not reverse the names within a grade.
    const bool down = ListRank::descending(rank.get(), useRank, descending);
    sortOn(rows, {{"apt", SortKey::Numeric, down},
                  {"name", SortKey::Text},
                  {"level", SortKey::Numeric, down},
                  {"teamMember", SortKey::Numeric, down}});
    return ManagerSupport::collection(std::move(rows));
}

SkillDataManager::List SkillDataManager::getSkillLevelUpListData(const std::optional<std::string>& uid, const Bag& bag,
                                                                 std::int32_t poolid, bool reverse)
{
    const auto rank = ListRank::of(SKILL_RANK);
    base::Value rows = base::Value::array();
    if (bag) {
        for (const auto& skill : bag->skills) {
            const base::Value row = skillRow(skill, poolid, false);
            // The rank setting is always consulted here, while getSkillSelectListData lets its
            // caller decide through `useRank`.
            if (row.isNullish() || !ListRank::keeps(rank.get(), true, row.get("apt").toInt())) continue;
            // Two kinds are left out: the skill whose uid was passed in, and any skill that
            // carries a seal.
            if (skill->uid == uid || !skill->tuoBen.empty()) continue;
            rows.push(row);
        }
    }
    // `reverse` can influence only the grade order; name, level and member keep a fixed order.
    sortOn(rows, {{"apt", SortKey::Numeric, ListRank::descending(rank.get(), true, reverse)},
                  {"name", SortKey::Text},
                  {"level"},
                  {"teamMember"}});
    return ManagerSupport::collection(std::move(rows));
}

// The shared builder behind the seal lists. `keep` gets both the seal and its finished row, so a
// filter can test the item's own fields as well as those from the "tuoBen" entry. No bag gives an
// empty collection, not null.
template <class Keep>
SkillDataManager::List SkillDataManager::sealRows(const Bag& bag, const base::Value& atlas, std::int32_t poolid,
                                                  Keep keep, bool byGradeLetter)
{
    base::Value rows = base::Value::array();
    if (bag) {
        for (std::size_t i = 0; i < bag->tuobens.size(); ++i) {
            const auto& seal = bag->tuobens[i];
            // A null seal is turned into a null entry, so one test below covers both an empty slot
            // and an item without data.
            const base::Value entry = seal ? sealEntry(seal->itemid) : base::Value(nullptr);
            if (entry.isNullish()) {
                Debug::qzTrace(std::to_string(i) + "------", 1);
                continue;
            }
            const base::Value row = sealFields(entry, poolid);
            row.set("atlas", atlas);
            row.set("uid", text(seal->uid));
            row.set("skillPos", seal->skillPos);
            if (keep(*seal, row)) rows.push(row);
        }
    }
    sortSeals(rows, byGradeLetter);
    return ManagerSupport::collection(std::move(rows));
}

SkillDataManager::List SkillDataManager::getTaBenBagListData(const Bag& bag, const base::Value& atlas,
                                                             std::int32_t poolid, std::int32_t grade)
{
    return sealRows(bag, atlas, poolid,
                    [grade](const ItemData&, const base::Value& row) { return passesGrade(row.get("apt"), grade); });
}

SkillDataManager::List SkillDataManager::getTabenBagListDataByID(const Bag& bag, const base::Value& atlas,
                                                                 std::int32_t poolid, std::int32_t itemId)
{
    // Tests the seal's item id, while getTaBenBagListDataBySkillID tests the skill the seal
    // belongs to.
    return sealRows(bag, atlas, poolid,
                    [itemId](const ItemData& seal, const base::Value&) { return seal.itemid == itemId; });
}

base::Value SkillDataManager::getTabenBagListDataByID(const base::Value& bag, std::int32_t poolid, std::int32_t itemId)
{
    // For callers that hold the bag as a plain value. A value that is no SkillBagData becomes a
    // null bag and so gives an empty list; the rows carry a null atlas.
    return getTabenBagListDataByID(bag.asObject<SkillBagData>(), nullptr, poolid, itemId)->data();
}

SkillDataManager::List SkillDataManager::getTaBenBagListDataBySkillID(const Bag& bag, const base::Value& atlas,
                                                                      std::int32_t poolid, std::int32_t skillId)
{
    return sealRows(bag, atlas, poolid, [skillId](const ItemData&, const base::Value& row) {
        return row.get("skill_id").toNumber() == skillId;
    });
}

SkillDataManager::List SkillDataManager::getUnequipedTaBenBagListDataBySkillID(const Bag& bag, const base::Value& atlas,
                                                                               std::int32_t poolid,
                                                                               std::int32_t skillId)
{
    // The seal picker lists them grade A first.
    return sealRows(
        bag, atlas, poolid,
        [skillId](const ItemData& seal, const base::Value& row) {
            // A skillPos of -1 marks a seal that is not in use on a skill; only those remain.
            return row.get("skill_id").toNumber() == skillId && seal.skillPos == -1;
        },
        true);
}

SkillDataManager::List SkillDataManager::getTaBenSuiPianBagListData(const Bag& bag, const base::Value&,
                                                                    std::int32_t poolid, std::int32_t grade)
{
    base::Value rows = base::Value::array();
    if (bag) {
        for (std::size_t i = 0; i < bag->suiPians.size(); ++i) {
            const auto& fragment = bag->suiPians[i];
            // Fragments have no data entry of their own, so the row shows the whole seal's. A
            // fragment with item id 5 would be looked up as 14000005.
            const base::Value entry = fragment ? sealEntry(fragment->itemid + FRAGMENT_TO_SEAL) : base::Value(nullptr);
            if (entry.isNullish()) {
                Debug::qzTrace(std::to_string(i) + "------", 1);
                continue;
            }
            const base::Value row = sealFields(entry, poolid);
            row.set("quantity", fragment->quantity);
            // This is the fragment's own id, without the offset, the same one updateSuiPianData
            // matches on.
            row.set("itemid", fragment->itemid);
            if (passesGrade(row.get("apt"), grade)) rows.push(row);
        }
    }
    sortSeals(rows);
    return ManagerSupport::collection(std::move(rows));
}

// ---- look-ups

bool SkillDataManager::isBuffSkill(std::int32_t id) const
{
    const base::Value record = skillRecord(id);
    if (record.isNullish() || record.get("skillType").toString() != "ADD_ATTR") return false;
    const std::string type = record.get("type").toString();
    // These four are the types to which getSkillProperty gives the unit "%"; other attribute types
    // do not count as buffs here.
    return type == "HP" || type == "ATK" || type == "DEF" || type == "MP";
}

bool SkillDataManager::isSkillGot(std::int32_t itemid, std::int32_t level) const
{
    const auto bag = storedBag();
    if (!bag) return false;
    // `level` is an upper limit: with 3, a copy at level 2 counts and one at level 5 does not. An
    // entry with quantity 0 or less counts as not owned.
    return std::any_of(bag->skills.begin(), bag->skills.end(),
                       [&](const auto& s) { return s && s->itemid == itemid && s->quantity > 0 && s->level <= level; });
}

bool SkillDataManager::isTaBenGot(std::int32_t itemid) const
{
    const auto bag = storedBag();
    if (!bag) return false;
    return std::any_of(bag->tuobens.begin(), bag->tuobens.end(),
                       [&](const auto& s) { return s && s->itemid == itemid && s->quantity > 0; });
}

SkillDataManager::Skill SkillDataManager::getSkillData(std::int32_t itemid, std::int32_t level,
                                                       std::int32_t teamMember) const
{
    const auto bag = storedBag();
    if (!bag) return nullptr;
    for (const auto& s : bag->skills) {
        // Returns the first match in bag order, whatever its level below the limit. The member
        // must match exactly, so -1 finds only skills that belong to nobody.
        if (s && s->itemid == itemid && s->quantity > 0 && s->level <= level && s->teamMember == teamMember) return s;
    }
    return nullptr;
}

SkillDataManager::Skill SkillDataManager::getSkillDataWidthMinLossForPlayer(std::int32_t itemid, std::int32_t level,
                                                                            std::int32_t teamMember)
{
    const auto bag = storedBag();
    if (!bag) return nullptr;
    Skill cheapest;
    for (const auto& s : bag->skills) {
        if (!s || s->itemid != itemid || s->quantity <= 0 || s->level > level || s->teamMember != teamMember) continue;
        // Takes the lowest level among the matches. With levels 4, 2 and 2 and a limit of 3, the 4
        // is skipped and the first 2 is returned, because an equal level does not replace the one
        // already found.
        if (!cheapest || s->level < cheapest->level) cheapest = s;
    }
    return cheapest;
}

} // namespace qz::ui::data
