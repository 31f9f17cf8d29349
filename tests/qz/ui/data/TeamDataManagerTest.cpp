// The line-up's data manager against fixture tables: the substitute slots' confirmation and buy
// offer, the titles and the morale, the rearranged line-up, and the queries and list builders
// over the stored team.
#include "qz/ui/data/ManagerFixture.h"

#include "base/Json.h"
#include "kit/data/ListCollection.h"

#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/TeamRecords.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/displays/pop/ShowTeamPopWindow.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ui_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Role ids of the three members. The titles in the fixture table are also named B, C, D and E;
// they have nothing to do with these constants.
constexpr std::int32_t A = 10000001;
constexpr std::int32_t B = 10000002;
constexpr std::int32_t C = 10000003;

constexpr const char* kRole = R"({"sections": {"Role": {
    "10000001": {"name": "甲", "apt": 1}, "10000002": {"name": "乙", "apt": 2},
    "10000003": {"name": "丙", "apt": 3}, "20015": {"name": "丁", "apt": 2}, "30021": {"name": "戊", "apt": 4}}}})";

// The item id is a parameter because one test needs an id below 1000. Only slots 0 to 3 get a row,
// so a higher slot has to manage without one.
std::string formation(std::int32_t itemId)
{
    return R"({"entries": {"itemId": )" + std::to_string(itemId) + R"(}, "sections": {"formationAdds": {
        "0": {"attType": "HP", "value": 5, "costItem": 1}, "1": {"attType": "ATK", "value": 6, "costItem": 1},
        "2": {"attType": "DEF", "value": 7, "costItem": 2}, "3": {"attType": "MP", "value": 8, "costItem": 3}}}})";
}

// Titles: B 101 (rate 3), C 102 (0.05), E 103 (2.5), D 1001 (2, based on B); the other 14 ids
// of the table give 1 each.
std::string titlesTable()
{
    // Only some rows carry baseId, icon or needType, so the tests also cover fields that are
    // absent. The fixed rows come first, which is why the loop can put a comma before each row it
    // adds.
    std::string rows =
        R"("101": {"addRate": 3, "baseId": 0, "name": "B", "icon": {"texture": "ch_b"}, "needType": "VIP",
        "levelNeed": {"1": 10, "2": 20}, "isTimeLimit": "0", "desc": "b"},
    "102": {"addRate": 0.05, "baseId": 0, "name": "C"},
    "103": {"addRate": 2.5, "name": "E"},
    "1001": {"addRate": 2, "baseId": 101, "name": "D"})";
    for (const int id : {104, 105, 106, 107, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}) {
        rows += ", \"" + std::to_string(id) + R"(": {"addRate": 1, "name": "T"})";
    }
    return R"({"entries": {)" + rows + "}}";
}

// Level and exp are derived from the position, so a value shows which member it came from: exp 102
// can only be position 2. The position is written into the equipment and the skill as well, since
// a move has to change all of them together.
std::shared_ptr<player::TeamMember> member(std::int32_t roleId, std::int32_t pos)
{
    auto m = base::make<player::TeamMember>();
    m->teamMember = pos;
    m->role->role_id = roleId;
    m->role->level = 10 + pos;
    m->role->exp = 100 + pos;
    auto equip = base::make<player::EquipData>();
    equip->teamMember = pos;
    m->equips.array.push_back(equip);
    auto skill = base::make<player::SkillData>();
    skill->teamMember = pos;
    m->skills.array.push_back(skill);
    return m;
}

// The state deliberately has neither a remaining time nor an update time; the joined record shows
// NaN for them.
base::Value title(std::int32_t id, std::int32_t level, bool available = true)
{
    return base::Value::object({{"id", id}, {"level", level}, {"available", available}});
}

// The stored team, the scrolls and the open confirmation are what these tests vary; the tables are
// the same for all unless a test writes one again.
class TeamDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", kRole);
        table("Formation", formation(24000099));
        table("ChengJiu", titlesTable());
        start();
    }

    // A stored team of members A, B, C at 0, 1, 2.
    std::shared_ptr<player::TeamRes> storeTeam()
    {
        auto team = base::make<player::TeamRes>();
        // Only the first pair spells out its type. The element type of the list is deduced from
        // it, and the other two are converted to it.
        for (const auto& [id, pos] : {std::pair{A, 0}, {B, 1}, {C, 2}})
            team->team->members.array.push_back(member(id, pos));
        data()->saveClintData("teamRes", team);
        return team;
    }

    // Stores a new bag with a single stack, so a second call sets the amount and does not add to
    // it: after 2 and then 3 the player has 3.
    void holdScrolls(std::int32_t id, std::int32_t count)
    {
        auto bagRecord = base::make<player::ItemBagData>();
        auto scrolls = base::make<player::ItemData>();
        scrolls->itemid = id;
        scrolls->quantity = count;
        bagRecord->items.array.push_back(scrolls);
        data()->saveClintData("BagData", bagRecord);
    }

    // Looks the window up anew on each call and returns null when none is open or when it is of
    // another type, so closing can be checked by calling it again.
    std::shared_ptr<qz::ui::displays::subTeam::NoticePopWindow2> confirmation() const
    {
        return std::dynamic_pointer_cast<qz::ui::displays::subTeam::NoticePopWindow2>(team().exitPopUpPnl2_.open());
    }
};

TEST_F(TeamDataManagerTest, TheActivationConfirmationNamesTheSlotsScrolls)
{
    struct Case {
        std::int32_t slot;
        const char* message;
    };
    // The text counts slots from 1, so slot 2 reads as the third. The scrolls come from costItem,
    // 1, 2 and 3 for slots 0, 2 and 3; slot 7 has no row and asks for 8. The promise of success
    // weakens from certain at slot 0 to good at 2 and fair from 3.
    const Case cases[] = {
        {0, "激活第1位需要消耗守护卷轴1个，100%激活成功，是否确认激活？"},
        {2, "激活第3位需要消耗守护卷轴2个，有较高几率激活成功，是否确认激活？"},
        {3, "激活第4位需要消耗守护卷轴3个，有一定几率激活成功，是否确认激活？"},
        {7, "激活第8位需要消耗守护卷轴8个，有一定几率激活成功，是否确认激活？"},
    };
    for (const auto& c : cases) {
        // Each round opens a new confirmation over the last one, so the window is fetched after
        // the call and not kept between rounds.
        team().showSubTeamPop(c.slot, 9);
        const auto window = confirmation();
        ASSERT_NE(window, nullptr) << c.slot;
        EXPECT_EQ(window->descText(), c.message) << c.slot;
        EXPECT_EQ(window->itemId(), 24000099);
        EXPECT_EQ(window->poolId(), 9);
        EXPECT_FALSE(window->sureCloseWin());
    }
    team().showSubTeamPop(8, 9); // no such slot
    EXPECT_TRUE(traced("TeamDataManager.showSubTeamPop: no substitute slot 8"));
}

TEST_F(TeamDataManagerTest, AGuardScrollIdBelow1000IsTheDefaultOne)
{
    EXPECT_EQ(qz::ui::data::TeamDataManager::scrollId(), 24000099);
    // The table has already been read by the check above, so a new file alone is not enough:
    // without clearing the caches the id from the first reading could still be returned.
    table("Formation", formation(0));
    qz::common::dat::DatTool::clearCaches();
    EXPECT_EQ(qz::ui::data::TeamDataManager::scrollId(), 24000058);
}

TEST_F(TeamDataManagerTest, TooFewScrollsOfferToBuyAndSendNothing)
{
    // The offer needs the scroll among the goods on sale, and its name from FuZhu. Both end up in
    // the item data that is handed to the buying window.
    table("CashItems", R"({"sections": {"daoju": {"0": {"sn": 5, "itemid": 24000099, "onsale": 1}}}})");
    table("FuZhu", R"({"entries": {"24000099": {"info": {"name": "阵法卷轴"}}}})");
    holdScrolls(24000099, 2);
    team().showSubTeamPop(3, 9);
    ASSERT_NE(confirmation(), nullptr);
    mark();
    // okAction() returns the window's handler and the second pair of parentheses runs it, as
    // pressing the button would. Slot 3 costs 3 scrolls and 2 are held, so the confirmation closes
    // and the offer to buy takes its place.
    confirmation()->okAction()(); // 2 owned of 3
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(confirmation(), nullptr);
    // The pool id 9 given to showSubTeamPop travels on into the purchase. The number at the end is
    // 3, not the one scroll that is lacking.
    EXPECT_THAT(log(), ElementsAre("BuyItemPopWindow.new [{\"poolid\":9,\"itemData\":{\"sn\":5,\"itemid\":24000099,"
                                   "\"onsale\":1,\"data\":{\"info\":{\"name\":\"阵法卷轴\"}}}},3]"));
    EXPECT_FALSE(dynamic_cast<qz::ui::data::CashShopDataManager&>(*data()->cashShopData).showBuyResult);

    // Exactly the cost: 3 held of 3 needed is enough, and this time the activation request goes
    // out.
    holdScrolls(24000099, 3);
    team().showSubTeamPop(3, 9);
    mark();
    confirmation()->okAction()();
    EXPECT_THAT(sent(), ElementsAre("9/9"));
}

TEST_F(TeamDataManagerTest, TheActivationReplyClosesOrRefreshesTheConfirmationOnlyWhileOpen)
{
    team().showSubTeamPop(0, 9);
    mark();
    // 0 is the reply for a failed attempt, 1 for a success. After a failure the player can try
    // again in the same window.
    team().onActivityFormationSucc(0);
    EXPECT_NE(confirmation(), nullptr) << "a failed activation leaves the confirmation open";
    team().onActivityFormationSucc(1);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_THAT(kit::core::PopUpManager::popUps(), IsEmpty());
    mark();
    // The same reply once more, now with no window: it must neither fail on the missing
    // confirmation nor open one.
    team().onActivityFormationSucc(0);
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(TeamDataManagerTest, TitleRecordsJoinTheTableWithTheTeamsStates)
{
    using qz::ui::displays::chenghao::infoOf;
    // Four states for four situations: two for title 101, of which the first counts, one that is
    // held but not in force, and one, 999, that the table does not know.
    const base::Value titles = base::Value::array({title(101, 2), title(101, 5), title(1001, 1, false), title(999, 4)});
    const base::Value infos = team().getChengHaoInfo(titles);
    // One record for each title of the table, 4 + 14 = 18, whatever the team holds; 999 adds none.
    // They are in ascending order of id, although the table text lists 1001 before 104.
    ASSERT_EQ(infos.length(), 18u);
    std::vector<std::int32_t> ids;
    for (const auto& info : infos.elements()) ids.push_back(infoOf(info)->id);
    EXPECT_THAT(ids, ElementsAre(101, 102, 103, 104, 105, 106, 107, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                                 1009, 1010, 1011));

    const auto held = infoOf(infos.at(0)); // the first of the two states of 101
    EXPECT_TRUE(held->owen);
    EXPECT_EQ(held->level, 2);
    EXPECT_TRUE(held->available);
    // For a held title the rate is multiplied by its level: 3 x 2 = 6. With the second state it
    // would have been 3 x 5 = 15.
    EXPECT_EQ(held->addRate.toString(), "6");
    EXPECT_EQ(held->iconName.toString(), "ch_b");
    EXPECT_EQ(held->chenghaoName.toString(), "B");
    EXPECT_EQ(held->type.toString(), "VIP");
    EXPECT_EQ(held->isTimeLimit.toString(), "0");
    EXPECT_EQ(held->levelNeed.get("2").toInt(), 20);
    EXPECT_TRUE(std::isnan(held->left)); // the state had none

    const auto notHeld = infoOf(infos.at(1));
    EXPECT_FALSE(notHeld->owen);
    EXPECT_FALSE(notHeld->available);
    EXPECT_EQ(notHeld->level, 0);
    // For a title not held the rate is the table's own, not multiplied by level 0, so the screen
    // can still show what it would give.
    EXPECT_EQ(notHeld->addRate.toString(), "0.05");
    EXPECT_TRUE(std::isnan(notHeld->lastUpdateTime));
    EXPECT_TRUE(std::isnan(notHeld->left));
    EXPECT_EQ(notHeld->iconName.toString(), "undefined"); // a missing field converts as rows do

    // Index 7 is 1001, after the seven ids from 101 to 107. Being held and being in force are
    // separate: a state exists, so owen is true, while available follows the state's own flag.
    const auto based = infoOf(infos.at(7));
    EXPECT_TRUE(based->owen);
    EXPECT_FALSE(based->available);
    EXPECT_EQ(based->baseId, 101);

    // With null instead of states the list is complete all the same, with no title held.
    for (const auto& info : team().getChengHaoInfo(nullptr).elements()) EXPECT_FALSE(infoOf(info)->owen);
    EXPECT_EQ(team().getChengHaoInfo(nullptr).length(), 18u);
}

TEST_F(TeamDataManagerTest, MoraleCutsAfterEveryStepAndMultipliesByTheBase)
{
    struct Case {
        const char* what;
        base::Value titles;
        std::int32_t morale;
    };
    // Each title adds rate x level, and the running sum is cut to a whole number after each one:
    // 2.5 becomes 2, then 2 + 2.5 = 4.5 becomes 4, where a single cut at the end would give 5. A
    // title with a base is multiplied by the base's own rate x level: (2 x 1) x (3 x 2) = 12. The
    // base need only be among the states for this; if it is not in force, it adds no 6 of its own.
    const Case cases[] = {
        {"plain titles", base::Value::array({title(101, 2), title(102, 3)}), 6}, // 0.15 cut to 0
        {"2.5 twice cuts to 4", base::Value::array({title(103, 1), title(103, 1)}), 4},
        {"not in force adds nothing", base::Value::array({title(101, 2, false)}), 0},
        {"a missing base adds nothing", base::Value::array({title(1001, 1)}), 0},
        {"a base not in force still multiplies", base::Value::array({title(1001, 1), title(101, 2, false)}), 12},
        {"based title not in force", base::Value::array({title(1001, 1, false), title(101, 2)}), 6},
        {"unknown id", base::Value::array({title(999, 5), title(101, 1)}), 3},
        {"empty", base::Value::array(), 0},
        {"null", nullptr, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(team().getZongQiShi(c.titles), c.morale) << c.what;
}

// These are free functions of their arguments, so no fixture and no tables are needed.
TEST(ChengHaoInfoText, MomentumAndIcon)
{
    using qz::ui::displays::chenghao::momentumText;
    using qz::ui::displays::chenghao::titleIcon;
    // A rate below 1 is read as a share and shown in percent, 0.05 x 3 = 15%. From 1 upwards the
    // plain product is shown, 20 x 3 = 60.
    EXPECT_EQ(momentumText("0.05", 3), "15%");
    EXPECT_EQ(momentumText("20", 3), "60");
    EXPECT_EQ(momentumText("1", 0), "0");
    EXPECT_EQ(momentumText("undefined", 2), "NaN");            // not a number: the plain product
    EXPECT_EQ(momentumText("0.07", 3), "21.000000000000004%"); // unrounded, as the product reads
    EXPECT_EQ(titleIcon(1001, "own"), "own");
    // The ends of both ranges are checked: 1002 to 1006 borrow the icon of 1001, and 1007 to 1010
    // use that of 1007. Ids outside them, 1001 included, keep the icon passed in.
    EXPECT_EQ(titleIcon(1002, "own"), "ChengJiu_1001_icon");
    EXPECT_EQ(titleIcon(1006, "own"), "ChengJiu_1001_icon");
    EXPECT_EQ(titleIcon(1007, "own"), "ChengJiu_1007_icon");
    EXPECT_EQ(titleIcon(1010, "own"), "ChengJiu_1007_icon");
    EXPECT_EQ(titleIcon(1011, "own"), "own");
    EXPECT_EQ(titleIcon(101, "own"), "own");
}

TEST_F(TeamDataManagerTest, MoraleLoadsTheTitlesItself)
{
    // No other title call comes before this one, so the 6 (3 x 2) shows that the morale does not
    // depend on getChengHaoInfo having run first.
    EXPECT_EQ(team().getZongQiShi(base::Value::array({title(101, 2)})), 6);
}

TEST_F(TeamDataManagerTest, RearrangingKeepsTheNamedMembersInTheirNewPlaces)
{
    const auto t = storeTeam();
    // Kept before the move, to show afterwards that the same member objects were put in new places
    // and not built again.
    const auto a = t->team->members[0];
    const auto b = t->team->members[1];
    // The content does not matter here: the two entries only have to be non-null beforehand, so
    // that the null at the end proves they were cleared.
    data()->saveClintData("SkillBagData", 1);
    data()->saveClintData("EquipBagData", 1);
    auto res = base::make<player::RearrangeTeamRes>();
    // The place in this list is the new position. B goes to 0, A to 2, and 99 matches no member,
    // which leaves position 1 empty; C is not named and leaves the team.
    res->role_list.fromObject(base::Value::array({B, 99, A}));
    team().onRearrangeTeam(res);
    ASSERT_EQ(t->team->members.size(), 2u);
    EXPECT_EQ(t->team->members[0], b);
    EXPECT_EQ(t->team->members[1], a);
    EXPECT_EQ(b->teamMember, 0);
    // A stands at index 1 of the array but at position 2 of the line-up. After a move with a gap
    // the two differ, so a member has to be found by teamMember and not by index.
    EXPECT_EQ(a->teamMember, 2);
    EXPECT_EQ(a->equips[0]->teamMember, 2);
    EXPECT_EQ(a->skills[0]->teamMember, 2);
    EXPECT_TRUE(data()->getDataByType("SkillBagData").isNull());
    EXPECT_TRUE(data()->getDataByType("EquipBagData").isNull());
    // With the local bags cleared, a request follows for fresh data, since the equipment and
    // skills in them would still name the old positions.
    EXPECT_THAT(sent(), ElementsAre("5/1"));
    EXPECT_THAT(log(), ElementsAre("swapPage 01"));
}

TEST_F(TeamDataManagerTest, NoTeamOrNoReplySkipsTheRearrangement)
{
    // Here the reply is present and the team is missing; below it is the other way round. In both
    // cases nothing is sent and no page is changed.
    team().onRearrangeTeam(base::make<player::RearrangeTeamRes>());
    storeTeam();
    team().onRearrangeTeam(nullptr);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(TeamDataManagerTest, MemberUpdates)
{
    const auto t = storeTeam();
    // The match goes by position, not by hero: this record for C replaces B at 1, although C also
    // stands at 2.
    const auto replacing = member(C, 1);
    team().updateMemberData(replacing);
    EXPECT_EQ(t->team->members[1], replacing);
    team().updateMemberData(member(B, -1)); // a negative position appends
    // Position 9 is not taken, so this one is appended like the negative one: 3 + 2 = 5 members.
    team().updateMemberData(member(B, 9));
    EXPECT_EQ(t->team->members.size(), 5u);
    // The member updated last is also stored by itself under "TeamMemberData".
    EXPECT_EQ(data()->getDataByType("TeamMemberData").asObject<player::TeamMember>()->teamMember, 9);

    // Here the match goes by the hero's id, and only the role inside the member is exchanged; its
    // position, equipment and skills stay.
    auto newer = hero(A, 50);
    team().updateMemberByRoleData(newer);
    EXPECT_EQ(t->team->members[0]->role, newer);
    EXPECT_EQ(team().getMemeberLevel(A), 50);
    team().updateMemberByRoleData(hero(12345)); // no such member: nothing
    // Still A's member from the update before, so the unknown hero did not touch this entry
    // either.
    EXPECT_EQ(data()->getDataByType("TeamMemberData").asObject<player::TeamMember>(), t->team->members[0]);
}

TEST_F(TeamDataManagerTest, ANewFormationIsDeliveredInTheTeam)
{
    auto formation = base::make<player::FormationData>();
    // The formation's array is filled from parsed JSON, with the index as the slot and the value
    // as the hero's id.
    formation->formStates.fromObject(base::Json::parse("[20015]"));
    watch({"teamRes"});
    team().onUpdataSubTeam(formation); // no team yet: nothing
    EXPECT_THAT(delivered(), IsEmpty());
    const auto t = storeTeam();
    mark();
    team().onUpdataSubTeam(formation);
    // The formation is put into the stored team as the object that arrived, and the whole team is
    // then delivered, not the formation alone.
    EXPECT_EQ(t->formation, formation);
    EXPECT_THAT(delivered(), ElementsAre("teamRes"));
    EXPECT_EQ(data()->getDataByType("teamRes").asObject<player::TeamRes>(), t);
    EXPECT_TRUE(team().isInSubTeam(20015));
}

TEST_F(TeamDataManagerTest, QueriesOverTheStoredTeam)
{
    EXPECT_EQ(team().teamCount(), 0); // no team yet
    EXPECT_FALSE(team().isInSubTeam(100));
    const auto t = storeTeam();
    // Four slots: 0 marks an empty one, and 100 has no record in the Role table. The queries and
    // the list of bonuses treat that 100 differently.
    t->formation->formStates.fromObject(base::Json::parse("[100, 20015, 0, 30021]"));
    EXPECT_EQ(team().teamCount(), 3);
    EXPECT_THAT(team().getRoleIdInTeam(), ElementsAre(A, B, C));
    EXPECT_TRUE(team().isInTeam(B));
    EXPECT_TRUE(team().isInSubTeam(20015));
    EXPECT_TRUE(team().isInSubTeam(100));
    EXPECT_FALSE(team().isInSubTeam(B));
    EXPECT_EQ(team().getMemberName(1), "乙");
    // A position without a member gives an empty name, not an error.
    EXPECT_EQ(team().getMemberName(7), "");
    EXPECT_TRUE(team().hasPlayer(3));
    EXPECT_FALSE(team().hasPlayer(4));
    EXPECT_EQ(qz::ui::data::TeamDataManager::getCombineString("DEF", 12.5), "，防御提高12.5%");
    EXPECT_EQ(qz::ui::data::TeamDataManager::getCombineString("ATK", 5), "，攻击力提高5%");

    const auto adds = team().getSubTeamAddValue("atlas");
    // Two rows from four slots: the empty one and 100 are left out, although isInSubTeam(100) is
    // true. Each row takes its bonus by slot and not by row number, so 20015 in slot 1 gets ATK 6
    // and 30021 in slot 3 gets MP 8.
    ASSERT_EQ(adds->length(), 2);
    EXPECT_EQ(base::Json::stringify(adds->data()).value_or("?"),
              R"([{"roleid":20015,"name":"丁","attrType":"ATK","attrValue":6,"atlas":"atlas"},)"
              R"({"roleid":30021,"name":"戊","attrType":"MP","attrValue":8,"atlas":"atlas"}])");
}

TEST_F(TeamDataManagerTest, TileAndHeadLists)
{
    const auto t = storeTeam();
    const base::Value members = t->team->members.toValue();
    // With a limit of 5 the three members are followed by two open tiles, which makes five.
    data()->playerDat = base::Value::object({{"team_limit", 5}});
    const base::Value tiles = team().getTileListData(members, true);
    ASSERT_EQ(tiles.length(), 5u);
    EXPECT_EQ(tiles.at(2).get("role_id").toInt(), C);
    EXPECT_EQ(tiles.at(2).get("exp").toInt(), 102);
    EXPECT_EQ(base::Json::stringify(tiles.at(4)).value_or("?"), R"({"content":{"type":"open"}})");
    data()->playerDat = base::Value::object({{"team_limit", 2}});
    // The limit also cuts: with 2, the third member gets no tile. When the flag is false the limit
    // is not applied, and the three members come back without open tiles.
    EXPECT_EQ(team().getTileListData(members, true).length(), 2u);
    EXPECT_EQ(team().getTileListData(members, false).length(), 3u);

    std::vector<std::string> types;
    for (const auto& row : team().getRoleHeadListData(t->team, 4, true)->data().elements()) {
        types.push_back(row.get("type").toString());
    }
    // One "full" row for each of the three members, then the titles and the substitutes, which are
    // pages of the same list.
    EXPECT_THAT(types, ElementsAre("full", "full", "full", "chenghao", "subTeam"));
}

TEST_F(TeamDataManagerTest, TheViewsAndAnotherTeam)
{
    team().switchTeamView(); // no team page: nothing
    onBoard("TeamPage");
    team().switchTeamView();
    team().switchOtherTeamView(); // no pop-up: nothing
    // A line-up without members ends in a notice and opens no window; null is passed over. The log
    // below therefore has one notice for the two calls.
    team().onShowTeam(base::make<player::TeamData>());
    team().onShowTeam(nullptr);
    EXPECT_THAT(log(), ElementsAre("TeamPage.updateTeamCell", "showSystemNotice 队伍中没有队员"));
    EXPECT_EQ(qz::ui::data::Screens::openPopUp("ShowTeamPopWindow"), nullptr);

    // A line-up with a member opens the pop-up, whose view the member pages' button advances.
    for (const char* atlas : {"ui_team", "ui2_chenghao", "ui2_tibuduiyuan", "ui3_juexing", "ui3_team_bg"}) {
        // The window is built from these atlases, so they are put into storage before it is asked
        // for.
        putContentAtlas(tmp / "storage", atlas);
    }
    auto other = base::make<player::TeamData>();
    other->members.array.push_back(member(A, 0));
    team().onShowTeam(other);
    // Lets the pending loading finish; the window is looked up only after that.
    settle();
    const auto pop = std::dynamic_pointer_cast<qz::ui::displays::pop::ShowTeamPopWindow>(
        qz::ui::data::Screens::openPopUp("ShowTeamPopWindow"));
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->teamData(), other);
    // The flag tells that another player's team is on show, next to the player's own team page.
    EXPECT_TRUE(team().isOtherTeamPop);
    team().switchOtherTeamView();
    // The switch moved the window's view on by one; before the window existed, the same call had
    // no effect.
    EXPECT_EQ(pop->curTeamView(), 1);
}

} // namespace
} // namespace ui_test
