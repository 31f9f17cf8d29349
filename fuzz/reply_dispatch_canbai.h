#pragma once
// The exploration's listener in the reply-dispatch target: every record it is handed is read back
// as JSON, with the reward its record makes.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ICanBaiListener.h"
#include "qz/net/data/huodong/CanBaiRecords.h"

#include <memory>

namespace reply_dispatch {

class CanBaiChecker final : public qz::net::client::listeners::ICanBaiListener {
public:
    using CanBaiQueryResult = qz::net::data::huodong::CanBaiQueryResult;
    using CanBaiSignResult = qz::net::data::huodong::CanBaiSignResult;

    void onQueryResult(const std::shared_ptr<CanBaiQueryResult>& r) override { checkRecord(r); }
    void onSignResult(const std::shared_ptr<CanBaiSignResult>& r) override
    {
        checkRecord(r);
        checkRecord(r->item);
    }
};

} // namespace reply_dispatch
