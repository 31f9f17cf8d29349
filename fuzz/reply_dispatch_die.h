#pragma once
// The dice treasure hunt's listener in the reply-dispatch target: every record it is handed is read
// back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IDieListener.h"
#include "qz/net/data/huodong/DieRecords.h"

#include <memory>

namespace reply_dispatch {

class DieChecker final : public qz::net::client::listeners::IDieListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using DieOpenRes = qz::net::data::huodong::DieOpenRes;
    using Die = qz::net::data::huodong::Die;
    using DieRes = qz::net::data::huodong::DieRes;
    using DieGain = qz::net::data::huodong::DieGain;

    void onOpenResult(const Ptr<DieOpenRes>& r) override { checkRecord(r); }
    void onQueryResult(const Ptr<Die>& r) override { checkRecord(r); }
    void onDieResult(const Ptr<DieRes>& r) override { checkRecord(r); }
    void onGainResult(const Ptr<DieGain>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
