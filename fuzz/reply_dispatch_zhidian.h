#pragma once
// The tutoring module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IZhidianListener.h"
#include "qz/net/data/huodong/ZhidianRecords.h"

#include <memory>

namespace reply_dispatch {

class ZhidianChecker final : public qz::net::client::listeners::IZhidianListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using ZhidianQueryResult = qz::net::data::huodong::ZhidianQueryResult;
    using ZhidianGainResult = qz::net::data::huodong::ZhidianGainResult;

    void onQueryResult(const Ptr<ZhidianQueryResult>& r) override { checkRecord(r); }
    void onGainResult(const Ptr<ZhidianGainResult>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
