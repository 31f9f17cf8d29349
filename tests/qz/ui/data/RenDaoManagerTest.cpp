// The ninja-way manager against a fixture "Spirit" table: the three item builders, the lists
// (grade order, rows of four, the level-up feed, the exchange list's placements), the bag count,
// the item updates of the stored panel and the team record, and the data errors it passes over.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/common/RenDaoItem.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/data/RenDaoManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::common::RenDaoItem;
using qz::ui::data::RenDaoManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Grades A-E, single, pair, empty and missing codes; names for the feed's order.
constexpr const char* kSpirit = R"({"sections": {
    "items": {
      "26000100": {"name": "ant", "aptitude": "A", "souleCount": 10, "attrType": "ATK", "add": 5, "base": 30},
      "26000101": {"name": "Bee", "aptitude": "D", "souleCount": 10, "attrType": "MP", "add": 3, "base": 9},
      "26000102": {"name": "cat", "aptitude": "E", "souleCount": 10, "attrType": "ATK;HP", "add": "120;80", "base": "300;200"},
      "26000103": {"name": "bee", "aptitude": "C", "souleCount": 10, "attrType": "", "add": 0, "base": 0},
      "26000104": {"name": "Dog", "aptitude": "B", "souleCount": 10, "add": 2, "base": 4},
      "26000105": {"name": "ant", "aptitude": "D", "souleCount": 10, "attrType": "HP", "add": 10, "base": 100}
    },
    "common": {"sell": {"A": 800, "B": 400, "C": 200, "D": 100}}}})";

// The defaults describe one level 1 item in the bag: teamMember -1 means that nobody wears it. A
// quantity of -1 turns the record into a removal when it is passed as an update.
std::shared_ptr<player::SpiritData> spirit(const std::string& uid, std::int32_t itemid, std::int32_t level = 1,
                                           std::int32_t teamMember = -1, std::int32_t memberPos = 0,
                                           std::int32_t quantity = 1)
{
    auto s = base::make<player::SpiritData>();
    s->uid = uid;
    s->itemid = itemid;
    s->level = level;
    s->teamMember = teamMember;
    s->memberPos = memberPos;
    s->quantity = quantity;
    return s;
}

// A null entry becomes "null" and a missing uid "?", so a wrong list shows up as a readable
// mismatch and not as a crash.
std::vector<std::string> uids(const std::vector<std::shared_ptr<player::SpiritData>>& list)
{
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e ? e->uid.value_or("?") : "null");
    return out;
}

std::shared_ptr<RenDaoItem> itemOf(const base::Value& v)
{
    return v.asObject<RenDaoItem>();
}

// The uids of a flat list, or the row sizes of a list of rows.
std::vector<std::string> uidsOf(const std::shared_ptr<kit::data::ListCollection>& list)
{
    std::vector<std::string> out;
    for (const auto& v : list->data().elements()) out.push_back(itemOf(v)->uid);
    return out;
}
std::vector<std::size_t> rowSizes(const std::shared_ptr<kit::data::ListCollection>& list)
{
    std::vector<std::size_t> out;
    for (const auto& row : list->data().elements()) out.push_back(row.length());
    return out;
}
// Flattens the rows in order. An empty last row leaves no mark here, so the shape of the list has
// to be checked with rowSizes.
std::vector<std::string> rowUids(const std::shared_ptr<kit::data::ListCollection>& list)
{
    std::vector<std::string> out;
    for (const auto& row : list->data().elements()) {
        for (const auto& v : row.elements()) out.push_back(itemOf(v)->uid);
    }
    return out;
}

// Both tables are in place before start(). The two helpers that store data return the very object
// they stored, so a test can watch the manager change it in place.
class RenDaoManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("Role", R"({"sections": {"Role": {"10010001": {"name": "Ann"}}}})");
        table("Spirit", kSpirit);
        start();
    }

    static RenDaoManager& rendao() { return dynamic_cast<RenDaoManager&>(*data()->rendaoData); }

    // Replaces any panel stored before. An entry may be null, which the data error test relies on.
    std::shared_ptr<player::SpiritPanelData> panel(std::vector<std::shared_ptr<player::SpiritData>> list)
    {
        auto p = base::make<player::SpiritPanelData>();
        p->spirits.array = std::move(list);
        data()->saveClintData("openRenDaoPage", p);
        return p;
    }
    // A stored team of two members (hero 10010001, none); member 0 wears items on slots 0 and 1.
    std::shared_ptr<player::TeamRes> lineUp()
    {
        auto t = base::make<player::TeamRes>();
        for (std::int32_t i = 0; i < 2; ++i) {
            auto m = base::make<player::TeamMember>();
            m->teamMember = i;
            // Role id 0 stands for an empty place in the team; 10010001 is the one hero in the
            // Role table, named "Ann".
            m->role->role_id = i == 0 ? 10010001 : 0;
            t->team->members.array.push_back(m);
        }
        // These items are objects of the team alone. A panel that also lists "w0" holds a separate
        // copy, so an update has to reach both places.
        t->team->members.array[0]->spirits.array = {spirit("w0", 26000100, 1, 0, 0), spirit("w1", 26000101, 1, 0, 1)};
        data()->saveClintData("teamRes", t);
        return t;
    }
};

TEST_F(RenDaoManagerTest, TheBuildersReadTheTableEachTheirOwnWay)
{
    // An unscoped enum, so that std::to_string can take the builder for the trace text below.
    enum Builder { Owned, Table, Exchange };
    const struct {
        Builder builder;
        std::int32_t id;
        std::int32_t apt;
        std::int32_t spiritType;
        const char* attType;
        std::int32_t addAttribute, base;
        std::vector<std::int32_t> addAttributes, bases;
    } cases[] = {
        {Owned, 26000100, 1, 0, "attack", 5, 30, {}, {}},
        {Table, 26000100, 1, 0, "attack_white", 5, 30, {}, {}},
        {Exchange, 26000100, 1, 0, "attack", 5, 30, {}, {}},
        {Owned, 26000101, 4, 0, "mp", 3, 9, {}, {}},
        {Table, 26000101, 4, 0, "mp_white", 3, 9, {}, {}},
        {Exchange, 26000101, 4, 0, "mp", 3, 9, {}, {}},
        // Grade "E" reads as D; a pair's values one per key, the single ones left at 0.
        {Owned, 26000102, 4, 1, "attack_white;hp_white", 0, 0, {120, 80}, {300, 200}},
        {Table, 26000102, 4, 1, "attack_white;hp_white", 0, 0, {120, 80}, {300, 200}},
        {Exchange, 26000102, 4, 1, "attack;hp", 0, 0, {120, 80}, {300, 200}},
        // The empty code: one attribute, no key, but a pair of the exchange list.
        {Owned, 26000103, 3, 0, "", 0, 0, {}, {}},
        {Table, 26000103, 3, 0, "", 0, 0, {}, {}},
        {Exchange, 26000103, 3, 1, "", 0, 0, {0}, {0}},
        // No code at all: a pair of the owned items and the exchange list, single for the table.
        {Owned, 26000104, 2, 1, "", 0, 0, {2}, {4}},
        {Table, 26000104, 2, 0, "", 2, 4, {}, {}},
        {Exchange, 26000104, 2, 1, "", 0, 0, {2}, {4}},
    };
    // One list serves all the Exchange cases. Every item of the fixture table has a price of 10,
    // so none of them is missing from it.
    const auto exchange = rendao().getRenDaoItemsByCanDuiHuan(3, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.builder) + " " + std::to_string(c.id));
        std::shared_ptr<RenDaoItem> item;
        if (c.builder == Owned) {
            item = rendao().getRenDaoItemBySpiritData(spirit("u", c.id, 3), 3, nullptr);
        } else if (c.builder == Table) {
            item = rendao().getRenDaoItemByItemId(c.id, 3, nullptr);
        } else {
            // The exchange list has no lookup by id, so it is searched. An id that is not found
            // leaves item null, and the assertion below stops the test before it is used.
            for (const auto& v : exchange->data().elements())
                if (itemOf(v)->itemid == c.id) item = itemOf(v);
        }
        ASSERT_TRUE(item);
        EXPECT_EQ(item->apt, c.apt);
        EXPECT_EQ(item->spiritType, c.spiritType);
        EXPECT_EQ(item->attType, c.attType);
        EXPECT_EQ(item->addAttribute, c.addAttribute);
        EXPECT_EQ(item->base, c.base);
        // A single attribute fills addAttribute and base and leaves these vectors empty; a pair
        // does the reverse. For "120;80" the vector is {120, 80} and the single value stays 0.
        EXPECT_EQ(item->addAttributes, c.addAttributes);
        EXPECT_EQ(item->bases, c.bases);
        EXPECT_EQ(item->poolid, 3);
        // jingqi is the table's souleCount, which is 10 in every record here.
        EXPECT_EQ(item->jingqi, 10);
        // Only an owned item has a level of its own, the 3 passed to spirit(); the other two
        // builders start from the table and give 1.
        EXPECT_EQ(item->level, c.builder == Owned ? 3 : 1);
    }

    // The owned item's own fields, its feed worth by the grade's letter and its wearer's name.
    lineUp();
    // The stored team has no item "w" and nothing on slot 2. The wearer's name must therefore come
    // from the member number: member 0, role 10010001, "Ann".
    auto worn = spirit("w", 26000101, 7, 0, 2, 5);
    worn->exp = 40;
    const auto atlas = base::make<engine::textures::TextureAtlas>(nullptr);
    const auto owned = rendao().getRenDaoItemBySpiritData(worn, 9, atlas);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->name, "Bee");
    EXPECT_EQ(owned->count, 5);
    EXPECT_EQ(owned->exp, 40);
    // The worth is looked up in the "sell" record by the letter: D gives 100, and the A item below
    // gives 800.
    EXPECT_EQ(owned->addExp, 100) << "grade D";
    EXPECT_EQ(owned->zhuangbeizhe, "Ann");
    EXPECT_EQ(owned->teamMember, 0);
    EXPECT_EQ(owned->memberPos, 2);
    EXPECT_EQ(owned->uid, "w");
    EXPECT_EQ(owned->atlas, atlas);
    EXPECT_EQ(rendao().getRenDaoItemBySpiritData(spirit("b", 26000100), 0, nullptr)->addExp, 800);
    EXPECT_EQ(rendao().getRenDaoItemBySpiritData(spirit("b", 26000100), 0, nullptr)->zhuangbeizhe, "");
    // Grade E counts as D for apt, but the worth is looked up under the letter itself, and "sell"
    // has no entry for E.
    EXPECT_EQ(rendao().getRenDaoItemBySpiritData(spirit("e", 26000102), 0, nullptr)->addExp, 0)
        << "no worth under \"E\"";
    // Built without an owned record, so there is no uid, the count is 1 and addExp stays 0 even
    // though grade A has a worth of 800.
    const auto table = rendao().getRenDaoItemByItemId(26000100, 0, nullptr);
    EXPECT_EQ(table->count, 1);
    EXPECT_EQ(table->addExp, 0);
    EXPECT_EQ(table->uid, "");
}

TEST_F(RenDaoManagerTest, ListsOfTheStoredItems)
{
    // Nothing stored: empty lists and no count.
    EXPECT_EQ(rendao().getOwenRenDaoItems(0, nullptr)->length(), 0);
    // The bag list has no row at all while nothing is stored, but one empty row once a panel
    // without items is stored.
    EXPECT_EQ(rendao().getRenDaoItemListData(0)->length(), 0);
    EXPECT_EQ(rendao().getRenDaoShengJiListData(0)->length(), 0);
    EXPECT_EQ(rendao().getRenDaototalCount(), 0);

    // No items: one empty row; eight bag items and a worn one: two rows of four, one of one, an empty one.
    panel({});
    EXPECT_THAT(rowSizes(rendao().getRenDaoItemListData(0)), ElementsAre(0u));
    std::vector<std::shared_ptr<player::SpiritData>> eight;
    // The ids run through the six table items, so the grades are mixed; b0 and b6 are the same
    // item. The order expected below shows that the bag rows are not sorted by grade.
    for (int i = 0; i < 8; ++i) eight.push_back(spirit("b" + std::to_string(i), 26000100 + i % 6));
    panel(eight);
    // A full last row is followed by an empty one: eight items give 4, 4, 0.
    EXPECT_THAT(rowSizes(rendao().getRenDaoItemListData(0)), ElementsAre(4u, 4u, 0u));
    EXPECT_THAT(rowUids(rendao().getRenDaoItemListData(0)), ElementsAre("b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7"))
        << "in record order";
    eight.push_back(spirit("w", 26000100, 1, 0));
    panel(eight);
    // The worn item takes a place in the rows, so nine items give 4, 4, 1, but the count below
    // leaves it out.
    EXPECT_THAT(rowSizes(rendao().getRenDaoItemListData(0)), ElementsAre(4u, 4u, 1u));
    EXPECT_EQ(rendao().getRenDaototalCount(), 8) << "bag items only";

    // By grade, best first; one grade in record order.
    panel({spirit("d1", 26000101), spirit("a", 26000100), spirit("c", 26000103), spirit("d2", 26000102),
           spirit("b", 26000104)});
    // d2 is a grade E item, which reads as D. It ties with d1, and the tie keeps the order of the
    // record, so the sort has to be stable.
    EXPECT_THAT(uidsOf(rendao().getOwenRenDaoItems(0, nullptr)), ElementsAre("a", "b", "c", "d1", "d2"));

    // The feed: bag items but the target, grade D first, then the name ignoring case, then the level.
    panel({spirit("target", 26000100), spirit("worn", 26000101, 1, 0), spirit("bee-C", 26000103),
           spirit("ant-D-5", 26000105, 5), spirit("Bee-D", 26000101), spirit("ant-D-2", 26000105, 2),
           spirit("ant-A", 26000100), spirit("Dog-B", 26000104)});
    // The target is left out by its uid and not by its item id: "ant-A" is the same item 26000100
    // and stays in the feed.
    rendao().shengji_item = rendao().getRenDaoItemBySpiritData(spirit("target", 26000100), 0, nullptr);
    const auto feed = rendao().getRenDaoShengJiListData(0);
    // In grade D, "ant" comes before "Bee" only because case is ignored; by character code the
    // capital B would come first. The two "ant" items differ in level alone, so 2 comes before 5.
    // After D follow C, B and A.
    EXPECT_THAT(rowUids(feed), ElementsAre("ant-D-2", "ant-D-5", "Bee-D", "bee-C", "Dog-B", "ant-A"));
    // Six items make rows of 4 and 2, since the worn item and the target are both left out.
    EXPECT_THAT(rowSizes(feed), ElementsAre(4u, 2u));
}

// The list is built in one pass over the section, and each placement applies to the list as it
// stands at that moment. The same ids in another order therefore give another result, which the
// three tables show.
TEST_F(RenDaoManagerTest, TheExchangeListPlacesGoldenAndThePlacedItems)
{
    // In the section's order: four items, a hidden id, the placed ones, the golden ones, an
    // invisible one, one without price; then 26000042 met again after a golden one.
    table("Spirit", R"({"sections": {"items": {
        "26000001": {"souleCount": 5}, "26000002": {"souleCount": 5}, "26000003": {"souleCount": 5},
        "26000004": {"souleCount": 5}, "26000035": {"souleCount": 5}, "26000041": {"souleCount": 5},
        "26000005": {"souleCount": 5}, "26000042": {"souleCount": 5}, "26000043": {"souleCount": 5},
        "26000031": {"souleCount": 5}, "26000034": {"souleCount": 5}, "26000006": {"souleCount": 5, "invisible": 1},
        "26000007": {"souleCount": 0}, "26000008": {"souleCount": 5}}}})");
    // The table was replaced after the start, so the caches must be dropped before each new
    // version is read.
    qz::common::dat::DatTool::clearCaches();
    const auto list = rendao().getRenDaoItemsByCanDuiHuan(0, nullptr);
    std::vector<std::int32_t> ids;
    for (const auto& v : list->data().elements()) ids.push_back(itemOf(v)->itemid);
    // Traced: 1, 2, 3, 4, 5 are appended; 42 goes in at index 4, before 5, and 43 at index 5,
    // giving 1, 2, 3, 4, 42, 43, 5. Then 31 goes to the front and 34 before it, and 8 is added at
    // the end. 35 and 41 are left out although they have a price.
    EXPECT_THAT(ids, ElementsAre(26000034, 26000031, 26000001, 26000002, 26000003, 26000004, 26000042, 26000043,
                                 26000005, 26000008))
        << "26000042 at 4 and 26000043 at 5 when met, the golden ones in front of everything met before";

    // With the golden ones met first (the content's order), 42 and 43 stand right after them.
    table("Spirit", R"({"sections": {"items": {
        "26000031": {"souleCount": 5}, "26000032": {"souleCount": 5}, "26000033": {"souleCount": 5},
        "26000034": {"souleCount": 5}, "26000002": {"souleCount": 5}, "26000003": {"souleCount": 5},
        "26000042": {"souleCount": 5}, "26000043": {"souleCount": 5}}}})");
    qz::common::dat::DatTool::clearCaches();
    ids.clear();
    for (const auto& v : rendao().getRenDaoItemsByCanDuiHuan(0, nullptr)->data().elements())
        ids.push_back(itemOf(v)->itemid);
    // Each golden item goes to the front, so 31 to 34 come out reversed. With 2 and 3 behind them,
    // index 4 is the place right after the four golden ones.
    EXPECT_THAT(ids, ElementsAre(26000034, 26000033, 26000032, 26000031, 26000042, 26000043, 26000002, 26000003));
    // A short list takes them at its end.
    table("Spirit", R"({"sections": {"items": {"26000043": {"souleCount": 5}, "26000042": {"souleCount": 5}}}})");
    qz::common::dat::DatTool::clearCaches();
    ids.clear();
    for (const auto& v : rendao().getRenDaoItemsByCanDuiHuan(0, nullptr)->data().elements())
        ids.push_back(itemOf(v)->itemid);
    // Neither index exists yet: 43 goes into an empty list and 42 into a list of one, so both are
    // simply added at the end.
    EXPECT_THAT(ids, ElementsAre(26000043, 26000042));
}

// The panel and the team find their entry in different ways: the panel by uid, the team by member
// and slot. One update can therefore replace an entry in one of them and add one to the other.
TEST_F(RenDaoManagerTest, UpdatesKeepThePanelAndTheTeamInStepWithoutTellingAScreen)
{
    const auto team = lineUp();
    const auto stored = panel({spirit("a", 26000100), spirit("w0", 26000100, 1, 0, 0), spirit("c", 26000101)});
    watch({"openRenDaoPage", "teamRes"});
    mark();

    // Kept in a variable so that the end of the test can check that this very object was stored.
    const auto levelled = spirit("a", 26000100, 4);
    // The cases run in order on the same stored objects, and each expected list includes the
    // effects of the cases before it. Moving or removing one changes the results expected after
    // it.
    const struct {
        const char* name;
        std::shared_ptr<player::SpiritData> update;
        std::vector<std::string> panel;   // uids after it
        std::vector<std::string> member0; // uids of member 0's items after it
    } cases[] = {
        {"replaced by uid", levelled, {"a", "w0", "c"}, {"w0", "w1"}},
        {"removed at -1", spirit("c", 26000101, 1, -1, 0, -1), {"a", "w0"}, {"w0", "w1"}},
        {"a new uid appended", spirit("n", 26000101), {"a", "w0", "n"}, {"w0", "w1"}},
        {"-1 of an unknown uid", spirit("x", 26000101, 1, -1, 0, -1), {"a", "w0", "n"}, {"w0", "w1"}},
        // Worn: the member's entry of the same slot, whatever its uid.
        {"worn on slot 1", spirit("z", 26000102, 2, 0, 1), {"a", "w0", "n", "z"}, {"w0", "z"}},
        {"worn on a new slot", spirit("y", 26000102, 2, 0, 5), {"a", "w0", "n", "z", "y"}, {"w0", "z", "y"}},
        {"taken off slot 0", spirit("w0", 26000100, 1, 0, 0, -1), {"a", "n", "z", "y"}, {"z", "y"}},
        // A member the team lacks leaves the team's copy alone.
        {"worn by member 7", spirit("m", 26000100, 1, 7, 0), {"a", "n", "z", "y", "m"}, {"z", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rendao().onUpdateSpiritInfo(c.update);
        // For "z" on slot 1 the panel knows no such uid and appends it, while the team puts it in
        // place of "w1". Taking "w0" off removes it from both.
        EXPECT_THAT(uids(stored->spirits.array), ::testing::ElementsAreArray(c.panel));
        // Reads the team saved at the start, so the manager has to change it in place; a changed
        // copy would not show up here.
        EXPECT_THAT(uids(team->team->members[0]->spirits.array), ::testing::ElementsAreArray(c.member0));
        EXPECT_THAT(team->team->members[1]->spirits.array, IsEmpty());
    }
    EXPECT_EQ(stored->spirits[0], levelled) << "the update itself takes the place";
    // The panel under the key is still the same object, with its contents changed and not replaced
    // by a new panel.
    EXPECT_EQ(data()->getDataByType("openRenDaoPage").asObject<player::SpiritPanelData>(), stored);
    EXPECT_THAT(traces, Contains("res.quantity    1  res.level 4  res.teamMember  -1"));
    // A null update must be passed over; the uids checked below would show a change to the panel.
    rendao().onUpdateSpiritInfo(nullptr);

    // The item id is 0 on purpose: the entry is found by uid alone. The unknown uid on the next
    // line removes nothing.
    rendao().deleteOpenRenDaoRes(spirit("n", 0));
    rendao().deleteOpenRenDaoRes(spirit("unknown", 0));
    EXPECT_THAT(uids(stored->spirits.array), ElementsAre("a", "z", "y", "m"));
    // Both keys are watched from before the first update, so an empty result means that none of
    // the updates or removals told a listener.
    EXPECT_THAT(delivered(), IsEmpty()) << "stored only";
}

// With neither a panel nor a team stored, an update must not create one. Even an update that names
// member 0 and slot 0 leaves both keys empty.
TEST_F(RenDaoManagerTest, WithoutTheStoreUpdatesChangeNothing)
{
    rendao().onUpdateSpiritInfo(spirit("a", 26000100, 1, 0, 0));
    rendao().deleteOpenRenDaoRes(spirit("a", 26000100));
    EXPECT_TRUE(data()->getDataByType("openRenDaoPage").isNullish());
    EXPECT_TRUE(data()->getDataByType("teamRes").isNullish());
}

TEST_F(RenDaoManagerTest, AMissingRecordOrANullEntryIsADataErrorPassedOver)
{
    // Two good items around a null entry and a record whose id is not in the table. The last entry
    // repeats that missing id under another uid, to check that it is reported once.
    panel({spirit("a", 26000100), nullptr, spirit("gone", 26009999), spirit("b", 26000101), spirit("again", 26009999)});
    mark();
    EXPECT_FALSE(rendao().getRenDaoItemBySpiritData(spirit("gone", 26009999), 0, nullptr));
    EXPECT_FALSE(rendao().getRenDaoItemBySpiritData(nullptr, 0, nullptr));
    EXPECT_FALSE(rendao().getRenDaoItemByItemId(26009999, 0, nullptr));
    EXPECT_THAT(uidsOf(rendao().getOwenRenDaoItems(0, nullptr)), ElementsAre("a", "b"));
    EXPECT_THAT(rowUids(rendao().getRenDaoItemListData(0)), ElementsAre("a", "b"));
    // No target has been set here, so nothing is held back from the feed. Its order puts grade D
    // first, which is why "b" comes before "a", the reverse of the list by grade.
    EXPECT_THAT(rowUids(rendao().getRenDaoShengJiListData(0)), ElementsAre("b", "a")) << "no item being levelled";
    // The count goes by the stored records and needs no table lookup: both entries with the
    // missing id are counted, and only the null one is not.
    EXPECT_EQ(rendao().getRenDaototalCount(), 4);
    // Counts only the manager's own messages traced since the mark. The builders and lists above
    // met the missing id and the null entry several times, yet each of the two is reported just
    // once.
    const auto said = std::count_if(traces.begin() + std::ptrdiff_t(traceFrom), traces.end(), [](const std::string& t) {
        return t.find("RenDaoManager: ") != std::string::npos;
    });
    EXPECT_EQ(said, 2) << "once per id: the missing record and the null entry";
}

} // namespace
} // namespace ui_test
