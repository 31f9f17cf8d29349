#pragma once
// The records of the training module: the practice room's state after each step (with its
// counters) and a hero's gate practice (with the hero's progress, a PracticeInfoData).
#include "base/Object.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/train/PracticeInfoData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::train {

// The practice room's counters.
class TrainInfoData : public Record<TrainInfoData> {
public:
    // Practice times left.
    std::int32_t lastTimes = 0;
    std::int32_t incTimes = 0;
    std::int32_t doubleTimes = 0;
    // Falls to 0 when the run ends.
    std::int32_t doubleNum = 0;
    std::int32_t lastTime = 0;

    QZ_FIELDS(lastTimes, incTimes, doubleTimes, doubleNum, lastTime);
};

// The practice room after a step, a query or buying times.
class TrainData : public Record<TrainData> {
public:
    // The kind of the reply, as the server gives it.
    std::optional<std::string> type;
    // The counters; all zeros when the reply has none.
    std::shared_ptr<TrainInfoData> trainInfo = base::make<TrainInfoData>();
    // Cultivation points gained.
    std::int32_t gain = 0;
    // The doubling outcome of the step.
    std::int32_t double_ = 0;

    QZ_FIELDS(type, trainInfo, gain, (double_, "double"));
};

// A hero's gate practice: the step's outcome and the hero's progress after it.
class PracticeData : public Record<PracticeData> {
public:
    std::int32_t suc = 0;
    std::optional<std::string> type;
    // The progress; an empty one when the reply has none.
    std::shared_ptr<PracticeInfoData> telantInfo = base::make<PracticeInfoData>();

    QZ_FIELDS(suc, type, telantInfo);
};

} // namespace qz::net::data::train
