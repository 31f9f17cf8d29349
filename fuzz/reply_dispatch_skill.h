/*
 * Skill replies are checked as they arrive and nothing is remembered between them. Most callbacks
 * require a record and use checkRecord; two accept a null pointer and use checkRecordOrNull, and
 * one brings a bare number that is ignored. The records come from two namespaces, player and
 * canjuan, but take the same path.
 */
#pragma once
// The skill module's listener in the reply-dispatch target: every record it is handed is read back
// as JSON (the level-up and its chance may be handed none).
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/ISkillListener.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"

#include <cstdint>
#include <memory>

namespace reply_dispatch {

class SkillChecker final : public qz::net::client::listeners::ISkillListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using SkillBagData = qz::net::data::player::SkillBagData;
    using SkillData = qz::net::data::player::SkillData;
    using ProbData = qz::net::data::player::ProbData;
    using MianZhanTime = qz::net::data::player::MianZhanTime;
    using ItemData = qz::net::data::player::ItemData;
    using SimpleItemData = qz::net::data::player::SimpleItemData;
    using CanjuanBag = qz::net::data::canjuan::CanjuanBag;
    using CanjuanOwnerList = qz::net::data::canjuan::CanjuanOwnerList;
    using CanjuanMergeRes = qz::net::data::canjuan::CanjuanMergeRes;
    using CanjuanRobRes = qz::net::data::canjuan::CanjuanRobRes;
    using CanjuanSkill = qz::net::data::canjuan::CanjuanSkill;

    void onOpenBag(const Ptr<SkillBagData>& r) override { checkRecord(r); }
    // Whether null is allowed depends on the callback, not on the type: onSkillInfo takes the same
    // SkillData but goes through checkRecord.
    void onLevelUp(const Ptr<SkillData>& r) override { checkRecordOrNull(r); }
    void onCanjuanList(const Ptr<CanjuanBag>& r) override { checkRecord(r); }
    void onCanjuanOwnerList(const Ptr<CanjuanOwnerList>& r) override { checkRecord(r); }
    void onCanjuanMergeRes(const Ptr<CanjuanMergeRes>& r) override { checkRecord(r); }
    void onCanjuanRobberyRes(const Ptr<CanjuanRobRes>& r) override { checkRecord(r); }
    void onCanjuanSingleSkillData(const Ptr<CanjuanSkill>& r) override { checkRecord(r); }
    void onSkillInfo(const Ptr<SkillData>& r) override { checkRecord(r); }
    // Keep the null-accepting helper here, since a reply without a ProbData is a valid outcome and
    // not a failure.
    void onLevelUpProb(const Ptr<ProbData>& r) override { checkRecordOrNull(r); }
    // The count comes as a plain integer, so there is no record to read back and any value passes.
    void onCanjuanNum(std::int32_t) override {}
    void onAvoidWarOverTime(const Ptr<MianZhanTime>& r) override { checkRecord(r); }
    // This update carries an ItemData and the next a SimpleItemData, so the two signatures are not
    // interchangeable.
    void onUpdateTuoBen(const Ptr<ItemData>& r) override { checkRecord(r); }
    void onUpdateSuiPian(const Ptr<SimpleItemData>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
