#pragma once
// The eight gates' data holder (DataCenter::bamenData), one instance shared by every awakening page
// and the eight-gates event: the practice state of the member an awakening page shows, and what a
// practice position (gate `step`, level within the gate) gives and costs, read from record
// "practice" of table "Train":
//
//   bamen->practiceData = practice;            // binding an awakening page
//   const base::Value next = bamen->getNowAttr();  // {NeedForce, attrType, attrValue} or null
//
// A gate has 240 levels; level 240 waits for its talent to be opened; step 8 means every gate is
// open. Attribute types are 1-based: type t names entry t - 1 of AttrType ("hp" ... "pozhao"),
// which is also the name of the attribute's icon, and entry t - 1 of AttrName (its Chinese name).
// Without practice state every query answers null or false (isOpenTelant too). A gate or level the
// table lacks gives null from getAttr and "" from getPartAddAttr, traced. The talents come from the same table:
// record "talent" (talent records by id: name, desc, actives) and "defaultActiveTalents" (the
// talent id that opening gate `step` gives, by step).
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/IBaMenManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qz::net::data::train {
class PracticeData;
}

namespace qz::ui::displays::qiyu::bamen {

class BaMenManager final : public base::Object, public game::dataCenter::managers::IBaMenManager {
public:
    static constexpr std::int32_t LEVELS = 240;

    // The state every query reads; null until an awakening page sets it.
    std::shared_ptr<net::data::train::PracticeData> practiceData;
    // Set by the awakening pages while a full gate waits to be opened.
    bool hasTelant = false;
    static constexpr std::array<const char*, 10> AttrType = {"hp",      "attack", "define",    "mp",     "baoji",
                                                             "fangbao", "shanbi", "mingzhong", "gedang", "pozhao"};

    static constexpr std::array<const char*, 10> AttrName = {"血",   "攻",   "防",   "气",   "暴击",
                                                             "防爆", "闪避", "命中", "格挡", "破招"};

    // The key of a 1-based attribute type; "" outside 1-10.
    static std::string attrKey(std::int32_t type);
    // The display name of a 1-based attribute type; "" outside 1-10.
    static std::string attrNameOf(std::int32_t type);

    // Record "practice" of table "Train" (attrNode, arrtFix, the part gains by level + 1); null
    // without the table.
    const base::Value& levelAttrs();
    // Whether talent `id` is among the opened talents of the practice state; false without it.
    bool isOpenTelant(std::int32_t id) const;
    // The part gain of gate `step`, level `level`: the attribute's name, "+" and the amount, as
    // the table gives it for gate 0, floored after the gate's PartFix percentage for the others
    // ("血+2.5", "攻+3").
    std::string getPartAddAttr(std::int32_t step, std::int32_t level);

    // The node of gate `step`, level `level`: the table's own node for gate 0, else a new
    // {NeedForce + ForceFix, attrType, attrValue + BaseFix (types 1-4) or AdvFix (5-10)} with the
    // fixes of gate step - 1. Null without the table or the node.
    base::Value getAttr(std::int32_t step, std::int32_t level);
    // The next practice's node; null without state, at level 240 and once every gate is open.
    base::Value getNowAttr();
    // The previous position's node (level 239 of the same gate at level 0); null without state and
    // once every gate is open.
    base::Value getLastAttr();
    // The talent records by id (record "talent" of "Train"); null without the table.
    const base::Value& telentObj();
    // The talent id of each step (record "defaultActiveTalents"); null without the table.
    const base::Value& telentObjArr();
    // The talent record that opening gate `step` gives; null when the step, its id or the record
    // is missing.
    base::Value talentOfStep(std::int32_t step);
    // Every gate is open (step above 7).
    bool isOver() const;
    // A gate has just been opened (step above 0, level 0).
    bool isNextStep() const;
    // The current gate is full (level 240).
    bool isNeedOpenTelant() const;

private:
    base::Value levelAttrs_;
    base::Value telentObj_;
    base::Value telentObjArr_;
};

} // namespace qz::ui::displays::qiyu::bamen
