#pragma once
// The stamina meals' listener in the reply-dispatch target: every record it is handed is read back
// as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IChiJiListener.h"
#include "qz/net/data/huodong/ChiJiRecords.h"

#include <memory>

namespace reply_dispatch {

class ChiJiChecker final : public qz::net::client::listeners::IChiJiListener {
public:
    using ChiJiRes = qz::net::data::huodong::ChiJiRes;

    void onQueryResult(const std::shared_ptr<ChiJiRes>& r) override { checkRecord(r); }
    void onEatResult(const std::shared_ptr<ChiJiRes>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
