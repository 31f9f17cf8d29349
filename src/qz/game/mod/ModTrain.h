#pragma once
// The eight-gates training module's listener: every reply is delivered under its timeroom key; none
// is traced.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ITrainListener.h"

namespace qz::game::mod {

class ModTrain final : public ModBase, public net::client::listeners::ITrainListener {
public:
    void handleTrain(const std::shared_ptr<net::data::train::TrainData>& train) override;
    void handleContinue(const std::shared_ptr<net::data::train::TrainData>& train) override;
    void handlePractice(const std::shared_ptr<net::data::train::PracticeData>& practice) override;
    void handleQueryTrain(const std::shared_ptr<net::data::train::TrainData>& train) override;
    void handleQueryTelant(const std::shared_ptr<net::data::train::PracticeData>& practice) override;
    void handleAddTimes(const std::shared_ptr<net::data::train::TrainData>& train) override;
};

} // namespace qz::game::mod
