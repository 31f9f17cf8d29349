/*
 * Turns guild data held as loosely typed values into the row lists, texts and typed records that
 * the guild views work with. The list builders share one path: elementsOf takes the source array,
 * text and integer pull out the fields, some builders sort the rows, and listOf wraps them in a
 * collection. The keys given to a row are what its readers must ask for, and they often differ
 * from the source's names. No function here keeps anything between calls, so they may be called in
 * any order.
 */
#include "qz/ui/displays/family/FamilyDataManager.h"

#include "base/Error.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/data/ManagerSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace qz::ui::displays::family {

using data::ManagerSupport;

namespace {

// Source fields are read through this one call, while num reads the finished rows with get.
base::Value read(const base::Value& record, std::string_view name)
{
    return ManagerSupport::property(record, name);
}

// A text field as it is inserted: "" for a missing or null one.
std::string text(const base::Value& record, std::string_view name)
{
    const base::Value v = read(record, name);
    return v.isNullish() ? std::string() : v.toString();
}

std::int32_t integer(const base::Value& record, std::string_view name)
{
    return read(record, name).toInt();
}

// The elements of a source array; none for anything else.
std::vector<base::Value> elementsOf(const base::Value& source)
{
    if (source.kind() != base::Value::Kind::Array) return {};
    return source.elements();
}

// Takes the rows by value so that a builder can move its vector in and the elements are not copied
// on the way to the array.
FamilyDataManager::List listOf(std::vector<base::Value> rows)
{
    return ManagerSupport::collection(base::Value::array(std::move(rows)));
}

// Rows ordered by `before` (a strict order on two rows); rows it does not order keep their order.
void sortRows(std::vector<base::Value>& rows, const std::function<bool(const base::Value&, const base::Value&)>& before)
{
    // getFamilyShenQingList relies on the stable sort, as it sorts the same rows twice.
    std::stable_sort(rows.begin(), rows.end(), before);
}

double num(const base::Value& row, const char* name)
{
    const double n = row.get(name).toNumber();
    // NaN compares false with every number, which would break the strict order that
    // std::stable_sort requires, so it counts as 0.
    return std::isnan(n) ? 0 : n;
}

} // namespace

// Gives the largest whole unit, cut and not rounded: 3599 seconds are 59 minutes, 86399 are 23
// hours and 200000 are 2 days.
std::string FamilyDataManager::eventAge(double seconds)
{
    // Written as a negation so that NaN ends here too; it would fail both tests below and reach
    // the cast to an integer, which is undefined for NaN. Negative ages also take this branch.
    if (!(seconds >= 60)) return "刚刚";
    const auto whole = [seconds](double unit) { return std::to_string(static_cast<std::int64_t>(seconds / unit)); };
    if (seconds < 3600) return whole(60) + "分钟前";
    if (seconds < 86400) return whole(3600) + "小时前";
    return whole(86400) + "天前";
}

// Sentence and age travel in one string, joined by "&&": type 5 for member A, 120 seconds old,
// gives "A 加入了本家族&&2分钟前". A type without a case leaves the sentence empty, so the string then
// begins with "&&".
std::string FamilyDataManager::getFamilyEventStr(const base::Value& event)
{
    const std::string member = text(event, "memberName");
    const std::int32_t value = integer(event, "value");
    const std::string amount = std::to_string(value);
    std::string sentence;
    switch (integer(event, "type")) {
    case 1:
    case 2: sentence = member + " 建设了家族，家族经验增加" + amount; break;
    case 3: sentence = member + "报名了闯关"; break;
    case 4: sentence = member + " 使用了" + amount + "个闯关令"; break;
    case 5: sentence = member + " 加入了本家族"; break;
    case 6: sentence = member + " 退出了本家族"; break;
    case 7:
        // Zero is a draw and a positive value a win; a negative value matches neither test and
        // leaves the sentence empty.
        if (value == 0) sentence = member + " 在猜拳中和 " + text(event, "otherName") + " 平局";
        if (value > 0) sentence = member + " 在猜拳中赢了 " + text(event, "otherName") + " 获得奖励";
        break;
    case 8: sentence = "族长给 " + member + " 分配了" + amount + "个闯关宝箱"; break;
    default: break;
    }
    return sentence + "&&" + eventAge(read(event, "seconds").toNumber());
}

// getFamilyInfoList shows this text as a member's "zhiwu"; a number outside the five posts gives
// "".
std::string FamilyDataManager::getFamilyMemberPost(std::int32_t post)
{
    switch (post) {
    case MEMBER_POST_JIANXI: return "见习成员";
    case MEMBER_POST_ZUZHANG: return "族长";
    case MEMBER_POST_FUZUZHANG: return "副族长";
    case MEMBER_POST_JINGYING: return "精英";
    case MEMBER_POST_PUTONG: return "普通成员";
    default: return "";
    }
}

namespace {

// The records of the list's array `field`: held ones by reference, plain objects read into new
// ones (a field of the wrong kind keeps its default), null for anything else.
template <class T>
std::vector<std::shared_ptr<T>> recordsIn(const base::Value& list, std::string_view field)
{
    std::vector<std::shared_ptr<T>> records;
    for (const base::Value& entry : elementsOf(read(list, field))) {
        auto record = entry.asObject<T>();
        if (!record && entry.isObject()) {
            record = base::make<T>();
            record->fromObject(entry);
        }
        // A null is stored too, so that a record's index equals that of its entry in the source
        // array.
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

// Nulls stay in this result, unlike in that of membersOf, so a caller must test a record before
// using it.
std::vector<std::shared_ptr<net::data::banghui::Banghui>> FamilyDataManager::guildsOf(const base::Value& list)
{
    return recordsIn<net::data::banghui::Banghui>(list, "banghuis");
}

std::vector<std::shared_ptr<net::data::banghui::BanghuiMember>> FamilyDataManager::membersOf(const base::Value& list)
{
    auto members = recordsIn<net::data::banghui::BanghuiMember>(list, "members");
    // Once a null is dropped the indices no longer match the source: of entries a, null, c, the
    // last ends up at index 1.
    std::erase(members, nullptr);
    return members;
}

// The second column is 80 wider than a fifth of the stage and the other four 20 narrower, so the
// widths still add up to the stage. For a stage of 640 a fifth is 128: the columns start at 6,
// 108, 316, 424 and 532, and are 108 wide except the second with 208.
FamilyTableColumn FamilyDataManager::tableColumn(std::int32_t index, double leaderExtra)
{
    const double fifth = static_cast<double>(common::Constants::StageWidth) / 5;
    // Drops the fraction and keeps at least 1, so a strongly negative leaderExtra cannot give a
    // width of zero or less: 108 - 150 becomes 1.
    const auto cut = [](double w) { return std::max(1, static_cast<std::int32_t>(w)); };
    switch (index) {
    case 0: return {6, cut(fifth - 20)};
    case 1: return {fifth - 20, cut(fifth + 80)};
    // leaderExtra changes the width of this column alone; the start of the next one does not move
    // with it.
    case 2: return {2 * fifth + 60, cut(fifth - 20 + leaderExtra)};
    case 3: return {3 * fifth + 40, cut(fifth - 20)};
    default: return {4 * fifth + 20, cut(fifth - 20)};
    }
}

// Levels are looked up by their number as text, so level 3 reads the entry "3". If the table
// cannot be read or has no such entry, the result keeps the defaults of FamilyCurLevelInfo, and
// the caller gets no other sign of it.
FamilyCurLevelInfo FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(std::int32_t level)
{
    FamilyCurLevelInfo info;
    base::Value levels;
    try {
        levels = common::dat::DatTool::getDatObj("Banghui", "levelup");
    } catch (const base::Error& e) {
        common::Debug::qzTrace(std::string("FamilyDataManager: no guild levels: ") + e.what());
        return info;
    }
    const base::Value entry = levels.isObject() ? levels.get(std::to_string(level)) : base::Value();
    if (!entry.isObject()) return info;
    info.exp = entry.get("exp").toInt();
    info.maxMemmber = entry.get("memberLimit").toInt();
    return info;
}

FamilyDataManager::List FamilyDataManager::getEventsInfoList(const Atlas& atlas, const base::Value& events,
                                                             std::int32_t zhanji)
{
    std::vector<base::Value> rows;
    for (const base::Value& event : elementsOf(events)) {
        // "text" is still the joined sentence and age, which the row's reader has to split at
        // "&&"; zhanji is the same in each row.
        rows.push_back(base::Value::object({{"atlas", atlas}, {"text", getFamilyEventStr(event)}, {"zhanji", zhanji}}));
    }
    return listOf(std::move(rows));
}

// The rows keep the order of the source, and "rank" is the number the source carries, not the
// row's position.
FamilyDataManager::List FamilyDataManager::getFamilyRankList(const Atlas& atlas, const base::Value& banghuis)
{
    std::vector<base::Value> rows;
    for (const base::Value& b : elementsOf(banghuis)) {
        rows.push_back(base::Value::object({{"atlas", atlas},
                                            {"rank", integer(b, "rank")},
                                            {"familyname", text(b, "name")},
                                            {"zuzhangname", text(b, "leader_name")},
                                            {"level", integer(b, "level")},
                                            {"renshu", integer(b, "memberCount")},
                                            {"banghui_id", integer(b, "banghui_id")},
                                            {"leader_server_id", integer(b, "leader_server_id")},
                                            {"leader_player_id", integer(b, "leader_player_id")}}));
    }
    return listOf(std::move(rows));
}

FamilyDataManager::List FamilyDataManager::getFamilyInfoList(const Atlas& atlas, const base::Value& members)
{
    std::vector<base::Value> rows;
    std::int32_t index = 0;
    for (const base::Value& m : elementsOf(members)) {
        // Two meanings of rank meet here: the source's "rank" is the member's post and becomes the
        // text "zhiwu", while the row's "rank" is the source's "arena_rank". "index" counts the
        // rows from 0.
        rows.push_back(base::Value::object({{"index", index++},
                                            {"atlas", atlas},
                                            {"membername", text(m, "name")},
                                            {"zhiwu", getFamilyMemberPost(integer(m, "rank"))},
                                            {"level", integer(m, "level")},
                                            {"rank", integer(m, "arena_rank")}}));
    }
    return listOf(std::move(rows));
}

FamilyDataManager::List FamilyDataManager::getFamilyShenQingList(const Atlas& atlas, const base::Value& applicants,
                                                                 std::string_view sortKey)
{
    std::vector<base::Value> rows;
    for (const base::Value& a : elementsOf(applicants)) {
        rows.push_back(base::Value::object({{"atlas", atlas},
                                            {"sname", text(a, "name")},
                                            {"level", integer(a, "level")},
                                            {"rank", integer(a, "arena_rank")},
                                            {"server_id", integer(a, "server_id")},
                                            {"player_id", integer(a, "player_id")}}));
    }
    // Level comes first so that, in the second sort, applicants of equal rank stay in ascending
    // level. Level and rank pairs 30/5, 20/5, 40/2 become 20/5, 30/5, 40/2 and then, by rank,
    // 40/2, 20/5, 30/5. A sortKey other than "rank" leaves the level order.
    sortRows(rows, [](const base::Value& a, const base::Value& b) { return num(a, "level") < num(b, "level"); });
    if (sortKey == "rank") {
        sortRows(rows, [](const base::Value& a, const base::Value& b) { return num(a, "rank") < num(b, "rank"); });
    }
    return listOf(std::move(rows));
}

FamilyDataManager::List FamilyDataManager::getMemberInfo(const base::Value& list, const Atlas& atlas,
                                                         std::int32_t poolid)
{
    std::vector<base::Value> rows;
    // A null list gives an empty collection, not a null one, and its members are never read.
    if (list.isNullish()) return listOf(std::move(rows));
    for (const base::Value& m : elementsOf(read(list, "members"))) {
        // Here "rank" stays the post's number and the arena rank has a key of its own, unlike in
        // the rows of getFamilyInfoList.
        rows.push_back(base::Value::object({{"server_id", integer(m, "server_id")},
                                            {"player_id", integer(m, "player_id")},
                                            {"name", text(m, "name")},
                                            {"rank", integer(m, "rank")},
                                            {"level", integer(m, "level")},
                                            {"arena_rank", integer(m, "arena_rank")},
                                            {"total_contrib", integer(m, "total_contrib")},
                                            {"last_login", integer(m, "last_login")},
                                            {"atlas", atlas},
                                            {"poolid", poolid}}));
    }
    // Latest login first, then higher level, then lower post number; a later key counts only when
    // the earlier ones are equal. Login and level pairs 90/50, 100/20, 100/30 come out as 100/30,
    // 100/20, 90/50. Rows equal in all three keep the source's order.
    sortRows(rows, [](const base::Value& a, const base::Value& b) {
        if (num(a, "last_login") != num(b, "last_login")) return num(a, "last_login") > num(b, "last_login");
        if (num(a, "level") != num(b, "level")) return num(a, "level") > num(b, "level");
        return num(a, "rank") < num(b, "rank");
    });
    return listOf(std::move(rows));
}

} // namespace qz::ui::displays::family
