#pragma once
// The feast's chosen member ({roleid, potentialOfTea, totalPotentialOfTea}), written by the member
// picker and kept for the rest of the run; null until a member is chosen. One instance, held by
// the data centre as kaorouData.
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"

namespace qz::ui::displays::qiyu::kaorou {

class KaoRouDataManager final : public base::Object, public game::dataCenter::managers::IKaoRouDataManager {
public:
    const base::Value& dianCanData() const override { return dianCanData_; }
    void setDianCanData(base::Value value) override { dianCanData_ = std::move(value); }

private:
    base::Value dianCanData_ = nullptr;
};

} // namespace qz::ui::displays::qiyu::kaorou
