#pragma once
// The campaign data manager (DataCenter::warData): the player's chapters and missions under
// "ChapterData" (a QuestData that the quest listener stores when the campaign opens; every
// handler here edits it in place and stores it again), stamina purchases, sweeps and their
// cool-down, the random finds after campaign fights, and the collection book ("HistoryRes0" to
// "HistoryRes2"). Its list builders join that state with the tables "Quest" and "Etc"
// ("Quest_title") into the campaign page's chapter and stage rows, the book's grid and the sweep
// window's rows.
//
// Until the campaign has been opened once there is no state, and the handlers that edit it change
// nothing. Chapter and mission positions the server names are checked: one past the end of a list
// appends, anything further (or below the first) changes nothing.
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Object.h"
#include "base/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}
namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class WarDataManager final : public base::Object, public managers::IWarDataManager {
public:
    // The background number of each chapter's page, chapter 1 first.
    static constexpr std::array<std::int32_t, 29> bgArr = {1,  2, 3,  3,  3,  4,  3,  5,  3,  6,  7,  8,  9,  10, 11,
                                                           12, 3, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14};

    // The chapter chosen on the campaign page, held for the campaign screens.
    std::int32_t selectChapter = -1;
    // Every equipment, hero and skill id of the game data, filled on the collection book's first use.
    std::optional<std::vector<std::int32_t>> equipIds;
    std::optional<std::vector<std::int32_t>> roleIds;
    std::optional<std::vector<std::int32_t>> skillIds;
    // The page the fight result page returns to; "" lets it choose by the fight's type.
    std::string fightFromPage;
    // The sweep cool-down left, in seconds; the stage cells count it down.
    std::int32_t suZhanCD = 0;
    // The chapter dialogue shown last.
    std::int32_t lastTalkId = -1;

    // Requests. The campaign is opened only while `_isOpen` is false, which nothing sets.
    void requestOpen();
    void requestRefreshMission(std::int32_t chapter, std::int32_t mission);
    // With stamina: the skip wait follows the mission's stars (3 - star when it has any), then the
    // fight is asked for. Without: the stamina pop-up opens instead.
    void requestFight(std::int32_t chapter, std::int32_t mission, std::int32_t star);
    void requestQueryHistory(std::int32_t type);
    // The stamina pop-up, opened and held as tiliPop() (a purchase reply refreshes it while open):
    // the fight without stamina, and the stage cells' quick battle.
    void openStaminaPopUp();
    void requestBuyTili();
    void requestQueryBuyTili();

    void onUpdateChapter(const managers::Rec<managers::player::QuestChapter>& chapter) override;
    void onUpdateMission(const managers::Rec<managers::player::QuestMission>& mission) override;
    void onUpdateChapterEat(const managers::Rec<managers::player::QuestChapterEat>& eat) override;
    void onRandomEvent(const managers::Rec<managers::player::RandEventRes>& res) override;
    void onRefreshMission(const managers::Rec<managers::player::QuestRefreshRes>& res) override;
    void onBuyTiliResult(const managers::Rec<managers::player::BuyTiliRes>& res) override;
    void onSweepMissionRes(const managers::Rec<managers::player::SweepMissionRes>& res) override;
    void onKillSweepCdRes(const managers::Rec<managers::player::KillSweepCdRes>& res) override;
    void onHistoryData(const managers::Rec<managers::player::HistoryRes>& res) override;
    void onHistoryItemUpdate(const managers::Rec<managers::player::HistoryItem>& item) override;

    std::int32_t selectMission() const override { return selectMission_; }
    void setSelectMission(std::int32_t mission) override { selectMission_ = mission; }
    std::int32_t selectExtendMission() const override { return selectExtendMission_; }
    void setSelectExtendMission(std::int32_t mission) override { selectExtendMission_ = mission; }

    // The stamina pop-up that requestFight opened last, while it is open.
    std::shared_ptr<TiLiAddPopWindowCalls> tiliPop() const { return tiliPop_.get(); }
    // The last sweep reply.
    const managers::Rec<managers::player::SweepMissionRes>& suzhanResData() const { return suzhanResData_; }

    // The campaign page's chapter strip: {title, state (1 current, 2 before, 3 after), atlas} for
    // chapters 1, 2, ... while "Quest_title" has them. The third argument is not read.
    std::shared_ptr<kit::data::ListCollection> getChapterListData(
        std::int32_t current, const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t third);
    // The stage list of a chapter (below 1: chapter 1): the heading, the passed missions, the
    // current one and the first locked one (star -1), then the reward, story and continue rows
    // once every mission is passed. Empty without a stored state or a "Quest" record.
    std::vector<base::Value> getMissionListData(std::int32_t chapter,
                                                const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                std::int32_t poolid);
    // The chapter the campaign page opens: the last held, or the next one when that is finished.
    std::int32_t getRecentChapterIndex(const std::shared_ptr<net::data::player::QuestData>& data);
    // The collection book's grid of type 0 heroes, 1 equipment, 2 skills: {id, show (2 owned,
    // 1 met)}, of every id of the kind but 80080798. Asks for the book's record, and gives nothing,
    // while it is not stored.
    std::vector<base::Value> getWarBookData(std::int32_t type);
    // The sweep window's rows, one per run: {exp, yinbi, itemid, quantity, index, duiYuanExp}.
    std::shared_ptr<kit::data::ListCollection> getSuZhanResultInfo();
    // The name of the mission swept last; "" when unknown.
    std::string getSuZhanChapter();
    // The chapter's background number as text; "" (traced) outside chapters 1 to 29.
    std::string getBgId(std::int32_t chapter);

private:
    std::int32_t selectMission_ = -1;
    std::int32_t selectExtendMission_ = -1;
    KeptPopUp<TiLiAddPopWindowCalls> tiliPop_;
    bool _isOpen = false;
    managers::Rec<managers::player::SweepMissionRes> suzhanResData_;
};

} // namespace qz::ui::data
