/*
 * Passes guild replies from the network listener on to the interface. A typical method is one
 * expression: traced logs the record and hands it back, and deliver sends it through the game
 * handle with no delay. The class has no fields of its own, so no reply here waits for another.
 * Where operations share a record type, the key alone tells a receiver which one was answered.
 * deliver turns a null record into a null value and still sends it, so receivers must expect null.
 */
#pragma once
// The guild module's listener: every reply is traced under its operation's name and delivered
// under its key, except the guild id, which is written into the data centre and told to nobody.
// The same record kind goes to different keys by operation (the events list, the guild list, the
// member list); nothing looks into a record but the guild id's value.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IBanghuiListener.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

namespace qz::game::mod {

class ModBanghui final : public ModBase, public net::client::listeners::IBanghuiListener {
public:
    void onContribStatus(const Ptr<net::data::banghui::BangContribStatus>& status) override
    {
        // Status and result travel under separate keys, so a screen bound to one is not handed the
        // other's record type.
        deliver(Key::FAMILY_JIANSHE, traced("onContribStatus ", status));
    }
    void onContribRes(const Ptr<net::data::banghui::BangContribRes>& res) override
    {
        deliver(Key::FAMILY_JIANSHE_RES, traced("onContribRes ", res));
    }
    void onOpenBanghui(const Ptr<net::data::banghui::BanghuiOpenInfo>& info) override
    {
        deliver(Key::FAMILY_OPEN, traced("onOpenBanghui ", info));
    }
    void onBanghuiList(const Ptr<net::data::banghui::BanghuiList>& list) override
    {
        // A search reply has this same record type. Under one shared key, search hits would pass
        // for the full list.
        deliver(Key::FAMILY_RANK_LIST, traced("onBanghuiList ", list));
    }
    void onBanghuiSearchRes(const Ptr<net::data::banghui::BanghuiList>& list) override
    {
        deliver(Key::FAMILY_JOIN_SEARCH_RES, traced("onBanghuiSearchRes ", list));
    }
    void onMemberList(const Ptr<net::data::banghui::BanghuiMemberList>& list) override
    {
        deliver(Key::FAMILY_MEMBER, traced("onMemberList ", list));
    }
    void onBanghuiDetail(const Ptr<net::data::banghui::BanghuiDetail>& detail) override
    {
        deliver(Key::FAMILY_DETAIL, traced("onBanghuiDetail ", detail));
    }
    void onApplyList(const Ptr<net::data::banghui::BanghuiMemberList>& list) override
    {
        // Applicants arrive in the member list's record type; sent under FAMILY_MEMBER they would
        // be taken for members.
        deliver(Key::FAMILY_SHENGQING, traced("onApplyList ", list));
    }
    void onCaiquanStatus(const Ptr<net::data::banghui::BangCaiquanStatus>& status) override
    {
        deliver(Key::FAMILY_CAIQUAN_OPEN, traced("onCaiquanStatus ", status));
    }
    void onCaiquanResult(const Ptr<net::data::banghui::BangCaiquanResult>& result) override
    {
        deliver(Key::FAMILY_CAIQUAN_PRIZE, traced("onCaiquanResult ", result));
    }
    void onStartCaiquanRes(const Ptr<net::data::banghui::BangRes>& res) override
    {
        // BangRes also answers the notice change and the guild id query, so what its value means
        // depends on the operation, which a receiver knows only by the key.
        deliver(Key::FAMILY_START_CAIQUAN, traced("onStartCaiquanRes ", res));
    }
    void onBanghuiEvents(const Ptr<net::data::banghui::BangEvents>& events) override
    {
        // The method's name is general but the key is the caiquan one: a screen that wants these
        // events has to bind FAMILY_CAIQUAN_ZHANJI.
        deliver(Key::FAMILY_CAIQUAN_ZHANJI, traced("onBanghuiEvents ", events));
    }
    void onChangeNoticeRes(const Ptr<net::data::banghui::BangRes>& res) override
    {
        deliver(Key::FAMILY_CHANGE_NOTICE_RES, traced("onChangeNoticeRes ", res));
    }
    // The player's guild id (0: none) goes into the data centre's familyId; nothing is delivered.
    void onBanghuiIdRes(const Ptr<net::data::banghui::BangRes>& res) override
    {
        // An assignment evaluates its right side first, so the reply is traced before data() can
        // throw for a data centre not yet made.
        data().familyId = traced("onBanghuiIdRes ", res)->value;
    }
    void onBanghuiApplyRes(const Ptr<net::data::banghui::BangApplyRes>& res) override
    {
        // The answer to an application leaves familyId alone; in this class only onBanghuiIdRes
        // writes it.
        deliver(Key::FAMILY_APPLY_RES, traced("onBanghuiApplyRes ", res));
    }
    void onChangeRankRes(const Ptr<net::data::banghui::ChangeRankRes>& res) override
    {
        // Kept off FAMILY_MEMBER because this record is a ChangeRankRes, not a member list, and a
        // screen bound there would get a type it does not expect.
        deliver(Key::FAMILY_MEMBER_RES, traced("onChangeRankRes ", res));
    }
    void onBanghuiWarPrize(const Ptr<net::data::banghui::BangWarPrize>& prize) override
    {
        // Easily confused with FAMILY_GUANZHAN_LINGJIANG_VIEW, which carries the prize status.
        // deliver takes the common ProtoObj base, so the compiler does not notice when two keys
        // are swapped.
        deliver(Key::FAMILY_GUANZHAN_AND_LINGJIANG, traced("onBanghuiWarPrize ", prize));
    }
    void onBanghuiWarReplay(const Ptr<ui::displays::family::familyFight::FFFightReport>& report) override
    {
        // This record's type comes from the interface's namespace and not from net::data, yet it
        // is traced and delivered like the others.
        deliver(Key::FAMILY_GUANZHAN_RES, traced("onBanghuiWarReplay ", report));
    }
    void onBanghuiWarPrizeStatus(const Ptr<net::data::banghui::BangWarPrizeStatus>& status) override
    {
        deliver(Key::FAMILY_GUANZHAN_LINGJIANG_VIEW, traced("onBanghuiWarPrizeStatus ", status));
    }
    void onBanghuiWarJoinStatus(const Ptr<net::data::banghui::BangWarJoinStatus>& status) override
    {
        deliver(Key::FAMILY_CHUANGGUAN_OPEN, traced("onBanghuiWarJoinStatus ", status));
    }
    void onBanghuiWarLingStatus(const Ptr<net::data::banghui::BangWarLingStatus>& status) override
    {
        deliver(Key::FAMILY_ADDBUFF_VIEW, traced("onBanghuiWarLingStatus ", status));
    }
    void onBanghuiWarRankList(const Ptr<net::data::banghui::BangWarRankList>& list) override
    {
        deliver(Key::FAMILY_ZHANKONG_RES, traced("onBanghuiWarRankList ", list));
    }
    // Traced as "onBanghuiWarMemberList ".
    void onBanghuiWarJoinerList(const Ptr<net::data::banghui::BangWarMemberList>& list) override
    {
        deliver(Key::FAMILY_BUZHEN_OPEN, traced("onBanghuiWarMemberList ", list));
    }
    void onBanghuiPrizeList(const Ptr<net::data::banghui::BangPrizes>& prizes) override
    {
        deliver(Key::FAMILY_ZHANLI_PIN_OPEN, traced("onBanghuiPrizeList ", prizes));
    }
    void onBanghuiPrizeDistributeList(const Ptr<net::data::banghui::BangEvents>& events) override
    {
        // The second use of BangEvents: these entries concern prize distribution and are told from
        // the caiquan events by this key alone.
        deliver(Key::FAMILY_ZHANLI_PIN__FENPEI_JILU, traced("onBanghuiPrizeDistributeList ", events));
    }
};

} // namespace qz::game::mod
