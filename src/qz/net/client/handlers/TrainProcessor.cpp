/*
 * Sends the requests of the practice room and of a hero's gate practice, and routes each reply to
 * a weakly held listener. The two halves show in the records: room replies are read as TrainData
 * and gate practice replies as PracticeData.
 */
#include "qz/net/client/handlers/TrainProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/ITrainListener.h"
#include "qz/net/data/train/TrainRecords.h"

namespace qz::net::client::handlers {

using listeners::ITrainListener;
using namespace data::train;

TrainProcessor::TrainProcessor() : AbstractProcessor(ModuleCodes::MOD_TRAIN) {}

void TrainProcessor::onInit()
{
    registerRecord<TrainData>(ACT_TRAIN, &TrainProcessor::listener, &ITrainListener::handleTrain);
    registerRecord<TrainData>(ACT_CONTINUE, &TrainProcessor::listener, &ITrainListener::handleContinue);
    registerRecord<PracticeData>(ACT_PRACTICE, &TrainProcessor::listener, &ITrainListener::handlePractice);
    registerRecord<TrainData>(ACT_QUERY_TRAIN, &TrainProcessor::listener, &ITrainListener::handleQueryTrain);
    registerRecord<PracticeData>(ACT_QUERY_TELANT, &TrainProcessor::listener, &ITrainListener::handleQueryTelant);
    registerRecord<TrainData>(ACT_INC_TIMES, &TrainProcessor::listener, &ITrainListener::handleAddTimes);
}

void TrainProcessor::requestTrain()
{
    sendWithKeys(ACT_TRAIN, {});
}

void TrainProcessor::requestContinueTrain(std::int32_t type)
{
    sendWithKeys(ACT_CONTINUE, {{"type", type}});
}

void TrainProcessor::requestPractice(std::int32_t roleId)
{
    sendWithKeys(ACT_PRACTICE, {{"role_id", roleId}});
}

// Sends the same empty object as requestTrain; only the action code separates asking for the state
// from starting a run.
void TrainProcessor::requestQueryTrain()
{
    sendWithKeys(ACT_QUERY_TRAIN, {});
}

// Same key as requestPractice, but this code only asks, while ACT_PRACTICE moves the hero a step
// on.
void TrainProcessor::requestQueryTelant(std::int32_t roleId)
{
    sendWithKeys(ACT_QUERY_TELANT, {{"role_id", roleId}});
}

// Sends no amount, so the caller cannot choose how many times are bought.
void TrainProcessor::requestAddTimes()
{
    sendWithKeys(ACT_INC_TIMES, {});
}

} // namespace qz::net::client::handlers
