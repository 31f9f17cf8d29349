#pragma once
// The finger-guessing module's listener in the reply-dispatch target: every record it is handed is
// read back as JSON, with the three offers its constructor makes.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ICaiQuanListener.h"
#include "qz/net/data/huodong/CaiQuanRecords.h"

#include <memory>

namespace reply_dispatch {

class CaiQuanChecker final : public qz::net::client::listeners::ICaiQuanListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using CaiQuanQueryResult = qz::net::data::huodong::CaiQuanQueryResult;
    using CaiQuanDoResult = qz::net::data::huodong::CaiQuanDoResult;

    void onQueryResult(const Ptr<CaiQuanQueryResult>& r) override
    {
        checkRecord(r);
        checkRecord(r->pair0);
        checkRecord(r->pair1);
        checkRecord(r->pair2);
    }
    void onDoResult(const Ptr<CaiQuanDoResult>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
