#pragma once
// What the equipment manager (DataCenter::equipData) and the enchantment manager
// (DataCenter::fumoData) do the same way, written once for both:
//
// - a piece's kind from the ten-thousands digit of its item id (1 weapon, 2 armour, 3 accessory,
//   kinds 0-2) and the kind's attribute name;
// - the attribute value of an equipment table record at a strength and advance level;
// - the silver price of the next strengthening, and the strengthening effect that goes on into
//   automatic strengthening while the strengthening window's `autoStrengthObj` is set and the next
//   price is affordable;
// - an equipment fragment's change merged into "FragmentBagData", with the merge effect;
// - a piece put in place of the one of its uid in a bag, and in its member's slot of "teamRes".
//
//   if (const auto kind = EquipRules::getEquipType(id); kind == 0) ...   // a weapon
#include "base/Value.h"
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/ui/data/EffectSlot.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::player {
class EquipData;
class SoulData;
class TeamRes;
} // namespace qz::net::data::player

namespace qz::ui::data {

class EquipRules {
public:
    EquipRules() = delete;

    // The strengthening price multipliers, by the piece's grade (0-4) and then its kind (0-2).
    static constexpr std::array<std::array<double, 3>, 5> STRENGTH_MULTI = {{
        {0, 0, 0},
        {6, 3, 7},
        {6, 3, 7},
        {4.5, 2, 6},
        {3, 1, 4},
    }};

    // The kind of an equipment or enchantment id: its ten-thousands digit minus 1 (0 weapon,
    // 1 armour, 2 accessory; anything else for the other digits).
    static constexpr std::int32_t getEquipType(std::int32_t itemId) { return itemId / 10000 % 10 - 1; }
    // "attack", "define" or "hp" for kinds 0, 1 and 2; null for any other kind.
    static base::Value getEquipTypeName(std::int32_t itemId);

    // The advance-table entries the last attribute value was computed with (null when none).
    struct AdvanceEntries {
        base::Value first = nullptr;
        base::Value second = nullptr;
    };
    // The attribute value of the "ZhuangBei" record `record` at strength `strength` and advance
    // level `advance`, in floating point: grade 1 (or better) grows by `add` per level; the other
    // grades read their "ZhuangBei_advance" entries (the grade reached by advancing, and the one
    // below), which are left in `used`. Missing numbers give NaN.
    static double attribute(const base::Value& record, double strength, double advance, AdvanceEntries* used = nullptr);

    // The silver price of strengthening from `strength`: the "ZhuangBei_strength" price of that level
    // times STRENGTH_MULTI for the selected row's `apt` and the kind of its `equip_id`, truncated.
    // NaN when there is no row, no numeric `apt`, a grade outside 0-4, a kind outside 0-2 or no
    // price for the level.
    static double strengthPrice(std::int32_t strength, const base::Value& selection);

    using End = EffectSlot::End;
    // After a strengthening result of `itemId` at `strength` has been merged: stops automatic
    // strengthening (clears `autoStrengthObj`) when the strength reached 3 x the player's level,
    // when the next price is not a number or when the player's silver is below it; then plays the
    // strengthening effect on `slot` with the levels gained over the selected row's `level` (0
    // without a row), hides the busy indicator, and ends with `next` while automatic strengthening
    // is still on, else with `shown`.
    static void strengthened(EffectSlot& slot, std::int32_t itemId, std::int32_t strength, const base::Value& selection,
                             End shown, End next);
    // The end of a strengthening effect: the result page, refreshed.
    static void showStrengthResult();
    // The end of a strengthening effect during automatic strengthening: the next strengthening of
    // `autoStrengthObj` (equipment module), the result page and the window refreshed, the busy
    // indicator shown.
    static void strengthAgain();

    // One fragment's new count merged into the stored "FragmentBagData", which is then delivered;
    // nothing without a stored bag. A held fragment whose count went down plays the merge effect
    // (ending with `merged`) and is recorded in `selected`; one at 0 or less leaves the bag; a new
    // one is appended.
    static void updateFragment(EffectSlot& slot, const std::shared_ptr<net::data::player::SoulData>& fragment,
                               std::shared_ptr<net::data::player::SoulData>& selected, End merged);

    // The list rules both managers' rows follow:
    // the name of the hero in member slot `teamMember` (the line-up manager's), "" for none;
    static std::string memberName(std::int32_t teamMember);
    // the rows of an array in reverse order;
    static void reverse(const base::Value& rows);
    // ticks (`itemSelected`) the first ten rows that are not accessories (kind of `equip_id`), with
    // `gradesToo` only those whose `apt` is neither 1 nor 2;
    static void autoSelect(const base::Value& rows, bool gradesToo);
    // whether the selected row (a screen's selection) is the piece of that uid.
    static bool isSelected(const base::Value& selection, const std::optional<std::string>& uid);

    // Puts `piece` in place of the first entry of `list` with its uid, or appends it.
    template <class T>
    static void replaceByUid(net::data::ArrayObj<T>& list, const std::shared_ptr<T>& piece)
    {
        for (auto& entry : list.array) {
            if (entry && entry->uid == piece->uid) {
                entry = piece;
                return;
            }
        }
        list.array.push_back(piece);
    }
    // Puts `piece` in place of the entry of its `memberPos` in the `equips` of member `teamMember`
    // of the team record, or appends it there. False, and nothing changed, when the team has no
    // such member.
    static bool wear(net::data::player::TeamRes& team, const std::shared_ptr<net::data::player::EquipData>& piece);
};

} // namespace qz::ui::data
