#pragma once
// The training module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON, with the record its constructor makes inside it.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ITrainListener.h"
#include "qz/net/data/train/TrainRecords.h"

#include <memory>

namespace reply_dispatch {

class TrainChecker final : public qz::net::client::listeners::ITrainListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using TrainData = qz::net::data::train::TrainData;
    using PracticeData = qz::net::data::train::PracticeData;

    void handleTrain(const Ptr<TrainData>& r) override { checkTrain(r); }
    void handleContinue(const Ptr<TrainData>& r) override { checkTrain(r); }
    void handlePractice(const Ptr<PracticeData>& r) override { checkPractice(r); }
    void handleQueryTrain(const Ptr<TrainData>& r) override { checkTrain(r); }
    void handleQueryTelant(const Ptr<PracticeData>& r) override { checkPractice(r); }
    void handleAddTimes(const Ptr<TrainData>& r) override { checkTrain(r); }

private:
    static void checkTrain(const Ptr<TrainData>& r)
    {
        checkRecord(r);
        checkRecord(r->trainInfo);
    }
    static void checkPractice(const Ptr<PracticeData>& r)
    {
        checkRecord(r);
        checkRecord(r->telantInfo);
    }
};

} // namespace reply_dispatch
