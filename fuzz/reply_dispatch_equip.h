/*
 * Each equipment callback hands its argument to a checking helper and returns, so the check runs
 * while the reply is still being delivered. The argument type picks the helper: a shared pointer
 * to a typed record goes to checkRecord, a plain base::Value to checkValue. The class keeps no
 * state, so callbacks may come in any order and any number of times.
 */
#pragma once
// The equipment module's listener in the reply-dispatch target: every record it is handed is read
// back as JSON, and so is the data handed on as received (refining, reforging, advancing).
#include "reply_dispatch_checks.h"

#include "base/Value.h"
#include "qz/net/client/listeners/IEquipListener.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>

namespace reply_dispatch {

class EquipChecker final : public qz::net::client::listeners::IEquipListener {
public:
    // An alias template names the very type std::shared_ptr<R>, so the signatures below can still
    // match the interface's and override compiles.
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using Value = base::Value;
    using EquipBagData = qz::net::data::player::EquipBagData;
    using EquipData = qz::net::data::player::EquipData;
    using EquipSellRes = qz::net::data::player::EquipSellRes;
    using EquipSmeltRes = qz::net::data::player::EquipSmeltRes;
    using FragmentBagData = qz::net::data::player::FragmentBagData;
    using MergeStoneRes = qz::net::data::player::MergeStoneRes;
    using SoulData = qz::net::data::player::SoulData;
    using StoneBagData = qz::net::data::player::StoneBagData;

    void onOpenBag(const Ptr<EquipBagData>& r) override { checkRecord(r); }
    // EquipData comes in through four callbacks, this one, the info update below and the stone
    // inlay and unlay, so a change to that record affects all four checks.
    void onStrengthResult(const Ptr<EquipData>& r) override { checkRecord(r); }
    void onUpdateEquipInfo(const Ptr<EquipData>& r) override { checkRecord(r); }
    void onSellEquip(const Ptr<EquipSellRes>& r) override { checkRecord(r); }
    void onOpenFragmentBag(const Ptr<FragmentBagData>& r) override { checkRecord(r); }
    void onUpdateFragmentInfo(const Ptr<SoulData>& r) override { checkRecord(r); }
    // The spelling has to stay as it is in the interface, or override no longer compiles.
    void onReslutJingLIian(const Value& data) override { checkValue(data); }
    void onOpenStoneBag(const Ptr<StoneBagData>& r) override { checkRecord(r); }
    void onMergeStoneRes(const Ptr<MergeStoneRes>& r) override { checkRecord(r); }
    void onInlayStoneRes(const Ptr<EquipData>& r) override { checkRecord(r); }
    void onUnlayStoneRes(const Ptr<EquipData>& r) override { checkRecord(r); }
    void onSmeltEquip(const Ptr<EquipSmeltRes>& r) override { checkRecord(r); }
    void onReslutRecart(const Value& data) override { checkValue(data); }
    void onReslutAdvance(const Value& data) override { checkValue(data); }
};

} // namespace reply_dispatch
