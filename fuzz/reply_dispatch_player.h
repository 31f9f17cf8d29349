/*
 * What the player module delivers is checked according to its form: records go to checkRecord, raw
 * values to checkValue, and the team reply gets a further test of two of its pointers. Calls that
 * must not happen end the process. std::abort is used for this because, unlike assert, it still
 * acts when NDEBUG is defined, and it stops at the offending call, which a fuzzer reports as a
 * crash. No state is kept between calls.
 */
#pragma once
// The player module's listener in the reply-dispatch target: every record it is handed is read back
// as JSON, and the stat push and the per-player flags as the values received. The team of the
// team reply always holds its team and its substitute line-up, filled or fresh; the two comment
// prize operations are reached by no reply.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IPlayerListener.h"
#include "qz/net/data/account/account.h"
#include "qz/net/data/huodong/cz/CzAllPrizeData.h"
#include "qz/net/data/mail/Prize.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

class PlayerChecker final : public qz::net::client::listeners::IPlayerListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using PlayerData = qz::net::data::player::PlayerData;
    using TeamRes = qz::net::data::player::TeamRes;
    using ErrorCode = qz::net::data::account::ErrorCode;
    using HistoryRes = qz::net::data::player::HistoryRes;
    using HistoryItem = qz::net::data::player::HistoryItem;
    using ChargeResult = qz::net::data::player::ChargeResult;
    using FirstChargeRes = qz::net::data::player::FirstChargeRes;
    using FirstChargeYuanbaoRes = qz::net::data::player::FirstChargeYuanbaoRes;
    using TiliRecoverRes = qz::net::data::player::TiliRecoverRes;
    using DailyLoginRes = qz::net::data::player::DailyLoginRes;
    using LoginGainRes = qz::net::data::player::LoginGainRes;
    using Prize = qz::net::data::mail::Prize;
    using RoleBiguanRes = qz::net::data::player::RoleBiguanRes;
    using FuseRes = qz::net::data::player::FuseRes;
    using SimpleRes = qz::net::data::player::SimpleRes;
    using CzAllPrizeData = qz::net::data::huodong::cz::CzAllPrizeData;

    void onLoadPlayerRes(const Ptr<PlayerData>& r) override { checkRecord(r); }
    void onLoadTeamRes(const Ptr<TeamRes>& r) override
    {
        // The record must not be null: the test that follows reads its members without checking
        // the pointer first.
        checkRecord(r);
        // One missing part is enough to abort, so a reply with a team but no formation fails just
        // as one with neither. Only the pointers are tested here, not what they point at.
        if (!r->team || !r->formation) std::abort();
    }
    void onUpdateStat(const base::Value& data) override { checkValue(data); }
    void onPlayerRename(const Ptr<ErrorCode>& r) override { checkRecord(r); }
    // Like the stat push, this brings a base::Value with no record type around it, hence
    // checkValue.
    void onUserData(const base::Value& data) override { checkValue(data); }
    void onHistoryData(const Ptr<HistoryRes>& r) override { checkRecord(r); }
    void onHistoryItemUpdate(const Ptr<HistoryItem>& r) override { checkRecord(r); }
    // This call brings no data, so there is nothing to read back; it is allowed to happen, unlike
    // the two that abort at the end of the class.
    void onEnterGame() override {}
    void onUserChargeResult(const Ptr<ChargeResult>& r) override { checkRecord(r); }
    void onFirstChargeResult(const Ptr<FirstChargeRes>& r) override { checkRecord(r); }
    void onFirstChargeYuanbao(const Ptr<FirstChargeYuanbaoRes>& r) override { checkRecord(r); }
    void onTiliRecoverRes(const Ptr<TiliRecoverRes>& r) override { checkRecord(r); }
    void onDailyLoginRes(const Ptr<DailyLoginRes>& r) override { checkRecord(r); }
    void onLoginGainRes(const Ptr<LoginGainRes>& r) override { checkRecord(r); }
    void onMediaGiftGainRes(const Ptr<Prize>& r) override { checkRecord(r); }
    void onOpenBiguanRes(const Ptr<RoleBiguanRes>& r) override { checkRecord(r); }
    // The record type is the same as in the callback above, so a change to RoleBiguanRes affects
    // both.
    void onRoleChuguanRes(const Ptr<RoleBiguanRes>& r) override { checkRecord(r); }
    void onFuseRes(const Ptr<FuseRes>& r) override { checkRecord(r); }
    // The argument is left unnamed because the call itself is the failure, whatever the record
    // holds, null included. If a reply is ever made to reach this callback or the next,
    // checkRecord has to take the place of the abort.
    void onCommentPrizeStatus(const Ptr<SimpleRes>&) override { std::abort(); }
    void onAppstoreCommentPrizeRes(const Ptr<CzAllPrizeData>&) override { std::abort(); }
};

} // namespace reply_dispatch
