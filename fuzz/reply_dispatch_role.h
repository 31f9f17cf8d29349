/*
 * Every hero callback that brings a record passes it to checkRecord at once, and the one that
 * brings only integers does nothing. No reply is compared with an earlier one, so training,
 * recruiting and updates may come in any order.
 */
#pragma once
// The hero module's listener in the reply-dispatch target: every record it is handed is read back
// as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IRoleListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"

#include <cstdint>
#include <memory>

namespace reply_dispatch {

class RoleChecker final : public qz::net::client::listeners::IRoleListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using RoleBagData = qz::net::data::player::RoleBagData;
    using RoleTrainRes = qz::net::data::player::RoleTrainRes;
    using RoleData = qz::net::data::player::RoleData;
    using SoulRecruitRes = qz::net::data::player::SoulRecruitRes;
    using RoleTransRes = qz::net::data::player::RoleTransRes;
    using SoulData = qz::net::data::player::SoulData;
    using SoulBreakRes = qz::net::data::player::SoulBreakRes;

    void onRoleBagData(const Ptr<RoleBagData>& r) override { checkRecord(r); }
    void onRoleTrain(const Ptr<RoleTrainRes>& r) override { checkRecord(r); }
    void onUpdateRoleInfo(const Ptr<RoleData>& r) override { checkRecord(r); }
    void onSoulRecruitRes(const Ptr<SoulRecruitRes>& r) override { checkRecord(r); }
    void onRoleTransExpRes(const Ptr<RoleTransRes>& r) override { checkRecord(r); }
    // The preview arrives as five bare integers, while the transfer above brings a RoleTransRes.
    // With no record to read back, any values are accepted, negative ones included.
    void onRoleTransExpPreviewRes(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    // The equipment listener's fragment update takes this same SoulData type, so a change to the
    // record affects both listeners.
    void onUpdateSoulInfo(const Ptr<SoulData>& r) override { checkRecord(r); }
    void onSoulBreakThrough(const Ptr<SoulBreakRes>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
