// The transfer road's two pickers on the interface root: the donor picker "01010104" (who is
// listed, the order and its toggle, the filter's rebuild, the empty hint, OK with and without a
// row) and the scroll picker the transfer page's scroll icon opens (before and after the item bag,
// use with and without the page, buy with and without the ingots, a held scroll of quantity 0, a
// scroll list shorter than three, its pool and chuangongPop at close).
#include "qz/ui/displays/team/GrowthPagesFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "qz/ui/displays/pop/RankPopWindow.h"
#include "qz/ui/displays/team/ChuanGongPopWindow.h"
#include "qz/ui/displays/team/DiscipleTransPage.h"
#include "qz/ui/displays/team/TransformSelectPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::team::ChuanGongPopWindow;
using qz::ui::displays::team::DiscipleTransPage;
using qz::ui::displays::team::TransformSelectPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The target 1001, a level-1 member, members in the line-up (10000003) and among the substitutes
// (10000004), and three free members above level 1.
constexpr const char* kBag = R"({"roles": [{"role_id": 1001, "level": 35}, {"role_id": 10000001, "level": 1},
    {"role_id": 10000002, "level": 2}, {"role_id": 10000003, "level": 5}, {"role_id": 10000004, "level": 7},
    {"role_id": 10000005, "level": 9}, {"role_id": 1002, "level": 30, "exp": 800}]})";
// formStates mixes role ids with other numbers. No role in kBag has id 0 or 1, so 10000004 is the
// only entry there that can take a member out of the picker's list.
constexpr const char* kTeam = R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10000003, "level": 5}}]},
    "formation": {"formStates": [1, 10000004, 0, 0, 0, 0, 0, 0]}})";

// Tests share one order: store the bags first, or answer the request later, then open a page
// through picker() or scrollPicker(), then mark traces.size() if only the requests of the next tap
// matter. The helpers write the role manager's selection fields, which the pages read, so a test
// that needs other values sets them after the helper or in a field the helper leaves alone.
class TransferPickersTest : public GrowthPagesFixture {
protected:
    void SetUp() override
    {
        GrowthPagesFixture::SetUp();
        auto team = base::make<qz::net::data::player::TeamRes>();
        ASSERT_TRUE(team->fromObject(base::Json::parse(kTeam)));
        data().saveClintData("teamRes", base::Value(team));
        // The filter's settings come from a static accessor, not from the test object, so they are
        // put in a known state before every test. The ascending orders expected below rest on
        // up_down being false.
        if (const auto rank = qz::ui::data::ListRank::of(0)) {
            rank->apts = "1111";
            rank->up_down = false;
        }
    }
    void TearDown() override
    {
        closeAll();
        // One test removes a record from the cached "TeShu" table. Dropping the caches here makes
        // the next test read the full table again.
        qz::common::dat::DatTool::clearCaches();
        qz::ui::common::Loading::hideLoading();
        GrowthPagesFixture::TearDown();
    }
    static qz::ui::data::BagDataManager& items() { return *qz::ui::data::manager<qz::ui::data::BagDataManager>(); }
    // ASSERT_TRUE returns from this helper only. A bag that fails to parse marks the test failed
    // but lets it run on, without the new bag stored.
    static void storeBag(const char* json)
    {
        auto bag = base::make<qz::net::data::player::RoleBagData>();
        ASSERT_TRUE(bag->fromObject(base::Json::parse(json)));
        data().saveClintData("RoleBagData", base::Value(bag));
    }
    static void storeItems(const char* json)
    {
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        ASSERT_TRUE(bag->fromObject(base::Json::parse(json)));
        data().saveClintData("BagData", base::Value(bag));
    }
    // Clears the donor before opening, so a donor found afterwards was set by the picker. Passing
    // through "0101" makes a second call in the same test leave the open picker and enter it again
    // with the bag stored by then.
    std::shared_ptr<TransformSelectPage> picker()
    {
        roles().selectRole = memberRow();
        roles().roleOperiateFromPage = "0101";
        roles().roleTransFrom = nullptr;
        go("0101");
        go("01010104");
        return shown<TransformSelectPage>();
    }
    // Role ids as text, in row order. A list with no provider yet gives the same empty result as a
    // provider with no rows, so IsEmpty() accepts both. The page must already have its list.
    static std::vector<std::string> ids(const TransformSelectPage& page)
    {
        std::vector<std::string> out;
        const auto provider = page.list()->dataProvider();
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) out.push_back(row.get("role_id").toString());
        return out;
    }
    // The transfer page with donor 1002, and its scroll icon tapped.
    std::shared_ptr<ChuanGongPopWindow> scrollPicker()
    {
        roles().selectRole = memberRow();
        roles().roleOperiateFromPage = "0101";
        roles().roleTransFrom =
            base::Json::parse(R"({"role_id": 1002, "name": "寒霜", "level": 2, "quality": 1, "exp": 901})");
        go("01010103");
        const auto page = shown<DiscipleTransPage>();
        EXPECT_TRUE(page && page->scrollIcon());
        // ASSERT_ macros need a void function, so the check above only records the failure and
        // this line stops the null icon from being tapped. Callers must test the returned pointer.
        if (!page || !page->scrollIcon()) return nullptr;
        tap(*page->scrollIcon());
        run(10);
        const auto windows = open<ChuanGongPopWindow>();
        // The last window is taken, so one opened by this tap wins over any that was already open.
        return windows.empty() ? nullptr : windows.back();
    }
    static std::vector<std::string> counts(const ChuanGongPopWindow& window)
    {
        std::vector<std::string> out;
        // Count text, a space, then the button's skin name. A row without a button has an empty
        // skin, which is why the expected strings for the full scroll end in a space.
        for (const auto& row : window.cells()) out.push_back(row->tfNum()->text() + " " + row->upSkin());
        return out;
    }
};

// Of kBag's seven roles four drop out: 1001 is the target, 10000001 is at level 1, 10000003 is in
// the line-up and 10000004 is a substitute.
TEST_F(TransferPickersTest, TheDonorPickerListsFreeMembersAboveLevelOneButNotTheTarget)
{
    storeBag(kBag);
    const auto page = picker();
    ASSERT_TRUE(page && page->list());
    // Grade, then level, ascending while the toggle equals the filter's up_down (false).
    EXPECT_THAT(ids(*page), ElementsAre("1002", "10000002", "10000005"));
    EXPECT_FALSE(page->promptText()->visible());
    tap(*page->rankBtn());
    EXPECT_TRUE(page->isOrder());
    // The toggle turns both sort keys. 1002 goes last despite its level 30, because grade is
    // compared first; 10000005 at level 9 then precedes 10000002 at level 2.
    EXPECT_THAT(ids(*page), ElementsAre("10000005", "10000002", "1002"));
}

TEST_F(TransferPickersTest, TheFilterConfirmRebuildsTheListAndAnEmptyOneShowsTheHint)
{
    storeBag(kBag);
    const auto page = picker();
    ASSERT_TRUE(page);
    tap(*page->selectBtn());
    const auto filters = open<qz::ui::displays::pop::RankPopWindow>();
    ASSERT_EQ(filters.size(), 1u);
    ASSERT_GE(filters[0]->midChecks().size(), 2u);
    filters[0]->midChecks()[1]->setSelected(false); // grade 2 off
    tap(*filters[0]->okButton());
    EXPECT_THAT(ids(*page), ElementsAre("1002"));
    EXPECT_FALSE(page->promptText()->visible());

    // Only the target and a level-1 member remain, and both are excluded, so the list is empty
    // although the bag is not.
    storeBag(R"({"roles": [{"role_id": 1001, "level": 35}, {"role_id": 10000001, "level": 1}]})");
    const auto empty = picker();
    ASSERT_TRUE(empty);
    EXPECT_THAT(ids(*empty), IsEmpty());
    EXPECT_TRUE(empty->promptText()->visible());
    EXPECT_EQ(empty->promptText()->text(), TransformSelectPage::PROMPT);
}

TEST_F(TransferPickersTest, TheBagAskedForAtOpeningFillsTheList)
{
    // Marked before the picker opens, because the bag request goes out while the page is being
    // opened. Contains is used below since opening may send other requests too.
    const std::size_t from = traces.size();
    const auto page = picker();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), Contains("8/1 {}"));
    EXPECT_THAT(ids(*page), IsEmpty());
    answer(8, 1);
    run();
    EXPECT_THAT(ids(*page), ElementsAre("10000001", "1002", "10000005", "10000006"))
        << "the stand-in's bag: the target 1001, and out of the line-up 1002 at level 30, 10000005 at level 20, "
           "10000001 and 10000006 at level 2";
}

TEST_F(TransferPickersTest, OkMakesTheSelectedRowTheDonorAndAsksForThePreview)
{
    storeBag(kBag);
    auto page = picker();
    ASSERT_TRUE(page);
    // The preview request takes its "item" from this field, so it is set before OK is tapped.
    items().selectJuanZhou = 25050001;
    // Row 0 is 1002, first in the ascending order.
    tap(*page->list()->getRenderByIndex(0));
    std::size_t from = traces.size();
    tap(*page->okBtn());
    EXPECT_EQ(root().nowPageIndex(), "01010103");
    EXPECT_EQ(roles().roleTransFrom.get("role_id").toInt(), 1002);
    // ElementsAre fixes the number of requests as well as their content: a third one, or a single
    // one, fails here.
    EXPECT_THAT(bodies(from),
                ElementsAre(R"(8/9 {"from_id":1002,"item":25050001})", R"(8/9 {"from_id":1002,"item":25050001})"))
        << "one from the transfer page's build, one from the picker";
    const auto transfer = shown<DiscipleTransPage>();
    ASSERT_TRUE(transfer);
    EXPECT_DOUBLE_EQ(transfer->cellRight()->my(), 220);

    page = picker();
    ASSERT_TRUE(page);
    from = traces.size();
    // No row was tapped and picker() cleared the donor, so OK still leads to the transfer page but
    // with no donor, and no preview is asked for.
    tap(*page->okBtn());
    EXPECT_EQ(root().nowPageIndex(), "01010103");
    EXPECT_TRUE(roles().roleTransFrom.isNullish());
    EXPECT_THAT(bodies(from), IsEmpty());
}

TEST_F(TransferPickersTest, TheScrollPickerBeforeAndAfterTheItemBag)
{
    const std::size_t from = traces.size();
    const auto window = scrollPicker();
    ASSERT_TRUE(window);
    EXPECT_EQ(roles().chuangongPop(), window);
    EXPECT_THAT(counts(*window), ElementsAre("数量：0 btn_buy", "数量：0 btn_buy", "数量：0 "));
    EXPECT_FALSE(window->cells()[2]->btn()) << "the full scroll cannot be bought here";
    EXPECT_THAT(bodies(from), Contains("7/1 {}"));
    // The answer arrives while the window is open, so the rows already built must change in place:
    // the first two go from the buy skin to the use skin.
    answer(7, 1);
    run();
    // The stand-in holds 2 and 4, and not the full scroll.
    EXPECT_THAT(counts(*window), ElementsAre("数量：2 btn_use_upSkin", "数量：4 btn_use_upSkin", "数量：0 "));
    EXPECT_FALSE(window->cells()[2]->btn());
}

TEST_F(TransferPickersTest, UsingAScrollShowsItOnThePageAndCloses)
{
    storeItems(R"({"items": [{"uid": "a", "itemid": 25050001, "quantity": 2}]})");
    const auto window = scrollPicker();
    ASSERT_TRUE(window);
    EXPECT_THAT(counts(*window), ElementsAre("数量：2 btn_use_upSkin", "数量：0 btn_buy", "数量：0 "));
    const std::size_t from = traces.size();
    tap(*window->cells()[0]->btn());
    run();
    EXPECT_EQ(items().selectJuanZhou, 25050001);
    EXPECT_EQ(shown<DiscipleTransPage>()->scrollName()->text(), "初级传功卷轴");
    EXPECT_THAT(open<ChuanGongPopWindow>(), IsEmpty());
    EXPECT_FALSE(roles().chuangongPop());
    EXPECT_THAT(bodies(from), IsEmpty()) << "no request: the page recomputes from what it holds";
}

TEST_F(TransferPickersTest, WithoutTheTransferPageUseDoesNothing)
{
    storeItems(R"({"items": [{"uid": "a", "itemid": 25050001, "quantity": 2}]})");
    // Any page other than the transfer page will do here. The window is then opened by name, since
    // the icon that normally opens it is on the transfer page.
    go("0101");
    const auto window =
        std::dynamic_pointer_cast<ChuanGongPopWindow>(qz::ui::data::Screens::popUp("ChuanGongPopWindow"));
    run(10);
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->cells().empty());
    tap(*window->cells()[0]->btn());
    run();
    // Row 0 is the scroll 25050001, so finding 25050002 here shows that the tap did not write the
    // selection.
    EXPECT_EQ(items().selectJuanZhou, 25050002);
    EXPECT_THAT(open<ChuanGongPopWindow>(), ElementsAre(window));
}

// The offer costs 100, so 100 ingots are just enough and 99 are one short. When they fall short,
// the confirm window opens and no request is sent.
TEST_F(TransferPickersTest, BuyingSendsTheOfferWhenTheIngotsCoverIt)
{
    struct Case {
        const char* items;
        int yuanbao;
        bool sent;
    };
    // 25050002's offer: sn 3 at 100. A held entry of quantity 0 shows use skins but buys.
    const Case cases[] = {
        {R"({"items": []})", 100, true},
        {R"({"items": [{"uid": "b", "itemid": 25050002, "quantity": 0}]})", 500, true},
        {R"({"items": []})", 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items + std::string(" ") + std::to_string(c.yuanbao));
        // Windows of the previous case must go first, because the check at the end of the loop
        // expects exactly one scroll window.
        closeAll();
        storeItems(c.items);
        data().player->yuanbao = c.yuanbao;
        const auto window = scrollPicker();
        ASSERT_TRUE(window);
        // Marked after the window is open, so requests made while opening the page do not count as
        // the purchase.
        const std::size_t from = traces.size();
        tap(*window->cells()[1]->btn());
        run();
        if (c.sent) {
            EXPECT_THAT(bodies(from), ElementsAre(R"(17/3 {"sn":3,"count":1})"));
        } else {
            EXPECT_THAT(bodies(from), IsEmpty());
            EXPECT_FALSE(open<qz::ui::displays::pop::ChongZhiConfirmWindow>().empty());
        }
        EXPECT_THAT(open<ChuanGongPopWindow>(), ElementsAre(window)) << "buying keeps the window open";
    }
}

TEST_F(TransferPickersTest, ClosingReleasesThePoolAndClearsThePopUp)
{
    const auto window = scrollPicker();
    ASSERT_TRUE(window);
    // Counted with the window open, so the difference of one is the window's own release and not
    // that of the page beneath it.
    const std::size_t pools = qz::common::image::ResTexturePool::getInstance().pools().size();
    window->closeWindow();
    run();
    EXPECT_FALSE(roles().chuangongPop());
    EXPECT_EQ(qz::common::image::ResTexturePool::getInstance().pools().size(), pools - 1);
}

TEST_F(TransferPickersTest, AScrollWithoutItsRecordGivesNoRow)
{
    // The table without 25050002's record: two rows, in list order.
    qz::common::dat::DatTool::clearCaches();
    // The removal changes the cached table that later lookups read, so it has to come before the
    // window builds its rows.
    ASSERT_TRUE(qz::common::dat::DatTool::getDatFileObj("TeShu").remove("25050002"));
    items().selectJuanZhou = 25050001; // the page's icon: a scroll without its record shows none to tap
    const auto window = scrollPicker();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->cells().size(), 2u);
    EXPECT_EQ(window->cells()[0]->itemId(), 25050001);
    // With the middle scroll gone the rows close up: index 1 is now 25050003, not 25050002.
    EXPECT_EQ(window->cells()[1]->itemId(), 25050003);
    storeItems(R"({"items": [{"uid": "c", "itemid": 25050003, "quantity": 5}]})");
    // The stored bag is handed straight to the window, with no 7/1 answer in between, to refresh
    // rows that are already built.
    window->setData("BagData", data().getDataByType("BagData"));
    EXPECT_EQ(window->cells()[1]->tfNum()->text(), "数量：5");
    EXPECT_FALSE(window->cells()[1]->btn()) << "a row gains no button it was built without";
}

} // namespace
} // namespace ui_test

namespace ui_test {
namespace {

// Data can reach a page before its list exists. setData must then neither throw nor create the
// list.
TEST_F(TransferPickersTest, ABagHandedBeforeTheBuildIsKeptNotShown)
{
    const auto page = base::make<TransformSelectPage>();
    auto bag = base::make<qz::net::data::player::RoleBagData>();
    ASSERT_TRUE(bag->fromObject(base::Json::parse(kBag)));
    EXPECT_NO_THROW(page->setData("RoleBagData", base::Value(bag)));
    EXPECT_FALSE(page->list());
    // This page was made directly and never put on the interface root, so the test disposes of it
    // itself.
    page->dispose();
}

} // namespace
} // namespace ui_test
