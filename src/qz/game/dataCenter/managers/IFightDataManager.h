#pragma once
// The fight data manager.
// Reached as DataCenter::fightData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IFightDataManager {
public:
    virtual ~IFightDataManager() = default;

    // The report being shown.
    virtual Rec<fight::FightReport> fightPeportData() const = 0;
    virtual void setFightPeportData(Rec<fight::FightReport> value) = 0;

    // The report is a replay.
    virtual bool replay() const = 0;
    virtual void setReplay(bool value) = 0;

    // The robbery result's three lottery cards: one list, made once, written in place.
    virtual base::Value lottery() const = 0;
    virtual void setLottery(base::Value value) = 0;
};

} // namespace qz::game::dataCenter::managers
