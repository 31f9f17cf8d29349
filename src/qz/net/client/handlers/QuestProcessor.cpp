/*
 * Sends the campaign's requests and hands nine kinds of decoded reply or push to the listener.
 * Requests about a single mission share one helper, since they differ only in the action. No
 * progress is tracked here: the listener receives a whole campaign, one chapter or one mission and
 * has to update its own copy at that level.
 */
#include "qz/net/client/handlers/QuestProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IQuestListener.h"
#include "qz/net/data/player/QuestRecords.h"

namespace qz::net::client::handlers {

using namespace data::player;
using listeners::IQuestListener;

QuestProcessor::QuestProcessor() : AbstractProcessor(ModuleCodes::MOD_QUEST) {}

void QuestProcessor::onInit()
{
    registerRecord<QuestData>(ACT_OPEN, &QuestProcessor::listener, &IQuestListener::onUpdateAll);
    registerRecord<QuestChapter>(ACT_UPDATE_CHAPTER, &QuestProcessor::listener, &IQuestListener::onUpdateChapter);
    registerRecord<QuestMission>(ACT_UPDATE_MISSION, &QuestProcessor::listener, &IQuestListener::onUpdateMission);
    registerRecord<QuestChapterEat>(ACT_EAT, &QuestProcessor::listener, &IQuestListener::onUpdateChapterEat);
    registerRecord<RandEventRes>(ACT_RAND_EVENT, &QuestProcessor::listener, &IQuestListener::onRandomEvent);
    registerRecord<QuestRefreshRes>(ACT_REFRESH_MISSION, &QuestProcessor::listener, &IQuestListener::onRefreshMission);
    // Despite its name the callback answers the query, action 9, and not the purchase, action 8.
    // After buying, a caller needs requestQueryBuyTili to get this record.
    registerRecord<BuyTiliRes>(ACT_QUERY_BUY_TILI, &QuestProcessor::listener, &IQuestListener::onBuyTiliResult);
    registerRecord<SweepMissionRes>(ACT_SWEEP_MISSION, &QuestProcessor::listener, &IQuestListener::onSweepMissionRes);
    registerRecord<KillSweepCdRes>(ACT_SWEEP_CD, &QuestProcessor::listener, &IQuestListener::onKillSweepCdRes);
}

// All three parameters are plain integers, so their order is not checked by the compiler: action
// first, then chapter, then mission. With ACT_FIGHT, 3 and 7 it sends {chapter: 3, mission: 7}
// under action 4.
void QuestProcessor::sendMission(std::int32_t act, std::int32_t chapter, std::int32_t mission)
{
    sendWithKeys(act, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestOpen()
{
    sendWithKeys(ACT_OPEN, {});
}

void QuestProcessor::requestUpdateChapter(std::int32_t chapter)
{
    sendWithKeys(ACT_UPDATE_CHAPTER, {{"chapter", chapter}});
}

void QuestProcessor::requestUpdateMission(std::int32_t chapter, std::int32_t mission)
{
    sendMission(ACT_UPDATE_MISSION, chapter, mission);
}

void QuestProcessor::requestFight(std::int32_t chapter, std::int32_t mission)
{
    // A return from this call says nothing about the battle, whose report comes through another
    // module. Progress in the campaign can be asked for with requestUpdateMission.
    sendMission(ACT_FIGHT, chapter, mission);
}

void QuestProcessor::requestEat(std::int32_t chapter)
{
    sendWithKeys(ACT_EAT, {{"chapter", chapter}});
}

void QuestProcessor::requestRefreshMission(std::int32_t chapter, std::int32_t mission)
{
    sendMission(ACT_REFRESH_MISSION, chapter, mission);
}

void QuestProcessor::requestBuyTili()
{
    // No amount or price is sent; one call stands for one purchase request, so a repeated click
    // sends another.
    sendWithKeys(ACT_BUY_TILI, {});
}

void QuestProcessor::requestQueryBuyTili()
{
    sendWithKeys(ACT_QUERY_BUY_TILI, {});
}

void QuestProcessor::requestSweepMission(std::int32_t chapter, std::int32_t mission)
{
    sendMission(ACT_SWEEP_MISSION, chapter, mission);
}

void QuestProcessor::requestKillSweepCd()
{
    sendWithKeys(ACT_SWEEP_CD, {});
}

} // namespace qz::net::client::handlers
