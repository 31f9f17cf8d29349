#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"

#include "qz/common/dat/DatTool.h"
#include "qz/net/data/train/TrainRecords.h"

namespace qz::ui::displays::qiyu::bamen {

std::string BaMenManager::attrKey(std::int32_t type)
{
    return type >= 1 && type <= std::int32_t(AttrType.size()) ? AttrType[std::size_t(type - 1)] : "";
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
    if (attrs.isNullish() || level < 0 || step < 0) return nullptr;
    const base::Value node = attrs.get("attrNode").at(std::size_t(level));
    if (node.isNullish()) return nullptr;
    if (step == 0) return node;
    const base::Value fix = attrs.get("arrtFix").at(std::size_t(step - 1));
    const auto fixOf = [&fix](const char* name) { return fix.isNullish() ? 0.0 : fix.get(name).toNumber(); };
    const bool advanced = node.get("attrType").toInt() > 4;
    return base::Value::object(
        {{"NeedForce", node.get("NeedForce").toNumber() + fixOf("ForceFix")},
         {"attrType", node.get("attrType")},
         {"attrValue", node.get("attrValue").toNumber() + fixOf(advanced ? "AdvFix" : "BaseFix")}});
}

base::Value BaMenManager::getNowAttr()
{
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
    return practiceData && practiceData->telantInfo && practiceData->telantInfo->step > 7;
}

bool BaMenManager::isNextStep() const
{
    return practiceData && practiceData->telantInfo && practiceData->telantInfo->step >= 1 &&
           practiceData->telantInfo->level == 0;
}

bool BaMenManager::isNeedOpenTelant() const
{
    return practiceData && practiceData->telantInfo && practiceData->telantInfo->level == LEVELS;
}

} // namespace qz::ui::displays::qiyu::bamen
