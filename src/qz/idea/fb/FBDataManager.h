#pragma once
// The dungeon data manager (DataCenter::fbDataM): the dungeon module's requests (module 99), the
// dungeon list and the progress of the dungeon last entered, the page switches their replies make
// (the list to page "9901", a dungeon's progress to page "9902", each handed to the page the switch
// put on the board), the mission updates applied to the progress in place, the mission page's rows
// and the fight request behind the stamina check.
//
// Only the first chapter of a progress is read. No progress, or no record of the dungeon in the
// table "FB", gives the rows' header and footer only (traced).
#include "qz/game/dataCenter/managers/IFBDataManager.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::idea::fb {

namespace managers = game::dataCenter::managers;

class FBDataManager final : public base::Object, public managers::IFBDataManager {
public:
    // Kept as the screens know them; nothing here reads them.
    bool openFBBtn = false;
    std::int32_t selectChapter = -1;
    std::int32_t jumpRound = 4;
    // The mission row that starts a fight writes its index here; the expanded row its index, or -1.
    std::int32_t selectMission = -1;
    std::int32_t selectExtendMission = -1;

    // The last dungeon list.
    managers::Rec<managers::fb::FBData> fbData;
    // The progress of the dungeon last entered; mission updates change it in place.
    managers::Rec<managers::fb::FBSubData> fbSubData;

    // The dungeon list (99/1), a dungeon's progress (99/2 {id}), a dungeon reset (99/5 {id}).
    void requestOpenFB();
    void requestSubFB(std::int32_t fbId);
    void resetSubFB(std::int32_t fbId);
    // With stamina: the fight skip wait follows the mission's stars (3 - stares when it has any),
    // then 99/3 {chapter: fbId, mission: missionId}. Without: the stamina pop-up opens instead.
    void requestFight(std::int32_t fbId, std::int32_t missionId, std::int32_t stares);

    void receiveFBResult(const managers::Rec<managers::fb::FBData>& data) override;
    void receiveSubFBResult(const managers::Rec<managers::fb::FBSubData>& data) override;
    void onUpdateMission(const managers::Rec<managers::fb::FBSubMission>& mission) override;
    void onRandomEvent(const managers::Rec<managers::player::RandEventRes>&) {}

    // The mission page's rows: the header {state 1}, a mission row {state 2} for each mission
    // cleared and the next one (those the table's record holds), and the footer {state 4}.
    std::vector<base::Value> getFBSubListData(std::int32_t fbId,
                                              const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                              std::int32_t poolid);

    // The stamina pop-up that requestFight opened last, while it is open.
    std::shared_ptr<ui::data::TiLiAddPopWindowCalls> tiliPop() const { return tiliPop_.get(); }

private:
    ui::data::KeptPopUp<ui::data::TiLiAddPopWindowCalls> tiliPop_;
};

} // namespace qz::idea::fb
