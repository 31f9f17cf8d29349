#pragma once
// Module 4, the campaign: chapters of missions fought with stamina, the chapters' meals, buying a
// mission's challenges anew, stamina purchases, sweeps and their cool-down, and the random finds
// the server pushes.
//
// The fight request (4) and the stamina purchase (8) have no reply handler: the battle arrives as
// the fight module's push (a report of kind FightReport::TYPE_QUEST), and whatever the server sends
// back under either action is traced as an unknown action.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IQuestListener;
}

namespace qz::net::client::handlers {

class QuestProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_OPEN = 1;
    static constexpr std::int32_t ACT_UPDATE_CHAPTER = 2;
    static constexpr std::int32_t ACT_UPDATE_MISSION = 3;
    static constexpr std::int32_t ACT_FIGHT = 4;
    static constexpr std::int32_t ACT_EAT = 5;
    static constexpr std::int32_t ACT_RAND_EVENT = 6; // pushed
    static constexpr std::int32_t ACT_REFRESH_MISSION = 7;
    static constexpr std::int32_t ACT_BUY_TILI = 8;
    static constexpr std::int32_t ACT_QUERY_BUY_TILI = 9;
    static constexpr std::int32_t ACT_SWEEP_MISSION = 10;
    static constexpr std::int32_t ACT_SWEEP_CD = 11;

    QuestProcessor();

    std::weak_ptr<listeners::IQuestListener> listener;

    // {}
    void requestOpen();
    // {chapter}
    void requestUpdateChapter(std::int32_t chapter);
    // {chapter, mission}
    void requestUpdateMission(std::int32_t chapter, std::int32_t mission);
    // {chapter, mission}
    void requestFight(std::int32_t chapter, std::int32_t mission);
    // {chapter}
    void requestEat(std::int32_t chapter);
    // {chapter, mission}
    void requestRefreshMission(std::int32_t chapter, std::int32_t mission);
    // {}
    void requestBuyTili();
    // {}
    void requestQueryBuyTili();
    // {chapter, mission}
    void requestSweepMission(std::int32_t chapter, std::int32_t mission);
    // {}
    void requestKillSweepCd();

protected:
    void onInit() override;

private:
    void sendMission(std::int32_t act, std::int32_t chapter, std::int32_t mission);
};

} // namespace qz::net::client::handlers
