// The arena ring's data manager over the real pop-up layer: the shop window refreshed while open
// and opened again after a close nobody reported, a window a report or top-ranking reply, rows and
// info lines from the kept replies whatever the atlases; and the top ranking window: its title,
// line and rows, stacked windows, and what its close gives back and closes.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/player/PlayerSimpleInfo.h"
#include "qz/net/data/worldboss/WorldBossRecords.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiPaiHangWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiShopWindow.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiTopPaiHangWindow.h"
#include "qz/ui/displays/qiyu/leitai/TopPaiHangListRender.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::net::data::arena::leitaiShopData;
using qz::net::data::arena::ReportList;
using qz::net::data::worldboss::RankList;
using qz::ui::displays::qiyu::leitai::LeitaiManager;
using qz::ui::displays::qiyu::leitai::LeitaiTopPaiHangWindow;
using qz::ui::displays::qiyu::leitai::TopPaiHangListRender;
using ::testing::ElementsAre;

// A reply's record made from literal JSON. A mismatch marks the test failed at this point, and the
// record is returned all the same.
template <class Record>
std::shared_ptr<Record> parsed(const char* json)
{
    auto record = base::make<Record>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
    return record;
}

// Two players, of servers 3 and 1, given in rank order. Callers vary only the info line, which is
// how they tell one reply from another; it goes in unescaped.
std::shared_ptr<RankList> ranking(const char* info = "擂台排行")
{
    // The joined string is a temporary that lives until the end of the full expression, so the
    // pointer from c_str() stays valid while parsed() runs.
    return parsed<RankList>((std::string(R"({"info": ")") + info + R"(", "reports": [
        {"rank": 1, "faces": "3001,3002", "pid": 30021, "level": 38, "win": 9, "lose": 1, "name": "水影",
         "hero": "3001", "sid": 3},
        {"rank": 2, "faces": "1001", "pid": 10001, "level": 35, "win": 8, "lose": 2, "name": "林风", "sid": 1}]})")
                                .c_str());
}

// Only the score varies, so it tells which of several shop replies a window shows. The id of the
// ware does not fit in a signed 32-bit number.
std::shared_ptr<leitaiShopData> shop(std::int32_t score)
{
    return parsed<leitaiShopData>((R"({"rank": 12, "score": )" + std::to_string(score) + R"(, "info": "擂台商店",
        "goods": [{"id": 3000000001, "state": 0, "itemId": 5001, "num": 3, "costId": 90, "costNum": 200,
                   "rank": 100, "extra": {"tag": "new"}}]})")
                                      .c_str());
}

// Writes the rows out as one text, so a comparison covers each field, its value and also the order
// of the keys.
std::string json(const std::shared_ptr<kit::data::ListCollection>& rows)
{
    return base::Json::stringify(rows->data()).value_or("");
}

// Runs the real manager against the real pop-up layer: a reply goes in through ring(), and the
// helpers read which windows are open and what data they were given.
class LeitaiManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Atlases, screens and tables are put in place before start(), so that whatever it loads
        // or opens finds them.
        for (const char* atlas : {"ui3_recruit_extra_window", "ui_number", "ui_ruvath_rank", "ui4_leitai_page2"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<LeitaiTopPaiHangWindow>();
        directory.addScreen<qz::ui::displays::qiyu::leitai::LeitaiShopWindow>();
        directory.addScreen<qz::ui::displays::qiyu::leitai::LeitaiPaiHangWindow>();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        // Set after start(), since data() is what it hangs on. The rebate test writes the player's
        // level into this object.
        data()->player = base::make<player::PlayerData>();
    }

    // A cast to a reference, which throws if the holder keeps another manager, so a wrong set-up
    // ends the test here.
    static LeitaiManager& ring() { return dynamic_cast<LeitaiManager&>(*data()->leitaiData); }

    // The open pop-ups of a class, oldest first.
    template <class Window>
    static std::vector<std::shared_ptr<Window>> open()
    {
        std::vector<std::shared_ptr<Window>> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<Window>(popUp)) out.push_back(window);
        return out;
    }
    // Gives the class names of all open pop-ups, oldest first. One that is no QZKitControl is
    // listed as "?" and not skipped, so an unexpected pop-up still breaks the comparison.
    static std::vector<std::string> openNames()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(popUp.get());
            out.push_back(control ? control->className() : "?");
        }
        return out;
    }
    // A window has no list, title or line until it is built, so the stage is settled first. Of
    // several open ones this gives the newest, and null if there is none.
    std::shared_ptr<LeitaiTopPaiHangWindow> topWindow()
    {
        settle();
        const auto windows = open<LeitaiTopPaiHangWindow>();
        return windows.empty() ? nullptr : windows.back();
    }
    // Reads the list's data and not its drawn rows, so the order is the one the manager gave and
    // the check needs no frame.
    static std::vector<std::string> rowLabels(const LeitaiTopPaiHangWindow& window)
    {
        std::vector<std::string> out;
        const auto provider = window.list()->dataProvider();
        for (const auto& row : provider->data().elements())
            out.push_back(row.get("rank").toString() + " " + row.get("name").toString());
        return out;
    }
};

TEST_F(LeitaiManagerTest, EmptyListsOpenWindowsWithoutRows)
{
    // Three ways to have no rows: empty goods, a record without the reports key, and an empty
    // reports array. Each still opens its window.
    ring().onShop(parsed<leitaiShopData>(R"({"rank": 3, "score": 10, "goods": []})"));
    ring().onPaiHang(parsed<ReportList>(R"({"info": "战报"})"));
    ring().onTopPaiHang(parsed<RankList>(R"({"reports": [], "info": "本周暂无排名"})"));
    EXPECT_THAT(openNames(), ElementsAre("LeitaiShopWindow", "LeitaiPaiHangWindow", "LeitaiTopPaiHangWindow"));
    // The row getters take two atlas arguments, and null is accepted for both.
    EXPECT_EQ(ring().getShopListData(nullptr, nullptr)->length(), 0U);
    EXPECT_EQ(ring().getPaiHangListData(nullptr, nullptr)->length(), 0U);
    const auto top = topWindow();
    ASSERT_TRUE(top && top->list() && top->title() && top->info());
    EXPECT_EQ(top->list()->dataProvider()->length(), 0U);
    // The title and the line over the empty list.
    EXPECT_EQ(regionOf(top->title().get(), top->getAtlas(LeitaiTopPaiHangWindow::PAGE_ATLAS)), "title_bd");
    EXPECT_TRUE(top->contains(top->title().get()));
    EXPECT_EQ(top->info()->text(), "本周暂无排名");
    EXPECT_TRUE(top->contains(top->info().get()));

    // A top ranking reply without info replaces the kept one, so its line becomes empty and the
    // line of the reply before does not linger. The report list's line is kept apart and stays.
    ring().onTopPaiHang(parsed<RankList>(R"({"reports": []})"));
    // A reply without its info line gives an empty line.
    EXPECT_EQ(ring().getTopPaiHangInfo(), "");
    EXPECT_EQ(ring().getPaiHangInfo(), "战报");
}

TEST_F(LeitaiManagerTest, AShopReplyRefreshesTheOpenShopAndOpensOneAfterAnUnreportedClose)
{
    ring().onShop(shop(100));
    settle();
    ring().onShop(shop(200));
    // Two replies, one window: the shop that is still open is refreshed, where the report and
    // ranking windows would stack.
    EXPECT_THAT(openNames(), ElementsAre("LeitaiShopWindow"));
    EXPECT_EQ(ring().ShopData()->score, 200);
    const auto first = ring().shopWin();
    ASSERT_TRUE(first);
    const auto shown = std::dynamic_pointer_cast<qz::ui::displays::qiyu::leitai::LeitaiShopWindow>(first);
    ASSERT_TRUE(shown && shown->info());
    EXPECT_EQ(shown->info()->text(), "擂台商店\n当前积分:200\t最新排名:12") << "refreshed in place";

    // Taken off the layer without telling the manager: the next reply opens a new window.
    kit::core::PopUpManager::removePopUp(first, true);
    // The manager was not told of the close, so it has to find out for itself that the window is
    // off the layer. If it went by its own note alone, the next reply would refresh a window
    // nobody sees.
    EXPECT_FALSE(ring().shopWin());
    ring().onShop(shop(300));
    EXPECT_THAT(openNames(), ElementsAre("LeitaiShopWindow"));
    // The test still holds the old window, so the new one cannot sit at the same address and the
    // comparison means what it says.
    EXPECT_NE(ring().shopWin(), first);
}

TEST_F(LeitaiManagerTest, EveryReportOrTopReplyOpensANewWindowOnTop)
{
    // Unlike the shop, a second report reply does not refresh the open window but puts another one
    // over it, and the manager then points to the newer.
    ring().onPaiHang(parsed<ReportList>(R"({"reports": [], "info": "a"})"));
    const auto first = ring().paihangWin();
    ring().onPaiHang(parsed<ReportList>(R"({"reports": [], "info": "b"})"));
    EXPECT_THAT(openNames(), ElementsAre("LeitaiPaiHangWindow", "LeitaiPaiHangWindow"));
    EXPECT_NE(ring().paihangWin(), first);
    EXPECT_EQ(kit::core::PopUpManager::popUps().back(), ring().paihangWin());

    // No settle between the two replies, so neither window has been built when the second one
    // replaces the kept record.
    ring().onTopPaiHang(ranking("一"));
    ring().onTopPaiHang(ranking("二"));
    const auto tops = open<LeitaiTopPaiHangWindow>();
    ASSERT_EQ(tops.size(), 2U);
    EXPECT_EQ(kit::core::PopUpManager::popUps().back(), tops[1]);
    // Builds both windows now. Each takes its line from the reply the manager holds at that moment
    // and not from the one that opened it, so the older window shows the second line too.
    settle();
    ASSERT_TRUE(tops[0]->info() && tops[1]->info());
    EXPECT_EQ(tops[0]->info()->text(), "二"); // both built after the second reply
}

TEST_F(LeitaiManagerTest, RowsCopyTheKeptRecordsWhateverTheAtlases)
{
    ring().onTopPaiHang(ranking());
    ring().onShop(shop(860));
    ring().onPaiHang(parsed<ReportList>(R"({"info": "擂台战报", "reports": [{"challenger": {"sid": 1, "pid": 10001,
        "name": "林风", "level": 35}, "defender": {"sid": 3, "pid": 30021}, "rank1": 12, "rank2": 10,
        "reportId": 701}]})"));
    // An atlas that is not null, though it has no texture. The shop getter even gets the number 5
    // as its second argument, to show that the rows do not depend on what is passed.
    const base::Value atlas = base::Value(base::make<engine::textures::TextureAtlas>(nullptr));
    EXPECT_EQ(json(ring().getTopPaiHangListData(atlas, atlas)), json(ring().getTopPaiHangListData(nullptr, nullptr)));
    EXPECT_EQ(json(ring().getShopListData(atlas, 5)), json(ring().getShopListData(nullptr, nullptr)));
    EXPECT_EQ(json(ring().getPaiHangListData(atlas, atlas)), json(ring().getPaiHangListData(nullptr, nullptr)));

    // The keys come in the order in which the record writes its fields, not the order of the JSON
    // that went in.
    EXPECT_EQ(json(ring().getTopPaiHangListData(nullptr, nullptr)),
              R"([{"faces":"3001,3002","hero":"3001","rank":1,"level":38,"name":"水影","pid":30021,"sid":3,"win":9,)"
              R"("lose":1},{"faces":"1001","rank":2,"level":35,"name":"林风","pid":10001,"sid":1,"win":8,"lose":2}])");
    EXPECT_EQ(json(ring().getShopListData(nullptr, nullptr)),
              R"([{"itemId":5001,"state":0,"rank":100,"costNum":200,"num":3,"costId":90,"id":3000000001,)"
              R"("extra":{"tag":"new"}}])");
    // A report holds its two players as nested objects, so it is checked field by field and not as
    // text like the flat rows above.
    const base::Value report = ring().getPaiHangListData(nullptr, nullptr)->data().at(0);
    EXPECT_EQ(report.get("rank1").toInt(), 12);
    EXPECT_EQ(report.get("reportId").toInt(), 701);
    // The nested player keeps its own type inside the row, so a row can cast it back. The cast
    // gives null for any other type, which the assertion catches.
    const auto challenger = report.get("challenger").asObject<qz::net::data::player::PlayerSimpleInfo>();
    ASSERT_TRUE(challenger);
    EXPECT_EQ(challenger->name.value_or(""), "林风");
    EXPECT_EQ(ring().getShopInfo(), "擂台商店");
    EXPECT_EQ(ring().getTopPaiHangInfo(), "擂台排行");
    EXPECT_EQ(ring().getPaiHangInfo(), "擂台战报");
}

TEST_F(LeitaiManagerTest, TheTopWindowShowsTitleLineAndRows)
{
    ring().onTopPaiHang(ranking());
    const auto window = topWindow();
    ASSERT_TRUE(window && window->title() && window->info() && window->list());
    EXPECT_EQ(window->info()->text(), "擂台排行");
    EXPECT_EQ(window->closeButton() != nullptr, true);
    // The layout is written in unscaled units, so each expected place is multiplied by the
    // interface scale: 10 for the title, 82 for the line and 182 for the list.
    const double u = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(window->title()->y(), 10 * u);
    EXPECT_DOUBLE_EQ(window->info()->y(), 82 * u);
    EXPECT_DOUBLE_EQ(window->list()->y(), 182 * u);
    EXPECT_THAT(rowLabels(*window), ElementsAre("1 水影", "2 林风"));
    // Until here only the data was looked at. The rows themselves exist after a frame has drawn
    // them.
    frame();
    settle();
    std::vector<std::string> names;
    for (std::int32_t i = 0; const auto row = window->list()->getRenderByIndex(i); ++i) {
        if (const auto drawn = std::dynamic_pointer_cast<TopPaiHangListRender>(row))
            names.push_back(drawn->name()->text());
    }
    // The list's renderers come in no promised order, so the names are sorted, which puts zone 1
    // before zone 3. That the higher rank comes first was already checked through rowLabels().
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("[1区]林风", "[3区]水影"));
}

TEST_F(LeitaiManagerTest, ClosingTheTopWindowLeavesTheOtherAndTakesItsPoolAndTheRebatePopUp)
{
    ring().onTopPaiHang(ranking("一"));
    // Settling here builds the first window while the first reply is still the kept one, so it
    // shows 一 and goes on showing it after the second reply.
    settle();
    ring().onTopPaiHang(ranking("二"));
    settle();
    const auto windows = open<LeitaiTopPaiHangWindow>();
    ASSERT_EQ(windows.size(), 2U);
    // Taken while the window is open, as the closed window is to give its pool back and the id is
    // needed afterwards to see that it did.
    const std::int32_t pool = windows[1]->poolId();
    ASSERT_TRUE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));

    data()->player->level = 20;
    auto& czyl = dynamic_cast<qz::ui::data::CzylDataManager&>(*data()->czylData);
    czyl.openCZYLWindow();
    // Makes sure that the rebate pop-up is really open; otherwise finding none after the close
    // would prove nothing.
    ASSERT_TRUE(czyl.pop());

    // Closing one ranking window does three things: it takes the window off the layer, gives its
    // texture pool back and closes the rebate pop-up.
    windows[1]->closeWindow();
    EXPECT_FALSE(czyl.pop());
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    EXPECT_FALSE(kit::core::PopUpManager::isPopUp(windows[1].get()));
    // The older window must keep its list, its rows and its line. Each window has a pool of its
    // own, so giving one back leaves the pictures of the other in place.
    ASSERT_TRUE(kit::core::PopUpManager::isPopUp(windows[0].get()));
    ASSERT_TRUE(windows[0]->list());
    EXPECT_EQ(windows[0]->list()->dataProvider()->length(), 2U);
    EXPECT_EQ(windows[0]->info()->text(), "一");
    EXPECT_TRUE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(windows[0]->poolId()));
}

} // namespace
} // namespace ui_test
