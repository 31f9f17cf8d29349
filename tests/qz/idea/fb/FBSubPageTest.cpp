// The dungeon chapter page "9902" and its rows: the rows for the missions won and the next one,
// the stars and the fight button by the fights used, the fight request and its refusals, the
// rebuild after a mission update and after a return from the page cache, the return row, and the
// texture pool the page gives back, and a page let go undisposed taking its rows with it.
#include "FBFixture.h"

#include "engine/display/Image.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/data/Screens.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FBSubPageTest : public FBTest {
protected:
    void SetUp() override
    {
        FBTest::SetUp();
        // Dungeon 7: five missions allowing 3, 5, 5, 0 and 0 fights a day.
        table("FB", R"({"entries": {"7": {"name": "七", "count": 5, "desc": "七的说明", "missions": {
            "0": {"missionName": "m0", "bossLevel": 0, "challenge": 3, "mobid": 60000001, "missionDesc": "d0"},
            "1": {"missionName": "m1", "bossLevel": 1, "challenge": 5, "mobid": 60000001},
            "2": {"missionName": "m2", "bossLevel": 0, "challenge": 5, "mobid": 60000001},
            "3": {"missionName": "m3", "bossLevel": 0, "challenge": 0, "mobid": 60000001},
            "4": {"missionName": "m4", "bossLevel": 2, "challenge": 0, "mobid": 60000001}}}}})");
        FBSubPage::setFbId(7);
    }

    FBSubPage& show(const std::shared_ptr<fbp::FBSubData>& held)
    {
        fb().fbSubData = held;
        auto& page = open<FBSubPage>("FBSubPage");
        layout(page);
        return page;
    }
    void layout(FBSubPage& page)
    {
        for (int i = 0; i < 2; ++i) {
            settle();
            frame();
            page.scroller()->validate();
        }
    }
    // A tap on the row's button, the list scrolled on first when it lies below the list's end, the
    // busy indicator of the last request hidden as its reply would.
    void pressRow(FBSubPage& page, const FBSubListCell& cell)
    {
        qz::ui::common::Loading::hideLoading();
        auto& list = *page.scroller();
        const auto bounds = cell.button()->getBounds(&list);
        const double over = bounds.y + bounds.height - list.height();
        if (over > 0) {
            list.setVerticalScrollPosition(
                std::min(list.verticalScrollPosition() + over, list.maxVerticalScrollPosition()));
            frame();
        }
        press(cell.button());
    }
    static std::vector<std::int32_t> states(const FBSubPage& page)
    {
        std::vector<std::int32_t> out;
        for (const auto& cell : page.cells()) out.push_back(cell->data().get("state").toInt());
        return out;
    }
    static std::string part(const std::shared_ptr<engine::display::DisplayObject>& shown, const FBSubListCell& cell)
    {
        return regionOf(shown.get(), cell.data().get("atlas").asObject<engine::textures::TextureAtlas>());
    }
};

TEST_F(FBSubPageTest, RowsAreTheBannerEveryMissionWonTheNextOneAndTheReturnRow)
{
    auto& page = show(chapter(7, {0, 0}));
    EXPECT_THAT(states(page), ElementsAre(1, 2, 4)) << "none won: mission 0 only";
    EXPECT_EQ(page.cells()[0]->titleField()->text(), "七的说明");
    EXPECT_EQ(page.cells()[1]->data().get("id").toInt(), 0);
    EXPECT_EQ(part(page.cells()[2]->background(), *page.cells()[2]), "txt_return");
    EXPECT_DOUBLE_EQ(page.cells()[2]->background()->y(), 20);
    EXPECT_FALSE(page.cells()[2]->titleField());

    // Without a stored chapter: the banner and the return row.
    fb().fbSubData = nullptr;
    page.updateAllCell();
    EXPECT_THAT(states(page), ElementsAre(1, 4));
}

TEST_F(FBSubPageTest, StarsAndTheFightButtonFollowTheFightsUsed)
{
    // m0 two stars; m1 won, 5 of 5 used; m2 won, 4 of 5; m3 (0 a day) won; m4 (0 a day) the next.
    auto& page = show(chapter(7, {2, 1, 1, 1, 0}, {0, 5, 4, 0, 0}));
    ASSERT_THAT(states(page), ElementsAre(1, 2, 2, 2, 2, 2, 4));
    const double s = qz::common::Constants::uiScale();

    const auto& two = *page.cells()[1];
    ASSERT_TRUE(two.starImage());
    EXPECT_EQ(part(two.starImage(), two), "qz_ui_icon_star2");
    EXPECT_DOUBLE_EQ(two.starImage()->x(),
                     two.button()->x() + double(std::int32_t(two.button()->width() - two.starImage()->width()) >> 1));
    EXPECT_DOUBLE_EQ(two.starImage()->y(), two.button()->y() - 25 * s);
    EXPECT_EQ(part(two.button()->defaultSkin(), two), "qz_ui_btn_warstart");

    struct Case {
        std::size_t row;
        const char* skin;
        std::vector<std::string> sent;
        std::vector<std::string> logged;
    };
    for (const Case& c : {
             Case{2, "qz_ui_btn_wardisabel", {}, {"showSystemNotice 今日挑战次数已用完，需要重置副本!"}},
             Case{3, "qz_ui_btn_warstart", {"99/3 {\"chapter\":7,\"mission\":2}"}, {}},
             Case{4, "qz_ui_btn_warstart", {}, {"showSystemNotice 今日挑战次数已用完，需要重置副本!"}},
             Case{5, "qz_ui_btn_warstart", {}, {}},
         }) {
        SCOPED_TRACE(c.row);
        const auto& cell = *page.cells()[c.row];
        EXPECT_EQ(part(cell.button()->defaultSkin(), cell), c.skin);
        mark();
        pressRow(page, cell);
        EXPECT_EQ(sentWithBodies(), c.sent);
        EXPECT_EQ(log(), c.logged);
    }
    EXPECT_EQ(fb().selectMission, 2) << "the row that fought";
    EXPECT_EQ(fb().selectExtendMission, -1);

    // No stamina: the stamina pop-up, no request.
    data()->player->tili = 0;
    mark();
    pressRow(page, *page.cells()[3]);
    EXPECT_THAT(sent(), ElementsAre("4/9")) << "only the pop-up's own query";
    EXPECT_NE(fb().tiliPop(), nullptr);
}

TEST_F(FBSubPageTest, AMissionUpdateAddsTheNextRowInPlaceAndKeepsTheScroll)
{
    auto& page = show(chapter(7, {3, 0, 0}));
    ASSERT_THAT(states(page), ElementsAre(1, 2, 2, 4));
    const std::vector<std::shared_ptr<FBSubListCell>> before = page.cells();
    const auto banner = before[0]->background();
    page.scroller()->setVerticalScrollPosition(30);

    auto update = base::make<fbp::FBSubMission>();
    update->chapter = 1;
    update->mission = 1;
    update->star = 1;
    update->challenge = 1;
    fb().onUpdateMission(update);
    layout(page);

    EXPECT_THAT(states(page), ElementsAre(1, 2, 2, 2, 4)) << "the return row one place down";
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(page.cells()[i], before[i]) << "row " << i;
    EXPECT_EQ(page.cells()[2]->data().get("star").toInt(), 1);
    EXPECT_TRUE(page.cells()[2]->starImage());
    EXPECT_NE(page.cells()[0]->background(), banner) << "every row drawn again from the new rows";
    EXPECT_DOUBLE_EQ(page.scroller()->verticalScrollPosition(), 30);
}

TEST_F(FBSubPageTest, TheSameRowObjectTwiceDrawsOnce)
{
    auto cell = base::make<FBSubListCell>();
    const base::Value row = base::Value::object({{"state", 4}, {"bg", "txt_return"}, {"flag", "return"}, {"id", 7}});
    cell->setData(row);
    const auto drawn = cell->background();
    ASSERT_TRUE(drawn);
    cell->setData(row);
    EXPECT_EQ(cell->background(), drawn);
    cell->setData(base::Value::object({{"state", 0}, {"bg", "title"}}));
    EXPECT_EQ(cell->background(), drawn) << "a row of state 0 draws nothing";
    cell->dispose();

    // A banner without a background still draws its text.
    auto bare = base::make<FBSubListCell>();
    stage->addChild(bare);
    bare->setData(base::Value::object({{"state", 1}, {"bg", ""}, {"title", "无底"}}));
    ASSERT_TRUE(bare->titleField());
    EXPECT_NO_THROW(frame());
    bare->removeFromParent(true);
}

TEST_F(FBSubPageTest, ATapOnTheReturnRowAsksForTheDungeonList)
{
    auto& page = show(chapter(7, {0}));
    auto& back = *page.cells().back();
    auto& banner = *page.cells().front();
    tapOn(*banner.background());
    EXPECT_THAT(sent(), IsEmpty()) << "the banner is not the way back";
    tapOn(*back.background());
    EXPECT_THAT(sentWithBodies(), ElementsAre("99/1 {}"));
}

TEST_F(FBSubPageTest, BackFromThePageCacheItShowsTheStoredChapterAndLeavingGivesThePoolBack)
{
    auto& page = show(chapter(7, {3, 0}));
    ASSERT_THAT(states(page), ElementsAre(1, 2, 2, 4));
    const std::int32_t first = page.poolId();
    page.addToCache();
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(first));

    // The fight's update reaches the stored chapter while another page is shown.
    fb().fbSubData->chapters[0]->missions[1]->star = 2;
    page.reAddToStage();
    EXPECT_THAT(states(page), ElementsAre(1, 2, 2, 2, 4));
    EXPECT_EQ(page.cells()[2]->data().get("star").toInt(), 2);
    const std::int32_t second = page.poolId();
    EXPECT_NE(second, first);
    EXPECT_EQ(page.cells()[2]->data().get("poolid").toInt(), second);

    page.dispose();
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(second));
    EXPECT_TRUE(page.cells().empty());
}

TEST_F(FBSubPageTest, ThePageCacheEndingWithThePageKeptLeavesNothingOfItAlive)
{
    // The cache lets go of the pages it keeps without disposing them when it ends (at exit): the
    // page must go with its scroller and every row, the expanded one too.
    fb().selectExtendMission = 1;
    auto& page = show(chapter(7, {3, -1, 0}));
    ASSERT_THAT(states(page), ElementsAre(1, 2, 2, 2, 4));
    ASSERT_TRUE(page.cells()[2]->isSelected());
    std::vector<std::weak_ptr<const engine::display::DisplayObject>> parts{page.scroller()};
    for (const auto& cell : page.cells()) parts.emplace_back(cell);
    auto kept = std::dynamic_pointer_cast<QZKitControl>(pages.back());
    ASSERT_TRUE(kept);
    parts.emplace_back(kept);
    pages.clear();
    qz::ui::common::UICacheManager2::getInstance().cachePage(kept);
    kept->removeFromParent(false);
    kept.reset();

    qz::common::Services::remove<qz::ui::common::UICacheManager2>();
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_TRUE(parts[i].expired()) << "part " << i;
}

TEST_F(FBSubPageTest, LeavingTheDungeonPageGivesItsPoolBack)
{
    auto& page = open<FBPage>("FBPage");
    const std::int32_t pool = page.poolId();
    ASSERT_TRUE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    page.dispose();
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(pool));
    EXPECT_TRUE(page.buttons().empty());
}

} // namespace
} // namespace ui_test
