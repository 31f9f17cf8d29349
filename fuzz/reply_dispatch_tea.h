#pragma once
// The feast's listener in the reply-dispatch target: every record it is handed is read back as
// JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ITeaListener.h"
#include "qz/net/data/huodong/TeaRecords.h"

#include <memory>

namespace reply_dispatch {

class TeaChecker final : public qz::net::client::listeners::ITeaListener {
public:
    using TeaQueryResult = qz::net::data::huodong::TeaQueryResult;

    void onQueryTea(const std::shared_ptr<TeaQueryResult>& r) override { checkRecord(r); }
    void onRequestChooseTeaBag(const std::shared_ptr<TeaQueryResult>& r) override { checkRecord(r); }
    void onRequestDrink(const std::shared_ptr<TeaQueryResult>& r) override { checkRecord(r); }
    void onRequestExchange(const std::shared_ptr<TeaQueryResult>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
