#pragma once
// The campaign data manager: chapters and missions, stamina purchases, sweeps and the collection
// history.
// Reached as DataCenter::warData; the data centre makes it once, through DataManagerFactory.
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IWarDataManager {
public:
    virtual ~IWarDataManager() = default;

    // Takes the collection history.
    virtual void onHistoryData(const Rec<player::HistoryRes>& res) = 0;

    // Takes one changed entry of the collection history.
    virtual void onHistoryItemUpdate(const Rec<player::HistoryItem>& item) = 0;

    // Merges the chapter into the stored "ChapterData", stores it back and delivers it.
    virtual void onUpdateChapter(const Rec<player::QuestChapter>& chapter) = 0;

    // Merges the mission into the stored "ChapterData" and delivers it; may queue the story view and
    // new-function tips.
    virtual void onUpdateMission(const Rec<player::QuestMission>& mission) = 0;

    // Marks the chapter eaten in "ChapterData", shows "恢复10点体力~", updates the campaign page on the
    // stage and hides the busy indicator.
    virtual void onUpdateChapterEat(const Rec<player::QuestChapterEat>& eat) = 0;

    // Shows the random event's result by item kind; a fragment robbery goes to the fragment manager.
    virtual void onRandomEvent(const Rec<player::RandEventRes>& res) = 0;

    // Updates the missions in "ChapterData" and the campaign page on the stage.
    virtual void onRefreshMission(const Rec<player::QuestRefreshRes>& res) = 0;

    // Keeps the counters in DataCenter::tili and refreshes the stamina purchase pop-up it holds.
    virtual void onBuyTiliResult(const Rec<player::BuyTiliRes>& res) = 0;

    // Opens the sweep result and updates the cool-down and challenge counts in "ChapterData".
    virtual void onSweepMissionRes(const Rec<player::SweepMissionRes>& res) = 0;

    // Clears the cool-down in "ChapterData" and refreshes the campaign page's cells.
    virtual void onKillSweepCdRes(const Rec<player::KillSweepCdRes>& res) = 0;

    // The campaign page's chosen mission and extra mission; -1 for none.
    virtual std::int32_t selectMission() const = 0;
    virtual void setSelectMission(std::int32_t mission) = 0;
    virtual std::int32_t selectExtendMission() const = 0;
    virtual void setSelectExtendMission(std::int32_t mission) = 0;

    // The battle skip delay, kept by WarDataLink for every reader.
    std::int32_t jumpRound() const { return common::WarDataLink::current().jumpRound(); }
    void setJumpRound(std::int32_t rounds) { common::WarDataLink::current().setJumpRound(rounds); }
};

} // namespace qz::game::dataCenter::managers
