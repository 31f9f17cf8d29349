// The arena ring's list windows and their rows through the ring's manager: the shop's line, wares,
// disabled and enabled buy buttons, its refresh in place and a fresh window after a close; the fight
// reports' names with zones, win marks, heads and the watch button that closes the window; the top
// ranking's rows (zone names, hero, place picture, line-up button); a record given again; the rows'
// atlases while no ring cell holds them; the rows' delayed flatten ending with the row.
#include "RingFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZCell.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiCell.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiPaiHangWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopListRender.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiTopPaiHangWindow.h"
#include "qz/ui/displays/qiyu/leitai/PaiHangListRender.h"
#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using namespace qz::ui::displays::qiyu::leitai;
using qz::net::data::arena::leitaiShopData;
using qz::net::data::arena::ReportList;
using qz::net::data::worldboss::RankList;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fills a typed record from JSON as a reply would. A text that does not fit marks the test failed,
// but the record is still returned, because ASSERT cannot be used in a function with a result.
template <class Record>
std::shared_ptr<Record> parsed(const std::string& json)
{
    auto record = base::make<Record>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
    return record;
}

// No ring cell is built in this fixture. Records go in through the manager, which opens the
// windows, and top() and rows() then pick the windows and their drawn rows off the pop-up layer.
class LeitaiListsTest : public RingTest {
protected:
    void registerScreens(qz::game::handlers::ScreenDirectory& directory) override
    {
        directory.addScreen<LeitaiShopWindow>();
        directory.addScreen<LeitaiPaiHangWindow>();
        directory.addScreen<LeitaiTopPaiHangWindow>();
    }
    void tables() override
    {
        // The only item in the table. A ware with itemId 25070001 finds its name and description
        // here, while one with another id, such as 99, is the case without a record.
        table("TeShu", R"({"entries": {"25070001": {"info": {"name": "修炼卷轴", "desc": "修炼时使用。"}}}})");
    }

    // The cast is to a reference, so a holder of another type throws and ends the test at once
    // instead of handing out a null pointer.
    static LeitaiManager& ring() { return dynamic_cast<LeitaiManager&>(*data()->leitaiData); }

    // The newest open window of the class, built.
    template <class Window>
    std::shared_ptr<Window> top()
    {
        settle();
        // Pop-ups are kept oldest first, so the search runs from the back. A null result is used
        // as well: it shows that a closed window really left the layer.
        for (auto it = kit::core::PopUpManager::popUps().rbegin(); it != kit::core::PopUpManager::popUps().rend(); ++it)
            if (auto window = std::dynamic_pointer_cast<Window>(*it)) return window;
        return nullptr;
    }
    // The rows of a built window, in record order.
    template <class Row>
    std::vector<std::shared_ptr<Row>> rows(const RingListWindow& window)
    {
        // The list makes its row objects only once it has been laid out and drawn, so asking
        // before this would give an empty result.
        settle();
        frame();
        std::vector<std::shared_ptr<Row>> out;
        // Runs until the list has no further renderer. Renderers that are not of the wanted class
        // are passed over and do not end the loop.
        for (std::int32_t i = 0; const auto row = window.list()->getRenderByIndex(i); ++i)
            if (auto drawn = std::dynamic_pointer_cast<Row>(row)) out.push_back(drawn);
        // The list's renderer order need not be the record order, so the rows are sorted by their
        // own index. Tests can then say wares[1] and mean the second ware.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return out;
    }
    static std::string text(const std::shared_ptr<engine::text::TextField>& field)
    {
        // "-" stands for a field that was never made, so it cannot be confused with a field that
        // is there but empty, which some rows are expected to have.
        return field ? field->text() : "-";
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

// The text goes in unescaped, so info must hold nothing that JSON would need escaped. goods is the
// inside of the array, its objects separated by commas, and "" gives a shop without wares.
std::string shopJson(const std::string& info, int score, int rank, const std::string& goods)
{
    return R"({"info": ")" + info + R"(", "score": )" + std::to_string(score) + R"(, "rank": )" + std::to_string(rank) +
           R"(, "goods": [)" + goods + "]}";
}

TEST_F(LeitaiListsTest, TheShopShowsItsLineAndEachWaresCountPriceAndRank)
{
    // Three wares for three cases: rank 0 puts no condition after the price, rank 10 adds one and
    // brings an extra that goes before the item table, and item 99 has neither a record nor an
    // extra.
    ring().onShop(parsed<leitaiShopData>(shopJson("X", 120, 3, R"(
        {"id": 3000000001, "itemId": 25070001, "num": 5, "costNum": 200, "rank": 0},
        {"id": 2, "itemId": 25070001, "num": 5, "costNum": 200, "rank": 10, "extra": {"name": "礼包", "desc": "十连"}},
        {"id": 3, "itemId": 99, "num": 1, "costNum": 7})")));
    const auto window = top<LeitaiShopWindow>();
    ASSERT_TRUE(window);
    const auto wares = rows<LeitaiShopListRender>(*window);
    ASSERT_EQ(wares.size(), 3U);
    // The line is put together from three fields of the record: its info, a line break, the score,
    // a tab and the rank.
    EXPECT_EQ(window->info()->text(), "X\n当前积分:120\t最新排名:3");
    EXPECT_EQ(regionOf(window->title().get(), window->getAtlas(RingListWindow::PAGE_ATLAS)), "title_ltsd");
    EXPECT_EQ(text(wares[0]->has()), "剩余兑换数量:5");
    EXPECT_EQ(text(wares[0]->cost()), "积分:200");
    EXPECT_EQ(text(wares[0]->name()), "修炼卷轴");
    EXPECT_EQ(text(wares[0]->desc()), "修炼时使用。");
    EXPECT_EQ(text(wares[1]->cost()), "积分:200,需要前10名");
    EXPECT_EQ(text(wares[1]->name()), "礼包") << "the ware's extra names it";
    EXPECT_EQ(text(wares[1]->desc()), "十连");
    EXPECT_EQ(text(wares[2]->name()), "") << "no record, no extra";
    EXPECT_EQ(text(wares[2]->desc()), "");
    // An unknown item leaves the row standing with empty texts and only writes a trace, so one bad
    // ware does not take the shop down.
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("no record of the item 99") != std::string::npos;
    }));
    // Drawn from the window's own copy of the ring's atlas: no ring cell holds one.
    EXPECT_EQ(LeitaiCell::_atlas(), nullptr);
    EXPECT_EQ(regionOf(wares[0]->bg().get(), window->ringAtlas()), "qz_ui_list_pk_other");
}

TEST_F(LeitaiListsTest, AWareNoneLeftOrOfState1CannotBeBoughtAndAnOpenOneBuysOneATap)
{
    // The first id is above 2147483647, the largest signed 32-bit number, so the request below can
    // only carry it unchanged if it is kept in a wider type all the way.
    ring().onShop(parsed<leitaiShopData>(shopJson("X", 0, 0, R"(
        {"id": 3000000001, "itemId": 25070001, "num": 2, "state": 0},
        {"id": 2, "itemId": 25070001, "num": 0, "state": 0},
        {"id": 3, "itemId": 25070001, "num": 4, "state": 1})")));
    const auto window = top<LeitaiShopWindow>();
    ASSERT_TRUE(window);
    const auto wares = rows<LeitaiShopListRender>(*window);
    ASSERT_EQ(wares.size(), 3U);
    const auto atlas = window->ringAtlas();
    // Two separate reasons to refuse: ware 1 has state 0 but none left, ware 2 has four left but
    // state 1.
    for (std::size_t i : {1U, 2U}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(wares[i]->btn()->isEnabled());
        EXPECT_EQ(regionOf(wares[i]->btn()->currentSkin().get(), atlas), "btn_buy_click_disible");
        mark();
        tap(*wares[i]->btn());
        // Calls the handler past the disabled button. The row has to refuse by its own check as
        // well, so a tap that gets through sends no purchase.
        wares[i]->onTrigger(nullptr);
        EXPECT_THAT(sent(), IsEmpty());
    }
    EXPECT_EQ(regionOf(wares[0]->btn()->currentSkin().get(), atlas), "btn_buy_click");
    mark();
    // Each tap asks for one piece, whatever the stock. The row does not count its own num down
    // after a tap; a new record from the server does that, so both requests are alike.
    tap(*wares[0]->btn());
    qz::ui::common::Loading::hideLoading(); // as the reply would
    tap(*wares[0]->btn());
    EXPECT_THAT(sentWithBodies(),
                ElementsAre(R"(40/7 {"id":3000000001,"num":1})", R"(40/7 {"id":3000000001,"num":1})"));
}

TEST_F(LeitaiListsTest, ANewShopRecordRefreshesTheOpenWindowAndAfterACloseAFreshOneOpens)
{
    ring().onShop(parsed<leitaiShopData>(shopJson("A", 1, 1, R"({"id": 1, "itemId": 25070001, "num": 1})")));
    const auto window = top<LeitaiShopWindow>();
    ASSERT_TRUE(window);
    // Draws the rows once, so the next record meets rows that already show something and not a
    // list still to be filled.
    rows<LeitaiShopListRender>(*window);
    // Changes the line, the count of the first ware from 1 to 8 and the number of wares from one
    // to two, so a refresh that misses any of these shows up below.
    ring().onShop(parsed<leitaiShopData>(
        shopJson("B", 2, 9, R"({"id": 1, "itemId": 25070001, "num": 8}, {"id": 2, "itemId": 25070001, "num": 3})")));
    EXPECT_EQ(top<LeitaiShopWindow>(), window) << "no second window";
    EXPECT_EQ(window->info()->text(), "B\n当前积分:2\t最新排名:9");
    const auto wares = rows<LeitaiShopListRender>(*window);
    ASSERT_EQ(wares.size(), 2U);
    EXPECT_EQ(text(wares[0]->has()), "剩余兑换数量:8");

    window->closeWindow();
    EXPECT_FALSE(top<LeitaiShopWindow>());
    // The manager must forget the window together with the layer. If it kept it, the next record
    // would refresh a closed window and nothing would open.
    EXPECT_FALSE(ring().shopWin());
    // No wares this time: the window still opens and shows its line.
    ring().onShop(parsed<leitaiShopData>(shopJson("C", 3, 4, "")));
    const auto fresh = top<LeitaiShopWindow>();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, window);
    settle();
    EXPECT_EQ(fresh->info()->text(), "C\n当前积分:3\t最新排名:4");
}

// Level and pid are the same for each side; the tests vary the server, the name and the faces. An
// empty faces text is allowed and is a case of its own.
std::string side(int sid, const std::string& name, const std::string& faces = "3001")
{
    return R"({"sid": )" + std::to_string(sid) + R"(, "pid": 7, "name": ")" + name + R"(", "level": 30, "faces": ")" +
           faces + R"("})";
}
// Takes the two sides as ready JSON objects, usually from side(), and puts them in unquoted.
std::string fight(const std::string& challenger, const std::string& defender, int rank1, int rank2, int id = 701)
{
    return R"({"challenger": )" + challenger + R"(, "defender": )" + defender + R"(, "rank1": )" +
           std::to_string(rank1) + R"(, "rank2": )" + std::to_string(rank2) + R"(, "reportId": )" + std::to_string(id) +
           "}";
}

// Calls the rule directly, without a window, so that the cases with equal and zero ranks are easy
// to list.
TEST_F(LeitaiListsTest, TheWinMarkFollowsTheRanks)
{
    using Side = PaiHangListRender::Side;
    struct Case {
        int rank1, rank2;
        Side winner;
    };
    // The lower rank wins, so 3 beats 7 on either side, and equal ranks go to the defender. Rank 0
    // loses to a real one: 0 against 4 is the defender's, 6 against 0 the challenger's. With 0 on
    // both sides the challenger wins, unlike 5 against 5, so a zero rank2 has to be looked at
    // first.
    for (const Case& c : {Case{3, 7, Side::Challenger}, Case{7, 3, Side::Defender}, Case{5, 5, Side::Defender},
                          Case{0, 4, Side::Defender}, Case{6, 0, Side::Challenger}, Case{0, 0, Side::Challenger}}) {
        SCOPED_TRACE(std::to_string(c.rank1) + " vs " + std::to_string(c.rank2));
        EXPECT_EQ(PaiHangListRender::winner(c.rank1, c.rank2), c.winner);
    }
}

TEST_F(LeitaiListsTest, AReportRowNamesZonesAndMarksTheWinnersHead)
{
    // The zone is the server id modulo 1000: 2005 gives 5, and 3000 gives 0, which shows no zone
    // at all. The first two fights differ only in their ranks, so the win mark alone has to change
    // sides between them.
    const std::string reports = fight(side(2005, "青山"), side(3000, "青山"), 3, 7) + "," +
                                fight(side(2005, "青山"), side(3000, "青山"), 0, 4) + "," +
                                fight(side(1, "一二三四五六七八九十十一"), side(0, "影", ""), 1, 2);
    ring().onPaiHang(parsed<ReportList>(R"({"info": "擂台战报", "reports": [)" + reports + "]}"));
    const auto window = top<LeitaiPaiHangWindow>();
    ASSERT_TRUE(window && window->info());
    EXPECT_EQ(window->info()->text(), "擂台战报");
    EXPECT_EQ(regionOf(window->title().get(), window->ringAtlas()), "title_sczk");
    const auto fights = rows<PaiHangListRender>(*window);
    ASSERT_EQ(fights.size(), 3U);
    for (std::size_t i : {0U, 1U}) {
        const auto& row = *fights[i];
        EXPECT_EQ(text(row.name1()), "[5区]青山");
        EXPECT_EQ(text(row.name2()), "青山");
        // Ranks 3 and 7 put the mark on the challenger's head, 0 and 4 on the defender's. The mark
        // sits at the same coordinates as the winning head.
        const auto& winner = i == 0 ? row.cell1() : row.cell2();
        ASSERT_TRUE(row.winImg());
        EXPECT_DOUBLE_EQ(row.winImg()->x(), winner->x());
        EXPECT_DOUBLE_EQ(row.winImg()->y(), winner->y());
    }
    EXPECT_EQ(text(fights[0]->rank1()), "3");
    EXPECT_EQ(text(fights[0]->rank2()), "7");
    const auto& last = *fights.back();
    // The prefix takes 4 characters, so only the first 6 of the name's 12 still fit.
    EXPECT_EQ(text(last.name1()), "[1区]一二三四五六") << "the zone counts in the 10 characters";
    EXPECT_EQ(text(last.name2()), "影");
    // Server 0: a face on "head_bg"; any other: the hero head of the first face.
    EXPECT_FALSE(std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(last.cell2()));
    const auto head = std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(last.cell1());
    ASSERT_TRUE(head);
    // The role id is the face added to 10000000, so face 3001 becomes 10003001.
    EXPECT_EQ(head->roleId(), 10003001);
}

TEST_F(LeitaiListsTest, HeadsTakeTheFirstFaceModuloAMillion)
{
    struct Case {
        const char* faces;
        std::int32_t roleId;
    };
    // Only the part before the first comma counts. 1234567 modulo 1000000 is 234567, added to
    // 10000000 gives 10234567. An empty first part, or one that is no number, counts as 0 and
    // leaves the bare 10000000.
    for (const Case& c :
         {Case{"1234567,2,3", 10234567}, Case{"", 10000000}, Case{"x,5", 10000000}, Case{"42", 10000042}}) {
        SCOPED_TRACE(c.faces);
        const auto cell = std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(RingRow::headCell(3, c.faces, 0));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->roleId(), c.roleId);
        // The head takes no touches of its own.
        EXPECT_FALSE(cell->touchable());
        // The head was never put on a stage or into a row, so no parent will dispose it.
        cell->dispose();
    }
    EXPECT_EQ(RingRow::zoneName(-3, "a"), "[-3区]a");
    // The cut counts UTF-16 units. The prefix takes 5 of the 10, and each of these characters
    // takes 2, so two fit and the tenth unit is half of the third. That half comes out as the
    // replacement character U+FFFD, whose UTF-8 bytes are written here.
    EXPECT_EQ(RingRow::zoneName(17, "𠀀𠀀𠀀𠀀𠀀"), "[17区]𠀀𠀀\xEF\xBF\xBD") << "no cut inside a character's bytes";
}

TEST_F(LeitaiListsTest, TheWatchButtonAsksForTheReplayByTextAndClosesTheWindow)
{
    ring().onPaiHang(
        parsed<ReportList>(R"({"info": "i", "reports": [)" + fight(side(1, "a"), side(2, "b"), 1, 2, 701) + "]}"));
    const auto window = top<LeitaiPaiHangWindow>();
    ASSERT_TRUE(window);
    const auto fights = rows<PaiHangListRender>(*window);
    ASSERT_EQ(fights.size(), 1U);
    mark();
    // A tap elsewhere on the row must neither ask for a replay nor close the window; only the
    // button does that.
    tap(*fights[0]->name1()); // not the button
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(kit::core::PopUpManager::isPopUp(window.get()));
    tap(*fights[0]->btn());
    // The report's id is the number 701 in the record but goes out as a text. The action is the
    // same one that the ring's join button uses with a null id.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(40/4 {"reportId":"701"})"));
    EXPECT_FALSE(kit::core::PopUpManager::isPopUp(window.get()));
    // The close goes through the manager too, so it no longer hands out the window that has left
    // the layer.
    EXPECT_FALSE(ring().paihangWin());
}

TEST_F(LeitaiListsTest, ARankingRowShowsZoneHeroPlaceAndAsksForTheLineUp)
{
    // Three players for three cases: a full one of server 12, one of server 1000 whose zone is 0
    // and so not shown, and one of server 0 that also lacks its rank and hero.
    ring().onTopPaiHang(parsed<RankList>(R"({"info": "榜", "reports": [
        {"rank": 3, "faces": "3001", "pid": 30021, "level": 38, "name": "青山", "hero": "火焰", "sid": 12},
        {"rank": 0, "faces": "3001", "pid": 2, "level": 1, "name": "青山", "hero": "水", "sid": 1000},
        {"faces": "3001", "pid": 3, "level": 1, "name": "无名", "sid": 0}]})"));
    const auto window = top<LeitaiTopPaiHangWindow>();
    ASSERT_TRUE(window);
    const auto ranked = rows<TopPaiHangListRender>(*window);
    ASSERT_EQ(ranked.size(), 3U);
    EXPECT_EQ(text(ranked[0]->name()), "[12区]青山");
    EXPECT_EQ(text(ranked[1]->name()), "青山");
    EXPECT_EQ(text(ranked[0]->hero()), "英雄:火焰");
    ASSERT_TRUE(ranked[0]->rank());
    // The place picture is chosen by the rank: 3 takes helpnum_3 out of the number atlas.
    EXPECT_EQ(regionOf(ranked[0]->rank().get(), window->ringNumberAtlas()), "helpnum_3");
    EXPECT_LT(ranked[0]->rank()->x(), ranked[0]->cell()->x()) << "left of the head";
    // Rank 0 and a missing rank both give no picture, so a row must cope with rank() being null.
    EXPECT_FALSE(ranked[1]->rank());
    EXPECT_FALSE(ranked[2]->rank());
    EXPECT_FALSE(std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(ranked[2]->cell()));

    mark();
    tap(*ranked[0]->btn());
    // The request carries the record's own sid and pid, 12 and 30021, not the zone text shown in
    // the row.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(40/8 {"serverId":12,"playerId":30021})"));
    EXPECT_TRUE(kit::core::PopUpManager::isPopUp(window.get())) << "the window stays";
}

TEST_F(LeitaiListsTest, TheSameRecordAgainLeavesEachRowAsItIs)
{
    // Both windows are open at once. That does not disturb the lookups, since top() searches by
    // class.
    ring().onPaiHang(parsed<ReportList>(R"({"reports": [)" + fight(side(1, "a"), side(2, "b"), 1, 2) + "]}"));
    ring().onTopPaiHang(parsed<RankList>(R"({"reports": [{"rank": 1, "name": "a", "sid": 1}]})"));
    const auto fights = rows<PaiHangListRender>(*top<LeitaiPaiHangWindow>());
    const auto ranked = rows<TopPaiHangListRender>(*top<LeitaiTopPaiHangWindow>());
    ASSERT_EQ(fights.size(), 1U);
    ASSERT_EQ(ranked.size(), 1U);
    // Keeps the text fields themselves and not their texts. A row that rebuilt itself would show
    // equal text in a new field, and only comparing the objects tells the two apart.
    const auto name1 = fights[0]->name1();
    const auto name = ranked[0]->name();
    // The value handed over is a new one that holds the same record. The row has to see that and
    // leave its children as they are.
    fights[0]->setData(base::Value(fights[0]->data()));
    ranked[0]->setData(base::Value(ranked[0]->data()));
    EXPECT_EQ(fights[0]->name1(), name1);
    EXPECT_EQ(ranked[0]->name(), name);
    EXPECT_EQ(name1->parent(), fights[0].get());
}

TEST_F(LeitaiListsTest, ARowFlattens100MsAfterItIsDrawnUnlessDisposedFirst)
{
    // The rows stand on the stage by themselves here, without a list or a window, so nothing else
    // decides when they are drawn or disposed.
    const base::Value player = base::Value::object({{"rank", 1}, {"name", "a"}, {"sid", 1}});
    auto kept = base::make<TopPaiHangListRender>();
    auto dropped = base::make<TopPaiHangListRender>();
    for (const auto& row : {kept, dropped}) {
        stage->addChild(row);
        row->setData(player);
        ASSERT_TRUE(row->name());
    }
    // Goes while its delay is still running, which is the case where a late call would reach a
    // disposed row.
    dropped->removeFromParent(true);
    // Moving the clock runs nothing by itself; the loop turn after it fires what has fallen due.
    // 99 ms is one short of the delay and the next millisecond reaches it, so the pair of checks
    // pins it to exactly 100.
    clock->advance(99);
    loop->runOnce(0);
    EXPECT_FALSE(kept->isFlattened());
    clock->advance(1);
    loop->runOnce(0);
    EXPECT_TRUE(kept->isFlattened());
    EXPECT_FALSE(dropped->isFlattened()) << "its flatten ended with it";
    kept->removeFromParent(true);
}

} // namespace
} // namespace ui_test
