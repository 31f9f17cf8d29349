/*
 * Splits the campaign's replies into one whole delivery and a set of partial updates for
 * data().warData. Six of the nine handlers trace before handing over; the random event, the
 * mission refresh and the stamina purchase go on untraced. No handler looks inside its record.
 */
#include "qz/game/mod/ModQuest.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/net/data/player/QuestRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModQuest::onUpdateAll(const std::shared_ptr<net::data::player::QuestData>& quest)
{
    trace("ModQuest.onUpdateAll ", quest);
    // The only reply delivered under a key. Sending a single chapter this way would put it in the
    // place of the whole campaign.
    deliver(ClientDataType::CHAPTER_DATA, quest);
}

void ModQuest::onUpdateChapter(const std::shared_ptr<net::data::player::QuestChapter>& chapter)
{
    trace("ModQuest.onUpdateChapter ", chapter);
    data().warData->onUpdateChapter(chapter);
}

void ModQuest::onUpdateMission(const std::shared_ptr<net::data::player::QuestMission>& mission)
{
    trace("ModQuest.onUpdateMission ", mission);
    // Goes to the manager rather than under CHAPTER_DATA, because the record holds one mission and
    // not the full chapter set.
    data().warData->onUpdateMission(mission);
}

void ModQuest::onUpdateChapterEat(const std::shared_ptr<net::data::player::QuestChapterEat>& eat)
{
    trace("ModQuest.onUpdateChapterEat ", eat);
    data().warData->onUpdateChapterEat(eat);
}

void ModQuest::onRandomEvent(const std::shared_ptr<net::data::player::RandEventRes>& event)
{
    data().warData->onRandomEvent(event);
}

void ModQuest::onRefreshMission(const std::shared_ptr<net::data::player::QuestRefreshRes>& res)
{
    data().warData->onRefreshMission(res);
}

void ModQuest::onBuyTiliResult(const std::shared_ptr<net::data::player::BuyTiliRes>& res)
{
    data().warData->onBuyTiliResult(res);
}

void ModQuest::onSweepMissionRes(const std::shared_ptr<net::data::player::SweepMissionRes>& res)
{
    trace("ModQuest.onSweepMissionRes ", res);
    data().warData->onSweepMissionRes(res);
}

void ModQuest::onKillSweepCdRes(const std::shared_ptr<net::data::player::KillSweepCdRes>& res)
{
    trace("ModQuest.onKillSweepCdRes ", res);
    data().warData->onKillSweepCdRes(res);
}

} // namespace qz::game::mod
