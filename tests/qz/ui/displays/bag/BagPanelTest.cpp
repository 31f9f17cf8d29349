// The bag page "0105" and its rows on the interface root, over the real data managers, the
// content's tables and pictures and the stand-in's answers (the arena's fixture gives the root, the
// answers, taps and requests): the first visit, the groups and their order, the rebuilds after a
// delivery and a toggle, the layout, each row's action and details, and the roads of a chest.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/controls/Scroller.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/layerScrollController/RowWindowContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/displays/bag/BagItemRules.h"
#include "qz/ui/displays/bag/BagPanel.h"
#include "qz/ui/displays/bag/BaoXiangInfoWindow.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/create/TeamCreateWindow.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::bag::BagItemRender;
using qz::ui::displays::bag::BagPanel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace player = qz::net::data::player;

// Drives the bag page through the real page board and bag data manager, feeding it either recorded
// answers or bags built from JSON. A delivery changes the page's groups at once but its list only
// on a later frame, so tests step frames before they look at rows. The list holds row objects only
// near its window, so the helpers scroll a row into reach, step a frame and only then read it. Row
// and list pointers go stale after a rebuild and have to be fetched again from the page. The group
// last chosen lives in the shared manager, not in the page, and thus carries over from one visit
// to the next.
class BagPanelTest : public PkFixture {
protected:
    void TearDown() override
    {
        // Windows a test leaves open go first, while the base fixture they were opened on still
        // stands.
        closeAll();
        PkFixture::TearDown();
    }

    // The manager is dereferenced unchecked, so it must exist by then. It is the one the page
    // uses: writing selectedType here before a visit picks the group that visit opens on.
    static qz::ui::data::BagDataManager& bag() { return *qz::ui::data::manager<qz::ui::data::BagDataManager>(); }
    static std::shared_ptr<BagPanel> shown()
    {
        // The board is searched on each call instead of keeping a pointer, because a new visit
        // makes a new page. Null means no bag page is on the board.
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<BagPanel>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The page over the stand-in's bag.
    std::shared_ptr<BagPanel> visit()
    {
        // With the bag answered before the switch, the page has its list as soon as it is shown;
        // tests that call this go on to use list() without stepping a frame.
        answer(7, 1);
        go("0105");
        return shown();
    }
    // Row `i` of the list while the list holds it (within reach of its window), else null.
    static std::shared_ptr<BagItemRender> rowAt(const BagPanel& page, std::int32_t i)
    {
        // Null has two causes that look alike here: the row lies outside the held range, or its
        // slot is empty because the row could not be made.
        return std::dynamic_pointer_cast<BagItemRender>(page.list()->rowAt(i));
    }
    // The distance from one row to the next.
    static double step(const BagPanel& page)
    {
        // With a row height of 240 and a gap of 15, both times the interface scale, rows start 255
        // scaled units apart: row 2 starts at 510.
        return BagItemRender::rowHeight(page.getAtlas("ui_bag")) + 15 * Constants::uiScale();
    }
    // Scrolls the list as far as it goes towards row `i`, so that the row shows; the position.
    double reveal(const BagPanel& page, std::int32_t i)
    {
        const auto list = page.list();
        // Near the end of the list the target is cut to the greatest scroll position, so the row
        // shows lower in the window and the result is less than i * step. Row 9 aims at 2295
        // scaled units.
        const double at = std::min(i * step(page), list->maxVerticalScrollPosition());
        list->setVerticalScrollPosition(at);
        // The list makes the rows for its new position while a frame runs; without this step rowAt
        // could still answer for the old window.
        run(1);
        return at;
    }
    // The items of the list's rows in order, each row read where it shows (-1 for an empty slot);
    // the list is scrolled back to where it was.
    std::vector<std::int32_t> listed(const BagPanel& page)
    {
        std::vector<std::int32_t> ids;
        // A page that has had neither a bag nor a toggle tap has no list yet, which reads the same
        // as an empty one.
        if (!page.list()) return ids;
        const double was = page.list()->verticalScrollPosition();
        for (std::int32_t i = 0; i < page.list()->rowCount(); ++i) {
            // Rows are visited one by one because the list never promises to hold them all at
            // once; a plain loop over rowAt would report far rows as empty.
            reveal(page, i);
            const auto row = rowAt(page, i);
            ids.push_back(row ? row->item()->itemid : -1);
        }
        page.list()->setVerticalScrollPosition(was);
        // The extra frame brings the held rows back in line with the restored position, so a
        // caller may use rowAt straight afterwards.
        run(1);
        return ids;
    }
    static std::vector<std::int32_t> idsOf(const std::vector<BagPanel::ItemPtr>& items)
    {
        std::vector<std::int32_t> ids;
        for (const auto& item : items) ids.push_back(item->itemid);
        return ids;
    }
    // Gives -1 when no toggle is selected and the toggle's index when exactly one is, so a single
    // comparison checks both which group shows and that no other toggle is lit beside it.
    static std::int32_t selectedToggle(const BagPanel& page)
    {
        std::int32_t found = -1;
        for (std::size_t i = 0; i < BagPanel::GROUPS; ++i) {
            if (page.toggle(i)->isSelect()) found = found < 0 ? std::int32_t(i) : -2;
        }
        return found;
    }
    static std::shared_ptr<player::ItemData> item(const std::string& json)
    {
        auto made = base::make<player::ItemData>();
        // EXPECT is used since the fatal ASSERT form needs a function returning void. On bad JSON
        // fields the test is marked failed, yet the object is still returned.
        EXPECT_TRUE(made->fromObject(base::Json::parse(json))) << json;
        return made;
    }
    static std::shared_ptr<player::ItemBagData> bagOf(const std::string& items)
    {
        // The argument is the inside of the array, objects parted by commas without brackets; an
        // empty string gives a bag without items.
        auto made = base::make<player::ItemBagData>();
        EXPECT_TRUE(made->fromObject(base::Json::parse(R"({"items": [)" + items + "]}")));
        return made;
    }
    // A row of the item outside any list, with the page's atlas.
    static std::shared_ptr<BagItemRender> row(const BagPanel& page, const std::shared_ptr<player::ItemData>& entry)
    {
        std::string why;
        auto made = BagItemRender::create(
            page.getAtlas("ui_bag"), base::Value::object({{"poolid", page.poolid()}, {"itemData", base::Value(entry)}}),
            why);
        // The reason from create goes into the failure message; the caller then receives null and
        // must not use the row.
        EXPECT_TRUE(made) << why;
        return made;
    }
    // The row of the item `itemid` among the rows the list holds, or null.
    static std::shared_ptr<BagItemRender> rowOf(const BagPanel& page, std::int32_t itemid)
    {
        // Only the half-open range from firstHeld to endHeld is searched, so null may also mean
        // that the item is in the bag but scrolled out of reach. The list is tested in the start
        // value and in the condition, which lets a page without a list fall through to null.
        for (std::int32_t i = page.list() ? page.list()->firstHeld() : 0; page.list() && i < page.list()->endHeld();
             ++i) {
            if (const auto row = rowAt(page, i); row && row->item()->itemid == itemid) return row;
        }
        return nullptr;
    }
    static void touchEnded(const std::shared_ptr<engine::display::DisplayObject>& target)
    {
        // The touch goes straight to the target in its ended phase, with no hit test, no began
        // phase and no frame in between. That matters for a moving list, which would scroll on
        // during the frames of an ordinary tap.
        const auto one = base::make<engine::events::Touch>(0, 0, 0, "ended", target);
        const auto event = base::make<engine::events::TouchEvent>(
            engine::events::TouchEvent::TOUCH,
            std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{one}));
        target->dispatchEvent(event.get());
    }
    static std::vector<std::string> contents(const qz::ui::displays::bag::LiBaoInfoWindow& window)
    {
        // Entries become text such as "24000101 x2" in the window's own order, so one matcher
        // checks ids, amounts and order together.
        std::vector<std::string> out;
        window.items().forEachElement([&](const base::Value& entry) {
            out.push_back(std::to_string(qz::ui::displays::bag::BagItemRules::itemId(entry)) + " x" +
                          std::to_string(qz::ui::displays::bag::BagItemRules::quantity(entry)));
        });
        return out;
    }
    // Milliseconds on the manual clock, a frame every 50.
    void pass(double ms)
    {
        // The clock moves before each frame, so that frame sees the new time. pass(300) makes six
        // frames; a time that is no multiple of 50 is rounded up, so 120 would make three.
        for (double t = 0; t < ms; t += 50) {
            clock->advance(50);
            run(1);
        }
    }
    void deliver(const std::shared_ptr<player::ItemBagData>& items)
    {
        // The bag goes directly to the interface under its data key, without a request or an
        // answer. groups() may be read right after this, but the list needs another frame.
        handle().sendDataToUI("BagData", base::Value(items), 0);
    }
};

// ---- visits

TEST_F(BagPanelTest, TheFirstVisitAsksForTheBagAndOpensOnChestsThenOnTheGroupLastChosen)
{
    // Marks the end of the trace log, so that bodies(from) returns just the requests made after
    // this point.
    const std::size_t from = traces.size();
    go("0105");
    auto page = shown();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("7/1 {}"));
    EXPECT_TRUE(page->tabPanel());
    EXPECT_FALSE(page->list()) << "title bar and toggles only";
    // No toggle is lit until there is something to show, even though a group is already chosen in
    // the manager.
    EXPECT_EQ(selectedToggle(*page), -1);
    for (std::size_t i = 0; i < BagPanel::GROUPS; ++i) EXPECT_EQ(page->toggle(i)->name(), BagPanel::GROUP_NAMES[i]);

    answer(7, 1);
    run();
    ASSERT_TRUE(page->list());
    EXPECT_EQ(selectedToggle(*page), 0);
    // The page's own grouping serves as the expected order here, so this checks that rows follow
    // it; the order itself is pinned with literal ids in GroupsAndTheirOrder.
    EXPECT_EQ(listed(*page), idsOf(page->groups()[0]));
    EXPECT_EQ(page->list()->rowCount(), 16);

    // The tap stores the group in the manager, which outlives this page; that is how the later
    // visit opens on group 3.
    tap(*page->toggle(3));
    EXPECT_EQ(bag().selectedType, 3);
    EXPECT_THAT(listed(*page), ElementsAre(25080001, 25080002, 25080003));
    go("0517");
    EXPECT_FALSE(shown());
    go("0105");
    const auto again = shown();
    ASSERT_TRUE(again);
    // Comparing addresses is sound because the old page is still held by this test, so its memory
    // cannot have been given to the new one.
    EXPECT_NE(again, page) << "never cached";
    EXPECT_EQ(selectedToggle(*again), 3);
    EXPECT_THAT(listed(*again), ElementsAre(25080001, 25080002, 25080003));
}

TEST_F(BagPanelTest, AToggleBeforeAnyBagShowsAnEmptyListAndAGroupOutsideTheFiveNone)
{
    go("0105");
    const auto page = shown();
    ASSERT_TRUE(page);
    // The tap creates the list even with no bag to fill it, and lights its toggle.
    tap(*page->toggle(1));
    ASSERT_TRUE(page->list());
    EXPECT_EQ(page->list()->rowCount(), 0);
    EXPECT_EQ(page->list()->numElements(), 0);
    EXPECT_EQ(selectedToggle(*page), 1);

    // Valid groups are 0 to 4. The value is set before the answer arrives, so the build that
    // follows the answer works with 7: it leaves an empty list and puts out the toggle lit before.
    bag().selectedType = 7;
    answer(7, 1);
    run();
    ASSERT_TRUE(page->list());
    EXPECT_EQ(page->list()->rowCount(), 0);
    EXPECT_EQ(page->list()->numElements(), 0);
    EXPECT_EQ(selectedToggle(*page), -1);
}

// ---- groups

TEST_F(BagPanelTest, GroupsAndTheirOrder)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    // The items arrive out of order on purpose of the check: 25030003 comes first here and must
    // end last in its group. 25090001 and 22010041 belong to no group and must turn up in none of
    // the lists below.
    deliver(bagOf(R"({"itemid": 25030003, "quantity": 1}, {"itemid": 25030001, "quantity": 1},
                     {"itemid": 25020001, "quantity": 1}, {"itemid": 23000201, "quantity": 1},
                     {"itemid": 25090001, "quantity": 1}, {"itemid": 22010041, "quantity": 1},
                     {"itemid": 24000053, "quantity": 1}, {"itemid": 25060001, "quantity": 1},
                     {"itemid": 25050002, "quantity": 1}, {"itemid": 25010001, "quantity": 1},
                     {"itemid": 25080001, "quantity": 1}, {"itemid": 24000103, "quantity": 1})"));
    // Read without stepping a frame, since grouping happens on delivery and only the list waits.
    const auto& groups = page->groups();
    EXPECT_THAT(idsOf(groups[0]), ElementsAre(23000201, 25020001, 25030001, 25030003))
        << "a pack, then the chests by id, then the 2503 item that is no chest";
    EXPECT_THAT(idsOf(groups[1]), ElementsAre(25010001));
    EXPECT_THAT(idsOf(groups[2]), ElementsAre(25050002, 25060001));
    EXPECT_THAT(idsOf(groups[3]), ElementsAre(25080001));
    EXPECT_THAT(idsOf(groups[4]), ElementsAre(24000053, 24000103));
    struct Case {
        std::int32_t id, group;
    };
    // These ids reach groupOf directly, without a bag or record. The answer -1 means the item is
    // on no group's list, as for 25000112, whose row therefore has to be built by hand in a later
    // test.
    for (const Case& c : {Case{23000001, 0}, Case{25020004, 0}, Case{25010002, 1}, Case{25040001, 2}, Case{25070001, 2},
                          Case{25080003, 3}, Case{24000093, 4}, Case{25090001, -1}, Case{25000112, -1},
                          Case{22010041, -1}, Case{21000101, -1}}) {
        EXPECT_EQ(BagPanel::groupOf(c.id), c.group) << c.id;
    }
}

TEST_F(BagPanelTest, ARowWithoutRecordIsTracedAndLeavesItsSlotEmpty)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    const std::size_t from = traces.size();
    // The id without a record is delivered second but sorts first, so it takes slot 0 and the two
    // good rows take slots 1 and 2. The shown group is still 0, and the tap below brings these
    // rows up.
    deliver(bagOf(R"({"itemid": 25010001, "quantity": 1}, {"itemid": 25010000, "quantity": 1},
                     {"itemid": 25010002, "quantity": 1})"));
    tap(*page->toggle(1));
    // rowCount counts slots and numElements counts rows really made; the gap between 3 and 2 is
    // the empty slot.
    ASSERT_EQ(page->list()->rowCount(), 3);
    ASSERT_EQ(page->list()->numElements(), 2);
    EXPECT_FALSE(rowAt(*page, 0));
    const double s = Constants::uiScale();
    for (std::int32_t i = 1; i < 3; ++i) {
        const auto shownRow = rowAt(*page, i);
        ASSERT_TRUE(shownRow);
        EXPECT_EQ(shownRow->item()->itemid, 25010000 + i);
        // Elements are numbered without the gap: row 1 is element 0 and row 2 is element 1. Their
        // positions keep the gap, at 255 and 510 scaled units.
        EXPECT_EQ(page->list()->getElementAt(i - 1), shownRow);
        EXPECT_DOUBLE_EQ(shownRow->y(), i * (shownRow->renderHeight() + 15 * s)) << "its slot follows the index";
    }
    std::vector<std::string> errors;
    for (std::size_t i = from; i < traces.size(); ++i) {
        if (traces[i].find("++++item error ") != std::string::npos) errors.push_back(traces[i]);
    }
    // Exactly one entry is expected, so a list that tried the failed row again and traced it once
    // more would break this.
    EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("++++item error no record of item 25010000++++++")));
}

TEST_F(BagPanelTest, ARowWithoutItsAtlasGoesWithoutThosePictures)
{
    std::string why;
    // A null atlas is no failure for create: the background is missing and the height falls to 0,
    // while the button's skin name, the ten-times button and the texts are still set.
    const auto made = BagItemRender::create(
        nullptr, base::Value::object({{"poolid", 0}, {"itemData", base::Value(item(R"({"itemid": 25020001})"))}}), why);
    ASSERT_TRUE(made) << why;
    EXPECT_FALSE(made->bg());
    EXPECT_DOUBLE_EQ(made->renderHeight(), 0);
    EXPECT_EQ(made->upSkin(), "btn_open_upSkin");
    ASSERT_TRUE(made->btnTenCi());
    EXPECT_EQ(made->tfName()->text(), "木宝箱");
    // No list took this row in, so the test disposes of it itself.
    made->dispose();
}

// ---- rebuilds

TEST_F(BagPanelTest, ADeliveryRebuildsAFrameLaterInPlaceAndAToggleStartsAtTheTop)
{
    // Row 9 is a chest far enough down that its position is above 0; otherwise keeping the place
    // and jumping to the top could not be told apart.
    const auto page = visit();
    ASSERT_TRUE(page && page->list());
    const auto before = page->list();
    const double shownAt = reveal(*page, 9);
    ASSERT_GT(shownAt, 0);
    ASSERT_DOUBLE_EQ(before->verticalScrollPosition(), shownAt);

    // A use, and the server's item update through the bag data manager.
    const std::size_t from = traces.size();
    tap(*rowAt(*page, 9)->btn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(7/2 {"itemid":25020001,"data":null})"));
    // The update changes the chest's quantity to 5 without a full delivery. The old list stays in
    // use until the next frame, then a new one takes its place at the same scroll position.
    bag().onItemUpdate(item(R"({"uid": "it-14", "itemid": 25020001, "quantity": 5})"));
    EXPECT_EQ(page->list(), before) << "not before the next frame";
    frame();
    ASSERT_TRUE(page->list());
    EXPECT_NE(page->list(), before);
    EXPECT_DOUBLE_EQ(page->list()->verticalScrollPosition(), shownAt);
    EXPECT_EQ(selectedToggle(*page), 0);
    ASSERT_TRUE(rowAt(*page, 9));
    EXPECT_EQ(rowAt(*page, 9)->tfNum()->text(), "数量：5");

    const auto rebuilt = page->list();
    qz::ui::common::Loading::disposeLoading(); // as the reply's handling hides it
    // A toggle tap and a delivery both replace the list, but only the delivery keeps the position.
    // This holds even for the group already shown.
    tap(*page->toggle(0));
    EXPECT_NE(page->list(), rebuilt) << "the toggle already shown rebuilds too";
    EXPECT_DOUBLE_EQ(page->list()->verticalScrollPosition(), 0);
    tap(*page->toggle(2));
    EXPECT_DOUBLE_EQ(page->list()->verticalScrollPosition(), 0);
    EXPECT_EQ(bag().selectedType, 2);
}

TEST_F(BagPanelTest, ABagOfTwentyThousandItemsCostsTheRowsOfAWindow)
{
    // Counts a display object and everything beneath it. An explicit stack replaces recursion, so
    // the depth of the tree does not matter.
    const auto objects = [](const engine::display::DisplayObject& from) {
        std::size_t n = 0;
        std::vector<const engine::display::DisplayObject*> todo{&from};
        while (!todo.empty()) {
            const auto* at = todo.back();
            todo.pop_back();
            ++n;
            if (const auto* c = dynamic_cast<const engine::display::DisplayObjectContainer*>(at)) {
                for (std::int32_t i = 0; i < c->numChildren(); ++i) todo.push_back(c->getChildAt(i).get());
            }
        }
        return n;
    };
    const auto page = visit();
    ASSERT_TRUE(page && page->list());
    // The stand-in's bag: 16 rows in the first group, of which those within reach of the window.
    const std::int32_t heldFew = page->list()->endHeld() - page->list()->firstHeld();
    ASSERT_GT(heldFew, 0);
    // If all 16 rows were held, the small bag would say nothing about the window's limit and the
    // comparison below would lose its meaning.
    ASSERT_LT(heldFew, page->list()->rowCount());
    const std::size_t objectsFew = objects(*page);

    constexpr std::int32_t kItems = 20000;
    std::string items;
    // All five ids belong to group 0, so the whole bag lands in the one list that is shown.
    const std::int32_t ids[] = {25020001, 25020002, 25020003, 25030001, 23000201};
    for (std::int32_t i = 0; i < kItems; ++i) {
        // Each entry has its own uid while ids and quantities repeat: entry 7 is 25020003 with
        // quantity 8.
        items += (i ? ", " : "") + std::string(R"({"uid": "it-)") + std::to_string(i) + R"(", "itemid": )" +
                 std::to_string(ids[i % 5]) + R"(, "quantity": )" + std::to_string(1 + i % 9) + "}";
    }
    deliver(bagOf(items));
    frame(); // the rebuild, a frame later
    // The reference is taken after the rebuild frame; taken earlier it would point to the list
    // that frame replaces.
    const auto& list = *page->list();
    ASSERT_EQ(list.rowCount(), kItems);
    EXPECT_EQ(list.endHeld() - list.firstHeld(), heldFew) << "the same window's rows, whatever the bag";
    EXPECT_EQ(list.numElements(), heldFew);
    // The bound is loose because rows of different kinds hold different numbers of objects, but a
    // count that grew with the bag would go past it.
    EXPECT_LE(objects(*page), 2 * objectsFew);
    // The content is the whole list: the scroller reaches the last row, which is then made.
    run(1);
    // Inside its own initializer the local name already hides the method, so the call needs
    // this->.
    const double step = this->step(*page);
    const double rowHeight = BagItemRender::rowHeight(page->getAtlas("ui_bag"));
    // There is no gap after the last row: 19999 steps of 255 plus one row of 240 make 5099985
    // scaled units of content, less the height of the window.
    EXPECT_DOUBLE_EQ(list.maxVerticalScrollPosition(), (kItems - 1) * step + rowHeight - list.height());
    page->list()->setVerticalScrollPosition(list.maxVerticalScrollPosition());
    run(1);
    const auto last = rowAt(*page, kItems - 1);
    ASSERT_TRUE(last);
    // The row must carry the very item object from the page's group, not an equal one.
    EXPECT_EQ(last->item(), page->groups()[0].back());
    EXPECT_DOUBLE_EQ(last->y(), (kItems - 1) * step);
    EXPECT_FALSE(rowAt(*page, 0)) << "gone with the top of the list";
    // At the end no rows follow below the window, so fewer may be held than at the top.
    EXPECT_LE(list.endHeld() - list.firstHeld(), heldFew);
    EXPECT_LE(objects(*page), 2 * objectsFew);
}

TEST_F(BagPanelTest, RowsAndListAreLaidOutByTheTitleAndOnlyButtonsAndBackgroundsTakeTouches)
{
    const auto page = visit();
    ASSERT_TRUE(page && page->list());
    const double s = Constants::uiScale();
    const auto& list = *page->list();
    // An empty range would let the loop pass without checking a row.
    ASSERT_LT(list.firstHeld(), list.endHeld());
    for (std::int32_t i = list.firstHeld(); i < list.endHeld(); ++i) {
        const auto r = rowAt(*page, i);
        EXPECT_DOUBLE_EQ(r->y(), i * (r->renderHeight() + 15 * s)) << i;
        EXPECT_DOUBLE_EQ(r->renderHeight(), 240 * s);
        // The static height, known without a row, has to agree with real rows, since step() builds
        // every expected position on it.
        EXPECT_DOUBLE_EQ(BagItemRender::rowHeight(page->getAtlas("ui_bag")), r->renderHeight());
    }
    const double titleY = page->tabPanel()->y();
    EXPECT_DOUBLE_EQ(titleY, 165 * s);
    EXPECT_DOUBLE_EQ(page->toggle(0)->y(), titleY + 100 * s);
    // The fifth toggle stands at 20 plus the four distances between toggles, 500 scaled units in
    // all. The distances differ, so its place cannot be had by multiplying one of them.
    EXPECT_DOUBLE_EQ(page->toggle(4)->x(), (20 + 115 + 115 + 135 + 115) * s);
    EXPECT_DOUBLE_EQ(list.y(), page->toggle(0)->y() + 60 * s);
    // This second ratio comes from the height left under the title and is not the interface scale.
    // The list's top uses s, while its bottom margin of 15 uses r.
    const double r = (Constants::MainBoardHeight - titleY - 57 * s) / 646;
    EXPECT_DOUBLE_EQ(list.height(), Constants::MainBoardHeight - list.y() - 15 * r);
    EXPECT_TRUE(list.getLayerTouchable(BagItemRender::LAYER_BG));
    EXPECT_TRUE(list.getLayerTouchable(BagItemRender::LAYER_BTN));
    EXPECT_FALSE(list.getLayerTouchable(BagItemRender::LAYER_TEXT));
    EXPECT_FALSE(list.getLayerTouchable(BagItemRender::LAYER_ITEM));
}

// ---- row actions

TEST_F(BagPanelTest, EachKindOfRowHasItsButtonAndAction)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    const double s = Constants::uiScale();
    struct Case {
        std::int32_t id;
        const char* skin; // "" for no button
        bool openTen;
        const char* request; // "" for none
        const char* page;    // the page switched to, or ""
    };
    for (const Case& c : {
             Case{23000201, "btn_open_upSkin", false, R"(7/2 {"itemid":23000201,"data":null})", ""},
             Case{25020001, "btn_open_upSkin", true, R"(7/2 {"itemid":25020001,"data":null})", ""},
             Case{25020004, "btn_open_upSkin", true, R"(7/2 {"itemid":25020004,"data":null})", ""},
             Case{25060001, "btn_chuancheng_upSKin", false, "", "0101"},
             Case{25070001, "btn_xiulian_upSKin", false, "", "0101"},
             Case{25080002, "btn_use_upSkin", false, "", "0102"},
             Case{25010001, "btn_use_upSkin", false, R"(7/2 {"itemid":25010001,"data":null})", ""},
             Case{24000103, "", false, "", ""},
         }) {
        SCOPED_TRACE(c.id);
        // The bag of the item alone, on the item's group: its row is the list's own.
        deliver(bagOf(R"({"itemid": )" + std::to_string(c.id) + R"(, "quantity": 3})"));
        // The group must be set before the switch, because the new page reads it while being
        // built; the row is then looked up on shown(), not on the page from the first visit.
        bag().selectedType = BagPanel::groupOf(c.id);
        go("0105");
        const auto r = rowOf(*shown(), c.id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->upSkin(), c.skin);
        // The first character of the skin name decides: the wish star 24000103 has an empty name,
        // so its button is hidden and takes no touches.
        EXPECT_EQ(r->btn()->visible(), *c.skin != 0);
        EXPECT_EQ(r->btn()->touchable(), *c.skin != 0);
        EXPECT_DOUBLE_EQ(r->btn()->x(), r->bg()->width() - r->btn()->width() - 40 * s);
        ASSERT_EQ(bool(r->btnTenCi()), c.openTen);
        if (c.openTen) {
            EXPECT_DOUBLE_EQ(r->btnTenCi()->x(), r->btn()->x() - r->btnTenCi()->width() - 10 * s);
            EXPECT_DOUBLE_EQ(r->btnTenCi()->y(), r->btn()->y() + 20 * s);
            const std::size_t from = traces.size();
            tap(*r->btnTenCi());
            // The count sent is a fixed 10 and is not cut to the 3 in the bag.
            EXPECT_THAT(bodies(from), ElementsAre(R"(7/6 {"itemid":)" + std::to_string(c.id) + R"(,"count":10})"))
                << "ten, with three in the bag";
        }
        if (!*c.skin) continue;
        const std::size_t from = traces.size();
        // The ten-times press may have left the wait up; clearing it makes `busy` below speak for
        // this button alone.
        qz::ui::common::Loading::disposeLoading();
        // The tap's two steps, the wait read before the request fails on the fixture's closed port.
        frame();
        touch(*r->btn(), "began");
        touch(*r->btn(), "ended");
        const bool busy = qz::ui::common::Loading::isLoading();
        run();
        // A row either sends a use request or switches page. For a switch, the bodies listed are
        // those of the page arrived at, so a use request sent by the row as well would show up as
        // an extra entry.
        if (*c.request) {
            EXPECT_THAT(bodies(from), ElementsAre(c.request));
            EXPECT_TRUE(busy);
        } else if (std::string_view(c.page) == "0102") {
            EXPECT_THAT(bodies(from), ElementsAre("5/1 {}")) << "the equipment page asks for its bag";
        } else if (std::string_view(c.page) == "0101") {
            EXPECT_THAT(bodies(from), ElementsAre("8/1 {}", "6/1 {}", "5/1 {}")) << "the member list asks for its bags";
        } else {
            EXPECT_THAT(bodies(from), IsEmpty());
        }
        if (*c.page) {
            EXPECT_EQ(root().nowPageIndex(), c.page);
        }
    }
}

TEST_F(BagPanelTest, AnExperienceCardOpensTheMemberPickerAndTheRenameItemTheRenameWindow)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    deliver(bagOf(R"({"itemid": 24000053, "quantity": 2})"));
    run();
    tap(*page->toggle(std::size_t(BagPanel::groupOf(24000053))));
    const auto card = rowOf(*page, 24000053);
    ASSERT_TRUE(card) << "listed with the wish stars";
    EXPECT_EQ(card->upSkin(), "btn_use_upSkin");
    EXPECT_EQ(card->downSkin(), "btn_use_downSkin");
    qz::ui::common::Loading::disposeLoading();
    frame();
    touch(*card->btn(), "began");
    touch(*card->btn(), "ended");
    // The wait is read between the touch and run(), as the touch itself raises it; the picker is
    // looked for only after the frames.
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    run();
    EXPECT_EQ(open<qz::ui::displays::kuafu::TeamRoleAddExpPopWindow>().size(), 1u);
    closeAll();

    // The rename item is of no group, so the page never lists it: its row is pressed outside a
    // list, by the button's trigger.
    const auto rename = row(*page, item(R"({"itemid": 25000112, "quantity": 1})"));
    EXPECT_EQ(BagPanel::groupOf(25000112), -1);
    EXPECT_EQ(rename->upSkin(), "btn_use_upSkin");
    const std::size_t from = traces.size();
    trigger(*rename->btn());
    run();
    EXPECT_EQ(open<qz::ui::displays::create::TeamCreateWindow>().size(), 1u);
    EXPECT_THAT(bodies(from), IsEmpty());
}

// ---- details

TEST_F(BagPanelTest, ADynamicPackShowsItsOwnRecordAndListsExactlyItsItems)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    reveal(*page, 5);
    const auto pack = rowAt(*page, 5);
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->item()->itemid, 23010001);
    EXPECT_EQ(pack->itemIcon()->id(), BagItemRender::DYNAMIC_PACK_ICON);
    EXPECT_EQ(pack->tfName()->text(), "新手礼包");
    EXPECT_EQ(pack->tfDesc()->text(), "开启后获得以下物品");
    // Texts sit in the list's layers and not inside the row, so the row's own y is taken off
    // first. Row 5 starts at 1275 scaled units, which puts its name at 1294 and its description at
    // 1335.
    const double h = Constants::uiScale();
    EXPECT_DOUBLE_EQ(pack->tfName()->y() - pack->y(), 19 * h) << "placed in the list's layers";
    EXPECT_DOUBLE_EQ(pack->tfDesc()->y() - pack->y(), 60 * h);
    EXPECT_EQ(pack->upSkin(), "btn_open_upSkin");
    EXPECT_FALSE(pack->btnTenCi());

    tap(*pack->itemBgRed());
    const auto windows = open<qz::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->winType(), "libao");
    // The id -2 stands for silver, so this pack gives 5000 silver and two of item 24000101.
    EXPECT_THAT(contents(*windows[0]), ElementsAre("-2 x5000", "24000101 x2"));
}

TEST_F(BagPanelTest, DetailsByKind)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    deliver(bagOf(R"({"itemid": 23000201, "quantity": 1}, {"itemid": 23010001, "quantity": 1},
                     {"itemid": 25020001, "quantity": 1})"));
    run();
    const auto table = rowOf(*page, 23000201), vip = rowOf(*page, 23010001), chest = rowOf(*page, 25020001);
    ASSERT_TRUE(table && vip && chest);
    // A table pack: its items, then silver, then gold.
    tap(*table->itemBgRed());
    auto packs = open<qz::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_THAT(contents(*packs[0]), ElementsAre("24000093 x5", "24000053 x1", "-2 x300", "-1 x50"));
    closeAll();

    // The pack 23010001 from its table opens nothing; a touch that does not end, nothing.
    tap(*vip->itemBgRed());
    for (std::int32_t i = 0; i < page->list()->rowCount(); ++i) {
        if (rowAt(*page, i) == chest) reveal(*page, i); // the row shown whole
    }
    touch(*chest->itemBgRed(), "began");
    run();
    // One check covers both steps above: the pack's tap and the chest's touch that has only begun.
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());

    // Any other kind: the item window over the row object, when the touch ends.
    touch(*chest->itemBgRed(), "ended");
    run();
    const auto infos = open<qz::ui::displays::bag::ItemInfoWindow>();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0]->itemId(), 25020001);

    // Name, description and icon take no touches; the frame does.
    EXPECT_FALSE(chest->tfName()->touchable());
    EXPECT_FALSE(chest->tfDesc()->touchable());
    EXPECT_FALSE(chest->itemIcon()->touchable());
    EXPECT_TRUE(chest->itemBgRed()->touchable());
}

TEST_F(BagPanelTest, DetailsStopAListStillMoving)
{
    const auto page = visit();
    ASSERT_TRUE(page && page->list());
    const auto list = page->list();
    ASSERT_TRUE(list->scroller());
    // Only the vertical position gets a target, with NaN in the horizontal place.
    list->scroller()->throwTo(base::NaN, list->maxVerticalScrollPosition(), 2);
    pass(300);
    const double moving = list->verticalScrollPosition();
    ASSERT_GT(moving, 0);
    // The list must be under way and not yet at its end, or stopping it would prove nothing.
    ASSERT_LT(moving, list->maxVerticalScrollPosition());
    // The division is cut to a whole row: a position of 600 scaled units over steps of 255 gives
    // 2.35, so row 2.
    const auto moving_row = rowAt(*page, std::int32_t(moving / step(*page))); // the row at the top
    ASSERT_TRUE(moving_row);
    ASSERT_EQ(moving_row->layerScrollContainer(), list);
    touchEnded(moving_row->itemBgRed());
    // The kind of window depends on the row found at the top. Packs sort ahead of chests, so early
    // in the throw it is a pack; a longer wait or another bag could bring up a chest, which opens
    // an ItemInfoWindow instead.
    ASSERT_EQ(open<qz::ui::displays::bag::LiBaoInfoWindow>().size(), 1u);
    run(1);
    const double stopped = list->verticalScrollPosition();
    // A list that had already reached its end would also keep still, so the stop must come short
    // of it.
    ASSERT_LT(stopped, list->maxVerticalScrollPosition());
    pass(500);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), stopped);
}

// ---- roads on the stand-in

TEST_F(BagPanelTest, AChestOpenedShowsItsResultAndTenOpenedTheTenfoldHeadline)
{
    const auto page = visit();
    ASSERT_TRUE(page);
    reveal(*page, 9);
    const auto chest = rowAt(*page, 9);
    ASSERT_TRUE(chest);
    ASSERT_EQ(chest->item()->itemid, 25020001);
    tap(*chest->itemBgRed());
    const auto details = open<qz::ui::displays::bag::ItemInfoWindow>();
    ASSERT_EQ(details.size(), 1u);
    ASSERT_TRUE(details[0]->leftButton()) << "the window's own use";

    // The use from the item window over the row.
    const std::size_t from = traces.size();
    tap(*details[0]->leftButton());
    // Use from the item window sends the same request as the row's own button.
    EXPECT_THAT(bodies(from), ElementsAre(R"(7/2 {"itemid":25020001,"data":null})"));
    answer(7, 2, R"({"itemid": 25020001, "data": null})");
    run();
    EXPECT_TRUE(open<qz::ui::displays::bag::ItemInfoWindow>().empty()) << "the item window closed";
    auto results = open<qz::ui::displays::bag::BaoXiangInfoWindow>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]->isTenCi());
    // The first result is closed so that the count of one further down can only mean the new
    // window.
    closeAll();

    // The answer caused a rebuild, so `chest` belongs to the replaced list and the row is fetched
    // again at the same index.
    const auto rebuilt = rowAt(*page, 9);
    ASSERT_TRUE(rebuilt) << "rebuilt where the list was";
    EXPECT_EQ(rebuilt->tfNum()->text(), "数量：5") << "the chest's count from the update";
    tap(*rebuilt->btnTenCi());
    answer(7, 6, R"({"itemid": 25020001, "count": 10})");
    run();
    results = open<qz::ui::displays::bag::BaoXiangInfoWindow>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->isTenCi());
}

} // namespace
} // namespace ui_test
