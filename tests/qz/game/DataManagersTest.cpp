// The data centre's feature data managers: made once each, in their order, through factories the
// program may replace; and every member that the game calls of them, called on its recording stub.
#include "GameFixture.h"

#include "base/Error.h"
#include "engine/display/Sprite.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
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

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace game_test {
namespace {

using namespace qz::game::dataCenter::managers;
using qz::game::dataCenter::DataCenter;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Eq;
using ::testing::StartsWith;

// Adds nothing to the base fixture: no tables, no shell and no player. Most tests here build a
// DataCenter directly with base::make instead of going through the handle, because the managers
// are created in its constructor and nothing else is needed. It also keeps the interface root's
// start-up lines out of the log, so what a test finds there comes from its own calls.
class DataManagersTest : public GameTest {};

// Each maker notes its field when it runs, so the vector gives both the order and the number of
// creations, and a manager made twice would appear twice. The note gains " (data set)" if the
// handle already holds a data centre. None of the expected names has that ending, which proves
// that a manager cannot reach the data centre through the handle while it is being made.
TEST_F(DataManagersTest, TheHandleMakesEachManagerOnceInItsOrderBeforeItHoldsTheDataCentre)
{
    // The makers below hold this vector by reference, so they may run only while this test is
    // still in progress.
    std::vector<std::string> made;
// For a pair such as warData and WarDataManager this replaces the maker of IWarDataManager with
// one that writes "warData" and then returns the usual stub. The data centre therefore gets
// working managers, and only the moment of creation is observed. The field name comes from the
// macro argument, so the list of names cannot drift from the real fields.
#define QZ_WATCH_DATA_MANAGER(field, Class)                                                                            \
    DataManagerFactory<I##Class>::install([&made] {                                                                    \
        made.push_back(std::string(#field) + (GameHandle::getInstance().data() ? " (data set)" : ""));                 \
        return DataManagerFactory<I##Class>::makeStub();                                                               \
    });
    // All makers must be installed before initHandle() runs, since that call creates the managers.
    // The order of installing has no effect on the result: a maker writes its name when it is
    // called, not when it is put in place.
    QZ_DATA_MANAGERS(QZ_WATCH_DATA_MANAGER)
#undef QZ_WATCH_DATA_MANAGER

    const DataCenter& data = *initHandle().data();
    // Not the order of the fields: the player creation before VIP, rewards before fights, the
    // dungeon before the eight gates, enchantment before the ring.
    EXPECT_THAT(made,
                ElementsAreArray({
                    "warData",        "teamData",         "pkData",       "roleData",    "skillData",    "equipData",
                    "enYuanData",     "xinFaData",        "cashShopData", "canjuanData", "xueZhanData",  "qiyuData",
                    "bagData",        "playerCreateData", "vipData",      "noticeData",  "msgData",      "infoPopData",
                    "qiandaoPopData", "fudiManager",      "czylData",     "kouyeData",   "tanbaoData",   "caiQuanData",
                    "chengHaoData",   "rendaoData",       "kaorouData",   "familyData",  "gemStoneData", "rewardData",
                    "fightData",      "dartorqdaoData",   "fbDataM",      "bamenData",   "fumoData",     "leitaiData",
                }));
    // Each field holds its own.
    EXPECT_NE(data.fumoData, nullptr);
    // The last two made are checked by hand, because the recorded names show that the makers ran
    // but not that their results were stored.
    EXPECT_NE(data.leitaiData, nullptr);
    // The two pointers have unrelated interface types that cannot be compared directly, so both
    // are turned into plain addresses first.
    EXPECT_NE(static_cast<const void*>(data.roleData.get()), static_cast<const void*>(data.warData.get()));

    // A maker put back gives the stub again.
    DataManagerFactory<IWarDataManager>::install(nullptr);
    // Forgets the 36 names of the first data centre, so the count below belongs to the second one
    // alone.
    made.clear();
    // The result is thrown away, as constructing it is all that matters. The handle still holds
    // the first data centre, so this time the names carry the " (data set)" ending; that is why
    // the check counts them and does not compare them.
    base::make<DataCenter>();
    // There are 36 managers and the war manager's maker was just put back to the default, which
    // records nothing, so 35 remain. Adding a manager to the data centre changes this number as
    // well as the list above.
    EXPECT_EQ(made.size(), 35u);
}

// A factory may be replaced, but it must still deliver. An empty pointer is refused while the data
// centre is being constructed, so no data centre with a null manager field can exist and callers
// can use the fields without testing them.
TEST_F(DataManagersTest, AMakerThatMakesNothingStopsTheDataCentre)
{
    // Enchantment is the last but one in the creation order, so 34 managers have already been made
    // when this maker returns nothing. The check therefore covers a late failure too, not just one
    // at the very first manager. The return type is spelled out because the factory expects a
    // pointer to the interface.
    DataManagerFactory<IFumoDataManager>::install([] { return std::shared_ptr<IFumoDataManager>(); });
    // The error has to come out of the construction itself. The data centre is made directly,
    // without the handle, so nothing else in the game's start can be the source of the throw.
    EXPECT_THROW(base::make<DataCenter>(), base::Error);
}

// The position in the list and the type stored in the descriptor are the same number, so code may
// pick a descriptor by its type. The other two fields are equal for all five.
TEST_F(DataManagersTest, TheListRankingDescriptorsAreKindsZeroToFour)
{
    const auto data = base::make<DataCenter>();
    // Stops the test when the size is wrong, because the loop below indexes the list up to 4 and
    // would read past the end of a shorter one.
    ASSERT_EQ(data->listRankConfig.size(), 5u);
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(data->listRankConfig[i]->type, i);
        EXPECT_EQ(data->listRankConfig[i]->apts, "1111");
        EXPECT_FALSE(data->listRankConfig[i]->up_down);
    }
}

// The battle code reads the delay through the common link and the game through the manager, and
// both must see one value. The test writes on each side and reads on the other: 0 goes in through
// the manager and comes out of the link, then 2 goes in through the link and comes out of the
// manager. Two separate copies would fail one of the reads.
TEST_F(DataManagersTest, TheWarManagersSkipDelayIsTheOneTheBattleReads)
{
    const auto data = base::make<DataCenter>();
    // 4 is the value before anybody sets it. Constructing the data centre is also what connects
    // the link used below; no init() call is needed for it.
    EXPECT_EQ(data->warData->jumpRound(), 4);
    // Zero has to be kept as a real setting. An implementation that took 0 for "not set" and fell
    // back to 4 would be caught by the next line.
    data->warData->setJumpRound(0);
    EXPECT_EQ(qz::common::WarDataLink::current().jumpRound(), 0);
    qz::common::WarDataLink::current().setJumpRound(2);
    EXPECT_EQ(data->warData->jumpRound(), 2);
}

// The log is bounded so that a long run cannot grow it without end. Old lines go, new ones stay,
// and tests that compare the whole log or remember a position in it depend on staying well below
// the limit.
TEST_F(DataManagersTest, ALongRunKeepsTheNewestCallsOnly)
{
    const auto data = base::make<DataCenter>();
    // Ten more than twice the kept amount, so the upper bound is certainly crossed. If kKept were
    // 100, there would be 210 calls, numbered 0 to 209, and the last line would end in 209.
    const std::size_t calls = 2 * RecordedUi::kKept + 10;
    // The argument is the running number, which makes each line different; with a constant
    // argument the final check could not tell the newest line from an old one.
    for (std::size_t i = 0; i < calls; ++i) data->teamData->onActivityFormationSucc(static_cast<std::int32_t>(i));
    const auto lines = ui->lines();
    // The two bounds describe a range and not an exact size: at least kKept lines must survive,
    // and fewer than twice as many may be held. That leaves the log free to drop its old lines in
    // batches instead of one at each call.
    EXPECT_GE(lines.size(), RecordedUi::kKept);
    EXPECT_LT(lines.size(), 2 * RecordedUi::kKept);
    // Checks which end was cut. The size alone would also be right for a log that simply stopped
    // recording when full.
    EXPECT_EQ(lines.back(), "TeamDataManager.onActivityFormationSucc " + std::to_string(calls - 1));
}

// A property: what the setter stores, the getter gives.
template <class I, class T, class S>
void roundTrip(const std::shared_ptr<I>& manager, void (I::*set)(T), T (I::*get)() const, S sample)
{
    // The sample has a type of its own, S, so that a row can pass 7, "0102" or nullptr. Here it
    // becomes the T that the setter takes and the getter returns, for example a string or an empty
    // shared pointer. Were the sample declared as T, the compiler would deduce two different types
    // for one parameter and reject the call.
    const T value = sample;
    (manager.get()->*set)(value);
    // For shared pointers this compares addresses, so a property that holds an object must give
    // back the same object and not an equal one. A null sample shows that clearing a property is
    // accepted, though it cannot tell a stored null from a property that was never set.
    EXPECT_EQ((manager.get()->*get)(), value);
}

// What the game calls of each manager: the data centre field, the member as its stub writes it, and
// who calls it (a module listener, the data centre, the game client or the interface root).
struct MemberCall {
    // Used for the test's name alone. The manager that is really called is chosen inside the
    // lambda, so the two must be kept in step by hand; a mismatch gives a misleading name, not a
    // failure.
    const char* field;
    // Class and member joined by a dot, exactly as the stub writes them, odd spellings included.
    // The part after the dot also goes into the test's name.
    const char* member;
    // Takes no part in the check. It is printed when a row fails, to show which piece of the game
    // depends on the member.
    const char* caller;
    // A plain function pointer, which the rows can fill because their lambdas capture nothing.
    // Expectations inside a lambda count for the running test, so a row can check a returned value
    // as well as the log line.
    void (*call)(DataCenter&);
};

// One row is one test. Arguments are mostly null or 7, as the stubs just record them. Rows with a
// result check the stub's neutral answer: an empty list or string, 0, false or null. Properties go
// through roundTrip(), and their set and get together must leave one line. To add a member, add a
// row; the pair of field and member must be new, because it becomes the test's name. Rows need not
// be grouped: some for teamData, canjuanData and fumoData stand at the end.
const MemberCall kMemberCalls[] = {
    {"warData", "WarDataManager.onHistoryData", "ModPlayer", [](DataCenter& d) { d.warData->onHistoryData(nullptr); }},
    {"warData", "WarDataManager.onHistoryItemUpdate", "ModPlayer", [](DataCenter& d) { d.warData->onHistoryItemUpdate(nullptr); }},
    {"warData", "WarDataManager.onUpdateChapter", "ModQuest", [](DataCenter& d) { d.warData->onUpdateChapter(nullptr); }},
    {"warData", "WarDataManager.onUpdateMission", "ModQuest", [](DataCenter& d) { d.warData->onUpdateMission(nullptr); }},
    {"warData", "WarDataManager.onUpdateChapterEat", "ModQuest", [](DataCenter& d) { d.warData->onUpdateChapterEat(nullptr); }},
    {"warData", "WarDataManager.onRandomEvent", "ModQuest", [](DataCenter& d) { d.warData->onRandomEvent(nullptr); }},
    {"warData", "WarDataManager.onRefreshMission", "ModQuest", [](DataCenter& d) { d.warData->onRefreshMission(nullptr); }},
    {"warData", "WarDataManager.onBuyTiliResult", "ModQuest", [](DataCenter& d) { d.warData->onBuyTiliResult(nullptr); }},
    {"warData", "WarDataManager.onSweepMissionRes", "ModQuest", [](DataCenter& d) { d.warData->onSweepMissionRes(nullptr); }},
    {"warData", "WarDataManager.onKillSweepCdRes", "ModQuest", [](DataCenter& d) { d.warData->onKillSweepCdRes(nullptr); }},
    {"warData", "WarDataManager.selectMission", "WarSelectRender", [](DataCenter& d) { roundTrip(d.warData, &IWarDataManager::setSelectMission, &IWarDataManager::selectMission, 7); }},
    {"warData", "WarDataManager.selectExtendMission", "WarSelectRender", [](DataCenter& d) { roundTrip(d.warData, &IWarDataManager::setSelectExtendMission, &IWarDataManager::selectExtendMission, 7); }},
    {"teamData", "TeamDataManager.updateMemberData", "ModTeam", [](DataCenter& d) { d.teamData->updateMemberData(nullptr); }},
    {"teamData", "TeamDataManager.onShowTeam", "ModTeam", [](DataCenter& d) { d.teamData->onShowTeam(nullptr); }},
    {"teamData", "TeamDataManager.onRearrangeTeam", "ModTeam", [](DataCenter& d) { d.teamData->onRearrangeTeam(nullptr); }},
    {"teamData", "TeamDataManager.onUpdataSubTeam", "ModTeam", [](DataCenter& d) { d.teamData->onUpdataSubTeam(nullptr); }},
    {"teamData", "TeamDataManager.onActivityFormationSucc", "ModTeam", [](DataCenter& d) { d.teamData->onActivityFormationSucc(7); }},
    {"teamData", "TeamDataManager.updateMemberByRoleData", "RoleDataManger", [](DataCenter& d) { d.teamData->updateMemberByRoleData(nullptr); }},
    {"teamData", "TeamDataManager.getRoleIdInTeam", "RoleDataManger", [](DataCenter& d) { EXPECT_TRUE(d.teamData->getRoleIdInTeam().empty()); }},
    {"teamData", "TeamDataManager.isInSubTeam", "RoleDataManger", [](DataCenter& d) { EXPECT_FALSE(d.teamData->isInSubTeam(7)); }},
    {"teamData", "TeamDataManager.getMemberName", "SkillDataManager", [](DataCenter& d) { EXPECT_EQ(d.teamData->getMemberName(1), ""); }},
    {"pkData", "PkDataManager.updatePlayerData", "ModPlayer", [](DataCenter& d) { d.pkData->updatePlayerData(base::Value(7)); }},
    {"pkData", "PkDataManager.onArenaScore", "ModArena", [](DataCenter& d) { d.pkData->onArenaScore(nullptr); }},
    {"pkData", "PkDataManager.onArenaPrizePanel", "ModArena", [](DataCenter& d) { d.pkData->onArenaPrizePanel(nullptr); }},
    {"pkData", "PkDataManager.onArenaFightResult", "ModArena", [](DataCenter& d) { d.pkData->onArenaFightResult(nullptr); }},
    {"pkData", "PkDataManager.onArenaGainPrizeResult", "ModArena", [](DataCenter& d) { d.pkData->onArenaGainPrizeResult(nullptr); }},
    {"pkData", "PkDataManager.onArenaGainTzfResult", "ModArena", [](DataCenter& d) { d.pkData->onArenaGainTzfResult(nullptr); }},
    {"pkData", "PkDataManager.onArenaQueryBuyYiZhiResult", "ModArena", [](DataCenter& d) { d.pkData->onArenaQueryBuyYiZhiResult(nullptr); }},
    {"pkData", "PkDataManager.showJiLiPopWindow", "ModArena", [](DataCenter& d) { d.pkData->showJiLiPopWindow(nullptr); }},
    {"pkData", "PkDataManager.onKuaFuPrizeResult", "ModArena", [](DataCenter& d) { d.pkData->onKuaFuPrizeResult(nullptr); }},
    {"roleData", "RoleDataManger.roleDats", "DataCenter", [](DataCenter& d) { roundTrip(d.roleData, &IRoleDataManger::setRoleDats, &IRoleDataManger::roleDats, base::Value(7)); }},
    {"roleData", "RoleDataManger.chuangongPop", "BagDataManager", [](DataCenter& d) { roundTrip(d.roleData, &IRoleDataManger::setChuangongPop, &IRoleDataManger::chuangongPop, base::make<engine::display::Sprite>()); }},
    {"roleData", "RoleDataManger.requestOpenBag", "XinFaDataManager", [](DataCenter& d) { d.roleData->requestOpenBag(); }},
    {"roleData", "RoleDataManger.requestSoulRecruit", "SoulListRender", [](DataCenter& d) { d.roleData->requestSoulRecruit(7); }},
    {"roleData", "RoleDataManger.onFuseRes", "ModPlayer", [](DataCenter& d) { d.roleData->onFuseRes(nullptr); }},
    {"roleData", "RoleDataManger.onRoleTrain", "ModRole", [](DataCenter& d) { d.roleData->onRoleTrain(nullptr); }},
    {"roleData", "RoleDataManger.onUpdateRoleInfo", "ModRole", [](DataCenter& d) { d.roleData->onUpdateRoleInfo(nullptr); }},
    {"roleData", "RoleDataManger.onSoulRecruitRes", "ModRole", [](DataCenter& d) { d.roleData->onSoulRecruitRes(nullptr); }},
    {"roleData", "RoleDataManger.onRoleTransExpRes", "ModRole", [](DataCenter& d) { d.roleData->onRoleTransExpRes(nullptr); }},
    {"roleData", "RoleDataManger.onRoleTransExpPreviewRes", "ModRole", [](DataCenter& d) { d.roleData->onRoleTransExpPreviewRes(7, 7, 7, 7, 7); }},
    {"roleData", "RoleDataManger.onUpdateSoulInfo", "ModRole", [](DataCenter& d) { d.roleData->onUpdateSoulInfo(nullptr); }},
    {"roleData", "RoleDataManger.onSoulBreakThrough", "ModRole", [](DataCenter& d) { d.roleData->onSoulBreakThrough(nullptr); }},
    {"skillData", "SkillDataManager.onLevelUp", "ModSkill", [](DataCenter& d) { d.skillData->onLevelUp(nullptr); }},
    {"skillData", "SkillDataManager.onSkillInfo", "ModSkill", [](DataCenter& d) { d.skillData->onSkillInfo(nullptr); }},
    {"skillData", "SkillDataManager.onLevelUpProb", "ModSkill", [](DataCenter& d) { d.skillData->onLevelUpProb(nullptr); }},
    {"skillData", "SkillDataManager.onCanjuanNumChange", "ModSkill", [](DataCenter& d) { d.skillData->onCanjuanNumChange(7); }},
    {"skillData", "SkillDataManager.updateTaBenData", "ModSkill", [](DataCenter& d) { d.skillData->updateTaBenData(nullptr); }},
    {"skillData", "SkillDataManager.updateSuiPianData", "ModSkill", [](DataCenter& d) { d.skillData->updateSuiPianData(nullptr); }},
    {"skillData", "SkillDataManager.requestOpenBag", "RoleDataManger", [](DataCenter& d) { d.skillData->requestOpenBag(); }},
    {"skillData", "SkillDataManager.getTabenBagListDataByID", "RoleDataManger", [](DataCenter& d) { EXPECT_EQ(d.skillData->getTabenBagListDataByID(nullptr, 0, 7).length(), 0u); }},
    {"skillData", "SkillDataManager.getSkillDataWidthMinLossForPlayer", "RoleDataManger", [](DataCenter& d) { EXPECT_EQ(d.skillData->getSkillDataWidthMinLossForPlayer(7, 1000, -1), nullptr); }},
    {"skillData", "SkillDataManager.getSkillData", "CaiQuanDataManager", [](DataCenter& d) { EXPECT_EQ(d.skillData->getSkillData(7, 1, -1), nullptr); }},
    {"equipData", "EquipDataManager.onStrengthResult", "ModEquip", [](DataCenter& d) { d.equipData->onStrengthResult(nullptr); }},
    {"equipData", "EquipDataManager.updateEquipData", "ModEquip", [](DataCenter& d) { d.equipData->updateEquipData(nullptr); }},
    {"equipData", "EquipDataManager.onSellEquip", "ModEquip", [](DataCenter& d) { d.equipData->onSellEquip(nullptr); }},
    {"equipData", "EquipDataManager.onUpdateFragmentInfo", "ModEquip", [](DataCenter& d) { d.equipData->onUpdateFragmentInfo(nullptr); }},
    {"equipData", "EquipDataManager.onOpenFragmentBag", "ModEquip", [](DataCenter& d) { d.equipData->onOpenFragmentBag(nullptr); }},
    {"equipData", "EquipDataManager.onReslutJingLIian", "ModEquip", [](DataCenter& d) { d.equipData->onReslutJingLIian(base::Value(7)); }},
    {"equipData", "EquipDataManager.equipOperateFromPage", "EquipListRender", [](DataCenter& d) { roundTrip(d.equipData, &IEquipDataManager::setEquipOperateFromPage, &IEquipDataManager::equipOperateFromPage, "0102"); }},
    {"equipData", "EquipDataManager.selectEquip", "EquipListRender", [](DataCenter& d) { roundTrip(d.equipData, &IEquipDataManager::setSelectEquip, &IEquipDataManager::selectEquip, base::Value(7)); }},
    {"equipData", "EquipDataManager.getJingLianEquipData", "EquipListRender", [](DataCenter& d) { d.equipData->getJingLianEquipData(); }},
    {"equipData", "EquipDataManager.getEquipXiangQianInfo", "EquipListRender", [](DataCenter& d) { d.equipData->getEquipXiangQianInfo(); }},
    {"equipData", "EquipDataManager.getEquipChongZhuData", "EquipListRender", [](DataCenter& d) { d.equipData->getEquipChongZhuData(); }},
    {"equipData", "EquipDataManager.requestOpenBag", "RoleDataManger", [](DataCenter& d) { d.equipData->requestOpenBag(); }},
    {"equipData", "EquipDataManager.getEquipDataByItemIdWidthMinLossForPlayer", "RoleDataManger", [](DataCenter& d) { EXPECT_EQ(d.equipData->getEquipDataByItemIdWidthMinLossForPlayer(7, 1000, -1), nullptr); }},
    {"equipData", "EquipDataManager.getEquipDataByItemId", "CaiQuanDataManager", [](DataCenter& d) { EXPECT_EQ(d.equipData->getEquipDataByItemId(7, 1, -1), nullptr); }},
    {"equipData", "EquipDataManager.getEquipCountByItemId", "CaiQuanDataManager", [](DataCenter& d) { EXPECT_EQ(d.equipData->getEquipCountByItemId(7, 1, -1), 0); }},
    {"enYuanData", "EnYuanDataManager.onQueryFriend", "ModFriend", [](DataCenter& d) { d.enYuanData->onQueryFriend(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onQueryEnemy", "ModFriend", [](DataCenter& d) { d.enYuanData->onQueryEnemy(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onQueryFollow", "ModFriend", [](DataCenter& d) { d.enYuanData->onQueryFollow(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onSearchFriend", "ModFriend", [](DataCenter& d) { d.enYuanData->onSearchFriend(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onAddFriendRequest", "ModFriend", [](DataCenter& d) { d.enYuanData->onAddFriendRequest(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onFollowPlayer", "ModFriend", [](DataCenter& d) { d.enYuanData->onFollowPlayer(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onRemoveFriend", "ModFriend", [](DataCenter& d) { d.enYuanData->onRemoveFriend(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onRemoveEnemy", "ModFriend", [](DataCenter& d) { d.enYuanData->onRemoveEnemy(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onRemoveFollow", "ModFriend", [](DataCenter& d) { d.enYuanData->onRemoveFollow(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onQueryFriendRequest", "ModFriend", [](DataCenter& d) { d.enYuanData->onQueryFriendRequest(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onAddFriendConfirm", "ModFriend", [](DataCenter& d) { d.enYuanData->onAddFriendConfirm(nullptr); }},
    {"enYuanData", "EnYuanDataManager.onAddFriendReject", "ModFriend", [](DataCenter& d) { d.enYuanData->onAddFriendReject(nullptr); }},
    {"xinFaData", "XinFaDataManager.onJueInfoList", "ModJue", [](DataCenter& d) { d.xinFaData->onJueInfoList(nullptr); }},
    {"xinFaData", "XinFaDataManager.onUpgradeJue", "ModJue", [](DataCenter& d) { d.xinFaData->onUpgradeJue(nullptr); }},
    {"xinFaData", "XinFaDataManager.selectXinFa", "XinFaListRender", [](DataCenter& d) { roundTrip(d.xinFaData, &IXinFaDataManager::setSelectXinFa, &IXinFaDataManager::selectXinFa, base::Value(7)); }},
    {"cashShopData", "CashShopDataManager.onQueryVipLibaoResult", "ModLevelPrize", [](DataCenter& d) { d.cashShopData->onQueryVipLibaoResult(nullptr); }},
    {"cashShopData", "CashShopDataManager.onBuyVipLibaoResult", "ModLevelPrize", [](DataCenter& d) { d.cashShopData->onBuyVipLibaoResult(nullptr); }},
    {"cashShopData", "CashShopDataManager.onRecruitCooldown", "ModCashShop", [](DataCenter& d) { d.cashShopData->onRecruitCooldown(nullptr); }},
    {"cashShopData", "CashShopDataManager.onRoleRecruit", "ModCashShop", [](DataCenter& d) { d.cashShopData->onRoleRecruit(nullptr); }},
    {"cashShopData", "CashShopDataManager.onBuyItem", "ModCashShop", [](DataCenter& d) { d.cashShopData->onBuyItem(nullptr); }},
    {"cashShopData", "CashShopDataManager.showBuyResult", "TeamDataManager", [](DataCenter& d) { d.cashShopData->setShowBuyResult(false); }},
    {"cashShopData", "CashShopDataManager.getCashItems", "TeamDataManager", [](DataCenter& d) { EXPECT_EQ(d.cashShopData->getCashItems("daoju").length(), 0u); }},
    {"canjuanData", "CanJuanDataManager.overTime", "ModSkill", [](DataCenter& d) { roundTrip(d.canjuanData, &ICanJuanDataManager::setOverTime, &ICanJuanDataManager::overTime, 7); }},
    {"canjuanData", "CanJuanDataManager.onCanjuanList", "ModSkill", [](DataCenter& d) { d.canjuanData->onCanjuanList(nullptr); }},
    {"canjuanData", "CanJuanDataManager.onCanjuanOwnerList", "ModSkill", [](DataCenter& d) { d.canjuanData->onCanjuanOwnerList(nullptr); }},
    {"canjuanData", "CanJuanDataManager.onCanjuanMergeRes", "ModSkill", [](DataCenter& d) { d.canjuanData->onCanjuanMergeRes(nullptr); }},
    {"canjuanData", "CanJuanDataManager.onCanjuanRobberyRes", "ModSkill", [](DataCenter& d) { d.canjuanData->onCanjuanRobberyRes(nullptr, 7); }},
    {"canjuanData", "CanJuanDataManager.onCanjuanSingleSkillData", "ModSkill", [](DataCenter& d) { d.canjuanData->onCanjuanSingleSkillData(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onOpenResult", "ModBattle", [](DataCenter& d) { d.xueZhanData->onOpenResult(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onShowGate", "ModBattle", [](DataCenter& d) { d.xueZhanData->onShowGate(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onShowYestodayBuff", "ModBattle", [](DataCenter& d) { d.xueZhanData->onShowYestodayBuff(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onShowNodeBuff", "ModBattle", [](DataCenter& d) { d.xueZhanData->onShowNodeBuff(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onShowNodePrize", "ModBattle", [](DataCenter& d) { d.xueZhanData->onShowNodePrize(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onPaiHang", "ModBattle", [](DataCenter& d) { d.xueZhanData->onPaiHang(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onBattleFail", "ModBattle", [](DataCenter& d) { d.xueZhanData->onBattleFail(nullptr); }},
    {"xueZhanData", "XueZhanDataManager.onShowPaihangPrize", "ModBattle", [](DataCenter& d) { d.xueZhanData->onShowPaihangPrize(nullptr); }},
    {"qiyuData", "QiYuDataManager.onRecruitRankListRes", "ModCzHuodong", [](DataCenter& d) { d.qiyuData->onRecruitRankListRes(nullptr); }},
    {"qiyuData", "QiYuDataManager.onRecruitRankPrizeRes", "ModCzHuodong", [](DataCenter& d) { d.qiyuData->onRecruitRankPrizeRes(nullptr); }},
    {"qiyuData", "QiYuDataManager.onXuyuanResult", "ModXuyuan", [](DataCenter& d) { d.qiyuData->onXuyuanResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onCanBaiQueryResult", "ModCanBai", [](DataCenter& d) { d.qiyuData->onCanBaiQueryResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onCanBaiSignResult", "ModCanBai", [](DataCenter& d) { d.qiyuData->onCanBaiSignResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onQueryResult", "ModZhidian", [](DataCenter& d) { d.qiyuData->onQueryResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onGainResult", "ModZhidian", [](DataCenter& d) { d.qiyuData->onGainResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onLoginGains", "ModContinuousLogin", [](DataCenter& d) { d.qiyuData->onLoginGains(); }},
    {"qiyuData", "QiYuDataManager.onLevelPrizeQueryResult", "ModLevelPrize", [](DataCenter& d) { d.qiyuData->onLevelPrizeQueryResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onLevelPrizeGainResult", "ModLevelPrize", [](DataCenter& d) { d.qiyuData->onLevelPrizeGainResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.onQueryGrowPrizeResult", "ModLevelPrize", [](DataCenter& d) { d.qiyuData->onQueryGrowPrizeResult(nullptr); }},
    {"qiyuData", "QiYuDataManager.getTargeRoleId", "RoleDataManger", [](DataCenter& d) { EXPECT_EQ(d.qiyuData->getTargeRoleId(7), 0); }},
    {"bagData", "BagDataManager.requestOpenBag", "ModPlayer", [](DataCenter& d) { d.bagData->requestOpenBag(); }},
    {"bagData", "BagDataManager.onOpenBag", "ModItem", [](DataCenter& d) { d.bagData->onOpenBag(nullptr); }},
    {"bagData", "BagDataManager.onItemUpdate", "ModItem", [](DataCenter& d) { d.bagData->onItemUpdate(nullptr); }},
    {"bagData", "BagDataManager.onOpenLibao", "ModItem", [](DataCenter& d) { d.bagData->onOpenLibao(nullptr); }},
    {"bagData", "BagDataManager.onUseExpCardRes", "ModItem", [](DataCenter& d) { d.bagData->onUseExpCardRes(nullptr); }},
    {"bagData", "BagDataManager.onOpenBoxes", "ModItem", [](DataCenter& d) { d.bagData->onOpenBoxes(nullptr); }},
    {"bagData", "BagDataManager.getItemCount", "TeamDataManager", [](DataCenter& d) { EXPECT_EQ(d.bagData->getItemCount(7), 0); }},
    {"bagData", "BagDataManager.getItemInBag", "CaiQuanDataManager", [](DataCenter& d) { EXPECT_EQ(d.bagData->getItemInBag(7), nullptr); }},
    {"playerCreateData", "PlayerCreateManager.onRandomName", "ModAccount", [](DataCenter& d) { d.playerCreateData->onRandomName("name"); }},
    {"playerCreateData", "PlayerCreateManager.onCreatePlayerSuccess", "ModPlayer", [](DataCenter& d) { d.playerCreateData->onCreatePlayerSuccess(); }},
    {"playerCreateData", "PlayerCreateManager.showCreatePlayerView", "ModPlayer", [](DataCenter& d) { d.playerCreateData->showCreatePlayerView(); }},
    {"playerCreateData", "PlayerCreateManager.onPlayerRename", "ModPlayer", [](DataCenter& d) { d.playerCreateData->onPlayerRename(nullptr); }},
    {"playerCreateData", "PlayerCreateManager.showEffect2", "StoryFightPage", [](DataCenter& d) { d.playerCreateData->showEffect2(); }},
    {"playerCreateData", "PlayerCreateManager.showEffect3", "StoryFightPage", [](DataCenter& d) { d.playerCreateData->showEffect3(); }},
    {"vipData", "VipDataManager.chongzhiPop", "DataCenter", [](DataCenter& d) { roundTrip(d.vipData, &IVipDataManager::setChongzhiPop, &IVipDataManager::chongzhiPop, base::make<engine::display::Sprite>()); }},
    {"vipData", "VipDataManager.onUserChargeResult", "ModPlayer", [](DataCenter& d) { d.vipData->onUserChargeResult(nullptr); }},
    {"vipData", "VipDataManager.onFirstChargeResult", "ModPlayer", [](DataCenter& d) { d.vipData->onFirstChargeResult(nullptr); }},
    {"vipData", "VipDataManager.onFirstChargeYuanbao", "ModPlayer", [](DataCenter& d) { d.vipData->onFirstChargeYuanbao(nullptr); }},
    {"teamData", "TeamDataManager.hasPlayer", "QiYuDataManager", [](DataCenter& d) { EXPECT_FALSE(d.teamData->hasPlayer(1)); }},
    {"canjuanData", "CanJuanDataManager.getCanJuanList", "QiYuDataManager", [](DataCenter& d) { EXPECT_TRUE(d.canjuanData->getCanJuanList(nullptr).isNull()); }},
    {"noticeData", "NoticeDataManager.loadNotice", "GameClient", [](DataCenter& d) { d.noticeData->loadNotice(); }},
    {"noticeData", "NoticeDataManager.loadGongGao", "GameClient", [](DataCenter& d) { d.noticeData->loadGongGao(); }},
    {"noticeData", "NoticeDataManager.gonggao", "QianDaoManager", [](DataCenter& d) { EXPECT_TRUE(d.noticeData->gonggao().isNull()); }},
    {"noticeData", "NoticeDataManager.getShowGongGao", "QianDaoManager", [](DataCenter& d) { EXPECT_FALSE(d.noticeData->getShowGongGao()); }},
    {"msgData", "MessageDataManager.onMessageChat", "ModMessage", [](DataCenter& d) { d.msgData->onMessageChat(nullptr); }},
    {"msgData", "MessageDataManager.onMessageFamilyChat", "ModMessage", [](DataCenter& d) { d.msgData->onMessageFamilyChat(nullptr); }},
    {"msgData", "MessageDataManager.onUpdateMessageItem", "ModMessage", [](DataCenter& d) { d.msgData->onUpdateMessageItem(nullptr); }},
    {"infoPopData", "InfoPopDataManager.onTiliRecoverRes", "ModPlayer", [](DataCenter& d) { d.infoPopData->onTiliRecoverRes(nullptr); }},
    {"qiandaoPopData", "QianDaoManager.onQianDaoResult", "ModPlayer", [](DataCenter& d) { d.qiandaoPopData->onQianDaoResult(nullptr); }},
    {"qiandaoPopData", "QianDaoManager.onLoginGainRes", "ModPlayer", [](DataCenter& d) { d.qiandaoPopData->onLoginGainRes(nullptr); }},
    {"qiandaoPopData", "QianDaoManager.openNoticePopWindow", "ModPlayer", [](DataCenter& d) { d.qiandaoPopData->openNoticePopWindow(true); }},
    {"czylData", "CzylDataManager.czylOpen", "GameUI", [](DataCenter& d) { roundTrip(d.czylData, &ICzylDataManager::setCzylOpen, &ICzylDataManager::czylOpen, true); }},
    {"czylData", "CzylDataManager.gameUIClickbtn", "GameUI", [](DataCenter& d) { roundTrip(d.czylData, &ICzylDataManager::setGameUIClickbtn, &ICzylDataManager::gameUIClickbtn, true); }},
    {"czylData", "CzylDataManager.res", "GameUI", [](DataCenter& d) { roundTrip(d.czylData, &ICzylDataManager::setRes, &ICzylDataManager::res, nullptr); }},
    {"czylData", "CzylDataManager.newRes", "GameUI", [](DataCenter& d) { roundTrip(d.czylData, &ICzylDataManager::setNewRes, &ICzylDataManager::newRes, nullptr); }},
    {"czylData", "CzylDataManager.requestOpenCZYLWindow", "DataCenter", [](DataCenter& d) { d.czylData->requestOpenCZYLWindow(true); }},
    {"czylData", "CzylDataManager.receiveCZYLResult", "ModCzHuodong", [](DataCenter& d) { d.czylData->receiveCZYLResult(nullptr); }},
    {"czylData", "CzylDataManager.receiveCZYLGainResult", "ModCzHuodong", [](DataCenter& d) { d.czylData->receiveCZYLGainResult(nullptr); }},
    {"kouyeData", "KouYeManager.onPaiHang", "ModWorldBoss", [](DataCenter& d) { d.kouyeData->onPaiHang(nullptr); }},
    {"kouyeData", "KouYeManager.showPrize", "ModWorldBoss", [](DataCenter& d) { d.kouyeData->showPrize(7, base::Value(7), true); }},
    {"caiQuanData", "CaiQuanDataManager.onUpdateQueryResult", "ModCaiQuan", [](DataCenter& d) { d.caiQuanData->onUpdateQueryResult(nullptr); }},
    {"caiQuanData", "CaiQuanDataManager.onCaiQuanResult", "ModCaiQuan", [](DataCenter& d) { d.caiQuanData->onCaiQuanResult(nullptr); }},
    {"chengHaoData", "ChengHaoManager.showChengHaoUpGrade", "ModChengJiu", [](DataCenter& d) { d.chengHaoData->showChengHaoUpGrade(nullptr); }},
    {"rendaoData", "RenDaoManager.onUpdateSpiritInfo", "ModSpirit", [](DataCenter& d) { d.rendaoData->onUpdateSpiritInfo(nullptr); }},
    {"gemStoneData", "GemStoneDataManger.updateStoneLevelUpPop", "ModEquip", [](DataCenter& d) { d.gemStoneData->updateStoneLevelUpPop(nullptr); }},
    {"rewardData", "RewardDataManager.onQueryResult", "ModLTHuodong", [](DataCenter& d) { d.rewardData->onQueryResult(nullptr); }},
    {"rewardData", "RewardDataManager.onUpdateResult", "ModLTHuodong", [](DataCenter& d) { d.rewardData->onUpdateResult(nullptr); }},
    {"rewardData", "RewardDataManager.onGainResult", "ModLTHuodong", [](DataCenter& d) { d.rewardData->onGainResult(base::Value(7)); }},
    {"rewardData", "RewardDataManager.onGainNum", "ModLTHuodong", [](DataCenter& d) { d.rewardData->onGainNum(7); }},
    {"fightData", "FightDataManager.fightPeportData", "ModFight", [](DataCenter& d) { roundTrip(d.fightData, &IFightDataManager::setFightPeportData, &IFightDataManager::fightPeportData, nullptr); }},
    {"fightData", "FightDataManager.replay", "ModFight", [](DataCenter& d) { roundTrip(d.fightData, &IFightDataManager::setReplay, &IFightDataManager::replay, true); }},
    {"fightData", "FightDataManager.lottery", "CanJuanDataManager", [](DataCenter& d) { roundTrip(d.fightData, &IFightDataManager::setLottery, &IFightDataManager::lottery, base::Value::array()); }},
    {"dartorqdaoData", "DartorqdaoDataManager.onOpenMystery", "ModCashShop", [](DataCenter& d) { d.dartorqdaoData->onOpenMystery(nullptr); }},
    {"dartorqdaoData", "DartorqdaoDataManager.requestOpenMystery", "FirstPage", [](DataCenter& d) { d.dartorqdaoData->requestOpenMystery(); }},
    {"fbDataM", "FBDataManager.receiveFBResult", "ModFB", [](DataCenter& d) { d.fbDataM->receiveFBResult(nullptr); }},
    {"fbDataM", "FBDataManager.receiveSubFBResult", "ModFB", [](DataCenter& d) { d.fbDataM->receiveSubFBResult(nullptr); }},
    {"fbDataM", "FBDataManager.onUpdateMission", "ModFB", [](DataCenter& d) { d.fbDataM->onUpdateMission(nullptr); }},
    {"fumoData", "FumoDataManager.onStrengthResult", "ModFumo", [](DataCenter& d) { d.fumoData->onStrengthResult(nullptr); }},
    {"fumoData", "FumoDataManager.updateFumoData", "ModFumo", [](DataCenter& d) { d.fumoData->updateFumoData(nullptr); }},
    {"fumoData", "FumoDataManager.onUpdateFragmentInfo", "ModFumo", [](DataCenter& d) { d.fumoData->onUpdateFragmentInfo(nullptr); }},
    {"fumoData", "FumoDataManager.onOpenFragmentBag", "ModFumo", [](DataCenter& d) { d.fumoData->onOpenFragmentBag(nullptr); }},
    {"leitaiData", "LeitaiManager.onShop", "ModLeiTai", [](DataCenter& d) { d.leitaiData->onShop(nullptr); }},
    {"leitaiData", "LeitaiManager.onPaiHang", "ModLeiTai", [](DataCenter& d) { d.leitaiData->onPaiHang(nullptr); }},
    {"leitaiData", "LeitaiManager.onTopPaiHang", "ModLeiTai", [](DataCenter& d) { d.leitaiData->onTopPaiHang(nullptr); }},
    {"teamData", "TeamDataManager.requestShowTeam", "PkListRender", [](DataCenter& d) { d.teamData->requestShowTeam(7, 8); }},
    {"canjuanData", "CanJuanDataManager.selectSkillId", "CanJuanOwnerListRender", [](DataCenter& d) { roundTrip(d.canjuanData, &ICanJuanDataManager::setSelectSkillId, &ICanJuanDataManager::selectSkillId, 7); }},
    {"canjuanData", "CanJuanDataManager.requestCanjuanOwnerQueryBySkillID", "CanJuanOwnerListRender", [](DataCenter& d) { d.canjuanData->requestCanjuanOwnerQueryBySkillID(7); }},
    {"canjuanData", "CanJuanDataManager.requestCanjuanRobbery", "CanJuanOwnerListRender", [](DataCenter& d) { d.canjuanData->requestCanjuanRobbery(7, 8, 9); }},
    {"fumoData", "FumoDataManager.fumoOperateFromPage", "FumoListRender", [](DataCenter& d) { roundTrip(d.fumoData, &IFumoDataManager::setFumoOperateFromPage, &IFumoDataManager::fumoOperateFromPage, "0111"); }},
    {"fumoData", "FumoDataManager.selectFumo", "FumoListRender", [](DataCenter& d) { roundTrip(d.fumoData, &IFumoDataManager::setSelectFumo, &IFumoDataManager::selectFumo, base::Value(7)); }},
};

// GoogleTest finds this function through the parameter's namespace and uses it wherever it prints
// a row. Without it a row would appear as a dump of its raw bytes, which are just pointers. It
// must stay in the same namespace as MemberCall to be found.
void PrintTo(const MemberCall& c, std::ostream* os)
{
    *os << c.member;
}

// Joins the ordinary fixture with GoogleTest's parameter support, which TEST_P needs. The tests
// above keep the plain fixture and so run once each, while this one gets a fresh fixture, and with
// it a fresh log, for each row of the table.
class DataManagerMembers : public DataManagersTest, public ::testing::WithParamInterface<MemberCall> {};

// The same body serves all rows: build a data centre, make the one call, then look for its one
// line. A member that writes nothing, writes twice or is recorded under another name fails, and so
// does one that calls a second recorded member on the way.
TEST_P(DataManagerMembers, TheStubWritesTheCall)
{
    const MemberCall& c = GetParam();
    const auto data = base::make<DataCenter>();
    // Constructing the managers must itself write nothing. The test stops here if it does, because
    // any leftover line would make the count of one below fail for a reason that has nothing to do
    // with the call.
    ASSERT_TRUE(ui->lines().empty());
    // Runs the row's lambda, including any expectation about the returned value; the log is
    // checked afterwards in either case, as those expectations do not stop the test.
    c.call(*data);
    // Needed as a string, because the space is appended to it below and two C strings cannot be
    // joined with a plus.
    const std::string member = c.member;
    // A call without recorded arguments is the bare name; otherwise a space and the arguments
    // follow. The space matters: EquipDataManager.getEquipDataByItemId is also the beginning of
    // EquipDataManager.getEquipDataByItemIdWidthMinLossForPlayer, and a plain prefix match would
    // accept the longer member in place of the shorter.
    EXPECT_THAT(ui->lines(), ElementsAre(AnyOf(Eq(member), StartsWith(member + " ")))) << "called by " << c.caller;
}

// Creates one test for each row when the program starts. Without the naming function the tests
// would be numbered, and inserting a row would shift the names of all that follow it.
INSTANTIATE_TEST_SUITE_P(Managers, DataManagerMembers, ::testing::ValuesIn(kMemberCalls),
                         [](const ::testing::TestParamInfo<MemberCall>& info) {
                             // The member is turned into a string for find() and substr(), which a
                             // C string does not have.
                             const std::string member = info.param.member;
                             // "WarDataManager.onHistoryData" has its dot at index 14, so
                             // substr(15) gives "onHistoryData" and the full name is
                             // warData_onHistoryData. The dot has to go, because GoogleTest
                             // accepts just letters, digits and underscores in such names. The
                             // field in front keeps them unique: requestOpenBag exists on
                             // roleData, skillData, equipData and bagData. For a member without a
                             // dot, npos + 1 wraps to 0 and the whole text is used.
                             return std::string(info.param.field) + "_" + member.substr(member.find('.') + 1);
                         });

} // namespace
} // namespace game_test
