// The equipment bag page "0102" on the interface root, over the real data managers, the content's
// tables and atlases and the stand-in's answers (one stand-in world for the whole case, so that the
// bag after a smelt lacks the smelted piece): its tab layouts, the lists and toggles of each tab,
// quick select and confirm of the smelt tab, the smelt reply, the smelt rows, the page cache, and
// the result pop-up's text.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/dat/DatTool.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/EquipListRender.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/chongzhu/FenJieListRender.h"
#include "qz/ui/displays/chongzhu/FenJieResultPopWindow.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/equip/EquipPage.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using qz::common::Constants;
using qz::ui::displays::chongzhu::FenJieListRender;
using qz::ui::displays::chongzhu::FenJieResultPopWindow;
using qz::ui::displays::equip::EquipPage;
using qz::ui::displays::pop::NoticePopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Rows = std::vector<std::shared_ptr<FenJieListRender>>;

// Nothing is answered on its own here: a request the page sends is only traced, and its answer
// arrives when the test calls reply(). A test can therefore look at the page between asking and
// answering. Helpers read the page, the list and the data manager afresh, because a delivery may
// replace the list's records and rows.
class EquipPageTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        for (const char* atlas : {"ui_disciple", "ui_selectlist", "ui_tab", "ui_popupwindow2"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"ZhuangBei", "ZhuangBei_advance", "FuZhu"}) putContentTable(tmp / "storage", table);
        // The cases start from the five-tab layout. The switch is a global value that outlives the
        // test, so TearDown puts it back to off for the next one.
        recast(true);
        // A new world for each test: a smelt or merge changes the world's bag, and the next test
        // must find all the pieces again.
        world.emplace(fixtures);
    }
    void TearDown() override
    {
        closeAll();
        recast(false);
        PkFixture::TearDown();
    }
    static void recast(bool on) { qz::common::SwitchConfig::values().openRecast = on; }
    static qz::ui::data::EquipDataManager& equip() { return *qz::ui::data::manager<qz::ui::data::EquipDataManager>(); }

    // The stand-in world's answer to (module, action) with the request object, as it arrives.
    void reply(int module, int action, const char* request = "{}")
    {
        // The world keeps what it did: after an answered 5/15 its next 5/1 lacks the smelted
        // piece. Asking in another order gives another bag.
        const auto answered = world->answerHttp(module, action, "127.0.0.1", 1, base::Json::parse(request));
        // A failed ASSERT leaves only this helper, not the test that called it, so the later
        // failures of that test may follow from this one.
        ASSERT_TRUE(answered.error.empty()) << answered.error;
        // One answer body is an array that can hold several messages. Each goes through the game
        // client's own dispatch, so managers and page hear of it as they would in play.
        base::Json::parse(answered.body).forEachElement([](const base::Value& message) {
            qz::game::GameClient::inst().client()->dispatchMessage(message);
        });
        run();
    }

    static std::shared_ptr<EquipPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<EquipPage>(pages.pageAt(i))) return found;
        }
        // Null when another page is on the board. Callers assert on it before they use the page.
        return nullptr;
    }
    // "0102" over the stand-in's bag, on tab `tab`.
    std::shared_ptr<EquipPage> opened(std::int32_t tab = 0)
    {
        // The bag is stored before the page opens, so the page lists at once instead of asking for
        // 5/1. A test of the empty state has to call go() itself.
        reply(5, 1);
        go("0102");
        const auto shown = page();
        EXPECT_TRUE(shown);
        // Tab 0 is the one a new page starts on, so only the others are tapped.
        if (shown && tab != 0) select(*shown, tab);
        return shown;
    }
    void select(const EquipPage& shown, std::int32_t tab) { tapTab(*shown.tabPanel(), tab); }
    static std::size_t tabCount(const EquipPage& shown) { return shown.tabPanel()->btns().size(); }

    // The rows the list has made, in row order.
    template <class Row = FenJieListRender>
    static std::vector<std::shared_ptr<Row>> rows(const EquipPage& shown)
    {
        std::vector<std::shared_ptr<Row>> out;
        const auto count = shown.list()->dataProvider() ? shown.list()->dataProvider()->length() : 0;
        for (std::int32_t i = 0; i < count; ++i) {
            // An index without a render, or with a render of another class, is left out. The
            // result can be shorter than the data, and it is empty when the tab uses another kind
            // of row, which is how the tests tell the kinds apart.
            if (auto row = std::dynamic_pointer_cast<Row>(shown.list()->getRenderByIndex(i))) out.push_back(row);
        }
        return out;
    }
    // The uids of the list's records, in order.
    static std::vector<std::string> listed(const EquipPage& shown)
    {
        std::vector<std::string> out;
        const auto& items = shown.list()->dataProvider();
        // Reads the records and not the rows, so pieces scrolled out of view count too. A list
        // without a provider gives an empty result.
        for (std::int32_t i = 0; items && i < items->length(); ++i)
            out.push_back(items->getItemAt(i).get("uid").toString());
        return out;
    }
    static std::vector<std::string> selection()
    {
        std::vector<std::string> out;
        // The selection lives in the data manager, shared by the rows, quick select and confirm.
        // Its order is the order of ticking, which is also the order sent to the server.
        equip().equipFenJieIds.forEachElement([&](const base::Value& uid) { out.push_back(uid.toString()); });
        return out;
    }
    // The row of that uid, scrolled into view; null when the list has none.
    std::shared_ptr<FenJieListRender> rowOf(const EquipPage& shown, const std::string& uid)
    {
        const auto uids = listed(shown);
        const auto at = std::find(uids.begin(), uids.end(), uid);
        if (at == uids.end()) return nullptr;
        // The list may not have made a row for a record out of view, so the index comes from the
        // records, the list scrolls there, and only then is the row looked up by uid. This has a
        // side effect: a pre-marked row ticks itself when drawn, so calling rowOf() can change the
        // selection.
        shown.list()->scrollToDisplayIndex(std::int32_t(at - uids.begin()));
        run();
        for (const auto& row : rows(shown)) {
            if (row->data().get("uid").toString() == uid) return row;
        }
        return nullptr;
    }
    static base::Rectangle frameOf(const std::shared_ptr<engine::display::Image>& image)
    {
        // Icons are compared by their region in the atlas, since two images of the same picture
        // are different objects. No image, or a texture that is not a part of an atlas, gives an
        // empty rectangle.
        const auto sub = image ? std::dynamic_pointer_cast<engine::textures::SubTexture>(image->texture()) : nullptr;
        return sub ? sub->clipping() : base::Rectangle();
    }
    // Must stay declared before world: members are destroyed in reverse order, so the fixtures
    // then outlive the world that refers to them.
    const tools::standin::Fixtures fixtures{
        {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"}};
    std::optional<tools::standin::GameModules> world; // holds the fixtures by reference
};

// ---- layouts

TEST_F(EquipPageTest, FiveTabsWithRecastThreeWithoutAndTheirLists)
{
    auto shown = opened();
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 5u);
    EXPECT_EQ(equip().equipOperateFromPage(), "0102");
    EXPECT_TRUE(rows<qz::ui::components::listRender::EquipListRender>(*shown).size() > 0);
    EXPECT_TRUE(shown->toggle(0)->isSelect()) << "all, the category at first";
    EXPECT_EQ(qz::ui::common::ScreenAtlases::of("EquipPage"), shown->getAtlas(EquipPage::ATLAS));
    EXPECT_EQ(qz::ui::common::ScreenAtlases::of(FenJieListRender::SELECT_ATLAS),
              shown->getAtlas(EquipPage::SELECT_ATLAS));

    // Going to another page takes this one off the board. With the guide unfinished it is
    // disposed, and its atlases must leave the shared registry with it.
    go("0517");
    EXPECT_TRUE(shown->disposed()) << "the guide is not finished: not kept";
    EXPECT_FALSE(qz::ui::common::ScreenAtlases::of("EquipPage"));
    EXPECT_FALSE(qz::ui::common::ScreenAtlases::of(FenJieListRender::SELECT_ATLAS)) << "both forgotten";

    // The first page is gone, so the next open builds a new one, and that one lays out its tabs
    // with the switch off.
    recast(false);
    reply(5, 7);
    // Tab 2 holds the fragments in this layout; with five tabs they are on tab 4. The fragment bag
    // was delivered just before, so the tab has records at once.
    shown = opened(2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 3u);
    EXPECT_EQ(rows<qz::ui::components::listRender::EquipFragmentListRender>(*shown).size(),
              std::size_t(shown->list()->dataProvider()->length()));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(shown->toggle(i)->visible());
    EXPECT_TRUE(shown->title()->visible());
    EXPECT_FALSE(shown->xuanShiJianBtn()->visible() || shown->queDingBtn()->visible());
    EXPECT_EQ(shown->list()->height(), Constants::MainBoardHeight - shown->list()->y() - 45) << "45 s";
    // The kind is the tab index less one in this layout too: 2 - 1 = 1.
    EXPECT_EQ(equip().selectType, 1);
}

// Walks one page through its tabs, so each case also checks what the tab before it left behind.
TEST_F(EquipPageTest, TabChangesSetTheKindTheMarginsAndTheButtons)
{
    const auto shown = opened();
    ASSERT_TRUE(shown);
    const double y = shown->list()->y();
    const double bottom = Constants::MainBoardHeight;
    struct Case {
        std::int32_t tab;
        double margin;
        bool buttons;
    };
    // The order matters. Tab 4 does not set a height, so right after tab 3 it still has the margin
    // of 145, with the buttons hidden; tab 2 then goes back to 45. Tab 3 comes twice to show that
    // its layout returns after a plain tab.
    for (const Case& c : {Case{3, 145, true}, Case{1, 45, false}, Case{3, 145, true}, Case{4, 145, false},
                          Case{2, 45, false}, Case{0, 45, false}}) {
        SCOPED_TRACE(c.tab);
        select(*shown, c.tab);
        EXPECT_EQ(equip().selectType, c.tab - 1);
        EXPECT_EQ(shown->list()->height(), bottom - y - c.margin) << "the fragment tab keeps the height it had";
        EXPECT_EQ(shown->xuanShiJianBtn()->visible(), c.buttons);
        EXPECT_EQ(shown->queDingBtn()->visible(), c.buttons);
        if (c.buttons) {
            // With the margin of 145 the list ends 145 above the board's bottom, so the buttons
            // stand at 135 above it.
            EXPECT_EQ(shown->xuanShiJianBtn()->y(), y + shown->list()->height() + 10);
            EXPECT_EQ(shown->queDingBtn()->y(), shown->xuanShiJianBtn()->y());
            EXPECT_THAT(selection(), IsEmpty());
        }
    }
    EXPECT_FALSE(shown->sellBtn()->parent()) << "made, never shown";

    // Every delivery refreshes the tab shown: a fragment bag on tab 0 lists tab 0 again.
    const auto before = shown->list()->dataProvider();
    reply(5, 7);
    // The refresh sets a new collection on the list even though the pieces are the same.
    EXPECT_NE(shown->list()->dataProvider(), before);
    EXPECT_FALSE(rows<qz::ui::components::listRender::EquipListRender>(*shown).empty());
}

// The page asks for what its tab lacks, stays empty until the delivery, and refreshes the tab
// shown on any of the two bags.
TEST_F(EquipPageTest, WithoutABagTheBagIsAskedForAndWithoutFragmentsTheFragments)
{
    // Marks the end of the trace so far; bodies(from) then gives the requests sent since, as
    // "module/action request".
    std::size_t from = traces.size();
    go("0102");
    const auto shown = page();
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ElementsAre("5/1 {}")) << "once";
    EXPECT_FALSE(shown->list()->dataProvider()) << "nothing listed yet";
    EXPECT_TRUE(shown->title()->visible());
    EXPECT_FALSE(shown->toggle(0)->isSelect());

    // A fragment bag refreshes the tab shown: without a bag its list is asked for again.
    from = traces.size();
    reply(5, 7);
    EXPECT_THAT(bodies(from), ElementsAre("5/1 {}"));
    EXPECT_FALSE(shown->list()->dataProvider());

    // The 5/7 answer above stored a fragment bag. It is cleared here, or tab 4 would list it and
    // ask for nothing.
    qz::ui::data::ManagerSupport::save("FragmentBagData", nullptr);
    from = traces.size();
    select(*shown, 4);
    EXPECT_THAT(bodies(from), ElementsAre("5/7 {}"));
    reply(5, 7);
    EXPECT_TRUE(shown->list()->dataProvider()) << "the delivery refreshes the page";
}

// The tap only sends 5/6. The spent fragments, the piece and its panel come with the answer, so
// each pass goes from tap to request, reply, effect and result.
TEST_F(EquipPageTest, AFragmentMergeSpendsTheFragmentsAndBringsThePiece)
{
    using qz::ui::components::listRender::EquipFragmentListRender;
    reply(5, 7);
    const auto shown = opened(4);
    ASSERT_TRUE(shown);
    // Both rows hold enough: 苦无 needs 15 of its 20, 青锋剑 has no count to reach.
    for (const auto& [fragment, left] :
         std::vector<std::pair<std::int32_t, const char*>>{{13000105, "5"}, {13000301, ""}}) {
        SCOPED_TRACE(fragment);
        std::shared_ptr<EquipFragmentListRender> row;
        // The row is looked up anew in every pass, as the merge before it has refreshed the list.
        for (const auto& r : rows<EquipFragmentListRender>(*shown)) {
            if (r->data().get("id").toInt() == fragment) row = r;
        }
        ASSERT_TRUE(row && row->btn() && row->btn()->visible());
        const std::size_t from = traces.size();
        tap(*row->btn());
        const std::string request = "{\"fragmentId\":" + std::to_string(fragment) + "}";
        EXPECT_THAT(bodies(from), ElementsAre("5/6 " + request));
        reply(5, 6, request.c_str());
        run(600); // the merge effect plays over the page to its end
        // Stays empty when no row has the id any more, which is what the second case expects. The
        // first keeps its row with 20 - 15 = 5.
        std::string shownLeft;
        for (const auto& r : rows<EquipFragmentListRender>(*shown)) {
            if (r->data().get("id").toInt() == fragment) shownLeft = r->data().get("count").toString();
        }
        EXPECT_EQ(shownLeft, left) << "the row counts what the merge left (none: the row is gone)";
        bool made = false;
        const auto bag = qz::ui::data::ManagerSupport::stored<qz::net::data::player::EquipBagData>("EquipBagData");
        ASSERT_TRUE(bag);
        for (const auto& piece : bag->equips)
            made |= piece && piece->itemid == fragment + 9000000 && piece->teamMember == -1;
        EXPECT_TRUE(made) << "the piece made is in the bag";
        EXPECT_EQ(open<qz::ui::displays::equip::EquipInfoPanel>().size(), 1u) << "and shown once its effect ends";
        // The panel must be closed before the next pass, which again expects exactly one.
        closeAll();
    }
}

// ---- smelting

TEST_F(EquipPageTest, QuickSelectTakesTheFirstTenRowsOfLowGradesWithoutAccessories)
{
    // The first ten rows run from eq-2 to eq-4. Of these eq-10 and eq-11 are accessories, and
    // eq-7, eq-8 and eq-4 show grade 2 or better, a lower number being a better grade. That leaves
    // five.
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    EXPECT_THAT(listed(*shown), ElementsAre("eq-2", "eq-10", "eq-6", "eq-15", "eq-14", "eq-11", "eq-3", "eq-7", "eq-8",
                                            "eq-4", "eq-12", "eq-13", "eq-5", "eq-9"))
        << "unworn, lowest grades first";
    tap(*shown->xuanShiJianBtn());
    EXPECT_THAT(selection(), ElementsAre("eq-2", "eq-6", "eq-15", "eq-14", "eq-3"));
    // Five were selected, so the list moves by 3 rows of 165, to 495.
    EXPECT_EQ(shown->list()->verticalScrollPosition(), 3 * 165) << "|5 - 2| rows";
    // Drawn, the rows the builder pre-marked tick themselves: grade 3 at advance 5 (shown grade 2)
    // joins; grade 2 at advance 5 (shown grade 1) neither.
    const auto marked = rowOf(*shown, "eq-7");
    EXPECT_THAT(selection(), ElementsAre("eq-2", "eq-6", "eq-15", "eq-14", "eq-3", "eq-7"));
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->isselected());
    EXPECT_TRUE(marked->check()->selected());
    const auto unmarked = rowOf(*shown, "eq-8");
    ASSERT_TRUE(unmarked);
    EXPECT_FALSE(unmarked->isselected());
}

// The scroll is the distance between the number selected and 2, in rows, but only when something
// was selected.
TEST_F(EquipPageTest, QuickSelectScrollsByWhatItSelected)
{
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    struct Case {
        const char* what;
        const char* equips;
        double scroll;
    };
    const auto piece = [](const char* uid, int id) {
        return std::string(R"({"uid": ")") + uid + R"(", "itemid": )" + std::to_string(id) +
               R"(, "strength": 1, "teamMember": -1})";
    };
    // Accessories only select nothing and set no scroll; two weapons select two and scroll to 0.
    for (const Case& c : {Case{"none", "22030041", 0}, Case{"two", "22010041", 0}}) {
        SCOPED_TRACE(c.what);
        std::string bag = piece("p-1", std::stoi(c.equips)) + "," + piece("p-2", std::stoi(c.equips));
        // Twelve accessories follow the two pieces, so the bag holds more than the ten rows quick
        // select looks at and nothing else in it can be selected.
        for (int i = 0; i < 12; ++i) bag += "," + piece(("x-" + std::to_string(i)).c_str(), 22030031);
        qz::ui::data::ManagerSupport::deliver("EquipBagData", base::Json::parse(R"({"equips": [)" + bag + "]}"));
        run();
        tap(*shown->xuanShiJianBtn());
        EXPECT_EQ(shown->list()->verticalScrollPosition(), c.scroll) << "none: not |0 - 2| rows";
        EXPECT_EQ(selection().size(), std::string(c.what) == "none" ? 0u : 2u);
    }
}

// Confirm has three outcomes: a notice when nothing is ticked, a request at once for low-grade
// weapons and armour, and a question first when one piece of the selection is of another sort.
TEST_F(EquipPageTest, ConfirmTellsAsksOrSends)
{
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    std::size_t from = traces.size();
    tap(*shown->queDingBtn());
    EXPECT_TRUE(noticeShown("请选择一件装备"));
    EXPECT_THAT(bodies(from), IsEmpty());

    // Grade 4 and 3 weapons and armour go at once.
    for (const char* uid : {"eq-2", "eq-3"}) {
        const auto row = rowOf(*shown, uid);
        ASSERT_TRUE(row);
        tap(*row->bg());
    }
    // Taken after the ticks, so that only the confirm is counted.
    from = traces.size();
    tap(*shown->queDingBtn());
    EXPECT_THAT(open<NoticePopWindow>(), IsEmpty());
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/15 {"equips":["eq-2","eq-3"]})"));

    // An accessory, a grade-2 piece, or a uid the bag no longer has asks first.
    struct Case {
        const char* what;
        const char* uid;
    };
    for (const Case& c : {Case{"a grade-4 accessory", "eq-10"}, Case{"grade 2 advanced to 1", "eq-8"},
                          Case{"grade 2", "eq-4"}, Case{"a piece gone", "eq-99"}}) {
        SCOPED_TRACE(c.what);
        // Written into the manager without tapping rows: eq-99 is in no list and could not be
        // ticked. The plain eq-2 beside it shows that a single doubtful uid is enough to ask.
        equip().equipFenJieIds = base::Value::array({"eq-2", c.uid});
        from = traces.size();
        tap(*shown->queDingBtn());
        const auto asked = open<NoticePopWindow>();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]->titleField()->text(), "提示");
        EXPECT_EQ(asked[0]->desc()->text(), "是否确定分解A级以上装备或者饰品？");
        EXPECT_THAT(bodies(from), IsEmpty());
        tap(*asked[0]->exitButton());
        EXPECT_THAT(open<NoticePopWindow>(), IsEmpty()) << "cancel closes";
        EXPECT_THAT(bodies(from), IsEmpty());
        EXPECT_THAT(selection(), ElementsAre("eq-2", c.uid)) << "cancel keeps the ticks";
    }
    // Cancel kept the last case's selection, eq-2 and eq-99, so confirm asks once more. Accepting
    // sends both uids, even the one the bag lacks.
    tap(*shown->queDingBtn());
    from = traces.size();
    // The start of the touch is enough for OK to send; no end of the touch is needed.
    touch(*open<NoticePopWindow>()[0]->okButton(), "began");
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(5/15 {"equips":["eq-2","eq-99"]})"));

    // A category change in the smelt tab empties the selection.
    tap(*shown->toggle(1));
    EXPECT_TRUE(shown->toggle(1)->isSelect());
    EXPECT_FALSE(shown->toggle(0)->isSelect());
    EXPECT_EQ(shown->typeIndex(), 0);
    EXPECT_THAT(selection(), IsEmpty());
    EXPECT_THAT(listed(*shown), ElementsAre("eq-2", "eq-14", "eq-3", "eq-4", "eq-5")) << "weapons";
}

// Follows one piece from tick to the new bag. The page does not take the piece out by itself: it
// asks for the bag again and lists what comes.
TEST_F(EquipPageTest, TheSmeltCycleOnTheStandIn)
{
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    const auto row = rowOf(*shown, "eq-2");
    ASSERT_TRUE(row);
    tap(*row->bg());
    EXPECT_THAT(selection(), ElementsAre("eq-2"));
    tap(*shown->queDingBtn());
    // Set after the confirm, so its 5/15 is left out and only the request the smelt reply causes
    // is seen.
    std::size_t from = traces.size();
    reply(5, 15, R"({"equips": ["eq-2"]})");
    const auto results = open<FenJieResultPopWindow>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->titleField()->text(), "熔炼结果");
    EXPECT_EQ(results[0]->textField()->text(), "熔炼装备1件\n\n获得：回血丹:3 熔炼精华:1 \n银币：400");
    EXPECT_THAT(bodies(from), ElementsAre("5/1 {}")) << "the bag asked again";
    reply(5, 1);
    const auto after = listed(*shown);
    EXPECT_THAT(after, ElementsAre("eq-10", "eq-6", "eq-15", "eq-14", "eq-11", "eq-3", "eq-7", "eq-8", "eq-4", "eq-12",
                                   "eq-13", "eq-5", "eq-9"))
        << "without the piece smelted";
    // The uids smelted must leave the selection, or the next confirm would send them again.
    EXPECT_THAT(selection(), IsEmpty());
    for (const auto& row : rows(*shown)) EXPECT_FALSE(row->isselected());

    // OK closes.
    tap(*results[0]->okButton());
    EXPECT_THAT(open<FenJieResultPopWindow>(), IsEmpty());
}

// ---- rows

TEST_F(EquipPageTest, ARowTicksAndUnticksAndItsIconOpensTheDetails)
{
    // A row has two backgrounds, of which one shows at a time, so ticking taps bg and unticking
    // taps bgselect.
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    const auto row = rowOf(*shown, "eq-3");
    ASSERT_TRUE(row && row->bg() && row->bgselect() && row->check());
    EXPECT_EQ(row->height(), 150);
    tap(*row->bg());
    EXPECT_TRUE(row->isselected());
    EXPECT_TRUE(row->bgselect()->visible());
    EXPECT_FALSE(row->bg()->visible());
    EXPECT_TRUE(row->check()->selected());
    // The tick is also written into the record, so it is not held by the row alone.
    EXPECT_TRUE(row->data().get("itemSelected").toBool());
    tap(*row->bgselect());
    EXPECT_FALSE(row->isselected());
    EXPECT_TRUE(row->bg()->visible());
    EXPECT_FALSE(row->bgselect()->visible());
    EXPECT_THAT(selection(), IsEmpty());
    tap(*row->check());
    EXPECT_THAT(selection(), ElementsAre("eq-3")) << "the box ticks too";
    // Setting a ticked row again must not add its uid a second time, or the request would name the
    // piece twice.
    row->setIsselected(true);
    EXPECT_THAT(selection(), ElementsAre("eq-3")) << "once";

    tap(*row->cell());
    const auto panels = open<qz::ui::displays::equip::EquipInfoPanel>();
    ASSERT_EQ(panels.size(), 1u);
    // The icon lies within the row, but its tap must not reach the row's own tick.
    EXPECT_TRUE(row->isselected()) << "the tick as it was";
    panels[0]->closeWindow();
    run();
    // The switch is looked at when the icon is tapped: the same row now opens the other pop-up. It
    // is global, so it goes off again right after the tap.
    qz::common::SwitchConfig::values().openBaoShi = true;
    tap(*row->cell());
    qz::common::SwitchConfig::values().openBaoShi = false;
    EXPECT_EQ(open<qz::ui::displays::baoshi::GemstoneItemInfoPopWindow>().size(), 1u);
    closeAll();

    // A record that comes marked ticks its row, its uid once in the selection.
    base::Value marked = qz::ui::data::ManagerSupport::copyOf(row->data());
    // Marks a copy, so the record held by the list is not changed.
    marked.set("itemSelected", true);
    // Holds the old icon past setData(), to see that it was taken off its parent and not left
    // under the new one.
    const auto replaced = row->cell();
    row->setData(marked);
    EXPECT_TRUE(row->isselected());
    EXPECT_THAT(selection(), ElementsAre("eq-3"));
    EXPECT_FALSE(replaced->parent()) << "the replaced icon is gone";
}

// The grade shown is the one after advancing, so eq-7, a grade 3 piece at advance 5, has the icon
// of grade 2.
TEST_F(EquipPageTest, ARowShowsGradeBadgeAndWearer)
{
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    const auto gradeIcon = [](int g) {
        return qz::ui::components::cellPictures::icon("icon_apt_" + std::to_string(g), false);
    };
    const auto badge = [](int level) {
        return qz::ui::components::cellPictures::refine("dengjie_" + std::to_string(level), false);
    };
    struct Case {
        const char* uid;
        int grade;
        int refine; // 0: no badge
    };
    for (const Case& c :
         {Case{"eq-14", 3, 0}, Case{"eq-7", 2, 0}, Case{"eq-4", 2, 3}, Case{"eq-5", 1, 10}, Case{"eq-9", 1, 0}}) {
        SCOPED_TRACE(c.uid);
        const auto row = rowOf(*shown, c.uid);
        ASSERT_TRUE(row);
        EXPECT_EQ(frameOf(row->qualityIcon()), frameOf(gradeIcon(c.grade)));
        if (c.refine) {
            // A missing badge would give an empty rectangle in frameOf(), so its presence is
            // asserted before the regions are compared.
            ASSERT_TRUE(row->jinglianIcon());
            EXPECT_EQ(frameOf(row->jinglianIcon()), frameOf(badge(c.refine)));
        } else {
            EXPECT_FALSE(row->jinglianIcon());
        }
        EXPECT_EQ(row->stateTxt()->text(), "");
        EXPECT_EQ(row->height(), 150);
    }
    const auto row = rowOf(*shown, "eq-2");
    ASSERT_TRUE(row);
    // The smelt tab lists unworn pieces, so a worn record is made from a copy and given to the row
    // directly.
    base::Value worn = qz::ui::data::ManagerSupport::copyOf(row->data());
    worn.set("teamMember", 1);
    worn.set("teamMemberName", "鸣风");
    row->setData(worn);
    EXPECT_EQ(row->stateTxt()->text(), "已装备于鸣风");
}

// ---- cache

TEST_F(EquipPageTest, BackFromTheCacheKeepsTabAndCategory)
{
    // A page is kept only once the guide is finished; without this line go("0517") would dispose
    // it, as the layout test shows.
    finishGuide();
    const auto shown = opened(3);
    ASSERT_TRUE(shown);
    tap(*shown->toggle(2));
    go("0517");
    ASSERT_FALSE(shown->disposed()) << "kept";
    std::size_t from = traces.size();
    go("0102");
    // The very same page object comes back, with its tab and category, and lists from the stored
    // bag without a request.
    EXPECT_EQ(page(), shown);
    EXPECT_EQ(shown->tabPanel()->selectIndex(), 3);
    EXPECT_EQ(shown->typeIndex(), 1);
    EXPECT_TRUE(shown->toggle(2)->isSelect());
    EXPECT_THAT(bodies(from), IsEmpty()) << "the stored bag";
    EXPECT_THAT(listed(*shown), ElementsAre("eq-6", "eq-15", "eq-7", "eq-8", "eq-9"));

    select(*shown, 4);
    go("0517");
    // Tapping tab 4 has already asked for the fragments once, and nobody answered. Counting starts
    // after that, so this is the request made by coming back.
    from = traces.size();
    go("0102");
    EXPECT_THAT(bodies(from), ElementsAre("5/7 {}")) << "no fragment bag stored";
}

// ---- the result

TEST(FenJieResultText, CountsItemsThreeToALineAndTheSilver)
{
    // Needs no page: text() works on the reply alone. No item table is loaded here, so an item
    // shows its id in place of a name, as in "1:2" for two of item 1.
    struct Case {
        const char* what;
        const char* reply;
        const char* text;
    };
    // Each item ends with a space and every third one also with a line break; the silver then
    // starts on a line of its own. Exactly three items therefore leave an empty line before it,
    // while four put "4:9 " on a second line. Missing equips count as 0, and missing items leave
    // the list blank.
    for (const Case& c : {
             Case{"two items", R"({"equips": ["a", "b", "c"], "items": [{"itemid": 1, "quantity": 2},
                                   {"itemid": 2, "quantity": 1}], "yinbi": 500})",
                  "熔炼装备3件\n\n获得：1:2 2:1 \n银币：500"},
             Case{"no items", R"({"equips": ["a"], "yinbi": 20})", "熔炼装备1件\n\n获得：\n银币：20"},
             Case{"exactly three",
                  R"({"equips": [], "items": [{"itemid": 1, "quantity": 1}, {"itemid": 2, "quantity": 1},
                                       {"itemid": 3, "quantity": 1}], "yinbi": 0})",
                  "熔炼装备0件\n\n获得：1:1 2:1 3:1 \n\n银币：0"},
             Case{"four", R"({"equips": ["a"], "items": [{"itemid": 1, "quantity": 1}, {"itemid": 2, "quantity": 1},
                              {"itemid": 3, "quantity": 1}, {"itemid": 4, "quantity": 9}], "yinbi": 1})",
                  "熔炼装备1件\n\n获得：1:1 2:1 3:1 \n4:9 \n银币：1"},
             Case{"no equips", R"({"yinbi": 7})", "熔炼装备0件\n\n获得：\n银币：7"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FenJieResultPopWindow::text(base::Json::parse(c.reply)), c.text);
    }
}

} // namespace
} // namespace ui_test
