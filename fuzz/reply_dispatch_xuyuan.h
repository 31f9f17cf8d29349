#pragma once
// The wish tree's listener in the reply-dispatch target: every record it is handed is read back as
// JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IXuyuanListener.h"
#include "qz/net/data/huodong/XuyuanRecords.h"

#include <memory>

namespace reply_dispatch {

class XuyuanChecker final : public qz::net::client::listeners::IXuyuanListener {
public:
    using XuyuanData = qz::net::data::huodong::XuyuanData;
    using XuyuanRes = qz::net::data::huodong::XuyuanRes;

    void onQueryResult(const std::shared_ptr<XuyuanData>& r) override { checkRecord(r); }
    void onXuyuanResult(const std::shared_ptr<XuyuanRes>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
