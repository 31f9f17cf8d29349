/*
 * Sends the requests for Fumo pieces, merges the replies into the stored bag and the team record,
 * and builds the rows of the bag and selection lists. A strengthening reply is first compared with
 * the selected row in selectFumo_, then merged and delivered, and the row is raised only if the
 * level went up. That row is shared state: the selection list leaves its piece out, and the next
 * reply is judged against the level written to it. Fragment changes and effect endings are handed
 * to EquipRules.
 */
#include "qz/ui/data/FumoDataManager.h"

#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/FumoProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SortOn.h"

#include <string>

namespace qz::ui::data {

namespace {

using net::data::player::EquipData;
using net::data::player::FumoBagData;
using net::data::player::FumoData;
using net::data::player::TeamRes;

constexpr std::string_view BAG = "fumo_bag_data";

// The piece's "Fumo" record; null (traced) when the table has none.
base::Value fumoRecord(std::int32_t itemId)
{
    const base::Value record = qz::common::dat::DatTool::getDatObj("Fumo", itemId);
    if (record.isNullish()) qz::common::Debug::qzTrace("FumoDataManager: no Fumo record for " + std::to_string(itemId));
    return record;
}

// The piece as the team record's members hold their fitted pieces.
std::shared_ptr<EquipData> asWorn(const std::shared_ptr<FumoData>& piece)
{
    // The team record gets an object of its own, while the bag holds the piece itself. The list is
    // named combines on one type and fmcombines on the other, so it is assigned separately.
    auto worn = base::make<EquipData>();
    worn->fromObject(ManagerSupport::plain(piece));
    worn->fmcombines.array = piece->combines.array;
    return worn;
}

} // namespace

void FumoDataManager::requestOpenBag()
{
    common::Loading::showLoading(10, "");
    if (const auto client = ManagerSupport::client("requestOpenBag")) client->modFumo()->requestOpenBag();
}

void FumoDataManager::requestChangeEquip(std::int32_t teamMember, std::int32_t equipPos, const std::string& uid)
{
    // This goes through the team module, unlike the bag and strengthening requests, and shows no
    // busy indicator.
    if (const auto client = ManagerSupport::client("requestChangeEquip")) {
        client->modTeam()->requestChangeEquip(teamMember, equipPos, uid);
    }
}

void FumoDataManager::requestStrength(std::int32_t teamMember, std::int32_t memberPos, const std::string& uid)
{
    // onStrengthResult hides this indicator first thing, whether or not the level went up.
    common::Loading::showLoading(10, "");
    if (const auto client = ManagerSupport::client("requestStrength")) {
        client->modFumo()->requestStrength(teamMember, memberPos, uid);
    }
}

void FumoDataManager::onStrengthResult(const Fumo& result)
{
    common::Loading::hideLoading();
    // The piece asked for, as the strengthening page shows it.
    const base::Value uid = ManagerSupport::property(selectFumo_, "uid");
    const bool asked = result && !selectFumo_.isNullish() && uid.isString() && result->uid == uid.asString();
    // Settled before updateLevelUpEquip writes the new level into the row, after which the two
    // would be equal. With the row at 4, a reply of 5 counts as raised and a reply of 4 does not;
    // nor does a reply for another uid or with nothing selected.
    const bool raised = asked && result->strength > ManagerSupport::property(selectFumo_, "level").toNumber();
    if (!result) qz::common::Debug::qzTrace("FumoDataManager.onStrengthResult: no piece");
    if (result) {
        // The returned piece is merged even when its level did not rise, so the stored records
        // follow the reply in both cases.
        updateFumoData(result);
        strengthResult = result;
    }
    if (!raised) {
        // Refused: the piece stays at its level.
        game::handlers::GameHandle::getInstance().addSystemNotice(STRENGTH_REFUSED);
        return;
    }
    updateLevelUpEquip(result);
    if (const auto page = Screens::calls<FumoStrengthenWindowCalls>(Screens::onStage("FumoStrengthenWindow")))
        page->refreshData();
}

void FumoDataManager::updateFumoData(const Fumo& piece)
{
    if (!piece) {
        qz::common::Debug::qzTrace("FumoDataManager.updateFumoData: no piece");
        return;
    }
    if (const auto bag = ManagerSupport::stored<FumoBagData>(BAG)) {
        EquipRules::replaceByUid(bag->fumos, piece);
        ManagerSupport::deliver(BAG, bag);
    }
    // A teamMember of -1 means nobody wears the piece, so there is no member slot to fill. The bag
    // has been updated by then.
    if (piece->teamMember == -1) return;
    if (const auto team = ManagerSupport::stored<TeamRes>("teamRes"); team && EquipRules::wear(*team, asWorn(piece))) {
        ManagerSupport::deliver("teamRes", team);
    }
}

void FumoDataManager::onOpenFragmentBag(const managers::Rec<managers::player::FragmentBagData>& bag)
{
    // Replaces the whole record; updateFragment later merges single changes into the one stored
    // under this name.
    ManagerSupport::deliver("FragmentBagData", bag);
}

void FumoDataManager::onUpdateFragmentInfo(const managers::Rec<managers::player::SoulData>& fragment)
{
    // The callback holds a bare this, so it must not run after the manager is gone.
    EquipRules::updateFragment(effect_, fragment, selectFragment, [this](std::int32_t key) { onHechengOver(key); });
}

void FumoDataManager::oneEffectStopHandler(std::int32_t)
{
    EquipRules::showStrengthResult();
}

void FumoDataManager::oneEffectStopAuto(std::int32_t)
{
    EquipRules::strengthAgain();
}

void FumoDataManager::onHechengOver(std::int32_t)
{
    // The effect slot has cleared and forgotten the merge effect; nothing follows it here.
}

void FumoDataManager::updateLevelUpEquip(const Fumo& piece)
{
    // The uid is not compared here; onStrengthResult has already matched it, and any other caller
    // must do the same. The row is changed in place, so whoever shares it sees the new level and
    // price.
    if (!piece || selectFumo_.isNullish()) return;
    selectFumo_.set("level", piece->strength);
    selectFumo_.set("price", piece->shenjia);
}

FumoDataManager::List FumoDataManager::getFumoBagDataList(const Bag& bag, const base::Value&, std::int32_t poolid,
                                                          std::int32_t kind, std::int32_t index, bool autoSelect)
{
    // Cleared before the bag is checked, so even an empty list drops the last result.
    strengthResult = nullptr;
    base::Value rows = base::Value::array();
    if (!bag) return ManagerSupport::collection(rows);
    for (const auto& piece : bag->fumos) {
        if (!piece || (kind != -1 && getEquipType(piece->itemid) != kind)) continue;
        if (index == 3 && piece->teamMember != -1) continue;
        const base::Value record = fumoRecord(piece->itemid);
        if (record.isNullish()) continue;
        rows.push(base::Value::object({{"name", record.get("name")},
                                       {"level", piece->strength},
                                       {"price", piece->shenjia},
                                       {"attrType", getEquipTypeName(piece->itemid)},
                                       {"poolid", poolid},
                                       {"uid", ManagerSupport::property(piece, "uid")},
                                       {"teamMember", piece->teamMember},
                                       {"memberPos", piece->memberPos},
                                       {"teamMemberName", EquipRules::memberName(piece->teamMember)},
                                       {"content", piece},
                                       {"equip_id", piece->itemid},
                                       {"index", index},
                                       {"itemSelected", false}}));
    }
    // Highest level first; at equal levels worn pieces come before unworn ones, whose teamMember
    // is -1. Index 3 then turns this round, so levels 9, 7, 5 become 5, 7, 9.
    sortOn(rows, {{"level", SortKey::Numeric, true}, {"teamMember", SortKey::Numeric, true}});
    if (index == 3) EquipRules::reverse(rows);
    // Runs after the reversal, so with index 3 the ticks fall on the lowest levels. The grade test
    // is off because these rows carry no apt.
    if (autoSelect) EquipRules::autoSelect(rows, false);
    return ManagerSupport::collection(rows);
}

FumoDataManager::List FumoDataManager::getEquipSelectListData(const Bag& bag, const base::Value&, std::int32_t poolid,
                                                              std::int32_t kind, bool useRank, bool descending)
{
    base::Value rows = base::Value::array();
    // Kind -1 uses entry 0 and kinds 0 to 2 use entries 1 to 3. A kind below -1 has no entry,
    // which also keeps the index from wrapping round.
    const auto rank = kind >= -1 ? ListRank::of(static_cast<std::size_t>(kind + 1)) : nullptr;
    if (!bag) return ManagerSupport::collection(rows);
    for (const auto& piece : bag->fumos) {
        if (!piece || (kind != -1 && getEquipType(piece->itemid) != kind)) continue;
        const base::Value record = fumoRecord(piece->itemid);
        if (record.isNullish()) continue;
        if (!ListRank::keeps(rank.get(), useRank && kind != -1, record.get("aptitude").toInt())) continue;
        if (EquipRules::isSelected(selectFumo_, piece->uid)) continue;
        // Strength 1 is the bare table value, so growth counts from the second level: base 100
        // with add 12 at strength 5 gives 100 + 4 x 12 = 148. rate grows the same way.
        const double steps = piece->strength - 1;
        rows.push(
            base::Value::object({{"FumoId", piece->itemid},
                                 {"name", record.get("name")},
                                 {"level", piece->strength},
                                 {"price", piece->shenjia},
                                 {"attr", record.get("base").toNumber() + steps * record.get("add").toNumber()},
                                 {"rate", record.get("rate").toNumber() + steps * record.get("rate_add").toNumber()},
                                 {"attrType", getEquipTypeName(piece->itemid)},
                                 {"teamMember", piece->teamMember},
                                 {"memberPos", piece->memberPos},
                                 {"teamMemberName", EquipRules::memberName(piece->teamMember)},
                                 {"poolid", poolid},
                                 {"uid", ManagerSupport::property(piece, "uid")}}));
    }
    // One direction serves both keys, so at equal levels unworn pieces come last when descending
    // and first when ascending. Unlike the aptitude filter, useRank is passed on here for kind -1
    // as well.
    const bool down = ListRank::descending(rank.get(), useRank, descending);
    sortOn(rows, {{"level", SortKey::Numeric, down}, {"teamMember", SortKey::Numeric, down}});
    return ManagerSupport::collection(rows);
}

} // namespace qz::ui::data
