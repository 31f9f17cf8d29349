#pragma once
// The heroes' data manager (DataCenter::roleData; the class is spelt so): sends the hero, member
// change and fusion requests, keeps the stored hero bag ("RoleBagData") in step with single hero
// and soul updates, plays the recruit, transfer and comprehension effects, and holds the selection
// state the team and member-development screens share. Its list builders join the hero bag with
// the hero table (`roleDats`) into the rows the hero lists, pickers, head bars and the fusion
// screen show; every call builds new rows.
#include "qz/game/dataCenter/managers/IRoleDataManger.h"

#include "base/Object.h"
#include "base/Value.h"
#include "qz/ui/data/EffectSlot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::data {
class ListCollection;
}
namespace qz::net::data::player {
class RoleBagData;
class TeamRes;
} // namespace qz::net::data::player
namespace qz::game::dataCenter::managers {
class ISkillDataManager;
class IEquipDataManager;
} // namespace qz::game::dataCenter::managers

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class RoleDataManger final : public base::Object, public managers::IRoleDataManger {
public:
    using RoleBag = managers::Rec<managers::player::RoleBagData>;
    using Role = managers::Rec<managers::player::RoleData>;
    using List = std::shared_ptr<kit::data::ListCollection>;

    // The soul the soul lists leave out when asked to hide the special one.
    static constexpr std::int32_t SPECIAL_SOUL = 11010099;

    std::int32_t selectRolePos = -1;
    // roleDats (the interface's property) follows here.
    // The donor picked for an experience transfer; cleared when the transfer effect ends.
    base::Value roleTransFrom = nullptr;
    // The hero open on the member-development screens: a RoleData or a list row of the same names.
    base::Value selectRole = nullptr;
    // The hero of the last soul recruit.
    Role newRole;
    base::Value expPreview = nullptr;
    // The page the transfer effect's end returns to.
    std::string roleOperiateFromPage;
    // chuangongPop (the interface's property) follows here.
    std::int32_t disciplePageSelectIndex = 0;
    // Set by the store's recruit offer just before a store recruit: the first-soul tip then waits.
    bool _isRequestSoulByStore = false;
    // What the fusion being requested consumes (set by the fusion pop-up; kept after the result).
    std::vector<std::int32_t> rongheRoles;
    std::vector<managers::Rec<managers::player::EquipData>> rongheEquips;
    std::vector<managers::Rec<managers::player::SkillData>> rongheSkills;

    base::Value roleDats() const override { return roleDats_; }
    void setRoleDats(base::Value value) override { roleDats_ = std::move(value); }
    std::shared_ptr<engine::display::DisplayObject> chuangongPop() const override { return chuangongPop_; }
    void setChuangongPop(std::shared_ptr<engine::display::DisplayObject> value) override
    {
        chuangongPop_ = std::move(value);
    }
    // The tab the breakthrough page opens on.
    std::int32_t realmpage() const { return _realmPage; }
    void realmPage(std::int32_t value) { _realmPage = value; }

    // Requests.
    void requestOpenBag() override;
    void requestChangeRole(std::int32_t teamMember, std::int32_t role);
    void requestRoleTrain(std::int32_t role_id, std::int32_t type, std::int32_t cnt);
    void requestRoleTrainConfirm(std::int32_t role_id);
    void requestSoulRecruit(std::int32_t soul_id) override;
    void requestRoleTransExp(std::int32_t from_id, std::int32_t to_id, std::int32_t item);
    void requestRoleTransExpPreview(std::int32_t from_id, std::int32_t item);
    void requestSoulBreakThrough(std::int32_t role_id);
    void requestFuse(std::int32_t targetId, std::int32_t chuanchengId, const base::Value& consumedSkills,
                     const base::Value& consumedEquips, const base::Value& consumedTuoBens);

    // Replies.
    void onRoleTrain(const managers::Rec<managers::player::RoleTrainRes>& res) override;
    void onSoulBreakThrough(const managers::Rec<managers::player::SoulBreakRes>& res) override;
    void onUpdateRoleInfo(const Role& role) override;
    void onUpdateSoulInfo(const managers::Rec<managers::player::SoulData>& soul) override;
    void onSoulRecruitRes(const managers::Rec<managers::player::SoulRecruitRes>& res) override;
    void onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                  std::int32_t itemNum3, std::int32_t itemNum4) override;
    void onRoleTransExpRes(const managers::Rec<managers::player::RoleTransRes>& res) override;
    void onFuseRes(const managers::Rec<managers::player::FuseRes>& res) override;
    void onRollFuseRes(const managers::Rec<managers::player::FuseRes>& res);
    void onSkillFuseRes(const managers::Rec<managers::player::FuseRes>& res);
    void clearFuseData();

    // Bag upkeep (nothing without a stored bag).
    void updateRoleInfoInBag(const Role& role);
    void deleteRoleInBag(std::int32_t role_id);
    void updateRoleInTeam(const Role&) {}

    // The first hero of the bag whose id equals `role_id` (a decimal text); null when none.
    static Role getRoleInBag(const std::string& role_id, const RoleBag& bag);

    // List builders.
    List getRolesInBag(const RoleBag& bag, const base::Value& atlas, std::int32_t poolid, bool iskaorou,
                       bool isxiulian);
    List getRoleNotInTeamData(bool withSubTeam, const RoleBag& bag, const base::Value& atlas, std::int32_t poolid,
                              bool useRank, bool descending, std::int32_t minLevel, bool skipSelected);
    List getRoleInLeitaiData(bool withSubTeam, const RoleBag& bag, const base::Value& atlas, std::int32_t poolid,
                             bool useRank, bool descending, std::int32_t minLevel, bool skipSelected);
    List getXuYuanRoleData(const RoleBag& bag, const base::Value& atlas, std::int32_t poolid);
    List getRoleTransformListData(const RoleBag& bag, const base::Value& atlas, std::int32_t poolid);
    List getSoulListData(const RoleBag& bag, const base::Value& atlas, std::int32_t poolid, bool descending,
                         bool hideSpecial);
    static List getHighSoulListData(const List& list);
    List getRoleHeadListData(const managers::Rec<managers::player::TeamRes>& teamRes, std::int32_t poolid,
                             const std::string& pos);
    base::Value getRongHeLayerData(const List& recipes, const RoleBag& bag,
                                   const std::shared_ptr<managers::ISkillDataManager>& skills,
                                   const std::shared_ptr<managers::IEquipDataManager>& equips);
    std::int32_t getTianFuSkillIdByRoleid(std::int32_t role_id) const;
    base::Value getXiuLianInfoByRoleId(std::int32_t role_id) const;

    // The effect being played.
    const EffectSlot& effect() const { return effect_; }

private:
    // The hero's record in roleDats; null when none.
    base::Value heroRecord(std::int32_t roleId) const;
    // A hero row of the common columns; null (traced) for a hero without a record or a grade 1-4.
    base::Value heroRow(const Role& role, const base::Value& atlas, std::int32_t poolid) const;
    List notInTeam(bool leitai, bool withSubTeam, const RoleBag& bag, const base::Value& atlas, std::int32_t poolid,
                   bool useRank, bool descending, std::int32_t minLevel, bool skipSelected);
    // A level-1 hero of the table's attributes.
    Role placeholderRole(std::int32_t roleId) const;
    // The recruit effect's end: the recruit result view shows.
    void zhaoMuEffectComplete(std::int32_t index);
    void oneEffectStopHandler(std::int32_t index);
    void skillFuseEffectStopHandler(std::int32_t index);

    base::Value roleDats_ = nullptr;
    std::shared_ptr<engine::display::DisplayObject> chuangongPop_;
    std::shared_ptr<managers::ISkillDataManager> _skillHandler;
    std::shared_ptr<managers::IEquipDataManager> _equipHandler;
    std::int32_t _realmPage = 0;
    EffectSlot effect_;
};

} // namespace qz::ui::data
