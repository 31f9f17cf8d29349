/*
 * Answers questions about gates and levels by combining the "Train" tables with the player's
 * progress in practiceData. The step counts gates from 0, and the level runs up to LEVELS, the
 * value that marks a talent waiting to be opened. Tables are fetched on first use and kept once
 * found. Missing data yields null, an empty string or false, so callers must test what they get.
 */
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"

#include "qz/common/Debug.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/train/TrainRecords.h"

#include <cmath>

namespace qz::ui::displays::qiyu::bamen {

namespace {

void traceMissing(std::string_view what, std::int32_t step, std::int32_t level)
{
    qz::common::Debug::qzTrace("BaMenManager: no " + std::string(what) + " for gate " + std::to_string(step) +
                               " level " + std::to_string(level));
}

} // namespace

// Types count from 1 while the array counts from 0, so type 1 reads entry 0. Any type outside the
// array gives an empty string; attrNameOf works the same way.
std::string BaMenManager::attrKey(std::int32_t type)
{
    return type >= 1 && type <= std::int32_t(AttrType.size()) ? AttrType[std::size_t(type - 1)] : "";
}

std::string BaMenManager::attrNameOf(std::int32_t type)
{
    return type >= 1 && type <= std::int32_t(AttrName.size()) ? AttrName[std::size_t(type - 1)] : "";
}

const base::Value& BaMenManager::levelAttrs()
{
    // Read once the table is there (a data centre made before the tables were loaded reads later).
    if (levelAttrs_.isNullish()) levelAttrs_ = qz::common::dat::DatTool::getDatObj("Train", "practice");
    return levelAttrs_;
}

const base::Value& BaMenManager::telentObj()
{
    if (telentObj_.isNullish()) telentObj_ = qz::common::dat::DatTool::getDatObj("Train", "talent");
    return telentObj_;
}

const base::Value& BaMenManager::telentObjArr()
{
    if (telentObjArr_.isNullish()) telentObjArr_ = qz::common::dat::DatTool::getDatObj("Train", "defaultActiveTalents");
    return telentObjArr_;
}

// Two lookups: the step picks an id from the default list, and that id as text is the key in the
// talent table. Either one missing gives null.
base::Value BaMenManager::talentOfStep(std::int32_t step)
{
    if (step < 0) return nullptr;
    const base::Value id = telentObjArr().at(std::size_t(step));
    if (id.isNullish()) return nullptr;
    const base::Value& talents = telentObj();
    if (!talents.isObject()) return nullptr;
    return talents.get(id.toString());
}

base::Value BaMenManager::getAttr(std::int32_t step, std::int32_t level)
{
    const base::Value& attrs = levelAttrs();
    if (attrs.isNullish()) return nullptr;
    const base::Value node = level < 0 ? base::Value(nullptr) : attrs.get("attrNode").at(std::size_t(level));
    if (step < 0 || node.isNullish()) {
        traceMissing("level node", step, level);
        return nullptr;
    }
    if (step == 0) return node;
    // Step 0 uses the plain node, so the corrections start with step 1 at index 0. A node needing
    // 100 with a ForceFix of 50 comes out as 150.
    const base::Value fix = attrs.get("arrtFix").at(std::size_t(step - 1));
    if (fix.isNullish()) {
        traceMissing("gate fix", step, level);
        return nullptr;
    }
    // Attribute types above 4 take their correction from AdvFix, types up to 4 from BaseFix.
    const bool advanced = node.get("attrType").toInt() > 4;
    return base::Value::object(
        {{"NeedForce", node.get("NeedForce").toNumber() + fix.get("ForceFix").toNumber()},
         {"attrType", node.get("attrType")},
         {"attrValue", node.get("attrValue").toNumber() + fix.get(advanced ? "AdvFix" : "BaseFix").toNumber()}});
}

std::string BaMenManager::getPartAddAttr(std::int32_t step, std::int32_t level)
{
    const base::Value& attrs = levelAttrs();
    const base::Value rec = attrs.isObject() ? attrs.get(std::to_string(level + 1)) : base::Value(nullptr);
    const std::string part = rec.isObject() ? rec.get("partArrt").toString() : std::string();
    const auto comma = part.find(',');
    // The field holds "type,value". Without a comma the type becomes 0, which has no name, so the
    // test below rejects it before the value is read.
    const std::int32_t type = comma == std::string::npos ? 0 : base::Value(part.substr(0, comma)).toInt();
    const std::string name = attrNameOf(type);
    if (step < 0 || name.empty()) {
        traceMissing("part gain", step, level);
        return "";
    }
    double value = base::Value(part.substr(comma + 1)).toNumber();
    if (step != 0) {
        const base::Value fix = attrs.get("arrtFix").at(std::size_t(step - 1));
        if (fix.isNullish()) {
            traceMissing("gate fix", step, level);
            return "";
        }
        // PartFix is a percentage and the result is rounded down: 25 with a PartFix of 50 gives
        // 37.5, shown as 37. Step 0 keeps the table's value unchanged.
        value = std::floor(value * (1 + fix.get("PartFix").toNumber() / 100));
    }
    return name + "+" + base::Value(value).toString();
}

bool BaMenManager::isOpenTelant(std::int32_t id) const
{
    if (!practiceData || !practiceData->telantInfo) return false;
    for (const base::Value& talent : practiceData->telantInfo->telants.array) {
        if (talent.toInt() == id) return true;
    }
    return false;
}

base::Value BaMenManager::getNowAttr()
{
    // While a talent waits to be opened the level equals LEVELS, one past the last index, so there
    // is no current node to return.
    if (!practiceData || !practiceData->telantInfo || isNeedOpenTelant() || isOver()) return nullptr;
    return getAttr(practiceData->telantInfo->step, practiceData->telantInfo->level);
}

base::Value BaMenManager::getLastAttr()
{
    if (!practiceData || !practiceData->telantInfo || isOver()) return nullptr;
    const auto& info = *practiceData->telantInfo;
    return getAttr(info.step, info.level > 0 ? info.level - 1 : LEVELS - 1);
}

bool BaMenManager::isOver() const
{
    // Steps 0 to 7 are the eight gates, so 8 means that all are done.
    return practiceData && practiceData->telantInfo && practiceData->telantInfo->step > 7;
}

bool BaMenManager::isNextStep() const
{
    // Step 0 at level 0 is the very start and follows no finished gate, hence the lower bound of
    // 1.
    return practiceData && practiceData->telantInfo && practiceData->telantInfo->step >= 1 &&
           practiceData->telantInfo->level == 0;
}

bool BaMenManager::isNeedOpenTelant() const
{
    return practiceData && practiceData->telantInfo && practiceData->telantInfo->level == LEVELS;
}

} // namespace qz::ui::displays::qiyu::bamen
