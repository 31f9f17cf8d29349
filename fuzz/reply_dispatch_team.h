#pragma once
// The team module's listener in the reply-dispatch target: every record it is handed is read back
// as JSON (the member refresh and the team view may be handed none).
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ITeamListener.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/TeamRecords.h"

#include <cstdint>
#include <memory>

namespace reply_dispatch {

class TeamChecker final : public qz::net::client::listeners::ITeamListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using TeamMember = qz::net::data::player::TeamMember;
    using TeamData = qz::net::data::player::TeamData;
    using RearrangeTeamRes = qz::net::data::player::RearrangeTeamRes;
    using FormationData = qz::net::data::player::FormationData;

    void onUpdateMember(const Ptr<TeamMember>& r) override { checkRecordOrNull(r); }
    void onShowTeam(const Ptr<TeamData>& r) override { checkRecordOrNull(r); }
    void onRearrangeTeam(const Ptr<RearrangeTeamRes>& r) override { checkRecord(r); }
    void onUpdataFormation(const Ptr<FormationData>& r) override { checkRecord(r); }
    void onActivityFormationSucc(std::int32_t) override {}
};

} // namespace reply_dispatch
