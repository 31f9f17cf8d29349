// The skill bag page "0103" on the interface root, over the real data managers, the content's
// tables and atlases and the stand-in's answers: the tab sets by level and switches, the grade
// filters, marking and trading in seals, deliveries on each tab, the page cache and the secret shop.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/SwitchConfig.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/components/QZTitlePanel1.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/skill/SkillPage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::components::listRender::SkillListRender;
using qz::ui::components::listRender::TaBenListRender;
using qz::ui::components::listRender::TaBenSuiPianListRender;
using qz::ui::displays::skill::SkillPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts with the guidao switch on, the study switch off, the guide finished and the
// page's atlases and tables in the temporary storage. Results are read three ways: from the page's
// own widgets, from the marks held in the shared skill manager, and from the requests traced since
// a remembered position.
class SkillPageTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        // These must be in storage before any test opens the page, which draws its atlas and the
        // skill and seal rows from them.
        for (const char* atlas : {"ui_disciple", "ui_tab", "ui_selectlist"}) putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Skill", "TuoBen"}) putContentTable(tmp / "storage", table);
        switches(true, false);
        finishGuide();
    }
    void TearDown() override
    {
        // Pages close first, while the switches and the base fixture they were built under are
        // still in place.
        closeAll();
        switches(false, false);
        PkFixture::TearDown();
    }
    // Sets both switches on every call, so a test that wants to change one must repeat the other.
    // The values are process-wide, which is why TearDown puts both back to false for the tests
    // that follow.
    static void switches(bool guidao, bool study)
    {
        qz::common::SwitchConfig::values().openGuidao = guidao;
        qz::common::SwitchConfig::values().openSkillXL = study;
    }
    static qz::ui::data::SkillDataManager& skills() { return *qz::ui::data::manager<qz::ui::data::SkillDataManager>(); }
    // Finds the page by its type among those on the page board; null when the board holds none.
    static std::shared_ptr<SkillPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<SkillPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // "0103" over the stand-in's skill bag (asked for first unless `stored` is false), on `tab`.
    std::shared_ptr<SkillPage> opened(std::int32_t tab = 0, bool stored = true)
    {
        // With `stored` false nothing is delivered here: the caller has either answered 6/1 itself
        // or wants the page to open without a bag.
        if (stored) {
            answer(6, 1);
            run();
        }
        go("0103");
        const auto shown = page();
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value. Callers therefore check the pointer again before using it.
        EXPECT_TRUE(shown);
        // Tab 0 is not tapped, so the page stays on the tab it opened with.
        if (shown && tab != 0) select(*shown, tab);
        return shown;
    }
    void select(const SkillPage& shown, std::int32_t tab) { tapTab(*shown.tabPanel(), tab); }
    static std::size_t tabCount(const SkillPage& shown) { return shown.tabPanel()->btns().size(); }
    // The rows' records' field `field`, in order.
    static std::vector<std::string> listed(const SkillPage& shown, const char* field = "uid")
    {
        std::vector<std::string> out;
        const auto& items = shown.list()->dataProvider();
        // A list without a data provider yields an empty result instead of failing.
        for (std::int32_t i = 0; items && i < items->length(); ++i)
            out.push_back(items->getItemAt(i).get(field).toString());
        return out;
    }
    // Collects the renderers of type Row in list order. An index with no renderer, or with one of
    // another type, is skipped, so the result can be shorter than the data; a non-empty result
    // also proves which kind of row the list is using.
    template <class Row>
    static std::vector<std::shared_ptr<Row>> rows(const SkillPage& shown)
    {
        std::vector<std::shared_ptr<Row>> out;
        const auto count = shown.list()->dataProvider() ? shown.list()->dataProvider()->length() : 0;
        for (std::int32_t i = 0; i < count; ++i) {
            if (auto row = std::dynamic_pointer_cast<Row>(shown.list()->getRenderByIndex(i))) out.push_back(row);
        }
        return out;
    }
    // Reads the manager's marks, not the rows' flags, so it shows what marking a row passed on.
    static std::vector<std::string> marks()
    {
        std::vector<std::string> out;
        skills().tanbenToBeSoldIds().forEachElement([&](const base::Value& uid) { out.push_back(uid.toString()); });
        return out;
    }
    // Marks the seal rows of these uids.
    static void mark(const SkillPage& shown, const std::vector<std::string>& uids)
    {
        // Goes by row order, not by the order of `uids`, and silently passes over a uid that has
        // no row at the moment. Tests check marks() afterwards to be sure that the marking took
        // place.
        for (const auto& row : rows<TaBenListRender>(shown)) {
            const std::string uid = row->data().get("uid").toString();
            if (std::find(uids.begin(), uids.end(), uid) != uids.end()) row->setIsselected(true);
        }
    }
    // True only if all four filters match `filters` and both buttons match `shopAndExchange`. A
    // mixed state fails for either value, so a false result doesn't mean that everything is in the
    // opposite state.
    static bool buttonsShown(const SkillPage& shown, bool filters, bool shopAndExchange)
    {
        for (std::size_t i = 0; i < 4; ++i) {
            if (shown.filter(i)->visible() != filters) return false;
        }
        return shown.shopButton()->visible() == shopAndExchange && shown.exchangeButton()->visible() == shopAndExchange;
    }
};

// ---- tab sets

TEST(SkillPageTabs, CountByLevelAndSwitches)
{
    struct Case {
        std::int32_t level;
        bool guidao, study;
        std::size_t tabs;
    };
    // Level 20 is the threshold, and the study switch adds its tab only on top of guidao: at level
    // 20 study alone gives 1 tab, guidao alone 3, both 4. At 19 both switches together still give
    // 1.
    for (const Case& c : {Case{19, true, true, 1}, Case{20, false, true, 1}, Case{20, true, false, 3},
                          Case{20, true, true, 4}, Case{80, true, false, 3}, Case{0, false, false, 1}}) {
        EXPECT_EQ(SkillPage::tabCount(c.level, c.guidao, c.study), c.tabs) << c.level << c.guidao << c.study;
    }
}

TEST_F(SkillPageTest, BelowLevelTwentyOneTabWithoutFiltersShopOrExchange)
{
    // The level has to be set before the page opens, since the tabs are counted when it is built.
    playerAt(19);
    const auto shown = opened();
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 1u);
    EXPECT_TRUE(buttonsShown(*shown, false, false));
    EXPECT_FALSE(rows<SkillListRender>(*shown).empty());
    EXPECT_TRUE(shown->titleSkin()->visible() && shown->title()->visible());
    EXPECT_EQ(shown->title()->text(), SkillPage::TITLE);
    EXPECT_EQ(qz::ui::common::ScreenAtlases::of("SkillPage"), shown->getAtlas(SkillPage::ATLAS));
    // The list fills the board from its own top down to a bottom margin, 45 when no shop and
    // exchange buttons are shown.
    EXPECT_EQ(shown->list()->height(), Constants::MainBoardHeight - shown->list()->y() - 45);
}

TEST_F(SkillPageTest, ThreeTabsAtTwentyAndTheirButtonsAndMargins)
{
    playerAt(20);
    const auto shown = opened();
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 3u);
    struct Case {
        std::int32_t tab;
        bool filters, shop;
        double margin;
    };
    // The page opens on tab 0, so the order 1, 2, 0 makes each case a real switch, and the last
    // one checks that the title comes back and the filters go. The seal tab's margin is 145, 100
    // more than the others, while the shop and exchange buttons are shown.
    for (const Case& c : {Case{1, true, true, 145}, Case{2, true, false, 45}, Case{0, false, false, 45}}) {
        SCOPED_TRACE(c.tab);
        select(*shown, c.tab);
        EXPECT_EQ(skills().skillPageSelectIndex, c.tab);
        EXPECT_TRUE(buttonsShown(*shown, c.filters, c.shop));
        EXPECT_EQ(shown->titleSkin()->visible(), c.tab == 0);
        EXPECT_EQ(shown->list()->height(), Constants::MainBoardHeight - shown->list()->y() - c.margin);
    }
}

TEST_F(SkillPageTest, TheFourthTabKeepsTheListHidesTheTitleAndTheBagsWereAskedFor)
{
    switches(true, true);
    answer(6, 1);
    run();
    // Taken after the bag was delivered, so only requests sent by opening the page and choosing
    // the tab are counted.
    const std::size_t from = traces.size();
    const auto shown = opened(1, false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 4u);
    const auto sent = bodies(from);
    EXPECT_THAT(sent, ::testing::Contains("8/1 {}")) << "no member bag stored";
    EXPECT_THAT(sent, ::testing::Contains("5/1 {}")) << "no equipment bag stored";
    // Kept to compare identity: a refill with equal rows in a new collection would fail the checks
    // below.
    const auto before = shown->list()->dataProvider();
    const double height = shown->list()->height();
    select(*shown, 3);
    EXPECT_EQ(shown->list()->dataProvider(), before) << "the seal rows stay";
    EXPECT_EQ(shown->list()->height(), height);
    EXPECT_FALSE(shown->titleSkin()->visible() || shown->title()->visible());
    EXPECT_TRUE(buttonsShown(*shown, true, true)) << "the seal tab's buttons stay";
    EXPECT_EQ(skills().skillPageSelectIndex, 3);

    const std::size_t at = traces.size();
    answer(6, 1);
    run();
    EXPECT_EQ(shown->list()->dataProvider(), before) << "a delivery on tab 3 refills nothing";
    EXPECT_THAT(bodies(at), IsEmpty());
}

// ---- filters and the trade-in

TEST_F(SkillPageTest, GradeFiltersKeepTheirGradeAcrossSealsAndFragments)
{
    const auto shown = opened(1);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->filter(0)->isSelect());
    EXPECT_THAT(listed(*shown, "apt"), ::testing::UnorderedElementsAre("A", "A", "B", "B", "C", "C", "D"))
        << "all grades";
    // A filter's position is one above the grade index it selects, position 0 being all grades.
    // Filter 1 gives index 0, grade A; filter 3 gives index 2, grade C. The captions run one grade
    // higher than the data.
    tap(*shown->filter(1));
    EXPECT_EQ(shown->selectAptType(), 0);
    EXPECT_THAT(listed(*shown, "apt"), ElementsAre("A", "A")) << "\"S级\" keeps grade A";
    EXPECT_TRUE(shown->filter(1)->isSelect() && !shown->filter(0)->isSelect());

    // The chosen filter outlives the tab switch, so the fragments open already narrowed to grade
    // A.
    select(*shown, 2);
    EXPECT_TRUE(shown->filter(1)->isSelect());
    EXPECT_FALSE(rows<TaBenSuiPianListRender>(*shown).empty());
    EXPECT_THAT(listed(*shown, "apt"), ElementsAre("A", "A"));
    tap(*shown->filter(3));
    EXPECT_THAT(listed(*shown, "apt"), ElementsAre("C")) << "\"B级\" keeps grade C";
}

TEST_F(SkillPageTest, ExchangeWithoutMarksTellsAndSendsNothing)
{
    const auto shown = opened();
    ASSERT_TRUE(shown);
    // Planted while the skill tab is showing, so the marks can only come out empty if entering the
    // seal tab clears them.
    skills().setTanbenToBeSoldIds(base::Value::array({"tb-stale"}));
    select(*shown, 1);
    EXPECT_THAT(marks(), IsEmpty()) << "entering the seal tab empties the marks";
    const std::size_t from = traces.size();
    tap(*shown->exchangeButton());
    run();
    EXPECT_TRUE(noticeShown(SkillPage::NOTHING_MARKED));
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(SkillPageTest, TwoMarkedSealsGoInOneRequestAndTheAnswerTakesTheSealAway)
{
    const auto shown = opened(1);
    ASSERT_TRUE(shown);
    // Two of the rows in view.
    mark(*shown, {"tb-7", "tb-4"});
    EXPECT_THAT(marks(), ElementsAre("tb-7", "tb-4"));
    const std::size_t from = traces.size();
    tap(*shown->exchangeButton());
    // Checked before run(), so the tap itself must have cleared the marks, after taking the uids
    // for the request.
    EXPECT_THAT(marks(), IsEmpty()) << "emptied before any answer";
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(6/14 {"tuids":["tb-7","tb-4"]})"));
    EXPECT_FALSE(noticeShown(SkillPage::NOTHING_MARKED));

    answer(6, 14);
    run();
    const auto uids = listed(*shown);
    EXPECT_EQ(std::find(uids.begin(), uids.end(), "tb-4"), uids.end()) << "the traded seal is gone";
    // An untraded seal must still be listed, or an emptied list would pass the check above.
    EXPECT_NE(std::find(uids.begin(), uids.end(), "tb-5"), uids.end());
    select(*shown, 2);
    EXPECT_THAT(listed(*shown, "quantity"), ::testing::Contains("6")) << "the fragments went up";
}

TEST_F(SkillPageTest, AMergeTakesTheFragmentsItSpentFromItsRow)
{
    const auto shown = opened(2);
    ASSERT_TRUE(shown);
    // The two rows in view that hold enough to merge: grade A needs ten, grade D one.
    for (const auto& [fragment, left] :
         std::vector<std::pair<std::int32_t, const char*>>{{14010001, "2"}, {14010013, "3"}}) {
        SCOPED_TRACE(fragment);
        std::shared_ptr<TaBenSuiPianListRender> row;
        for (const auto& r : rows<TaBenSuiPianListRender>(*shown)) {
            // Rows are looked up by item id on every pass, and again after the answer, so no
            // renderer from before a refill is relied on.
            if (r->data().get("itemid").toInt() == fragment) row = r;
        }
        ASSERT_TRUE(row && row->mergeBtn());
        const std::size_t from = traces.size();
        tap(*row->mergeBtn());
        // A seal's id is its fragment's id plus 14000000: fragment 14010001 merges into seal
        // 28010001.
        const std::string request = "{\"id\":" + std::to_string(fragment + 14000000) + "}";
        EXPECT_THAT(bodies(from), ElementsAre("6/17 " + request)) << "the whole seal's id";
        answer(6, 17, request.c_str());
        run();
        std::string shownLeft;
        for (const auto& r : rows<TaBenSuiPianListRender>(*shown)) {
            if (r->data().get("itemid").toInt() == fragment) shownLeft = r->data().get("quantity").toString();
        }
        // Twelve grade A fragments less ten leave 2, and four of grade D less one leave 3. Had the
        // row disappeared, `shownLeft` would be empty and the check would fail.
        EXPECT_EQ(shownLeft, left) << "the row counts what the merge left";
    }
}

TEST_F(SkillPageTest, AGradeChangeOnTheSealTabRebuildsUnmarked)
{
    const auto shown = opened(1);
    ASSERT_TRUE(shown);
    mark(*shown, {"tb-4"});
    ASSERT_THAT(marks(), ElementsAre("tb-4"));
    tap(*shown->filter(1));
    EXPECT_THAT(marks(), IsEmpty());
    // The marks in the manager and the flags on the rows are separate state, so both are checked
    // after the rebuild.
    for (const auto& row : rows<TaBenListRender>(*shown)) EXPECT_FALSE(row->isselected());
    const std::size_t from = traces.size();
    tap(*shown->exchangeButton());
    run();
    EXPECT_THAT(bodies(from), IsEmpty());
}

// ---- the cache, deliveries and the shop

TEST_F(SkillPageTest, FromTheCacheMarksEmptiedTabAndFilterKept)
{
    playerAt(19);
    auto shown = opened();
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 1u);
    go("01");
    ASSERT_FALSE(shown->disposed()) << "kept";
    // The higher level would earn three tabs, but the cached page isn't rebuilt and keeps its
    // single one.
    playerAt(40);
    go("0103");
    EXPECT_EQ(page(), shown) << "from the cache";
    EXPECT_EQ(tabCount(*shown), 1u) << "the tabs of the build";
    go("01");
    // Deleting the cached page is what forces a new build, which then counts the tabs for level
    // 40.
    qz::ui::common::UICacheManager2::getInstance().deletePage("0103");
    run();
    EXPECT_TRUE(shown->disposed());
    shown = opened(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(tabCount(*shown), 3u) << "earned tabs at the next build";
    tap(*shown->filter(2));
    mark(*shown, {"tb-5"});
    ASSERT_THAT(marks(), ElementsAre("tb-5"));
    go("01");
    // Returning to the cached page must refill from the stored bag, so no request may follow this
    // point.
    std::size_t from = traces.size();
    go("0103");
    EXPECT_EQ(page(), shown);
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_EQ(shown->tabPanel()->selectIndex(), 1);
    EXPECT_TRUE(shown->filter(2)->isSelect());
    EXPECT_EQ(shown->selectAptType(), 1);
    EXPECT_THAT(listed(*shown), ElementsAre("tb-5", "tb-1")) << "the stored bag, grade B";
    EXPECT_THAT(bodies(from), IsEmpty());

    go("01");
    // With the stored bag cleared, the same return from the cache has to ask for it, exactly once.
    handle().data()->saveClintData("SkillBagData", nullptr);
    from = traces.size();
    go("0103");
    EXPECT_THAT(bodies(from), ElementsAre("6/1 {}")) << "no bag stored";
}

TEST_F(SkillPageTest, TheShopButtonOpensTheSecretShopAndAsksForItsOffers)
{
    const auto shown = opened(1);
    ASSERT_TRUE(shown);
    const std::size_t from = traces.size();
    tap(*shown->shopButton());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0902");
    EXPECT_THAT(bodies(from), ::testing::Contains("17/5 {}"));
}

TEST_F(SkillPageTest, WithoutAStoredBagItAsks)
{
    const std::size_t from = traces.size();
    const auto shown = opened(0, false);
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ::testing::Contains("6/1 {}"));
    // Either no data provider or an empty one is accepted while the bag is still awaited.
    EXPECT_FALSE(shown->list()->dataProvider() && shown->list()->dataProvider()->length() > 0);
    // The page is left before it is deleted from the cache, and run() comes before the disposal
    // checks.
    go("01");
    qz::ui::common::UICacheManager2::getInstance().deletePage("0103");
    run();
    EXPECT_TRUE(shown->disposed());
    EXPECT_FALSE(qz::ui::common::ScreenAtlases::of("SkillPage")) << "forgotten on dispose";
}

} // namespace
} // namespace ui_test
