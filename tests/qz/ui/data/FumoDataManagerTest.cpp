// The enchantment data manager against a fixture "Fumo" table: the enchantment page's and the
// selection page's rows, a changed piece in the bag and on its member, the strengthening answer
// (raised or refused), and the requests.
#include "qz/ui/data/ManagerFixture.h"

#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/ScreenCalls.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using data_test::FakeEffects;
using qz::ui::data::EquipStrengthenWindowCalls;
using qz::ui::data::ListRank;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Kinds by the ten-thousands digit: 2901xxxx weapons, 2902xxxx armour, 2903xxxx accessories.
constexpr const char* kFumo = R"({"entries": {
    "29010001": {"name": "破军", "aptitude": 2, "base": 50, "add": 5, "rate": 2, "rate_add": 0.5, "type": "ATK"},
    "29010002": {"name": "天罡", "aptitude": 1, "base": 80, "add": 8, "rate": 3, "rate_add": 1, "type": "ATK"},
    "29020001": {"name": "金刚", "aptitude": 3, "base": 40, "add": 4, "rate": 1, "rate_add": 0.5, "type": "DEF"},
    "29030001": {"name": "长生", "aptitude": 4, "base": 300, "add": 30, "rate": 1, "rate_add": 0.25, "type": "HP"}}})";

// Builds an enchantment piece with just the fields these tests read. The default teamMember of -1
// marks a piece lying in the bag, while 0 or more is the index of the member wearing it, with
// memberPos as the slot. Other fields, such as shenjia, are set by the test that needs them.
std::shared_ptr<player::FumoData> fumo(std::int32_t itemid, const char* uid, std::int32_t strength,
                                       std::int32_t teamMember = -1, std::int32_t memberPos = 0)
{
    auto f = base::make<player::FumoData>();
    f->itemid = itemid;
    f->uid = uid;
    f->strength = strength;
    f->teamMember = teamMember;
    f->memberPos = memberPos;
    return f;
}

// The tables and the effect factory are in place before start(). The factory keeps references to
// `effects` and `made`, so sets created during a test write into this fixture's own members, and
// an empty `made` proves that no effect set was created.
class FumoDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {}}})");
        table("Fumo", kFumo);
        table("Etc", R"({"sections": {"ZhuangBei_strength": {"3": 1000}}})");
        FakeEffects::install(effects, made);
        start();
        data()->player = base::make<player::PlayerData>();
        data()->player->level = 10;
        data()->player->yinbi = 1e9;
    }

    // The cast is to a reference, so a fumoData of another class throws std::bad_cast here instead
    // of letting a test go on with the wrong manager.
    static qz::ui::data::FumoDataManager& manager()
    {
        return dynamic_cast<qz::ui::data::FumoDataManager&>(*data()->fumoData);
    }

    // Keeps the order given, which matters where a test reads fumos by index. The pieces are
    // shared pointers, so the bag holds the very objects passed in.
    static std::shared_ptr<player::FumoBagData> bagOf(std::vector<std::shared_ptr<player::FumoData>> pieces)
    {
        auto b = base::make<player::FumoBagData>();
        b->fumos.array = std::move(pieces);
        return b;
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<FakeEffects>> made;
};

// The third argument is not examined here. The fourth picks a kind by the ten-thousands digit less
// one (0 for 2901xxxx, 1 for 2902xxxx) and -1 takes all kinds. A piece whose id has no entry in
// the table gives no row, even at the highest level of the bag.
TEST_F(FumoDataManagerTest, TheEnchantmentPagesRows)
{
    const auto bag = bagOf({fumo(29010001, "bagged", 5), fumo(29020001, "worn", 5, 1, 1), fumo(29030001, "acc", 2),
                            fumo(29050001, "no record", 9)});
    EXPECT_THAT(column(manager().getFumoBagDataList(bag, nullptr, 2), "uid"),
                ElementsAre("worn", "bagged", "acc")); // equal levels: worn before the bag's -1
    EXPECT_THAT(column(manager().getFumoBagDataList(bag, nullptr, 2, 0), "uid"), ElementsAre("bagged"));
    // With 3 as the fifth argument the worn piece drops out and the order is no longer by falling
    // level: "acc" at level 2 stands before "bagged" at level 5.
    EXPECT_THAT(column(manager().getFumoBagDataList(bag, nullptr, 2, -1, 3), "uid"), ElementsAre("acc", "bagged"));
    // The row's index counts the rows returned, not places in the bag: "worn" is the bag's second
    // piece and still gets index 0. Its attribute name comes from the record's type, DEF giving
    // "define".
    const auto rows = manager().getFumoBagDataList(bag, nullptr, 2, 1);
    EXPECT_THAT(column(rows, "attrType"), ElementsAre("define"));
    EXPECT_THAT(column(rows, "equip_id"), ElementsAre("29020001"));
    EXPECT_THAT(column(rows, "index"), ElementsAre("0"));

    // Twelve rows by level, the third an accessory: only the first ten are looked at.
    std::vector<std::shared_ptr<player::FumoData>> many;
    // Levels run from 12 down to 1, so the list is already in display order and level 10 lands in
    // the third row.
    for (std::int32_t level = 12; level > 0; --level)
        many.push_back(fumo(level == 10 ? 29030001 : 29010001, "m", level));
    // A leftover result is planted first, because building the list is also expected to clear it.
    // The accessory uses up one of the ten places looked at: nine rows get selected, and rows
    // eleven and twelve stay unselected instead of one of them taking its place.
    manager().strengthResult = many[0];
    EXPECT_THAT(
        column(manager().getFumoBagDataList(bagOf(many), nullptr, 0, -1, 0, true), "itemSelected"),
        ElementsAre("true", "true", "false", "true", "true", "true", "true", "true", "true", "true", "false", "false"));
    EXPECT_EQ(manager().strengthResult, nullptr);
    // A missing bag gives an empty list, not a null one, so callers can use the result without a
    // check.
    EXPECT_THAT(manager().getFumoBagDataList(nullptr, nullptr, 0)->data().elements(), IsEmpty());
}

TEST_F(FumoDataManagerTest, TheSelectionPagesRows)
{
    const auto bag =
        bagOf({fumo(29010001, "a", 3), fumo(29010002, "b", 1, 0, 0), fumo(29010002, "c", 5), fumo(29020001, "d", 4)});
    // Kind 0 leaves out the armour "d", and the rest come by rising level. Values grow from level
    // 1, as base + add * (level - 1): "a" at level 3 has 50 + 5 * 2 = 60 and a rate of 2 + 0.5 * 2
    // = 3, while "c" at level 5 has 80 + 8 * 4 = 112 and 3 + 1 * 4 = 7.
    const auto rows = manager().getEquipSelectListData(bag, nullptr, 7, 0);
    EXPECT_THAT(column(rows, "uid"), ElementsAre("b", "a", "c"));
    EXPECT_THAT(column(rows, "attr"), ElementsAre("80", "60", "112"));
    EXPECT_THAT(column(rows, "rate"), ElementsAre("3", "3", "7"));
    EXPECT_THAT(column(rows, "FumoId"), ElementsAre("29010002", "29010001", "29010002"));

    // The setting's up_down flips the page's own direction; its order button flips it back.
    ListRank::of(1)->up_down = true;
    EXPECT_THAT(column(manager().getEquipSelectListData(bag, nullptr, 0, 0, true, false), "uid"),
                ElementsAre("c", "a", "b"));
    EXPECT_THAT(column(manager().getEquipSelectListData(bag, nullptr, 0, 0, true, true), "uid"),
                ElementsAre("b", "a", "c"));
    // One character per aptitude, the first standing for aptitude 1. The 0 in second place hides
    // "a", whose record has aptitude 2, and keeps "b" and "c" with aptitude 1.
    ListRank::of(1)->apts = "1011";
    EXPECT_THAT(column(manager().getEquipSelectListData(bag, nullptr, 0, 0, true, true), "uid"), ElementsAre("b", "c"));
    ListRank::of(0)->apts = "0000"; // kind -1 reads entry 0, but filters nothing
    EXPECT_EQ(manager().getEquipSelectListData(bag, nullptr, 0, -1, true, false)->data().length(), 4u);

    // The piece already selected is left out, matched by uid alone. Without the last two arguments
    // the saved setting is not applied: "a" is back although apts still hides aptitude 2, and the
    // order rises although up_down is still set.
    manager().setSelectFumo(base::Value::object({{"uid", "c"}}));
    EXPECT_THAT(column(manager().getEquipSelectListData(bag, nullptr, 0, 0), "uid"), ElementsAre("b", "a"));
}

// A piece is matched by uid in the bag and by memberPos on the member. The same update can
// therefore replace an entry in one place and append one in the other.
TEST_F(FumoDataManagerTest, AChangedPieceInTheBagAndOnItsMember)
{
    auto team = base::make<player::TeamRes>();
    // Each of the three members wears "old" in slot 1, so an update that reached the wrong member
    // would show up as a changed neighbour.
    for (std::int32_t m = 0; m < 3; ++m) {
        auto member = base::make<player::TeamMember>();
        auto held = base::make<player::EquipData>();
        held->memberPos = 1;
        held->uid = "old";
        member->equips.array.push_back(held);
        team->team->members.array.push_back(member);
    }
    // The team is stored before the watch begins, so this first save is not among the deliveries
    // checked at the end.
    data()->saveClintData("teamRes", team);
    watch({"fumo_bag_data", "teamRes"});
    mark();

    manager().updateFumoData(fumo(29010001, "new", 2, 2, 1)); // no bag: the member all the same
    // A reference into the stored team, so the later checks see changes made to that same list in
    // place.
    auto& slots = team->team->members[2]->equips.array;
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->uid, "new");
    EXPECT_EQ(slots[0]->strength, 2);
    EXPECT_EQ(team->team->members[1]->equips[0]->uid, "old");

    const auto bag = bagOf({fumo(29010001, "new", 1, 2, 1)});
    data()->saveClintData("fumo_bag_data", bag);
    // The bag's piece still says slot 1 and the update says slot 2. The uid decides, so the bag's
    // entry is replaced and goes from strength 1 to 3.
    manager().updateFumoData(fumo(29010001, "new", 3, 2, 2)); // another slot: appended on the member
    EXPECT_EQ(slots.size(), 2u);
    EXPECT_EQ(bag->fumos[0]->strength, 3);
    manager().updateFumoData(fumo(29020001, "loose", 1));     // in the bag only
    manager().updateFumoData(fumo(29020001, "far", 1, 9, 0)); // no member 9: the bag only
    EXPECT_EQ(bag->fumos.size(), 3u);
    // teamRes appears twice, once for each update that reached a member. The list ends with two
    // bag deliveries, as "loose" and "far" changed no member.
    EXPECT_THAT(delivered(), ElementsAre("teamRes", "fumo_bag_data", "teamRes", "fumo_bag_data", "fumo_bag_data"));
}

// A strengthening answered: the piece asked at a higher level raises the selection and shows the
// strengthening page again; anything else is a refusal, told by its notice. No effect plays, no
// page is switched to and nothing is sent again, whatever automatic strengthening the equipment's
// page left set.
TEST_F(FumoDataManagerTest, AStrengtheningAnswerRaisesTheSelectedPieceOrIsARefusal)
{
    onBoard("FumoStrengthenWindow");
    const auto bag = bagOf({fumo(29010001, "p", 2, 0, 2)});
    data()->saveClintData("fumo_bag_data", bag);
    // The selection is a row of the page's own list, as a player's choice would be, so it starts
    // at level 2 with the fields that list fills in.
    manager().setSelectFumo(manager().getFumoBagDataList(bag, nullptr, 0)->data().at(0));
    // Automatic strengthening is set for the very piece being answered. If the answer followed it,
    // another request would go out and the check on sent() would fail.
    EquipStrengthenWindowCalls::setAutoStrengthObj(
        base::Value::object({{"teamMember", 0}, {"memberPos", 2}, {"uid", "p"}}));
    struct Case {
        const char* what;
        std::shared_ptr<player::FumoData> answer;
        double level; // the selection's level after it
        bool refused;
    };
    auto raised = fumo(29010001, "p", 3, 0, 2);
    raised->shenjia = 40;
    // The order matters, as the selection carries over from case to case. The first answer raises
    // it from 2 to 3, and the second is refused because 3 is not above 3. The third has a higher
    // level but another uid, and the fourth has no piece at all.
    const Case cases[] = {
        {"raised", raised, 3, false},
        {"the level it has", fumo(29010001, "p", 3, 0, 2), 3, true},
        {"another piece", fumo(29010001, "q", 9, 0, 1), 3, true},
        {"no piece", nullptr, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown afresh for every case, so that finding it hidden afterwards proves that the answer
        // itself hid it, refused or not.
        qz::ui::common::Loading::showLoading(10, "");
        mark();
        manager().onStrengthResult(c.answer);
        EXPECT_FALSE(qz::ui::common::Loading::isLoading());
        EXPECT_EQ(manager().selectFumo().get("level").toNumber(), c.level);
        if (c.refused) {
            EXPECT_THAT(
                log(), ElementsAre(std::string("showSystemNotice ") + qz::ui::data::FumoDataManager::STRENGTH_REFUSED));
        } else {
            // The selection's price is taken from the answer's shenjia.
            EXPECT_EQ(manager().selectFumo().get("price").toNumber(), 40);
            EXPECT_THAT(log(), ElementsAre("FumoStrengthenWindow.refreshData"));
            EXPECT_EQ(bag->fumos[0]->strength, 3) << "the bag holds the piece answered";
        }
        EXPECT_THAT(sent(), IsEmpty());
    }
    EXPECT_THAT(made, IsEmpty()) << "no effect";
}

TEST_F(FumoDataManagerTest, FragmentsAndRequests)
{
    auto fragments = base::make<player::FragmentBagData>();
    fragments->fragments.array = {soul(13010001, 4)};
    data()->saveClintData("FragmentBagData", fragments);
    watch({"FragmentBagData"});
    mark();
    // A count of 0 removes the fragment from the stored bag instead of leaving an empty stack, and
    // an effect set is made for it.
    manager().onUpdateFragmentInfo(soul(13010001, 0));
    EXPECT_THAT(fragments->fragments.array, IsEmpty());
    ASSERT_EQ(made.size(), 1u);
    // The test plays the effect by hand. loaded() calls the stored ready function without a check,
    // so it relies on loadRes having been called. Then end(0) reports the stop, after which the
    // slot must hold no set and no pop-up may remain.
    made[0]->loaded();
    made[0]->end(0);
    EXPECT_EQ(manager().effect().current(), nullptr);
    EXPECT_THAT(kit::core::PopUpManager::popUps(), IsEmpty());
    manager().onOpenFragmentBag(fragments);
    EXPECT_THAT(delivered(), ElementsAre("FragmentBagData", "FragmentBagData"));

    manager().requestOpenBag();
    manager().requestChangeEquip(1, 2, "u");
    // Clears whatever the two requests before may have left, so the indicator checked below can
    // only come from requestStrength.
    qz::ui::common::Loading::hideLoading();
    manager().requestStrength(1, 2, "u");
    EXPECT_TRUE(qz::ui::common::Loading::isLoading()) << "a strengthening under the busy indicator";
    EXPECT_THAT(sent(), ElementsAre("39/1", "9/4", "39/2")) << "the enchantment module's own";
}

} // namespace
} // namespace ui_test
