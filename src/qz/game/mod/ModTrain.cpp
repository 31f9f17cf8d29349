/*
 * Maps each training reply to one deliver call and keeps nothing between calls. Replies share
 * record types, so the key is what tells a receiver which request was answered.
 */
#include "qz/game/mod/ModTrain.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/net/data/train/TrainRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

// TrainData also arrives in handleContinue, handleQueryTrain and handleAddTimes, each under its
// own key.
void ModTrain::handleTrain(const std::shared_ptr<net::data::train::TrainData>& train)
{
    deliver(ClientDataType::BAMEN_TRAIN, train);
}

void ModTrain::handleContinue(const std::shared_ptr<net::data::train::TrainData>& train)
{
    deliver(ClientDataType::BAMEN_CONTINUE, train);
}

void ModTrain::handlePractice(const std::shared_ptr<net::data::train::PracticeData>& practice)
{
    deliver(ClientDataType::BAMEN_PRACTICE, practice);
}

void ModTrain::handleQueryTrain(const std::shared_ptr<net::data::train::TrainData>& train)
{
    deliver(ClientDataType::BAMEN_QUERY_TRAIN, train);
}

// Carries the same PracticeData type as handlePractice; delivering it under that key would make
// the two replies indistinguishable.
void ModTrain::handleQueryTelant(const std::shared_ptr<net::data::train::PracticeData>& practice)
{
    deliver(ClientDataType::BAMEN_QUERY_TELANT, practice);
}

void ModTrain::handleAddTimes(const std::shared_ptr<net::data::train::TrainData>& train)
{
    deliver(ClientDataType::BAMEN_ADD_TIMES, train);
}

} // namespace qz::game::mod
