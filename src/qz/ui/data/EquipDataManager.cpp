/*
 * Sends equipment requests, folds the replies into the stored bag and team, and turns stored
 * records into rows for the list screens. equipRow builds the common row, and the list methods
 * around it filter, sort and wrap the rows. The selected row, selectEquip_, is the shared state
 * behind strengthening, refining, reforging and gems: the detail methods read it and need it set
 * first. strengthResult holds the last strengthening between two replies, and the bag and sell
 * lists reset it. Most lookups rest on the ZhuangBei and Etc tables, where a missing ZhuangBei
 * record drops the row.
 */
#include "qz/ui/data/EquipDataManager.h"

#include "base/Numbers.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SortOn.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qz::ui::data {

namespace {

using game::handlers::GameHandle;
using net::data::player::EquipBagData;
using net::data::player::EquipData;
using net::data::player::FragmentBagData;
using net::data::player::SoulData;
using net::data::player::TeamRes;

// The store key of the whole bag, which updateEquipData edits and matches searches. Both do
// without it when no bag has been stored yet.
constexpr std::string_view BAG = "EquipBagData";

base::Value zhuangBei(std::int32_t itemId)
{
    return qz::common::dat::DatTool::getDatObj("ZhuangBei", itemId);
}

std::int32_t floorDiv5(std::int32_t n)
{
    // Rounds down, where plain integer division rounds towards zero: 7 gives 1, -1 gives -1, -5
    // gives -1 and -6 gives -2. This agrees with the std::floor in effectiveGrade.
    return n >= 0 ? n / 5 : -((4 - n) / 5);
}

// A row's property, as the row stands.
base::Value field(const base::Value& row, std::string_view name)
{
    return ManagerSupport::property(row, name);
}

// int(x) of a row's number.
std::int32_t whole(const base::Value& row, std::string_view name)
{
    return field(row, name).toInt();
}

// The effective grade of a row: its table grade lowered by one per five advance levels.
double effectiveGrade(const base::Value& row)
{
    // A table grade of 3 at advance level 7 gives 3 - floor(1.4) = 2; at level 10 it gives 1. The
    // lower number is the higher step, since advancing leads towards it.
    return field(row, "apt").toNumber() - std::floor(field(row, "advanceLevel").toNumber() / 5);
}

// A list property taken as it stands when it is a list, else null.
base::Value listOrNull(const base::Value& value)
{
    return value.isArray() ? value : base::Value(nullptr);
}

} // namespace

void EquipDataManager::requestOpenBag()
{
    common::Loading::showLoading(10, "");
    if (const auto client = ManagerSupport::client("requestOpenBag")) client->modEquip()->requestOpenBag();
}

void EquipDataManager::requestOpenFragmentBag()
{
    common::Loading::showLoading(10, "");
    if (const auto client = ManagerSupport::client("requestOpenFragmentBag")) {
        client->modEquip()->requestOpenFragmentBag();
    }
}

void EquipDataManager::requestChangeEquip(std::int32_t teamMember, std::int32_t equipPos, const std::string& uid)
{
    if (const auto client = ManagerSupport::client("requestChangeEquip")) {
        client->modTeam()->requestChangeEquip(teamMember, equipPos, uid);
    }
}

void EquipDataManager::requestStrength(std::int32_t teamMember, std::int32_t memberPos, const std::string& uid)
{
    if (const auto client = ManagerSupport::client("requestStrength")) {
        client->modEquip()->requestStrength(teamMember, memberPos, uid);
    }
}

void EquipDataManager::requestSellEquip(const base::Value& uids)
{
    if (const auto client = ManagerSupport::client("requestSellEquip")) client->modEquip()->requestSellEquip(uids);
}

void EquipDataManager::requestEquipJingLian(const base::Value& request)
{
    if (const auto client = ManagerSupport::client("requestEquipJingLian")) {
        client->modEquip()->requestEquipJingLian(request);
    }
}

void EquipDataManager::onStrengthResult(const Equip& equip)
{
    if (!equip) {
        qz::common::Debug::qzTrace("EquipDataManager.onStrengthResult: no piece");
        return;
    }
    // The selected row follows one result behind. When results for level 11 and then level 12
    // arrive for the same piece, the row takes the values of 11 here, and the effect below starts
    // with that row while strengthResult already holds 12. This step must therefore come before
    // strengthResult is overwritten.
    if (strengthResult && strengthResult->uid == equip->uid) updateLevelUpEquip(strengthResult);
    updateEquipData(equip);
    strengthResult = equip;
    // Of the two callbacks, the first shows the result and the second strengthens again.
    // EquipRules::strengthened receives both along with the effect slot and the selected row.
    EquipRules::strengthened(
        effect_, equip->itemid, equip->strength, selectEquip_, [this](std::int32_t key) { oneEffectStopHandler(key); },
        [this](std::int32_t key) { oneEffectStopAuto(key); });
}

void EquipDataManager::oneEffectStopHandler(std::int32_t)
{
    EquipRules::showStrengthResult();
}

void EquipDataManager::oneEffectStopAuto(std::int32_t)
{
    EquipRules::strengthAgain();
}

void EquipDataManager::updateEquipData(const Equip& equip)
{
    if (!equip) {
        qz::common::Debug::qzTrace("EquipDataManager.updateEquipData: no piece");
        return;
    }
    // The piece may be held in two stored records, the bag and the team, and both must take the
    // new one or the screens reading them would disagree. A record that was never stored is
    // skipped.
    if (const auto bag = ManagerSupport::stored<EquipBagData>(BAG)) {
        EquipRules::replaceByUid(bag->equips, equip);
        ManagerSupport::save(BAG, bag);
    }
    // A teamMember of -1 means that nobody wears the piece, so the team has nothing to update. For
    // a worn piece the team is saved only when wear reports true.
    if (equip->teamMember == -1) return;
    if (const auto team = ManagerSupport::stored<TeamRes>("teamRes"); team && EquipRules::wear(*team, equip)) {
        ManagerSupport::save("teamRes", team);
    }
}

void EquipDataManager::onSellEquip(const managers::Rec<managers::player::EquipSellRes>& res)
{
    if (res) {
        GameHandle::getInstance().addSystemNotice("共获得银币：" + std::to_string(res->yinbi));
    } else {
        qz::common::Debug::qzTrace("EquipDataManager.onSellEquip: no sale record");
    }
    // The bag is asked for again even when the sale record is missing. Nothing here takes the sold
    // pieces out of the stored bag, so they leave it only when a new bag arrives.
    requestOpenBag();
}

void EquipDataManager::onUpdateFragmentInfo(const managers::Rec<SoulData>& fragment)
{
    EquipRules::updateFragment(effect_, fragment, selectFragment, [this](std::int32_t key) { onHechengOver(key); });
}

void EquipDataManager::onOpenFragmentBag(const managers::Rec<FragmentBagData>& bag)
{
    ManagerSupport::deliver("FragmentBagData", bag);
}

void EquipDataManager::onHechengOver(std::int32_t)
{
    if (!selectFragment) {
        qz::common::Debug::qzTrace("EquipDataManager.onHechengOver: no fragment was merged");
        return;
    }
    auto made = base::make<EquipData>();
    // A fragment's id plus 9000000 is the item id of the piece it makes, so fragment 1200 makes
    // 9001200. getEquipFragmentList uses the same offset, and the two must stay equal. The record
    // made here serves the panel alone and carries just the item id.
    made->itemid = selectFragment->id + 9000000;
    common::QZPopUpManager::addPopUp(base::make<displays::equip::EquipInfoPanel>(made, 2, "合成成功"), true);
}

void EquipDataManager::onReslutJingLIian(const base::Value& result)
{
    if (equipJLData.isNullish()) {
        // The window opens only when the reply's level is above the stage noted in equipJLData:
        // from stage 3, a reply of 4 opens it and a reply of 3 does not. The result is delivered
        // in every case, also when no refining record had been built.
        qz::common::Debug::qzTrace("EquipDataManager.onReslutJingLIian: no refining record was built");
    } else if (field(equipJLData, "curStage").toNumber() < field(result, "jingLianLevel").toNumber()) {
        Screens::popUp("JingLianReslutPopWindow", base::Value::array({result}));
    }
    ManagerSupport::deliver("equipJingLian", result);
}

void EquipDataManager::updateLevelUpEquip(const Equip& equip)
{
    // Without a piece or a selected row there is nothing to bring up to date. The attribute is
    // worked out again along with the levels, since it depends on both strength and advance level.
    if (!equip || selectEquip_.isNullish()) return;
    selectEquip_.set("level", equip->strength);
    selectEquip_.set("price", equip->shenjia);
    selectEquip_.set("advanceLevel", equip->advanceLevel);
    const base::Value record = zhuangBei(whole(selectEquip_, "equip_id"));
    selectEquip_.set("attr", attributeOf(record, equip->strength, equip->advanceLevel));
}

double EquipDataManager::attributeOf(const base::Value& record, double strength, double advance)
{
    // The two advance entries kept by the manager go in as a starting point and come back as the
    // calculation left them, so each call hands its entries on to the next. The method therefore
    // changes the manager's state, although it looks like a plain calculation.
    EquipRules::AdvanceEntries used{_advanceDat, _advanceDat2};
    const double value = EquipRules::attribute(record, strength, advance, &used);
    _advanceDat = used.first;
    _advanceDat2 = used.second;
    return value;
}

// Finds the refining factor in two steps, first the branch for the attribute type, then the letter
// for the effective grade. With apt 3 and advance level 5 the grade is 3 - 1 = 2, which reads "B";
// at level 10 it is 1 and reads "A". Any other grade returns NaN, so a caller must test the result
// before adding it.
double EquipDataManager::getAddValue(const base::Value& attrType, std::int32_t apt, std::int32_t advanceLevel)
{
    base::Value v = qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_jingLian").get("jingLianAdd");
    const std::int32_t grade = apt - floorDiv5(advanceLevel);
    const std::string type = attrType.isString() ? attrType.asString() : std::string();
    if (type == "attack") {
        v = v.get("wuQi");
    } else if (type == "define") {
        v = v.get("fangJu");
    } else if (type == "hp") {
        v = v.get("shiPin");
    }
    if (grade == 1) return v.get("A").toNumber();
    if (grade == 2) return v.get("B").toNumber();
    return base::NaN;
}

// Builds the row shared by the bag, sell and select lists, or null when the table has no record
// for the item. Callers must check for null before they set or push anything.
base::Value EquipDataManager::equipRow(const Equip& equip, ListKind list, std::int32_t poolid)
{
    const base::Value record = zhuangBei(equip->itemid);
    if (record.isNullish()) {
        qz::common::Debug::qzTrace("EquipDataManager: no ZhuangBei record for " + std::to_string(equip->itemid));
        return nullptr;
    }
    const base::Value apt = record.get("aptitude");
    const base::Value attrType = getEquipTypeName(equip->itemid);
    // The shown attribute is a sum of the strength and advance value, the refining bonus and each
    // recast's addValue. Dividing by 10.0 keeps fractions: strength 25 at refining level 2 with a
    // factor of 4 adds 2.5 * 2 * 4 = 20. With integers it would add only 16.
    double attr = attributeOf(record, equip->strength, equip->advanceLevel);
    if (equip->jingLianLevel >= 1) {
        // Only grades 1 and 2 refine; another grade's bonus is no number and adds nothing.
        const double bonus =
            equip->strength / 10.0 * equip->jingLianLevel * getAddValue(attrType, apt.toInt(), equip->advanceLevel);
        if (!std::isnan(bonus)) attr += bonus;
    }
    for (const auto& recast : equip->recasts) {
        if (recast) attr += recast->addValue;
    }
    base::Value row = base::Value::object();
    // The item id has a different name in select rows. The methods that read the selected row ask
    // for "equip_id", a name select rows do not carry.
    row.set(list == ListKind::Select ? "equipId" : "equip_id", equip->itemid);
    row.set("name", record.get("name"));
    row.set("level", equip->strength);
    row.set("price", equip->shenjia);
    row.set("apt", apt);
    row.set("attr", attr);
    row.set("attrType", attrType);
    row.set("poolid", poolid);
    row.set("uid", equip->uid ? base::Value(*equip->uid) : base::Value(nullptr));
    row.set("teamMember", equip->teamMember);
    row.set("memberPos", equip->memberPos);
    row.set("teamMemberName", EquipRules::memberName(equip->teamMember));
    row.set("content", equip);
    row.set("jingLianLevel", equip->jingLianLevel);
    if (list != ListKind::Sell) row.set("advanceLevel", equip->advanceLevel);
    row.set("recasts", equip->recasts.toValue());
    // Only bag rows carry the gems and the refining progress. getEquipJinglianData and pieceRecord
    // read these from the selected row, so the row selected for them should come from the bag
    // list.
    if (list == ListKind::Bag) {
        row.set("stones", equip->stones.toValue());
        row.set("currJingLianValue", equip->currJingLianValue);
    }
    return row;
}

EquipDataManager::List EquipDataManager::getEquipBagDataList(const Bag& bag, const base::Value&, std::int32_t poolid,
                                                             std::int32_t kind, std::int32_t mode, bool autoSelect)
{
    // Forgetting the last result keeps onStrengthResult from writing its older values into a row
    // selected from the new list.
    strengthResult = nullptr;
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    for (const auto& equip : bag->equips) {
        // A kind of -1 lets every type through; any other value must equal the item's type. The
        // sell and select lists follow the same rule.
        if (!equip || (kind != -1 && getEquipType(equip->itemid) != kind)) continue;
        const base::Value row = equipRow(equip, ListKind::Bag, poolid);
        if (row.isNullish()) continue;
        row.set("index", mode);
        row.set("itemSelected", false);
        // Mode 2 keeps pieces whose effective grade is 1 or 2, the two grades that getAddValue has
        // factors for, and mode 3 keeps pieces nobody wears. The test comes after the row is built
        // because effectiveGrade reads the grade and the advance level from it.
        if (mode == 2) {
            const double grade = effectiveGrade(row);
            if (grade != 1 && grade != 2) continue;
        } else if (mode == 3 && equip->teamMember != -1) {
            continue;
        }
        rows.push(row);
    }
    sortOn(rows, {{"apt"}, {"level", SortKey::Numeric, true}, {"teamMember", SortKey::Numeric, true}});
    // Mode 3 turns the whole order round: of two pieces of the same grade at levels 40 and 10, the
    // 40 otherwise comes first, and here the 10 does. The automatic selection has to follow, so
    // that it works on the final order.
    if (mode == 3) EquipRules::reverse(rows);
    if (autoSelect) EquipRules::autoSelect(rows, true);
    return ManagerSupport::collection(rows);
}

EquipDataManager::List EquipDataManager::getEquipSellList(const Bag& bag, const base::Value&, std::int32_t poolid,
                                                          std::int32_t kind, bool unwornOnly)
{
    strengthResult = nullptr;
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    for (const auto& equip : bag->equips) {
        if (!equip || (kind != -1 && getEquipType(equip->itemid) != kind)) continue;
        if (unwornOnly && equip->teamMember != -1) continue;
        const base::Value row = equipRow(equip, ListKind::Sell, poolid);
        if (!row.isNullish()) rows.push(row);
    }
    // Higher grade numbers lead, so a piece with apt 4 is listed before one with apt 1. Level and
    // wearer only settle the order within a grade.
    sortOn(rows, {{"apt", SortKey::Numeric, true}, {"level"}, {"teamMember"}});
    return ManagerSupport::collection(rows);
}

EquipDataManager::List EquipDataManager::getEquipSelectListData(const Bag& bag, const base::Value&, std::int32_t poolid,
                                                                std::int32_t kind, bool useRank, bool descending)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    // Ranks are indexed from 0 while kinds start at -1, so -1 takes rank 0 and kind 0 takes rank
    // 1. The check keeps anything lower out, as -2 would turn into a huge unsigned index.
    const auto rank = kind >= -1 ? ListRank::of(static_cast<std::size_t>(kind + 1)) : nullptr;
    for (const auto& equip : bag->equips) {
        if (!equip || (kind != -1 && getEquipType(equip->itemid) != kind)) continue;
        const std::int32_t grade = zhuangBei(equip->itemid).get("aptitude").toInt();
        // The rank judges the table grade, not the one lowered by advancing, and is switched off
        // when all kinds are listed together. Testing here spares building rows that would be
        // dropped.
        if (!ListRank::keeps(rank.get(), useRank && kind != -1, grade)) continue;
        // The selected piece is not offered as a choice beside itself.
        if (EquipRules::isSelected(selectEquip_, equip->uid)) continue;
        const base::Value row = equipRow(equip, ListKind::Select, poolid);
        if (!row.isNullish()) rows.push(row);
    }
    // One direction serves all three keys, so switching it reverses grade, level and wearer
    // together.
    const bool down = ListRank::descending(rank.get(), useRank, descending);
    sortOn(
        rows,
        {{"apt", SortKey::Numeric, down}, {"level", SortKey::Numeric, down}, {"teamMember", SortKey::Numeric, down}});
    return ManagerSupport::collection(rows);
}

EquipDataManager::List EquipDataManager::getEquipFragmentList(const managers::Rec<FragmentBagData>& bag,
                                                              std::int32_t poolid)
{
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    const base::Value needed = qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_fragment");
    for (const auto& fragment : bag->fragments) {
        if (!fragment) continue;
        const std::int32_t made = fragment->id + 9000000;
        const base::Value record = zhuangBei(made);
        if (record.isNullish()) {
            qz::common::Debug::qzTrace("EquipDataManager: no ZhuangBei record for " + std::to_string(made));
            continue;
        }
        // The number still missing, never below zero: with 20 needed, 14 held leaves 6, and 25
        // held gives -5, which becomes 0.
        const std::int32_t left = needed.get(std::to_string(fragment->id)).toInt() - fragment->count;
        base::Value row = base::Value::object();
        row.set("name", record.get("name"));
        row.set("count", fragment->count);
        row.set("leftCount", std::max(left, 0));
        row.set("apt", record.get("aptitude"));
        row.set("attr", record.get("base"));
        row.set("attrType", getEquipTypeName(made));
        row.set("poolid", poolid);
        row.set("equip_id", made);
        row.set("id", fragment->id);
        rows.push(row);
    }
    return ManagerSupport::collection(rows);
}

base::Value EquipDataManager::getEquipJinglianData()
{
    const base::Value& row = selectEquip_;
    if (row.isNullish()) {
        qz::common::Debug::qzTrace("EquipDataManager.getEquipJinglianData: no piece is selected");
        return nullptr;
    }
    const std::int32_t equipid = whole(row, "equip_id");
    const std::int32_t pinJi = base::Value(effectiveGrade(row)).toInt();
    const std::int32_t curStage = whole(row, "jingLianLevel");
    // The next stage stops at 10: stage 0 leads to 1, 9 to 10, and 10 stays at 10, so a fully
    // refined piece still reads the last stage's requirement.
    const std::int32_t nextStage = curStage > 9 ? 10 : curStage + 1;
    const base::Value refining = qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_jingLian");
    const base::Value stage = refining.get("jingLianReq").get(std::to_string(nextStage));
    // The progress needed remains 0 when the table has no such stage or the effective grade is
    // neither 1 nor 2.
    std::int32_t maxJindu = 0;
    if (!stage.isNullish() && pinJi == 1) maxJindu = stage.get("A").toInt();
    if (!stage.isNullish() && pinJi == 2) maxJindu = stage.get("B").toInt();
    // The list of refining items is read once and kept for the manager's lifetime. A flag marks
    // this instead of a test for emptiness, so an empty list is not read again each time.
    if (!jinglianItemsRead_) {
        _jinglianItems = qz::common::dat::DatTool::getAllJingLianId();
        jinglianItemsRead_ = true;
    }
    const base::Value kindName = getEquipTypeName(equipid);
    // Each attribute type is refined with one material. An unknown type leaves the name empty, and
    // the loop below then offers no items at all.
    const std::string material = kindName == base::Value("attack")   ? "jingtie"
                                 : kindName == base::Value("define") ? "sijing"
                                 : kindName == base::Value("hp")     ? "lingmu"
                                                                     : "";
    base::Value items = base::Value::array();
    for (const auto& item : _jinglianItems) {
        const base::Value spec = item.get("spec");
        if (material.empty() || !(spec.get("type") == base::Value(material))) continue;
        items.push(base::Value::object(
            {{"itemid", item.get("itemid").toInt()}, {"addJindu", spec.get("params").get("value").toInt()}}));
    }
    return base::Value::object({{"equipid", equipid},
                                {"equipName", field(row, "name")},
                                {"pinJi", pinJi},
                                {"curStage", curStage},
                                {"nextStage", nextStage},
                                {"curJindu", whole(row, "currJingLianValue")},
                                {"maxJindu", maxJindu},
                                {"items", items},
                                {"uid", field(row, "uid")},
                                {"teamMember", field(row, "teamMember")},
                                {"memberPos", field(row, "memberPos")},
                                {"qianhuaLevel", whole(row, "level")},
                                {"advanceLevel", whole(row, "advanceLevel")}});
}

namespace {

// The fields the reforging and gem records share, from the selected row.
base::Value pieceRecord(const base::Value& row, double pinJi)
{
    // Numbers are cut to whole ones here, so an attribute of 125.7 is recorded as 125. The caller
    // passes the grade because reforging uses the effective grade and the gem record the table
    // grade. A row without a list of gems gives null.
    return base::Value::object({{"equipid", whole(row, "equip_id")},
                                {"equipName", field(row, "name")},
                                {"pinJi", base::Value(pinJi).toInt()},
                                {"uid", field(row, "uid")},
                                {"teamMember", field(row, "teamMember")},
                                {"memberPos", field(row, "memberPos")},
                                {"qianhuaLevel", whole(row, "level")},
                                {"attr", whole(row, "attr")},
                                {"attrType", field(row, "attrType")},
                                {"stones", listOrNull(field(row, "stones"))}});
}

} // namespace

void EquipDataManager::getEquipChongZhuData()
{
    if (selectEquip_.isNullish()) {
        qz::common::Debug::qzTrace("EquipDataManager.getEquipChongZhuData: no piece is selected");
        return;
    }
    // The record is left in equipChongZhuData rather than returned. Without a selection the method
    // stops earlier, and the record built before remains.
    equipChongZhuData = pieceRecord(selectEquip_, effectiveGrade(selectEquip_));
    equipChongZhuData.set("recasts", listOrNull(field(selectEquip_, "recasts")));
}

void EquipDataManager::getEquipXiangQianInfo()
{
    if (selectEquip_.isNullish()) {
        qz::common::Debug::qzTrace("EquipDataManager.getEquipXiangQianInfo: no piece is selected");
        return;
    }
    // The table grade: advancing does not lower it here.
    equipXiangQianData = pieceRecord(selectEquip_, field(selectEquip_, "apt").toNumber());
    equipXiangQianData.set("advanceLevel", 0);
}

void EquipDataManager::getEquipAdvanceInfo()
{
    // Advancing shares equipXiangQianData with the gem screen and differs only in the advance
    // level, which the first call sets to 0 and the next line replaces. The last of the two
    // methods called decides what the record says.
    getEquipXiangQianInfo();
    if (!equipXiangQianData.isNullish()) equipXiangQianData.set("advanceLevel", whole(selectEquip_, "advanceLevel"));
}

std::vector<EquipDataManager::Equip> EquipDataManager::matches(std::int32_t itemId, std::int32_t maxStrength,
                                                               std::int32_t teamMember) const
{
    std::vector<Equip> found;
    if (const auto bag = ManagerSupport::stored<EquipBagData>(BAG)) {
        for (const auto& equip : bag->equips) {
            // maxStrength is inclusive and the wearer must match exactly, so -1 finds only pieces
            // nobody wears. Matches keep the order of the bag, which getEquipDataByItemId relies
            // on when it takes the first.
            if (equip && equip->itemid == itemId && equip->strength <= maxStrength && equip->teamMember == teamMember) {
                found.push_back(equip);
            }
        }
    }
    return found;
}

EquipDataManager::Equip EquipDataManager::getEquipDataByItemId(std::int32_t itemId, std::int32_t maxStrength,
                                                               std::int32_t teamMember)
{
    const auto found = matches(itemId, maxStrength, teamMember);
    return found.empty() ? nullptr : found.front();
}

std::int32_t EquipDataManager::getEquipCountByItemId(std::int32_t itemId, std::int32_t maxStrength,
                                                     std::int32_t teamMember)
{
    const auto equip = getEquipDataByItemId(itemId, maxStrength, teamMember);
    return equip ? equip->quantity : 0;
}

EquipDataManager::Equip EquipDataManager::getEquipDataByItemIdWidthMinLossForPlayer(std::int32_t itemId,
                                                                                    std::int32_t maxStrength,
                                                                                    std::int32_t teamMember)
{
    auto found = matches(itemId, maxStrength, teamMember);
    // Orders by strength and then by refining level, so the piece with the least invested comes
    // first: among (5, 2), (5, 0) and (8, 0) it picks (5, 0). The stable sort lets bag order
    // decide between equals. Only the local vector is sorted, and the stored bag keeps its order.
    std::stable_sort(found.begin(), found.end(), [](const Equip& a, const Equip& b) {
        return a->strength != b->strength ? a->strength < b->strength : a->jingLianLevel < b->jingLianLevel;
    });
    return found.empty() ? nullptr : found.front();
}

} // namespace qz::ui::data
