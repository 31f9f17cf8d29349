#pragma once
// The fight data manager (DataCenter::fightData): the battle report the server sent last, whether
// the fight page shows it again as a replay, and the robbery result's three lottery cards. The
// fight listener writes the report and clears the flag; the robbery result sets the flag and
// writes the cards in place.
#include "qz/game/dataCenter/managers/IFightDataManager.h"

#include "base/Object.h"
#include "base/Value.h"

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class FightDataManager final : public base::Object, public managers::IFightDataManager {
public:
    managers::Rec<managers::fight::FightReport> fightPeportData() const override { return fightResult_; }
    void setFightPeportData(managers::Rec<managers::fight::FightReport> value) override
    {
        fightResult_ = std::move(value);
    }
    bool replay() const override { return isReplay_; }
    void setReplay(bool value) override { isReplay_ = value; }
    base::Value lottery() const override { return lotteryData_; }
    void setLottery(base::Value value) override { lotteryData_ = std::move(value); }

private:
    managers::Rec<managers::fight::FightReport> fightResult_;
    bool isReplay_ = false;
    base::Value lotteryData_ = base::Value::array({base::Value(), base::Value(), base::Value()});
};

} // namespace qz::ui::data
