#pragma once
// What the training module's replies are handed to (the game client's training listener); the
// operations carry the names of the processor's handlers.
#include <memory>

namespace qz::net::data::train {
class PracticeData;
class TrainData;
} // namespace qz::net::data::train

namespace qz::net::client::listeners {

class ITrainListener {
public:
    virtual ~ITrainListener() = default;

    // The practice room after starting a run, a step, a query or buying times.
    virtual void handleTrain(const std::shared_ptr<data::train::TrainData>& data) = 0;
    virtual void handleContinue(const std::shared_ptr<data::train::TrainData>& data) = 0;
    // A hero's gate practice after a step, or as asked for.
    virtual void handlePractice(const std::shared_ptr<data::train::PracticeData>& data) = 0;
    virtual void handleQueryTrain(const std::shared_ptr<data::train::TrainData>& data) = 0;
    virtual void handleQueryTelant(const std::shared_ptr<data::train::PracticeData>& data) = 0;
    virtual void handleAddTimes(const std::shared_ptr<data::train::TrainData>& data) = 0;
};

} // namespace qz::net::client::listeners
