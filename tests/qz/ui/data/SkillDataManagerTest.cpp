// The skills' data manager against fixture "Skill" and "TuoBen" tables: single skill, seal and
// fragment changes merged into the stored bag and the team record, the level-up's order, and the
// skill, seal and fragment lists with their filters and the skill list setting.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/SkillDataManager.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::data::ListRank;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// At level n an attribute reads base + (n - 1) x add, so Bolt at level 2 gives 10 + 3 = 13 and,
// for its second attribute, 100 + 20 = 120. The lower-case "axe" matters for order: compared byte
// by byte, "Cut" would come before it, while the lists below expect the axe skills first.
constexpr const char* kSkill = R"({"entries": {
    "21010001": {"name": "Bolt", "aptitude": 1, "skillType": "ADD_ATTR", "type": "ATK", "dualType": "HP",
                 "base": 10, "add": 3, "dualBase": 100, "dualAdd": 20},
    "21010002": {"name": "axe", "aptitude": 2, "skillType": "ATTACK_ALL", "base": 50, "add": 5},
    "21010003": {"name": "Cut", "aptitude": 2, "skillType": "ATTACK_ONE", "base": 40, "add": 4},
    "21010004": {"name": "Dawn", "aptitude": 3, "skillType": "ADD_ALL", "base": 10, "add": 2},
    "21010005": {"name": "Echo", "aptitude": 4, "skillType": "ADD_ATTR", "type": "BSK", "base": 1, "add": 1}}})";

// The names of the first two seals run against their ids ("seal b" has the lower one), so a list
// sorted by name can be told from one sorted by id. The last key is not a seal from the bag: it is
// 14000000 + 100, the record under which fragment 100 is shown.
constexpr const char* kTuoBen = R"({"sections": {"tuoBen": {
    "28000001": {"skillId": 21010001, "name": "seal b", "skillName": "Bolt", "desc": "d", "aptitude": "B", "type": "ATK", "value": 5},
    "28000002": {"skillId": 21010001, "name": "seal a", "skillName": "Bolt", "desc": "d", "aptitude": "A", "type": "HP", "value": 9},
    "28000003": {"skillId": 21010002, "name": "seal c", "skillName": "axe", "desc": "d", "aptitude": "C", "type": "DEF", "value": 2},
    "28000004": {"skillId": 21010002, "name": "seal d", "skillName": "axe", "desc": "d", "aptitude": "D", "type": "MP", "value": 1},
    "14000100": {"skillId": 21010003, "name": "whole", "skillName": "Cut", "desc": "d", "aptitude": "A", "type": "HP", "value": 3}}}})";

// The defaults describe one skill worn by nobody. The quantity doubles as the kind of change: the
// tests pass -1 to tell the manager that the skill is gone. memberPos stays 0 even for an unworn
// skill, so teamMember is what tells worn from unworn.
std::shared_ptr<player::SkillData> skill(const char* uid, std::int32_t itemid, std::int32_t level,
                                         std::int32_t teamMember = -1, std::int32_t memberPos = 0,
                                         std::int32_t quantity = 1)
{
    auto s = base::make<player::SkillData>();
    s->uid = uid;
    s->itemid = itemid;
    s->level = level;
    s->teamMember = teamMember;
    s->memberPos = memberPos;
    s->quantity = quantity;
    return s;
}

// teamMember is set to -1, so the seal belongs to no member until a test sets teamMember and
// memberPos itself. skillPos is a separate matter: 0 or more places the seal in a skill, -1 leaves
// it free.
std::shared_ptr<player::ItemData> seal(const char* uid, std::int32_t itemid, std::int32_t skillPos = -1,
                                       std::int32_t quantity = 1)
{
    auto s = base::make<player::ItemData>();
    s->uid = uid;
    s->itemid = itemid;
    s->skillPos = skillPos;
    s->quantity = quantity;
    s->teamMember = -1;
    return s;
}

// A fragment has no uid here; its itemid alone decides which entry of the bag a change meets.
std::shared_ptr<player::SimpleItemData> fragment(std::int32_t itemid, std::int32_t quantity)
{
    auto f = base::make<player::SimpleItemData>();
    f->itemid = itemid;
    f->quantity = quantity;
    return f;
}

// Works for skills and seals alike, since it needs only an optional uid. The order of the list is
// kept, so the expectations check positions as well as contents; a record without uid shows as
// "?".
template <class R>
std::vector<std::string> uids(const std::vector<std::shared_ptr<R>>& list)
{
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->uid.value_or("?"));
    return out;
}

// Each test fills the stored bag and, where needed, the stored team, calls the manager, and then
// looks at the same record objects again, because the manager changes them in place.
class SkillDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Two heroes are enough: a row for a skill of member 1 must find the name "Bo" through the
        // role id of that member.
        table("Role", R"({"sections": {"Role": {"10010001": {"name": "Ann"}, "10010002": {"name": "Bo"}}}})");
        table("Skill", kSkill);
        table("TuoBen", kTuoBen);
        start();
    }

    static qz::ui::data::SkillDataManager& skills()
    {
        // The cast is to a reference, so a data manager of another type throws std::bad_cast at
        // once instead of handing a null pointer to the test.
        return dynamic_cast<qz::ui::data::SkillDataManager&>(*data()->skillData);
    }

    // Replaces the whole stored bag and returns the very object that was stored, which is how a
    // test sees later merges. Storing goes through saveClintData as the manager's own changes do,
    // so a test that counts deliveries calls this before mark().
    std::shared_ptr<player::SkillBagData> stock(std::vector<std::shared_ptr<player::SkillData>> list,
                                                std::vector<std::shared_ptr<player::ItemData>> seals = {},
                                                std::vector<std::shared_ptr<player::SimpleItemData>> pieces = {})
    {
        auto b = base::make<player::SkillBagData>();
        b->skills.array = std::move(list);
        b->tuobens.array = std::move(seals);
        b->suiPians.array = std::move(pieces);
        data()->saveClintData("SkillBagData", b);
        return b;
    }

    // A stored team of three members (heroes 10010001, 10010002, none); member 2 wears two skills.
    std::shared_ptr<player::TeamRes> lineUp()
    {
        // The third member has role id 0 and still takes part in the merging of skills, which goes
        // by teamMember and not by hero.
        auto t = base::make<player::TeamRes>();
        for (std::int32_t i = 0; i < 3; ++i) {
            auto m = base::make<player::TeamMember>();
            m->teamMember = i;
            m->role->role_id = i < 2 ? 10010001 + i : 0;
            t->team->members.array.push_back(m);
        }
        // Replacing the array gives known slots 0 and 1. These are records of their own: a "w1"
        // put into the bag as well is another object with the same uid, so one change has to reach
        // two places.
        t->team->members.array[2]->skills.array = {skill("w0", 21010002, 1, 2, 0), skill("w1", 21010003, 1, 2, 1)};
        data()->saveClintData("teamRes", t);
        return t;
    }
};

TEST_F(SkillDataManagerTest, ASkillChangeIsMergedIntoTheBagAndTheWearersSkills)
{
    // "w1" stands in the middle of the bag, so its removal also shows that the neighbours keep
    // their order.
    const auto bag = stock({skill("a", 21010001, 1), skill("w1", 21010003, 1, 2, 1), skill("c", 21010002, 1)});
    const auto team = lineUp();
    // Both keys are watched although only the bag is expected. Without "teamRes" here, a delivery
    // of the team would pass unnoticed.
    watch({"SkillBagData", "teamRes"});
    mark();

    // Gone (-1): out of the bag and off member 2; the bag is delivered once, the team only stored.
    skills().onSkillInfo(skill("w1", 21010003, 1, 2, 1, -1));
    EXPECT_THAT(uids(bag->skills.array), ElementsAre("a", "c"));
    EXPECT_THAT(uids(team->team->members[2]->skills.array), ElementsAre("w0"));
    EXPECT_THAT(delivered(), ElementsAre("SkillBagData"));
    // The stored team is still the same object, so holders of the pointer see the changed skill
    // list without fetching it again.
    EXPECT_EQ(data()->getDataByType("teamRes").asObject<player::TeamRes>(), team);

    // New: appended to both; a changed one replaces the first of its uid and its member slot.
    skills().onSkillInfo(skill("n", 21010004, 1, 2, 3));
    // This skill has teamMember -1, so the change concerns the bag alone; the member's list below
    // gains nothing but "n", whose slot 3 was free.
    const auto changed = skill("a", 21010001, 5);
    skills().onSkillInfo(changed);
    EXPECT_THAT(uids(bag->skills.array), ElementsAre("a", "c", "n"));
    // Compares pointers: the incoming record takes the old one's place in the list, rather than
    // having its fields copied into the old one. A pointer to the earlier record therefore goes
    // stale.
    EXPECT_EQ(bag->skills[0], changed);
    EXPECT_THAT(uids(team->team->members[2]->skills.array), ElementsAre("w0", "n"));

    // Two entries of one uid: a change replaces the first and leaves the second, a removal takes
    // the first only.
    const auto second = skill("a", 21010001, 2);
    // From here the bag reads a, c, n, a. Pointers are compared below, because the uids alone
    // could not tell which of the two was replaced or removed.
    bag->skills.array.push_back(second);
    const auto again = skill("a", 21010001, 6);
    skills().onSkillInfo(again);
    ASSERT_THAT(uids(bag->skills.array), ElementsAre("a", "c", "n", "a"));
    EXPECT_EQ(bag->skills[0], again);
    EXPECT_EQ(bag->skills[3], second);
    skills().onSkillInfo(skill("a", 21010001, 6, -1, 0, -1));
    ASSERT_THAT(uids(bag->skills.array), ElementsAre("c", "n", "a"));
    EXPECT_EQ(bag->skills[2], second);
    // Puts the removed record back in front, so that the next step starts again from a, c, n, a.
    bag->skills.array.insert(bag->skills.array.begin(), again);

    // Gone but never held: nothing appended, yet delivered; a member outside the line-up is skipped.
    mark();
    // "x" is in neither place and its quantity is -1, so the bag stays as it was, but the delivery
    // still happens. "y" differs only in being present, and is appended. Both name member 7 in a
    // team of 0 to 2.
    skills().onSkillInfo(skill("x", 21010001, 1, 7, 0, -1));
    skills().onSkillInfo(skill("y", 21010001, 1, 7, 0));
    EXPECT_THAT(uids(bag->skills.array), ElementsAre("a", "c", "n", "a", "y"));
    EXPECT_THAT(delivered(), ElementsAre("SkillBagData", "SkillBagData"));
    // A skill of an unknown member must not create that member.
    EXPECT_EQ(team->team->members.size(), 3u);
}

TEST_F(SkillDataManagerTest, ALevelUpDeliversTheResultThenTheMergedBagAndAsksForTheBagLast)
{
    const auto bag = stock({skill("a", 21010001, 1)});
    watch({"SkillData", "SkillBagData"});
    mark();
    // Another object with the uid of the stocked skill, so the pointer checks below show that the
    // result itself ends up in the bag and in thinkResultSkill.
    const auto result = skill("a", 21010001, 2);
    skills().onLevelUp(result);
    // The order is part of the contract: a listener for "SkillData" is told of the result before
    // the one for "SkillBagData" is told of the bag that contains it.
    EXPECT_THAT(delivered(), ElementsAre("SkillData", "SkillBagData"));
    EXPECT_EQ(bag->skills[0], result);
    EXPECT_EQ(skills().thinkResultSkill, result);
    // 6/1 is the same message that requestOpenBag sends, so the locally merged bag is followed by
    // a request for the server's one.
    EXPECT_THAT(sent(), ElementsAre("6/1"));

    // No comprehension effect plays, so "SkillLevelUpData" goes out only when a screen ends one.
    mark();
    // These are the calls a screen makes around its effect. After them the result kept in
    // thinkResultSkill is found under "SkillLevelUpData".
    skills().effectloadok();
    skills().oneEffectStopHandler(0);
    EXPECT_EQ(data()->getDataByType("SkillLevelUpData").asObject<player::SkillData>(), result);
}

TEST_F(SkillDataManagerTest, SealAndFragmentChanges)
{
    // A fragment's change before any bag: the busy indicator of its request goes, nothing is kept.
    qz::ui::common::Loading::showLoading();
    // With no bag stored there is nothing to merge into, but the indicator has to be hidden before
    // that is checked; otherwise an early return would leave it showing.
    skills().updateSuiPianData(fragment(5, 7));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading()) << "the reply hides the indicator, bag or not";
    EXPECT_TRUE(data()->getDataByType("SkillBagData").isNullish());

    // The pointer is kept to prove later that a changed quantity is written into the existing
    // entry, unlike a skill, whose record is exchanged.
    const auto keep = fragment(5, 2);
    const auto bag = stock({}, {seal("s1", 28000001), seal("s2", 28000002)}, {keep, fragment(6, 1)});
    const auto team = lineUp();

    // Quantity 0 means removal only for a seal that is held. An unknown one goes in whatever its
    // quantity, so "s9" is listed with 0, and code that reads the bag has to look at the quantity
    // too.
    auto zero = seal("s9", 28000003, -1, 0);
    skills().updateTaBenData(zero);                        // not held: appended even at 0
    skills().updateTaBenData(seal("s1", 28000001, -1, 0)); // held: removed
    EXPECT_THAT(uids(bag->tuobens.array), ElementsAre("s2", "s9"));

    // Worn: the member's item of that slot is replaced (never removed), or the seal is added.
    auto worn = seal("s2", 28000002, 1);
    worn->teamMember = 1;
    worn->memberPos = 4;
    skills().updateTaBenData(worn);
    // The same change twice: the first adds the seal to the member's empty equips, the second
    // finds slot 4 taken and replaces it, so the size stays 1.
    skills().updateTaBenData(worn);
    ASSERT_EQ(team->team->members[1]->equips.size(), 1u);
    EXPECT_EQ(team->team->members[1]->equips[0]->itemid, 28000002);

    skills().updateSuiPianData(fragment(5, 7)); // the entry object stays
    // Three outcomes in three calls: 5 goes from 2 to 7 in its entry, 6 is removed by its 0, and 8
    // is unknown and appended. That leaves 5 and 8, in this order.
    skills().updateSuiPianData(fragment(6, 0));
    skills().updateSuiPianData(fragment(8, 3));
    ASSERT_EQ(bag->suiPians.size(), 2u);
    EXPECT_EQ(bag->suiPians[0], keep);
    EXPECT_EQ(keep->quantity, 7);
    EXPECT_EQ(bag->suiPians[1]->itemid, 8);

    watch({"CanjuanNum"});
    mark();
    skills().onCanjuanNumChange(7);
    EXPECT_EQ(skills().getCanjuanNum(), 7);
    EXPECT_THAT(log(), ElementsAre("setData CanjuanNum 7"));
}

TEST_F(SkillDataManagerTest, ALevelledSkillReplacesEveryCopyUnlessItIsTheOneBeingLevelled)
{
    const auto bag = stock({skill("a", 21010001, 1), skill("a", 21010001, 1)});
    skills().updateLevelUpSkill(skill("a", 21010001, 3));
    // Both copies were replaced, 3 + 3 = 6. Replacing just one would give 3 + 1 = 4.
    EXPECT_EQ(bag->skills[0]->level + bag->skills[1]->level, 6);

    // The uid marks "a" as the skill being levelled, which changes the walk: it ends at the first
    // match, so the second copy keeps level 3 from the step before.
    skills().selectThinkSkill = base::Value::object({{"uid", "a"}, {"level", 1}});
    auto levelled = skill("a", 21010001, 4);
    // shenjia of the levelled record is what appears as "price" in selectThinkSkill.
    levelled->shenjia = 80;
    skills().updateLevelUpSkill(levelled);
    EXPECT_EQ(bag->skills[0]->level, 4);
    EXPECT_EQ(bag->skills[1]->level, 3);                             // the walk stops at the first
    EXPECT_EQ(skills().selectThinkSkill.get("attr").toNumber(), 19); // 10 + 3 x 3, no prefix
    EXPECT_EQ(skills().selectThinkSkill.get("price").toNumber(), 80);
}

TEST_F(SkillDataManagerTest, SkillRowsShowTheirKindAndAttributes)
{
    lineUp();
    // Only "a" names a member (1), so only its row has a wearer's name. "z" has an itemid without
    // a record in the table.
    const auto bag = stock({skill("a", 21010001, 2, 1), skill("b", 21010002, 1), skill("c", 21010003, 1),
                            skill("d", 21010004, 3), skill("e", 21010005, 1), skill("z", 21019999, 1)});
    const auto rows = skills().getSkillBagListData(bag, nullptr, 7);
    EXPECT_THAT(column(rows, "uid"), ElementsAre("a", "b", "c", "d", "e")); // the one without record left out
    EXPECT_THAT(column(rows, "skillType"), ElementsAre("attack+", "qiang", "qiang", "qiang", "baoji"));
    EXPECT_THAT(column(rows, "skillTypeName"), ElementsAre("%", "群体攻击", "单体攻击", "单体攻击", ""));
    EXPECT_THAT(column(rows, "skillDualType"), ElementsAre("hp+", "undefined", "undefined", "undefined", "undefined"));
    // Worked from the table: "a" at level 2 is 10 + 3 = 13, "d" at level 3 is 10 + 2 x 2 = 14 with
    // the prefix for a skill that acts on all, and the others at level 1 show their plain base.
    EXPECT_THAT(column(rows, "attr"), ElementsAre("13", "50", "40", "（全体）14", "1"));
    EXPECT_THAT(column(rows, "dualAttr"), ElementsAre("120", "undefined", "undefined", "undefined", "undefined"));
    EXPECT_THAT(column(rows, "teamMemberName"), ElementsAre("Bo", "", "", "", ""));
    EXPECT_THAT(column(rows, "poolid"), ElementsAre("7", "7", "7", "7", "7"));
    EXPECT_THAT(column(rows, "itemSelected"), ElementsAre("false", "false", "false", "false", "false"));
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(),
                            [](const std::string& t) { return t.find("5------") != std::string::npos; }));
}

TEST_F(SkillDataManagerTest, SkillListsFilterAndSortByTheSkillSetting)
{
    // One entry in tuoBen is enough to make the skill count as sealed, which keeps it out of the
    // level-up lists but not out of the other two.
    auto sealed = skill("s", 21010003, 2);
    sealed->tuoBen.array.push_back(base::Value::object({{"pos", 0}, {"id", 28000001}}));
    // The skills are stocked out of order, with grades 2, 1, 2, 2, 3, so that sorting has work to
    // do. "d" belongs to member 0 and stays in the lists all the same.
    const auto bag = stock({skill("b1", 21010002, 1), skill("a", 21010001, 2), sealed, skill("b2", 21010002, 3),
                            skill("d", 21010004, 1, 0)});

    // Defaults: the setting changes nothing.
    EXPECT_EQ(column(skills().getSkillSelectListData(bag, nullptr, 0, true, false), "uid"),
              column(skills().getSkillSelectListData(bag, nullptr, 0, false, false), "uid"));
    // Grade comes first, then the name, which puts both axe skills before "s" (Cut). The bag list
    // differs in the last step: there the higher level "b2" leads "b1".
    EXPECT_THAT(column(skills().getSkillSelectListData(bag, nullptr, 0, true, false), "uid"),
                ElementsAre("a", "b1", "b2", "s", "d"));
    EXPECT_THAT(column(skills().getSkillBagListData(bag, nullptr, 0), "uid"), ElementsAre("a", "b2", "b1", "s", "d"));

    // Grade 2 dropped from the selection (with the setting) and level-up lists, not from the bag list;
    // the level-up list also leaves out the levelled uid and sealed skills.
    ListRank::of(4)->apts = "1011";
    // Each character of apts stands for a grade, counted from 1. In "1011" the second is 0, so b1,
    // b2 and s go, and grades 1 and 3 remain.
    EXPECT_THAT(column(skills().getSkillSelectListData(bag, nullptr, 0, true, false), "uid"), ElementsAre("a", "d"));
    EXPECT_THAT(column(skills().getSkillSelectListData(bag, nullptr, 0, false, false), "uid"),
                ElementsAre("a", "b1", "b2", "s", "d"));
    EXPECT_EQ(skills().getSkillBagListData(bag, nullptr, 0)->data().length(), 5u);
    // All grades are let in again, so what is absent from the next lists is absent for its uid or
    // its seal. With the setting the grades run 3, 2, 1; without it 1, 2, 3.
    ListRank::of(4)->apts = "1111";
    EXPECT_THAT(column(skills().getSkillLevelUpListData(std::string("b1"), bag, 0, true), "uid"),
                ElementsAre("d", "b2", "a"));
    EXPECT_THAT(column(skills().getSkillLevelUpListData(std::string("b1"), bag, 0, false), "uid"),
                ElementsAre("a", "b2", "d"));

    // up_down flips the direction; the selected skill is left out.
    ListRank::of(4)->up_down = true;
    // The first stocked skill is "b1". In the selection list only the grades turn round: within
    // grade 2, "b2" still precedes "s".
    skills().selectSkill = bag->skills[0];
    EXPECT_THAT(column(skills().getSkillSelectListData(bag, nullptr, 0, true, false), "uid"),
                ElementsAre("d", "b2", "s", "a"));
    EXPECT_THAT(column(skills().getSkillLevelUpListData(std::string("b1"), bag, 0, true), "uid"),
                ElementsAre("a", "b2", "d"));
}

TEST_F(SkillDataManagerTest, SealAndFragmentLists)
{
    // The same seal as "s1" but placed at skillPos 2, so the two tie on name and are ordered by
    // skillPos, -1 before 2.
    auto inlaid = seal("s3", 28000001, 2);
    const auto bag =
        stock({}, {seal("s4", 28000004), seal("s1", 28000001), seal("s2", 28000002), inlaid, seal("s9", 28009999)},
              {fragment(100, 6), fragment(200, 1)});
    const auto atlas = base::Value("atlas");
    // Letters under the numeric key compare equal: by name, then skillPos.
    EXPECT_THAT(column(skills().getTaBenBagListData(bag, atlas, 3, -1), "uid"), ElementsAre("s2", "s1", "s3", "s4"));
    // The last argument picks one aptitude: -1 takes all, 0 the seals of letter A and 1 those of
    // letter B. "s9" has no record and appears in none of these lists.
    EXPECT_THAT(column(skills().getTaBenBagListData(bag, atlas, 3, 1), "uid"), ElementsAre("s1", "s3"));
    EXPECT_THAT(skills().getTaBenBagListData(bag, atlas, 3, 3)->data().elements(), IsEmpty());
    EXPECT_THAT(column(skills().getTaBenBagListData(bag, atlas, 3, 0), "atlas"), ElementsAre("atlas"));
    EXPECT_THAT(column(skills().getTaBenBagListDataBySkillID(bag, atlas, 3, 21010001), "uid"),
                ElementsAre("s2", "s1", "s3"));
    // Compared with the list just above, "s3" drops out because its skillPos of 2 shows it is
    // placed in a skill.
    EXPECT_THAT(column(skills().getUnequipedTaBenBagListDataBySkillID(bag, atlas, 3, 21010001), "uid"),
                ElementsAre("s2", "s1"));
    // Takes the bag as a plain value and returns a plain array, not a collection like its
    // neighbours, hence length() and at() directly on it.
    const base::Value byId = skills().getTabenBagListDataByID(base::Value(bag), 0, 28000002);
    ASSERT_EQ(byId.length(), 1u);
    EXPECT_EQ(byId.at(0).get("name").toString(), "seal a");
    EXPECT_TRUE(byId.at(0).get("atlas").isNull());

    // Fragment 100 is shown with the seal 14000100; 200 has none and is left out.
    const auto pieces = skills().getTaBenSuiPianBagListData(bag, atlas, 3, -1);
    // The record for 200 would be 14000200, which the table lacks. The row takes its name from the
    // record but keeps the fragment's own id and quantity.
    EXPECT_THAT(column(pieces, "name"), ElementsAre("whole"));
    EXPECT_THAT(column(pieces, "itemid"), ElementsAre("100"));
    EXPECT_THAT(column(pieces, "quantity"), ElementsAre("6"));
    EXPECT_THAT(column(pieces, "atlas"), ElementsAre("undefined"));
    EXPECT_THAT(skills().getTaBenSuiPianBagListData(stock({}), atlas, 3, -1)->data().elements(), IsEmpty());
}

TEST_F(SkillDataManagerTest, LookUps)
{
    EXPECT_FALSE(skills().isSkillGot(21010001, 5)); // no bag
    EXPECT_EQ(skills().getSkillDataWidthMinLossForPlayer(21010001, 9, -1), nullptr);
    // The level 4 copy is stocked first on purpose: the first match and the lowest level are then
    // different skills.
    const auto first = skill("l4", 21010001, 4);
    stock({first, skill("l1", 21010001, 1), skill("l2", 21010001, 2), skill("l6", 21010002, 6)},
          {seal("t", 28000001), seal("t0", 28000002, -1, 0)});
    // Of the levels 4, 1 and 2 the lowest wins, wherever it stands in the bag; getSkillData
    // instead stops at the first match.
    EXPECT_EQ(skills().getSkillDataWidthMinLossForPlayer(21010001, 9, -1)->uid, "l1");
    EXPECT_EQ(skills().getSkillData(21010001, 9, -1), first);
    // The stocked skills have teamMember -1, so asking for 0 finds none, although their memberPos
    // is 0.
    EXPECT_EQ(skills().getSkillData(21010001, 9, 0), nullptr);
    EXPECT_TRUE(skills().isSkillGot(21010001, 5));
    // The number is an upper limit for the level: the only copy is at 6, above 5, while 21010001
    // has copies below it.
    EXPECT_FALSE(skills().isSkillGot(21010002, 5));
    EXPECT_TRUE(skills().isTaBenGot(28000001));
    // The seal lies in the bag with quantity 0, and that does not count as owned.
    EXPECT_FALSE(skills().isTaBenGot(28000002));
    EXPECT_TRUE(skills().isBuffSkill(21010001));
    // Both skills are ADD_ATTR, so the decision rests on the type, ATK against BSK.
    EXPECT_FALSE(skills().isBuffSkill(21010005)); // BSK is no buff
    EXPECT_EQ(qz::ui::data::SkillDataManager::getSkillProperty("REFLECT").get("skillType").toString(), "pozhao");
    // An unknown kind yields a usable value with an empty name, so a caller can read the fields
    // without checking first.
    EXPECT_EQ(qz::ui::data::SkillDataManager::getSkillProperty("?").get("skillTypeName").toString(), "");
}

TEST_F(SkillDataManagerTest, Requests)
{
    skills().requestOpenBag();
    skills().requestLevelUpProb(0, 1, std::string("a"), base::Value::array({"b"}));
    skills().requestLevelUp(0, 1, std::string("a"), base::Value::array({"b"}));
    skills().requestChangeSkill(0, 1, std::string("a"));
    // One message for each call, in the order of the calls.
    EXPECT_THAT(sent(), ElementsAre("6/1", "6/9", "6/22", "9/3"));
}

} // namespace
} // namespace ui_test
