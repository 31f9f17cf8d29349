#pragma once
// What the campaign module's replies and its random-find push are handed to (the game client's
// campaign listener).
#include <memory>

namespace qz::net::data::player {
class QuestData;
class QuestChapter;
class QuestMission;
class QuestChapterEat;
class RandEventRes;
class QuestRefreshRes;
class BuyTiliRes;
class SweepMissionRes;
class KillSweepCdRes;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IQuestListener {
public:
    virtual ~IQuestListener() = default;

    virtual void onUpdateAll(const std::shared_ptr<data::player::QuestData>& data) = 0;
    virtual void onUpdateChapter(const std::shared_ptr<data::player::QuestChapter>& chapter) = 0;
    virtual void onUpdateMission(const std::shared_ptr<data::player::QuestMission>& mission) = 0;
    virtual void onUpdateChapterEat(const std::shared_ptr<data::player::QuestChapterEat>& eat) = 0;
    // A random find, pushed without a request.
    virtual void onRandomEvent(const std::shared_ptr<data::player::RandEventRes>& event) = 0;
    virtual void onRefreshMission(const std::shared_ptr<data::player::QuestRefreshRes>& res) = 0;
    virtual void onBuyTiliResult(const std::shared_ptr<data::player::BuyTiliRes>& res) = 0;
    virtual void onSweepMissionRes(const std::shared_ptr<data::player::SweepMissionRes>& res) = 0;
    virtual void onKillSweepCdRes(const std::shared_ptr<data::player::KillSweepCdRes>& res) = 0;
};

} // namespace qz::net::client::listeners
