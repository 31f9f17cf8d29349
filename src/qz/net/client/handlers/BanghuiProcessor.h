#pragma once
// Module 34, the guild (a family on the screens): the guild home, creating, listing, searching and
// inspecting guilds, applications, members and their posts, the notice, constructions (donations),
// the event log; the finger-guessing contest; and the guild challenge, with its tokens, line-up,
// replay (FFFightReport, a record of the guild challenge screens), prizes and chests. The processor
// keeps nothing: every request is sent as it is given, every handler is the usual one.
//
// Pushes: the contest's result (22), the player's guild id (26) and the challenge's prize, phase
// and token states (36, 37, 38). Actions 2, 6 to 10, 14, 20, 21, 23, 24, 28 to 30, 34, 35 and 40
// have no reply handler.
//
// The keys are the wire's, per action: "bangName" (create, search), "banghuiId" (apply, cancel),
// "bangId" (detail); "server_id"/"player_id" everywhere but the chest hand-out (35), which sends
// "serverId"/"playerId".
#include "base/Value.h"
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IBanghuiListener;
}

namespace qz::net::client::handlers {

class BanghuiProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN_BANGHUI = 1;
    static constexpr std::int32_t ACT_CREATE_BANGHUI = 2;
    static constexpr std::int32_t ACT_BANGHUI_LIST = 3;
    static constexpr std::int32_t ACT_MEMBER_LIST = 4;
    static constexpr std::int32_t ACT_BANGHUI_APPLY = 5;
    static constexpr std::int32_t ACT_ACCEPT_APPLY = 6;
    static constexpr std::int32_t ACT_REJECT_APPLY = 7;
    static constexpr std::int32_t ACT_EXPEL_MEMBER = 8;
    static constexpr std::int32_t ACT_DISBAND_BANGHUI = 9;
    static constexpr std::int32_t ACT_LEAVE = 10;
    static constexpr std::int32_t ACT_CHANGE_NOTICE = 11;
    static constexpr std::int32_t ACT_CONTRIBUTE = 12;
    static constexpr std::int32_t ACT_CHANGE_RANK = 13;
    static constexpr std::int32_t ACT_BANGHUI_CHAT = 14;
    static constexpr std::int32_t ACT_SEARCH_BANGHUI = 15;
    static constexpr std::int32_t ACT_BANGHUI_DETAIL = 16;
    static constexpr std::int32_t ACT_CONTRIB_STATUS = 17;
    static constexpr std::int32_t ACT_OPEN_CAIQUAN = 18;
    static constexpr std::int32_t ACT_START_CAIQUAN = 19;
    static constexpr std::int32_t ACT_CHU_QUAN = 20;
    static constexpr std::int32_t ACT_CAIQUAN_ATTACK = 21;
    static constexpr std::int32_t ACT_CAIQUAN_PRIZE = 22;
    static constexpr std::int32_t ACT_CAIQUAN_ATTACK_AGAIN = 23;
    static constexpr std::int32_t ACT_REJECT_AIL = 24;
    static constexpr std::int32_t ACT_APPLY_LIST = 25;
    static constexpr std::int32_t ACT_BANG_ID = 26;
    static constexpr std::int32_t ACT_QUERY_EVENTS = 27;
    static constexpr std::int32_t ACT_CANCEL_APPLY = 28;
    static constexpr std::int32_t ACT_OPEN_WAR = 29;
    static constexpr std::int32_t ACT_JOIN_WAR = 30;
    static constexpr std::int32_t ACT_GAIN_WAR_PRIZE = 31;
    static constexpr std::int32_t ACT_WATCH_WAR_REPLAY = 32;
    static constexpr std::int32_t ACT_WAR_RANK = 33;
    static constexpr std::int32_t ACT_USEE_LING = 34;
    static constexpr std::int32_t ACT_DISTRIBUTE_PRIZE = 35;
    static constexpr std::int32_t ACT_WAR_PRIZE_STATUS = 36;
    static constexpr std::int32_t ACT_WAR_JOIN_STATUS = 37;
    static constexpr std::int32_t ACT_WAR_LING_STATUS = 38;
    static constexpr std::int32_t ACT_WAR_JOINER_LIST = 39;
    static constexpr std::int32_t ACT_REARRANGE_MEMBERS = 40;
    static constexpr std::int32_t ACT_PRIZE_LIST = 41;
    static constexpr std::int32_t ACT_DISTRIBUTE_LIST = 42;

    BanghuiProcessor();

    std::weak_ptr<listeners::IBanghuiListener> listener;

    // Everyday guild life. Members and applicants are named by {server_id, player_id}.
    void requestOpenBanghui();
    void requestCreateBanghui(const std::optional<std::string>& bangName);
    void requestBanghuiList();
    void requestBanghuiMembers();
    void requestBanghuiApply(std::int32_t banghuiId);
    void requestAcceptApply(std::int32_t serverId, std::int32_t playerId);
    void requestRejectApply(std::int32_t serverId, std::int32_t playerId);
    void requestExpelMember(std::int32_t serverId, std::int32_t playerId);
    void requestDisbandBanghui();
    void requestLeaveBanghui();
    void requestChangeNotice(const std::optional<std::string>& notice);
    // {type}: the kind of construction.
    void requestContribute(std::int32_t type);
    // {server_id, player_id, rank}: the member's new post.
    void requestChangeRank(std::int32_t serverId, std::int32_t playerId, std::int32_t rank);
    // Guild chat lines come back as chat messages (module 10, position 3).
    void requestBanghuiChat(const std::optional<std::string>& message);
    void requestSearchBanghui(const std::optional<std::string>& bangName);
    void requestBanghuiDetail(std::int32_t bangId);
    void requestContributeStats();
    void requestRejectAll();
    void requestApplyList();
    // {eventType}: the kind of log entry wanted.
    void requestBanghuiEvents(std::int32_t eventType);
    void requestCancelApply(std::int32_t banghuiId);

    // The finger-guessing contest: {chuquan}, a throw, to take the contest (20), to challenge its
    // holder (21) and to throw again after a draw (23).
    void requestOpenCaiquan();
    void requestStartCaiquan();
    void requestChuquan(std::int32_t chuquan);
    void requestCaiquanAttack(std::int32_t chuquan);
    void requestCaiquanAttackAgain(std::int32_t chuquan);

    // The guild challenge.
    void requestOpenWar();
    void requestJoinWar();
    void requestGainWarPrize();
    void requestWatchWarReplay();
    // {history}: 0 today's ranking, 1 yesterday's.
    void requestViewWarRank(std::int32_t history);
    // {atk, def, hp, mp}: tokens for attack, defence, life and chakra, in that order.
    void requestUseLing(std::int32_t atk, std::int32_t def, std::int32_t hp, std::int32_t mp);
    // {serverId, playerId, num}: `num` chests to the member.
    void requestDistributeWarPrize(std::int32_t serverId, std::int32_t playerId, std::int32_t num);
    void requestWarJoinerList();
    // {guid_list}: the joined members in their new fighting order, each "server id:player id", as
    // given.
    void requestRearrangeMembers(const base::Value& guidList);
    void requestBangPrizeList();
    void requestPrizeDistributeList();

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
