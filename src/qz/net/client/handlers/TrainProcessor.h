#pragma once
// Module 38, training: the practice room (start a run, continue it step by step in one of three
// ways, ask for its state, buy further times) and a hero's gate practice (practise the next step,
// ask for the hero's progress). Every request has its reply; nothing is pushed.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class ITrainListener;
}

namespace qz::net::client::handlers {

class TrainProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_TRAIN = 1;
    static constexpr std::int32_t ACT_CONTINUE = 2;
    static constexpr std::int32_t ACT_PRACTICE = 3;
    static constexpr std::int32_t ACT_QUERY_TRAIN = 4;
    static constexpr std::int32_t ACT_QUERY_TELANT = 5;
    static constexpr std::int32_t ACT_INC_TIMES = 6;

    TrainProcessor();

    std::weak_ptr<listeners::ITrainListener> listener;

    // {}: starts a practice run.
    void requestTrain();
    // {type}: the way of continuing, 0, 1 or 2.
    void requestContinueTrain(std::int32_t type);
    // {role_id}: the hero whose gate practice goes a step on.
    void requestPractice(std::int32_t roleId);
    // {}.
    void requestQueryTrain();
    // {role_id}: the hero whose progress is asked for.
    void requestQueryTelant(std::int32_t roleId);
    // {}: buys further practice times.
    void requestAddTimes();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
