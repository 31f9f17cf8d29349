#include "qz/net/client/handlers/BanghuiProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IBanghuiListener.h"
#include "qz/net/data/banghui/BangWarRecords.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"

namespace qz::net::client::handlers {

using listeners::IBanghuiListener;
using ui::displays::family::familyFight::FFFightReport;
using namespace data::banghui;

BanghuiProcessor::BanghuiProcessor() : AbstractProcessor(ModuleCodes::MOD_BANGHUI) {}

void BanghuiProcessor::onInit()
{
    constexpr auto L = &BanghuiProcessor::listener;
    registerRecord<BanghuiOpenInfo>(ACT_OPEN_BANGHUI, L, &IBanghuiListener::onOpenBanghui);
    registerRecord<BanghuiList>(ACT_BANGHUI_LIST, L, &IBanghuiListener::onBanghuiList);
    registerRecord<BanghuiMemberList>(ACT_MEMBER_LIST, L, &IBanghuiListener::onMemberList);
    registerRecord<BanghuiList>(ACT_SEARCH_BANGHUI, L, &IBanghuiListener::onBanghuiSearchRes);
    registerRecord<BanghuiDetail>(ACT_BANGHUI_DETAIL, L, &IBanghuiListener::onBanghuiDetail);
    registerRecord<BanghuiMemberList>(ACT_APPLY_LIST, L, &IBanghuiListener::onApplyList);
    registerRecord<BangContribStatus>(ACT_CONTRIB_STATUS, L, &IBanghuiListener::onContribStatus);
    registerRecord<ChangeRankRes>(ACT_CHANGE_RANK, L, &IBanghuiListener::onChangeRankRes);
    registerRecord<BangContribRes>(ACT_CONTRIBUTE, L, &IBanghuiListener::onContribRes);
    registerRecord<BangCaiquanResult>(ACT_CAIQUAN_PRIZE, L, &IBanghuiListener::onCaiquanResult);
    registerRecord<BangCaiquanStatus>(ACT_OPEN_CAIQUAN, L, &IBanghuiListener::onCaiquanStatus);
    registerRecord<BangRes>(ACT_START_CAIQUAN, L, &IBanghuiListener::onStartCaiquanRes);
    registerRecord<BangRes>(ACT_BANG_ID, L, &IBanghuiListener::onBanghuiIdRes);
    registerRecord<BangEvents>(ACT_QUERY_EVENTS, L, &IBanghuiListener::onBanghuiEvents);
    registerRecord<BangRes>(ACT_CHANGE_NOTICE, L, &IBanghuiListener::onChangeNoticeRes);
    registerRecord<BangApplyRes>(ACT_BANGHUI_APPLY, L, &IBanghuiListener::onBanghuiApplyRes);
    registerRecord<BangWarPrize>(ACT_GAIN_WAR_PRIZE, L, &IBanghuiListener::onBanghuiWarPrize);
    registerRecord<FFFightReport>(ACT_WATCH_WAR_REPLAY, L, &IBanghuiListener::onBanghuiWarReplay);
    registerRecord<BangWarPrizeStatus>(ACT_WAR_PRIZE_STATUS, L, &IBanghuiListener::onBanghuiWarPrizeStatus);
    registerRecord<BangWarJoinStatus>(ACT_WAR_JOIN_STATUS, L, &IBanghuiListener::onBanghuiWarJoinStatus);
    registerRecord<BangWarLingStatus>(ACT_WAR_LING_STATUS, L, &IBanghuiListener::onBanghuiWarLingStatus);
    registerRecord<BangWarRankList>(ACT_WAR_RANK, L, &IBanghuiListener::onBanghuiWarRankList);
    registerRecord<BangWarMemberList>(ACT_WAR_JOINER_LIST, L, &IBanghuiListener::onBanghuiWarJoinerList);
    registerRecord<BangPrizes>(ACT_PRIZE_LIST, L, &IBanghuiListener::onBanghuiPrizeList);
    registerRecord<BangEvents>(ACT_DISTRIBUTE_LIST, L, &IBanghuiListener::onBanghuiPrizeDistributeList);
}

void BanghuiProcessor::requestOpenBanghui()
{
    sendWithKeys(ACT_OPEN_BANGHUI, {});
}

void BanghuiProcessor::requestCreateBanghui(const std::optional<std::string>& bangName)
{
    sendWithKeys(ACT_CREATE_BANGHUI, {{"bangName", text(bangName)}});
}

void BanghuiProcessor::requestBanghuiList()
{
    sendWithKeys(ACT_BANGHUI_LIST, {});
}

void BanghuiProcessor::requestBanghuiMembers()
{
    sendWithKeys(ACT_MEMBER_LIST, {});
}

void BanghuiProcessor::requestBanghuiApply(std::int32_t banghuiId)
{
    sendWithKeys(ACT_BANGHUI_APPLY, {{"banghuiId", banghuiId}});
}

void BanghuiProcessor::requestAcceptApply(std::int32_t serverId, std::int32_t playerId)
{
    sendWithKeys(ACT_ACCEPT_APPLY, {{"server_id", serverId}, {"player_id", playerId}});
}

void BanghuiProcessor::requestRejectApply(std::int32_t serverId, std::int32_t playerId)
{
    sendWithKeys(ACT_REJECT_APPLY, {{"server_id", serverId}, {"player_id", playerId}});
}

void BanghuiProcessor::requestExpelMember(std::int32_t serverId, std::int32_t playerId)
{
    sendWithKeys(ACT_EXPEL_MEMBER, {{"server_id", serverId}, {"player_id", playerId}});
}

void BanghuiProcessor::requestDisbandBanghui()
{
    sendWithKeys(ACT_DISBAND_BANGHUI, {});
}

void BanghuiProcessor::requestLeaveBanghui()
{
    sendWithKeys(ACT_LEAVE, {});
}

void BanghuiProcessor::requestChangeNotice(const std::optional<std::string>& notice)
{
    sendWithKeys(ACT_CHANGE_NOTICE, {{"notice", text(notice)}});
}

void BanghuiProcessor::requestContribute(std::int32_t type)
{
    sendWithKeys(ACT_CONTRIBUTE, {{"type", type}});
}

void BanghuiProcessor::requestChangeRank(std::int32_t serverId, std::int32_t playerId, std::int32_t rank)
{
    sendWithKeys(ACT_CHANGE_RANK, {{"server_id", serverId}, {"player_id", playerId}, {"rank", rank}});
}

void BanghuiProcessor::requestBanghuiChat(const std::optional<std::string>& message)
{
    sendWithKeys(ACT_BANGHUI_CHAT, {{"message", text(message)}});
}

void BanghuiProcessor::requestSearchBanghui(const std::optional<std::string>& bangName)
{
    sendWithKeys(ACT_SEARCH_BANGHUI, {{"bangName", text(bangName)}});
}

void BanghuiProcessor::requestBanghuiDetail(std::int32_t bangId)
{
    sendWithKeys(ACT_BANGHUI_DETAIL, {{"bangId", bangId}});
}

void BanghuiProcessor::requestContributeStats()
{
    sendWithKeys(ACT_CONTRIB_STATUS, {});
}

void BanghuiProcessor::requestRejectAll()
{
    sendWithKeys(ACT_REJECT_AIL, {});
}

void BanghuiProcessor::requestApplyList()
{
    sendWithKeys(ACT_APPLY_LIST, {});
}

void BanghuiProcessor::requestBanghuiEvents(std::int32_t eventType)
{
    sendWithKeys(ACT_QUERY_EVENTS, {{"eventType", eventType}});
}

void BanghuiProcessor::requestCancelApply(std::int32_t banghuiId)
{
    sendWithKeys(ACT_CANCEL_APPLY, {{"banghuiId", banghuiId}});
}

void BanghuiProcessor::requestOpenCaiquan()
{
    sendWithKeys(ACT_OPEN_CAIQUAN, {});
}

void BanghuiProcessor::requestStartCaiquan()
{
    sendWithKeys(ACT_START_CAIQUAN, {});
}

void BanghuiProcessor::requestChuquan(std::int32_t chuquan)
{
    sendWithKeys(ACT_CHU_QUAN, {{"chuquan", chuquan}});
}

void BanghuiProcessor::requestCaiquanAttack(std::int32_t chuquan)
{
    sendWithKeys(ACT_CAIQUAN_ATTACK, {{"chuquan", chuquan}});
}

void BanghuiProcessor::requestCaiquanAttackAgain(std::int32_t chuquan)
{
    sendWithKeys(ACT_CAIQUAN_ATTACK_AGAIN, {{"chuquan", chuquan}});
}

void BanghuiProcessor::requestOpenWar()
{
    sendWithKeys(ACT_OPEN_WAR, {});
}

void BanghuiProcessor::requestJoinWar()
{
    sendWithKeys(ACT_JOIN_WAR, {});
}

void BanghuiProcessor::requestGainWarPrize()
{
    sendWithKeys(ACT_GAIN_WAR_PRIZE, {});
}

void BanghuiProcessor::requestWatchWarReplay()
{
    sendWithKeys(ACT_WATCH_WAR_REPLAY, {});
}

void BanghuiProcessor::requestViewWarRank(std::int32_t history)
{
    sendWithKeys(ACT_WAR_RANK, {{"history", history}});
}

void BanghuiProcessor::requestUseLing(std::int32_t atk, std::int32_t def, std::int32_t hp, std::int32_t mp)
{
    sendWithKeys(ACT_USEE_LING, {{"atk", atk}, {"def", def}, {"hp", hp}, {"mp", mp}});
}

void BanghuiProcessor::requestDistributeWarPrize(std::int32_t serverId, std::int32_t playerId, std::int32_t num)
{
    sendWithKeys(ACT_DISTRIBUTE_PRIZE, {{"serverId", serverId}, {"playerId", playerId}, {"num", num}});
}

void BanghuiProcessor::requestWarJoinerList()
{
    sendWithKeys(ACT_WAR_JOINER_LIST, {});
}

void BanghuiProcessor::requestRearrangeMembers(const base::Value& guidList)
{
    sendWithKeys(ACT_REARRANGE_MEMBERS, {{"guid_list", guidList}});
}

void BanghuiProcessor::requestBangPrizeList()
{
    sendWithKeys(ACT_PRIZE_LIST, {});
}

void BanghuiProcessor::requestPrizeDistributeList()
{
    sendWithKeys(ACT_DISTRIBUTE_LIST, {});
}

} // namespace qz::net::client::handlers
