/*
 * Two independent listeners, neither with any state, check the prize and event replies. Arguments
 * that are records go to checkRecord; the two gain notices that bring only plain values are
 * accepted and dropped.
 */
#pragma once
// The level prizes' and the limited-time events' listeners in the reply-dispatch target: every
// record they are handed is read back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ILTHuodongListener.h"
#include "qz/net/client/listeners/IlevelPrizeListener.h"
#include "qz/net/data/huodong/LevelPrizeRecords.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"

#include <cstdint>
#include <memory>

namespace reply_dispatch {

class LevelPrizeChecker final : public qz::net::client::listeners::IlevelPrizeListener {
public:
    using GrowHuodongQueryRes = qz::net::data::huodong::GrowHuodongQueryRes;
    using LevelPrizeGainRes = qz::net::data::huodong::LevelPrizeGainRes;
    using LevelPrizeQueryRes = qz::net::data::huodong::LevelPrizeQueryRes;

    // Ptr is not declared in this class, so it must stay visible through the interface or the
    // includes; the listener below spells out std::shared_ptr instead.
    void onQueryResult(const Ptr<LevelPrizeQueryRes>& r) override { checkRecord(r); }
    void onGainResult(const Ptr<LevelPrizeGainRes>& r) override { checkRecord(r); }
    // The two VipLibao callbacks reuse the level prizes' query and gain records, so a change to
    // either type affects both pairs.
    void onQueryVipLibaoResult(const Ptr<LevelPrizeQueryRes>& r) override { checkRecord(r); }
    void onBuyVipLibaoResult(const Ptr<LevelPrizeGainRes>& r) override { checkRecord(r); }
    void onQueryGrowPrizeResult(const Ptr<GrowHuodongQueryRes>& r) override { checkRecord(r); }
};

class LTHuodongChecker final : public qz::net::client::listeners::ILTHuodongListener {
public:
    using LTHuodongRes = qz::net::data::huodong::lt::LTHuodongRes;

    void onLTQuery(const std::shared_ptr<LTHuodongRes>& r) override { checkRecord(r); }
    void onLTUpdate(const std::shared_ptr<LTHuodongRes>& r) override { checkRecord(r); }
    // A flag and two integers arrive already unpacked, with no record to read back, so any
    // combination, such as false, -1 and 0, passes without effect.
    void handleLTGain(bool, std::int32_t, std::int32_t) override {}
    void handleLTGainNum(std::int32_t) override {}
};

} // namespace reply_dispatch
