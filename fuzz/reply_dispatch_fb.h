#pragma once
// The dungeon module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON; the two operations the processor never calls abort. A progress and a mission update
// also go to a dungeon manager, whose mission rows for the progress held must read back too.
#include "reply_dispatch_checks.h"

#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/IFBListener.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/idea/fb/protocol/GainEventRes.h"

#include "base/Object.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

class FBChecker final : public qz::idea::fb::IFBListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using FBData = qz::idea::fb::protocol::FBData;
    using FBSubData = qz::idea::fb::protocol::FBSubData;
    using FBSubMission = qz::idea::fb::protocol::FBSubMission;
    using FBTimesRes = qz::idea::fb::protocol::FBTimesRes;
    using GainEventRes = qz::idea::fb::protocol::GainEventRes;

    void onUpdateAll(const Ptr<FBData>& r) override { checkRecord(r); }
    void onQuerySubFBResult(const Ptr<FBSubData>& r) override
    {
        checkRecord(r);
        fb_->fbSubData = r;
        checkRows();
    }
    void onRandomEvent(const Ptr<GainEventRes>&) override { std::abort(); }
    void onBuyTimes(const Ptr<FBTimesRes>&) override { std::abort(); }
    void onUpdateMission(const Ptr<FBSubMission>& r) override
    {
        checkRecord(r);
        fb_->onUpdateMission(r);
        checkRows();
    }

private:
    void checkRows() const
    {
        if (!fb_->fbSubData) return;
        for (const auto& row : fb_->getFBSubListData(fb_->fbSubData->id, nullptr, 0)) checkValue(row);
    }

    std::shared_ptr<qz::idea::fb::FBDataManager> fb_ = base::make<qz::idea::fb::FBDataManager>();
};

} // namespace reply_dispatch
