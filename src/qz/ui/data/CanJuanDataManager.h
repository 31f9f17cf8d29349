#pragma once
// The scroll fragments' data manager (DataCenter::canjuanData): sends the skill module's fragment
// requests (the bag, the owners of a fragment, a robbery, a merge, the truce), delivers the
// replies under "CanjuanBag", "CanjuanOwnerList" and "CanjuanSkill", queues the robbery results and
// the one-time fragment tip, plays the merge effect followed by the merged skill's detail, and
// builds the events hub's fragment pages and the owner list's rows.
//
// One merge at a time: a merge request sets `merging` until 3 s after its reply, or 10 s after the
// request when no reply comes; meanwhile further merges are dropped.
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"

#include "base/Object.h"
#include "base/Point.h"
#include "base/Value.h"
#include "qz/ui/data/EffectSlot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kit::data {
class ListCollection;
}
namespace engine::display {
class DisplayObject;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class CanJuanDataManager final : public base::Object, public managers::ICanJuanDataManager {
public:
    // The fragments' item kind.
    static constexpr std::int32_t CANJUAN = 12;
    // How long `merging` holds after a merge reply, and after a merge request with no reply.
    static constexpr double MERGE_PAUSE_MS = 3000;
    static constexpr double MERGE_WAIT_MS = 10000;

    // Kept for the screens; never read here.
    std::int32_t selectCanJuanId = 0;
    // The last robbery's target {serverId, playerId, canjuanId}: the failure pop-up robs it again.
    base::Value canjuanRobberyTempObject = nullptr;
    // The last card-flip robbery result; the fight page reads it when the robbery fight ends.
    managers::Rec<managers::canjuan::CanjuanRobRes> canjuanResult;
    // Kept for the screens: the truce switch and the current skill's fragment counts.
    bool isOpenMianzhan = true;
    std::int32_t curSkillGot = 0;
    std::int32_t curSkillTotal = 0;

    CanJuanDataManager() = default;
    ~CanJuanDataManager() override;

    std::int32_t overTime() const override { return _overTime; }
    void setOverTime(std::int32_t value) override { _overTime = value; }
    // The skill whose fragment owners the owner list page shows.
    std::int32_t selectSkillId() const override { return _selectSkillId; }
    void setSelectSkillId(std::int32_t skillId) override { _selectSkillId = skillId; }
    // True from a sent merge until the pause after its reply (or the wait for a reply) ends.
    bool merging() const { return merging_; }

    // Requests.
    void requestCanjuanList();
    void requestAvoidWar(std::int32_t type);
    void requestCanjuanOwnerQuery(std::int32_t canjuanId);
    void requestCanjuanOwnerQueryBySkillID(std::int32_t skillId) override;
    // Sent only while no merge is under way.
    void requestCanjuanMerge(std::int32_t skillId);
    // Sets the battle skip delay by the player's VIP level, remembers the target, and sends 6/6.
    void requestCanjuanRobbery(std::int32_t serverId, std::int32_t playerId, std::int32_t canjuanId) override;

    // Replies.
    void onCanjuanList(const managers::Rec<managers::canjuan::CanjuanBag>& bag) override;
    void onCanjuanOwnerList(const managers::Rec<managers::canjuan::CanjuanOwnerList>& owners) override;
    void onCanjuanMergeRes(const managers::Rec<managers::canjuan::CanjuanMergeRes>& res) override;
    void onCanjuanRobberyRes(const managers::Rec<managers::canjuan::CanjuanRobRes>& res, std::int32_t mode) override;
    void onCanjuanSingleSkillData(const managers::Rec<managers::canjuan::CanjuanSkill>& skill) override;

    // The one-time fragment tip ("isGetCanJuanBefore"), queued first.
    void addPop_FirstTimeGetCanJuan();
    // Ends the merge pause.
    void mergeComplete();
    // The merge effect's end: the bag asked for again and the merged skill's detail opened.
    void oneEffectStopHandler(std::int32_t index);

    // Fragment `index` (from 1) of a skill: the skill id's last five digits behind 120 + index.
    static std::int32_t getCanjuanIdFromSkillId(std::int32_t skillId, std::int32_t index);
    // The events hub's pages of eight fragment skills, grade A first; skills without a "Skill"
    // record are left out.
    base::Value getCanJuanList(const managers::Rec<managers::canjuan::CanjuanBag>& bag) override;
    // At most three owner rows, then the button row (none for no owners).
    std::shared_ptr<kit::data::ListCollection> getOwnerList(
        const managers::Rec<managers::canjuan::CanjuanOwnerList>& list, std::int32_t poolid);
    // Where the pieces of a set of `type` (3, 4 or 6) stand around the skill picture; none for
    // another type.
    static std::vector<base::Point> getCanJuanPos(std::int32_t type, const engine::display::DisplayObject& img);

    // The merge effect being played.
    const EffectSlot& effect() const { return effect_; }

private:
    // mergeComplete after `ms`, replacing the one pending.
    void scheduleMergeComplete(double ms);

    EffectSlot effect_;
    managers::Rec<managers::player::SkillData> _canjuanSkill;
    std::int32_t _overTime = 0;
    std::int32_t _selectSkillId = 0;
    bool merging_ = false;
    std::uint32_t mergeTimer_ = 0;
};

} // namespace qz::ui::data
