// The equipment data manager against fixture tables: the kind and attribute rules, the refining
// and reforging bonuses, automatic strengthening (a fake effect set that ends on command), the
// four lists, the screen records, the look-ups, and the replies that keep the bag, the fragments
// and the team record in step.
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "qz/common/Debug.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::ui::data::EquipRules;
using qz::ui::data::EquipStrengthenWindowCalls;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Weapons 2201xxxx, armour 2202xxxx, an accessory 2203xxxx; all grow by advance type 1.
constexpr const char* kZhuangBei = R"({"entries": {
    "22010001": {"name": "刀", "aptitude": 3, "type": 1, "base": 100, "add": 10},
    "22010002": {"name": "剑", "aptitude": 2, "type": 1, "base": 100, "add": 10},
    "22010003": {"name": "枪", "aptitude": 1, "type": 1, "base": 300, "add": 30},
    "22010004": {"name": "棍", "aptitude": 4, "type": 1, "base": 40, "add": 4},
    "22020001": {"name": "甲", "aptitude": 3, "type": 1, "base": 100, "add": 10},
    "22020002": {"name": "铠", "aptitude": 4, "type": 1, "base": 40, "add": 4},
    "22030001": {"name": "戒", "aptitude": 4, "type": 1, "base": 40, "add": 4}}})";

// Growth type 1 has two entries. A grade 3 piece grows by entry 2 up to advance level 4, starts
// from that entry's end values (150 and 15) at level 5 while growing by entry 1, and stands on the
// end values of entry 1 (200 and 20) at level 10.
constexpr const char* kAdvance = R"({"entries": {"1": {
    "1": {"baseGrow": 5, "addGrow": 1, "baseEnd": 200, "addEnd": 20},
    "2": {"baseGrow": 4, "addGrow": 2, "baseEnd": 150, "addEnd": 15}}}})";

// The tests lean on the gaps in these tables as much as on their numbers: strengthening has prices
// for levels 1, 3 and 12 only, refining has stages 3 and 10, and fragment 13010003 has no merge
// count. Column A serves effective grade 1 and column B effective grade 2; other grades have no
// column.
constexpr const char* kEtc = R"({"sections": {
    "ZhuangBei_strength": {"1": 100, "3": 1000, "12": 2000},
    "ZhuangBei_jingLian": {
        "jingLianAdd": {"wuQi": {"A": 8, "B": 5}, "fangJu": {"A": 4, "B": 2}, "shiPin": {"A": 6, "B": 3}},
        "jingLianReq": {"3": {"A": 300, "B": 200}, "10": {"A": 900, "B": 800}}},
    "ZhuangBei_fragment": {"13010001": 5, "13010002": 5}}})";

// Two items of type `jingtie` surround one of type `sijing`, so the refining screen's item list
// can be seen to pick by type and not by id range.
constexpr const char* kTeShu = R"({"entries": {
    "25080001": {"spec": {"type": "jingtie", "params": {"value": 10}}},
    "25080002": {"spec": {"type": "sijing", "params": {"value": 20}}},
    "25080101": {"spec": {"type": "jingtie", "params": {"value": 30}}}}})";

// A `teamMember` of -1 means the piece lies unworn in the bag; 0 and above is the index of the
// member wearing it, with `memberPos` as the slot on that member.
std::shared_ptr<player::EquipData> piece(std::int32_t itemid, const char* uid, std::int32_t strength,
                                         std::int32_t teamMember = -1, std::int32_t memberPos = 0)
{
    auto e = base::make<player::EquipData>();
    e->itemid = itemid;
    e->uid = uid;
    e->strength = strength;
    e->teamMember = teamMember;
    e->memberPos = memberPos;
    e->quantity = 1;
    return e;
}

// Starts the data managers on small fixture tables and puts fake effects in place of real ones, so
// a test decides when an effect has loaded and when it ends. `made` collects the fakes in order of
// creation, which makes `made.back()` the effect of the latest result.
class EquipDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        table("ZhuangBei", kZhuangBei);
        table("ZhuangBei_advance", kAdvance);
        table("Etc", kEtc);
        table("TeShu", kTeShu);
        // The fakes are installed before start(), so effects created from then on are recorded in
        // `made` and their calls in `effects`.
        FakeEffects::install(effects, made);
        start();
        data()->player = base::make<player::PlayerData>();
        // Level 10 puts the strengthening cap at 30 and the silver is ample, so neither limit
        // interferes unless a test lowers it.
        data()->player->level = 10;
        data()->player->yinbi = 1e9;
    }

    static qz::ui::data::EquipDataManager& equip()
    {
        // The cast to a reference throws std::bad_cast if another implementation is installed, so
        // a wrong set-up fails at the first call.
        return dynamic_cast<qz::ui::data::EquipDataManager&>(*data()->equipData);
    }

    static std::shared_ptr<player::EquipBagData> bagOf(std::vector<std::shared_ptr<player::EquipData>> pieces)
    {
        auto b = base::make<player::EquipBagData>();
        b->equips.array = std::move(pieces);
        return b;
    }

    // The attribute value of a bag row of `e` (all bonuses).
    double rowAttr(const std::shared_ptr<player::EquipData>& e)
    {
        // Goes through the real bag list, so the value includes growth, refining and reforging as
        // a screen would show them. Kind -1 and mode 0 filter nothing out, which makes the single
        // piece row 0.
        return equip().getEquipBagDataList(bagOf({e}), nullptr, 1, -1, 0, false)->data().at(0).get("attr").toNumber();
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

TEST_F(EquipDataManagerTest, KindsFromTheTenThousandsDigit)
{
    struct Case {
        std::int32_t id;
        std::int32_t kind;
        const char* name;
    };
    // The kind is the ten-thousands digit less one: 22010001 gives 1 - 1 = 0, and 22000001 gives 0
    // - 1 = -1. Leading digits play no part, so 19999 is kind 0 as well. Kinds without an
    // attribute have a null name, which prints as "null".
    for (const Case& c : {Case{22010001, 0, "attack"}, Case{22020001, 1, "define"}, Case{22030001, 2, "hp"},
                          Case{22050001, 4, "null"}, Case{22000001, -1, "null"}, Case{19999, 0, "attack"}}) {
        EXPECT_EQ(EquipRules::getEquipType(c.id), c.kind) << c.id;
        EXPECT_EQ(EquipRules::getEquipTypeName(c.id).toString(), c.name) << c.id;
    }
}

TEST_F(EquipDataManagerTest, TheAttributeRuleReadsTheAdvanceEntries)
{
    // At strength 3 and advance level 2, entry 2 gives a base of 100 + 2 x 4 = 108 and a step of
    // 10 + 2 x 2 = 14, so 108 + 2 x 14 = 136. At level 7 the base is 150 + 2 x 5 = 160 and the
    // step 15 + 2 x 1 = 17, so 160 + 2 x 17 = 194.
    const base::Value r = qz::common::dat::DatTool::getDatObj("ZhuangBei", 22010001); // grade 3, base 100, add 10
    struct Case {
        double strength, advance, attr, first, second;
    };
    // first/second: the baseGrow of the entries used (0 for none).
    for (const Case& c :
         {Case{3, 2, 136, 4, 0}, Case{3, 5, 180, 5, 4}, Case{3, 7, 194, 5, 4}, Case{2, 10, 220, 5, 5}}) {
        // Declared inside the loop, so entries reported for an earlier case cannot pass for those
        // of the current one.
        EquipRules::AdvanceEntries used;
        EXPECT_EQ(EquipRules::attribute(r, c.strength, c.advance, &used), c.attr) << c.strength << "/" << c.advance;
        EXPECT_EQ(used.first.get("baseGrow").toNumber(), c.first);
        EXPECT_EQ(used.second.isNullish() ? 0 : used.second.get("baseGrow").toNumber(), c.second);
    }
    // Grade 1 grows by `add` whatever the advance level.
    const base::Value best = qz::common::dat::DatTool::getDatObj("ZhuangBei", 22010003);
    // Strength 1 is the starting point and adds nothing, so the result is the bare base of 300.
    // Strength 3 adds two steps of 30, which gives 360.
    EXPECT_EQ(EquipRules::attribute(best, 1, 15), 300);
    EXPECT_EQ(EquipRules::attribute(best, 3, 0), 360);
}

TEST_F(EquipDataManagerTest, RefiningAndReforgingBonuses)
{
    using M = qz::ui::data::EquipDataManager;
    // The arguments are kind name, grade and advance level. Five advance levels raise the
    // effective grade by one, so grade 3 at level 5 reads column B like a plain grade 2 piece.
    EXPECT_EQ(M::getAddValue("attack", 2, 0), 5);
    EXPECT_EQ(M::getAddValue("define", 3, 5), 2); // effective grade 2
    EXPECT_EQ(M::getAddValue("hp", 1, 0), 6);
    // A missing column yields NaN rather than 0, so code that adds the bonus has to test for it
    // first; the last piece of this test shows the row doing so.
    EXPECT_TRUE(std::isnan(M::getAddValue("attack", 3, 0)));
    EXPECT_TRUE(std::isnan(M::getAddValue("attack", 1, 5))); // effective grade 0

    auto refined = piece(22010002, "r", 5); // grade 2 weapon: 100 + 4 x (10 + 0) = 140
    refined->jingLianLevel = 2;
    EXPECT_EQ(rowAttr(refined), 145); // 5 / 10 x 2 x B 5
    // The two reforgings are summed and added flat to the refined value: 145 + 3 + 4 = 152.
    for (const std::int32_t value : {3, 4}) {
        auto recast = base::make<player::RecastData>();
        recast->addValue = value;
        refined->recasts.array.push_back(recast);
    }
    EXPECT_EQ(rowAttr(refined), 152);

    // No number for effective grade 0: the bonus adds nothing rather than spoiling the value.
    auto beyond = piece(22010003, "b", 1);
    // Grade 1 at advance level 5 has effective grade 0, which has no refining column, so the row
    // keeps the bare 300 despite its refining level of 3.
    beyond->advanceLevel = 5;
    beyond->jingLianLevel = 3;
    EXPECT_EQ(rowAttr(beyond), 300);
}

TEST_F(EquipDataManagerTest, TheStrengtheningPrice)
{
    // The grade is taken as a base::Value and not as a number, so the cases below can also pass it
    // as text.
    const auto row = [](base::Value apt, std::int32_t id) {
        return base::Value::object({{"apt", apt}, {"equip_id", id}});
    };
    // The table's price for the level is multiplied by a factor set by grade and kind: 1000 x 4.5
    // for a grade 3 weapon, 1000 x 1 for grade 4 armour and 100 x 7 for a grade 1 accessory.
    EXPECT_EQ(EquipRules::strengthPrice(3, row(3, 22010001)), 4500);
    EXPECT_EQ(EquipRules::strengthPrice(3, row(4, 22020001)), 1000);
    EXPECT_EQ(EquipRules::strengthPrice(1, row(1, 22030001)), 700);
    // No number: no row, a text grade, a grade or kind outside the table, no price for the level.
    for (const base::Value& selection : {base::Value(nullptr), row("3", 22010001), row(5, 22010001), row(3, 22050001),
                                         base::Value::object({{"apt", 3}})}) {
        EXPECT_TRUE(std::isnan(EquipRules::strengthPrice(3, selection))) << qz::common::Debug::dataText(selection, 0);
    }
    // The row is a valid one here; level 2 simply has no entry in the price table, and that alone
    // makes the price NaN.
    EXPECT_TRUE(std::isnan(EquipRules::strengthPrice(2, row(3, 22010001))));
}

TEST_F(EquipDataManagerTest, AutomaticStrengtheningGoesOnWhileAffordable)
{
    onBoard("EquipStrengthResultPage");
    onBoard("EquipStrengthenWindow");
    const base::Value obj = base::Value::object({{"teamMember", 0}, {"memberPos", 1}, {"uid", "u"}});
    // Selected once, outside the loop, because the row is meant to carry over: each result first
    // brings it up to the result before, and the check after the loop counts from there.
    equip().setSelectEquip(base::Value::object({{"apt", 3}, {"equip_id", 22010001}, {"level", 2}}));
    struct Case {
        double yinbi;
        std::int32_t level, strength;
        bool goesOn;
    };
    // The next price from strength 3 is 4500; the cap is 3 x the player's level.
    for (const Case& c : {Case{4499, 10, 3, false}, Case{4500, 10, 3, true}, Case{1e9, 4, 12, false}}) {
        data()->player->yinbi = c.yinbi;
        data()->player->level = c.level;
        // Set again for each case, because a result that ends the run clears it.
        EquipStrengthenWindowCalls::setAutoStrengthObj(obj);
        mark();
        equip().onStrengthResult(piece(22010001, "u", c.strength, 0, 1));
        // Checked before the effect has ended: whether to go on is settled when the result
        // arrives, not when the effect finishes.
        EXPECT_EQ(EquipStrengthenWindowCalls::autoStrengthObj().isNullish(), !c.goesOn) << c.yinbi;
        // The fake has to be loaded and then ended before the follow-up requests and page
        // refreshes are checked, since the test drives the effect by hand.
        made.back()->loaded();
        made.back()->end(0);
        if (c.goesOn) {
            // Going on sends the next strengthening request and refreshes both screens in place.
            // Stopping sends nothing and switches to the result page instead.
            EXPECT_THAT(sent(), ElementsAre("5/2"));
            EXPECT_THAT(log(), ElementsAre("EquipStrengthResultPage.refreshData", "EquipStrengthenWindow.refreshData"));
        } else {
            EXPECT_THAT(sent(), IsEmpty());
            EXPECT_THAT(log(), ElementsAre("swapPage 02010202", "EquipStrengthResultPage.refreshData"));
        }
    }
    // 12 over the row, which the previous result (strength 3) brought up to date first.
    EXPECT_EQ(made.back()->keys.at(0).get("data").get("level").toNumber(), 9);
}

TEST_F(EquipDataManagerTest, AStrengtheningResultUpdatesTheRowAndThePiece)
{
    const auto first = piece(22010001, "u", 3);
    // The stored piece shares the uid "u" with the result, so the result takes its slot instead of
    // being appended.
    data()->saveClintData("EquipBagData", bagOf({piece(22010001, "u", 2)}));
    equip().setSelectEquip(base::Value::object({{"equip_id", 22010001}, {"uid", "u"}, {"level", 2}}));
    equip().onStrengthResult(first);
    EXPECT_EQ(equip().strengthResult, first);
    // Pointer equality: the bag holds the very record that arrived, not a copy. The changes made
    // to `first` further down are therefore seen by the manager too.
    EXPECT_EQ(data()->getDataByType("EquipBagData").asObject<player::EquipBagData>()->equips[0], first);
    // The next result first brings the row to the previous result (before and after).
    auto second = piece(22010001, "u", 5);
    // Changed after the first result was taken in. The second result must copy these values into
    // the row, which shows that the row is brought up to date from the previous result, not from
    // the new one.
    first->shenjia = 77;
    first->advanceLevel = 2;
    equip().onStrengthResult(second);
    const base::Value row = equip().selectEquip();
    // The row trails one result behind: it reads strength 3 although the piece is now at 5, so the
    // result screen can set before against after. The attribute is worked out again for strength 3
    // and advance level 2, hence 136.
    EXPECT_EQ(row.get("level").toNumber(), 3);
    EXPECT_EQ(row.get("price").toNumber(), 77);
    EXPECT_EQ(row.get("attr").toNumber(), 136);
    // Levels gained are the new strength less the row's: 5 - 3 = 2.
    EXPECT_EQ(made.back()->keys.at(0).get("data").get("level").toNumber(), 2);

    // Without a selected row the effect shows no levels gained.
    equip().setSelectEquip(nullptr);
    // With no row there is nothing to subtract from, so the gain is reported as 0 and not as the
    // full strength of 4.
    equip().onStrengthResult(piece(22010001, "v", 4));
    EXPECT_EQ(made.back()->keys.at(0).get("data").get("level").toNumber(), 0);
    EXPECT_EQ(made.back()->keys.at(0).get("effectKey").toNumber(), 5);
}

TEST_F(EquipDataManagerTest, TheBagListKindsModesAndAutoSelect)
{
    auto worn = piece(22020001, "worn", 5, 0);
    const auto bag = bagOf({worn, piece(22020001, "low", 2), piece(22020002, "bad", 7), piece(22010001, "w", 1)});
    // Kind 1 keeps the armour and mode 3 drops the worn piece, so "worn" and the weapon "w" are
    // both missing from the result.
    const auto unwornArmour = equip().getEquipBagDataList(bag, nullptr, 3, 1, 3, false);
    EXPECT_THAT(column(unwornArmour, "uid"), ElementsAre("bad", "low")); // worst grade, lowest strength first
    EXPECT_THAT(column(unwornArmour, "index"), ElementsAre("3", "3"));
    EXPECT_THAT(column(unwornArmour, "poolid"), ElementsAre("3", "3"));
    // The plain list runs the other way: the worn piece first, then better grades before worse and
    // stronger before weaker. "low" and "w" are both grade 3 and stand in order of strength 2 and
    // 1, while "bad" comes last for its grade 4 despite its strength of 7.
    EXPECT_THAT(column(equip().getEquipBagDataList(bag, nullptr, 3, -1, 0, false), "uid"),
                ElementsAre("worn", "low", "w", "bad"));

    auto advanced = piece(22010001, "adv", 1);
    // Mode 2 keeps the piece at advance level 5, whose effective grade is 2, and drops the same
    // item that has not been advanced and is still at grade 3.
    advanced->advanceLevel = 5;
    EXPECT_THAT(
        column(equip().getEquipBagDataList(bagOf({advanced, piece(22010001, "plain", 1)}), nullptr, 0, 0, 2, false),
               "uid"),
        ElementsAre("adv"));

    // Twelve rows: a grade-2 weapon, a grade-4 accessory, then ten grade-4 weapons.
    std::vector<std::shared_ptr<player::EquipData>> many{piece(22010002, "g2", 1), piece(22030001, "acc", 30)};
    // Strengths run from 20 down to 11 so that the weapons have a fixed order behind the first two
    // rows.
    for (std::int32_t s = 20; s > 10; --s) many.push_back(piece(22010004, "w", s));
    const auto picked = equip().getEquipBagDataList(bagOf(many), nullptr, 0, -1, 0, true);
    // Eight weapons are ticked, those of strength 20 down to 13. The grade 2 weapon and the
    // accessory are passed over, and the last two weapons, of strength 12 and 11, stay unticked
    // although they are of the same item.
    EXPECT_THAT(column(picked, "itemSelected"), ElementsAre("false", "false", "true", "true", "true", "true", "true",
                                                            "true", "true", "true", "false", "false"));

    // Building a bag list clears the last strengthening result as a side effect, even when there
    // is no bag and the list comes back empty. Code that still needs the result has to read it
    // before.
    equip().strengthResult = worn;
    EXPECT_THAT(equip().getEquipBagDataList(nullptr, nullptr, 0, -1, 0, false)->data().elements(), IsEmpty());
    EXPECT_EQ(equip().strengthResult, nullptr);
}

TEST_F(EquipDataManagerTest, TheSellAndSelectionLists)
{
    const auto bag = bagOf({piece(22010002, "two", 3, 1), piece(22010004, "four", 1), piece(22010001, "three", 2),
                            piece(22010004, "four2", 4)});
    // Worst grade and weakest piece come first. All four pieces are weapons, so going from kind -1
    // to kind 0 in the second call changes nothing; the last argument decides whether "two", which
    // is worn, appears.
    EXPECT_THAT(column(equip().getEquipSellList(bag, nullptr, 0, -1, true), "uid"),
                ElementsAre("four", "four2", "three"));
    EXPECT_THAT(column(equip().getEquipSellList(bag, nullptr, 0, 0, false), "uid"),
                ElementsAre("four", "four2", "three", "two"));

    // The selected piece is left out of the lists it would be compared or swapped with, so "three"
    // is missing from all the results below.
    equip().setSelectEquip(base::Value::object({{"uid", "three"}}));
    const auto select = equip().getEquipSelectListData(bag, nullptr, 0, 0, false, false);
    EXPECT_THAT(column(select, "uid"), ElementsAre("two", "four", "four2"));
    EXPECT_THAT(column(select, "equipId"), ElementsAre("22010002", "22010004", "22010004"));
    // The last argument turns the order round completely: worst grade first, and the stronger
    // piece first within a grade.
    EXPECT_THAT(column(equip().getEquipSelectListData(bag, nullptr, 0, 0, false, true), "uid"),
                ElementsAre("four2", "four", "two"));

    // Each character stands for one grade, starting with grade 1, and 1 admits it. "1011"
    // therefore shuts out grade 2 and drops "two".
    qz::ui::data::ListRank::of(1)->apts = "1011";
    EXPECT_THAT(column(equip().getEquipSelectListData(bag, nullptr, 0, 0, true, false), "uid"),
                ElementsAre("four", "four2"));
    // With kind -1 the stored grade filter is not applied even though the filter argument is true,
    // so "two" is back.
    EXPECT_THAT(column(equip().getEquipSelectListData(bag, nullptr, 0, -1, true, false), "uid"),
                ElementsAre("two", "four", "four2"));
    qz::ui::data::ListRank::of(1)->apts = "0000";
    EXPECT_THAT(equip().getEquipSelectListData(bag, nullptr, 0, 0, true, false)->data().elements(), IsEmpty());
}

TEST_F(EquipDataManagerTest, TheFragmentListAndTheScreenRecords)
{
    auto fragments = base::make<player::FragmentBagData>();
    fragments->fragments.array = {soul(13010001, 7), soul(13010002, 3)};
    const auto rows = equip().getEquipFragmentList(fragments, 4);
    // Both fragments need 5 for a merge. Holding 7 leaves 0 to find, not -2, and holding 3 leaves
    // 2.
    EXPECT_THAT(column(rows, "leftCount"), ElementsAre("0", "2"));
    // The piece a fragment merges into follows from the fragment's id, 13010001 giving 22010001,
    // and its attribute is the one a new piece has at strength 1.
    EXPECT_THAT(column(rows, "equip_id"), ElementsAre("22010001", "22010002"));
    EXPECT_THAT(column(rows, "attr"), ElementsAre("100", "100"));

    auto refined = piece(22010002, "r", 4, 0, 2);
    refined->jingLianLevel = 12;
    refined->currJingLianValue = 40;
    // The screen records are built from the selected row, so a row has to be selected before the
    // getters below are called. Taking it from the real bag list gives it the fields those getters
    // read.
    equip().setSelectEquip(equip().getEquipBagDataList(bagOf({refined}), nullptr, 0, -1, 0, false)->data().at(0));
    // The getter leaves its result in `equipJLData`, which therefore has to be read after the
    // call.
    equip().getJingLianEquipData();
    const base::Value jl = equip().equipJLData;
    // Refining level 12 is past the last stage in the table, so the stage stays at 10. The amount
    // needed is that stage's column B, 800, because the piece is of grade 2.
    EXPECT_EQ(jl.get("nextStage").toNumber(), 10);
    EXPECT_EQ(jl.get("maxJindu").toNumber(), 800);
    EXPECT_EQ(jl.get("pinJi").toNumber(), 2);
    EXPECT_EQ(jl.get("curJindu").toNumber(), 40);
    // Compared as text, so the order of the items counts as well. Item 25080002 is missing because
    // its type is `sijing`.
    EXPECT_EQ(qz::common::Debug::dataText(jl.get("items"), 0),
              qz::common::Debug::dataText(base::Json::parse(R"([{"itemid": 25080001, "addJindu": 10},
                                                                {"itemid": 25080101, "addJindu": 30}])"),
                                          0));
    equip().getEquipAdvanceInfo();
    EXPECT_EQ(equip().equipXiangQianData.get("pinJi").toNumber(), 2);
    equip().getEquipChongZhuData();
    // Strength 4 gives 100 + 3 x 10 = 130 and refining adds 24.
    EXPECT_EQ(equip().equipChongZhuData.get("attr").toNumber(), 154); // 130 + 4 / 10 x 12 x 5
    EXPECT_TRUE(equip().equipChongZhuData.get("recasts").isArray());
}

TEST_F(EquipDataManagerTest, LookUpsByItemId)
{
    // Runs before any bag is saved, so a look-up without a bag has to return null instead of
    // failing.
    EXPECT_EQ(equip().getEquipDataByItemId(22010001, 1000, -1), nullptr); // no bag
    auto four = piece(22010001, "a", 4), one = piece(22010001, "b", 1), two = piece(22010001, "c", 2);
    four->quantity = 3;
    // The fourth piece is the weakest of all but is worn by member 2, so a search for unworn
    // pieces (-1) must not return it.
    data()->saveClintData("EquipBagData", bagOf({four, one, two, piece(22010001, "worn", 0, 2)}));
    // Picks the unworn piece of lowest strength, the one that costs the least to give up.
    EXPECT_EQ(equip().getEquipDataByItemIdWidthMinLossForPlayer(22010001, 1000, -1), one);
    EXPECT_EQ(equip().getEquipDataByItemId(22010001, 1000, -1), four);
    // The count is the quantity of the piece found, 3, and not the total of 5 over all unworn
    // pieces of that item.
    EXPECT_EQ(equip().getEquipCountByItemId(22010001, 1000, -1), 3);
    // The second argument is the highest strength allowed. The unworn pieces have strengths 4, 1
    // and 2, so a limit of 0 finds none and the count is 0.
    EXPECT_EQ(equip().getEquipCountByItemId(22010001, 0, -1), 0); // held only stronger
    EXPECT_EQ(equip().getEquipDataByItemId(22010001, 0, 2)->uid, "worn");
}

TEST_F(EquipDataManagerTest, AChangedPieceInTheBagAndOnItsMember)
{
    auto team = base::make<player::TeamRes>();
    for (std::int32_t m = 0; m < 3; ++m) {
        auto member = base::make<player::TeamMember>();
        // All members carry the same uids, so only member index and slot can tell their pieces
        // apart; a match by uid would replace the wrong one.
        member->equips.array = {piece(22010001, "x", 1, m, 0), piece(22020001, "y", 1, m, 1)};
        team->team->members.array.push_back(member);
    }
    data()->saveClintData("teamRes", team);
    const auto bag = bagOf({piece(22020001, "y", 1, 2, 1)});
    data()->saveClintData("EquipBagData", bag);
    watch({"EquipBagData", "teamRes"});
    mark();

    // The new uid "z" goes to the place of "y" on member 2. The team is matched by member and slot
    // and the bag by uid, so the same piece replaces an entry in one and is appended to the other.
    const auto changed = piece(22020001, "z", 9, 2, 1);
    equip().updateEquipData(changed);
    EXPECT_EQ(team->team->members[2]->equips[1], changed);
    EXPECT_EQ(team->team->members[1]->equips[1]->uid, "y");
    EXPECT_EQ(bag->equips.size(), 2u); // another uid: appended
    // Member 2 has pieces in slots 0 and 1 only; a piece for an unused slot is appended to the
    // member.
    const auto newSlot = piece(22030001, "n", 1, 2, 2);
    equip().updateEquipData(newSlot);
    EXPECT_EQ(team->team->members[2]->equips.size(), 3u);
    equip().updateEquipData(piece(22030001, "far", 1, 7, 2)); // no member 7: the bag only
    EXPECT_EQ(bag->equips.size(), 4u);
    EXPECT_THAT(log(), IsEmpty()); // stored, not delivered
}

TEST_F(EquipDataManagerTest, FragmentsMergeWithTheirEffect)
{
    auto bag = base::make<player::FragmentBagData>();
    bag->fragments.array = {soul(13010001, 5), soul(13010002, 5)};
    watch({"FragmentBagData"});
    // Sent before a fragment bag is stored, so it must have no effect at all; it adds nothing to
    // the four deliveries counted below either.
    equip().onUpdateFragmentInfo(soul(13010001, 6)); // no bag stored: nothing
    data()->saveClintData("FragmentBagData", bag);
    mark();
    // The count goes up from 5 to 6, which is a gain and not a merge, so no effect is made.
    equip().onUpdateFragmentInfo(soul(13010001, 6));
    EXPECT_TRUE(made.empty());
    // A fall from 6 to 1 uses up the five fragments of a merge and starts the effect for the piece
    // gained.
    equip().onUpdateFragmentInfo(soul(13010001, 1));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->keys.at(0).get("data").get("equipId").toNumber(), 22010001);
    equip().onUpdateFragmentInfo(soul(13010002, 0)); // used up: merged too, and gone
    ASSERT_EQ(made.size(), 2u);
    EXPECT_THAT(effects, ElementsAre("stopAll", "clear")); // the replaced effect is stopped, never ended
    // An id the bag does not hold is appended. With 13010002 gone, the bag has 13010001 and this
    // one, so the size is 2 again.
    equip().onUpdateFragmentInfo(soul(13010003, 2));
    ASSERT_EQ(bag->fragments.size(), 2u);
    EXPECT_EQ(bag->fragments[1]->id, 13010003);
    EXPECT_THAT(delivered(), ElementsAre("FragmentBagData", "FragmentBagData", "FragmentBagData", "FragmentBagData"));
    made[1]->loaded();
    // Ending the effect opens the pop-up and lets go of the effect. There is just one pop-up after
    // two merges, because the first effect was replaced before it ended.
    made[1]->end(0);
    ASSERT_EQ(kit::core::PopUpManager::popUps().size(), 1u);
    EXPECT_EQ(equip().effect().current(), nullptr);
}

TEST_F(EquipDataManagerTest, RefiningSellingAndRequests)
{
    watch({"equipJingLian"});
    mark();
    const base::Value result = base::Value::object({{"jingLianLevel", 3}});
    // Without a refining record there is no earlier stage to compare with, so the reply is passed
    // on and no pop-up opens.
    equip().onReslutJingLIian(result); // no refining record: delivered only
    equip().equipJLData = base::Value::object({{"curStage", 3}});
    equip().onReslutJingLIian(result);
    // The reply's level 3 equalled stage 3 in the call before; with the record set back to 2 it is
    // now higher, and this is the call that opens the pop-up.
    equip().equipJLData.set("curStage", 2);
    equip().onReslutJingLIian(result);
    EXPECT_THAT(delivered(), ElementsAre("equipJingLian", "equipJingLian", "equipJingLian"));
    const auto& shown = kit::core::PopUpManager::popUps();
    // Counted by type, so any other pop-up standing open does not affect the result.
    EXPECT_EQ(std::count_if(
                  shown.begin(), shown.end(),
                  [](const auto& p) {
                      return std::dynamic_pointer_cast<qz::ui::displays::equip::jinglian::JingLianReslutPopWindow>(p) !=
                             nullptr;
                  }),
              1); // only once the stage went up

    mark();
    auto sold = base::make<player::EquipSellRes>();
    sold->yinbi = 300;
    equip().onSellEquip(sold);
    EXPECT_THAT(log(), Contains("showSystemNotice 共获得银币：300"));
    equip().requestOpenFragmentBag();
    equip().requestChangeEquip(1, 2, "u");
    equip().requestStrength(1, 2, "u");
    equip().requestSellEquip(base::Value::array({"u"}));
    equip().requestEquipJingLian(base::Value::object());
    // The first "5/1" comes from the sale reply, which asks for the bag again; the other five are
    // the requests made here, in order.
    EXPECT_THAT(sent(), ElementsAre("5/1", "5/7", "9/4", "5/2", "5/4", "5/9"));

    // No sale record: traced, no gain shown, the bag asked for again.
    mark();
    equip().onSellEquip(nullptr);
    EXPECT_THAT(log(), Not(Contains(HasSubstr("showSystemNotice"))));
    EXPECT_THAT(sent(), ElementsAre("5/1"));
    EXPECT_TRUE(traced("EquipDataManager.onSellEquip: no sale record"));
}

} // namespace
} // namespace ui_test
