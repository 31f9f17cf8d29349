#pragma once
// The line-up's data manager (DataCenter::teamData): the members in battle order, the substitute
// line-up (its slots activated with guard scrolls), the titles whose rates make the team's
// morale, and the views of the team page's member cells.
//
// It keeps no copy of the team: the record stored under "teamRes" (a TeamRes) is read afresh by
// every query; the reply handlers change it in place and store it back.
#include "qz/game/dataCenter/managers/ITeamDataManager.h"

#include "base/Object.h"
#include "base/Value.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class TeamDataManager final : public base::Object, public managers::ITeamDataManager {
public:
    static constexpr std::int32_t VIEW_TYPE_TEAM = 0;
    static constexpr std::int32_t VIEW_TYPE_RENDAO = 1;
    static constexpr std::int32_t VIEW_TYPE_JUE_XING = 2;
    // The guard scroll when the table names none (an id below 1000).
    static constexpr std::int32_t DEFAULT_SCROLL = 24000058;

    // Written and read by the team screens.
    static inline std::int32_t levelUpIndex = -1;
    static inline std::int32_t selectPlayerId = -1;

    bool isOtherTeamPop = false;
    std::int32_t curTeamView = VIEW_TYPE_TEAM;
    managers::Rec<managers::player::TeamMember> selectMemeber;
    bool isSubTeam = false;
    std::int32_t subTeamPos = -1;
    // The open slot-activation confirmation.
    KeptPopUp<NoticePopWindow2Calls> exitPopUpPnl2_;
    // The guard scrolls the confirmation names, per substitute slot.
    std::vector<std::int32_t> eatItemNum = {1, 1, 2, 3, 4, 4, 5, 8};
    // The title records ("ChengJiu" 101-107, 1001-1011), loaded on first use; null until then.
    base::Value chengHaoDatInfo = nullptr;

    // Requests.
    void requestRearrangeTeam(const base::Value& list);
    void requestShowTeam(std::int32_t serverId, std::int32_t playerId) override;

    // Replies.
    void onShowTeam(const managers::Rec<managers::player::TeamData>& team) override;
    void onRearrangeTeam(const managers::Rec<managers::player::RearrangeTeamRes>& res) override;
    void onUpdataSubTeam(const managers::Rec<managers::player::FormationData>& formation) override;
    void onActivityFormationSucc(std::int32_t succ) override;
    void updateMemberData(const managers::Rec<managers::player::TeamMember>& member) override;
    void updateMemberByRoleData(const managers::Rec<managers::player::RoleData>& role) override;

    // Queries on the stored team.
    std::int32_t teamCount() const;
    std::vector<std::int32_t> getRoleIdInTeam() override;
    bool isInTeam(std::int32_t roleId) const;
    bool isInSubTeam(std::int32_t roleId) override;
    std::int32_t getMemeberLevel(std::int32_t roleId) const;
    std::string getMemberName(std::int32_t pos) const override;
    bool hasPlayer(std::int32_t apt) const override;

    // List builders.
    base::Value getTileListData(const base::Value& members, bool useLimit) const;
    std::shared_ptr<kit::data::ListCollection> getRoleHeadListData(
        const managers::Rec<managers::player::TeamData>& team, std::int32_t poolid, bool withSub) const;
    std::shared_ptr<kit::data::ListCollection> getSubTeamAddValue(const base::Value& atlas) const;

    // Titles. loadChengHao fills the title records when they are not loaded yet.
    void loadChengHao();
    base::Value getOneChengHaoInfoByID(std::int32_t id) const;
    // The 18 titles in table order, each a displays::chenghao::ChengHaoInfo record.
    base::Value getChengHaoInfo(const base::Value& titles);
    std::int32_t getZongQiShi(const base::Value& titles);

    // ，NAME提高VALUE%
    static std::string getCombineString(const std::string& type, double value);

    // Views.
    void switchTeamView();
    void switchOtherTeamView();

    // Substitute slots.
    bool canJiHuo(std::int32_t slot, std::int32_t poolid);
    void showSubTeamPop(std::int32_t slot, std::int32_t poolid);

    // The guard scroll's item id.
    static std::int32_t scrollId();
};

} // namespace qz::ui::data
