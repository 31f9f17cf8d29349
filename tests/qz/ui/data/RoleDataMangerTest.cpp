// The heroes' data manager against fixture tables: bag and soul upkeep, the first-soul tip, the
// recruit, transfer and fusion results with their effects (a fake effect set that ends on
// command), and the hero, soul, head and fusion lists.
#include "qz/ui/data/ManagerFixture.h"

#include "base/Json.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ScreenCalls.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::ui::common::DataPersistenceServer;
using qz::ui::common::QZPopUpManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Heroes of grades 1-4 (A-D), one without a grade; their souls are id + 1000000.
constexpr const char* kRole = R"({"sections": {
    "Role": {
        "10010001": {"name": "甲", "apt": 1, "atk": 11, "def": 12, "hp": 13, "mp": 14, "skill_id": 21000001, "biguan": 3},
        "10010002": {"name": "乙", "apt": 2},
        "10010003": {"name": "丙", "apt": 3},
        "10010004": {"name": "丁", "apt": 4},
        "10010005": {"name": "戊"}},
    "RoleRecruit": {"A": 50, "B": 40, "C": 30, "D": 20},
    "RoleBreak": {"0": {"A_break_count": 5, "C_break_count": 7}, "1": {"A_break_count": 9}}}})";

class RoleDataMangerTest : public ManagerTest {
protected:
    // The tables and the fake effects are put in place before start().
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", kRole);
        table("Skill", R"({"entries": {"21000009": {"name": "奥义"}}})");
        FakeEffects::install(effects, made);
        start();
    }

    // A stored hero bag of (id, level) heroes and (id, count) souls.
    std::shared_ptr<player::RoleBagData> stock(std::vector<std::pair<std::int32_t, std::int32_t>> heroes,
                                               std::vector<std::pair<std::int32_t, std::int32_t>> souls = {})
    {
        // The bag replaces the one stored before. The returned pointer is the stored object
        // itself, so a test sees the manager's changes through it without reading the store again.
        auto b = base::make<player::RoleBagData>();
        for (const auto& [id, level] : heroes) b->roles.array.push_back(hero(id, level));
        for (const auto& [id, count] : souls) b->souls.array.push_back(soul(id, count));
        data()->saveClintData("RoleBagData", b);
        return b;
    }

    // Ids in bag order, so a test can tell a replaced hero (same place) from an appended one (last
    // place).
    static std::vector<std::int32_t> roleIds(const player::RoleBagData& b)
    {
        std::vector<std::int32_t> out;
        for (const auto& r : b.roles) out.push_back(r->role_id);
        return out;
    }

    void setPage(const std::string& code)
    {
        // The cast is unchecked and relies on the fixture's interface root being a RecordedUiRoot.
        static_cast<qz::game::handlers::RecordedUiRoot&>(*GameHandle::getInstance().ui()).pageIndex = code;
    }

    std::vector<std::string> effects;
    // The effects in the order they were started. Calling end() on one plays its ending by hand,
    // which lets a test look at the state before and after.
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(RoleDataMangerTest, BagAndSoulUpkeep)
{
    role().updateRoleInfoInBag(hero(10010001)); // no bag: nothing stored
    EXPECT_TRUE(data()->getDataByType("RoleBagData").isUndefined());
    const auto b = stock({{10010001, 5}, {10010002, 6}}, {{11010001, 3}});
    const auto newer = hero(10010002, 9);
    role().updateRoleInfoInBag(newer);
    // This id is not in the bag, so the hero is appended; the order checked below, 10010002 then
    // 10010003, shows it.
    role().updateRoleInfoInBag(hero(10010003));
    // The hero with the same id is swapped for the new object in its old place; the fields are not
    // copied over.
    EXPECT_EQ(b->roles[1], newer);
    role().deleteRoleInBag(10010001);
    // Deleting an id that is not held changes nothing.
    role().deleteRoleInBag(4242);
    EXPECT_THAT(roleIds(*b), ElementsAre(10010002, 10010003));
    // The lookup takes the id as text, although the records hold it as a number. A missing id and
    // a missing bag both give nullptr.
    EXPECT_EQ(qz::ui::data::RoleDataManger::getRoleInBag("10010003", b), b->roles[1]);
    EXPECT_EQ(qz::ui::data::RoleDataManger::getRoleInBag("10010001", b), nullptr);
    EXPECT_EQ(qz::ui::data::RoleDataManger::getRoleInBag("10010003", nullptr), nullptr);

    role().onUpdateSoulInfo(soul(11010001, 0)); // held: removed
    role().onUpdateSoulInfo(soul(11010002, 0)); // not held: appended, even at 0
    role().onUpdateSoulInfo(soul(11010002, 4)); // replaced
    // Traced: 11010001 goes at count 0, 11010002 enters at 0 and is then replaced by its record
    // with 4, so one soul is left.
    ASSERT_EQ(b->souls.size(), 1u);
    EXPECT_EQ(b->souls[0]->count, 4);
}

TEST_F(RoleDataMangerTest, TheFirstSoulTip)
{
    qz::common::Constants::ShowNewFunctionTip = true;
    // The flags count as loaded here, but none is set yet, so the first soul is still new to the
    // player.
    DataPersistenceServer::onInit(base::Value::object());
    setPage("07"); // during a fight: queued only
    role().onUpdateSoulInfo(soul(11010001, 2));
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), 1u);
    EXPECT_THAT(kit::core::PopUpManager::popUps(), IsEmpty());
    // The flag is set and the request sent as soon as the tip is queued, without waiting for it to
    // be shown. No bag is stored in this test, so the tip does not depend on one.
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isGetSoulBefore"), std::optional<std::string>("true"));
    EXPECT_THAT(sent(), ElementsAre("3/7"));
}

TEST_F(RoleDataMangerTest, TheFirstSoulTipGoesToTheBackAndShowsOnce)
{
    qz::common::Constants::ShowNewFunctionTip = true;
    DataPersistenceServer::onInit(base::Value::object());
    // Something already waiting in the queue shows where the tip goes and which entry a single
    // popDelay takes.
    QZPopUpManager::addDelayPop(base::make<qz::ui::components::QZKitControl>(), false);
    role().onUpdateSoulInfo(soul(11010001, 2));
    // One popDelay showed the tip, the back of the queue; the control queued before stays.
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), 1u);
    ASSERT_EQ(kit::core::PopUpManager::popUps().size(), 1u);
    // A different soul id is used, so it is the flag that holds the tip back and not the soul
    // being known already.
    role().onUpdateSoulInfo(soul(11010002, 2)); // the flag is set
    EXPECT_EQ(kit::core::PopUpManager::popUps().size(), 1u);
}

TEST_F(RoleDataMangerTest, NoFirstSoulTipWhileTheFlagsAreNotLoaded)
{
    qz::common::Constants::ShowNewFunctionTip = true;
    // With no flags loaded the manager cannot tell whether the player had a soul before, so it
    // neither queues the tip nor sends the request.
    DataPersistenceServer::onInit(nullptr); // "" for every flag
    role().onUpdateSoulInfo(soul(11010001, 2));
    EXPECT_THAT(QZPopUpManager::delayPopWindow(), IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(RoleDataMangerTest, ASoulRecruitShowsTheViewOnceItsEffectEnds)
{
    const auto b = stock({}, {{11010001, 50}});
    const auto view = onBoard("RoleGetView");
    auto res = base::make<player::SoulRecruitRes>();
    res->soul_id = 11010001;
    // This is the count left after the recruit. At 0 the soul's record leaves the bag, as in the
    // plain soul update.
    res->soul_count = 0;
    res->role = hero(10010001);
    role().onSoulRecruitRes(res);
    EXPECT_EQ(role().newRole, res->role);
    // The bag is changed as soon as the reply comes; only showing the view waits for the effect.
    EXPECT_THAT(roleIds(*b), ElementsAre(10010001));
    EXPECT_THAT(b->souls.array, IsEmpty());
    EXPECT_FALSE(view->visible());
    // The page is swapped and the view told where it came from while the view is still hidden.
    EXPECT_THAT(log(), ElementsAre("swapPage 06010105", "RoleGetView.fromPage \"0101\""));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(base::Json::stringify(made[0]->keys).value_or("?"), R"([{"effectKey":6,"data":null}])");

    // A second recruit clears the first, whose end never runs.
    role().onSoulRecruitRes(res);
    mark();
    // Ending the replaced effect must do nothing. Otherwise the view would appear while the second
    // effect is still playing.
    made[0]->end(0);
    EXPECT_THAT(log(), IsEmpty());
    made[1]->end(0);
    EXPECT_TRUE(view->visible());
    EXPECT_THAT(log(), ElementsAre("swapPage 06010105"));
    // A finished effect is let go, so none counts as running.
    EXPECT_EQ(role().effect().current(), nullptr);
}

TEST_F(RoleDataMangerTest, ATransferConsumesTheDonorAndReturnsWhenItsEffectEnds)
{
    const auto b = stock({{10010001, 5}, {10010002, 30}});
    // This is a separate object from the bag's hero with the same id. The result must reach both:
    // level and exp are written into the selected object, while the bag's entry is replaced by the
    // reply's hero.
    auto selected = hero(10010001, 5);
    role().selectRole = selected;
    role().roleTransFrom = 7;
    role().roleOperiateFromPage = "0102";
    auto res = base::make<player::RoleTransRes>();
    res->role = hero(10010001, 20);
    res->role->exp = 77;
    // The donor. It leaves the bag with the reply, before the effect has ended.
    res->src_role_id = 10010002;
    role().onRoleTransExpRes(res);
    EXPECT_EQ(selected->level, 20);
    EXPECT_EQ(selected->exp, 77);
    EXPECT_THAT(roleIds(*b), ElementsAre(10010001));
    EXPECT_EQ(b->roles[0], res->role);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->keys.at(0).get("effectKey").toInt(), 4);
    // Nothing moves on screen until the effect ends. Only then is the transfer source cleared and
    // the page kept in roleOperiateFromPage opened again.
    EXPECT_THAT(log(), IsEmpty());
    mark();
    made[0]->end(0);
    EXPECT_TRUE(role().roleTransFrom.isNull());
    EXPECT_THAT(log(), ElementsAre("swapPage 0102"));
}

TEST_F(RoleDataMangerTest, AnUnownedFusedHeroEntersAtLevelOneWithTheTablesAttributes)
{
    const auto b = stock({{10010002, 5}, {10010003, 5}});
    // The heroes given up for the fusion. The manager takes them out of the bag by this list,
    // since the reply names only the target.
    role().rongheRoles = {10010003};
    auto res = base::make<player::FuseRes>();
    res->targetId = 10010001;
    res->soulCount = 2;
    role().onFuseRes(res);
    // The new hero goes to the end, after the consumed one is removed, so it stands at index 1.
    EXPECT_THAT(roleIds(*b), ElementsAre(10010002, 10010001)); // the consumed hero gone
    const auto fused = b->roles[1];
    EXPECT_EQ(fused->level, 1);
    EXPECT_EQ(fused->exp, 0);
    // The reply carries no attributes. The four values are those of the hero's row in the Role
    // table: atk 11, def 12, hp 13, mp 14.
    EXPECT_EQ(fused->total_attr->atk, 11);
    EXPECT_EQ(fused->total_attr->def, 12);
    EXPECT_EQ(fused->total_attr->hp, 13);
    EXPECT_EQ(fused->total_attr->mp, 14);
    // A fused hero's effect gets a built object as its data, while a fused skill's effect gets the
    // bare id.
    EXPECT_EQ(made.at(0)->keys.at(0).get("data").asObject<qz::ui::data::MadeWithArguments>() != nullptr, true);
    EXPECT_EQ(role().rongheRoles.size(), 1u); // kept

    auto again = base::make<player::FuseRes>();
    again->targetId = 10010002; // owned: unchanged
    const auto owned = b->roles[0];
    // The list still names 10010003, which is no longer in the bag, so this second call also
    // removes nothing more. The owned target stays the same object at level 5 and is not reset to
    // level 1.
    role().onFuseRes(again);
    EXPECT_EQ(b->roles[0], owned);
    EXPECT_EQ(owned->level, 5);
}

TEST_F(RoleDataMangerTest, ASkillFusionNamesTheSkill)
{
    auto res = base::make<player::FuseRes>();
    // The id is found in the Skill table and not among the heroes, so the notice takes its name
    // from there. No hero bag is needed.
    res->targetId = 21000009;
    role().onFuseRes(res);
    EXPECT_THAT(log(), ElementsAre("showSystemNotice 恭喜您获得，奥义"));
    EXPECT_EQ(made.at(0)->keys.at(0).get("data").toInt(), 21000009);
}

TEST_F(RoleDataMangerTest, AFusionSendsItsSealsOnlyWhileSkillTrainingIsOpen)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        qz::common::SwitchConfig::values().openSkillXL = open;
        // Cleared in each round, so that the search below cannot find the request of the round
        // before.
        traces.clear();
        role().requestFuse(7, 8, base::Value::array({"a"}), base::Value::array({"b"}), base::Value::array({"s1"}));
        // rfind with position 0 matches only at the start of the line, so it works as a prefix
        // test. The request's body follows the prefix as JSON.
        const auto request = std::find_if(traces.begin(), traces.end(),
                                          [](const std::string& t) { return t.rfind("sendRequest_3_18: ", 0) == 0; });
        ASSERT_NE(request, traces.end());
        const base::Value body = base::Json::parse(request->substr(std::string("sendRequest_3_18: ").size()));
        // With the switch off the key is left out altogether, not sent as an empty list. The
        // skills go out either way.
        EXPECT_EQ(body.has("consumedTuoBens"), open);
        if (open) {
            EXPECT_EQ(base::Json::stringify(body.get("consumedTuoBens")).value_or(""), R"(["s1"])");
        }
        EXPECT_EQ(base::Json::stringify(body.get("consumedSkills")).value_or(""), R"(["a"])");
    }
}

TEST_F(RoleDataMangerTest, SoulRows)
{
    // Not owned: the recruit need of its grade; owned: the break need of its tier.
    const auto b =
        stock({{10010003, 5}}, {{11010001, 12}, {11010001 + 1, 40}, {11010003, 3}, {11010005, 1}, {11010099, 1}});
    // Traced: 10010001 is grade A, needs 50 and has 12, so 38 are left. 10010002 is grade B, needs
    // 40 and has 40, so 0. 10010003 is owned, so its break need of 7 counts and 7 less 3 leaves 4.
    // The last two souls get a trace instead of a row: one hero has no grade, the other no table
    // record.
    const auto rows = role().getSoulListData(b, nullptr, 2, false, true);
    ASSERT_EQ(rows->length(), 3);
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010001", "10010002", "10010003"));
    EXPECT_THAT(column(rows, "leftCount"), ElementsAre("38", "0", "4"));
    EXPECT_THAT(column(rows, "has"), ElementsAre("0", "0", "1"));
    EXPECT_TRUE(traced("soulDataL11010005")); // no grade
    EXPECT_TRUE(traced("11010099"));
    // With the last two arguments swapped the same rows come in the opposite order. The quality is
    // the hero's apt.
    EXPECT_THAT(column(role().getSoulListData(b, nullptr, 2, true, false), "quality"), ElementsAre("3", "2", "1"));
    // Of the three rows, the one for the owned grade C hero is left out.
    EXPECT_THAT(column(qz::ui::data::RoleDataManger::getHighSoulListData(rows), "role_id"),
                ElementsAre("10010001", "10010002"));
}

TEST_F(RoleDataMangerTest, TheSoulNeedOfTheIssueExample)
{
    table("Role", R"({"sections": {"Role": {"10010003": {"name": "丙", "apt": 3}}, "RoleRecruit": {"C": 30}}})");
    // The table is changed after start(), so the cached tables are dropped and the manager is
    // handed the new one. Without both steps the earlier table could still be read.
    qz::common::dat::DatTool::clearCaches();
    role().setRoleDats(qz::common::dat::DatTool::getDatObj("Role", "Role"));
    // The need is 30: with 12 souls 18 are left, and with 40 the result stops at 0 and does not
    // become -10.
    for (const auto& [count, left] : {std::pair{12, "18"}, {40, "0"}}) {
        const auto b = stock({}, {{11010003, count}});
        const auto rows = role().getSoulListData(b, nullptr, 0, false, false);
        EXPECT_THAT(column(rows, "leftCount"), ElementsAre(left));
        EXPECT_THAT(column(rows, "has"), ElementsAre("0"));
    }
}

TEST_F(RoleDataMangerTest, PickerRowsFilterAndSortByTheRanking)
{
    auto t = base::make<player::TeamRes>();
    auto m = base::make<player::TeamMember>();
    m->role = hero(10010001);
    t->team->members.array.push_back(m);
    t->formation->formStates.fromObject(base::Value::array({10010004}));
    data()->saveClintData("teamRes", t);
    // Hero 10010002 is held twice, at levels 9 and 1, so the rows show both the level filter and
    // the order among equal ids.
    const auto b = stock({{10010001, 9}, {10010002, 9}, {10010003, 9}, {10010004, 9}, {10010005, 9}, {10010002, 1}});
    // This is the ranking the manager itself reads, so the changes made to it below affect the
    // later calls without being passed in.
    const auto rank = qz::ui::data::ListRank::of(0);

    // Not the line-up's hero, not the substitute's, not the gradeless one (traced), not level 1.
    auto rows = role().getRoleNotInTeamData(false, b, nullptr, 1, true, false, 1, false);
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010002", "10010003"));
    EXPECT_TRUE(traced("hero 10010005 has no table record with a grade"));
    // Each place stands for a grade from 1 to 4. The 0 in the third place hides grade 3, so
    // 10010003 drops out. The first argument is now true, which lets the substitute 10010004 in.
    rank->apts = "1101";
    rows = role().getRoleNotInTeamData(true, b, nullptr, 1, true, true, 0, false);
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010004", "10010002", "10010002"));
    // The flag turns the whole order round: the grade 2 heroes now come before grade 4, and level
    // 1 before level 9.
    rank->up_down = true;
    rows = role().getRoleNotInTeamData(true, b, nullptr, 1, true, true, 0, false);
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010002", "10010002", "10010004"));
    EXPECT_THAT(column(rows, "level"), ElementsAre("1", "9", "9"));
    // The arena's picker keeps the line-up's hero.
    rows = role().getRoleInLeitaiData(true, b, nullptr, 1, false, false, 0, false);
    // The ranking still says "1101", yet the grade 3 hero is back: with these arguments false its
    // grade filter is not applied.
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010001", "10010002", "10010002", "10010003", "10010004"));

    // Index 2 is 10010003. The last argument, true in the next call, leaves the selected hero out
    // of the rows.
    role().selectRole = b->roles[2];
    rows = role().getRoleNotInTeamData(true, b, nullptr, 1, false, false, 0, true);
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010002", "10010002", "10010004"));
    rows = role().getRolesInBag(b, nullptr, 1, false, false);
    EXPECT_THAT(column(rows, "level"), ElementsAre("9", "9", "9", "9", "1"));
    // Only the line-up's hero counts as in the team; the substitute 10010004 does not. There are
    // five rows for six heroes, since the one without a grade is dropped here too.
    EXPECT_THAT(column(rows, "inTeam"), ElementsAre("true", "false", "false", "false", "false"));
    // No bag gives an empty collection, not null, so a list can take the result as it is.
    EXPECT_THAT(role().getRolesInBag(nullptr, nullptr, 1, false, false)->data().elements(), IsEmpty());
}

TEST_F(RoleDataMangerTest, HeadRows)
{
    auto t = base::make<player::TeamRes>();
    // Three members fill the first three rows in every case.
    for (const std::int32_t id : {10010001, 10010002, 10010003}) {
        auto m = base::make<player::TeamMember>();
        m->role = hero(id);
        t->team->members.array.push_back(m);
    }
    t->formation->open = 1;
    data()->saveClintData("teamRes", t);
    struct Case {
        std::int32_t limit;
        std::vector<std::string> types;
    };
    // The locked next slot shows up to a limit of 7.
    for (const Case& c :
         {Case{5, {"full", "full", "full", "open", "open", "chenghao", "subTeam", "lock"}},
          Case{7, {"full", "full", "full", "open", "open", "open", "open", "chenghao", "subTeam", "lock"}},
          Case{8, {"full", "full", "full", "open", "open", "open", "open", "open", "chenghao", "subTeam"}}}) {
        data()->playerDat = base::Value::object({{"team_limit", c.limit}});
        EXPECT_EQ(column(role().getRoleHeadListData(t, 3, "team"), "type"), c.types) << c.limit;
    }
    // Without a team there are no rows at all, not even the fixed ones.
    EXPECT_EQ(role().getRoleHeadListData(nullptr, 3, "team")->length(), 0);
}

TEST_F(RoleDataMangerTest, TheWishListHoldsGradeOneHeroesOnly)
{
    table("XuYuan", R"({"sections": {"soul": {"0": {"source": 10010001, "gain": 10010003}}}})");
    // One hero of each grade and one with none. The grade 1 hero is neither first nor of the
    // highest level, so only its grade can be what picks it.
    const auto b = stock({{10010002, 9}, {10010001, 5}, {10010003, 9}, {10010004, 9}, {10010005, 9}});
    auto wish = base::make<qz::net::data::huodong::XuyuanData>();
    wish->soulId = 10010001;
    data()->saveClintData("xuYuan", wish);
    auto rows = role().getXuYuanRoleData(b, nullptr, 2);
    EXPECT_THAT(column(rows, "role_id"), ElementsAre("10010001"));
    EXPECT_THAT(column(rows, "selected"), ElementsAre("true"));
    EXPECT_THAT(column(rows, "enableXuYuan"), ElementsAre("true"));
    // Another wish target: the row carries no `selected` at all.
    wish->soulId = 10010002;
    rows = role().getXuYuanRoleData(b, nullptr, 2);
    // The test asks whether the key is there, because reading a missing value as a bool could not
    // tell it from a stored false.
    EXPECT_FALSE(rows->data().at(0).has("selected"));
    EXPECT_THAT(column(role().getXuYuanRoleData(nullptr, nullptr, 2), "role_id"), IsEmpty());
}

TEST_F(RoleDataMangerTest, AFusionRecipeHasEightMaterials)
{
    const auto b = stock({{10010002, 7}});
    // The player's own copy of the recipe's skill. The list should hand out this very object,
    // which the last check compares by pointer.
    auto owned = base::make<player::SkillData>();
    owned->itemid = 21000009;
    owned->level = 3;
    owned->quantity = 1;
    owned->teamMember = -1;
    auto skills = base::make<player::SkillBagData>();
    skills->skills.array = {owned};
    data()->saveClintData("SkillBagData", skills);
    // Ids come as text, with commas between several. Two heroes and one skill fill three of the
    // eight places, so five are padded with "lock".
    const base::Value recipe =
        base::Value::object({{"targetId", "10010001"}, {"roles", "10010002,10010003"}, {"skills", "21000009"}});
    const auto layers = role().getRongHeLayerData(base::make<kit::data::ListCollection>(base::Value::array({recipe})),
                                                  b, data()->skillData, data()->equipData);
    ASSERT_EQ(layers.length(), 1u);
    const base::Value layer = layers.at(0);
    EXPECT_EQ(layer.get("targetId").toInt(), 10010001);
    std::vector<std::string> types;
    for (const auto& material : layer.get("cailiaoDataArr").elements())
        types.push_back(material.get("type").toString());
    EXPECT_THAT(types, ElementsAre("role", "role", "skill", "lock", "lock", "lock", "lock", "lock"));
    // 10010002 is in the bag and 10010003 is not. A material that is not held still gets its
    // place, only marked as missing.
    EXPECT_TRUE(layer.get("cailiaoDataArr").at(0).get("has").toBool());
    EXPECT_FALSE(layer.get("cailiaoDataArr").at(1).get("has").toBool());
    EXPECT_EQ(layer.get("popData").get("rolesInfo").at(0).get("name").toString(), "乙");
    // The target is not owned, so its preview is built from the Role table, where atk is 11.
    EXPECT_EQ(layer.get("targetRoleData").asObject<player::RoleData>()->total_attr->atk, 11);
    // The skill is the player's copy the skill manager finds.
    const base::Value skill = layer.get("cailiaoDataArr").at(2);
    EXPECT_TRUE(skill.get("has").toBool());
    EXPECT_EQ(skill.get("content").asObject<player::SkillData>(), owned);
}

TEST_F(RoleDataMangerTest, TalentAndTraining)
{
    stock({{10010001, 50}});
    EXPECT_EQ(role().getTianFuSkillIdByRoleid(10010001), 21000001);
    // An id that the table does not have gives 0, so callers must not take the result for a skill
    // id without checking.
    EXPECT_EQ(role().getTianFuSkillIdByRoleid(4242), 0);
    // The hero is at level 50, yet skillLevel is 1 and biguan_level 0, so neither follows the
    // hero's level. The skill id and biguan come from the Role table. The text is compared whole,
    // so the order of the keys counts too.
    EXPECT_EQ(base::Json::stringify(role().getXiuLianInfoByRoleId(10010001)).value_or("?"),
              R"({"skillId":21000001,"skillLevel":1,"biguan":3,"biguan_level":0})");
}

TEST_F(RoleDataMangerTest, TheTransferPreviewReachesOnlyTheTransferPage)
{
    // The page is not on the board yet, so this first call must be dropped quietly. The single log
    // entry below belongs to the second call, which passes the five numbers on in their order.
    role().onRoleTransExpPreviewRes(1, 2, 3, 4, 5);
    onBoard("DiscipleTransPage");
    role().onRoleTransExpPreviewRes(1, 2, 3, 4, 5);
    EXPECT_THAT(log(), ElementsAre("DiscipleTransPage.updateBallNum [1,2,3,4,5]"));
}

} // namespace
} // namespace ui_test
