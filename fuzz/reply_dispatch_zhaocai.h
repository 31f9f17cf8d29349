#pragma once
// The lucky cat's listener in the reply-dispatch target: every record it is handed is read back as
// JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IZhaoCaiListener.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"

#include <memory>

namespace reply_dispatch {

class ZhaoCaiChecker final : public qz::net::client::listeners::IZhaoCaiListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using ZhaoCaiRes = qz::net::data::huodong::ZhaoCaiRes;
    using ZhaoCaiResult = qz::net::data::huodong::ZhaoCaiResult;
    using ZhaoCaiMessege = qz::net::data::huodong::ZhaoCaiMessege;

    void onQueryResult(const Ptr<ZhaoCaiRes>& r) override { checkRecord(r); }
    void onZhaoCaiResult(const Ptr<ZhaoCaiResult>& r) override { checkRecord(r); }
    void onZhaoCaiMessege(const Ptr<ZhaoCaiMessege>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
