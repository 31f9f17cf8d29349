/*
 * Defines the callbacks through which guild data reaches the game client, with no logic or state
 * of its own. Several of them take the same record type, so the method called, and not the type,
 * tells an implementer what has arrived. BangRes, for one, carries a permission to throw, a guild
 * id or the outcome of a notice change, depending on the method.
 */
#pragma once
// What the guild's replies and pushes are handed to (the game client's guild listener): everyday
// guild life, the finger-guessing contest and the guild challenge.
#include <memory>

namespace qz::net::data::banghui {
// Forward declarations are enough here, because the records appear only inside shared_ptr
// references. An implementer that reads a record's fields has to include its full definition.
class BanghuiOpenInfo;
class BanghuiList;
class BanghuiMemberList;
class BanghuiDetail;
class BangContribStatus;
class BangContribRes;
class BangCaiquanStatus;
class BangCaiquanResult;
class BangRes;
class BangEvents;
class BangApplyRes;
class ChangeRankRes;
class BangWarPrize;
class BangWarPrizeStatus;
class BangWarJoinStatus;
class BangWarLingStatus;
class BangWarRankList;
class BangWarMemberList;
class BangPrizes;
} // namespace qz::net::data::banghui

namespace qz::ui::displays::family::familyFight {
// The replay's report belongs to the display code's namespace, unlike the other records; declaring
// it here keeps this header free of display includes.
class FFFightReport;
}

namespace qz::net::client::listeners {

// Apart from the destructor each method is pure virtual, so a class must define them all before it
// can be instantiated, and a method added here has to be added to such classes too.
class IBanghuiListener {
public:
    // A plain alias: an override may spell the parameter as const std::shared_ptr<R>& and still
    // match.
    template <class R>
    using Ptr = std::shared_ptr<R>;

    virtual ~IBanghuiListener() = default;

    virtual void onOpenBanghui(const Ptr<data::banghui::BanghuiOpenInfo>& info) = 0;
    virtual void onBanghuiList(const Ptr<data::banghui::BanghuiList>& list) = 0;
    // Takes the same record as onBanghuiList, but holds the answer to a search.
    virtual void onBanghuiSearchRes(const Ptr<data::banghui::BanghuiList>& list) = 0;
    virtual void onMemberList(const Ptr<data::banghui::BanghuiMemberList>& list) = 0;
    virtual void onBanghuiDetail(const Ptr<data::banghui::BanghuiDetail>& detail) = 0;
    // The applicants come in the member list's record, so they must not be taken for members.
    virtual void onApplyList(const Ptr<data::banghui::BanghuiMemberList>& list) = 0;
    virtual void onContribStatus(const Ptr<data::banghui::BangContribStatus>& status) = 0;
    virtual void onContribRes(const Ptr<data::banghui::BangContribRes>& res) = 0;
    virtual void onCaiquanStatus(const Ptr<data::banghui::BangCaiquanStatus>& status) = 0;
    // Pushed: a decided throw.
    virtual void onCaiquanResult(const Ptr<data::banghui::BangCaiquanResult>& result) = 0;
    // 1: the player may throw now.
    virtual void onStartCaiquanRes(const Ptr<data::banghui::BangRes>& res) = 0;
    // Pushed: the player's guild id.
    virtual void onBanghuiIdRes(const Ptr<data::banghui::BangRes>& res) = 0;
    virtual void onBanghuiEvents(const Ptr<data::banghui::BangEvents>& events) = 0;
    // 1: the notice was changed.
    virtual void onChangeNoticeRes(const Ptr<data::banghui::BangRes>& res) = 0;
    virtual void onBanghuiApplyRes(const Ptr<data::banghui::BangApplyRes>& res) = 0;
    virtual void onChangeRankRes(const Ptr<data::banghui::ChangeRankRes>& res) = 0;
    virtual void onBanghuiWarPrize(const Ptr<data::banghui::BangWarPrize>& prize) = 0;
    // The one callback here whose record is not from data::banghui.
    virtual void onBanghuiWarReplay(const Ptr<ui::displays::family::familyFight::FFFightReport>& report) = 0;
    // Pushed: the challenge prize's, phase's and tokens' states.
    virtual void onBanghuiWarPrizeStatus(const Ptr<data::banghui::BangWarPrizeStatus>& status) = 0;
    virtual void onBanghuiWarJoinStatus(const Ptr<data::banghui::BangWarJoinStatus>& status) = 0;
    virtual void onBanghuiWarLingStatus(const Ptr<data::banghui::BangWarLingStatus>& status) = 0;
    virtual void onBanghuiWarRankList(const Ptr<data::banghui::BangWarRankList>& list) = 0;
    // Uses the challenge's own member record, not the BanghuiMemberList of onMemberList.
    virtual void onBanghuiWarJoinerList(const Ptr<data::banghui::BangWarMemberList>& list) = 0;
    virtual void onBanghuiPrizeList(const Ptr<data::banghui::BangPrizes>& prizes) = 0;
    // The chest hand-outs (events of kind 8).
    virtual void onBanghuiPrizeDistributeList(const Ptr<data::banghui::BangEvents>& events) = 0;
};

} // namespace qz::net::client::listeners
