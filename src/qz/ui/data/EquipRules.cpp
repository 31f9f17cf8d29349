/*
 * Works out equipment values from the data tables and carries strengthening and fragment results
 * into the stored records and the screens. strengthened and strengthAgain form a loop around the
 * strengthening window's autoStrengthObj: the first clears it to stop, the second sends the next
 * request while it is still set. updateFragment and wear change stored objects in place;
 * updateFragment delivers its bag itself, while wear leaves delivery to the caller and reports
 * whether anything changed.
 */
#include "qz/ui/data/EquipRules.h"

#include "base/Numbers.h"
#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qz::ui::data {

namespace {

using net::data::player::EquipData;
using net::data::player::FragmentBagData;
using net::data::player::SoulData;
using net::data::player::TeamRes;
using skills::effects::EffectFactory;

double number(const base::Value& record, std::string_view name)
{
    return record.get(name).toNumber();
}

} // namespace

base::Value EquipRules::getEquipTypeName(std::int32_t itemId)
{
    switch (getEquipType(itemId)) {
    case 0: return "attack";
    case 1: return "define";
    case 2: return "hp";
    default: return nullptr;
    }
}

double EquipRules::attribute(const base::Value& record, double strength, double advance, AdvanceEntries* used)
{
    const double aptitude = number(record, "aptitude");
    const double base = number(record, "base");
    const double add = number(record, "add");
    // Strength counts from 1, so strength 1 gives the bare base value. This path ignores advance
    // and leaves used as the caller passed it.
    if (aptitude <= 1) return base + (strength - 1) * add;
    const base::Value table = qz::common::dat::DatTool::getDatObj("ZhuangBei_advance", record.get("type"));
    // Five advance levels move the piece one grade, and the entries are numbered by grade.
    // Aptitude 3 at advance 2 has k = 0 and reads entry 2; at advance 7, k = 1, so first is entry
    // 1 and second is entry 2.
    const double k = std::floor(advance / 5);
    base::Value first = ManagerSupport::numberedEntry(table, aptitude - 1 - k);
    if (used) used->first = first;
    if (advance < 5) {
        return base + number(first, "baseGrow") * advance + (strength - 1) * (add + number(first, "addGrow") * advance);
    }
    const base::Value second = ManagerSupport::numberedEntry(table, aptitude - k);
    if (used) used->second = second;
    // At the last grade there is no entry below: aptitude 2 at advance 5 would need entry 0, so
    // entry 1 serves as both.
    if (aptitude - 1 - k < 1) {
        first = second;
        if (used) used->first = second;
    }
    // second holds the totals for the completed fives and first the growth since: advance 7 takes
    // baseEnd plus 2 times baseGrow.
    const double step = std::fmod(advance, 5);
    return number(second, "baseEnd") + number(first, "baseGrow") * step +
           (strength - 1) * (number(second, "addEnd") + number(first, "addGrow") * step);
}

double EquipRules::strengthPrice(std::int32_t strength, const base::Value& selection)
{
    if (selection.isNullish()) return base::NaN;
    const base::Value apt = ManagerSupport::property(selection, "apt");
    const double grade = apt.isNumber() ? apt.toNumber() : base::NaN;
    const std::int32_t kind = getEquipType(ManagerSupport::property(selection, "equip_id").toInt());
    // The grade becomes an array index below, so NaN, fractions and values outside the table must
    // be turned away before the cast.
    if (!(grade >= 0 && grade < STRENGTH_MULTI.size() && grade == std::trunc(grade)) || kind < 0 || kind > 2) {
        return base::NaN;
    }
    const base::Value prices = qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_strength");
    const base::Value price = prices.get(std::to_string(strength));
    if (!price.isNumber()) return base::NaN;
    // With a table price of 101, a grade 3 weapon costs 101 x 4.5 = 454.5, cut to 454. Grade 0 has
    // multipliers of 0 and so costs 0, which is finite and does not stop automatic strengthening.
    return std::trunc(price.toNumber() * STRENGTH_MULTI[static_cast<std::size_t>(grade)][kind]);
}

void EquipRules::strengthened(EffectSlot& slot, std::int32_t itemId, std::int32_t strength,
                              const base::Value& selection, End shown, End next)
{
    // strength is the level just reached, so the price tested is that of the next step. A player
    // of level 20 stops at 60; without player data the run stops too.
    if (!EquipStrengthenWindowCalls::autoStrengthObj().isNullish()) {
        const auto* data = ManagerSupport::dataCenter();
        const auto player = data ? data->player : nullptr;
        const double price = strengthPrice(strength, selection);
        if (!player || strength >= 3 * player->level || !std::isfinite(price) || player->yinbi < price) {
            EquipStrengthenWindowCalls::setAutoStrengthObj(nullptr);
        }
    }
    // Read after the block above, which may have cleared it; an earlier reading would pick next
    // for a run that has just ended.
    const bool again = !EquipStrengthenWindowCalls::autoStrengthObj().isNullish();
    const std::int32_t level = selection.isNullish() ? strength : ManagerSupport::property(selection, "level").toInt();
    // The gain is measured against the row's old level, so the row must not be updated before this
    // call: row level 12 and strength 14 give 2, an updated row gives 0.
    const base::Value effect = base::Value::object({{"equipId", itemId}, {"level", strength - level}});
    slot.play(EffectFactory::KEY_QiangHua, effect, again ? std::move(next) : std::move(shown));
    common::Loading::hideLoading();
}

void EquipRules::showStrengthResult()
{
    ManagerSupport::swapPage("02010202");
    const auto page = Screens::calls<EquipStrengthResultPageCalls>(Screens::onStage("EquipStrengthResultPage"));
    if (page) page->refreshData();
}

void EquipRules::strengthAgain()
{
    // The run can be stopped while the effect plays, so the piece is read afresh here.
    const base::Value piece = EquipStrengthenWindowCalls::autoStrengthObj();
    if (piece.isNullish()) {
        qz::common::Debug::qzTrace("EquipRules.strengthAgain: automatic strengthening was stopped meanwhile");
    } else if (const auto client = ManagerSupport::client("requestStrength")) {
        const base::Value uid = ManagerSupport::property(piece, "uid");
        client->modEquip()->requestStrength(ManagerSupport::property(piece, "teamMember").toInt(),
                                            ManagerSupport::property(piece, "memberPos").toInt(),
                                            uid.isNullish() ? std::nullopt : std::optional(uid.toString()));
    }
    const auto page = Screens::calls<EquipStrengthResultPageCalls>(Screens::onStage("EquipStrengthResultPage"));
    if (page) page->refreshData();
    const auto window = Screens::calls<EquipStrengthenWindowCalls>(Screens::onStage("EquipStrengthenWindow"));
    if (window) window->refreshData();
    common::Loading::showLoading(10, "");
}

void EquipRules::updateFragment(EffectSlot& slot, const std::shared_ptr<SoulData>& fragment,
                                std::shared_ptr<SoulData>& selected, End merged)
{
    const auto bag = ManagerSupport::stored<FragmentBagData>("FragmentBagData");
    if (!bag || !fragment) return;
    auto& fragments = bag->fragments.array;
    auto at = fragments.begin();
    while (at != fragments.end() && !(*at && (*at)->id == fragment->id)) ++at;
    if (at == fragments.end()) {
        fragments.push_back(fragment);
    } else {
        // Compared while the old count is still in the bag. Going from 50 to 20 plays the effect
        // and keeps the entry, 20 to 0 plays it and removes the entry, 20 to 25 just replaces it.
        if (fragment->count < (*at)->count) {
            selected = fragment;
            slot.play(EffectFactory::KEY_EquipHeCheng,
                      base::Value::object({{"equipId", static_cast<double>(fragment->id) + 9000000}}),
                      std::move(merged));
        }
        if (fragment->count <= 0) {
            fragments.erase(at);
        } else {
            *at = fragment;
        }
    }
    ManagerSupport::deliver("FragmentBagData", bag);
}

std::string EquipRules::memberName(std::int32_t teamMember)
{
    const auto* data = ManagerSupport::dataCenter();
    return data && data->teamData ? data->teamData->getMemberName(teamMember) : std::string();
}

void EquipRules::reverse(const base::Value& rows)
{
    // The copy is needed because rows is overwritten from the front: without it a, b, c would end
    // as c, b, c.
    const std::vector<base::Value> elements = rows.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) rows.set(i, elements[elements.size() - 1 - i]);
}

void EquipRules::autoSelect(const base::Value& rows, bool gradesToo)
{
    // Ten limits the rows looked at, not the ticks: three accessories among them leave at most
    // seven ticked. The rows must already be in their final order.
    const std::size_t count = std::min<std::size_t>(10, rows.length());
    for (std::size_t i = 0; i < count; ++i) {
        const base::Value row = rows.at(i);
        const double apt = row.get("apt").toNumber();
        if (gradesToo && (apt == 1 || apt == 2)) continue;
        if (getEquipType(row.get("equip_id").toInt()) != 2) row.set("itemSelected", true);
    }
}

bool EquipRules::isSelected(const base::Value& selection, const std::optional<std::string>& uid)
{
    if (selection.isNullish() || !uid) return false;
    const base::Value selected = ManagerSupport::property(selection, "uid");
    return selected.isString() && selected.asString() == *uid;
}

bool EquipRules::wear(TeamRes& team, const std::shared_ptr<EquipData>& piece)
{
    if (!team.team) return false;
    auto& members = team.team->members.array;
    if (!piece || piece->teamMember < 0 || static_cast<std::size_t>(piece->teamMember) >= members.size() ||
        !members[piece->teamMember]) {
        qz::common::Debug::qzTrace("EquipRules.wear: the team has no member " +
                                   std::to_string(piece ? piece->teamMember : -1));
        return false;
    }
    auto& equips = members[piece->teamMember]->equips.array;
    for (auto& entry : equips) {
        // Matched by memberPos and not by uid, because a newly worn piece has to displace whatever
        // held the slot.
        if (entry && entry->memberPos == piece->memberPos) {
            entry = piece;
            return true;
        }
    }
    equips.push_back(piece);
    return true;
}

} // namespace qz::ui::data
