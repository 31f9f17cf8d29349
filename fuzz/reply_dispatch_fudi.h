/*
 * Two stateless listeners check what the welfare replies deliver. The first passes a single record
 * per call to checkRecord; the second walks the lists it gets and hands over their entries one at
 * a time, taking only its first-page state as a single record. Both have an onQueryResult and an
 * onGainResult, but with different arguments, one class for each interface.
 */
#pragma once
// The welfare module's two listeners in the reply-dispatch target: every record, and every entry
// of the continuous-login lists, is read back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IContinunousLoginListener.h"
#include "qz/net/client/listeners/IFudiListener.h"
#include "qz/net/data/huodong/ContinuousLoginQueryResult.h"
#include "qz/net/data/huodong/FudiRecords.h"

#include <memory>

namespace reply_dispatch {

class FudiChecker final : public qz::net::client::listeners::IFudiListener {
public:
    using FudiGainResult = qz::net::data::huodong::FudiGainResult;
    using FudiQueryResult = qz::net::data::huodong::FudiQueryResult;

    void onQueryResult(const std::shared_ptr<FudiQueryResult>& r) override { checkRecord(r); }
    void onGainResult(const std::shared_ptr<FudiGainResult>& r) override { checkRecord(r); }
};

class ContinuousLoginChecker final : public qz::net::client::listeners::IContinunousLoginListener {
public:
    using ContinuousLoginPrizeResult = qz::net::data::huodong::ContinuousLoginPrizeResult;
    using ContinuousLoginQueryResult = qz::net::data::huodong::ContinuousLoginQueryResult;
    using ContinuousLoginState = qz::net::data::huodong::ContinuousLoginState;

    void onQueryResult(const List<ContinuousLoginQueryResult>& list) override
    {
        // The list itself is not a record, so its entries are checked in list order: three entries
        // make three calls, and an empty list makes none and passes.
        for (const auto& r : list) checkRecord(r);
    }
    void onGainResult(const List<ContinuousLoginPrizeResult>& list) override
    {
        for (const auto& r : list) checkRecord(r);
    }
    void onFirstPageQueryResult(const std::shared_ptr<ContinuousLoginState>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
