// The recording stubs of the feature data managers: what the data centre makes until the program
// installs the real managers' makers (DataManagers.h).
#include "base/Object.h"
#include "base/Value.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Debug.h"
#include "qz/common/RenDaoItem.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"

#include "qz/game/dataCenter/managers/IBaMenManager.h"
#include "qz/game/dataCenter/managers/IBagDataManager.h"
#include "qz/game/dataCenter/managers/ICaiQuanDataManager.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/dataCenter/managers/ICashShopDataManager.h"
#include "qz/game/dataCenter/managers/IChengHaoManager.h"
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/game/dataCenter/managers/IDartorqdaoDataManager.h"
#include "qz/game/dataCenter/managers/IEnYuanDataManager.h"
#include "qz/game/dataCenter/managers/IEquipDataManager.h"
#include "qz/game/dataCenter/managers/IFBDataManager.h"
#include "qz/game/dataCenter/managers/IFamilyDataManager.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/dataCenter/managers/IFudiManager.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/game/dataCenter/managers/IGemStoneDataManger.h"
#include "qz/game/dataCenter/managers/IInfoPopDataManager.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"
#include "qz/game/dataCenter/managers/IKouYeManager.h"
#include "qz/game/dataCenter/managers/ILeitaiManager.h"
#include "qz/game/dataCenter/managers/IMessageDataManager.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/game/dataCenter/managers/IPkDataManager.h"
#include "qz/game/dataCenter/managers/IPlayerCreateManager.h"
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/game/dataCenter/managers/IQianDaoManager.h"
#include "qz/game/dataCenter/managers/IRenDaoManager.h"
#include "qz/game/dataCenter/managers/IRewardDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/game/dataCenter/managers/ITanBaoManager.h"
#include "qz/game/dataCenter/managers/ITeamDataManager.h"
#include "qz/game/dataCenter/managers/IVipDataManager.h"
#include "qz/game/dataCenter/managers/IWarDataManager.h"
#include "qz/game/dataCenter/managers/IXinFaDataManager.h"
#include "qz/game/dataCenter/managers/IXueZhanDataManager.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace qz::game::dataCenter::managers {

namespace {

// Flags need an overload of their own so that they read as true or false in the log and not as 1
// or 0. A string literal passed as an argument would land here, since a pointer converts to bool
// before it converts to std::string; text arguments are therefore passed as std::string.
std::string shown(bool v)
{
    return v ? "true" : "false";
}
std::string shown(std::int32_t v)
{
    return std::to_string(v);
}
// Text goes out without quotes. An empty one leaves only the separating space, so a cleared page
// code logs as "EquipDataManager.equipOperateFromPage = " with nothing after it.
std::string shown(const std::string& v)
{
    return v;
}
// A template, so that no record converts to a Value to get here (the records are incomplete).
template <class V>
requires std::is_same_v<V, base::Value> std::string shown(const V& v)
{
    return common::Debug::dataText(v);
}
// Tests the handle and never looks inside, so it works for record types that are only declared
// here. The log thus tells a record from a null; which record it was has to be read from
// StubArguments.
template <class R>
std::string shown(const std::shared_ptr<R>& record)
{
    return record ? "record" : "null";
}

// What a call's arguments leave in StubArguments: records and values as themselves.
template <class V>
requires std::is_same_v<V, base::Value>
void keep(StubArguments& kept, const V& v)
{
    kept.values.push_back(v);
}
// Null handles are pushed as well, so the n-th entry of `records` is the n-th handle argument of
// the call.
template <class R>
void keep(StubArguments& kept, const std::shared_ptr<R>& record)
{
    kept.records.push_back(record);
}
// Takes whatever the two overloads above do not: numbers, flags and text, which survive only in
// the log line. A Value goes to its own overload through the stricter constraint and a shared_ptr
// through the more specialised pattern, so neither ends up here.
template <class A>
void keep(StubArguments&, const A&)
{
}

// Writes each call as "CLASS.member ARGS" in the recorded log, and keeps its arguments.
class Recording {
protected:
    explicit Recording(const char* manager) : manager_(manager) {}

    // Const, so that const lookups can record too. Overloads of shown and keep for further
    // argument types have to stand above this template: for built-in types, nothing declared later
    // is found when it is instantiated.
    template <class... A>
    void note(const char* member, const A&... args) const
    {
        // One store is shared by the stubs, so a reader has to look before the next recorded call,
        // from whichever manager it comes. Clearing first leaves only this call's arguments in it;
        // a call without arguments leaves both lists empty.
        StubArguments& kept = StubArguments::last();
        kept = {};
        (keep(kept, args), ...);
        // Arguments follow in call order, each after one space: requestShowTeam(3, 1001) gives
        // "TeamDataManager.requestShowTeam 3 1001". The setters below put the equals sign in the
        // member text, which is how "WarDataManager.selectMission = 5" comes about.
        std::string line = manager_ + "." + member;
        ((line += " " + shown(args)), ...);
        handlers::RecordedUi::note(std::move(line));
    }

private:
    std::string manager_;
};

// The result handlers record and store nothing; only the two mission selections are kept, so that
// what one screen selects another can read back.
class WarDataManagerStub final : public IWarDataManager, Recording {
public:
    WarDataManagerStub() : Recording("WarDataManager") {}
    void onHistoryData(const Rec<player::HistoryRes>& res) override { note("onHistoryData", res); }
    void onHistoryItemUpdate(const Rec<player::HistoryItem>& item) override { note("onHistoryItemUpdate", item); }
    void onUpdateChapter(const Rec<player::QuestChapter>& chapter) override { note("onUpdateChapter", chapter); }
    void onUpdateMission(const Rec<player::QuestMission>& mission) override { note("onUpdateMission", mission); }
    void onUpdateChapterEat(const Rec<player::QuestChapterEat>& eat) override { note("onUpdateChapterEat", eat); }
    void onRandomEvent(const Rec<player::RandEventRes>& res) override { note("onRandomEvent", res); }
    void onRefreshMission(const Rec<player::QuestRefreshRes>& res) override { note("onRefreshMission", res); }
    void onBuyTiliResult(const Rec<player::BuyTiliRes>& res) override { note("onBuyTiliResult", res); }
    void onSweepMissionRes(const Rec<player::SweepMissionRes>& res) override { note("onSweepMissionRes", res); }
    void onKillSweepCdRes(const Rec<player::KillSweepCdRes>& res) override { note("onKillSweepCdRes", res); }
    // Reads of kept state are left out of the log, here and in the other plain getters, so the log
    // shows changes and requests without the polling between them.
    std::int32_t selectMission() const override { return selectMission_; }
    // The assignment runs while the arguments are evaluated, so the field already holds the new
    // value when the line is written, and the line shows what was stored.
    void setSelectMission(std::int32_t mission) override { note("selectMission =", selectMission_ = mission); }
    std::int32_t selectExtendMission() const override { return selectExtendMission_; }
    void setSelectExtendMission(std::int32_t mission) override
    {
        note("selectExtendMission =", selectExtendMission_ = mission);
    }

private:
    // Both selections read as -1 until a setter runs, so a stored 0 can be told from no selection.
    std::int32_t selectMission_ = -1;
    std::int32_t selectExtendMission_ = -1;
};

// Answers as if the team had no members: no hero ids, no sub-team place, an empty name and no
// player, so callers take their empty-team path while the questions themselves are logged.
class TeamDataManagerStub final : public ITeamDataManager, Recording {
public:
    TeamDataManagerStub() : Recording("TeamDataManager") {}
    void updateMemberData(const Rec<player::TeamMember>& member) override { note("updateMemberData", member); }
    void onShowTeam(const Rec<player::TeamData>& team) override { note("onShowTeam", team); }
    void onRearrangeTeam(const Rec<player::RearrangeTeamRes>& res) override { note("onRearrangeTeam", res); }
    void onUpdataSubTeam(const Rec<player::FormationData>& formation) override { note("onUpdataSubTeam", formation); }
    void onActivityFormationSucc(std::int32_t succ) override { note("onActivityFormationSucc", succ); }
    void updateMemberByRoleData(const Rec<player::RoleData>& role) override { note("updateMemberByRoleData", role); }
    std::vector<std::int32_t> getRoleIdInTeam() override
    {
        // The comma operator records the call and then yields the result in a single expression;
        // the lookups further down use the same form.
        return note("getRoleIdInTeam"), std::vector<std::int32_t>();
    }
    bool isInSubTeam(std::int32_t roleId) override { return note("isInSubTeam", roleId), false; }
    std::string getMemberName(std::int32_t pos) const override { return note("getMemberName", pos), std::string(); }
    bool hasPlayer(std::int32_t apt) const override { return note("hasPlayer", apt), false; }
    // Nothing is sent and no onShowTeam follows; a caller that waits for the team has to be given
    // it by a separate call.
    void requestShowTeam(std::int32_t serverId, std::int32_t playerId) override
    {
        note("requestShowTeam", serverId, playerId);
    }
};

// Keeps no arena state. Apart from updatePlayerData, its calls carry a record handle and log as
// "record" or "null", so what arrived is told by the member name and by the handle in
// StubArguments.
class PkDataManagerStub final : public IPkDataManager, Recording {
public:
    PkDataManagerStub() : Recording("PkDataManager") {}
    // The update is a plain Value, so its text goes into the line and the Value into `values`,
    // leaving `records` empty.
    void updatePlayerData(const base::Value& update) override { note("updatePlayerData", update); }
    void onArenaScore(const Rec<arena::ArenaScore>& score) override { note("onArenaScore", score); }
    void onArenaPrizePanel(const Rec<arena::ArenaScore>& score) override { note("onArenaPrizePanel", score); }
    void onArenaFightResult(const Rec<arena::ArenaFightResult>& result) override { note("onArenaFightResult", result); }
    void onArenaGainPrizeResult(const Rec<arena::ArenaPrize>& prize) override { note("onArenaGainPrizeResult", prize); }
    void onArenaGainTzfResult(const Rec<arena::ArenaChallenge>& challenge) override
    {
        note("onArenaGainTzfResult", challenge);
    }
    void onArenaQueryBuyYiZhiResult(const Rec<arena::BuyYiZhiRes>& res) override
    {
        note("onArenaQueryBuyYiZhiResult", res);
    }
    void showJiLiPopWindow(const Rec<arena::Attributes>& attributes) override { note("showJiLiPopWindow", attributes); }
    void onKuaFuPrizeResult(const Rec<arena::WorldPrizeRes>& res) override { note("onKuaFuPrizeResult", res); }
};

// The hero records are held for real here, since DataCenter::init stores the hero table through
// setRoleDats and the RoleDataLink reads it back through roleDats. Apart from the pop-up handle,
// the rest is only recorded.
class RoleDataMangerStub final : public IRoleDataManger, Recording {
public:
    RoleDataMangerStub() : Recording("RoleDataManger") {}
    // Undefined until setRoleDats has run; the RoleDataLink turns that into an empty object for
    // its readers.
    base::Value roleDats() const override { return roleDats_; }
    void setRoleDats(base::Value value) override
    {
        // Recorded before the move, since afterwards `value` no longer holds the records to be
        // logged and kept.
        note("roleDats =", value);
        roleDats_ = std::move(value);
    }
    void requestOpenBag() override { note("requestOpenBag"); }
    void requestSoulRecruit(std::int32_t soul_id) override { note("requestSoulRecruit", soul_id); }
    void onFuseRes(const Rec<player::FuseRes>& res) override { note("onFuseRes", res); }
    void onRoleTrain(const Rec<player::RoleTrainRes>& res) override { note("onRoleTrain", res); }
    void onUpdateRoleInfo(const Rec<player::RoleData>& role) override { note("onUpdateRoleInfo", role); }
    void onSoulRecruitRes(const Rec<player::SoulRecruitRes>& res) override { note("onSoulRecruitRes", res); }
    void onRoleTransExpRes(const Rec<player::RoleTransRes>& res) override { note("onRoleTransExpRes", res); }
    // The five numbers are recorded in parameter order, quantity first: 100, 1, 0, 2, 0 logs as
    // "RoleDataManger.onRoleTransExpPreviewRes 100 1 0 2 0". Being numbers, they leave nothing in
    // StubArguments.
    void onRoleTransExpPreviewRes(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                                  std::int32_t itemNum3, std::int32_t itemNum4) override
    {
        note("onRoleTransExpPreviewRes", quantity, itemNum1, itemNum2, itemNum3, itemNum4);
    }
    void onUpdateSoulInfo(const Rec<player::SoulData>& soul) override { note("onUpdateSoulInfo", soul); }
    void onSoulBreakThrough(const Rec<player::SoulBreakRes>& res) override { note("onSoulBreakThrough", res); }

    std::shared_ptr<engine::display::DisplayObject> chuangongPop() const override { return chuangongPop_; }
    // Takes a share in the display object, which lives at least until another value is set;
    // setting null gives it up and logs "RoleDataManger.chuangongPop = null".
    void setChuangongPop(std::shared_ptr<engine::display::DisplayObject> value) override
    {
        note("chuangongPop =", value);
        chuangongPop_ = std::move(value);
    }

private:
    base::Value roleDats_;
    std::shared_ptr<engine::display::DisplayObject> chuangongPop_;
};

class SkillDataManagerStub final : public ISkillDataManager, Recording {
public:
    SkillDataManagerStub() : Recording("SkillDataManager") {}
    void onLevelUp(const Rec<player::SkillData>& skill) override { note("onLevelUp", skill); }
    void onSkillInfo(const Rec<player::SkillData>& skill) override { note("onSkillInfo", skill); }
    void onLevelUpProb(const Rec<player::ProbData>& prob) override { note("onLevelUpProb", prob); }
    void onCanjuanNumChange(std::int32_t num) override { note("onCanjuanNumChange", num); }
    void updateTaBenData(const Rec<player::ItemData>& seal) override { note("updateTaBenData", seal); }
    void updateSuiPianData(const Rec<player::SimpleItemData>& pieces) override { note("updateSuiPianData", pieces); }
    void requestOpenBag() override { note("requestOpenBag"); }
    // A new empty array for each call, so a caller may fill its result without touching another's.
    // The bag argument is kept in StubArguments as passed and is not searched.
    base::Value getTabenBagListDataByID(const base::Value& bag, std::int32_t poolid, std::int32_t itemId) override
    {
        return note("getTabenBagListDataByID", bag, poolid, itemId), base::Value::array();
    }
    Rec<player::SkillData> getSkillDataWidthMinLossForPlayer(std::int32_t itemid, std::int32_t level,
                                                             std::int32_t teamMember) override
    {
        return note("getSkillDataWidthMinLossForPlayer", itemid, level, teamMember), nullptr;
    }
    Rec<player::SkillData> getSkillData(std::int32_t itemid, std::int32_t level, std::int32_t teamMember) const override
    {
        return note("getSkillData", itemid, level, teamMember), nullptr;
    }
    // Hands out the same array at each call, and arrays are shared Values, so an id a caller
    // appends is still there at the next read. There is no setter, so the list changes only in
    // that way.
    base::Value tanbenToBeSoldIds() const override { return tanbenToBeSoldIds_; }

private:
    base::Value tanbenToBeSoldIds_ = base::Value::array();
};

class EquipDataManagerStub final : public IEquipDataManager, Recording {
public:
    EquipDataManagerStub() : Recording("EquipDataManager") {}
    void onStrengthResult(const Rec<player::EquipData>& equip) override { note("onStrengthResult", equip); }
    void updateEquipData(const Rec<player::EquipData>& equip) override { note("updateEquipData", equip); }
    void onSellEquip(const Rec<player::EquipSellRes>& res) override { note("onSellEquip", res); }
    void onUpdateFragmentInfo(const Rec<player::SoulData>& fragment) override
    {
        note("onUpdateFragmentInfo", fragment);
    }
    void onOpenFragmentBag(const Rec<player::FragmentBagData>& bag) override { note("onOpenFragmentBag", bag); }
    void onReslutJingLIian(const base::Value& data) override { note("onReslutJingLIian", data); }
    void requestOpenBag() override { note("requestOpenBag"); }
    // Null here, null from getEquipDataByItemId and 0 from getEquipCountByItemId belong together:
    // a caller that counts first and then looks up gets one consistent answer. Change one and the
    // others have to follow.
    Rec<player::EquipData> getEquipDataByItemIdWidthMinLossForPlayer(std::int32_t itemId, std::int32_t maxStrength,
                                                                     std::int32_t teamMember) override
    {
        return note("getEquipDataByItemIdWidthMinLossForPlayer", itemId, maxStrength, teamMember), nullptr;
    }
    Rec<player::EquipData> getEquipDataByItemId(std::int32_t itemId, std::int32_t maxStrength,
                                                std::int32_t teamMember) override
    {
        return note("getEquipDataByItemId", itemId, maxStrength, teamMember), nullptr;
    }
    std::int32_t getEquipCountByItemId(std::int32_t itemId, std::int32_t maxStrength, std::int32_t teamMember) override
    {
        return note("getEquipCountByItemId", itemId, maxStrength, teamMember), 0;
    }
    std::string equipOperateFromPage() const override { return equipOperateFromPage_; }
    // The field is what gets logged, since `code` has been moved from by then. The same holds for
    // setSelectEquip below, where the stored Value also goes into StubArguments.
    void setEquipOperateFromPage(std::string code) override
    {
        note("equipOperateFromPage =", equipOperateFromPage_ = std::move(code));
    }
    base::Value selectEquip() const override { return selectEquip_; }
    void setSelectEquip(base::Value record) override { note("selectEquip =", selectEquip_ = std::move(record)); }
    // Returns nothing, in spite of its name, as do the two calls after it: the call is a request,
    // and here it ends with the log line.
    void getJingLianEquipData() override { note("getJingLianEquipData"); }
    void getEquipXiangQianInfo() override { note("getEquipXiangQianInfo"); }
    void getEquipChongZhuData() override { note("getEquipChongZhuData"); }

private:
    std::string equipOperateFromPage_;
    base::Value selectEquip_ = nullptr;
};

// Five of the handlers take the same FriendInfoRes type and others share FriendInfo or
// FriendRemoveInfo, so the log's member name is what shows which list or request an answer
// belonged to.
class EnYuanDataManagerStub final : public IEnYuanDataManager, Recording {
public:
    EnYuanDataManagerStub() : Recording("EnYuanDataManager") {}
    void onQueryFriend(const Rec<player::FriendInfoRes>& res) override { note("onQueryFriend", res); }
    void onQueryEnemy(const Rec<player::FriendInfoRes>& res) override { note("onQueryEnemy", res); }
    void onQueryFollow(const Rec<player::FriendInfoRes>& res) override { note("onQueryFollow", res); }
    void onSearchFriend(const Rec<player::FriendInfoRes>& res) override { note("onSearchFriend", res); }
    void onAddFriendRequest(const Rec<player::FriendInfo>& info) override { note("onAddFriendRequest", info); }
    void onFollowPlayer(const Rec<player::FriendInfo>& info) override { note("onFollowPlayer", info); }
    void onRemoveFriend(const Rec<player::FriendRemoveInfo>& info) override { note("onRemoveFriend", info); }
    void onRemoveEnemy(const Rec<player::FriendRemoveInfo>& info) override { note("onRemoveEnemy", info); }
    void onRemoveFollow(const Rec<player::FriendRemoveInfo>& info) override { note("onRemoveFollow", info); }
    void onQueryFriendRequest(const Rec<player::FriendInfoRes>& res) override { note("onQueryFriendRequest", res); }
    void onAddFriendConfirm(const Rec<player::FriendInfo>& info) override { note("onAddFriendConfirm", info); }
    void onAddFriendReject(const Rec<player::FriendInfo>& info) override { note("onAddFriendReject", info); }
};

// Keeps the selected record for later reads and merely records the two results, without applying
// them.
class XinFaDataManagerStub final : public IXinFaDataManager, Recording {
public:
    XinFaDataManagerStub() : Recording("XinFaDataManager") {}
    void onJueInfoList(const Rec<player::JueListData>& list) override { note("onJueInfoList", list); }
    void onUpgradeJue(const Rec<player::JueData>& jue) override { note("onUpgradeJue", jue); }
    base::Value selectXinFa() const override { return selectXinFa_; }
    void setSelectXinFa(base::Value record) override { note("selectXinFa =", selectXinFa_ = std::move(record)); }

private:
    base::Value selectXinFa_ = nullptr;
};

// Acts as a shop with nothing on sale. Answers to purchases and recruiting are recorded and leave
// no trace in later getCashItems calls.
class CashShopDataManagerStub final : public ICashShopDataManager, Recording {
public:
    CashShopDataManagerStub() : Recording("CashShopDataManager") {}
    void onQueryVipLibaoResult(const Rec<huodong::LevelPrizeQueryRes>& res) override
    {
        note("onQueryVipLibaoResult", res);
    }
    void onBuyVipLibaoResult(const Rec<huodong::LevelPrizeGainRes>& res) override { note("onBuyVipLibaoResult", res); }
    void onRecruitCooldown(const Rec<cashshop::RecruitInfoRes>& res) override { note("onRecruitCooldown", res); }
    void onRoleRecruit(const Rec<cashshop::RecruitRes>& res) override { note("onRoleRecruit", res); }
    void onBuyItem(const Rec<cashshop::BuyItemRes>& res) override { note("onBuyItem", res); }
    void setShowBuyResult(bool value) override { note("showBuyResult =", value); }
    base::Value getCashItems(const std::string& kind) override
    {
        return note("getCashItems", kind), base::Value::array();
    }
};

// Holds a time and a selected skill and records the rest; bag and owner answers are not stored, so
// they have no effect on getCanJuanList.
class CanJuanDataManagerStub final : public ICanJuanDataManager, Recording {
public:
    CanJuanDataManagerStub() : Recording("CanJuanDataManager") {}
    std::int32_t overTime() const override { return overTime_; }
    void setOverTime(std::int32_t value) override
    {
        note("overTime =", value);
        overTime_ = std::move(value);
    }
    void onCanjuanList(const Rec<canjuan::CanjuanBag>& bag) override { note("onCanjuanList", bag); }
    void onCanjuanOwnerList(const Rec<canjuan::CanjuanOwnerList>& owners) override
    {
        note("onCanjuanOwnerList", owners);
    }
    void onCanjuanMergeRes(const Rec<canjuan::CanjuanMergeRes>& res) override { note("onCanjuanMergeRes", res); }
    // The record and the flag part ways here: the handle goes to StubArguments, while the flag is
    // readable only in the line, as in "CanJuanDataManager.onCanjuanRobberyRes record 1".
    void onCanjuanRobberyRes(const Rec<canjuan::CanjuanRobRes>& res, std::int32_t flag) override
    {
        note("onCanjuanRobberyRes", res, flag);
    }
    void onCanjuanSingleSkillData(const Rec<canjuan::CanjuanSkill>& skill) override
    {
        note("onCanjuanSingleSkillData", skill);
    }
    std::int32_t selectSkillId() const override { return selectSkillId_; }
    void setSelectSkillId(std::int32_t skillId) override { note("selectSkillId =", selectSkillId_ = skillId); }
    void requestCanjuanOwnerQueryBySkillID(std::int32_t skillId) override
    {
        note("requestCanjuanOwnerQueryBySkillID", skillId);
    }
    void requestCanjuanRobbery(std::int32_t serverId, std::int32_t playerId, std::int32_t canjuanId) override
    {
        note("requestCanjuanRobbery", serverId, playerId, canjuanId);
    }
    // Gives null, unlike the empty arrays of the shop and skill stubs, so a caller has to test the
    // result before using it as a list.
    base::Value getCanJuanList(const Rec<canjuan::CanjuanBag>& bag) override
    {
        return note("getCanJuanList", bag), base::Value(nullptr);
    }

private:
    std::int32_t overTime_ = 0;
    std::int32_t selectSkillId_ = 0;
};

// Holds no battle state. Its onPaiHang shares a name with those of the KouYe and Leitai stubs, and
// the manager prefix keeps the three apart in the log.
class XueZhanDataManagerStub final : public IXueZhanDataManager, Recording {
public:
    XueZhanDataManagerStub() : Recording("XueZhanDataManager") {}
    void onOpenResult(const Rec<battle::BattleOpenInfo>& info) override { note("onOpenResult", info); }
    void onShowGate(const Rec<battle::BattleGateInfo>& info) override { note("onShowGate", info); }
    void onShowYestodayBuff(const Rec<battle::BattleYestodayBuff>& buff) override { note("onShowYestodayBuff", buff); }
    void onShowNodeBuff(const Rec<battle::BattleNodeBuff>& buff) override { note("onShowNodeBuff", buff); }
    void onShowNodePrize(const Rec<battle::BattleNodePrize>& prize) override { note("onShowNodePrize", prize); }
    void onPaiHang(const Rec<battle::BattlePaiHang>& ranking) override { note("onPaiHang", ranking); }
    void onBattleFail(const Rec<battle::BattleResult>& result) override { note("onBattleFail", result); }
    void onShowPaihangPrize(const Rec<battle::BattlePaihangPrize>& prize) override
    {
        note("onShowPaihangPrize", prize);
    }
};

// Records activity answers without storing them. onQueryResult and onGainResult also exist on the
// RewardDataManager stub, with other argument types, so a search of the log has to include the
// manager's name.
class QiYuDataManagerStub final : public IQiYuDataManager, Recording {
public:
    QiYuDataManagerStub() : Recording("QiYuDataManager") {}
    void onRecruitRankListRes(const Rec<huodong::ConsumeRankList>& list) override
    {
        note("onRecruitRankListRes", list);
    }
    void onRecruitRankPrizeRes(const Rec<huodong::ContinuousLoginQueryResult>& res) override
    {
        note("onRecruitRankPrizeRes", res);
    }
    void onXuyuanResult(const Rec<huodong::XuyuanRes>& res) override { note("onXuyuanResult", res); }
    void onCanBaiQueryResult(const Rec<huodong::CanBaiQueryResult>& res) override { note("onCanBaiQueryResult", res); }
    void onCanBaiSignResult(const Rec<huodong::CanBaiSignResult>& res) override { note("onCanBaiSignResult", res); }
    void onQueryResult(const Rec<huodong::ZhidianQueryResult>& res) override { note("onQueryResult", res); }
    void onGainResult(const Rec<huodong::ZhidianGainResult>& res) override { note("onGainResult", res); }
    // Carries no argument, so it also empties StubArguments; whatever the previous call left there
    // is gone.
    void onLoginGains() override { note("onLoginGains"); }
    void onLevelPrizeQueryResult(const Rec<huodong::LevelPrizeQueryRes>& res) override
    {
        note("onLevelPrizeQueryResult", res);
    }
    void onLevelPrizeGainResult(const Rec<huodong::LevelPrizeGainRes>& res) override
    {
        note("onLevelPrizeGainResult", res);
    }
    void onQueryGrowPrizeResult(const Rec<huodong::GrowHuodongQueryRes>& res) override
    {
        note("onQueryGrowPrizeResult", res);
    }
    std::int32_t getTargeRoleId(std::int32_t soulId) override { return note("getTargeRoleId", soulId), 0; }
};

// Stands for an empty bag: getItemCount gives 0 and getItemInBag gives null for each id, even
// after onOpenBag or onItemUpdate has delivered items.
class BagDataManagerStub final : public IBagDataManager, Recording {
public:
    BagDataManagerStub() : Recording("BagDataManager") {}
    void requestOpenBag() override { note("requestOpenBag"); }
    void onOpenBag(const Rec<player::ItemBagData>& bag) override { note("onOpenBag", bag); }
    void onItemUpdate(const Rec<player::ItemData>& item) override { note("onItemUpdate", item); }
    void onOpenLibao(const Rec<player::LibaoData>& res) override { note("onOpenLibao", res); }
    void onUseExpCardRes(const Rec<player::ExpCardUseRes>& res) override { note("onUseExpCardRes", res); }
    void onOpenBoxes(const Rec<player::LibaoData>& res) override { note("onOpenBoxes", res); }
    std::int32_t getItemCount(std::int32_t itemId) override { return note("getItemCount", itemId), 0; }
    Rec<player::ItemData> getItemInBag(std::int32_t itemId) override { return note("getItemInBag", itemId), nullptr; }
};

// The view and effect calls put nothing on the stage and only record, so their order can be read
// from the log.
class PlayerCreateManagerStub final : public IPlayerCreateManager, Recording {
public:
    PlayerCreateManagerStub() : Recording("PlayerCreateManager") {}
    void onRandomName(const std::string& name) override { note("onRandomName", name); }
    void onCreatePlayerSuccess() override { note("onCreatePlayerSuccess"); }
    void showCreatePlayerView() override { note("showCreatePlayerView"); }
    void onPlayerRename(const Rec<account::ErrorCode>& result) override { note("onPlayerRename", result); }
    void showEffect2() override { note("showEffect2"); }
    void showEffect3() override { note("showEffect3"); }
};

// Matters to DataCenter::updatePlayerState, which asks chongzhiPop whether a recharge pop-up is
// there to refresh. The charge answers are recorded without further effect.
class VipDataManagerStub final : public IVipDataManager, Recording {
public:
    VipDataManagerStub() : Recording("VipDataManager") {}
    std::shared_ptr<engine::display::DisplayObject> chongzhiPop() const override { return chongzhiPop_; }
    // Once a pop-up is set, each VIP_LEVEL_UP property leads to a refresh of it, until null is
    // set. The stub shares ownership of it meanwhile.
    void setChongzhiPop(std::shared_ptr<engine::display::DisplayObject> value) override
    {
        note("chongzhiPop =", value);
        chongzhiPop_ = std::move(value);
    }
    void onUserChargeResult(const Rec<player::ChargeResult>& result) override { note("onUserChargeResult", result); }
    void onFirstChargeResult(const Rec<player::FirstChargeRes>& res) override { note("onFirstChargeResult", res); }
    void onFirstChargeYuanbao(const Rec<player::FirstChargeYuanbaoRes>& res) override
    {
        note("onFirstChargeYuanbao", res);
    }

private:
    std::shared_ptr<engine::display::DisplayObject> chongzhiPop_;
};

// Derives from base::Object as well, unlike the other stubs, and is the one that hands out a
// callback bound to itself. No notice is loaded, so gonggao stays null after loadNotice and
// loadGongGao.
class NoticeDataManagerStub final : public base::Object, public INoticeDataManager, Recording {
public:
    NoticeDataManagerStub() : Recording("NoticeDataManager") {}
    void loadNotice() override { note("loadNotice"); }
    void loadGongGao() override { note("loadGongGao"); }
    // Recorded although it is a read, as getShowGongGao is, so polling either one adds lines and
    // clears StubArguments.
    base::Value gonggao() override { return note("gonggao"), base::Value(nullptr); }
    bool getShowGongGao() override { return note("getShowGongGao"), false; }
    void checkAutoMsgByTime() override { note("checkAutoMsgByTime"); }
    // Asking for the callback is not recorded, but each run of it is, as
    // "NoticeDataManager.checkAutoMsgByTime".
    base::Callback<void()> autoMsgSchedule() override { return {this, &NoticeDataManagerStub::checkAutoMsgByTime}; }
};

// Both chat handlers take the same MessageChat type; the member name tells a family message from
// the other kind. Nothing is queued for display.
class MessageDataManagerStub final : public IMessageDataManager, Recording {
public:
    MessageDataManagerStub() : Recording("MessageDataManager") {}
    void onMessageChat(const Rec<message::MessageChat>& msg) override { note("onMessageChat", msg); }
    void onMessageFamilyChat(const Rec<message::MessageChat>& msg) override { note("onMessageFamilyChat", msg); }
    void onUpdateMessageItem(const Rec<message::MessageChatItem>& item) override { note("onUpdateMessageItem", item); }
};

class InfoPopDataManagerStub final : public IInfoPopDataManager, Recording {
public:
    InfoPopDataManagerStub() : Recording("InfoPopDataManager") {}
    void onTiliRecoverRes(const Rec<player::TiliRecoverRes>& res) override { note("onTiliRecoverRes", res); }
};

// Records login answers; no window opens from openNoticePopWindow, whose flag shows in the line,
// as in "QianDaoManager.openNoticePopWindow true".
class QianDaoManagerStub final : public IQianDaoManager, Recording {
public:
    QianDaoManagerStub() : Recording("QianDaoManager") {}
    void onQianDaoResult(const Rec<player::DailyLoginRes>& res) override { note("onQianDaoResult", res); }
    void onLoginGainRes(const Rec<player::LoginGainRes>& res) override { note("onLoginGainRes", res); }
    void openNoticePopWindow(bool flag) override { note("openNoticePopWindow", flag); }
};

class FudiManagerStub final : public IFudiManager, Recording {
public:
    FudiManagerStub() : Recording("FudiManager") {}
    // Answers without a log line, so asking repeatedly neither fills the log nor disturbs the
    // arguments kept from the last recorded call.
    bool hasFudis() const override { return false; }
};

// DataCenter::updateLevel calls requestOpenCZYLWindow(true) on a level change to 2 or above, so
// that step shows in the log as "CzylDataManager.requestOpenCZYLWindow true". The state behind the
// setters is kept as the callers write it, and nothing here derives one field from another.
class CzylDataManagerStub final : public ICzylDataManager, Recording {
public:
    CzylDataManagerStub() : Recording("CzylDataManager") {}
    bool czylOpen() const override { return czylOpen_; }
    void setCzylOpen(bool value) override
    {
        note("czylOpen =", value);
        czylOpen_ = std::move(value);
    }
    bool gameUIClickbtn() const override { return gameUIClickbtn_; }
    void setGameUIClickbtn(bool value) override
    {
        note("gameUIClickbtn =", value);
        gameUIClickbtn_ = std::move(value);
    }
    Rec<huodong::cz::CzHuodongQueryRes> res() const override { return res_; }
    void setRes(Rec<huodong::cz::CzHuodongQueryRes> value) override
    {
        note("res =", value);
        res_ = std::move(value);
    }
    // Separate from res: setting one leaves the other as it was, and nothing here copies newRes
    // over res.
    Rec<huodong::cz::CzHuodongQueryRes> newRes() const override { return newRes_; }
    void setNewRes(Rec<huodong::cz::CzHuodongQueryRes> value) override
    {
        note("newRes =", value);
        newRes_ = std::move(value);
    }
    // Neither opens a window nor sets czylOpen; a caller that reads czylOpen afterwards still gets
    // the value last set.
    void requestOpenCZYLWindow(bool flag) override { note("requestOpenCZYLWindow", flag); }
    void receiveCZYLResult(const Rec<huodong::cz::CzHuodongQueryRes>& res) override { note("receiveCZYLResult", res); }
    void receiveCZYLGainResult(const Rec<huodong::cz::CzHuodongGainRes>& res) override
    {
        note("receiveCZYLGainResult", res);
    }

private:
    bool czylOpen_ = false;
    bool gameUIClickbtn_ = false;
    Rec<huodong::cz::CzHuodongQueryRes> res_;
    Rec<huodong::cz::CzHuodongQueryRes> newRes_;
};

class KouYeManagerStub final : public IKouYeManager, Recording {
public:
    KouYeManagerStub() : Recording("KouYeManager") {}
    void onPaiHang(const Rec<worldboss::WorldBossPaiHang>& ranking) override { note("onPaiHang", ranking); }
    // A mixed call: the number and the flag appear only as text, the record both as text and in
    // `values`. Nothing is held back when `now` is false, so showPrizeNow has no earlier prize to
    // show.
    void showPrize(std::int32_t kind, const base::Value& record, bool now) override
    {
        note("showPrize", kind, record, now);
    }
    void showPrizeNow() override { note("showPrizeNow"); }
};

// Has nothing to implement: the interface leaves no pure virtual method open, or make_shared could
// not build this class. The Recording base only sets the name, which a member added here can use
// through note.
class TanBaoManagerStub final : public ITanBaoManager, Recording {
public:
    TanBaoManagerStub() : Recording("TanBaoManager") {}
};

class CaiQuanDataManagerStub final : public ICaiQuanDataManager, Recording {
public:
    CaiQuanDataManagerStub() : Recording("CaiQuanDataManager") {}
    void onUpdateQueryResult(const Rec<huodong::CaiQuanQueryResult>& res) override { note("onUpdateQueryResult", res); }
    void onCaiQuanResult(const Rec<huodong::CaiQuanDoResult>& res) override { note("onCaiQuanResult", res); }
};

class ChengHaoManagerStub final : public IChengHaoManager, Recording {
public:
    ChengHaoManagerStub() : Recording("ChengHaoManager") {}
    void showChengHaoUpGrade(const Rec<player::ChengJiuInfo>& info) override { note("showChengHaoUpGrade", info); }
};

// The exception among the stubs: it builds items for its callers, and apart from
// onUpdateSpiritInfo and deleteOpenRenDaoRes it writes no log lines, so calls to the lists and
// lookups cannot be traced in the log.
class RenDaoManagerStub final : public IRenDaoManager, Recording {
public:
    RenDaoManagerStub() : Recording("RenDaoManager") {}
    void onUpdateSpiritInfo(const Rec<player::SpiritData>& spirit) override { note("onUpdateSpiritInfo", spirit); }
    void deleteOpenRenDaoRes(const Rec<player::SpiritData>& spirit) override { note("deleteOpenRenDaoRes", spirit); }
    // Until the ninja-way manager is built: the item's id and level, base 0 and no attribute key.
    std::shared_ptr<common::RenDaoItem> getRenDaoItemBySpiritData(const Rec<player::SpiritData>& spirit, std::int32_t,
                                                                  const Atlas&) override
    {
        // Without spirit data there is no id or level to copy, so the caller gets null and must be
        // ready for it.
        if (!spirit) return nullptr;
        auto item = base::make<common::RenDaoItem>();
        // Both values come straight from the spirit: itemid 7 at level 3 gives an item with 7 and
        // 3. The second parameter and the atlas play no part.
        item->itemid = spirit->itemid;
        item->level = spirit->level;
        return item;
    }
    std::shared_ptr<common::RenDaoItem> getRenDaoItemByItemId(std::int32_t itemid, std::int32_t, const Atlas&) override
    {
        auto item = base::make<common::RenDaoItem>();
        item->itemid = itemid;
        // Only an id is known here, so the level is fixed at 1; unlike the lookup by spirit data,
        // this one gives no null.
        item->level = 1;
        return item;
    }
    // The lists are empty.
    List getOwenRenDaoItems(std::int32_t, const Atlas&) override { return empty(); }
    List getRenDaoItemListData(std::int32_t) override { return empty(); }
    List getRenDaoShengJiListData(std::int32_t) override { return empty(); }
    List getRenDaoItemsByCanDuiHuan(std::int32_t, const Atlas&) override { return empty(); }
    // Agrees with the empty lists; a total above 0 would promise items that the list methods do
    // not give.
    std::int32_t getRenDaototalCount() override { return 0; }
    std::int32_t pos() const override { return pos_; }
    // Not recorded, unlike the setters of the other stubs, so a change of position is seen only
    // through pos.
    void setPos(std::int32_t value) override { pos_ = value; }

private:
    // Builds a new collection each time, so that one screen's changes to its list do not show in
    // another's.
    static List empty() { return base::make<kit::data::ListCollection>(base::Value::array()); }

    std::int32_t pos_ = -1;
};

class KaoRouDataManagerStub final : public IKaoRouDataManager, Recording {
public:
    KaoRouDataManagerStub() : Recording("KaoRouDataManager") {}
    // Gives a reference into the stub where the other getters return by value: it shows later
    // changes by setDianCanData and lasts only as long as the stub.
    const base::Value& dianCanData() const override { return dianCanData_; }
    void setDianCanData(base::Value value) override
    {
        // Stored first, then recorded from the field, because the move has taken the content out
        // of `value`.
        dianCanData_ = std::move(value);
        note("dianCanData =", dianCanData_);
    }

private:
    base::Value dianCanData_ = nullptr;
};

// No overrides, as with TanBaoManagerStub; it gives the class list's FamilyDataManager entry a
// class to make.
class FamilyDataManagerStub final : public IFamilyDataManager, Recording {
public:
    FamilyDataManagerStub() : Recording("FamilyDataManager") {}
};

class GemStoneDataMangerStub final : public IGemStoneDataManger, Recording {
public:
    GemStoneDataMangerStub() : Recording("GemStoneDataManger") {}
    void updateStoneLevelUpPop(const Rec<player::MergeStoneRes>& res) override { note("updateStoneLevelUpPop", res); }
};

// The gain arrives in two forms: onGainResult takes a Value, kept in StubArguments and written as
// text, while onGainNum takes a number that only the line holds.
class RewardDataManagerStub final : public IRewardDataManager, Recording {
public:
    RewardDataManagerStub() : Recording("RewardDataManager") {}
    void onQueryResult(const Rec<huodong::lt::LTHuodongRes>& res) override { note("onQueryResult", res); }
    void onUpdateResult(const Rec<huodong::lt::LTHuodongRes>& res) override { note("onUpdateResult", res); }
    void onGainResult(const base::Value& gain) override { note("onGainResult", gain); }
    void onGainNum(std::int32_t num) override { note("onGainNum", num); }
};

// Three pieces of state are kept as their setters receive them and none is derived from another:
// setting a report leaves `replay` and the lottery as they were, so each has to be set on its own.
class FightDataManagerStub final : public IFightDataManager, Recording {
public:
    FightDataManagerStub() : Recording("FightDataManager") {}
    Rec<fight::FightReport> fightPeportData() const override { return fightPeportData_; }
    void setFightPeportData(Rec<fight::FightReport> value) override
    {
        note("fightPeportData =", value);
        fightPeportData_ = std::move(value);
    }
    base::Value lottery() const override { return lottery_; }
    void setLottery(base::Value value) override
    {
        note("lottery =", value);
        lottery_ = std::move(value);
    }
    bool replay() const override { return replay_; }
    void setReplay(bool value) override
    {
        note("replay =", value);
        replay_ = std::move(value);
    }

private:
    Rec<fight::FightReport> fightPeportData_;
    bool replay_ = false;
    // An empty array from the start, so a first reader can treat it as a list; setLottery may put
    // any Value in its place.
    base::Value lottery_ = base::Value::array();
};

// The request and the answer are unconnected here: requestOpenMystery does not lead to
// onOpenMystery.
class DartorqdaoDataManagerStub final : public IDartorqdaoDataManager, Recording {
public:
    DartorqdaoDataManagerStub() : Recording("DartorqdaoDataManager") {}
    void onOpenMystery(const Rec<mystery::MysteryData>& data) override { note("onOpenMystery", data); }
    void requestOpenMystery() override { note("requestOpenMystery"); }
};

// Its onUpdateMission takes an FBSubMission where the war stub's takes a QuestMission; in the log
// they differ only by manager.
class FBDataManagerStub final : public IFBDataManager, Recording {
public:
    FBDataManagerStub() : Recording("FBDataManager") {}
    void receiveFBResult(const Rec<fb::FBData>& data) override { note("receiveFBResult", data); }
    void receiveSubFBResult(const Rec<fb::FBSubData>& data) override { note("receiveSubFBResult", data); }
    void onUpdateMission(const Rec<fb::FBSubMission>& mission) override { note("onUpdateMission", mission); }
};

class BaMenManagerStub final : public IBaMenManager, Recording {
public:
    BaMenManagerStub() : Recording("BaMenManager") {}
};

// Built like the equip stub, with fumo types: results are recorded only, while the page code and
// the selected record are kept. Three handlers have the same names as there, so the prefix matters
// when reading the log.
class FumoDataManagerStub final : public IFumoDataManager, Recording {
public:
    FumoDataManagerStub() : Recording("FumoDataManager") {}
    void onStrengthResult(const Rec<player::FumoData>& fumo) override { note("onStrengthResult", fumo); }
    void updateFumoData(const Rec<player::FumoData>& fumo) override { note("updateFumoData", fumo); }
    void onUpdateFragmentInfo(const Rec<player::SoulData>& fragment) override
    {
        note("onUpdateFragmentInfo", fragment);
    }
    void onOpenFragmentBag(const Rec<player::FragmentBagData>& bag) override { note("onOpenFragmentBag", bag); }
    std::string fumoOperateFromPage() const override { return fumoOperateFromPage_; }
    void setFumoOperateFromPage(std::string code) override
    {
        note("fumoOperateFromPage =", fumoOperateFromPage_ = std::move(code));
    }
    base::Value selectFumo() const override { return selectFumo_; }
    void setSelectFumo(base::Value record) override { note("selectFumo =", selectFumo_ = std::move(record)); }

private:
    std::string fumoOperateFromPage_;
    base::Value selectFumo_ = nullptr;
};

// Two rankings arrive with different types, a ReportList in onPaiHang and a RankList in
// onTopPaiHang; neither is stored.
class LeitaiManagerStub final : public ILeitaiManager, Recording {
public:
    LeitaiManagerStub() : Recording("LeitaiManager") {}
    void onShop(const Rec<arena::leitaiShopData>& shop) override { note("onShop", shop); }
    void onPaiHang(const Rec<arena::ReportList>& list) override { note("onPaiHang", list); }
    void onTopPaiHang(const Rec<worldboss::RankList>& list) override { note("onTopPaiHang", list); }
};
} // namespace

// For an entry such as BagDataManager this pastes IBagDataManager for the interface and
// BagDataManagerStub for the class, so an entry without a matching stub fails to compile. The
// field name goes unused. As explicit specialisations, the makers have to stand outside the
// unnamed namespace above, and each call makes a fresh stub.
#define QZ_DEFINE_DATA_MANAGER_STUB(field, Class)                                                                      \
    template <>                                                                                                        \
    std::shared_ptr<I##Class> DataManagerFactory<I##Class>::makeStub()                                                 \
    {                                                                                                                  \
        return std::make_shared<Class##Stub>();                                                                        \
    }
// The same list drives the DataCenter constructor, so each field filled there has its stub defined
// here.
QZ_DATA_MANAGERS(QZ_DEFINE_DATA_MANAGER_STUB)
#undef QZ_DEFINE_DATA_MANAGER_STUB

} // namespace qz::game::dataCenter::managers
