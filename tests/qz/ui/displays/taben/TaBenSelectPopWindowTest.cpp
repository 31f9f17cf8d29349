// The seal picker made by name as the skill detail panel makes it, over the real skill manager and
// a fixture seal table: which seals it lists and in what order, what a row shows, taps that select
// and clear, confirm with and without a choice, the close button, and no stored bag.
#include "qz/ui/displays/equip/EquipFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/taben/TaBenSelectListRender.h"
#include "qz/ui/displays/taben/TaBenSelectPopWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::ui::displays::taben::TaBenSelectListRender;
using qz::ui::displays::taben::TaBenSelectPopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Skill 21010001's seals in every grade, names whose order (without regard to case) is not the
// grades', and one of skill 21010002.
constexpr const char* kSeals = R"({"sections": {"tuoBen": {
    "28090001": {"name": "Cedar", "skillId": 21010001, "skillName": "疾风", "desc": "攻击提升", "type": "ATK", "aptitude": "A"},
    "28090002": {"name": "apple", "skillId": 21010001, "skillName": "疾风", "desc": "闪避提升", "type": "AVD", "aptitude": "C"},
    "28090003": {"name": "Birch", "skillId": 21010001, "skillName": "疾风", "desc": "暴击提升", "type": "BSK", "aptitude": "B"},
    "28090004": {"name": "alder", "skillId": 21010001, "skillName": "疾风", "desc": "生命提升", "type": "HP", "aptitude": "A"},
    "28090005": {"name": "Dune", "skillId": 21010001, "skillName": "疾风", "desc": "防御提升", "type": "DEF", "aptitude": "D"},
    "28090006": {"name": "aaa", "skillId": 21010002, "skillName": "雷鸣", "desc": "-", "type": "HP", "aptitude": "A"}}}})";
// s6 is worn on a skill, s5 belongs to another skill.
constexpr const char* kBag = R"({"tuobens": [
    {"uid": "s1", "itemid": 28090001, "skillPos": -1}, {"uid": "s2", "itemid": 28090002, "skillPos": -1},
    {"uid": "s3", "itemid": 28090003, "skillPos": -1}, {"uid": "s4", "itemid": 28090004, "skillPos": -1},
    {"uid": "s5", "itemid": 28090006, "skillPos": -1}, {"uid": "s6", "itemid": 28090001, "skillPos": 2},
    {"uid": "s7", "itemid": 28090005, "skillPos": -1}]})";

// Each test stores a bag with storeBag, opens the window with picker, and then reads either the
// list's data through listed or the row objects through rows. The two can differ in length,
// because listed counts every item handed to the list while rows finds only those a row object was
// made for.
class TaBenSelectPopWindowTest : public EquipTest {
protected:
    void SetUp() override
    {
        // The base comes first because the next line writes below tmp. The seal table is put in
        // place before the caches are cleared, so that seals read from an earlier table cannot
        // answer for this one.
        EquipTest::SetUp();
        putContentAtlas(tmp / "storage", "ui3_taben_select_popup");
        table("TuoBen", kSeals);
        qz::common::dat::DatTool::clearCaches();
    }

    static void storeBag(const char* json)
    {
        auto bag = base::make<qz::net::data::player::SkillBagData>();
        // A bag that does not parse marks the test as failed, but it is saved all the same and the
        // test runs on.
        EXPECT_TRUE(bag->fromObject(base::Json::parse(json)));
        qz::ui::data::ManagerSupport::save("SkillBagData", base::Value(bag));
    }
    // Made by name with [teamMember, memberPos, suid, pos, skillId], shown and built.
    std::shared_ptr<TaBenSelectPopWindow> picker(std::int32_t skillId = 21010001)
    {
        // The first four values return in the body of request 6/15 as teamMember, memberPos, suid
        // and pos. The skill id is not sent; it decides which seals are listed.
        return shownByName<TaBenSelectPopWindow>("TaBenSelectPopWindow",
                                                 base::Value::array({1, 2, "sk-9", 3, skillId}));
    }
    // The rows the list made, by index.
    static std::vector<std::shared_ptr<TaBenSelectListRender>> rows(const TaBenSelectPopWindow& p)
    {
        std::vector<std::shared_ptr<TaBenSelectListRender>> out;
        collect(*p.list(), out);
        // The order of the display children is not relied on. Sorting by the row's own index makes
        // rows(p)[i] the row of item i, as long as the list made its rows from the first item on
        // without a gap.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    static void collect(const engine::display::DisplayObjectContainer& in,
                        std::vector<std::shared_ptr<TaBenSelectListRender>>& out)
    {
        for (int i = 0; i < in.numChildren(); ++i) {
            const auto child = in.getChildAt(i);
            if (auto row = std::dynamic_pointer_cast<TaBenSelectListRender>(child)) {
                // A row is taken as it is and not searched further; any other container is
                // entered, so the rows are found however deep the list nests them.
                out.push_back(row);
            } else if (auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child)) {
                collect(*inner, out);
            }
        }
    }
    static std::vector<std::string> listed(const TaBenSelectPopWindow& p)
    {
        std::vector<std::string> out;
        for (const auto& row : p.list()->dataProvider()->data().elements()) out.push_back(row.get("uid").toString());
        return out;
    }
};

TEST_F(TaBenSelectPopWindowTest, TheSkillsFreeSealsGradeFirstThenByName)
{
    storeBag(kBag);
    const auto p = picker();
    ASSERT_TRUE(p && p->list());
    EXPECT_EQ(p->titleField()->text(), "选择封印");
    // A before B before C before D; the two of grade A by name, "alder" before "Cedar".
    EXPECT_THAT(listed(*p), ElementsAre("s4", "s1", "s3", "s2", "s7"));
    const auto shown = rows(*p);
    // The list holds five items but need not have made a row for the last. Four is what the checks
    // below need, as they read up to index 3, and the assertion stops the test before an index
    // runs past the end.
    ASSERT_GE(shown.size(), 4u);
    const auto& first = *shown[0];
    EXPECT_EQ(first.tabenSkillName()->text(), "疾风");
    EXPECT_EQ(first.tabenName()->text(), "alder");
    EXPECT_EQ(first.descTxt()->text(), "描述：生命提升");
    EXPECT_EQ(regionOf(first.plate().get(), p->getAtlas(TaBenSelectPopWindow::ATLAS)), "taben_cell_bg");
    // Row 1 is left out because it is of grade A like row 0. The grade D seal would be row 4,
    // which may not have been made, so it gets a bag of its own further down.
    const struct {
        std::size_t row;
        const char* grade;
        const char* value;
    } grades[] = {{0, "icon_apt_1", "1250"}, {2, "icon_apt_2", "500"}, {3, "icon_apt_3", "50"}};
    for (const auto& g : grades) {
        EXPECT_EQ(partName(shown[g.row]->aptIcon().get()), g.grade);
        EXPECT_EQ(shown[g.row]->priceIcon()->text(), g.value);
    }
    p->closeWindow();

    // A grade-D seal: "icon_apt_4" and 0 beside the seal mark.
    storeBag(R"({"tuobens": [{"uid": "s7", "itemid": 28090005, "skillPos": -1}]})");
    const auto d = picker();
    ASSERT_TRUE(d);
    const auto one = rows(*d);
    // As the only seal in the bag, the grade D one is now row 0 and its row can be read.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(partName(one[0]->aptIcon().get()), "icon_apt_4");
    EXPECT_EQ(one[0]->priceIcon()->text(), "0");
    EXPECT_EQ(regionOf(one[0]->priceIcon()->icon().get(), d->getAtlas(TaBenSelectPopWindow::ATLAS)), "keying_icon");
}

TEST_F(TaBenSelectPopWindowTest, ATapSelectsASecondClearsAndConfirmSendsOnlyAChoice)
{
    storeBag(kBag);
    auto& skills = *qz::ui::data::manager<qz::ui::data::SkillDataManager>();
    skills.setTanbenToBeSoldIds(base::Json::parse(R"(["s2"])")); // the skill page's choice for exchange
    auto p = picker();
    ASSERT_TRUE(p);
    auto shown = rows(*p);
    ASSERT_GE(shown.size(), 3u);
    // Row 2 is s3 and row 0, tapped next, is s4. A choice shows in the list's index, in the row's
    // check box and in itemSelected of the row's data, so all of them have to follow when it moves
    // or is cleared.
    tap(*shown[2]->plate());
    EXPECT_EQ(p->list()->selectedIndex(), 2);
    EXPECT_TRUE(shown[2]->isSelected());
    EXPECT_TRUE(shown[2]->check()->selected());
    EXPECT_EQ(shown[2]->data().get("itemSelected"), base::Value(true));
    tap(*shown[0]->plate());
    EXPECT_EQ(p->list()->selectedIndex(), 0) << "another row takes the choice";
    EXPECT_FALSE(shown[2]->check()->selected());
    EXPECT_EQ(shown[2]->data().get("itemSelected"), base::Value(false));
    tap(*shown[0]->plate());
    EXPECT_EQ(p->list()->selectedIndex(), -1) << "a second tap clears it";
    EXPECT_FALSE(shown[0]->check()->selected());
    EXPECT_EQ(base::Json::stringify(skills.tanbenToBeSoldIds()).value_or(""), R"(["s2"])") << "not the skill page's";

    // mark sets the point from which sent and sentWithBodies report, so requests made before it do
    // not count. The last tap cleared the choice, so the confirm below runs with index -1.
    mark();
    press(p->okButton());
    EXPECT_FALSE(isOpen(p.get())) << "confirm without a choice closes";
    EXPECT_THAT(sent(), IsEmpty());

    // The first window is closed, so both the window and its rows are fetched again; the old row
    // pointers belong to the closed one.
    p = picker();
    shown = rows(*p);
    // Row 1 is "Cedar", uid s1, and that uid becomes the tuid of the request.
    tap(*shown[1]->plate());
    mark();
    press(p->okButton());
    EXPECT_FALSE(isOpen(p.get())) << "closed at once, no reply awaited";
    EXPECT_THAT(sentWithBodies(),
                ElementsAre(R"(6/15 {"teamMember":1,"memberPos":2,"suid":"sk-9","tuid":"s1","pos":3})"));

    p = picker();
    // A row is chosen first, so that the missing request is owed to the close button and not to an
    // empty choice.
    tap(*rows(*p)[0]->plate());
    mark();
    press(p->quitButton());
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_THAT(sent(), IsEmpty()) << "the close button sends nothing";
}

TEST_F(TaBenSelectPopWindowTest, WithoutAStoredBagOrAFreeSealTheListIsEmpty)
{
    for (const char* bag : {"", R"({"tuobens": [{"uid": "s6", "itemid": 28090001, "skillPos": 2}]})"}) {
        SCOPED_TRACE(bag);
        // An empty text stores nothing. That case has to run before the other, because a bag once
        // stored would still be there for the next turn of the loop.
        if (*bag) storeBag(bag);
        // Here the mark is set before the window is made, so a request sent while it opens would
        // be caught too.
        mark();
        const auto p = picker();
        ASSERT_TRUE(p && p->list());
        EXPECT_THAT(listed(*p), IsEmpty());
        EXPECT_THAT(sent(), IsEmpty()) << "the bag is not asked for";
        press(p->okButton());
        EXPECT_FALSE(isOpen(p.get()));
        EXPECT_THAT(sent(), IsEmpty());
    }
}

} // namespace
} // namespace ui_test
